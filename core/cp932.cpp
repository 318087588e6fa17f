#include "core/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/run_time_error.h"

namespace cp932 {
namespace {

// An iconv descriptor of one direction, opened once per thread at its first conversion and closed
// when the thread ends: opening one loads the conversion tables, which costs more than converting
// a line, and a print file is read line by line. A descriptor is never shared between threads.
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

// Short texts converted to CP932 so far on this thread, with their bytes: a report converts the
// same words (a verdict, a unit, a case's name, a figure's label) thousands of times, and a
// conversion costs many times a lookup. Bounded: it starts afresh when full.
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

ShortTexts& EncodedTexts() {
  thread_local ShortTexts texts;
  return texts;
}

bool IsAsciiText(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

Converter& ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

}  // namespace

namespace {

// The CP932 bytes of a short text that is not ASCII, converted once per thread; null when CP932
// cannot hold it.
const std::string* EncodedShortText(std::string_view utf8) {
  ShortTexts& texts = EncodedTexts();
  if (const std::string* known = texts.Find(utf8)) return known;
  std::string bytes;
  if (!ToCp932().Run(utf8, bytes)) return nullptr;
  return &texts.Keep(utf8, std::move(bytes));
}

bool IsShortText(std::string_view utf8) { return utf8.size() <= ShortTexts::kMaxTextBytes; }

}  // namespace

bool TryEncode(std::string_view utf8, std::string& out) {
  if (!IsShortText(utf8) || IsAsciiText(utf8)) return ToCp932().Run(utf8, out);
  const std::string* bytes = EncodedShortText(utf8);
  if (!bytes) {
    out.clear();
    return false;
  }
  out = *bytes;
  return true;
}

bool TryDecode(std::string_view cp932Bytes, std::string& out) {
  return FromCp932().Run(cp932Bytes, out);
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
