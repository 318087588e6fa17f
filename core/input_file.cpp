#include "core/input_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/checked.h"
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

// A new design holding the body read item by item in file order.
InputDesign ReadDesign(ItemReader& r) {
  InputDesign d;

  CInpJyoken& j = d.Jyoken;
  j.InpFlg = r.ReadFlag();
  j.Title = r.ReadText();
  for (double* v : {&j.KH, &j.N, &j.Ne, &j.Fa, &j.Fae, &j.Myu, &j.CB}) *v = r.ReadNumber();
  j.IsPp = r.ReadWhole();
  j.D = r.ReadNumber();

  CInpQa& q = d.Qa;
  q.InpFlg = r.ReadFlag();
  r.ReadWhole();  // Siji: 1 is the only way in use, whatever the file holds
  q.Siji = 1;
  for (double* v : {&q.Qa, &q.Qae, &q.C, &q.Fai, &q.G1, &q.G2, &q.Df}) *v = r.ReadNumber();

  CInpZairyo& z = d.Zairyo;
  z.InpFlg = r.ReadFlag();
  for (double* v : {&z.Gs, &z.Gsat, &z.Gsd, &z.Fai, &z.C, &z.Gsf, &z.Gsatf, &z.Gsdf, &z.Faif, &z.Cf,
                    &z.Gc, &z.Sck, &z.Sca, &z.Scat, &z.Tca, &z.Scae, &z.Scate, &z.Tcae, &z.Gw}) {
    *v = r.ReadNumber();
  }

  CInpKeijyo& k = d.Keijyo;
  k.InpFlg = r.ReadFlag();
  for (double* v :
       {&k.H1, &k.H2, &k.B1, &k.B2, &k.B3, &k.B4, &k.Hwf, &k.Hwb, &k.Hwfe, &k.Hwbe, &k.Hs}) {
    *v = r.ReadNumber();
  }

  CInpMorido& m = d.Morido;
  m.InpFlg = r.ReadFlag();
  m.Morido = r.ReadWhole();
  for (double* v : {&m.N, &m.X, &m.Q, &m.xe, &m.Qe, &m.X1, &m.X2, &m.Ho, &m.Q1, &m.Q2, &m.Q3,
                    &m.Q1e, &m.Q2e, &m.Q3e}) {
    *v = r.ReadNumber();
  }

  CInpTokki& t = d.Tokki;
  t.InpFlg = r.ReadFlag();
  t.IsTokki = r.ReadWhole();
  for (double* v : {&t.X, &t.B, &t.H, &t.Fai, &t.C, &t.Myu, &t.CB}) *v = r.ReadNumber();

  CInpSpMethod& s = d.SpMethod;
  s.InpFlg = r.ReadFlag();
  s.Method = r.ReadWhole();
  s.Pe = r.ReadWhole();
  s.DeltaSW = r.ReadWhole();
  s.Delta1 = r.ReadNumber();
  s.Delta2 = r.ReadNumber();
  s.Bunpu = r.ReadWhole();
  s.KiridoSW = r.ReadWhole();
  for (double* v : {&s.X, &s.THT, &s.Fai}) *v = r.ReadNumber();

  for (int state : {kNormalState, kSeismicState}) {
    CInpSp& sp = d.Sp[state];
    sp.InpFlg = r.ReadFlag();
    for (double* v : {&sp.Xp, &sp.H, &sp.Jei, &sp.Delta}) *v = r.ReadNumber();
    sp.Pa.Clear();
    // No upper bound: the dialogs stop at 10 rows, a file may hold more. A count of 0 or less
    // reads no row; a count beyond the rows present ends in kErrInputPastEnd.
    const long count = r.ReadWhole();
    for (long i = 1; i <= count; ++i) {
      clsInpSpPa pa;
      pa.H = r.ReadNumber();
      pa.Delta = r.ReadNumber();
      pa.PU = r.ReadNumber();
      pa.PL = r.ReadNumber();
      sp.Pa.Add(pa);
    }
  }

  CInpSonota& o = d.Sonota;
  o.InpFlg = r.ReadFlag();
  o.Gairyoku.Clear();
  const long count = r.ReadWhole();
  for (long i = 1; i <= count; ++i) {
    clsInpSonota g;
    g.Name = r.ReadText();
    g.Pv = r.ReadNumber();
    g.Ph = r.ReadNumber();
    g.X = r.ReadNumber();
    g.y = r.ReadNumber();
    g.Tekiyou = r.ReadWhole();
    o.Gairyoku.Add(std::move(g));
  }
  return d;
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
  try {
    TextFileReader file(path);
    std::string header;
    for (int i = 0; i < 3; ++i) {  // magic and title, product, version: the caller checked them
      if (!file.ReadLine(header)) throw RunTimeError(kErrInputPastEnd, "no header");
    }
    ItemReader items(file.Text(), file.Position());
    design = ReadDesign(items);  // anything after the last field is ignored
    return true;
  } catch (const RunTimeError& e) {
    errOut = e.Number();
    return false;
  }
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
