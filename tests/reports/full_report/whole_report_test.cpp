// The whole report as the print menu writes it: five chapter files in chapter order, heading
// numbers running on through them, the chapters that do not apply left empty, the combined file
// with a form feed between two chapters only, failed chapters with their error lines, and the
// numbering settings read from the settings file.
#include "reports/full_report/whole_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/held_folder.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "core/text_file.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "tests/file_size_limit.h"
#include "tests/generated_designs.h"
#include "tests/scoped_env.h"
#include "tests/test_temp_path.h"

using namespace whole_report;

namespace {

const char* const kTemplate = "Kelvadoran.FMT";  // beside the test executable

std::string FileText(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return cp932::Decode(bytes);
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return bytes;
}

class WholeReportTest : public ::testing::Test {
 protected:
  void Calculate(const InputDesign& design) {
    design_ = design;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason)) << reason;
  }
  const WholeReport& Write(const std::string& templatePath = kTemplate,
                           const NumberingSettings& numbering = {}) {
    report_ = WriteWholeReport(design_, results_, templatePath, numbering);
    return report_;
  }
  void TearDown() override { RemoveReportFiles(report_.Files); }

  InputDesign design_;
  CalculationResults results_;
  WholeReport report_;
};

// The numbering the tests write with: "1." for a chapter, "1-1" for a section.
NumberingSettings JoinedNumbers() {
  NumberingSettings n;
  n.Method = 2;
  n.Style = {1, 1, 2, 4};
  n.Margin = {0, 2, 4, 6};
  return n;
}

}  // namespace

TEST_F(WholeReportTest, WritesFiveChapterFilesAndTheCombinedOneInChapterOrder) {
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  EXPECT_TRUE(r.FailedChapters.empty()) << r.FailedChaptersMessage();
  EXPECT_EQ(r.FailedChaptersMessage(), "");
  EXPECT_TRUE(r.FigureFailures.empty());
  ASSERT_EQ(r.Files.PrintFiles.size(), 6u) << "five chapters and the combined file";
  for (Chapter item : kChapters) {
    EXPECT_EQ(r.ChapterFiles[item], r.Files.PrintFiles[PrintItemIndex(item)]) << ChapterName(item);
  }
  EXPECT_EQ(r.CombinedFile, r.Files.PrintFiles[5]);
  EXPECT_NE(FileText(r.ChapterFiles[Chapter::Stability]).find("?R1安定計算"), std::string::npos);
  EXPECT_FALSE(r.Files.FigureFiles.empty());

  // The combined file: every chapter the print menu offers, a form feed between two of them.
  std::string expected;
  for (Chapter item : kChapters) {
    if (!ChapterOffered(item, design_)) continue;
    if (!expected.empty() || item != Chapter::DesignConditions) expected += '\x0C';
    expected += FileBytes(r.ChapterFiles[item]);
  }
  if (!ChapterOffered(Chapter::DesignConditions, design_)) expected.erase(0, 1);
  EXPECT_EQ(FileBytes(r.CombinedFile), expected);
}

TEST_F(WholeReportTest, TheMemberChaptersTakeThePagesTheirCasesNeed) {
  // A case follows the one before on its page where it fits there whole (62 lines). The realistic
  // wall's cases do not: the key's data (31 lines) and four cases of 43 lines each take five
  // pages; the stem's weights, its earth pressure (four pages), its water (two) and two cases of
  // 53 and 51 lines, nine; each toe-slab case its design-load figure (58 lines or more) and its
  // table with the stress check (55 or more), eight. Generated design 18 has two seismic cases
  // off their base, 16 lines each on the toe slab: they share one page (they took one each, six
  // pages in all).
  const struct {
    InputDesign design;
    Chapter chapter;
    long pages;
    const char* what;
  } cases[] = {
      {RealisticLeaningWall(), Chapter::ShearKey, 5, "the realistic wall's shear key"},
      {RealisticLeaningWall(), Chapter::Stem, 9, "the realistic wall's stem"},
      {RealisticLeaningWall(), Chapter::ToeSlab, 8, "the realistic wall's toe slab"},
      {GeneratedDesignAt(18).Design, Chapter::ToeSlab, 5, "two short cases on one page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Calculate(c.design);
    const WholeReport& r = Write();
    const std::string text = FileText(r.ChapterFiles[c.chapter]);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f') + 1, c.pages);
    RemoveReportFiles(report_.Files);
    report_ = {};
  }
}

TEST_F(WholeReportTest, HeadingNumbersRunOnFromChapterToChapter) {
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write(kTemplate, JoinedNumbers());
  // Every chapter heading, through the chapter files in order: "1.", "2.", … with no number
  // repeated or left out, since the counters are set once for the whole report.
  std::vector<std::string> labels;
  std::vector<std::string> expected;
  for (const std::string& file : r.ChapterFiles) {
    const std::string text = FileText(file);
    for (auto at = text.find("?R1"); at != std::string::npos; at = text.find("?R1", at + 1)) {
      labels.push_back(text.substr(at + 3, text.find(' ', at) - at - 3));
      expected.push_back(std::to_string(expected.size() + 1) + ".");
    }
  }
  EXPECT_GE(labels.size(), 4u) << "stability, shear key, stem and toe slab";
  EXPECT_EQ(labels, expected);
}

TEST_F(WholeReportTest, TheFirstChapterAndTheSummaryTakeTheInitialNumberSet) {
  Calculate(RealisticLeaningWall());
  NumberingSettings numbering = JoinedNumbers();
  numbering.Init = 7;
  const WholeReport& r = Write(kTemplate, numbering);
  EXPECT_EQ(FileText(r.ChapterFiles[Chapter::DesignConditions]).find("?R17. 設計条件"), 0u);
  EXPECT_NE(FileText(r.ChapterFiles[Chapter::Stability]).find("?R18. 安定計算"), std::string::npos)
      << "the next chapter counts on";
  const SummaryReport summary = WriteSummary(design_, results_, kTemplate, numbering);
  EXPECT_EQ(FileText(summary.PrintFile).find("?R17. 結果一覧"), 0u);
  EXPECT_NE(FileText(summary.PrintFile).find("?R27-1 安定計算"), std::string::npos);
  RemoveReportFiles(summary.Files);
}

TEST_F(WholeReportTest, AChapterThatDoesNotApplyKeepsAnEmptyFileAndIsNotCombined) {
  InputDesign d = RealisticLeaningWall();
  d.Tokki.IsTokki = 0;
  d.Keijyo.B1 = 0;
  Calculate(d);
  const WholeReport& r = Write();
  EXPECT_TRUE(r.FailedChapters.empty()) << r.FailedChaptersMessage();
  EXPECT_EQ(FileBytes(r.ChapterFiles[Chapter::ShearKey]), "");
  EXPECT_EQ(FileBytes(r.ChapterFiles[Chapter::ToeSlab]), "");
  EXPECT_EQ(FileText(r.CombinedFile).find("突起の照査"), std::string::npos)
      << "the chapter heading of the key, not a mention in the design conditions";
  // Ticked all the same, the empty chapter adds only the form feed before it.
  std::string reason;
  ASSERT_TRUE(CombineChapters(r, {true, false, true, false, false}, reason)) << reason;
  EXPECT_EQ(FileBytes(r.CombinedFile),
            FileBytes(r.ChapterFiles[Chapter::DesignConditions]) + "\x0C");
}

TEST_F(WholeReportTest, ChapterApplicationFollowsTheDesignRules) {
  InputDesign d;
  const struct {
    long isTokki;
    double h1, b1;
    ByChapter<bool> applies, offered;
    const char* catches;
  } cases[] = {
      {1, 0.5, 1.0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, "everything"},
      {0, 0.5, 1.0, {1, 1, 0, 1, 1}, {1, 1, 0, 1, 1}, "no key"},
      {2, 0.5, 1.0, {1, 1, 0, 1, 1}, {1, 1, 0, 1, 1}, "a key calculated only is not printed"},
      {1, 0.5, 0.001, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, "toe slab of B1 0.001"},
      {1,
       0.001,
       1.0,
       {1, 1, 1, 1, 0},
       {1, 1, 1, 0, 0},
       "footing of 0.001: stem written, not offered"},
  };
  for (const auto& c : cases) {
    d.Tokki.IsTokki = c.isTokki;
    d.Keijyo.H1 = c.h1;
    d.Keijyo.B1 = c.b1;
    for (Chapter item : kChapters) {
      EXPECT_EQ(ChapterApplies(item, d), c.applies[item]) << c.catches << ", " << ChapterName(item);
      EXPECT_EQ(ChapterOffered(item, d), c.offered[item]) << c.catches << ", " << ChapterName(item);
    }
  }
}

TEST_F(WholeReportTest, AFailedChapterIsListedWithItsErrorLineAndTheOthersAreWhole) {
  Calculate(RealisticLeaningWall());
  // The template without the stability chapter's buoyancy section.
  const std::string fmt = TestTempPath("no_buoyancy.FMT");
  {
    TextFileReader in(kTemplate);
    TextFileWriter out(fmt);
    for (std::string line; in.ReadLine(line);) out.WriteLine(line == "安定計算_浮力" ? "'" : line);
    out.Close();
  }
  const WholeReport& r = Write(fmt);
  std::remove(fmt.c_str());
  EXPECT_EQ(r.FailedChapters, std::vector<Chapter>{Chapter::Stability});
  EXPECT_EQ(r.FailedChaptersMessage(), "\n･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
  const std::string stability = FileText(r.ChapterFiles[Chapter::Stability]);
  EXPECT_NE(stability.find("地盤反力度の照査"), std::string::npos)
      << "the writers after the failed one still ran";
}

TEST_F(WholeReportTest, PrintFilesThatCannotBeMadeFailEveryChapterWithoutWritingElsewhere) {
  Calculate(InputDesign{});
  const ScopedEnv noTemp("TMPDIR", "/nonexistent-brenholt-folder");
  const WholeReport& r = Write();
  EXPECT_EQ(r.FailedChapters, (std::vector<Chapter>(kChapters.begin(), kChapters.end())));
  for (const std::string& f : r.ChapterFiles) EXPECT_EQ(f, "");
  EXPECT_EQ(r.CombinedFile, "");
  EXPECT_TRUE(r.Files.FigureFiles.empty()) << "no writer ran";
  std::string reason;
  EXPECT_FALSE(CombineChapters(r, {true, true, true, true, true}, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(r.FileFailure, std::string("一時ﾌｫﾙﾀﾞに印刷ﾌｧｲﾙを作成できません：") +
                               "/nonexistent-brenholt-folder: " + std::strerror(ENOENT))
      << "one reason naming the folder, for the one message the window shows";
}

TEST_F(WholeReportTest, AFolderWhoseNameAPageFileCannotHoldWritesNothingAndSaysSoOnce) {
  // A temporary folder under a user folder such as "Jürgen": the page files name their figure
  // files by full path in code page 932, which has no "ü". Every figure would fail, one by one.
  std::string parent = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(parent.data()), nullptr);
  const std::string folder = parent + "/Jürgen";
  std::filesystem::create_directory(folder);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  EXPECT_NE(r.FileFailure.find(folder), std::string::npos) << r.FileFailure;
  EXPECT_NE(r.FileFailure.find("ｺｰﾄﾞﾍﾟｰｼﾞ932"), std::string::npos) << r.FileFailure;
  EXPECT_EQ(r.FailedChapters, (std::vector<Chapter>(kChapters.begin(), kChapters.end())));
  EXPECT_TRUE(r.FigureFailures.empty()) << "said once, not once per figure";
  EXPECT_EQ(r.CombinedFile, "") << "nothing to print";
  const SummaryReport summary = WriteSummary(design_, results_, kTemplate, {});
  EXPECT_FALSE(summary.Written);
  EXPECT_EQ(summary.FileFailure, r.FileFailure);
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no file made where none can be named";
  std::filesystem::remove_all(parent);
}

TEST_F(WholeReportTest, AJoinTakesOnlyTheChaptersTheReportWroteAndNeverWritesThroughALink) {
  namespace fs = std::filesystem;
  std::string folder = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  const std::string victim = TestTempPath("engineers_file.kvx");
  { std::ofstream(victim, std::ios::binary) << "the engineer's design"; }
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  ASSERT_FALSE(r.CombinedFile.empty());
  const std::string forged = folder + "/forged";
  std::string reason;

  // A link at the combined file's name: the next join replaces the link, never the file behind.
  fs::remove(r.CombinedFile);
  fs::create_symlink(victim, r.CombinedFile);
  ASSERT_TRUE(CombineChapters(r, {true, false, false, true, false}, reason)) << reason;
  EXPECT_EQ(FileBytes(victim), "the engineer's design");
  EXPECT_FALSE(fs::is_symlink(r.CombinedFile));
  const std::string joined = FileBytes(r.CombinedFile);
  EXPECT_EQ(joined, FileBytes(r.ChapterFiles[Chapter::DesignConditions]) + "\x0C" +
                        FileBytes(r.ChapterFiles[Chapter::Stem]));

  // A chapter swapped for another file, or for a link to one: refused, the joined file kept.
  const struct {
    void (*put)(const std::string& chapter, const std::string& forged);
    const char* catches;
  } cases[] = {
      {[](const std::string& chapter, const std::string& f) {
         std::ofstream(f, std::ios::binary) << "Fs = 9.99 OK";
         fs::rename(f, chapter);
       },
       "a forged chapter renamed over the one written"},
      {[](const std::string& chapter, const std::string& f) {
         std::ofstream(f, std::ios::binary) << "Fs = 9.99 OK";
         fs::remove(chapter);
         fs::create_symlink(f, chapter);
       },
       "a link to a forged chapter"},
  };
  for (const auto& c : cases) {
    c.put(r.ChapterFiles[Chapter::Stability], forged);
    EXPECT_FALSE(CombineChapters(r, {true, true, false, false, false}, reason)) << c.catches;
    EXPECT_NE(reason.find("『安定計算』"), std::string::npos) << c.catches << ": " << reason;
    EXPECT_EQ(FileBytes(r.CombinedFile), joined) << c.catches;
  }
  RemoveReportFiles(r.Files);
  report_ = {};
  fs::remove_all(folder);
  fs::remove(victim);
}

// The report's folder moved aside and another put at its name, holding forged chapters under the
// names of the ones written: the join reads the chapters and writes the combined file in the
// folder the report was written in, and touches nothing in the other one.
TEST_F(WholeReportTest, AJoinReadsAndWritesOnlyInTheFolderTheReportWasWrittenIn) {
  namespace fs = std::filesystem;
  std::string base = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(base.data()), nullptr);
  const std::string folder = base + "/run";
  fs::create_directory(folder);
  Calculate(RealisticLeaningWall());
  report_ = WriteWholeReport(design_, results_, kTemplate, {}, {}, nullptr, nullptr,
                             HeldFolder::Open(folder));
  const WholeReport& r = report_;
  ASSERT_FALSE(r.CombinedFile.empty());
  fs::rename(folder, base + "/aside");
  fs::create_directory(folder);
  for (const std::string& f : r.Files.PrintFiles) {
    std::ofstream(f, std::ios::binary) << "FORGED";
  }
  std::string reason;
  ASSERT_TRUE(CombineChapters(r, {true, true, false, false, false}, reason)) << reason;
  const auto aside = [&](const std::string& path) {
    return FileBytes(base + "/aside/" + fs::path(path).filename().string());
  };
  EXPECT_EQ(aside(r.CombinedFile), aside(r.ChapterFiles[Chapter::DesignConditions]) + "\x0C" +
                                       aside(r.ChapterFiles[Chapter::Stability]));
  EXPECT_EQ(aside(r.CombinedFile).find("FORGED"), std::string::npos);
  for (const std::string& f : r.Files.PrintFiles) EXPECT_EQ(FileBytes(f), "FORGED") << f;
  RemoveReportFiles(r.Files);
  EXPECT_TRUE(fs::is_empty(base + "/aside")) << "removed where they were made";
  report_ = {};
  fs::remove_all(base);
}

TEST_F(WholeReportTest, AJoinThatCannotBeWrittenGivesNoCombinedFileAndSaysWhy) {
  Calculate(RealisticLeaningWall());
  // The disk fills just as the chapters are joined: the chapters are whole, the join is not.
  int writes = 0;
  const PrintFileWriter diskFull = [&writes](const std::string&, const std::string&) {
    ++writes;
    throw RunTimeError(kErrDiskFull, "disk full");
  };
  report_ = WriteWholeReport(design_, results_, kTemplate, {}, diskFull);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(report_.FailedChapters.empty());
  EXPECT_EQ(report_.CombinedFile, "") << "an empty file passed as the joined report";
  EXPECT_EQ(report_.CombineFailure, "印刷ﾌｧｲﾙを書き込めません。");
  EXPECT_EQ(report_.Files.PrintFiles.size(), 6u) << "the sixth file is still the run's to delete";
  RemoveReportFiles(report_.Files);  // the run's files go before the next run replaces its list

  const WholeReport& whole = Write();
  EXPECT_NE(whole.CombinedFile, "");
  EXPECT_EQ(whole.CombineFailure, "");
}

TEST_F(WholeReportTest, TheFolderOfAReportHoldsItsListedFilesAndNothingElse) {
  // Every file is written where it was made: no temporary file beside it, none renamed over it.
  std::string folder = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  ASSERT_TRUE(r.FailedChapters.empty());
  ASSERT_FALSE(r.CombinedFile.empty());
  std::set<std::string> listed(r.Files.PrintFiles.begin(), r.Files.PrintFiles.end());
  listed.insert(r.Files.FigureFiles.begin(), r.Files.FigureFiles.end());
  std::set<std::string> there;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    there.insert(entry.path().string());
  }
  EXPECT_EQ(there, listed);
  RemoveReportFiles(r.Files);
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "deleting the listed files leaves nothing";
  std::filesystem::remove_all(folder);
}

TEST_F(WholeReportTest, AFirstJoinThatCannotBeWrittenWholeLeavesNoCombinedFileAndSaysWhy) {
  std::string folder = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  Calculate(RealisticLeaningWall());
  // The sizes of a whole report: every chapter and figure file fits under a bound the joined
  // chapters exceed.
  std::uintmax_t largest = 0;
  {
    const WholeReport whole = WriteWholeReport(design_, results_, kTemplate, {});
    for (const auto* list : {&whole.Files.PrintFiles, &whole.Files.FigureFiles}) {
      for (const std::string& f : *list) {
        if (f != whole.CombinedFile) largest = std::max(largest, std::filesystem::file_size(f));
      }
    }
    ASSERT_GT(std::filesystem::file_size(whole.CombinedFile), largest + 1);
    RemoveReportFiles(whole.Files);
  }
  {
    const FileSizeLimit full(largest + 1);  // the disk fills as the chapters are joined
    Write();
  }
  EXPECT_TRUE(report_.FailedChapters.empty()) << "every chapter is whole";
  EXPECT_EQ(report_.CombinedFile, "");
  EXPECT_EQ(report_.CombineFailure,
            "一時ﾌｫﾙﾀﾞ「" + folder + "」に印刷ﾌｧｲﾙを書き込めません。\n" + std::strerror(EFBIG))
      << "the folder and the system's reason, not only that the file could not be written";
  ASSERT_EQ(report_.Files.PrintFiles.size(), 6u);
  EXPECT_FALSE(std::filesystem::exists(report_.Files.PrintFiles[5]))
      << "no half-joined report is left under its name";
  RemoveReportFiles(report_.Files);
  report_ = {};
  std::filesystem::remove_all(folder);
}

TEST_F(WholeReportTest, CombiningTheTickedChaptersRebuildsTheSixthFile) {
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  std::string reason;
  ASSERT_TRUE(CombineChapters(r, {true, false, false, true, false}, reason)) << reason;
  const std::string once = FileBytes(r.CombinedFile);
  EXPECT_EQ(once, FileBytes(r.ChapterFiles[Chapter::DesignConditions]) + "\x0C" +
                      FileBytes(r.ChapterFiles[Chapter::Stem]));
  ASSERT_TRUE(CombineChapters(r, {true, false, false, true, false}, reason));
  EXPECT_EQ(FileBytes(r.CombinedFile), once) << "rebuilt, not appended to";

  EXPECT_FALSE(CombineChapters(r, {false, false, false, false, false}, reason));
  EXPECT_EQ(reason, "印刷項目はひとつ以上選択して下さい。");
  EXPECT_EQ(FileBytes(r.CombinedFile), once) << "a refused combination leaves the file as it was";
}

TEST_F(WholeReportTest, AJoinCopiesEachChaptersBytesAsTheyStandAndEndsItsLastLine) {
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  const std::string& first = r.ChapterFiles[Chapter::DesignConditions];
  const std::string& second = r.ChapterFiles[Chapter::Stem];
  const ByChapter<bool> ticked{true, false, false, true, false};
  const struct {
    const char* first;
    const char* second;
    const char* joined;
    const char* catches;
  } cases[] = {
      {"a\r\nb\r\nc", "d\r\n",
       "a\r\nb\r\nc\r\n\x0C"
       "d\r\n",
       "a last line without its end gets CR LF before the next chapter"},
      {"a\r\n", "d",
       "a\r\n\x0C"
       "d\r\n",
       "a final line end adds no empty line; the last chapter's too"},
      // ソ 0x835C (second byte "\"), 纊 0xED40 (a code iconv would write back as 0xFA5C), a form
      // feed at a page break: all copied as they stand.
      {"\x83\x5c\xed\x40\r\n\x0c\x90\xdd", "d\r\n",
       "\x83\x5c\xed\x40\r\n\x0c\x90\xdd\r\n\x0C"
       "d\r\n",
       "CP932 bytes must pass unchanged"},
  };
  std::string reason;
  for (const auto& c : cases) {
    // Rewritten in place: still the files the report made.
    std::ofstream(first, std::ios::binary | std::ios::trunc) << c.first;
    std::ofstream(second, std::ios::binary | std::ios::trunc) << c.second;
    ASSERT_TRUE(CombineChapters(r, ticked, reason)) << c.catches << ": " << reason;
    EXPECT_EQ(FileBytes(r.CombinedFile), c.joined) << c.catches;
  }

  // A chapter gone, or a folder at its name: refused, saying which, the joined file kept.
  const std::string joined = FileBytes(r.CombinedFile);
  std::filesystem::remove(second);
  EXPECT_FALSE(CombineChapters(r, ticked, reason));
  EXPECT_EQ(reason, "『たて壁の設計』の印刷ﾌｧｲﾙがありません（作成後に削除されました）。");
  std::filesystem::create_directory(second);
  EXPECT_FALSE(CombineChapters(r, ticked, reason));
  EXPECT_NE(reason.find("『たて壁の設計』の印刷ﾌｧｲﾙを読み込めません"), std::string::npos) << reason;
  EXPECT_EQ(FileBytes(r.CombinedFile), joined);
  std::filesystem::remove(second);
}

TEST_F(WholeReportTest, ARebuiltJoinThatCannotBeWrittenWholeLeavesTheCombinedFileAsItWas) {
  std::string folder = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  Calculate(RealisticLeaningWall());
  const WholeReport& r = Write();
  std::string reason;
  ASSERT_TRUE(CombineChapters(r, {true, false, false, true, false}, reason)) << reason;
  const std::string once = FileBytes(r.CombinedFile);
  {
    const FileSizeLimit full(once.size() + 1);  // every chapter ticked no longer fits
    EXPECT_FALSE(CombineChapters(r, {true, true, true, true, true}, reason));
  }
  EXPECT_EQ(reason,
            "一時ﾌｫﾙﾀﾞ「" + folder + "」に印刷ﾌｧｲﾙを書き込めません。\n" + std::strerror(EFBIG))
      << "the folder and the system's reason, not only that the file could not be written";
  EXPECT_EQ(FileBytes(r.CombinedFile), once) << "the combination printed before is still whole";
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, r.Files.PrintFiles.size() + r.Files.FigureFiles.size())
      << "the replacement that failed is not left beside it";
  RemoveReportFiles(r.Files);
  report_ = {};
  std::filesystem::remove_all(folder);
}

TEST(ChapterErrorLine, NamesTheChapterOrTheSummary) {
  EXPECT_EQ(ChapterErrorLine(Chapter::DesignConditions), "･『設計条件』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
  EXPECT_EQ(ChapterErrorLine(Chapter::ToeSlab), "･『つま先版の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
  EXPECT_EQ(ChapterErrorLine(Chapter::Summary), "･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
}
