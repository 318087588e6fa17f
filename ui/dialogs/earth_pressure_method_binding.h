// Binding of the earth-pressure method to its dialog; the main window calls these around the
// dialog's opening and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpSpMethod;
class frmInpSpMethod;

void LoadData(const CInpSpMethod& in, frmInpSpMethod& dialog);
void SaveData(const frmInpSpMethod& dialog, CInpSpMethod& in);
