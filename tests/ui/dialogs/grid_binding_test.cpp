// The binding of the two grid dialogs: every load and every layer goes into the grid and comes
// back unchanged through OK (more than the row limit included), in grid order, each layer with
// Delta = 0; OK on an empty grid stores an empty collection and confirms it; Cancel stores
// nothing.
#include <gtest/gtest.h>

#include "core/input_model.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "ui/dialogs/earth_pressure_distribution_binding.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"

namespace {

using LoadsDialog = OpenGridDialog<frmInpSonota, CInpSonota>;
using LayersDialog = OpenGridDialog<frmInpSp, CInpSp>;

template <class Input>
Input Confirmed(Input in) {
  in.InpFlg = true;
  return in;
}

}  // namespace

TEST(GridBinding, EveryLoadGoesThroughTheGridAndComesBackUnchanged) {
  CInpSonota twelve = TenOtherLoads();
  twelve.Gairyoku.Add({.Name = "十一番目", .Pv = 1, .Ph = 2, .X = 3, .y = 4, .Tekiyou = 1});
  twelve.Gairyoku.Add({.Name = "", .Pv = -0.01, .Ph = 0.01, .X = -99.99, .y = 99.99});
  for (const CInpSonota& loads : {TenOtherLoads(), twelve, CInpSonota{}}) {
    LoadsDialog dialog(loads);
    EXPECT_EQ(dialog->RowCount(), loads.Gairyoku.Count()) << "every load shown, beyond ten too";
    Press(*dialog, "cmdOK");
    EXPECT_EQ(dialog.Stored(), Confirmed(loads));
    EXPECT_TRUE(dialog.Changed());
    EXPECT_TRUE(dialog.Messages().shown.empty());

    LoadsDialog cancelled(loads);
    CommandOf(*cancelled, "mnuEditDel")->trigger();
    Press(*cancelled, "cmdCancel");
    EXPECT_EQ(cancelled.Stored(), loads) << "Cancel stores nothing";
    EXPECT_FALSE(cancelled.Changed());
  }
}

TEST(GridBinding, LoadsAreStoredInGridOrderWithTheirApplicationCode) {
  LoadsDialog dialog(TenOtherLoads());
  MakeActive(*dialog, 1, 1);
  CommandOf(*dialog, "mnuEditDel")->trigger();  // 防護柵 goes
  MakeActive(*dialog, 3, 1);
  CommandOf(*dialog, "mnuEditIns")->trigger();  // a new load before 照明柱の風荷重
  dialog->SetTekiyou(3, 2);
  Press(*dialog, "cmdOK");
  const colInpSonota& stored = dialog.Stored().Gairyoku;
  ASSERT_EQ(stored.Count(), 10);
  EXPECT_EQ(stored.Item(1)->Name, "防護柵基礎と遮音壁の荷重");
  EXPECT_EQ(stored.Item(2)->Name, "照明柱");
  EXPECT_EQ(*stored.Item(3), (clsInpSonota{.Name = "(未定義)", .Tekiyou = 2}));
  EXPECT_EQ(stored.Item(4)->Name, "照明柱の風荷重");
  EXPECT_EQ(stored.Item(4)->Tekiyou, 1);
}

TEST(GridBinding, AnApplicationCodeWithoutItemLoadsAsNormalOnly) {
  CInpSonota odd;
  odd.Gairyoku.Add({.Name = "A", .Tekiyou = 5});
  LoadsDialog dialog(odd);
  EXPECT_EQ(Shown(*dialog, 1, 6), QStringLiteral("常時のみ"));
}

TEST(GridBinding, EveryLayerComesBackWithDeltaZero) {
  CInpSp layers = TenLayerDistribution(5.4, 23.33);
  for (long i = 1; i <= layers.Pa.Count(); ++i) layers.Pa.Item(i)->Delta = 7.5;
  layers.Pa.Add({.H = 0.35, .Delta = 3, .PU = 24.84, .PL = 26.73});  // an eleventh, from a file
  LayersDialog dialog(layers);
  EXPECT_EQ(dialog->RowCount(), 11);
  dialog.Messages().answers.push_back(true);  // 5.15 m of layers on a 4.60 m surface: kept
  Press(*dialog, "cmdOK");
  EXPECT_EQ(dialog.Messages().asked.size(), 1u);
  CInpSp want = Confirmed(layers);
  for (long i = 1; i <= want.Pa.Count(); ++i) want.Pa.Item(i)->Delta = 0;
  EXPECT_EQ(dialog.Stored(), want);
  EXPECT_TRUE(dialog.Changed());

  LayersDialog empty(CInpSp{});
  EXPECT_EQ(empty->RowCount(), 0);
  Press(*empty, "cmdOK");
  EXPECT_EQ(empty.Stored(), Confirmed(CInpSp{})) << "an empty grid confirms an empty distribution";
}

// The layers run from the top of the acting surface down to the base: OK with thicknesses that do
// not add up to its height H names both heights and lets the engineer go back (No) or keep them.
TEST(GridBinding, OkWithLayersNotAddingUpToTheActingHeightAsksToGoBackOrKeepThem) {
  const CInpSp matching = TenLayerDistribution(5, 20);  // 10 layers of 0.46 m under H = 4.60 m
  LayersDialog dialog(matching);
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(dialog.Messages().asked.empty()) << "layers that add up to H ask nothing";
  EXPECT_EQ(dialog.Stored(), Confirmed(matching));

  LayersDialog taller(matching);
  Type(*Box(*taller, QStringLiteral("numH")), QStringLiteral("5"));
  Press(*taller, "cmdOK");
  ASSERT_EQ(taller.Messages().asked.size(), 1u);
  EXPECT_EQ(taller.Messages().asked[0].title, QStringLiteral("土圧分布の入力"));
  EXPECT_EQ(taller.Messages().asked[0].text,
            QStringLiteral("区分厚の合計 ΣＨi = 4.60 m が、土圧作用面天端までの高さ Ｈ = 5.00 m "
                           "と一致しません。\n\nこのまま確定しますか？"));
  EXPECT_TRUE(taller->isVisible()) << "No: back to the layers";
  EXPECT_FALSE(taller.Changed());

  taller.Messages().answers.push_back(true);
  Press(*taller, "cmdOK");
  EXPECT_FALSE(taller->isVisible()) << "Yes: kept as entered";
  EXPECT_EQ(taller.Stored().H, 5.0);
  EXPECT_EQ(taller.Stored().Pa.Count(), 10);
}
