// The viewer's word to the program that started it: its window says on standard output that the
// report's files are read, before it opens, and nothing more there afterwards; the output modes,
// whose standard output lists what they wrote or holds the dump, say nothing of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <string>

#include "print/viewer_handoff.h"

namespace {

namespace fs = std::filesystem;

TEST(ViewerProgram, ItsWindowSaysTheReportIsReadBeforeItOpensAndNothingMore) {
  std::string folder = (fs::temp_directory_path() / "brenholt_announce_XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::string printFile = folder + "/~KVreport.tmp";
  std::ofstream(printFile, std::ios::binary) << "REPORT LINE\r\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");

  QProcess window;
  window.setProcessEnvironment(environment);
  window.start(PAXOLET_EXE, {"/TITLE=擁壁A.kvx - 計算書", "--", QString::fromStdString(printFile)});
  ASSERT_TRUE(window.waitForReadyRead(10000));
  EXPECT_EQ(window.readLine().toStdString(), std::string(kViewerReadLine) + "\n");
  fs::remove(printFile);  // as the program does once told
  EXPECT_FALSE(window.waitForFinished(500)) << "its window stays open on the report it read";
  EXPECT_EQ(window.readAllStandardOutput().toStdString(), "") << "nothing more said there";
  window.kill();
  window.waitForFinished(5000);

  std::ofstream(printFile, std::ios::binary) << "REPORT LINE\r\n";
  QProcess dump;
  dump.setProcessEnvironment(environment);
  dump.start(PAXOLET_EXE, {"--dump", QString::fromStdString(printFile)});
  ASSERT_TRUE(dump.waitForFinished(10000));
  const std::string out = dump.readAllStandardOutput().toStdString();
  EXPECT_EQ(dump.exitCode(), 0);
  EXPECT_NE(out.find("REPORT LINE"), std::string::npos) << out;
  EXPECT_EQ(out.find(kViewerReadLine), std::string::npos) << "the dump is the output, nothing else";
  fs::remove_all(folder);
}

}  // namespace
