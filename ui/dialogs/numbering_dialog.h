// The numbering dialog: how the report headings are numbered (optMethod 0 none, 1 "／", 2 "－",
// 3 "．" between the levels), the number style of each of the four heading levels (cboStyle, list
// index = style code − 1), their left margins in half-width characters (numMargin) and the first
// chapter number (numInit); three tabs, and two previews of the method and of the margins. Levels
// are indexed 0 (chapter) to 3 (item).
#pragma once

#include <optional>
#include <string>

#include "ui/dialogs/input_dialog.h"

class NumberBox;
class OptionGroup;
class QComboBox;
class QPlainTextEdit;
class QTabWidget;

class frmInpRenban : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpRenban(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Selects optMethod(code); a code without a button is ignored.
  void SetMethod(long code);
  // The selected method, none when no option is selected.
  std::optional<long> Method() const;
  void SetInit(double init);
  double Init() const;
  // List index of cboStyle(level), −1 for no selection; an index outside −1 to 8 is refused.
  bool SetStyle(int level, long listIndex);
  long Style(int level) const;
  void SetMargin(int level, double margin);
  double Margin(int level) const;

  // The two previews, seven lines each ending in CR LF.
  std::string MethodPreview() const { return methodPreview_; }
  std::string MarginPreview() const { return marginPreview_; }
  // Shows the tab at index 0 ("表現方法"), 1 ("連番種類") or 2 ("左余白").
  void ShowTab(int index);

 protected:
  void AfterLoad() override;
  void RevealBox(NumberBox& box) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void optMethod_Click(long index);
  void numMargin_Change();
  void TabStrip1_Click();

  QTabWidget* TabStrip1_;
  QWidget* frames_[3] = {};
  NumberBox* numInit_;
  OptionGroup* optMethod_;
  QPlainTextEdit* txtMethod_;
  QComboBox* cboStyle_[4] = {};
  NumberBox* numMargin_[4] = {};
  QPlainTextEdit* txtMargin_;
  std::string methodPreview_;
  std::string marginPreview_;
};
