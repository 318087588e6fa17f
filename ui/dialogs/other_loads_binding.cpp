/*
 * Copies the loads to the grid and back, row i holding item i, both counted from 1. The row count
 * is set before any cell is filled.
 */
#include "ui/dialogs/other_loads_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/other_loads_dialog.h"

void LoadData(const CInpSonota& in, frmInpSonota& dialog) {
  dialog.SetRowCount(in.Gairyoku.Count());
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    const clsInpSonota& load = *in.Gairyoku.Item(i);
    dialog.SetName(i, load.Name);
    dialog.SetPv(i, load.Pv);
    dialog.SetPh(i, load.Ph);
    dialog.SetX(i, load.X);
    dialog.SetY(i, load.y);
    // A code outside 0 to 2 leaves the cell as it was, and a later save stores the cell's code.
    dialog.SetTekiyou(i, load.Tekiyou);
  }
}

void SaveData(const frmInpSonota& dialog, CInpSonota& in) {
  // Add appends, so without clearing first each save would put the rows behind the old loads.
  in.Gairyoku.Clear();
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    in.Gairyoku.Add({.Name = dialog.Name(i),
                     .Pv = dialog.Pv(i),
                     .Ph = dialog.Ph(i),
                     .X = dialog.X(i),
                     .y = dialog.Y(i),
                     .Tekiyou = dialog.Tekiyou(i)});
  }
  in.InpFlg = true;
}
