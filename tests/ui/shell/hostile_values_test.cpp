// Designs that a hand or another tool wrote: every numeric field of every input object, rows of the
// two grids included, in turn at 1e308, -1e308, 1e-320, 1e15 and -0.001, read through the File
// menu. The dialog of the field opens on each and shows the value whole (its text reads back as the
// value), Cancel keeps the design, OK refuses a value outside the range of an enabled box or cell
// with the range message and stores any other as it is; the results window and the print menu
// open on each design whose calculation takes it. Nothing ends the program. A dialog shows only
// its own input object (the main window binds it alone), so the other dialogs of a case show the
// base design, which the first case opens them all on.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/input_fields.h"
#include "core/number_text.h"
#include "fixtures/realistic_wall.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/dialogs/grid_model.h"
#include "ui/dialogs/number_box.h"

namespace {

using input_fields::FieldTable;
using input_fields::InputPart;

constexpr double kHostileValues[] = {1e308, -1e308, 1e-320, 1e15, -0.001};

// The menu button of the dialog that edits a part of the design.
int ButtonOf(InputPart part) {
  return static_cast<int>(part) - static_cast<int>(InputPart::Jyoken);
}

// A numeric field of the design: its name for the messages, the dialog it is in, the member in a
// design, its box's range (none: no box), and whether a dialog's OK writes 0 into it.
struct NumericField {
  std::string name;
  InputPart part;
  std::function<double&(InputDesign&)> member;
  std::optional<InputRange> range;
  bool zeroedByOk = false;
};

// The input object of part in design.
template <class Input>
Input& InputOf(InputDesign& design, InputPart part) {
  Input* found = nullptr;
  input_fields::ForEachInput(design, [&](InputPart p, auto& input) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(input)>, Input>) {
      if (p == part) found = &input;
    }
  });
  return *found;
}

// The double fields of Record, reached in a design through record.
template <class Record>
void AddFields(std::vector<NumericField>& fields, InputPart part, const std::string& prefix,
               const std::function<Record&(InputDesign&)>& record) {
  for (const auto& field : FieldTable<Record>::kFields) {
    const auto* member = std::get_if<double Record::*>(&field.Value);
    if (member == nullptr) continue;
    const double Record::*m = *member;
    // Every distribution layer a dialog stores has Delta 0.
    const bool zeroed = std::is_same_v<Record, clsInpSpPa> && std::string(field.Key) == "Delta";
    fields.push_back(
        {prefix + field.Key, part,
         [record, m](InputDesign& d) -> double& { return const_cast<double&>(record(d).*m); },
         field.Range, zeroed});
  }
}

// Every numeric field of design, each row of its collections included, from the field tables.
std::vector<NumericField> NumericFields(const InputDesign& base) {
  std::vector<NumericField> fields;
  InputDesign probe = base;
  input_fields::ForEachInput(probe, [&](InputPart part, auto& input) {
    using Input = std::remove_cvref_t<decltype(input)>;
    const std::string name = std::to_string(ButtonOf(part)) + ":";
    const auto object = [part](InputDesign& d) -> Input& { return InputOf<Input>(d, part); };
    AddFields<Input>(fields, part, name, object);
    if constexpr (input_fields::HasRows<Input>) {
      using Row = input_fields::RowOf<Input>;
      const long rows = (input.*FieldTable<Input>::kRows).Count();
      for (long i = 1; i <= rows; ++i) {
        AddFields<Row>(fields, part, name + "row" + std::to_string(i) + ".",
                       [object, i](InputDesign& d) -> Row& {
                         return *(object(d).*FieldTable<Input>::kRows).Item(i);
                       });
      }
    }
  });
  return fields;
}

// The realistic wall with every field the dialogs enable in use: passive resistance with its
// depth, a backfill slope of 1:2 (a level one would show its gradient as the level's), a shear
// key, given wall friction and a cut slope, one layer in each distribution (adding up to its
// height) and one other load.
InputDesign BaseDesign() {
  InputDesign d = Confirmed(RealisticLeaningWall());
  d.Morido.Morido = 2;
  d.Morido.N = 2;
  d.Jyoken.IsPp = 2;
  d.Jyoken.D = 0.5;
  d.SpMethod.DeltaSW = 2;
  d.SpMethod.Delta1 = 20;
  d.SpMethod.Delta2 = 15;
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = 3;
  d.SpMethod.THT = 60;
  d.SpMethod.Fai = 35;
  for (long s = 1; s <= 2; ++s) {
    d.Sp[s].Xp = 2.1;
    d.Sp[s].H = 4.6;
    d.Sp[s].Jei = 19.29;
    d.Sp[s].Delta = 20;
    d.Sp[s].Pa.Add({.H = 4.6, .Delta = 0, .PU = 0, .PL = 30});
  }
  d.Sonota.Gairyoku.Add({.Name = "防護柵", .Pv = 1.5, .Ph = 2.5, .X = 1.9, .y = 4.6, .Tekiyou = 2});
  return d;
}

bool Same(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Where a dialog showed the hostile value: the text, whether all of it is in view, and whether the
// user could change it.
struct ShownValue {
  std::string text;
  bool whole = false;
  bool enabled = false;
};

// The box or grid cell of dialog that holds value; none when no control shows it.
std::optional<ShownValue> FindShown(InputDialog& dialog, double value) {
  for (const NumberBox* box : dialog.findChildren<NumberBox*>()) {
    if (box->Value() && Same(*box->Value(), value)) {
      const QLineEdit* edit = box->Edit();
      return ShownValue{edit->text().toStdString(),
                        edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width(),
                        box->isEnabled()};
    }
  }
  const auto* grid = dialog.findChild<GridModel*>();
  const auto* view = dialog.findChild<QTableView*>();
  if (grid && view) {
    for (int r = 0; r < grid->rowCount(); ++r) {
      for (int c = 0; c < grid->columnCount(); ++c) {
        const QVariant cell = grid->Value(r, c);
        if (grid->Column(c).kind == CellKind::Decimal && cell.isValid() &&
            Same(cell.toDouble(), value)) {
          const QString text = grid->index(r, c).data().toString();
          return ShownValue{text.toStdString(),
                            view->fontMetrics().horizontalAdvance(text) < view->columnWidth(c),
                            true};
        }
      }
    }
  }
  return std::nullopt;
}

class HostileValues : public MainWindowTest, public ::testing::WithParamInterface<InputPart> {
 protected:
  HostileValues() {
    std::filesystem::copy_file("Kelvadoran.FMT", exeFolder_ + "/Kelvadoran.FMT");
    // The distribution dialog asks before it stores layers that do not add up to the acting
    // height: the user answers that they are meant.
    messages_.yesToQuestions = true;
  }

  // Opens path through the File menu: the design as the program read it.
  InputDesign OpenFile(const std::string& path) {
    OpenThroughDialog(path);
    EXPECT_EQ(Window().Session().InputFile(), path) << "the reader takes every finite number";
    return Window().Session().Design();
  }

  // Presses the dialog button of part with the given button; what the field's control showed.
  std::optional<ShownValue> PressDialog(InputPart part, const char* button, double value) {
    std::optional<ShownValue> shown;
    inputDialogs_.button = button;
    inputDialogs_.act = [&](InputDialog& dialog) { shown = FindShown(dialog, value); };
    inputDialogs_.shown.clear();
    Window().PressMenuButton(ButtonOf(part));
    inputDialogs_.act = nullptr;
    return shown;
  }
};

TEST_P(HostileValues, EveryDialogShowsTheValueCancelKeepsItAndOkStoresItOrNamesTheRange) {
  const InputDesign base = BaseDesign();
  Start();
  int cases = 0;
  int windowsOpened = 0;
  for (const NumericField& field : NumericFields(base)) {
    if (field.part != GetParam()) continue;
    for (const double value : kHostileValues) {
      ++cases;
      const std::string what = field.name + " = " + number_text::General(value);
      SCOPED_TRACE(what);
      InputDesign hostile = base;
      field.member(hostile) = value;
      const std::string path = Wall("hostile.kvx");
      SaveDesign(path, hostile);
      const InputDesign loaded = OpenFile(path);
      ASSERT_TRUE(Same(field.member(const_cast<InputDesign&>(loaded)), value));
      if (cases == 1) {  // the other dialogs show the base design in every case
        inputDialogs_.button = "cmdCancel";
        for (int button = 0; button < 10; ++button) Window().PressMenuButton(button);
        EXPECT_EQ(Window().Session().Design(), loaded);
      }

      messages_.shown.clear();
      const std::optional<ShownValue> shown = PressDialog(field.part, "cmdCancel", value);
      EXPECT_EQ(Window().Session().Design(), loaded) << "Cancel changes nothing";
      EXPECT_FALSE(Window().Session().Changed());
      EXPECT_TRUE(messages_.shown.empty());
      if (shown) {
        double read = 0;
        EXPECT_TRUE(number_text::Parse(shown->text, read) && Same(read, value))
            << "shown as " << shown->text;
        EXPECT_TRUE(shown->whole) << shown->text << " is wider than its box or column";
      }
      EXPECT_EQ(shown.has_value(), field.range.has_value()) << "a box or cell shows each field";

      PressDialog(field.part, "cmdOK", value);
      ASSERT_EQ(inputDialogs_.shown.size(), 1u);
      const bool refused = field.range && !field.range->Holds(value) && shown && shown->enabled;
      if (refused) {
        EXPECT_FALSE(inputDialogs_.shown[0].accepted);
        ASSERT_EQ(messages_.shown.size(), 1u);
        // Named with the value as the box or cell shows it, and the range.
        const std::string& text = messages_.shown[0].text;
        EXPECT_NE(text.find("の値「" + shown->text + "」は入力範囲の外です。\n入力範囲："),
                  std::string::npos)
            << text;
        EXPECT_EQ(Window().Session().Design(), loaded) << "nothing stored";
      } else {
        EXPECT_TRUE(inputDialogs_.shown[0].accepted);
        for (const ShownMessage& m : messages_.shown) {
          EXPECT_EQ(m.text.find("入力範囲："), std::string::npos) << m.text;
        }
        InputDesign stored = Window().Session().Design();
        EXPECT_TRUE(Same(field.member(stored), field.zeroedByOk ? 0.0 : value))
            << "stored as it is: " << field.member(stored);
      }

      // The windows of the results open on what the calculation takes; the others say why not.
      messages_.shown.clear();
      windows_.shown.clear();
      Window().PressMenuButton(10);
      Window().PressMenuButton(11);
      EXPECT_EQ(windows_.shown.size() + messages_.shown.size(), 2u);
      windowsOpened += static_cast<int>(windows_.shown.size());
      EXPECT_TRUE(Window().isEnabled());
      SetChanged(false);  // the next file replaces this design without a question
    }
  }
  EXPECT_GT(cases, 0);
  EXPECT_GT(windowsOpened, 0) << "some values are ones the calculation takes";
}

INSTANTIATE_TEST_SUITE_P(EachInput, HostileValues,
                         ::testing::Values(InputPart::Jyoken, InputPart::Qa, InputPart::Zairyo,
                                           InputPart::Keijyo, InputPart::Morido, InputPart::Tokki,
                                           InputPart::SpMethod, InputPart::Sp1, InputPart::Sp2,
                                           InputPart::Sonota),
                         [](const ::testing::TestParamInfo<InputPart>& info) {
                           return "Part" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
