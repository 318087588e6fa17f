// Binding of the shear key to its dialog; the main window calls these around the dialog's opening
// and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpTokki;
class frmInpTokki;

void LoadData(const CInpTokki& in, frmInpTokki& dialog);
void SaveData(const frmInpTokki& dialog, CInpTokki& in);
