// The PDF export's file dialog, the toolkit's own driven offscreen: the name suggested beside the
// design is taken whole even when it holds double quotes (the toolkit split it and wrote a file
// "A" without extension), and a name typed without extension still names a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "tests/test_temp_path.h"
#include "viewer/viewer_services.h"

namespace {

// Accepts the file dialog that is up, after typing typed into its name box when given; the text
// the box held is kept in nameBox.
void AcceptWhenUp(QString& nameBox, const std::optional<QString>& typed = std::nullopt) {
  QTimer::singleShot(0, [&nameBox, typed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
    nameBox = box->text();
    if (typed) {
      QApplication::setActiveWindow(dialog);
      box->setFocus();
      box->setText(*typed);
    }
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(PdfExportDialog, TakesTheSuggestedNameWholeAndGivesATypedNameItsExtension) {
  const std::filesystem::path folder = TestTempPath("pdf");
  std::filesystem::create_directories(folder);
  const QString suggestion =
      QString::fromStdString((folder / "擁壁 \"A\";$(echo x)_計算書.pdf").string());
  QtViewerServices services;
  QString nameBox;
  AcceptWhenUp(nameBox);
  EXPECT_EQ(services.ChoosePdfPath(suggestion, nullptr), suggestion);
  EXPECT_EQ(nameBox, QStringLiteral("擁壁 \"A\";$(echo x)_計算書.pdf"));

  AcceptWhenUp(nameBox, QStringLiteral("擁壁 \"A\""));
  EXPECT_EQ(services.ChoosePdfPath(suggestion, nullptr),
            QString::fromStdString((folder / "擁壁 \"A\".pdf").string()));
  std::filesystem::remove_all(folder);
}

}  // namespace
