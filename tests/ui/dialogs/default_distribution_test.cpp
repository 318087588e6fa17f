// The default distribution ("ﾃﾞﾌｫﾙﾄ値"): the acting surface and the layers of the trial wedge for
// the dialog's state, computed from the stored design: two layers with water behind the wall, one
// without, none for a wall of 0.001 m or less; a failed trial wedge leaves the dialog as it was;
// Cancel afterwards keeps the stored distribution, OK stores the proposal like typed values; the
// other state's trial wedge has no say; the wall friction proposed is the one the thrust acts at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "core/input_file.h"
#include "core/input_model.h"
#include "fixtures/realistic_wall.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "ui/dialogs/earth_pressure_distribution_binding.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"

namespace {

using LayersDialog = OpenGridDialog<frmInpSp, CInpSp>;

struct Layer {
  double H, PU, PL;
};

// The default distribution where only its outcome matters, not the reason of a failure.
bool CalcData(const InputDesign& design, long loadState, frmInpSp& dialog) {
  std::string reason;
  return CalcData(design, loadState, dialog, reason);
}

std::vector<Layer> Layers(const frmInpSp& dialog) {
  std::vector<Layer> layers;
  for (long i = 1; i <= dialog.RowCount(); ++i)
    layers.push_back({dialog.LayerH(i), dialog.PU(i), dialog.PL(i)});
  return layers;
}

}  // namespace

TEST(DefaultDistribution, ProposesTheTrialWedgeSurfaceAndLayersOfTheDialogsState) {
  // The realistic wall: H1 0.6, H2 4.0, B1 1.0, B2 1.6, B3 0.9, B4 1.4, water 1.5 behind,
  // φ 35 and the triangular distribution.
  //   α  = −atan(1.4 / 4.0) = −19.29°;  Xp = 1.0 + 1.6 + 0.9 − 1.4 + 0.6·tan α = 2.1 − 0.210
  //   H  = 0.6 + 4.0 = 4.6;  δ = 2/3·35 = 23.33 normal, 35/2 = 17.5 seismic
  //   layers: 4.6 − 1.5 = 3.1 above the water (γ 20), 1.5 below it (γ' 11)
  const InputDesign wall = RealisticLeaningWall();
  for (const long state : {kNormalState, kSeismicState}) {
    LayersDialog dialog(TenLayerDistribution(5, 20));
    ASSERT_TRUE(CalcData(wall, state, *dialog));
    EXPECT_DOUBLE_EQ(dialog->Jei(), -19.29);
    EXPECT_DOUBLE_EQ(dialog->Xp(), 1.89);
    EXPECT_DOUBLE_EQ(dialog->H(), 4.6);
    EXPECT_DOUBLE_EQ(dialog->Delta(), state == kNormalState ? 23.33 : 17.5);
    const std::vector<Layer> layers = Layers(*dialog);
    ASSERT_EQ(layers.size(), 2u) << "ten rows before, the two layers now";
    EXPECT_DOUBLE_EQ(layers[0].H, 3.1);
    EXPECT_DOUBLE_EQ(layers[1].H, 1.5);
    // Triangular: zero at the top; one coefficient K for both layers, so the pressure runs on at
    // the water level and grows below it by γ'/γ of the rate above:
    //   PL2 = PL1 · (20·3.1 + 11·1.5) / (20·3.1) = PL1 · 78.5 / 62
    // each shown (and proposed) at 2 decimals.
    EXPECT_EQ(layers[0].PU, 0);
    EXPECT_GT(layers[0].PL, 0);
    EXPECT_DOUBLE_EQ(layers[1].PU, layers[0].PL);
    EXPECT_NEAR(layers[1].PL, layers[0].PL * 78.5 / 62, 0.01);
    for (double x : {layers[0].PL, layers[1].PL}) {
      EXPECT_DOUBLE_EQ(x, std::round(x * 100) / 100) << x << ": the 2 decimals shown";
    }
    EXPECT_TRUE(dialog.Messages().shown.empty());
  }
}

// The proposal is what OK stores without a question: its layers add up to its height as shown.
// Water 1.505 behind the 4.6 m surface: thicknesses rounded alone give 3.095 → 3.10 and 1.505 →
// 1.51, 4.61 in all; between the rounded elevations 4.60 − 1.51 = 3.09 and 1.51 − 0 = 1.51.
TEST(DefaultDistribution, TheProposedLayersAddUpToTheProposedHeight) {
  InputDesign wall = RealisticLeaningWall();
  wall.Keijyo.Hwb = 1.505;
  LayersDialog dialog(TenLayerDistribution(5, 20));
  ASSERT_TRUE(CalcData(wall, kNormalState, *dialog));
  const std::vector<Layer> layers = Layers(*dialog);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_DOUBLE_EQ(layers[0].H, 3.09);
  EXPECT_DOUBLE_EQ(layers[1].H, 1.51);
  EXPECT_DOUBLE_EQ(dialog->H(), 4.6);
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(dialog.Messages().asked.empty()) << "no question about heights that agree";
  EXPECT_EQ(dialog.Stored().Pa.Count(), 2);
}

TEST(DefaultDistribution, MatchesCoulombOnAVerticalBackWithoutWater) {
  // Vertical back (B4 0), level backfill, no water, no surcharge, φ 30, δ 20 given: Coulomb's
  //   Ka = cos²φ / (cos δ · (1 + √(sin(φ+δ)·sin φ / cos δ))²) = 0.75 / (0.939693 · 1.638443²)
  //      = 0.297308
  // and the horizontal pressure at the base PL = γ·H·Ka·cos δ = 20 · 4.6 · 0.297308 · 0.939693
  // = 25.70 at the 2 decimals shown. The search runs over whole degrees: within 0.1 % of it.
  InputDesign d = RealisticLeaningWall();
  d.Keijyo.B4 = 0;
  d.Keijyo.Hwb = d.Keijyo.Hwbe = 0;
  d.Keijyo.Hwf = d.Keijyo.Hwfe = 0;
  d.Morido.Q = 0;
  d.Zairyo.Fai = 30;
  d.SpMethod.DeltaSW = 2;
  d.SpMethod.Delta1 = 20;
  d.SpMethod.Delta2 = 15;
  LayersDialog dialog(CInpSp{});
  ASSERT_TRUE(CalcData(d, kNormalState, *dialog));
  EXPECT_EQ(dialog->Jei(), 0);
  EXPECT_DOUBLE_EQ(dialog->Delta(), 20);
  const std::vector<Layer> layers = Layers(*dialog);
  ASSERT_EQ(layers.size(), 1u) << "one layer without water";
  EXPECT_DOUBLE_EQ(layers[0].H, 4.6);
  EXPECT_EQ(layers[0].PU, 0);
  EXPECT_NEAR(layers[0].PL, 25.70, 25.70 * 1e-3);
}

TEST(DefaultDistribution, ProposesTheWallFrictionTheThrustActsAt) {
  // A sliver 0.3 m wide between a vertical back face 6.5 m high and a cut face at 60° governs on
  // the heel level, where the full wall friction (20° normal, 15° seismic) would lift it off its
  // base: its thrust acts at δ' = 7.64° and 6.79°, and so do the layers proposed. Proposed with
  // the δ given, the distribution's vertical component would be the one that lifts the wedge.
  InputDesign d;
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(
      std::string(EARTH_PRESSURE_CASES) + "/cut-face-lower-wedge-lifted.kvx", d, err))
      << err;
  for (const auto& [state, delta] : {std::pair{kNormalState, 7.64}, {kSeismicState, 6.79}}) {
    LayersDialog dialog(CInpSp{});
    ASSERT_TRUE(CalcData(d, state, *dialog));
    EXPECT_DOUBLE_EQ(dialog->Delta(), delta) << state;
  }
}

TEST(DefaultDistribution, AWallOfAThousandthOrLessProposesNoLayer) {
  InputDesign d = RealisticLeaningWall();
  d.Keijyo.H1 = 0;
  d.Keijyo.H2 = 0.001;
  d.Keijyo.B4 = 0;
  d.Keijyo.Hwb = d.Keijyo.Hwbe = d.Keijyo.Hwf = d.Keijyo.Hwfe = d.Keijyo.Hs = 0;
  LayersDialog dialog(TenLayerDistribution(5, 20));
  ASSERT_TRUE(CalcData(d, kNormalState, *dialog));
  EXPECT_EQ(dialog->RowCount(), 0) << "the ten rows before are gone, no layer replaces them";
  EXPECT_EQ(dialog->H(), 0) << "0.001 at the 2 decimals shown";
}

TEST(DefaultDistribution, AFailedTrialWedgeLeavesTheDialogAsItWas) {
  InputDesign d = RealisticLeaningWall();
  d.Keijyo.H2 = 0;  // no back face: its inclination B4 / H2 cannot be formed
  CInpSp shown = TenLayerDistribution(5, 20);
  LayersDialog dialog(shown);
  TypeInCell(*dialog, 3, 2, QStringLiteral("7.77"));
  std::string reason;
  EXPECT_FALSE(CalcData(d, kNormalState, *dialog, reason));
  EXPECT_NE(reason, "") << "the main window shows why";
  EXPECT_EQ(dialog->RowCount(), 10);
  EXPECT_EQ(dialog->PU(3), 7.77) << "what the user typed is still there";
  EXPECT_DOUBLE_EQ(dialog->Xp(), shown.Xp);
  EXPECT_DOUBLE_EQ(dialog->Delta(), shown.Delta);
  EXPECT_TRUE(dialog.Messages().shown.empty()) << "no message";
}

TEST(DefaultDistribution, CancelAfterTheDefaultKeepsTheStoredDistributionOkStoresTheProposal) {
  const InputDesign wall = RealisticLeaningWall();
  const CInpSp stored = TenLayerDistribution(5, 20);
  {
    LayersDialog dialog(stored);
    dialog->CalcData = [&] { CalcData(wall, kNormalState, *dialog); };
    Press(*dialog, "cmdDefault");
    EXPECT_EQ(dialog->RowCount(), 2);
    Press(*dialog, "cmdCancel");
    EXPECT_EQ(dialog.Stored(), stored);
    EXPECT_FALSE(dialog.Changed());
  }
  LayersDialog dialog(stored);
  dialog->CalcData = [&] { CalcData(wall, kNormalState, *dialog); };
  Press(*dialog, "cmdDefault");
  const std::vector<Layer> proposal = Layers(*dialog);
  Press(*dialog, "cmdOK");
  ASSERT_EQ(dialog.Stored().Pa.Count(), 2);
  EXPECT_TRUE(dialog.Stored().InpFlg);
  EXPECT_DOUBLE_EQ(dialog.Stored().Jei, -19.29);
  for (long i = 1; i <= 2; ++i) {
    const clsInpSpPa& layer = *dialog.Stored().Pa.Item(i);
    EXPECT_EQ(layer.H, proposal[i - 1].H);
    EXPECT_EQ(layer.PU, proposal[i - 1].PU) << "the proposal as shown";
    EXPECT_EQ(layer.PL, proposal[i - 1].PL);
    EXPECT_EQ(layer.Delta, 0);
  }
}

// Each state's dialog proposes its own state's distribution and says only its own state's reason:
// the other state failing neither stops the proposal nor lends it its reason.
TEST(DefaultDistribution, EachStateProposesItsOwnDistributionWhileTheOtherStateFails) {
  // A constant slope 1:1.8 (β = atan(1/1.8) = 29.05°) on φ 30° soil with kH 0.2 and the seismic
  // earth pressure of its own: the normal wedge has planes from φ = 30° (steeper than the slope),
  // the seismic one from φ − θ = 30° − atan 0.2 = 18.69°, flatter than the slope, so its thrust
  // grows without end.
  InputDesign steep = RealisticLeaningWall();
  steep.Morido.Morido = 2;
  steep.Morido.N = 1.8;
  steep.Zairyo.Fai = 30;
  steep.Jyoken.KH = 0.2;
  steep.SpMethod.Pe = 2;
  steep.Keijyo.Hwb = steep.Keijyo.Hwbe = 0;
  // The normal water reaching the wall top over a backfill of no submerged weight: no vertical
  // stress under water, so the normal thrust has no coefficient to spread over it; the seismic
  // state has no water.
  InputDesign weightless = RealisticLeaningWall();
  weightless.Keijyo.Hwb = 4.6;
  weightless.Keijyo.Hwbe = 0;
  weightless.Zairyo.Gsd = 0;
  const struct {
    const InputDesign& design;
    long state;    // the dialog's state, which succeeds
    long failing;  // the other state
    const char* failingName;
  } cases[] = {
      {steep, kNormalState, kSeismicState, "地震時"},
      {weightless, kSeismicState, kNormalState, "常時"},
  };
  for (const auto& c : cases) {
    std::string reason;
    LayersDialog failing(TenLayerDistribution(5, 20));
    ASSERT_FALSE(CalcData(c.design, c.failing, *failing, reason)) << c.failingName;
    EXPECT_NE(reason.find(c.failingName), std::string::npos) << reason;
    EXPECT_EQ(failing->RowCount(), 10) << "the failing state's dialog is left as it was";

    LayersDialog dialog(TenLayerDistribution(5, 20));
    reason.clear();
    ASSERT_TRUE(CalcData(c.design, c.state, *dialog, reason)) << reason;
    EXPECT_EQ(reason, "");
    ASSERT_EQ(dialog->RowCount(), 1) << "one layer: no water behind the wall";
    EXPECT_DOUBLE_EQ(dialog->H(), 4.6);
    EXPECT_GT(dialog->PL(1), 0);
  }
}
