#pragma once

// Fixed settings of the capture wizard that no language file changes.
namespace WizardSettings {

// Typing this name as the frame prefix in the options dialog shows the credits.
inline constexpr char CreditName[] = "lumbrack crew";
// Opened by the logo of the side panel and by the about box.
inline constexpr char MakerWebAddress[] = "https://lumbrack.example.org/";
inline constexpr char ProjectWebAddress[] = "https://lumbrack.example.org/vantroop/";
inline constexpr char MakersSentence[] =
    "Vantroop Wizard is made by the lumbrack crew for the entity editor ostrel.";
inline constexpr char ProductName[] = "Vantroop Wizard";

} // namespace WizardSettings
