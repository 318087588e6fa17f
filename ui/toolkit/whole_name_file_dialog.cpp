#include "ui/toolkit/whole_name_file_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

namespace {

QLineEdit* NameBox(const QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The toolkit's own wording, in its installed translation.
QString ToolkitText(const char* text) { return QCoreApplication::translate("QFileDialog", text); }

}  // namespace

WholeNameFileDialog::WholeNameFileDialog(QWidget* parent, const QString& caption,
                                         const QString& directory)
    : QFileDialog(parent, caption, directory) {
  // Only the toolkit's own dialog has the name box read here.
  setOption(QFileDialog::DontUseNativeDialog);
  if (QLineEdit* box = NameBox(*this)) {
    // After the toolkit's own judgement, made on the same change.
    connect(box, &QLineEdit::textChanged, this, &WholeNameFileDialog::UpdateConfirmButton);
  }
}

QString WholeNameFileDialog::ChosenFile() const {
  if (!chosen_.isEmpty()) return chosen_;
  if (result() != QDialog::Accepted) return {};
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

QString WholeNameFileDialog::TypedAsOneName() const {
  const QLineEdit* box = NameBox(*this);
  const QString typed = box ? box->text() : QString();
  if (typed.isEmpty()) return {};
  QString path = directory().absoluteFilePath(typed);
  if (!defaultSuffix().isEmpty() && !QFileInfo(path).isDir() &&
      !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
    path += QLatin1Char('.') + defaultSuffix();
  }
  return path;
}

void WholeNameFileDialog::UpdateConfirmButton() {
  const QLineEdit* box = NameBox(*this);
  if (box == nullptr || !box->text().contains(QLatin1Char('"'))) return;
  // The toolkit has selected the files of its split reading in the list ("A.kvx" for
  // "擁壁 "A";x.kvx"): the list shows no file the name is not.
  if (auto* list = findChild<QListView*>(QStringLiteral("listView"))) {
    list->selectionModel()->clearSelection();
  }
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* confirm = buttons
                             ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                                          : QDialogButtonBox::Save)
                             : nullptr;
  if (confirm == nullptr) return;
  const bool mustExist = fileMode() == ExistingFile || fileMode() == ExistingFiles;
  confirm->setEnabled(!mustExist || QFileInfo::exists(TypedAsOneName()));
}

void WholeNameFileDialog::accept() {
  chosen_.clear();
  const QLineEdit* box = NameBox(*this);
  if (box == nullptr || !box->text().contains(QLatin1Char('"'))) {
    QFileDialog::accept();  // no quote: the toolkit's reading is the name as typed
    return;
  }
  const QString path = TypedAsOneName();
  const QFileInfo file(path);
  if (file.isDir()) {
    setDirectory(path);
    return;
  }
  const bool mustExist = fileMode() == ExistingFile || fileMode() == ExistingFiles;
  if (mustExist && !file.exists()) {
    QMessageBox::warning(
        this, windowTitle(),
        ToolkitText("%1\nFile not found.\nPlease verify the correct file name was given.")
            .arg(file.fileName()));
    return;
  }
  if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite) &&
      QMessageBox::warning(
          this, windowTitle(),
          ToolkitText("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  chosen_ = path;
  QDialog::accept();
}
