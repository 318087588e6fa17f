// Binding of a user earth-pressure distribution (one load state) to its dialog; the main window
// calls these around the dialog's opening and its OK, and CalcData when the dialog asks for the
// default distribution. LoadData shows every layer, also beyond the dialog's row limit; SaveData
// rebuilds the layers from the grid in grid order, each with Delta = 0 (the row has no such
// column), then confirms the input (InpFlg).
#pragma once

#include <string>

class CInpSp;
class frmInpSp;
struct InputDesign;

void LoadData(const CInpSp& in, frmInpSp& dialog);
void SaveData(const frmInpSp& dialog, CInpSp& in);

// The default distribution of state loadState (kNormalState, kSeismicState): the acting surface
// (with the wall friction of the governing trial) and the layers that the trial-wedge method gives
// for `design` (the inputs as stored, not what the dialog shows), rounded to the 2 decimals the
// dialog shows (a layer's thickness is that of its rounded elevations, so that the layers add up to
// the height shown). Replaces the four boxes and every grid row. Only that state is searched: the
// other state's trial wedge neither stops the proposal nor gives its reason. False, with the dialog
// unchanged and the reason in reason, when an input the trial wedge reads (conditions, materials,
// shape, backfill, method) lies outside its range (named as the calculation names it) or this
// state's trial wedge fails. Touches no input object and no calculation result.
bool CalcData(const InputDesign& design, long loadState, frmInpSp& dialog, std::string& reason);
