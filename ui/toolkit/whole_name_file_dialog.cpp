#include "ui/toolkit/whole_name_file_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <charconv>
#include <cstddef>
#include <string>

namespace {

// The size and modification time columns of the detail view.
constexpr int kSizeColumn = 1;
constexpr int kTimeColumn = 3;

// A whole number with its thousands grouped: "12,345".
std::string Grouped(long long n) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  std::string text(digits, end);
  for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > (n < 0 ? 1 : 0); at -= 3) {
    text.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return text;
}

// A file's size as a Japanese file list writes it: bytes up to 1,023 ("811 バイト"), then KB, MB
// and GB of 1,024, with one decimal below 10 ("3.4 KB", "120 KB").
std::string FileSizeText(long long bytes) {
  if (bytes < 1024) return Grouped(bytes) + " バイト";
  double value = static_cast<double>(bytes) / 1024;
  const char* unit = "KB";
  for (const char* larger : {"MB", "GB", "TB"}) {
    if (value < 1024) break;
    value /= 1024;
    unit = larger;
  }
  char text[32];
  const int decimals = value < 10 ? 1 : 0;
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  return std::string(text, end) + " " + unit;
}

// The toolkit's model of the folder shown, its sizes and modification times written as a Japanese
// file list writes them ("811 バイト", "2026/12/13 10:05"): the toolkit writes those two in the
// system's language (a C or English one: "811 bytes", "13 Dec 2026"), whatever its default.
class JapaneseFileDetails : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != kSizeColumn && index.column() != kTimeColumn)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (index.column() == kTimeColumn) {
      const QDateTime time = files->lastModified(source);
      if (!time.isValid()) return QString();
      return time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    }
    // A folder has no size of its own to show.
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return QString::fromStdString(FileSizeText(files->size(source)));
  }
};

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
  setProxyModel(new JapaneseFileDetails(this));  // the dialog takes it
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
