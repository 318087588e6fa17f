// Binding of the other loads to their dialog; the main window calls these around the dialog's
// opening and its OK. LoadData shows every load, also beyond the dialog's row limit; SaveData
// rebuilds the collection from the grid in grid order, then confirms the input (InpFlg).
#pragma once

class CInpSonota;
class frmInpSonota;

void LoadData(const CInpSonota& in, frmInpSonota& dialog);
void SaveData(const frmInpSonota& dialog, CInpSonota& in);
