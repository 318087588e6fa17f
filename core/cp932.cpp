#include "core/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/run_time_error.h"

namespace cp932 {
namespace {

// An iconv descriptor of one direction, opened at its first conversion and closed with its codec:
// opening one loads the conversion tables, which costs more than converting a line, and a print
// file is read line by line.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsOpen()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in whole into out; false on any character the table lacks (out is then empty). The
  // output grows through a small fixed buffer, so converting a whole file allocates about the size
  // of its result and nothing zero-filled in proportion to the input.
  bool Run(std::string_view in, std::string& out) {
    out.clear();
    if (!IsOpen()) return false;
    // ASCII is the same in both: most lines of the figure, page and print files are nothing else.
    if (IsAscii(in)) {
      out.assign(in);
      return true;
    }
    // Back to the initial state: a conversion that failed half-way leaves nothing for the next.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.reserve(in.size());
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    const bool ok = Pump(&src, &srcLeft, out) && Pump(nullptr, nullptr, out);
    if (!ok) out.clear();
    return ok;
  }

 private:
  bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  static bool IsAscii(std::string_view in) {
    for (unsigned char c : in) {
      if (c >= 0x80) return false;
    }
    return true;
  }

  // Converts what is left (null source: flushes the shift state) through a chunk into out.
  bool Pump(char** source, size_t* sourceLeft, std::string& out) {
    char chunk[4096];
    for (;;) {
      char* dst = chunk;
      size_t dstLeft = sizeof chunk;
      const size_t r = iconv(cd_, source, sourceLeft, &dst, &dstLeft);
      out.append(chunk, dst - chunk);
      if (r != static_cast<size_t>(-1)) return true;
      if (errno != E2BIG) return false;  // EILSEQ, or EINVAL for a cut sequence at the end
    }
  }

  iconv_t cd_;
};

// Short texts converted to CP932 so far, with their bytes: a report converts the same words (a
// verdict, a unit, a case's name, a figure's label) thousands of times, and a conversion costs
// many times a lookup. Bounded: it starts afresh when full.
class ShortTexts {
 public:
  static constexpr std::size_t kMaxTextBytes = 64;
  static constexpr std::size_t kMaxTexts = 4096;

  const std::string* Find(std::string_view utf8) const {
    const auto it = texts_.find(utf8);
    return it == texts_.end() ? nullptr : &it->second;
  }
  // The kept bytes, valid until the next Keep.
  const std::string& Keep(std::string_view utf8, std::string cp932Bytes) {
    if (texts_.size() >= kMaxTexts) texts_.clear();
    return texts_.emplace(std::string(utf8), std::move(cp932Bytes)).first->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

bool IsAsciiText(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

bool IsShortText(std::string_view utf8) { return utf8.size() <= ShortTexts::kMaxTextBytes; }

// The characters of CP932 decoded so far, by their bytes: a text is decoded character by
// character from this table, each character converted by iconv the first time it is met. CP932
// keeps no state from one character to the next, so a character decodes alone as it does within
// a text; a file of tens of thousands of characters holds some hundreds of distinct ones, under a
// few dozen lead bytes: the table holds a row of 256 only for a lead byte met.
class DecodedCharacters {
 public:
  enum class Found { Text, NotCp932, Long };

  // The UTF-8 of the character `bytes` (one byte, or a lead byte and the byte after it) into
  // utf8: Text; NotCp932 when CP932 has no such character; Long when it decodes to more than a
  // table entry holds (then the text is to be converted whole).
  Found Utf8(std::string_view bytes, std::string_view& utf8, Converter& fromCp932) {
    Entry& e = EntryOf(bytes);
    if (e.State == Learnt::Unknown) Learn(bytes, e, fromCp932);
    if (e.State == Learnt::Known) {
      utf8 = std::string_view(e.Bytes, e.Length);
      return Found::Text;
    }
    return e.State == Learnt::Refused ? Found::NotCp932 : Found::Long;
  }

 private:
  enum class Learnt : unsigned char { Unknown, Known, Refused, Long };
  struct Entry {
    Learnt State = Learnt::Unknown;
    unsigned char Length = 0;
    char Bytes[4] = {};
  };
  // Lead bytes 0x81–0x9F and 0xE0–0xFC, each with any second byte.
  static constexpr std::size_t kLeadBytes = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

  Entry& EntryOf(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return singles_[lead];
    const std::size_t row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
    std::unique_ptr<Row>& r = pairs_[row];
    if (!r) r = std::make_unique<Row>();
    return (*r)[static_cast<unsigned char>(bytes[1])];
  }

  static void Learn(std::string_view bytes, Entry& e, Converter& fromCp932) {
    std::string utf8;
    if (!fromCp932.Run(bytes, utf8)) {
      e.State = Learnt::Refused;
    } else if (utf8.size() > sizeof e.Bytes) {
      e.State = Learnt::Long;
    } else {
      e.State = Learnt::Known;
      e.Length = static_cast<unsigned char>(utf8.size());
      utf8.copy(e.Bytes, utf8.size());
    }
  }

  using Row = std::array<Entry, 256>;
  std::array<Entry, 256> singles_{};
  std::array<std::unique_ptr<Row>, kLeadBytes> pairs_;  // by lead byte, made when first met
};

// What the conversions of one thread keep from one call to the next: the two iconv descriptors
// and what they converted. Every layer of the program converts through the free functions below,
// and any thread may call them: no caller has an object of its own to hand down, an iconv
// descriptor converts for one caller at a time, and one codec shared by all would take a lock for
// every word. So each thread has its own, made at its first conversion and gone with the thread.
// Nothing in it changes what a conversion gives, only what it costs.
class Codec {
 public:
  static Codec& OfThisThread() {
    thread_local Codec codec;
    return codec;
  }

  Converter& ToCp932() {
    if (!toCp932_) toCp932_.emplace("CP932", "UTF-8");
    return *toCp932_;
  }
  Converter& FromCp932() {
    if (!fromCp932_) fromCp932_.emplace("UTF-8", "CP932");
    return *fromCp932_;
  }
  ShortTexts& Encoded() { return encoded_; }
  DecodedCharacters& Decoded() { return decoded_; }

 private:
  std::optional<Converter> toCp932_;
  std::optional<Converter> fromCp932_;
  ShortTexts encoded_;
  DecodedCharacters decoded_;
};

// The CP932 bytes of a short text that is not ASCII, converted once; null when CP932 cannot hold
// it.
const std::string* EncodedShortText(std::string_view utf8) {
  Codec& codec = Codec::OfThisThread();
  ShortTexts& texts = codec.Encoded();
  if (const std::string* known = texts.Find(utf8)) return known;
  std::string bytes;
  if (!codec.ToCp932().Run(utf8, bytes)) return nullptr;
  return &texts.Keep(utf8, std::move(bytes));
}

}  // namespace

bool TryEncode(std::string_view utf8, std::string& out) {
  if (!IsShortText(utf8) || IsAsciiText(utf8))
    return Codec::OfThisThread().ToCp932().Run(utf8, out);
  const std::string* bytes = EncodedShortText(utf8);
  if (!bytes) {
    out.clear();
    return false;
  }
  out = *bytes;
  return true;
}

bool TryEncodeExactly(std::string_view utf8, std::string& out) {
  std::string back;
  if (TryEncode(utf8, out) && TryDecode(out, back) && back == utf8) return true;
  out.clear();
  return false;
}

std::string EncodeExactly(std::string_view utf8) {
  std::string out;
  if (!TryEncodeExactly(utf8, out)) {
    throw RunTimeError(kErrInvalidCall, "text does not read back as itself in CP932");
  }
  return out;
}

bool TryDecode(std::string_view cp932Bytes, std::string& out) {
  out.clear();
  out.reserve(cp932Bytes.size() + cp932Bytes.size() / 2);
  Codec& codec = Codec::OfThisThread();
  DecodedCharacters& characters = codec.Decoded();
  std::size_t i = 0;
  while (i < cp932Bytes.size()) {
    // ASCII is the same in both: taken a run at a time.
    std::size_t ascii = i;
    while (ascii < cp932Bytes.size() && static_cast<unsigned char>(cp932Bytes[ascii]) < 0x80) {
      ++ascii;
    }
    out.append(cp932Bytes, i, ascii - i);
    i = ascii;
    if (i == cp932Bytes.size()) break;
    const std::size_t n = IsLeadByte(static_cast<unsigned char>(cp932Bytes[i])) ? 2 : 1;
    if (i + n > cp932Bytes.size()) break;  // a character cut off by the end: iconv refuses it
    std::string_view utf8;
    switch (characters.Utf8(cp932Bytes.substr(i, n), utf8, codec.FromCp932())) {
      case DecodedCharacters::Found::Text:
        out += utf8;
        i += n;
        continue;
      case DecodedCharacters::Found::NotCp932:
        break;
      case DecodedCharacters::Found::Long:
        return codec.FromCp932().Run(cp932Bytes, out);
    }
    break;
  }
  if (i == cp932Bytes.size()) return true;
  out.clear();
  return false;
}

std::string Encode(std::string_view utf8) {
  std::string out;
  if (!TryEncode(utf8, out)) throw RunTimeError(kErrInvalidCall, "text not representable in CP932");
  return out;
}

std::string Decode(std::string_view cp932Bytes) {
  std::string out;
  if (!TryDecode(cp932Bytes, out)) throw RunTimeError(kErrInvalidCall, "bytes are not CP932 text");
  return out;
}

long ByteWidth(std::string_view utf8) {
  if (IsAsciiText(utf8)) return static_cast<long>(utf8.size());
  if (IsShortText(utf8)) {
    const std::string* bytes = EncodedShortText(utf8);
    if (!bytes) throw RunTimeError(kErrInvalidCall, "text not representable in CP932");
    return static_cast<long>(bytes->size());
  }
  return static_cast<long>(Encode(utf8).size());
}

}  // namespace cp932
