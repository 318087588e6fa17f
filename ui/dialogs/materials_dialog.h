// The materials dialog: unit weights, friction angle and cohesion of the backfill (index 1) and
// the front soil (index 2); unit weight, design strength σck and allowable stresses of the
// concrete, normal (index 1) and seismic (index 2); unit weight of water. Changing σck recomputes
// the six allowable stresses.
#pragma once

#include "ui/dialogs/input_dialog.h"

class NumberBox;

class frmInpZairyo : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpZairyo(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Soil, index 1 backfill, 2 front soil.
  void SetGs(int soil, double g);
  double Gs(int soil) const;
  void SetGsat(int soil, double g);
  double Gsat(int soil) const;
  void SetGsd(int soil, double g);
  double Gsd(int soil) const;
  void SetFai(int soil, double degrees);
  double Fai(int soil) const;
  void SetC(int soil, double c);
  double C(int soil) const;
  // Concrete; the allowables by state, 1 normal, 2 seismic.
  void SetGc(double g);
  double Gc() const;
  void SetSck(double sck);  // recomputes the allowables, as typing does
  double Sck() const;
  void SetSca(int state, double s);
  double Sca(int state) const;
  void SetScat(int state, double s);
  double Scat(int state) const;
  void SetTca(int state, double t);
  double Tca(int state) const;
  void SetGw(double g);
  double Gw() const;

 private:
  void numSck_Change();

  NumberBox* numGs_[3] = {};
  NumberBox* numGsat_[3] = {};
  NumberBox* numGsd_[3] = {};
  NumberBox* numFai_[3] = {};
  NumberBox* numC_[3] = {};
  NumberBox* numGc_;
  NumberBox* numSck_;
  NumberBox* numSca_[3] = {};
  NumberBox* numScat_[3] = {};
  NumberBox* numTca_[3] = {};
  NumberBox* numGw_;
};
