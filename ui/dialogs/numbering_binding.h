// Binding of the numbering dialog to the NumberingSettings, section "Chapter" of the settings file
// (keys "Method", "Init", "Style1" … "Style4", "Margin1" … "Margin4"). They hold for every report
// written afterwards and are no part of the design: saving them confirms no input and does not
// mark the design as changed.
#pragma once

#include <string>

class frmInpRenban;

// Reads the ten keys (ReadNumberingSettings: a missing or non-numeric key, or a box value out of
// its range, reads as 0; a level without a style takes its default one), then fills the dialog:
// the lists show the styles a report run would number with.
void LoadData(const std::string& iniFile, frmInpRenban& dialog);
// Writes the ten keys as decimal text; "Method" is "" when no method is selected, a style "0" when
// its level has none (which reads back as the level's default style).
void SaveData(const frmInpRenban& dialog, const std::string& iniFile);
