// Helpers of the grid-dialog tests: a grid dialog opened as the main window opens it (bound to its
// input, UsrRecMax set, shown and active with the grid holding the focus), its grid, model and
// commands by name, and a cell typed into as the user types it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/input_dialog.h"

inline QTableView* GridOf(const QWidget& dialog) {
  return Find<QTableView>(dialog, QStringLiteral("vaSpread1"));
}

// The command of a menu item ("mnuEditAdd") or a toolbar button ("Add").
inline QAction* CommandOf(const QWidget& dialog, const char* name) {
  return Find<QAction>(dialog, QLatin1String(name));
}

// Makes cell (row, column), both counted from 1, the active cell.
inline void MakeActive(const QWidget& dialog, int row, int column) {
  QTableView* grid = GridOf(dialog);
  grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
}

// The active cell, counted from 1; (0, 0) when there is none.
inline std::pair<int, int> ActiveCell(const QWidget& dialog) {
  const QModelIndex active = GridOf(dialog)->currentIndex();
  return active.isValid() ? std::pair{active.row() + 1, active.column() + 1} : std::pair{0, 0};
}

// The text a cell shows.
inline QString Shown(const QWidget& dialog, int row, int column) {
  QTableView* grid = GridOf(dialog);
  return grid->model()->index(row - 1, column - 1).data().toString();
}

// Opens the editor of cell (row, column) with F2, as the user does, and returns it.
inline QLineEdit* OpenEditor(const QWidget& dialog, int row, int column) {
  QTableView* grid = GridOf(dialog);
  MakeActive(dialog, row, column);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  QApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  EXPECT_NE(editor, nullptr) << "no editor opened on " << row << ", " << column;
  return editor;
}

// Types text over a cell's value and presses `leave` (Return by default) to leave the editor.
inline void TypeInCell(const QWidget& dialog, int row, int column, const QString& text,
                       Qt::Key leave = Qt::Key_Return) {
  QLineEdit* editor = OpenEditor(dialog, row, column);
  if (editor == nullptr) return;
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Backspace);
  TypeText(editor, text);
  QTest::keyClick(editor, leave);
  QApplication::processEvents();
}

// A grid dialog bound to its own copy of an input as the main window binds it, shown and active.
template <class Dialog, class Input>
class OpenGridDialog {
 public:
  explicit OpenGridDialog(const Input& in, long recMax = 10, const std::string& iniFile = "")
      : in_(in), dialog_(std::make_unique<Dialog>(DialogEnvironment{iniFile, &messages_})) {
    BindInput(*dialog_, in_, changed_);
    dialog_->UsrRecMax = recMax;
    dialog_->Open();
    dialog_->show();
    dialog_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    GridOf(*dialog_)->setFocus();
    QApplication::processEvents();
  }

  Dialog& operator*() { return *dialog_; }
  Dialog* operator->() { return dialog_.get(); }
  // The input as OK stored it (or as given, when nothing was stored).
  const Input& Stored() const { return in_; }
  bool Changed() const { return changed_; }
  RecordingMessages& Messages() { return messages_; }

 private:
  RecordingMessages messages_;
  Input in_;
  bool changed_ = false;
  std::unique_ptr<Dialog> dialog_;
};

// Chooses item `index` of a list cell with the keyboard, as the user does: F2 opens the list,
// Home and Down pick the item, Return takes it.
inline void ChooseInCell(const QWidget& dialog, int row, int column, int index) {
  QTableView* grid = GridOf(dialog);
  MakeActive(dialog, row, column);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  QApplication::processEvents();
  QWidget* list = QApplication::focusWidget();
  ASSERT_NE(list, grid) << "no list opened on " << row << ", " << column;
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
}
