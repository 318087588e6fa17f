#include "earth_pressure/ten_slice_driver.h"

#include <array>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "earth_pressure/driver_failure.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"

namespace {

using wedge_setup::Frame;

// The slices of one state: the wall-top record, then one search per level with the heel lowered to
// it. Returns 0, or the Error of a search that failed (the records of the levels before it stay)
// with its level in `level`.
int Slice(const wedge_setup::SolverInputs& in, int state, CSpTry& S, colSpTryXPhi& L, int& level) {
  L.Clear();
  wedge_setup::Apply(in, state, S);
  const auto y = ten_slice::Levels(S.H, S.YP);
  L.Add({.y = y[0]});  // the wall top: no slice above it
  double pahAbove = 0;
  for (int k = 1; k <= ten_slice::kSlices; ++k) {
    const double h = y[k - 1] - y[k];
    S.YP = y[k];
    S.Calc();
    level = k;
    if (S.Error != 0) return S.Error;
    const auto g = checked::Item(S.Omega, S.Pmax);
    const double pah = ten_slice::HorizontalThrust(g->Pa, g->Delta, S.Jei);
    const double deltaPah = pah - pahAbove;
    const double phi = ten_slice::SliceIntensity(deltaPah, h);
    L.Add({.y = y[k],
           .H = h,
           .Omega = g->Omega,
           .W = g->W,
           .U = g->U,
           .CL = g->CL,
           .Pa = g->Pa,
           .Pah = pah,
           .DeltaPah = deltaPah,
           .phi = phi,
           .Delta = g->Delta});
    pahAbove = pah;
  }
  return 0;
}

// The stepped distribution of the slice records 2..11, each slice one layer of constant intensity;
// δ is that of the governing trial of the last run, at the bottom of the acting surface.
void Distribute(const CSpTry& S, const colSpTryXPhi& L, Frame frame, clsSpInp& T) {
  T.B = S.Xp;
  T.ELGL = S.H;
  T.ELCL = frame == Frame::Stability ? 0 : S.YP;
  T.Jei = S.Jei;
  T.Delta = checked::Item(S.Omega, S.Pmax)->Delta;
  T.Jiban.Clear();
  double e = T.ELGL;
  for (long r = 2; r <= L.Count(); ++r) {
    const auto rec = checked::Item(L, r);
    auto layer = T.Jiban.Add(clsSpJiban::Make({.No = r, .EU = e, .H = rec->H}));
    layer->PaU = rec->phi;
    layer->PaL = rec->phi;
    e -= rec->H;
  }
  T.Calc();
}

bool Run(const InputDesign& design, Frame frame, ByLoadState<CSpTry>& solvers,
         ByLoadState<colSpTryXPhi>& slices, ByLoadState<clsSpInp>& distributions,
         std::string& reason) {
  std::string what = driver_failure::What(frame, 0, driver_failure::kSetUp);
  std::string refusal;  // the reason of a level without a finite thrust
  const bool ok = RunStep(what, reason, [&] {
    const auto in = wedge_setup::Derive(design, frame);
    std::array<std::shared_ptr<CSpTry>, 3> searches;
    std::array<std::shared_ptr<colSpTryXPhi>, 3> records;
    for (int s : {kNormalState, kSeismicState})
      solvers[s] = searches[s] = std::make_shared<CSpTry>();
    for (int s : {kNormalState, kSeismicState}) {
      slices[s] = records[s] = std::make_shared<colSpTryXPhi>();
    }
    for (int state : {kNormalState, kSeismicState}) {
      what = driver_failure::What(frame, state, driver_failure::kTenSlice);
      int level = 0;
      const int error = Slice(in, state, *searches[state], *records[state], level);
      if (error == kErrUnboundedThrust) {
        refusal = driver_failure::UnboundedThrust(frame, state, *searches[state], level);
      }
      if (error == kErrNoPlaneBeforeCutFace) {
        refusal = driver_failure::NoPlaneBeforeCutFace(frame, state, *searches[state], level);
      }
      checked::Succeeded(error);
    }
    std::array<std::shared_ptr<clsSpInp>, 3> made;
    for (int s : {kNormalState, kSeismicState}) {
      distributions[s] = made[s] = std::make_shared<clsSpInp>();
    }
    for (int state : {kNormalState, kSeismicState}) {
      what = driver_failure::What(frame, state, driver_failure::kDistribution);
      Distribute(*searches[state], *records[state], frame, *made[state]);
      checked::Succeeded(made[state]->Error);
    }
  });
  if (!ok && !refusal.empty()) reason = refusal;
  return ok;
}

}  // namespace

namespace basCalcSpTryX {

bool CalcSpTryX(const InputDesign& design, ByLoadState<CSpTry>& spTry,
                ByLoadState<colSpTryXPhi>& spTryXPhi, ByLoadState<clsSpInp>& spTryXInp,
                std::string& reason) {
  return Run(design, Frame::Stability, spTry, spTryXPhi, spTryXInp, reason);
}

}  // namespace basCalcSpTryX

namespace basCalcTateSpTryX {

bool CalcTateSpTryX(const InputDesign& design, ByLoadState<CSpTry>& tateSpTry,
                    ByLoadState<colSpTryXPhi>& tateSpTryXPhi, ByLoadState<clsSpInp>& tateSpTryXInp,
                    std::string& reason) {
  return Run(design, Frame::Stem, tateSpTry, tateSpTryXPhi, tateSpTryXInp, reason);
}

}  // namespace basCalcTateSpTryX
