// Binding of the design conditions to their dialog; the main window calls these around the
// dialog's opening and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpJyoken;
class frmInpJyoken;

void LoadData(const CInpJyoken& in, frmInpJyoken& dialog);
void SaveData(const frmInpJyoken& dialog, CInpJyoken& in);
