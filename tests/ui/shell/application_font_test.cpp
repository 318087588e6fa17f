// The application's default font, which the toolkit's own dialogs use: sized in points, as the
// program's windows' font is in pixels, so that the page-setup dialog's preview (a quarter of the
// default's point size) no longer asks for a font of -0.25 points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QString>
#include <vector>

#include "ui/toolkit/program_font.h"

namespace {

std::vector<QString> warnings;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
  warnings.push_back(message);
}

TEST(ApplicationFont, IsTheProgramsFontInPointsAndThePageSetupPreviewDrawsWithIt) {
  const QFont font = ApplicationFont();
  EXPECT_EQ(font.family(), ProgramFont().family());
  EXPECT_GT(font.pointSizeF(), 0);
  EXPECT_EQ(QFontInfo(font).pixelSize(), QFontInfo(ProgramFont()).pixelSize());

  const QFont before = QApplication::font();
  const QtMessageHandler previous = qInstallMessageHandler(Record);
  for (const QFont& applicationFont : {ProgramFont(), font}) {
    warnings.clear();
    QApplication::setFont(applicationFont);
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    dialog.show();
    dialog.grab();  // paints the preview
    dialog.close();
    bool negative = false;
    for (const QString& w : warnings) negative |= w.contains(QStringLiteral("Point size <= 0"));
    EXPECT_EQ(negative, applicationFont.pointSizeF() <= 0)
        << "the pixel-sized font shows the fault the point-sized one mends";
  }
  qInstallMessageHandler(previous);
  QApplication::setFont(before);
}

}  // namespace
