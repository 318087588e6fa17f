// Binding of the allowable bearing capacity to its dialog; the main window calls these around the
// dialog's opening and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpQa;
class frmInpQa;

void LoadData(const CInpQa& in, frmInpQa& dialog);
void SaveData(const frmInpQa& dialog, CInpQa& in);
