#pragma once

#include "tests/support/EditorFixture.h"

// The shell's test editor with its notices going out through the window's own modeller
// link instead of the fixture's recorder.
struct LinkedEditor : Editor
{
    LinkedEditor(const ProgramFolder &folder, const QStringList &parameters)
        : Editor(folder, parameters)
    {
        window.setLinkSender(nullptr);
    }
};
