// Helpers of the dialog tests: find a control by its objectName, type into a box as the user does
// (key presses, so that the box sees typed text), press a push button.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "ui/dialogs/number_box.h"

template <class T = QWidget>
T* Find(const QWidget& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

inline NumberBox* Box(const QWidget& dialog, const QString& name) {
  return Find<NumberBox>(dialog, name);
}

// Types text key by key, also characters that have no key of their own (as an input method
// delivers them).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Replaces the box's text by typing text; an empty text erases it.
inline void Type(NumberBox& box, const QString& text) {
  QLineEdit* edit = box.Edit();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  TypeText(edit, text);
}

inline void Press(const QWidget& dialog, const char* button) {
  QTest::mouseClick(Find<QPushButton>(dialog, QLatin1String(button)), Qt::LeftButton);
}

// A settings file of the running test in the temporary folder, removed before and after.
class TempIni {
 public:
  TempIni()
      : path_((std::filesystem::temp_directory_path() /
               ("brenholt_dialogs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".INI"))
                  .string()) {
    std::filesystem::remove(path_);
  }
  ~TempIni() { std::filesystem::remove(path_); }
  TempIni(const TempIni&) = delete;
  TempIni& operator=(const TempIni&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
