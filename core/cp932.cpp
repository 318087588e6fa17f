#include "core/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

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
  void Keep(std::string_view utf8, const std::string& cp932Bytes) {
    if (texts_.size() >= kMaxTexts) texts_.clear();
    texts_.emplace(std::string(utf8), cp932Bytes);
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

bool TryEncode(std::string_view utf8, std::string& out) {
  if (utf8.size() > ShortTexts::kMaxTextBytes || IsAsciiText(utf8)) {
    return ToCp932().Run(utf8, out);
  }
  ShortTexts& texts = EncodedTexts();
  if (const std::string* known = texts.Find(utf8)) {
    out = *known;
    return true;
  }
  if (!ToCp932().Run(utf8, out)) return false;
  texts.Keep(utf8, out);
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

long ByteWidth(std::string_view utf8) { return static_cast<long>(Encode(utf8).size()); }

}  // namespace cp932
