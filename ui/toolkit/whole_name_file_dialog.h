// The toolkit's own file dialog, taking a name as the user sees it. The toolkit reads a typed text
// that holds a double quote as a list of quoted names and keeps the first: for "擁壁 "A";x.kvx"
// it would write "A", and for "擁壁 "wallA" 改訂.kvx" ask to replace (and then replace) another
// design, wallA.kvx. Here such a text is the one name it is, in the folder shown, with the default
// suffix when it has no dot, as the toolkit treats any other name: asked about before an existing
// file of that name is replaced, said to be missing when an open dialog needs an existing file.
// The program and its print viewer use it for every file dialog.
#pragma once

#include <QFileDialog>
#include <QString>

class WholeNameFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  WholeNameFileDialog(QWidget* parent, const QString& caption, const QString& directory);

  // The full path confirmed: the one name typed or suggested, or the file chosen in the list.
  // Empty before the dialog was accepted.
  QString ChosenFile() const;

  void accept() override;

 private:
  // The name in the name box as one file of the folder shown (default suffix added).
  QString TypedAsOneName() const;
  // The toolkit judges the confirm button on its split reading; one name is judged whole.
  void UpdateConfirmButton();

  QString chosen_;
};
