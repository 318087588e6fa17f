#include "ui/shell/file_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <cctype>

#include "ui/toolkit/whole_name_file_dialog.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar = text.find(separator); bar != std::string::npos;
       bar = text.find(separator, start)) {
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "*.kvx" → "*.[kK][vV][xX]": a wildcard that matches the letters in either case.
std::string EitherCase(const std::string& pattern) {
  std::string out;
  for (const char c : pattern) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      out += '[';
      out += static_cast<char>(std::tolower(u));
      out += static_cast<char>(std::toupper(u));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

// Opens the dialog at a size where every column of its file list reads whole: size, type and date
// as wide as their contents, the name taking the rest (the toolkit's default size cuts them).
void ShowColumnsWhole(QFileDialog& dialog) {
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }
  const QScreen* screen =
      dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QFontMetrics metrics(dialog.font());
  // About 130 characters wide and 30 lines high: a name of some 60, then size, type and a full
  // date.
  const int width = std::min(metrics.averageCharWidth() * 130, room.width() - 40);
  const int height = std::min(metrics.lineSpacing() * 30, room.height() - 40);
  dialog.resize(std::max(width, dialog.sizeHint().width()), std::max(height, 420));
}

std::string FileTitleOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool CFileDialog::Show(bool fOpen) {
  std::string chosen;
  if (!platform_.Run(*this, fOpen, chosen) || chosen.empty()) return false;
  FileName = chosen;
  FileTitle = FileTitleOf(chosen);
  return true;
}

std::vector<std::string> QtNameFilters(const std::string& filter) {
  std::vector<std::string> filters;
  if (filter.empty()) return filters;
  const std::vector<std::string> parts = Split(filter, '|');
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i + 1].empty()) continue;
    std::string patterns;
    for (const std::string& pattern : Split(parts[i + 1], ';')) {
      if (pattern.empty()) continue;
      if (!patterns.empty()) patterns += ' ';
      patterns += EitherCase(pattern);
    }
    // QFileDialog reads the patterns from the last bracket pair and, with HideNameFilterDetails,
    // shows only what stands before it: the description as the caller wrote it.
    filters.push_back(parts[i] + " (" + patterns + ")");
  }
  return filters;
}

bool QtFileDialogs::Run(const CFileDialog& request, bool fOpen, std::string& chosenPath) {
  // Qt's own dialog on every desktop, so that the either-case filter and the options below hold,
  // taking a name with a double quote as the one name it is.
  WholeNameFileDialog dialog(request.hWndParent, QString::fromStdString(request.DialogTitle),
                             QString::fromStdString(request.InitialDir));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(fOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(fOpen && (request.Flags & kOfnFileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.Flags & kOfnOverwritePrompt));
  std::string suffix = request.DefaultExt;
  if (!suffix.empty() && suffix.front() == '.') suffix.erase(0, 1);
  dialog.setDefaultSuffix(QString::fromStdString(suffix));
  QStringList filters;
  for (const std::string& f : QtNameFilters(request.Filter)) filters << QString::fromStdString(f);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size()) {
      dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    }
  }
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
  ShowColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  chosenPath = dialog.ChosenFile().toStdString();
  return !chosenPath.empty();
}
