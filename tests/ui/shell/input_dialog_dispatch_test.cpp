// The main window opens each input dialog from its menu button, stores what OK confirms into the
// session's design and marks it changed, keeps everything on Cancel, and keeps the numbering out
// of the design. Tried as a new user: a complete wall entered through every dialog calculates
// exactly as the same wall read from an input data file.
#include <gtest/gtest.h>

#include <vector>

#include "design/calculation_driver.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "fixtures/realistic_wall.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/dialogs/backfill_binding.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_binding.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/earth_pressure_method_binding.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/grid_dialog.h"
#include "ui/dialogs/materials_binding.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/other_loads_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_binding.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

// Every value a check of the calculation produces: the stability cases, the shear-key cases, the
// stem and the toe slab.
std::vector<double> CheckedValues(const CalculationResults& r) {
  std::vector<double> v{static_cast<double>(r.gAnteiCount), static_cast<double>(r.gTateCount)};
  const auto stress = [&](const CStress& s) {
    v.insert(v.end(), {s.Sc, s.Sct, s.Tc, s.Fsc, s.Fsct, s.Ftc});
  };
  for (long i = 1; i <= r.gAnteiCount; ++i) {
    const clsAntei& a = *r.gAntei[i];
    v.insert(v.end(), {a.V, a.H, a.Mx, a.My, a.Fk, a.Ft, a.E, a.p1, a.p2, a.YudoFk, a.YudoFt,
                       a.YudoP1, a.YudoP2});
    if (r.gTokki[i]) v.insert(v.end(), {r.gTokki[i]->Hk, r.gTokki[i]->Fk, r.gTokki[i]->YudoFk});
    if (r.gMaeStress[i]) stress(*r.gMaeStress[i]);
  }
  for (long i = 1; i <= r.gTateCount; ++i) {
    v.insert(v.end(), {r.gTate[i]->Vo, r.gTate[i]->Ho, r.gTate[i]->Mo});
    stress(r.gTate[i]->Stress);
  }
  return v;
}

// What the user does in each dialog: every control set to the wall's value through the binding.
void EnterWall(const InputDesign& wall, InputDialog& dialog) {
  if (auto* d = dynamic_cast<frmInpJyoken*>(&dialog)) LoadData(wall.Jyoken, *d);
  if (auto* d = dynamic_cast<frmInpQa*>(&dialog)) LoadData(wall.Qa, *d);
  if (auto* d = dynamic_cast<frmInpZairyo*>(&dialog)) LoadData(wall.Zairyo, *d);
  if (auto* d = dynamic_cast<frmInpKeijyo*>(&dialog)) LoadData(wall.Keijyo, *d);
  if (auto* d = dynamic_cast<frmInpMorido*>(&dialog)) LoadData(wall.Morido, *d);
  if (auto* d = dynamic_cast<frmInpTokki*>(&dialog)) LoadData(wall.Tokki, *d);
  if (auto* d = dynamic_cast<frmInpSpMethod*>(&dialog)) LoadData(wall.SpMethod, *d);
}

// Calculates the window's design through its calculation button, and `saved` as the program reads
// it back from a file written by its own writer (named `name` among the test's walls): both runs
// give the same checked values.
void ExpectToCalculateAsFromAFile(MainWindowTest& test, const InputDesign& saved,
                                  const std::string& name) {
  test.Window().PressMenuButton(10);
  const std::vector<double> fromDialogs = CheckedValues(test.Window().Session().Results());
  ASSERT_GT(fromDialogs.size(), 2u) << "the calculation ran";

  MainWindowTest::SaveDesign(test.Wall(name), saved);
  CalculationResults fromFile;
  std::string reason;
  ASSERT_TRUE(
      basCalcMain::RunCalculation(MainWindowTest::ReadDesign(test.Wall(name)), fromFile, reason))
      << reason;
  EXPECT_EQ(fromDialogs, CheckedValues(fromFile));
}

}  // namespace

TEST_F(MainWindowTest, EachInputButtonOpensItsDialogWhileTheWindowIsDisabled) {
  Start();
  const struct {
    int button;
    const char* caption;
    const char* section;
  } dialogs[] = {
      {0, "設計条件の入力", "InpJyoken"},       {1, "地盤の許容支持力度の入力", "InpQa"},
      {2, "材料条件の入力", "InpZairyo"},       {3, "躯体形状の入力", "InpKeijyo"},
      {4, "盛土形状の入力", "InpMorido"},       {5, "突起の入力", "InpTokki"},
      {6, "適用土圧公式の入力", "InpSpMethod"}, {7, "常時土圧分布の入力", "InpSp"},
      {8, "地震時土圧分布の入力", "InpSp"},     {9, "その他外力の入力", "InpSonota"},
      {12, "連番条件設定", "InpRenban"},
  };
  inputDialogs_.button = "cmdCancel";
  for (const auto& d : dialogs) {
    inputDialogs_.shown.clear();
    Window().PressMenuButton(d.button);
    ASSERT_EQ(inputDialogs_.shown.size(), 1u) << d.caption;
    EXPECT_EQ(inputDialogs_.shown[0].caption, d.caption);
    EXPECT_EQ(inputDialogs_.shown[0].section, d.section);
    EXPECT_FALSE(inputDialogs_.shown[0].ownerEnabled) << d.caption;
    EXPECT_TRUE(Window().isEnabled()) << d.caption << ": enabled again afterwards";
    EXPECT_NE(CPrivateProfile::GetValueString(Ini(), d.section, "Top"), "")
        << d.caption << ": its placement is kept under its tag";
  }
  EXPECT_EQ(State().design, InputDesign{}) << "Cancel everywhere stores nothing";
  EXPECT_FALSE(Window().Session().Changed());
}

TEST_F(MainWindowTest, OkStoresTheDialogIntoTheDesignConfirmsItAndMarksItChanged) {
  Start();
  inputDialogs_.act = [](InputDialog& dialog) {
    Type(*Box(dialog, QStringLiteral("numKh")), QStringLiteral("0.25"));
  };
  Window().PressMenuButton(0);
  EXPECT_EQ(Window().Session().Design().Jyoken.KH, 0.25);
  EXPECT_TRUE(Window().Session().Design().Jyoken.InpFlg);
  EXPECT_TRUE(Window().Session().Changed());
  EXPECT_TRUE(Highlighted(0)) << "the button shows the confirmed input";

  SetChanged(false);
  inputDialogs_.act = [](InputDialog& dialog) {
    Type(*Box(dialog, QStringLiteral("numKh")), QString());  // OK is refused: no number
  };
  Window().PressMenuButton(0);
  EXPECT_FALSE(inputDialogs_.shown.back().accepted);
  EXPECT_EQ(Window().Session().Design().Jyoken.KH, 0.25) << "the refused OK stored nothing";
  EXPECT_FALSE(Window().Session().Changed());
  ASSERT_FALSE(messages_.shown.empty()) << "the range message named the empty box";
  EXPECT_EQ(messages_.shown.back().title, "ｋH");
}

// The caption shows a design changed since it was saved: an OK in a dialog marks it, a failed save
// keeps the mark, a save, a new design and an opened one take it away; Cancel and the numbering
// never set it.
TEST_F(MainWindowTest, TheCaptionMarksADesignChangedSinceItWasSaved) {
  Start();
  SaveDesign(Wall("wall1.kvx"), ConfirmedDesign("壁1"));
  OpenThroughDialog(Wall("wall1.kvx"));
  ASSERT_EQ(ShownCaption(), "wall1.kvx - Brenholt");
  EXPECT_FALSE(Window().isWindowModified());

  inputDialogs_.act = [](InputDialog& dialog) {
    if (dialog.Section() == "InpJyoken") {
      Type(*Box(dialog, QStringLiteral("numKh")), QStringLiteral("0.25"));
    }
  };
  inputDialogs_.button = "cmdCancel";
  Window().PressMenuButton(0);
  inputDialogs_.button = "cmdOK";
  Window().PressMenuButton(12);
  EXPECT_EQ(ShownCaption(), "wall1.kvx - Brenholt") << "Cancel and the numbering change nothing";

  Window().PressMenuButton(0);
  EXPECT_TRUE(Window().isWindowModified());
  EXPECT_EQ(ShownCaption(), "wall1.kvx* - Brenholt");

  // A folder stands where the file was: the save fails and the design is still unsaved.
  std::filesystem::remove(Wall("wall1.kvx"));
  std::filesystem::create_directories(Wall("wall1.kvx"));
  EXPECT_FALSE(Window().FileSave());
  EXPECT_EQ(ShownCaption(), "wall1.kvx* - Brenholt");
  std::filesystem::remove(Wall("wall1.kvx"));
  EXPECT_TRUE(Window().FileSave());
  EXPECT_EQ(ShownCaption(), "wall1.kvx - Brenholt") << "the mark goes with the save";

  Window().PressMenuButton(0);
  messages_.answers = {MessageAnswer::No};  // New's question: discard the changes
  Window().FileNew();
  EXPECT_EQ(ShownCaption(), "Brenholt") << "a new design is unchanged";
  Window().PressMenuButton(0);
  EXPECT_EQ(ShownCaption(), "Brenholt*") << "an untitled design shows the mark too";
  messages_.answers = {MessageAnswer::No};  // Open's question: discard the changes
  OpenThroughDialog(Wall("wall1.kvx"));
  EXPECT_EQ(ShownCaption(), "wall1.kvx - Brenholt");
}

TEST_F(MainWindowTest, NumberingIsStoredInTheSettingsFileAndNeverMarksTheDesign) {
  Start();
  inputDialogs_.act = [](InputDialog& dialog) { static_cast<frmInpRenban&>(dialog).SetMethod(3); };
  Window().PressMenuButton(12);
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Chapter", "Method"), "3");
  EXPECT_FALSE(Window().Session().Changed());
  EXPECT_EQ(State().design, InputDesign{});
}

TEST_F(MainWindowTest, AWallEnteredThroughTheDialogsCalculatesAsTheSameWallReadFromAFile) {
  Start();
  const InputDesign wall = RealisticLeaningWall();
  inputDialogs_.act = [&](InputDialog& dialog) { EnterWall(wall, dialog); };
  for (int button = 0; button <= 6; ++button) Window().PressMenuButton(button);
  for (const ShownInputDialog& shown : inputDialogs_.shown) {
    EXPECT_TRUE(shown.accepted) << shown.caption;
  }
  EXPECT_TRUE(messages_.shown.empty()) << "no range message for a sound wall";

  EXPECT_EQ(Window().Session().Design(), Confirmed(wall)) << "every value arrived as entered";
  EXPECT_TRUE(Button(10)->isEnabled()) << "the calculation is offered";

  ExpectToCalculateAsFromAFile(*this, wall, "realistic.kvx");
}

TEST_F(MainWindowTest, TheGridDialogsAddTenRowsAtMost) {
  Start();
  std::vector<long> limits;
  inputDialogs_.button = "cmdCancel";
  inputDialogs_.act = [&](InputDialog& dialog) {
    limits.push_back(dynamic_cast<GridDialog&>(dialog).UsrRecMax);
  };
  for (int button : {7, 8, 9}) Window().PressMenuButton(button);
  EXPECT_EQ(limits, (std::vector<long>{10, 10, 10}));
}

TEST_F(MainWindowTest, TheDefaultDistributionComesFromTheStoredDesignAndCancelKeepsTheStoredOne) {
  Start();
  InputDesign wall = RealisticLeaningWall();
  wall.SpMethod.Method = 2;
  wall.Sp[kSeismicState] = TenLayerDistribution(8, 17.5);
  SaveDesign(Wall("user.kvx"), wall);
  OpenThroughDialog(Wall("user.kvx"));
  const InputDesign stored = Window().Session().Design();

  // The seismic dialog proposes the seismic state: δ = 35 / 2, two layers (water 1.5 behind).
  long rows = 0;
  double delta = 0;
  inputDialogs_.button = "cmdCancel";
  inputDialogs_.act = [&](InputDialog& dialog) {
    Press(dialog, "cmdDefault");
    auto& sp = dynamic_cast<frmInpSp&>(dialog);
    rows = sp.RowCount();
    delta = sp.Delta();
  };
  Window().PressMenuButton(8);
  EXPECT_EQ(rows, 2);
  EXPECT_DOUBLE_EQ(delta, 17.5);
  EXPECT_EQ(Window().Session().Design(), stored) << "Cancel kept the stored distribution";
  EXPECT_FALSE(Window().Session().Changed());

  inputDialogs_.button = "cmdOK";
  Window().PressMenuButton(8);
  EXPECT_EQ(Window().Session().Design().Sp[kSeismicState].Pa.Count(), 2);
  EXPECT_EQ(Window().Session().Design().Sp[kNormalState], stored.Sp[kNormalState]);
  EXPECT_TRUE(Window().Session().Changed());
}

// A trial wedge that cannot be calculated proposes nothing: the button says why instead of seeming
// to do nothing, and the dialog keeps what it holds.
TEST_F(MainWindowTest, TheDefaultDistributionSaysWhyWhenTheTrialWedgeFails) {
  Start();
  InputDesign wall = RealisticLeaningWall();
  wall.SpMethod.Method = 2;
  wall.Keijyo.H2 = 0;  // no back face: its inclination B4 / H2 cannot be formed
  wall.Sp[kNormalState] = TenLayerDistribution(8, 17.5);
  SaveDesign(Wall("nowedge.kvx"), wall);
  OpenThroughDialog(Wall("nowedge.kvx"));
  long rows = 0;
  inputDialogs_.button = "cmdCancel";
  inputDialogs_.act = [&](InputDialog& dialog) {
    Press(dialog, "cmdDefault");
    rows = dynamic_cast<frmInpSp&>(dialog).RowCount();
  };
  messages_.shown.clear();
  Window().PressMenuButton(7);
  ASSERT_EQ(messages_.shown.size(), 1u);
  const ShownMessage& m = messages_.shown[0];
  EXPECT_EQ(m.title, "常時土圧分布の入力");
  const std::string head = "試行くさび法で土圧を計算できないため、ﾃﾞﾌｫﾙﾄ値を求められません。\n\n";
  EXPECT_EQ(m.text.rfind(head, 0), 0u) << m.text;
  EXPECT_GT(m.text.size(), head.size()) << "the trial wedge's reason follows";
  EXPECT_TRUE(m.ownerEnabled) << "shown over the dialog, which takes input again afterwards";
  EXPECT_EQ(rows, 10) << "the dialog keeps its layers";
}

// A value out of its range in a file edited by hand: the default names that field with its value
// and range, as the calculation does, instead of what the trial wedge made of it (the back face's
// gradient, the backfill and φ, "数値が大きすぎます"). A field the trial wedge does not read
// (the allowable bearing capacity) does not stop the proposal.
TEST_F(MainWindowTest, TheDefaultDistributionNamesAFieldOutOfItsRangeAsTheCalculationDoes) {
  Start();
  const struct {
    void (*spoil)(InputDesign&);
    const char* named;  // the refusal's first words; "" when the proposal is made
  } cases[] = {
      {[](InputDesign& d) { d.Keijyo.H2 = 1e308; },
       "形状寸法Ｈ2（1E+308）が入力範囲（0 ～ 99.99）"},
      {[](InputDesign& d) { d.Zairyo.Fai = -5; },
       "裏込め土の内部摩擦角φ（-5）が入力範囲（0 ～ 60）"},
      {[](InputDesign& d) { d.Jyoken.KH = 2; }, "設計水平震度ｋH（2）が入力範囲（0 ～ 1）"},
      {[](InputDesign& d) { d.Qa.Qa = 1e308; }, ""},
  };
  for (const auto& c : cases) {
    InputDesign wall = RealisticLeaningWall();
    wall.SpMethod.Method = 2;
    wall.Sp[kNormalState] = TenLayerDistribution(8, 17.5);
    wall.Sp[kSeismicState] = TenLayerDistribution(8, 17.5);
    c.spoil(wall);
    SaveDesign(Wall("hand-edited.kvx"), wall);
    messages_.answers = {MessageAnswer::No};  // any question about the design before: discard
    OpenThroughDialog(Wall("hand-edited.kvx"));
    ASSERT_EQ(Window().Session().Design(), ReadDesign(Wall("hand-edited.kvx"))) << c.named;
    long rows = 0;
    inputDialogs_.button = "cmdCancel";
    inputDialogs_.act = [&](InputDialog& dialog) {
      Press(dialog, "cmdDefault");
      rows = dynamic_cast<frmInpSp&>(dialog).RowCount();
    };
    messages_.shown.clear();
    Window().PressMenuButton(7);
    if (*c.named == '\0') {
      EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.front().text;
      EXPECT_EQ(rows, 2) << "the proposal of the realistic wall";
      continue;
    }
    ASSERT_EQ(messages_.shown.size(), 1u) << c.named;
    const std::string want =
        "試行くさび法で土圧を計算できないため、ﾃﾞﾌｫﾙﾄ値を求められません。\n\n" +
        std::string(c.named) + "の外にあるため計算できません。入力し直して下さい。";
    EXPECT_EQ(messages_.shown[0].text, want);
    EXPECT_EQ(rows, 10) << "the dialog keeps its layers";
    std::string reason;
    CalculationResults results;
    EXPECT_FALSE(basCalcMain::RunCalculation(Window().Session().Design(), results, reason));
    EXPECT_EQ(reason, want.substr(want.find("\n\n") + 2)) << "the calculation says the same";
  }
}

TEST_F(MainWindowTest, TenOtherLoadsAndTenLayerDistributionsTypedIntoTheGridsCalculate) {
  Start();
  InputDesign wall = RealisticLeaningWall();
  wall.SpMethod.Method = 2;
  wall.Sp[kNormalState] = TenLayerDistribution(5.4, 23.33);
  wall.Sp[kSeismicState] = TenLayerDistribution(8.1, 17.5);
  wall.Sonota = TenOtherLoads();

  // What a new user does in the grid dialogs: add ten rows, then type every cell and choose every
  // list item, row by row.
  const auto typeRows = [](InputDialog& dialog, const std::vector<std::vector<QString>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      QAction* add = dialog.findChild<QAction*>(QStringLiteral("mnuEditAdd"));
      add->trigger();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t j = 0; j < rows[i].size(); ++j) {
        const int row = static_cast<int>(i) + 1, column = static_cast<int>(j) + 1;
        if (rows[i][j].startsWith(QLatin1Char('#'))) {
          ChooseInCell(dialog, row, column, rows[i][j].mid(1).toInt());
        } else {
          TypeInCell(dialog, row, column, rows[i][j]);
        }
      }
    }
  };
  const auto text = [](double x) { return QString::number(x, 'f', 2); };
  inputDialogs_.act = [&](InputDialog& dialog) {
    EnterWall(wall, dialog);
    if (dynamic_cast<frmInpSonota*>(&dialog)) {
      std::vector<std::vector<QString>> rows;
      for (const auto& l : wall.Sonota.Gairyoku) {
        rows.push_back({QString::fromStdString(l->Name), text(l->Pv), text(l->Ph), text(l->X),
                        text(l->y), QStringLiteral("#%1").arg(l->Tekiyou)});
      }
      typeRows(dialog, rows);
    }
    if (auto* sp = dynamic_cast<frmInpSp*>(&dialog)) {
      const CInpSp& in = wall.Sp[dialog.windowTitle() == "常時土圧分布の入力" ? 1 : 2];
      Type(*Box(dialog, QStringLiteral("numXp")), text(in.Xp));
      Type(*Box(dialog, QStringLiteral("numH")), text(in.H));
      Type(*Box(dialog, QStringLiteral("numJei")), text(in.Jei));
      Type(*Box(dialog, QStringLiteral("numDelta")), text(in.Delta));
      std::vector<std::vector<QString>> rows;
      for (const auto& layer : in.Pa)
        rows.push_back({text(layer->H), text(layer->PU), text(layer->PL)});
      typeRows(*sp, rows);
    }
  };
  for (int button = 0; button <= 9; ++button) Window().PressMenuButton(button);
  for (const ShownInputDialog& shown : inputDialogs_.shown) {
    EXPECT_TRUE(shown.accepted) << shown.caption;
  }
  EXPECT_TRUE(messages_.shown.empty()) << "no range message for a sound wall";

  // The file holds what was typed: the distributions at the 2 decimals typed, every layer with
  // Delta 0.
  InputDesign typed = wall;
  for (CInpSp* sp : {&typed.Sp[1], &typed.Sp[2]}) {
    for (const auto& layer : sp->Pa) {
      layer->PU = std::stod(text(layer->PU).toStdString());
      layer->PL = std::stod(text(layer->PL).toStdString());
    }
  }
  typed = Confirmed(typed);
  for (bool* flag : {&typed.Sp[1].InpFlg, &typed.Sp[2].InpFlg, &typed.Sonota.InpFlg}) *flag = true;
  EXPECT_EQ(Window().Session().Design(), typed) << "every cell arrived as typed";

  ExpectToCalculateAsFromAFile(*this, typed, "typed.kvx");
}
