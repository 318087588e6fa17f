// The toolkit's own dialogs (print, page setup, file, the buttons of a message box) speak Japanese
// once the program or the print viewer has installed the toolkit's translation at start.
#include "ui/toolkit/toolkit_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

TEST(ToolkitTranslation, TheToolkitsDialogsSpeakJapanese) {
  QCoreApplication& app = *QCoreApplication::instance();
  ASSERT_TRUE(InstallToolkitTranslation(app))
      << "the toolkit's translations are installed with the program (qt6-translations-l10n)";
  const struct {
    const char* context;
    const char* english;
    const char* japanese;
  } texts[] = {
      {"QPrintDialog", "Print", "印刷"},
      {"QPageSetupWidget", "Page size:", "用紙サイズ:"},
      {"QFileDialog", "Save As", "名前を付けて保存"},
      {"QFileDialog", "&Save", "保存(&S)"},
      {"QPlatformTheme", "&Yes", "はい(&Y)"},
      {"QPlatformTheme", "Cancel", "キャンセル"},
  };
  for (const auto& t : texts) {
    EXPECT_EQ(QCoreApplication::translate(t.context, t.english).toStdString(), t.japanese)
        << t.context << " " << t.english;
  }
  // The other tests of this program see the toolkit's texts as they were.
  for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}
