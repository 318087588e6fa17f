#include "core/input_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "core/checked.h"
#include "core/cp932.h"
#include "core/input_model.h"
#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "core/win32_api.h"

namespace input_file {

std::string FlagItem(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

std::string StorableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    if (c == '"') {
      out += "＂";
    } else if (c == '\r' || c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string TextItem(std::string_view utf8) { return "\"" + StorableText(utf8) + "\""; }

std::string NumberItem(double value) {
  checked::Finite(value);  // inf or NaN has no decimal text the reader would take back
  // -0 counts as "0 or more": it gets the blank, and its text has no sign of its own.
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  // General's text reads back, the largest doubles too (cut toward zero there).
  return (negative ? "-" : " ") + number_text::General(magnitude) + " ";
}

std::string WholeItem(long value) {
  // A Long of the file is 32 bits: a wider value would not read back.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "whole number out of range");
  }
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + std::string(buf, r.ptr) + " ";
}

ItemReader::Item ItemReader::Next() {
  const auto isSeparator = [](char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
  };
  while (pos_ < text_.size() && isSeparator(text_[pos_])) ++pos_;
  itemStart_ = pos_;
  if (pos_ >= text_.size()) {
    throw RunTimeError(kErrInputPastEnd, "the file ends before its last field");
  }
  Item item;
  if (text_[pos_] == '"') {
    const size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      throw RunTimeError(kErrInputPastEnd, "a text runs to the end of the file");
    }
    item.text = text_.substr(pos_ + 1, close - pos_ - 1);
    item.quoted = true;
    pos_ = close + 1;
    return item;
  }
  const size_t start = pos_;
  while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
  item.text = text_.substr(start, pos_ - start);
  return item;
}

bool ItemReader::ReadFlag() {
  const Item item = Next();
  if (!item.quoted && item.text == "#TRUE#") return true;
  if (!item.quoted && item.text == "#FALSE#") return false;
  throw RunTimeError(kErrTypeMismatch, "not a flag: " + item.text);
}

std::string ItemReader::ReadText() {
  Item item = Next();
  if (!item.quoted) throw RunTimeError(kErrTypeMismatch, "not a quoted text: " + item.text);
  return std::move(item.text);
}

double ItemReader::ReadNumber() {
  const Item item = Next();
  double value = 0;
  if (item.quoted || !number_text::Parse(item.text, value)) {
    throw RunTimeError(kErrTypeMismatch, "not a number: " + item.text);
  }
  return value;
}

long ItemReader::ReadWhole() {
  const double value = ReadNumber();
  // A code or count with a fraction is a damaged file, not something to round into a valid code.
  if (value != std::trunc(value)) throw RunTimeError(kErrTypeMismatch, "not a whole number");
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "whole number out of range");
  }
  return static_cast<long>(value);
}

}  // namespace input_file

namespace {

using input_file::FlagItem;
using input_file::ItemReader;
using input_file::NumberItem;
using input_file::TextItem;
using input_file::WholeItem;

const char kMagicText[] = "TOVIMARK INPUT FILE FORMAT V1：";
const char kProductLine[] = "PRODUCT NAME                   [Brenholt]";
const char kVersionLine[] = "INPUT FILE VERSION             [1.00]";

// The body in file order; a collection is its count, then one row per line.
void WriteDesign(TextFileWriter& file, const InputDesign& d) {
  const auto line = [&file](const std::string& text) { file.WriteLine(text); };
  const CInpJyoken& j = d.Jyoken;
  line(kMagicText + input_file::StorableText(j.Title));
  line(kProductLine);
  line(kVersionLine);

  line(FlagItem(j.InpFlg));
  line(TextItem(j.Title));
  for (double v : {j.KH, j.N, j.Ne, j.Fa, j.Fae, j.Myu, j.CB}) line(NumberItem(v));
  line(WholeItem(j.IsPp));
  line(NumberItem(j.D));

  const CInpQa& q = d.Qa;
  line(FlagItem(q.InpFlg));
  line(WholeItem(q.Siji));
  for (double v : {q.Qa, q.Qae, q.C, q.Fai, q.G1, q.G2, q.Df}) line(NumberItem(v));

  const CInpZairyo& z = d.Zairyo;
  line(FlagItem(z.InpFlg));
  // The front soil stands saturated before submerged here, unlike the class.
  for (double v : {z.Gs, z.Gsat, z.Gsd, z.Fai, z.C, z.Gsf, z.Gsatf, z.Gsdf, z.Faif, z.Cf, z.Gc,
                   z.Sck, z.Sca, z.Scat, z.Tca, z.Scae, z.Scate, z.Tcae, z.Gw}) {
    line(NumberItem(v));
  }

  const CInpKeijyo& k = d.Keijyo;
  line(FlagItem(k.InpFlg));
  for (double v : {k.H1, k.H2, k.B1, k.B2, k.B3, k.B4, k.Hwf, k.Hwb, k.Hwfe, k.Hwbe, k.Hs}) {
    line(NumberItem(v));
  }

  const CInpMorido& m = d.Morido;
  line(FlagItem(m.InpFlg));
  line(WholeItem(m.Morido));
  for (double v :
       {m.N, m.X, m.Q, m.xe, m.Qe, m.X1, m.X2, m.Ho, m.Q1, m.Q2, m.Q3, m.Q1e, m.Q2e, m.Q3e}) {
    line(NumberItem(v));
  }

  const CInpTokki& t = d.Tokki;
  line(FlagItem(t.InpFlg));
  line(WholeItem(t.IsTokki));
  for (double v : {t.X, t.B, t.H, t.Fai, t.C, t.Myu, t.CB}) line(NumberItem(v));

  const CInpSpMethod& s = d.SpMethod;
  line(FlagItem(s.InpFlg));
  line(WholeItem(s.Method));
  line(WholeItem(s.Pe));
  line(WholeItem(s.DeltaSW));
  line(NumberItem(s.Delta1));
  line(NumberItem(s.Delta2));
  line(WholeItem(s.Bunpu));
  line(WholeItem(s.KiridoSW));
  for (double v : {s.X, s.THT, s.Fai}) line(NumberItem(v));

  for (int state : {kNormalState, kSeismicState}) {
    const CInpSp& sp = d.Sp[state];
    line(FlagItem(sp.InpFlg));
    for (double v : {sp.Xp, sp.H, sp.Jei, sp.Delta}) line(NumberItem(v));
    line(WholeItem(sp.Pa.Count()));
    for (const auto& pa : sp.Pa) {
      line(NumberItem(pa->H) + NumberItem(pa->Delta) + NumberItem(pa->PU) + NumberItem(pa->PL));
    }
  }

  const CInpSonota& o = d.Sonota;
  line(FlagItem(o.InpFlg));
  line(WholeItem(o.Gairyoku.Count()));
  for (const auto& g : o.Gairyoku) {
    line(TextItem(g->Name) + "," + NumberItem(g->Pv) + NumberItem(g->Ph) + NumberItem(g->X) +
         NumberItem(g->y) + WholeItem(g->Tekiyou));
  }
}

// The items of the body read by the name of the field they fill, so that a read that stops can
// say where: each read names its field first.
class FieldReader {
 public:
  explicit FieldReader(ItemReader& items) : items_(items) {}

  // The input object the following fields belong to; rows are counted anew within it.
  void Part(basIO::InputPart part) {
    stop.part = part;
    stop.row = 0;
  }
  void Row(long row) { stop.row = row; }
  bool Flag(const char* member) {
    stop.member = member;
    return items_.ReadFlag();
  }
  std::string Text(const char* member) {
    stop.member = member;
    return items_.ReadText();
  }
  double Number(const char* member) {
    stop.member = member;
    return items_.ReadNumber();
  }
  long Whole(const char* member) {
    stop.member = member;
    return items_.ReadWhole();
  }
  void Numbers(std::initializer_list<std::pair<const char*, double*>> fields) {
    for (const auto& [member, value] : fields) *value = Number(member);
  }

  basIO::ReadStop stop;  // the field being read; where the read stopped when it failed

 private:
  ItemReader& items_;
};

// A new design holding the body read field by field in file order.
InputDesign ReadDesign(FieldReader& r) {
  using basIO::InputPart;
  InputDesign d;

  CInpJyoken& j = d.Jyoken;
  r.Part(InputPart::Jyoken);
  j.InpFlg = r.Flag("InpFlg");
  j.Title = r.Text("Title");
  r.Numbers({{"KH", &j.KH},
             {"N", &j.N},
             {"Ne", &j.Ne},
             {"Fa", &j.Fa},
             {"Fae", &j.Fae},
             {"Myu", &j.Myu},
             {"CB", &j.CB}});
  j.IsPp = r.Whole("IsPp");
  j.D = r.Number("D");

  CInpQa& q = d.Qa;
  r.Part(InputPart::Qa);
  q.InpFlg = r.Flag("InpFlg");
  r.Whole("Siji");  // 1 is the only way in use, whatever the file holds
  q.Siji = 1;
  r.Numbers({{"Qa", &q.Qa},
             {"Qae", &q.Qae},
             {"C", &q.C},
             {"Fai", &q.Fai},
             {"G1", &q.G1},
             {"G2", &q.G2},
             {"Df", &q.Df}});

  CInpZairyo& z = d.Zairyo;
  r.Part(InputPart::Zairyo);
  z.InpFlg = r.Flag("InpFlg");
  r.Numbers({{"Gs", &z.Gs},
             {"Gsat", &z.Gsat},
             {"Gsd", &z.Gsd},
             {"Fai", &z.Fai},
             {"C", &z.C},
             {"Gsf", &z.Gsf},
             {"Gsatf", &z.Gsatf},
             {"Gsdf", &z.Gsdf},
             {"Faif", &z.Faif},
             {"Cf", &z.Cf},
             {"Gc", &z.Gc},
             {"Sck", &z.Sck},
             {"Sca", &z.Sca},
             {"Scat", &z.Scat},
             {"Tca", &z.Tca},
             {"Scae", &z.Scae},
             {"Scate", &z.Scate},
             {"Tcae", &z.Tcae},
             {"Gw", &z.Gw}});

  CInpKeijyo& k = d.Keijyo;
  r.Part(InputPart::Keijyo);
  k.InpFlg = r.Flag("InpFlg");
  r.Numbers({{"H1", &k.H1},
             {"H2", &k.H2},
             {"B1", &k.B1},
             {"B2", &k.B2},
             {"B3", &k.B3},
             {"B4", &k.B4},
             {"Hwf", &k.Hwf},
             {"Hwb", &k.Hwb},
             {"Hwfe", &k.Hwfe},
             {"Hwbe", &k.Hwbe},
             {"Hs", &k.Hs}});

  CInpMorido& m = d.Morido;
  r.Part(InputPart::Morido);
  m.InpFlg = r.Flag("InpFlg");
  m.Morido = r.Whole("Morido");
  r.Numbers({{"N", &m.N},
             {"X", &m.X},
             {"Q", &m.Q},
             {"xe", &m.xe},
             {"Qe", &m.Qe},
             {"X1", &m.X1},
             {"X2", &m.X2},
             {"Ho", &m.Ho},
             {"Q1", &m.Q1},
             {"Q2", &m.Q2},
             {"Q3", &m.Q3},
             {"Q1e", &m.Q1e},
             {"Q2e", &m.Q2e},
             {"Q3e", &m.Q3e}});

  CInpTokki& t = d.Tokki;
  r.Part(InputPart::Tokki);
  t.InpFlg = r.Flag("InpFlg");
  t.IsTokki = r.Whole("IsTokki");
  r.Numbers({{"X", &t.X},
             {"B", &t.B},
             {"H", &t.H},
             {"Fai", &t.Fai},
             {"C", &t.C},
             {"Myu", &t.Myu},
             {"CB", &t.CB}});

  CInpSpMethod& s = d.SpMethod;
  r.Part(InputPart::SpMethod);
  s.InpFlg = r.Flag("InpFlg");
  s.Method = r.Whole("Method");
  s.Pe = r.Whole("Pe");
  s.DeltaSW = r.Whole("DeltaSW");
  s.Delta1 = r.Number("Delta1");
  s.Delta2 = r.Number("Delta2");
  s.Bunpu = r.Whole("Bunpu");
  s.KiridoSW = r.Whole("KiridoSW");
  r.Numbers({{"X", &s.X}, {"THT", &s.THT}, {"Fai", &s.Fai}});

  for (int state : {kNormalState, kSeismicState}) {
    CInpSp& sp = d.Sp[state];
    r.Part(state == kNormalState ? InputPart::Sp1 : InputPart::Sp2);
    sp.InpFlg = r.Flag("InpFlg");
    r.Numbers({{"Xp", &sp.Xp}, {"H", &sp.H}, {"Jei", &sp.Jei}, {"Delta", &sp.Delta}});
    sp.Pa.Clear();
    // No upper bound: the dialogs stop at 10 rows, a file may hold more. A count of 0 or less
    // reads no row; a count beyond the rows present ends in kErrInputPastEnd.
    const long count = r.Whole("Count");
    for (long i = 1; i <= count; ++i) {
      r.Row(i);
      clsInpSpPa pa;
      r.Numbers({{"H", &pa.H}, {"Delta", &pa.Delta}, {"PU", &pa.PU}, {"PL", &pa.PL}});
      sp.Pa.Add(pa);
    }
  }

  CInpSonota& o = d.Sonota;
  r.Part(InputPart::Sonota);
  o.InpFlg = r.Flag("InpFlg");
  o.Gairyoku.Clear();
  const long count = r.Whole("Count");
  for (long i = 1; i <= count; ++i) {
    r.Row(i);
    clsInpSonota g;
    g.Name = r.Text("Name");
    r.Numbers({{"Pv", &g.Pv}, {"Ph", &g.Ph}, {"X", &g.X}, {"y", &g.y}});
    g.Tekiyou = r.Whole("Tekiyou");
    o.Gairyoku.Add(std::move(g));
  }
  return d;
}

// The 1-based line of text on which the byte at position stands (a line ends at CR LF, a lone CR
// or a lone LF).
long LineAt(std::string_view text, size_t position) {
  long line = 1;
  for (size_t i = 0; i < position && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// The byte offset of the character at index (0-based) in a UTF-8 text; npos past its end.
size_t CharacterOffset(std::string_view utf8, size_t index) {
  size_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (seen++ == index) return i;
  }
  return std::string_view::npos;
}

}  // namespace

namespace basIO {

bool WriteInputFile(const std::string& path, const InputDesign& design, long& errOut) {
  try {
    Win32API::ReplaceFile(path, [&design](const std::string& tempPath) {
      TextFileWriter file(tempPath);
      WriteDesign(file, design);
      file.Close();
    });
    return true;
  } catch (const RunTimeError& e) {
    errOut = e.Number();
    return false;
  }
}

bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut) {
  ReadStop ignored;
  return ReadInputFile(path, design, errOut, ignored);
}

bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut, ReadStop& where) {
  where = ReadStop{};
  std::optional<TextFileReader> file;
  try {
    file.emplace(path);
    std::string header;
    for (int i = 0; i < 3; ++i) {  // magic and title, product, version: the caller checked them
      where.line = i + 1;
      if (!file->ReadLine(header)) throw RunTimeError(kErrInputPastEnd, "no header");
    }
    ItemReader items(file->Text(), file->Position());
    FieldReader fields(items);
    try {
      design = ReadDesign(fields);  // anything after the last field is ignored
    } catch (const RunTimeError&) {
      where = fields.stop;
      where.line = LineAt(file->Text(), items.ItemStart());
      throw;
    }
    return true;
  } catch (const RunTimeError& e) {
    if (!file) where.line = 0;  // the file itself could not be read
    errOut = e.Number();
    return false;
  }
}

RefusedFile ClassifyRefusedFile(const std::string& path) {
  std::string bytes;
  switch (ReadRegularFile(path, kMaxTextFileBytes, bytes)) {
    case 0:
      break;
    case kErrFileNotFound:
      return RefusedFile::Missing;
    default:
      return RefusedFile::Unreadable;
  }
  if (bytes.empty()) return RefusedFile::Empty;
  if (!bytes.starts_with(cp932::Encode(kMagicText))) return RefusedFile::NotInputFile;
  if (std::string text; !cp932::TryDecode(bytes, text)) return RefusedFile::NotText;
  return Win32API::ReadInputFileVersion(path) == "error" ? RefusedFile::NoVersion
                                                         : RefusedFile::OtherVersion;
}

}  // namespace basIO

namespace Win32API {

std::string ReadInputFileVersion(const std::string& path) {
  try {
    TextFileReader file(path);
    std::string line;
    for (int i = 0; i < 3; ++i) {
      if (!file.ReadLine(line)) return "error";
    }
    const size_t start = CharacterOffset(line, 32);
    if (start == std::string::npos) return "error";
    const std::string_view rest = std::string_view(line).substr(start);
    size_t last = rest.size() - 1;  // drop the last character, all of its bytes
    while (last > 0 && (static_cast<unsigned char>(rest[last]) & 0xC0) == 0x80) --last;
    return std::string(rest.substr(0, last));
  } catch (const RunTimeError&) {
    return "error";
  }
}

}  // namespace Win32API
