#pragma once

// The kinds of undo step; each is named by the language text under its value.
enum class EditStep {
    Name = 193,
    Description,
    Picture,
    NewProperty,
    PropertyEdit,
    PropertyDeletion,
    NewState,
    StateEdit,
    StateDeletion,
    Assignment,
    Drop,
};
