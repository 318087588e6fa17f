// Binding of the materials to its dialog; the main window calls these around the dialog's opening
// and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpZairyo;
class frmInpZairyo;

void LoadData(const CInpZairyo& in, frmInpZairyo& dialog);
void SaveData(const frmInpZairyo& dialog, CInpZairyo& in);
