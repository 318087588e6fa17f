// Binding of the backfill shape to its dialog; the main window calls these around the dialog's
// opening and its OK. SaveData stores every control, then confirms the input (InpFlg).
#pragma once

class CInpMorido;
class frmInpMorido;

void LoadData(const CInpMorido& in, frmInpMorido& dialog);
void SaveData(const frmInpMorido& dialog, CInpMorido& in);
