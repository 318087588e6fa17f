// Damaged input files and degenerate designs along the whole road: read, calculate, write the
// whole report and the summary, read them back as the viewer does. Nothing throws; a file that
// cannot be read and a design that cannot be calculated say so (an error number, a reason); a
// design the calculation accepts writes every chapter and every figure, prints no number as "*",
// "nan" or "inf", and keeps every figure inside its page. A fixed sample of damages and designs,
// the same on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/input_file.h"
#include "core/input_model.h"
#include "core/numbering_settings.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/full_report/whole_report.h"
#include "tests/generated_designs.h"
#include "tests/print/figures/load_figure_support.h"
#include "tests/test_temp_path.h"

namespace {

using generated_designs_detail::Draw;

// A whole number from 0 to n − 1 of the draw.
int Pick(Draw& draw, int n) { return static_cast<int>(draw.Between(0, n - 1e-9, 6)); }

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Whether an ASCII word of the line is nan or inf in any case ("Inf", "NAN"): a value that was
// never a number, printed.
bool NamesANonNumber(const std::string& line) {
  for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
    std::string word = line.substr(i, 3);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto letter = [&](std::size_t k) {
      return k < line.size() && std::isalpha(static_cast<unsigned char>(line[k]));
    };
    if ((word == "nan" || word == "inf") && !(i > 0 && letter(i - 1)) && !letter(i + 3)) {
      return true;
    }
  }
  return false;
}

// Damages one of a file's bytes, its end or one of its lines (line 4 on: the header is the
// version probe's, tested on its own).
std::string Damaged(const std::string& bytes, Draw& draw, std::string& how) {
  // Numbers at and past the edges of a double and of the inputs, and items of no number.
  static const char* const kNumbers[] = {" 0 ",     "-1 ",     " 1E+308 ", "-1E+308 ", " 1E-308 ",
                                         " 99999 ", " 1000 ",  " 1.5 ",    " 60 ",     " 90 ",
                                         " 4 ",     " 1E+15 ", " 0.0011 ", " 12 "};
  static const char* const kNotNumbers[] = {" 1E+400 ", " nan ",       " inf ",  " 1.#INF ",
                                            " ",        "\"\"",        "#TRUE#", " 1,5 ",
                                            "\"text",   " 2147483648 "};
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  const auto joined = [&lines] {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
  };
  if (lines.size() < 4) return bytes;  // cut into its header already
  const int line = 3 + Pick(draw, static_cast<int>(lines.size()) - 3);
  switch (Pick(draw, 8)) {
    case 0: {
      std::string out = bytes;
      const std::size_t at = Pick(draw, static_cast<int>(out.size()));
      out[at] = static_cast<char>(Pick(draw, 256));
      how = "byte " + std::to_string(at) + " changed";
      return out;
    }
    case 1: {
      const std::size_t at = Pick(draw, static_cast<int>(bytes.size()));
      how = "cut after byte " + std::to_string(at);
      return bytes.substr(0, at);
    }
    case 2:
      how = "line " + std::to_string(line + 1) + " lost";
      lines.erase(lines.begin() + line);
      return joined();
    case 3:
      how = "line " + std::to_string(line + 1) + " twice";
      lines.insert(lines.begin() + line, lines[line]);
      return joined();
    case 4: {
      const char* item = kNotNumbers[Pick(draw, std::size(kNotNumbers))];
      how = "line " + std::to_string(line + 1) + " = [" + item + "]";
      lines[line] = item;
      return joined();
    }
    default: {
      const char* item = kNumbers[Pick(draw, std::size(kNumbers))];
      how = "line " + std::to_string(line + 1) + " = [" + item + "]";
      lines[line] = item;
      return joined();
    }
  }
}

// One damage of a design's own: a value at or past the edge of what its dialog allows, a code no
// dialog offers, rows beyond the dialogs' ten, a degenerate wall.
using DesignDamage = std::function<void(InputDesign&)>;

std::vector<std::pair<const char*, DesignDamage>> DesignDamages() {
  const double kHuge = 1e300;
  return {
      {"kH 1", [](InputDesign& d) { d.Jyoken.KH = 1; }},
      {"kH 0.99 with a cut slope",
       [](InputDesign& d) {
         d.Jyoken.KH = 0.99;
         d.SpMethod.KiridoSW = 1;
         d.SpMethod.X = 0;
         d.SpMethod.THT = 51;
       }},
      {"φ 0", [](InputDesign& d) { d.Zairyo.Fai = 0; }},
      {"φ 60", [](InputDesign& d) { d.Zairyo.Fai = 60; }},
      {"c 999.9", [](InputDesign& d) { d.Zairyo.C = 999.9; }},
      {"γs of next to nothing", [](InputDesign& d) { d.Zairyo.Gs = 1e-9; }},
      {"no footing, a thin wall",
       [](InputDesign& d) {
         d.Keijyo.H1 = 0;
         d.Keijyo.B1 = 0;
         d.Keijyo.B3 = 0.01;
       }},
      {"a wall of 99.99 m",
       [](InputDesign& d) {
         d.Keijyo.H2 = 99.99;
         d.Keijyo.B2 = 40;
         d.Keijyo.B4 = 20;
       }},
      {"a wall of 2 mm", [](InputDesign& d) { d.Keijyo.H2 = 0.002; }},
      {"a key of 1.1 mm at the toe",
       [](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 0;
         d.Tokki.B = 0.0011;
         d.Tokki.H = 5;
       }},
      {"a key ending at the heel",
       [](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.B = 0.3;
         d.Tokki.X = d.Keijyo.B1 + d.Keijyo.B2 + d.Keijyo.B3 - d.Keijyo.B4 - 0.3;
       }},
      {"water above the wall",
       [](InputDesign& d) {
         const double H = d.Keijyo.H1 + d.Keijyo.H2;
         d.Keijyo.Hwb = d.Keijyo.Hwbe = 2 * H;
         d.Keijyo.Hwf = d.Keijyo.Hwfe = 1.5 * H;
       }},
      {"front ground at the top of the wall",
       [](InputDesign& d) { d.Keijyo.Hs = d.Keijyo.H1 + d.Keijyo.H2; }},
      {"front ground far above the wall", [](InputDesign& d) { d.Keijyo.Hs = 60; }},
      {"a dimension of 1E+300", [kHuge](InputDesign& d) { d.Keijyo.B3 = kHuge; }},
      {"a negative dimension", [](InputDesign& d) { d.Keijyo.B2 = -1; }},
      {"NaN in memory",
       [](InputDesign& d) { d.Keijyo.H1 = std::numeric_limits<double>::quiet_NaN(); }},
      {"embankment code 4", [](InputDesign& d) { d.Morido.Morido = 4; }},
      {"key code 2", [](InputDesign& d) { d.Tokki.IsTokki = 2; }},
      {"method code 0, no distribution", [](InputDesign& d) { d.SpMethod.Method = 0; }},
      {"distribution code 99", [](InputDesign& d) { d.SpMethod.Bunpu = 99; }},
      {"user distribution of negative intensities",
       [](InputDesign& d) {
         d.SpMethod.Method = 2;
         for (int s : {kNormalState, kSeismicState}) {
           d.Sp[s].H = d.Keijyo.H1 + d.Keijyo.H2;
           d.Sp[s].Pa.Clear();
           clsInpSpPa row;
           row.H = d.Sp[s].H;
           row.PU = -10;
           row.PL = 20;
           d.Sp[s].Pa.Add(row);
         }
       }},
      {"eleven other loads",
       [](InputDesign& d) {
         for (int k = 0; k < 11; ++k) d.Sonota.Gairyoku.Add(clsInpSonota());
       }},
      {"other loads at the edges of their grid",
       [](InputDesign& d) {
         for (double v : {-999.99, 999.99}) {
           clsInpSonota load;
           load.Name = std::string(40, 'N');
           load.Pv = v;
           load.Ph = -v;
           load.X = v / 10;
           load.y = -v / 10;
           load.Tekiyou = 2;
           d.Sonota.Gairyoku.Add(load);
         }
       }},
      {"a title code page 932 cannot hold", [](InputDesign& d) { d.Jyoken.Title = "擁壁😀"; }},
      {"a title of 2,000 characters with a form feed",
       [](InputDesign& d) { d.Jyoken.Title = "題\f" + std::string(2000, 'W'); }},
  };
}

class DamagedInput : public LoadFigureTest {
 protected:
  void TearDown() override {
    LoadFigureTest::TearDown();
    std::remove(path_.c_str());
  }

  // Runs the design along the road after the file: true when the calculation accepted it (and
  // its reports were then checked), false when it refused it with a reason.
  bool Road(const InputDesign& d, const std::string& what) {
    SCOPED_TRACE(what);
    CalculationResults calculated;
    std::string reason;
    bool accepted = false;
    EXPECT_NO_THROW(accepted = basCalcMain::RunCalculation(d, calculated, reason));
    if (!accepted) {
      EXPECT_NE(reason, "") << "a refusal says why";
      return false;
    }
    NumberingSettings numbering;
    numbering.Method = 2;
    try {
      const whole_report::WholeReport report =
          whole_report::WriteWholeReport(d, calculated, "Kelvadoran.FMT", numbering);
      const whole_report::SummaryReport summary =
          whole_report::WriteSummary(d, calculated, "Kelvadoran.FMT", numbering);
      EXPECT_EQ(report.FailedChaptersMessage(), "");
      for (const auto& f : report.FigureFailures) {
        ADD_FAILURE() << "figure " << f.Figure.Name << " failed with " << f.Figure.Error;
      }
      EXPECT_TRUE(summary.Written);
      for (const std::string& file : report.ChapterFiles) ExpectPrintedWhole(file);
      ExpectPrintedWhole(summary.PrintFile);
      whole_report::RemoveReportFiles(report.Files);
      whole_report::RemoveReportFiles(summary.Files);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the report threw: " << e.what();
    }
    return true;
  }

  // The print file reads back as the viewer reads it: every text line a number could be read
  // from, every figure on its page.
  static void ExpectPrintedWhole(const std::string& path) {
    if (path.empty()) return;  // the chapter's failure is reported above
    basResOutPrn::PrintFileContent content;
    std::string reason;
    ASSERT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
    EXPECT_TRUE(content.Problems.empty());
    for (const auto& page : content.Pages) {
      for (const auto& line : page.Lines) {
        if (line.Kind == basResOutPrn::PrintLineKind::Figure) {
          EXPECT_NE(line.PageFile, "") << "a figure line without its figure";
          if (!line.PageFile.empty()) ExpectInsidePage(line.PageFile, line.PageFile);
          continue;
        }
        EXPECT_EQ(line.Text.find('*'), std::string::npos) << "a field overflowed: " << line.Text;
        EXPECT_FALSE(NamesANonNumber(line.Text)) << line.Text;
      }
    }
  }

  std::string path_ = TestTempPath("damaged.kvx");
};

}  // namespace

TEST_F(DamagedInput, AFileDamagedAnyWayIsRefusedWithANumberOrCalculatedAndReportedWhole) {
  constexpr int kFiles = 150;
  int read = 0, accepted = 0;
  for (int i = 0; i < kFiles; ++i) {
    Draw draw(static_cast<std::uint64_t>(i) + 7001);
    const GeneratedDesign g = GeneratedDesignAt(i % 50);
    long err = 0;
    ASSERT_TRUE(basIO::WriteInputFile(path_, g.Design, err)) << err;
    std::string how;
    std::string bytes = Bytes(path_);
    for (int n = Pick(draw, 4) == 0 ? 2 : 1; n > 0; --n) bytes = Damaged(bytes, draw, how);
    Write(path_, bytes);
    const std::string what = g.Name + ", " + how;
    InputDesign d;
    bool ok = false;
    EXPECT_NO_THROW(ok = basIO::ReadInputFile(path_, d, err)) << what;
    if (!ok) {
      EXPECT_NE(err, 0) << what;
      continue;
    }
    ++read;
    accepted += Road(d, what);
  }
  // The sample reaches every step: files that read, and designs that calculate.
  EXPECT_GE(read, kFiles / 5);
  EXPECT_GE(accepted, kFiles / 10);
}

TEST_F(DamagedInput, ADegenerateDesignIsRefusedWithAReasonOrReportedWhole) {
  const auto damages = DesignDamages();
  int accepted = 0;
  for (std::size_t k = 0; k < damages.size(); ++k) {
    // Each damage on a generated design and on the realistic wall, whose user-distribution
    // variant has distributions for the damages that choose that method.
    const GeneratedDesign g = GeneratedDesignAt(static_cast<int>(k) % 50);
    for (InputDesign d : {g.Design, RealisticWallWithUserDistribution()}) {
      damages[k].second(d);
      accepted += Road(d, std::string(damages[k].first) + " on " + g.Name);
    }
  }
  EXPECT_GE(accepted, static_cast<int>(damages.size()) / 2);
}
