// The protocol every input dialog shares with the main window. A dialog holds values only in its
// controls: the main window sets the protocol properties, connects LoadData and SaveData to the
// dialog's binding and shows it with ShowModal. Opening applies the caption, restores the
// placement, disables help without a help file, runs the dialog's own set-up, raises LoadData and
// re-runs the enabling rules, and puts the focus on the first input control (the buttons come
// last in the tab order, so that Enter or Space in an untouched dialog confirms nothing); OK checks
// every numeric box first, enabled or not (a box that is empty, unreadable, holds a typed value out
// of range or an enabled box a loaded one is shown, named, and nothing is stored) and then the
// dialog's other controls, then raises SaveData and closes unless it was cancelled; Cancel closes
// without raising anything.
// However the dialog closes, its placement is written to its section of the settings file.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class MessageService;
class NumberBox;
class SettingsStore;
struct InputRange;

// What a dialog needs of the running program: the settings file for its placement and the
// service that shows its range messages.
struct DialogEnvironment {
  std::string iniFile;                 // the settings file of the placement
  MessageService* messages = nullptr;  // not null; outlives the dialog
};

class InputDialog : public QDialog {
  Q_OBJECT

 public:
  // Protocol properties, set before ShowModal; nothing happens when one is set.
  std::string UsrCaption;     // caption instead of the dialog's own; "" keeps the own one
  std::string UsrHelpFile;    // help file; "" disables the help button
  long UsrHelpContextID = 0;  // help context, used only with a help file
  std::string UsrTag;         // how the dialog was left: "OK" or "ｷｬﾝｾﾙ"

  // Raised once while opening, after the placement: fills the controls.
  std::function<void()> LoadData;
  // Raised by OK once every box passed its check: stores the controls; setting Cancel keeps the
  // dialog open.
  std::function<void(bool& Cancel)> SaveData;

  // Runs the opening sequence (once) without showing the dialog.
  void Open();
  // Opens the dialog and shows it modally; QDialog::Accepted after OK.
  int ShowModal();
  // The settings-file section of the placement, such as "InpJyoken".
  const std::string& Section() const { return section_; }

 protected:
  // Fixed: laid out once around Content() and the button column, at a fixed size. Resizable: no
  // layout; the dialog places its controls and Buttons() itself as it is resized.
  enum class Frame { Fixed, Resizable };

  InputDialog(const QString& ownCaption, const std::string& section, const DialogEnvironment& env,
              QWidget* parent, Frame frame = Frame::Fixed);

  // Where a dialog lays out its controls, left of the buttons.
  QVBoxLayout* Content() const { return content_; }
  MessageService& Messages() const { return *env_.messages; }
  const std::string& IniFile() const { return env_.iniFile; }
  // A numeric box named name (its objectName) with its caption, format and range (the input's
  // range, from its row in core/input_fields.h, which the calculation checks again).
  NumberBox* MakeBox(const QString& name, const QString& caption, const char* format,
                     const InputRange& range, QWidget* parent);
  // Set-up that must come before LoadData.
  virtual void BeforeLoad() {}
  // The enabling rules re-run after LoadData, so that enabled states match the loaded values.
  virtual void AfterLoad() {}
  // Makes a box that OK refuses visible and able to take the focus (a dialog with pages shows
  // the box's page).
  virtual void RevealBox(NumberBox&) {}
  // The range check of the box that has the focus, for a control that changes what is shown
  // without taking the focus (a tab bar): false, after the range message, when it must not.
  bool CheckFocusedBox();
  // OK's check of the controls that are no numeric box, after the boxes and before anything is
  // stored; false keeps the dialog open.
  virtual bool CheckOtherControls() { return true; }
  // OK, Cancel and Help.
  std::array<QPushButton*, 3> Buttons() const { return {cmdOK_, cmdCancel_, cmdHelp_}; }
  // OK: checks every numeric box in tab order, raises SaveData, sets UsrTag, closes.
  virtual void OnOK();
  virtual void OnCancel();

  void done(int result) override;
  // What the dialog keeps in the settings file when it closes, into settings read once and saved
  // once: its placement; a resizable dialog also its size.
  virtual void StorePlacement(SettingsStore& settings) const;

 private:
  std::string section_;
  DialogEnvironment env_;
  QVBoxLayout* content_ = nullptr;   // null in a resizable frame
  QHBoxLayout* root_ = nullptr;      // null in a resizable frame
  QWidget* buttonColumn_ = nullptr;  // null in a resizable frame
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdHelp_;

  void PutButtonsLastInTabOrder();
  void FocusFirstInput();

  bool opened_ = false;
};
