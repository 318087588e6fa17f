/*
 * Builds the dialog once, in its constructor: a heading, one number box per state and a painted
 * table, stacked in the content layout of the base class. Each box gets its permitted range from
 * the model field it edits, so the limits are not repeated here. SetQa and Qa go straight to the
 * box of the given state. The table measures its texts when it is created, fixes its own size from
 * them and later paints from the same column edges. It takes no part in loading or saving.
 */
#include "ui/dialogs/bearing_capacity_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

#include "core/input_fields.h"
#include "ui/dialogs/number_box.h"

using input_fields::RangeOf;

namespace {

// The reference table of supporting ground and its allowable bearing capacity in the normal
// state, drawn as a ruled table for reading; it feeds nothing.
class BearingTablePicture : public QWidget {
 public:
  // Each column is made as wide as its widest text, and left_ collects the running sum of the
  // widths. With texts 40 and 60 pixels wide in the first two columns, left_ starts 0, 56, 132.
  // The widths are taken once from the font at construction, so a later font change would not move
  // the rules.
  explicit BearingTablePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    const QFontMetrics metrics(font());
    rowHeight_ = metrics.height() + 6;
    int x = 0;
    for (int c = 0; c < kColumns; ++c) {
      int width = 0;
      // A heading of two lines needs only the width of its longer line, so the lines are measured
      // apart.
      for (const QString& line : kSubHeadings[c].split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
      }
      for (const auto& row : kRows) width = std::max(width, metrics.horizontalAdvance(row[c]));
      // Column 0 is empty in kRows and in the headings; without the group names it would get no
      // width beyond the padding.
      if (c == 0) {
        for (const Group& group : kGroups)
          width = std::max(width, metrics.horizontalAdvance(group.name));
      }
      left_[c] = x;
      // The 16 pixels cover the inset of 6 that cell() leaves on both sides of a text, with 4 to
      // spare.
      x += width + 16;
    }
    // The extra entry is the right edge of the last column, which lets cell(c, c + 1) work there
    // too.
    left_[kColumns] = x;
    // Two heading rows and nine data rows make 11 row heights. The added pixel keeps the last
    // right and bottom lines visible, since drawRect puts them one pixel beyond the rectangle's
    // width and height.
    setFixedSize(x + 1, rowHeight_ * (2 + static_cast<int>(kRows.size())) + 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    const int h = rowHeight_;
    const int bottom = h * (2 + static_cast<int>(kRows.size()));
    // Draws one ruled cell over columns c1 to c2 and rows r1 to r2, the end values excluded: (0,
    // 2, 0, 2) covers columns 0 and 1 in both heading rows. Neighbours share their border line.
    const auto cell = [&](int c1, int c2, int r1, int r2, const QString& text, int align) {
      const QRect box(left_[c1], r1 * h, left_[c2] - left_[c1], (r2 - r1) * h);
      painter.drawRect(box);
      painter.drawText(box.adjusted(6, 0, -6, 0), align, text);
    };
    // Two heading rows: the kind of ground over its two columns, the capacity over both rows, the
    // remarks over qu and N.
    cell(0, 2, 0, 2, QStringLiteral("支持地盤の種類"), Qt::AlignCenter);
    // This text holds a line break and needs the height of both heading rows.
    cell(2, 3, 0, 2, kSubHeadings[2], Qt::AlignCenter);
    cell(3, 5, 0, 1, QStringLiteral("備　考"), Qt::AlignCenter);
    cell(3, 4, 1, 2, kSubHeadings[3], Qt::AlignCenter);
    cell(4, 5, 1, 2, kSubHeadings[4], Qt::AlignCenter);
    int r = 2;
    // The groups start at rows 2, 5, 7 and 9 and end at 11, just below the last data row.
    for (const Group& group : kGroups) {
      cell(0, 1, r, r + group.rows, group.name, Qt::AlignCenter);
      r += group.rows;
    }
    for (size_t i = 0; i < kRows.size(); ++i) {
      const int row = 2 + static_cast<int>(i);
      cell(1, 2, row, row + 1, kRows[i][1], Qt::AlignLeft | Qt::AlignVCenter);
      for (int c = 2; c < kColumns; ++c) cell(c, c + 1, row, row + 1, kRows[i][c], Qt::AlignCenter);
    }
    painter.drawRect(0, 0, left_[kColumns], bottom);
  }

 private:
  static constexpr int kColumns = 5;
  struct Group {
    QString name;
    int rows;
  };
  inline static const QString kSubHeadings[kColumns] = {
      QString(), QString(), QStringLiteral("許容支持力度\nqa (kN/m2)"),
      QStringLiteral("qu (kN/m2)"), QStringLiteral("Ｎ値")};
  // The row counts must add up to the size of kRows (3 + 2 + 2 + 2 = 9), and kRows must keep this
  // order; otherwise a group name would span the wrong rows.
  inline static const std::array<Group, 4> kGroups = {{{QStringLiteral("岩盤"), 3},
                                                       {QStringLiteral("れき層"), 2},
                                                       {QStringLiteral("砂質地盤"), 2},
                                                       {QStringLiteral("粘性土地盤"), 2}}};
  inline static const std::array<std::array<QString, kColumns>, 9> kRows = {{
      {QString(), QStringLiteral("亀裂の少ない均一な硬岩"), QStringLiteral("1000"),
       QStringLiteral("10000以上"), QStringLiteral("－")},
      {QString(), QStringLiteral("亀裂の多い硬岩"), QStringLiteral("600"),
       QStringLiteral("10000以上"), QStringLiteral("－")},
      {QString(), QStringLiteral("軟岩・土丹"), QStringLiteral("300"), QStringLiteral("1000以上"),
       QStringLiteral("－")},
      {QString(), QStringLiteral("密なもの"), QStringLiteral("600"), QStringLiteral("－"),
       QStringLiteral("－")},
      {QString(), QStringLiteral("密でないもの"), QStringLiteral("300"), QStringLiteral("－"),
       QStringLiteral("－")},
      {QString(), QStringLiteral("密なもの"), QStringLiteral("300"), QStringLiteral("－"),
       QStringLiteral("30～50")},
      {QString(), QStringLiteral("中位なもの"), QStringLiteral("200"), QStringLiteral("－"),
       QStringLiteral("20～30")},
      {QString(), QStringLiteral("非常に堅いもの"), QStringLiteral("200"),
       QStringLiteral("200～400"), QStringLiteral("15～30")},
      {QString(), QStringLiteral("堅いもの"), QStringLiteral("100"), QStringLiteral("100～200"),
       QStringLiteral("10～15")},
  }};
  int left_[kColumns + 1] = {};
  int rowHeight_ = 0;
};

}  // namespace

frmInpQa::frmInpQa(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("地盤の許容支持力度の入力"), "InpQa", env, parent) {
  auto* lblQa = new QLabel(QStringLiteral("許容支持力度 ｑa(kN/m2)"), this);
  lblQa->setObjectName(QStringLiteral("lblQa"));
  Content()->addWidget(lblQa);
  const QString captions[3] = {QString(), QStringLiteral("常時"), QStringLiteral("地震時 ")};
  // Entry 0 is a filler so that the state number 1 or 2 can be the index directly.
  const InputRange ranges[3] = {{}, RangeOf(&CInpQa::Qa), RangeOf(&CInpQa::Qae)};
  auto* boxes = new QVBoxLayout;
  boxes->setContentsMargins(24, 0, 0, 0);
  for (int state = 1; state <= 2; ++state) {
    numQa_[state] = MakeBox(QStringLiteral("numQa(%1)").arg(state), captions[state], "###0",
                            ranges[state], this);
    // The caption names the state only; the heading above says what it is.
    numQa_[state]->SetName(
        QStringLiteral("「許容支持力度 ｑa(kN/m2)」の「%1」").arg(captions[state].trimmed()));
    boxes->addWidget(numQa_[state]);
  }
  AlignBoxes({numQa_[1], numQa_[2]});
  Content()->addLayout(boxes);
  Content()->addSpacing(6);
  auto* label1 = new QLabel(
      QStringLiteral("■参考；支持地盤の種類と許容支持力度(常時)　　※土工指針より抜粋"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  Content()->addWidget(label1);
  Content()->addWidget(new BearingTablePicture(this));
}

// The state must be 1 or 2: slot 0 stays null and the index is not checked.
void frmInpQa::SetQa(int state, double qa) { numQa_[state]->SetValue(qa); }
double frmInpQa::Qa(int state) const { return numQa_[state]->Number(); }
