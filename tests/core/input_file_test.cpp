// The input data file: its line forms and item reader, the exact file of a default design, reading
// back, the version probe, and that neither a failed save nor a failed read loses anything.
#include "core/input_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/text_file.h"

namespace fs = std::filesystem;

namespace {

// "(未定義)" and the magic text's full-width colon "：" (U+FF1A) in code page 932, spelled out
// from the code table so that the expectation does not pass through the converter under test.
const std::string kUndefinedCp932 = "(\x96\xa2\x92\xe8\x8b\x60)";
const std::string kMagicCp932 = "TOVIMARK INPUT FILE FORMAT V1\x81\x46";

// The file of a default design, line by line as the format table gives it (numbers are a sign
// position, the value, one blank; whole numbers alike; flags and quoted texts bare).
std::vector<std::string> DefaultFileLines() {
  return {
      kMagicCp932 + kUndefinedCp932,                // 1: magic text and title
      "PRODUCT NAME                   [Brenholt]",  // 2
      "INPUT FILE VERSION             [1.00]",      // 3
      "#FALSE#",
      "\"" + kUndefinedCp932 + "\"",  // 4-5 CInpJyoken: InpFlg, Title
      " 0 ",
      " 6 ",
      " 3 ",
      " 1.5 ",
      " 1.2 ",
      " 0.6 ",
      " 0 ",  // 6-12 KH N Ne Fa Fae Myu CB
      " 1 ",
      " 1 ",  // 13-14 IsPp D
      "#FALSE#",
      " 1 ",  // 15-16 CInpQa: InpFlg Siji
      " 200 ",
      " 300 ",
      " 0 ",
      " 30 ",
      " 19 ",
      " 10 ",
      " 0 ",      // 17-23 Qa Qae C Fai G1 G2 Df
      "#FALSE#",  // 24 CInpZairyo
      " 20 ",
      " 21 ",
      " 11 ",
      " 35 ",
      " 0 ",  // 25-29 Gs Gsat Gsd Fai C
      " 18 ",
      " 19 ",
      " 9 ",
      " 30 ",
      " 0 ",  // 30-34 Gsf Gsatf Gsdf Faif Cf
      " 23 ",
      " 18 ",
      " 4.5 ",
      " 0.23 ",
      " 0.33 ",  // 35-39 Gc Sck Sca Scat Tca
      " 6.75 ",
      " 0.345 ",
      " 0.495 ",
      " 9.8 ",    // 40-43 Scae Scate Tcae Gw
      "#FALSE#",  // 44 CInpKeijyo
      " 0 ",
      " 1 ",
      " 0 ",
      " 1 ",
      " 1 ",
      " 1 ",  // 45-50 H1 H2 B1 B2 B3 B4
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",  // 51-55 Hwf Hwb Hwfe Hwbe Hs
      "#FALSE#",
      " 1 ",
      " 999.9 ",  // 56-58 CInpMorido Morido N
      " 0 ",
      " 10 ",
      " 0 ",
      " 0 ",  // 59-62 X Q xe Qe
      " 0 ",
      " 0 ",
      " 0 ",  // 63-65 X1 X2 Ho
      " 0 ",
      " 0 ",
      " 10 ",
      " 0 ",
      " 0 ",
      " 0 ",  // 66-71 Q1 Q2 Q3 Q1e Q2e Q3e
      "#FALSE#",
      " 0 ",  // 72-73 CInpTokki IsTokki
      " 0.3 ",
      " 0.3 ",
      " 0.3 ",
      " 35 ",
      " 0 ",
      " 0.6 ",
      " 0 ",  // 74-80 X B H Fai C Myu CB
      "#FALSE#",
      " 1 ",
      " 1 ",
      " 1 ",  // 81-84 CInpSpMethod Method Pe DeltaSW
      " 0 ",
      " 0 ",
      " 1 ",
      " 0 ",  // 85-88 Delta1 Delta2 Bunpu KiridoSW
      " 0 ",
      " 35 ",
      " 40 ",  // 89-91 X THT Fai
      "#FALSE#",
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",  // 92-97 Sp[1]: Xp H Jei Delta, count
      "#FALSE#",
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",
      " 0 ",  // 98-103 Sp[2]
      "#FALSE#",
      " 0 ",  // 104-105 CInpSonota, count
  };
}

// The last line gets its CR LF too, as the saved file has it; a comparison with the file's bytes
// depends on that.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up as
// a difference in the comparison that follows.
std::string ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteRaw(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every object of a compares equal to the one of b.
void ExpectSameDesign(const InputDesign& a, const InputDesign& b) {
  // The comparisons are exact, so a number has to survive the 15 digits of the file unchanged to
  // pass. Both distributions are compared, at index 1 (normal) and 2 (seismic). EXPECT rather than
  // ASSERT lets one run list each object that differs.
  EXPECT_TRUE(a.Jyoken == b.Jyoken) << "CInpJyoken";
  EXPECT_TRUE(a.Qa == b.Qa) << "CInpQa";
  EXPECT_TRUE(a.Zairyo == b.Zairyo) << "CInpZairyo";
  EXPECT_TRUE(a.Keijyo == b.Keijyo) << "CInpKeijyo";
  EXPECT_TRUE(a.Morido == b.Morido) << "CInpMorido";
  EXPECT_TRUE(a.Tokki == b.Tokki) << "CInpTokki";
  EXPECT_TRUE(a.SpMethod == b.SpMethod) << "CInpSpMethod";
  EXPECT_TRUE(a.Sp[1] == b.Sp[1]) << "CInpSp normal";
  EXPECT_TRUE(a.Sp[2] == b.Sp[2]) << "CInpSp seismic";
  EXPECT_TRUE(a.Sonota == b.Sonota) << "CInpSonota";
}

// A design with no default left in it: every number distinct, negatives, a small value written in
// exponent form, both kinds of row. A field written or read in the wrong place shows up here.
InputDesign FullDesign() {
  InputDesign d;
  double next = 0.25;
  // Yields 1.75, 3.25, 4.75 and so on. Steps of 1.5 from 0.25 are exact in binary and short in
  // decimal, so they come back from the file bit for bit. Values in a braced list are evaluated
  // from left to right, which makes two calls of FullDesign equal.
  const auto v = [&next] { return next += 1.5; };
  d.Jyoken = {true, "擁壁 A-1, 試算", v(), v(), v(), v(), v(), v(), -v(), 2, v()};
  // Siji, the 1 after the flag, has to be 1 here: the reader gives 1 whatever the file holds, and
  // another value would break the round trip.
  d.Qa = {true, 1, v(), v(), v(), v(), v(), v(), v()};
  d.Zairyo = {true, v(), v(), v(), v(), v(), v(), v(), v(), v(),
              v(),  v(), v(), v(), v(), v(), v(), v(), v(), v()};
  d.Keijyo = {true, v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), 1e-5};
  d.Morido = {true, 3, v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), v()};
  d.Tokki = {true, 1, v(), v(), v(), v(), v(), v(), v()};
  d.SpMethod = {true, 2, 0, 2, -v(), v(), 3, 1, v(), v(), v()};
  for (int i : {1, 2}) {
    d.Sp[i].InpFlg = i == 1;
    d.Sp[i].Xp = v();
    d.Sp[i].H = v();
    d.Sp[i].Jei = -v();
    d.Sp[i].Delta = v();
    // Two layers for the normal state and three for the seismic one, so rows that land in the
    // wrong distribution change a count as well as the values.
    for (int n = 0; n < i + 1; ++n) d.Sp[i].Pa.Add({v(), -v(), v(), 0.6});
  }
  d.Sonota.InpFlg = true;
  d.Sonota.Gairyoku.Add({"防護柵", v(), -v(), v(), v(), 2});
  // An empty name is still written as a quoted item, so this row shows that it does not shift the
  // numbers after it.
  d.Sonota.Gairyoku.Add({"", -v(), v(), -0.25, v(), 0});
  return d;
}

// A design in which every number and whole number holds the line the format gives it (KH of line 6
// holds 6, Hwfe of line 53 holds 53): two fields alike by default, such as Hwf and Hwb, cannot
// change places in the file unseen.
InputDesign LineNumberedDesign() {
  // Flags, the title and the row lists keep their defaults, as they hold no number of their own.
  // Siji gets 16 to show its line on writing; a test that reads the file back has to expect 1 for
  // it.
  InputDesign d;
  d.Jyoken = {
      .KH = 6, .N = 7, .Ne = 8, .Fa = 9, .Fae = 10, .Myu = 11, .CB = 12, .IsPp = 13, .D = 14};
  d.Qa = {.Siji = 16, .Qa = 17, .Qae = 18, .C = 19, .Fai = 20, .G1 = 21, .G2 = 22, .Df = 23};
  // In the file the front soil stands saturated (31) before submerged (32).
  d.Zairyo = {.Gs = 25,
              .Gsat = 26,
              .Gsd = 27,
              .Fai = 28,
              .C = 29,
              .Gsf = 30,
              .Gsdf = 32,
              .Gsatf = 31,
              .Faif = 33,
              .Cf = 34,
              .Gc = 35,
              .Sck = 36,
              .Sca = 37,
              .Scat = 38,
              .Tca = 39,
              .Scae = 40,
              .Scate = 41,
              .Tcae = 42,
              .Gw = 43};
  d.Keijyo = {.H1 = 45,
              .H2 = 46,
              .B1 = 47,
              .B2 = 48,
              .B3 = 49,
              .B4 = 50,
              .Hwf = 51,
              .Hwb = 52,
              .Hwfe = 53,
              .Hwbe = 54,
              .Hs = 55};
  d.Morido = {.Morido = 57,
              .N = 58,
              .X = 59,
              .Q = 60,
              .xe = 61,
              .Qe = 62,
              .X1 = 63,
              .X2 = 64,
              .Ho = 65,
              .Q1 = 66,
              .Q2 = 67,
              .Q3 = 68,
              .Q1e = 69,
              .Q2e = 70,
              .Q3e = 71};
  d.Tokki = {.IsTokki = 73, .X = 74, .B = 75, .H = 76, .Fai = 77, .C = 78, .Myu = 79, .CB = 80};
  d.SpMethod = {.Method = 82,
                .Pe = 83,
                .DeltaSW = 84,
                .Delta1 = 85,
                .Delta2 = 86,
                .Bunpu = 87,
                .KiridoSW = 88,
                .X = 89,
                .THT = 90,
                .Fai = 91};
  d.Sp[1].Xp = 93, d.Sp[1].H = 94, d.Sp[1].Jei = 95, d.Sp[1].Delta = 96;
  d.Sp[2].Xp = 99, d.Sp[2].H = 100, d.Sp[2].Jei = 101, d.Sp[2].Delta = 102;
  return d;
}

// Each test works in a folder of its own and starts from a default design_, so the listing of the
// folder can prove that no temporary file was left behind.
class InputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id together keep tests that run at the same time in separate
    // processes out of each other's folders.
    folder_ = fs::temp_directory_path() /
              ("brenholt_input_file_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    // A process that ended early may have left a folder of this name, because process ids are used
    // again; its files would spoil the checks of the folder's entries.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    // One test takes the write permission off the folder, and without it the entries could not be
    // deleted. The error code overloads keep a failed clean-up from throwing out of TearDown.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder_, ec);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // The order of the entries is whatever the file system gives, so a test that expects more than
  // one name has to sort them first.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
    return names;
  }

  fs::path folder_;
  InputDesign design_;  // the design a test saves or reads into
};

}  // namespace

// The item writers are called directly, with no file and no code page conversion between. The
// blank after each number is what separates it from the next item, which is why the last case can
// simply join four numbers into a layer row.
TEST(InputFileLineForms, WriteEachFieldInItsForm) {
  using namespace input_file;
  const struct {
    std::string got, want;
    const char* catches;
  } cases[] = {
      {FlagItem(true), "#TRUE#", ""},
      {FlagItem(false), "#FALSE#", ""},
      {NumberItem(6), " 6 ", "a blank in the sign position, one blank after"},
      {NumberItem(1.5), " 1.5 ", ""},
      {NumberItem(-2.25), "-2.25 ", "the minus sign takes the sign position"},
      {NumberItem(0), " 0 ", ""},
      {NumberItem(-0.0), " 0 ", "negative zero is not negative: no \"-0\""},
      {NumberItem(0.1 + 0.2), " 0.3 ", "15 significant digits, not the 17 of a round trip"},
      {NumberItem(1e-5), " 1E-05 ", "exponent form, which the reader takes back"},
      {WholeItem(1), " 1 ", ""},
      {WholeItem(-3), "-3 ", ""},
      {TextItem("a, b"), "\"a, b\"", "a comma stays inside the quotes"},
      {TextItem("Wall \"A\""), "\"Wall ＂A＂\"", "a quote inside would end the text early"},
      {TextItem("a\r\nb\rc\nd"), "\"a  b c d\"", "a line break would split the item"},
      // A layer row (1.5, 0, 10, -2): two blanks between numbers, one before a negative one.
      {NumberItem(1.5) + NumberItem(0) + NumberItem(10) + NumberItem(-2), " 1.5  0  10 -2 ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.catches;
}

// Writes a number as an item and reads it back through ItemReader. The values sit at both ends of
// the range, where rounding to 15 digits could turn a finite number into infinity or a tiny one
// into zero.
TEST(InputFileLineForms, EveryFiniteNumberReadsBackFromItsItem) {
  // 15 significant digits round 1.7976931348623157E+308 up to 1.79769313486232E+308, beyond the
  // largest double; at the limit the text is cut toward zero instead, so the file reopens.
  const double largest = std::numeric_limits<double>::max();
  const double tiniest = std::numeric_limits<double>::denorm_min();
  const struct {
    double value;
    const char* catches;
  } cases[] = {
      {largest, "the largest double rounded up past the range"},
      {-largest, "the most negative double rounded down past the range"},
      {tiniest, "the smallest subnormal"},
      {-tiniest, "the smallest negative subnormal"},
      {std::numeric_limits<double>::min(), "the smallest normal double"},
  };
  for (const auto& c : cases) {
    const std::string item = input_file::NumberItem(c.value);
    input_file::ItemReader r(item);
    double back = 0;
    ASSERT_NO_THROW(back = r.ReadNumber()) << item << ": " << c.catches;
    EXPECT_TRUE(std::isfinite(back)) << item;
    // The sign is compared by its bit, which would tell apart even -0 and 0, so a tiny negative
    // number that collapsed to zero could not hide here.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << item;
    // The ratio gives one relative bound for 1.8E+308 and 4.9E-324 alike. Cutting the largest
    // double to 15 digits costs about 3.2e-15, inside the bound of 1e-14, while the smallest
    // subnormal has to come back exactly, its neighbours being zero and twice its value.
    EXPECT_NEAR(back / c.value, 1, 1e-14) << item << ": " << c.catches;
  }
  EXPECT_EQ(input_file::NumberItem(largest), " 1.79769313486231E+308 ") << "cut, not rounded up";
}

// The refusal comes at writing, before a file could hold an item that its own reader rejects.
// 5,000,000,000 fits the 64-bit long that is passed in but not the 32-bit range up to
// 2,147,483,647 that WholeItem accepts.
TEST(InputFileLineForms, RefuseANumberThatCouldNotBeReadBack) {
  for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_THROW(input_file::NumberItem(bad), RunTimeError) << bad;
  }
  EXPECT_THROW(input_file::WholeItem(5'000'000'000L), RunTimeError) << "beyond a 32-bit Long";
}

TEST(InputFileItems, AreSeparatedByBlanksCommasAndLineEnds) {
  // A run of separators counts as one: the ",," and the line end after 0.6 make no empty items,
  // and the next item read is -3. A text with nothing in it has to be written as two quotes.
  input_file::ItemReader r(
      "#TRUE#,#FALSE#\r\n\"Wall 1, east\",  .6 -.25\t1E-05\r\n0.6,,\n-3 \"\" 12\r\"x\"");
  EXPECT_TRUE(r.ReadFlag());
  EXPECT_FALSE(r.ReadFlag());
  EXPECT_EQ(r.ReadText(), "Wall 1, east") << "comma and blank inside quotes belong to the text";
  EXPECT_EQ(r.ReadNumber(), 0.6);
  EXPECT_EQ(r.ReadNumber(), -0.25);
  EXPECT_EQ(r.ReadNumber(), 1e-5);
  EXPECT_EQ(r.ReadNumber(), 0.6);
  EXPECT_EQ(r.ReadWhole(), -3);
  EXPECT_EQ(r.ReadText(), "") << "an empty text is an item";
  EXPECT_EQ(r.ReadWhole(), 12) << "a lone CR ends an item too";
  EXPECT_EQ(r.ReadText(), "x");
  try {
    // The first read past the last item must report the end of input, not a wrong type; the two
    // errors lead to different messages about a damaged file.
    r.ReadNumber();
    FAIL() << "no item is left";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrInputPastEnd);
  }
}

TEST(InputFileItems, RefuseAnItemOfTheWrongType) {
  using input_file::ItemReader;
  const struct {
    const char* text;
    // The lambdas capture nothing, so they convert to this plain function pointer. Their int
    // result only gives the different reads one common type; the loop throws it away.
    int (*read)(ItemReader&);
    int want;
    const char* catches;
  } cases[] = {
      {"abc", [](ItemReader& r) { return int(r.ReadNumber()); }, kErrTypeMismatch, "not a number"},
      {"1,5", [](ItemReader& r) { return int(r.ReadNumber() + r.ReadNumber() + r.ReadNumber()); },
       kErrInputPastEnd, "a decimal comma is two items, not 1.5"},
      {"\"5\"", [](ItemReader& r) { return int(r.ReadNumber()); }, kErrTypeMismatch,
       "a text is not a number"},
      {"1", [](ItemReader& r) { return int(r.ReadFlag()); }, kErrTypeMismatch, "not a flag"},
      {"#TRUE#", [](ItemReader& r) { return int(r.ReadText().size()); }, kErrTypeMismatch,
       "a text is quoted"},
      {"1.5", [](ItemReader& r) { return int(r.ReadWhole()); }, kErrTypeMismatch,
       "a code with a fraction is damage, not a code"},
      {"3E+10", [](ItemReader& r) { return int(r.ReadWhole()); }, kErrOverflow,
       "beyond a 32-bit Long"},
      {"\"open", [](ItemReader& r) { return int(r.ReadText().size()); }, kErrInputPastEnd,
       "a text that never closes runs into the end of the file"},
      {" , \r\n", [](ItemReader& r) { return int(r.ReadFlag()); }, kErrInputPastEnd,
       "only separators"},
      {"+-9", [](ItemReader& r) { return int(r.ReadNumber()); }, kErrTypeMismatch,
       "two signs: damage, not -9"},
      {"+-00", [](ItemReader& r) { return int(r.ReadNumber()); }, kErrTypeMismatch,
       "two signs: damage, not 0"},
  };
  for (const auto& c : cases) {
    // A fresh reader for each case, because a failed read may leave the position anywhere in the
    // text. An exception of another type is not caught here and fails the test by itself.
    ItemReader r(c.text);
    try {
      c.read(r);
      ADD_FAILURE() << c.text << ": " << c.catches;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), c.want) << c.text << ": " << c.catches;
    }
  }
}

TEST_F(InputFile, ADefaultDesignGivesTheHundredAndFiveLinesByteForByte) {
  // The -1 is a marker that no error number in these tests uses, so finding it afterwards proves
  // that a successful save did not write to err.
  long err = -1;
  ASSERT_TRUE(basIO::WriteInputFile(Path("default.kvx"), design_, err));
  EXPECT_EQ(err, -1) << "a successful save leaves errOut alone";
  const auto want = DefaultFileLines();
  // Guards the table itself: the other tests find their fields by index, and one line too many or
  // too few would move them all without a word.
  ASSERT_EQ(want.size(), 105u);
  EXPECT_EQ(ReadRaw(Path("default.kvx")), JoinCrLf(want));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"default.kvx"}) << "no temporary file left";
}

// Saves a design whose values equal their line numbers and compares the bytes, then reads the same
// file. The first half catches a field written to the wrong line, the second one read from the
// wrong line; a round trip alone would miss the same swap made in both.
TEST_F(InputFile, EveryFieldStandsOnItsOwnLineOfTheFormat) {
  design_ = LineNumberedDesign();
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("lines.kvx"), design_, err)) << err;
  std::vector<std::string> want = DefaultFileLines();
  for (size_t line = 6; line <= want.size(); ++line) {
    // The flags of the objects, and the row counts of the distributions and other loads.
    if (want[line - 1] == "#FALSE#" || line == 97 || line == 103 || line == 105) continue;
    want[line - 1] = " " + std::to_string(line) + " ";
  }
  EXPECT_EQ(ReadRaw(Path("lines.kvx")), JoinCrLf(want));

  // Cleared before reading, so a field that the reader passes over keeps its default and shows up
  // against the line number expected.
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("lines.kvx"), design_, err)) << err;
  InputDesign read = LineNumberedDesign();
  read.Qa.Siji = 1;  // whatever the file holds
  ExpectSameDesign(design_, read);
}

TEST_F(InputFile, TheDefaultFileReadsBackAsTheDefaultDesign) {
  WriteRaw(Path("default.kvx"), JoinCrLf(DefaultFileLines()));
  // A title, a flag and a row that the file does not hold. All three must be gone after the read,
  // which shows that it replaces the design and does not add to it.
  design_.Jyoken.Title = "work in progress";
  design_.Qa.InpFlg = true;
  design_.Sonota.Gairyoku.Add({"load", 1, 2, 3, 4, 2});
  long err = -1;
  ASSERT_TRUE(basIO::ReadInputFile(Path("default.kvx"), design_, err));
  EXPECT_EQ(err, -1);
  // The file holds 15 significant digits: the default Scate, 1.5 × 0.23, is 0.34500000000000003
  // in binary and reads back as 0.345 (Tcae, 1.5 × 0.33, happens to be the double of 0.495).
  const InputDesign defaults;
  // Allows the last-bit difference that the decimal text brings. ExpectSameDesign below is exact,
  // so the design it compares with needs the values as read, 0.345 and 0.495, in place of the
  // computed defaults.
  EXPECT_DOUBLE_EQ(design_.Zairyo.Scate, defaults.Zairyo.Scate);
  EXPECT_DOUBLE_EQ(design_.Zairyo.Tcae, defaults.Zairyo.Tcae);
  InputDesign want;
  want.Zairyo.Scate = 0.345;
  want.Zairyo.Tcae = 0.495;
  ExpectSameDesign(design_, want);
}

// Writes and reads a design with no two numbers alike by accident of a default, then compares
// every object exactly. The count and the name checked at the end make sure that the rows exist
// and that Japanese text survives the code page.
TEST_F(InputFile, EveryFieldOfAFullDesignRoundTrips) {
  const InputDesign full = FullDesign();
  design_ = full;
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("full.kvx"), design_, err)) << err;
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("full.kvx"), design_, err)) << err;
  ExpectSameDesign(design_, full);
  EXPECT_EQ(design_.Sp[2].Pa.Count(), 3);
  EXPECT_EQ(design_.Sonota.Gairyoku.Item(1)->Name, "防護柵");
}

TEST_F(InputFile, RowsStandOnALineEachInTheirForms) {
  design_.Sp[1].Pa.Add({1.5, 0, 10, -2});
  design_.Sonota.Gairyoku.Add({"(未定義)", 0, 0, 0, 0, 0});
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("rows.kvx"), design_, err));
  auto want = DefaultFileLines();
  // The layer follows its count (line 97, now 1); the other load follows line 105.
  want[96] = " 1 ";
  // Index 96 holds the count, so inserting at 97 puts the row directly under it and moves the
  // seismic block down one line. The last element is still the count of other loads, which is why
  // back() is used for it and not a fixed index.
  want.insert(want.begin() + 97, " 1.5  0  10 -2 ");
  want.back() = " 1 ";
  // A quoted text is followed by a comma, while the numbers have just their own blanks. Five items
  // of the form " 0 " joined give the double blanks seen here.
  want.push_back("\"" + kUndefinedCp932 + "\", 0  0  0  0  0 ");
  EXPECT_EQ(ReadRaw(Path("rows.kvx")), JoinCrLf(want));
}

TEST_F(InputFile, ATitleWithACommaReadsBackUnchanged) {
  design_.Jyoken.Title = "L型擁壁, 区間 1,2";
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("comma.kvx"), design_, err));
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("comma.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Jyoken.Title, "L型擁壁, 区間 1,2");
  EXPECT_EQ(design_.Jyoken.KH, 0) << "the comma did not shift the fields after the title";
}

TEST_F(InputFile, QuotesAndLineBreaksInTextsAreStoredSoTheFileReadsBack) {
  design_.Jyoken.Title = "Wall \"A\"\r\nsection 2";
  design_.Sonota.Gairyoku.Add({"rail \"B\"\n", 5, 0, 1, 0, 2});
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("quote.kvx"), design_, err));
  // The expected first line below is written as separate literals because a hex escape takes in
  // every hex digit that follows: joined to the letter A, \x57 would be read as the one escape
  // \x57A.
  const std::string bytes = ReadRaw(Path("quote.kvx"));
  // U+FF02 "＂" is FA 57 in code page 932. The header keeps its three lines.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), kMagicCp932 +
                                                     "Wall \xfa\x57"
                                                     "A\xfa\x57  section 2");
  // The probe finds the version on the third line, which confirms that the line break in the title
  // did not add a line to the header.
  EXPECT_EQ(Win32API::ReadInputFileVersion(Path("quote.kvx")), "1.00");
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("quote.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Jyoken.Title, "Wall ＂A＂  section 2");
  ASSERT_EQ(design_.Sonota.Gairyoku.Count(), 1);
  // The single line feed at the end of the name has become one blank, which is kept: nothing is
  // trimmed from the text on the way in or out.
  EXPECT_EQ(design_.Sonota.Gairyoku.Item(1)->Name, "rail ＂B＂ ");
  EXPECT_EQ(design_.Sonota.Gairyoku.Item(1)->Pv, 5);
}

TEST_F(InputFile, AnyHeaderReadsTheSameAndTheLineLayoutPlaysNoPart) {
  auto lines = DefaultFileLines();
  // The first three lines are passed over as whole lines and not as items. An open quote or a
  // comma there must not swallow the body, and version 9.99 does not stop this call: refusing a
  // version is left to the caller's own test of it.
  lines[0] = "\"unbalanced, quote";
  lines[1] = "";
  lines[2] = "INPUT FILE VERSION             [9.99]";
  // Numbers in the other accepted forms, and a whole block on one line.
  lines[10] = "0.6";                                    // Myu: with its leading zero, no blanks
  lines[13] = ".6";                                     // D
  lines[16] = "-.25";                                   // Qa
  lines[17] = "1E-05";                                  // Qae
  lines[43] = "#TRUE#, 0.5 1.5,2 , 3 4 5\t6 7 8 9 10";  // CInpKeijyo in one line
  lines.erase(lines.begin() + 44, lines.begin() + 55);
  // The reader stops after the last field it needs, so the open quote at the very end does no
  // harm, although read as an item it would run into the end of the file.
  WriteRaw(Path("odd.kvx"), JoinCrLf(lines) + "anything after the last field\r\n\"");
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(Path("odd.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Jyoken.Myu, 0.6);
  EXPECT_EQ(design_.Jyoken.D, 0.6);
  EXPECT_EQ(design_.Qa.Qa, -0.25);
  EXPECT_EQ(design_.Qa.Qae, 1e-5);
  CInpKeijyo k;
  k = {true, 0.5, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_TRUE(design_.Keijyo == k);
  // The one-line block took exactly its own twelve items: one more or one less, and each later
  // field would be read from its neighbour's place.
  EXPECT_TRUE(design_.Sonota == CInpSonota()) << "the fields after the one-line block";
}

TEST_F(InputFile, ALayerCountOfTwelveReadsTwelveLayers) {
  auto lines = DefaultFileLines();
  lines[96] = " 12 ";
  std::vector<std::string> rows;
  for (int i = 1; i <= 12; ++i) {
    // Row i holds the height i, a zero, the upper pressure 10·i and the lower pressure -1, so row
    // 12 must read back as 12, 120 and -1. Rows are counted from 1.
    rows.push_back(" " + std::to_string(i) + "  0  " + std::to_string(10 * i) + " -1 ");
  }
  lines.insert(lines.begin() + 97, rows.begin(), rows.end());
  WriteRaw(Path("twelve.kvx"), JoinCrLf(lines));
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(Path("twelve.kvx"), design_, err)) << err;
  ASSERT_EQ(design_.Sp[1].Pa.Count(), 12) << "the reader has no limit of 10";
  EXPECT_EQ(design_.Sp[1].Pa.Item(12)->H, 12);
  EXPECT_EQ(design_.Sp[1].Pa.Item(12)->PU, 120);
  EXPECT_EQ(design_.Sp[1].Pa.Item(12)->PL, -1);
  EXPECT_EQ(design_.Sp[2].Pa.Count(), 0) << "the seismic block starts after the 12 rows";
}

// A negative count has to behave like zero. The line after each count is then the next block's
// flag or the end of the file, so trying to read even one row would fail with an error.
TEST_F(InputFile, ANegativeCountReadsNoRow) {
  auto lines = DefaultFileLines();
  lines[96] = "-2 ";
  lines[104] = "-1 ";
  WriteRaw(Path("negative.kvx"), JoinCrLf(lines));
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(Path("negative.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Sp[1].Pa.Count(), 0);
  EXPECT_EQ(design_.Sonota.Gairyoku.Count(), 0);
}

TEST_F(InputFile, SijiAlwaysReadsAsOne) {
  auto lines = DefaultFileLines();
  lines[15] = " 2 ";
  lines[16] = " 250 ";
  WriteRaw(Path("siji.kvx"), JoinCrLf(lines));
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(Path("siji.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Qa.Siji, 1);
  EXPECT_EQ(design_.Qa.Qa, 250) << "the value after Siji is still Qa";
}

// Each case fails at a different depth: no file, no text, no complete header, a wrong item or
// missing items. The full design held before the call must be untouched in all of them, even where
// many blocks had already been read without error.
TEST_F(InputFile, AFailedReadKeepsTheCurrentDesign) {
  auto truncated = DefaultFileLines();
  truncated.resize(60);  // ends inside CInpMorido
  auto badNumber = DefaultFileLines();
  badNumber[45] = " 1,5 ";  // H2 in a decimal comma: one field too many, so Method meets a flag
  auto badFlag = DefaultFileLines();
  badFlag[23] = "#YES#";
  auto missingRows = DefaultFileLines();
  missingRows[104] = " 3 ";  // three other loads announced, none present
  using P = basIO::InputPart;
  const struct {
    const char* name;
    std::string bytes;
    int want;
    basIO::ReadStop where;  // the field the read stopped at, for the message that names it
    const char* what;
  } cases[] = {
      // 60 lines end with Q (line 60): xe, the next field, would stand on line 61.
      {"truncated.kvx",
       JoinCrLf(truncated),
       kErrInputPastEnd,
       {P::Morido, 0, "xe", 61},
       "the file ends inside a block"},
      {"rows.kvx",
       JoinCrLf(missingRows),
       kErrInputPastEnd,
       {P::Sonota, 1, "Name", 106},
       "the rows are missing"},
      // "1,5" is two items: every field from B1 on reads its predecessor's, the block's flag Hs.
      {"comma.kvx",
       JoinCrLf(badNumber),
       kErrTypeMismatch,
       {P::Morido, 0, "InpFlg", 55},
       "an item of the wrong type"},
      {"flag.kvx",
       JoinCrLf(badFlag),
       kErrTypeMismatch,
       {P::Zairyo, 0, "InpFlg", 24},
       "a flag that is neither"},
      {"header.kvx",
       "only\r\ntwo lines\r\n",
       kErrInputPastEnd,
       {P::Header, 0, "", 3},
       "no body at all"},
      {"bytes.kvx",
       "\x81\r\n\r\n\r\n",
       kErrTypeMismatch,
       {P::Header, 0, "", 0},
       "not code page 932 text"},
      {"missing.kvx", "", kErrFileNotFound, {P::Header, 0, "", 0}, "no such file"},
      {"folder.kvx", "", kErrPathAccess, {P::Header, 0, "", 0}, "a folder of that name"},
  };
  fs::create_directory(folder_ / "folder.kvx");
  for (const auto& c : cases) {
    // No bytes means that nothing is written: "missing.kvx" must not exist, and "folder.kvx" is a
    // folder that was made before the loop.
    if (!c.bytes.empty()) WriteRaw(Path(c.name), c.bytes);
    design_ = FullDesign();
    const InputDesign before = design_;
    long err = 0;
    basIO::ReadStop where;
    // This form with a fourth argument also tells where the read stopped: the block, the row, the
    // member and the line. The line is 0 where no text was obtained, as for a missing file or
    // bytes outside the code page.
    EXPECT_FALSE(basIO::ReadInputFile(Path(c.name), design_, err, where)) << c.what;
    EXPECT_EQ(err, c.want) << c.what;
    EXPECT_EQ(where.part, c.where.part) << c.what;
    EXPECT_EQ(where.row, c.where.row) << c.what;
    EXPECT_EQ(where.member, c.where.member) << c.what;
    EXPECT_EQ(where.line, c.where.line) << c.what;
    EXPECT_TRUE(design_.Jyoken == before.Jyoken) << c.what << ": the design was not replaced";
    EXPECT_TRUE(design_.Sp[2] == before.Sp[2]) << c.what;
    EXPECT_TRUE(design_.Sonota == before.Sonota) << c.what;
    // FullDesign gives the same values at each call, so a newly built one serves as a second
    // reference that does not depend on the copy taken before the read.
    ExpectSameDesign(design_, FullDesign());
  }
}

// A copy taken before the read stands for what a caller still holds. The read must not reach into
// that copy, and design_ itself must get the file's title in place of the old one.
TEST_F(InputFile, AReadGivesNewObjectsAndLeavesOldReferencesAlone) {
  WriteRaw(Path("default.kvx"), JoinCrLf(DefaultFileLines()));
  design_.Jyoken.Title = "kept by a caller";
  const InputDesign old = design_;
  long err = 0;
  ASSERT_TRUE(basIO::ReadInputFile(Path("default.kvx"), design_, err));
  EXPECT_FALSE(design_.Jyoken == old.Jyoken);
  EXPECT_EQ(old.Jyoken.Title, "kept by a caller");
  EXPECT_EQ(design_.Jyoken.Title, "(未定義)");
}

TEST_F(InputFile, AFailedSaveKeepsTheOldFile) {
  const std::string oldBytes = JoinCrLf(DefaultFileLines());
  WriteRaw(Path("design.kvx"), oldBytes);
  struct Case {
    const char* what;
    // The folder is handed in because lambdas without captures, which this function pointer needs,
    // cannot reach the fixture's members.
    void (*prepare)(const fs::path& folder, InputDesign& design);
    std::string path;
    int want;
  };
  const Case cases[] = {
      {"a title that code page 932 cannot hold",
       [](const fs::path&, InputDesign& d) { d.Jyoken.Title = "擁壁 😀"; }, Path("design.kvx"),
       kErrInvalidCall},
      {"a value with no decimal text",
       [](const fs::path&, InputDesign& d) {
         // H2 comes well after the start of the file, so the failure arises when many items have
         // already been formed. None of them may reach the old file.
         d.Keijyo.H2 = std::numeric_limits<double>::infinity();
       },
       Path("design.kvx"), kErrOverflow},
      {"a read-only file",
       [](const fs::path& f, InputDesign&) {
         fs::permissions(f / "design.kvx", fs::perms::owner_read | fs::perms::group_read);
       },
       Path("design.kvx"), kErrPathAccess},
      {"a folder where the file should be",
       [](const fs::path& f, InputDesign&) { fs::create_directory(f / "folder.kvx"); },
       Path("folder.kvx"), kErrPathAccess},
      {"a folder that does not exist", [](const fs::path&, InputDesign&) {},
       Path("no/such/folder/x.kvx"), kErrPathNotFound},
  };
  for (const auto& c : cases) {
    // Each case starts from a default design, so the title or the infinity set by an earlier case
    // cannot cause the error of a later one.
    design_ = InputDesign{};
    c.prepare(folder_, design_);
    long err = 0;
    EXPECT_FALSE(basIO::WriteInputFile(c.path, design_, err)) << c.what;
    EXPECT_EQ(err, c.want) << c.what;
    EXPECT_EQ(ReadRaw(Path("design.kvx")), oldBytes) << c.what << ": the old file is intact";
    auto entries = FolderEntries();
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> want = {"design.kvx"};
    // The folder made by the fourth case is still there in the fifth. It is added after
    // "design.kvx" to match the sorted listing; anything else in the listing would be a leftover
    // of the failed save.
    if (fs::exists(folder_ / "folder.kvx")) want.push_back("folder.kvx");
    EXPECT_EQ(entries, want) << c.what << ": no temporary file is left behind";
    // Gives the write permission back after the case that took it away, so that the later cases
    // fail for their own reason and not because the file is read-only.
    fs::permissions(Path("design.kvx"), fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(InputFile, AFailedSaveInAFolderWithoutWriteAccessKeepsTheOldFile) {
  // Permission bits do not hold back root, so the save would succeed there and the expected error
  // could not occur.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  const std::string oldBytes = JoinCrLf(DefaultFileLines());
  WriteRaw(Path("design.kvx"), oldBytes);
  // Read and execute still allow the old file to be opened and read, but no entry can be created
  // or renamed in the folder. The file keeps its own permissions, so it is the folder that makes
  // the save fail. TearDown restores the access.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  design_.Jyoken.Title = "changed";
  long err = 0;
  EXPECT_FALSE(basIO::WriteInputFile(Path("design.kvx"), design_, err));
  EXPECT_EQ(err, kErrPathAccess);
  EXPECT_EQ(ReadRaw(Path("design.kvx")), oldBytes);
}

TEST_F(InputFile, ASaveReplacesAnExistingFileWhole) {
  WriteRaw(Path("design.kvx"), std::string(5000, 'x'));  // longer than the new content
  design_.Jyoken.Title = "second";
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("design.kvx"), design_, err));
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("design.kvx"), design_, err)) << err;
  EXPECT_EQ(design_.Jyoken.Title, "second");
  auto want = DefaultFileLines();
  want[0] = kMagicCp932 + "second";
  want[4] = "\"second\"";
  EXPECT_EQ(ReadRaw(Path("design.kvx")), JoinCrLf(want)) << "nothing of the old content remains";
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"design.kvx"});
}

TEST_F(InputFile, ADesignAtTheLimitsOfANumberSavesAndReopens) {
  const double largest = std::numeric_limits<double>::max();
  const double tiniest = std::numeric_limits<double>::denorm_min();
  design_.Keijyo.H2 = largest;
  design_.Keijyo.B2 = -largest;
  design_.Keijyo.B3 = tiniest;
  design_.Keijyo.B4 = -tiniest;
  const InputDesign saved = design_;
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("limits.kvx"), design_, err)) << err;
  design_ = InputDesign{};
  ASSERT_TRUE(basIO::ReadInputFile(Path("limits.kvx"), design_, err))
      << "a saved design reopens: " << err;
  EXPECT_NEAR(design_.Keijyo.H2 / largest, 1, 1e-14);
  EXPECT_NEAR(design_.Keijyo.B2 / -largest, 1, 1e-14);
  // Exact equality is right for the smallest subnormals, since 15 digits are ample to pick out one
  // among their widely spaced neighbours. The largest values lose their last digits to the cut, so
  // they are compared by ratio.
  EXPECT_EQ(design_.Keijyo.B3, tiniest);
  EXPECT_EQ(design_.Keijyo.B4, -tiniest);
  EXPECT_TRUE(design_.Jyoken == saved.Jyoken) << "the rest of the design is unchanged";
}

TEST_F(InputFile, TheVersionProbeReadsColumnThirtyThreeOnward) {
  const std::string line1 = kMagicCp932 + "x\r\n";
  const std::string line2 = "PRODUCT NAME                   [Brenholt]\r\n";
  // With these 31 characters the bracket stands in column 32 and the version starts in column 33.
  // From "1.00]" the last character is dropped, leaving "1.00"; from "[1" the text at column 33 is
  // "1", and dropping it leaves an empty version, which is not the same as "error".
  const std::string pad = "INPUT FILE VERSION             ";  // 31 characters
  const struct {
    const char* name;
    std::string bytes;
    std::string want;
    const char* what;
  } cases[] = {
      {"v100.kvx", JoinCrLf(DefaultFileLines()), "1.00", "the file this system writes"},
      {"v110.kvx", line1 + line2 + pad + "[1.10]\r\n", "1.10", "another version, for refusal"},
      {"cr.kvx", kMagicCp932 + "x\r" + "P\r" + pad + "[1.00]\r", "1.00",
       "lone CR line ends: no CR stays on the version"},
      {"eof.kvx", line1 + line2 + pad + "[1.00]", "1.00", "a last line without its end"},
      {"two.kvx", line1 + line2, "error", "two lines"},
      {"short.kvx", line1 + line2 + pad + "\r\n", "error", "a third line of 31 characters"},
      {"c32.kvx", line1 + line2 + pad + "[\r\n", "error", "32 characters"},
      {"c33.kvx", line1 + line2 + pad + "[1\r\n", "", "exactly 33 characters"},
      // A full-width blank (81 40) for one blank: 31 characters though 32 bytes.
      {"wide.kvx", line1 + line2 + "INPUT FILE VERSION\x81\x40            [1.00]\r\n", "1.00",
       "characters, not bytes, are counted"},
      {"wideend.kvx", line1 + line2 + pad + "[1.00\x81\x6e\r\n", "1.00",
       "a double-byte last character is dropped whole"},
      {"missing.kvx", "", "error", "no such file"},
      {"folder.kvx", "", "error", "a folder of that name"},
  };
  fs::create_directory(folder_ / "folder.kvx");
  for (const auto& c : cases) {
    if (!c.bytes.empty()) WriteRaw(Path(c.name), c.bytes);
    EXPECT_EQ(Win32API::ReadInputFileVersion(Path(c.name)), c.want) << c.what;
  }
}

// A file the version test refuses is told apart in words: no file, no readable file, an empty one,
// one that is no input data file at all (a picture renamed .kvx), one whose version line is gone,
// one of another version, and one too large to be read.
TEST_F(InputFile, ARefusedFileIsToldApartByWhatItHolds) {
  const std::string line1 = kMagicCp932 + "x\r\n";
  const std::string line2 = "PRODUCT NAME                   [Brenholt]\r\n";
  // The length is given because the bytes contain zeros: built from the literal alone, the string
  // would end at the first of them, after 8 bytes instead of 16.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  using R = basIO::RefusedFile;
  const struct {
    const char* name;
    std::string bytes;
    R want;
  } cases[] = {
      {"missing.kvx", "", R::Missing},
      {"folder.kvx", "", R::Unreadable},
      {"empty.kvx", "", R::Empty},
      {"picture.kvx", png, R::NotInputFile},
      {"text.kvx", "TOVIMARK INPUT FILE FORMAT V2：x\r\n", R::NotInputFile},
      {"bytes.kvx", line1 + line2 + "\x81\r\n", R::NotText},
      {"two.kvx", line1 + line2, R::NoVersion},
      {"v110.kvx", line1 + line2 + "INPUT FILE VERSION             [1.10]\r\n", R::OtherVersion},
      {"large.kvx", "", R::TooLarge},
  };
  fs::create_directory(folder_ / "folder.kvx");
  // The empty file is made by hand, because the loop writes only cases with bytes and would leave
  // this one missing, a different answer.
  WriteRaw(Path("empty.kvx"), "");
  WriteRaw(Path("large.kvx"), line1);
  // One byte over the limit, in a file whose first line is a proper one, so that the size and not
  // the content decides the answer.
  fs::resize_file(Path("large.kvx"), kMaxTextFileBytes + 1);  // sparse: nothing is written
  for (const auto& c : cases) {
    if (!c.bytes.empty()) WriteRaw(Path(c.name), c.bytes);
    EXPECT_EQ(basIO::ClassifyRefusedFile(Path(c.name)), c.want) << c.name;
  }
}

TEST_F(InputFile, ASaveThroughALinkReplacesTheFileItPointsTo) {
  WriteRaw(Path("real.kvx"), "old");
  // The target is relative and is looked up from the link's own folder. Putting a finished file in
  // place by the name "link.kvx" would replace the link and leave "real.kvx" with its old bytes,
  // so the save has to work on the file the link leads to.
  fs::create_symlink("real.kvx", folder_ / "link.kvx");
  long err = 0;
  ASSERT_TRUE(basIO::WriteInputFile(Path("link.kvx"), design_, err)) << err;
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.kvx")) << "the link is kept";
  EXPECT_EQ(ReadRaw(Path("real.kvx")), JoinCrLf(DefaultFileLines()));
}
