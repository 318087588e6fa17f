// Binding of the wall shape to its dialog; the main window calls these around the dialog's opening
// and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpKeijyo;
class frmInpKeijyo;

void LoadData(const CInpKeijyo& in, frmInpKeijyo& dialog);
void SaveData(const frmInpKeijyo& dialog, CInpKeijyo& in);
