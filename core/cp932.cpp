#include "core/cp932.h"

#include <iconv.h>

#include <cerrno>

#include "core/run_time_error.h"

namespace cp932 {
namespace {

// One conversion through a fresh iconv descriptor; false on any character the table lacks. The
// output grows through a small fixed buffer, so converting a whole file allocates about the size of
// its result and nothing zero-filled in proportion to the input.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.reserve(in.size());
  char chunk[4096];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  // Converts what is left (null src: flushes the shift state) through the chunk into out.
  const auto pump = [&](char** source, size_t* sourceLeft) {
    for (;;) {
      char* dst = chunk;
      size_t dstLeft = sizeof chunk;
      const size_t r = iconv(cd, source, sourceLeft, &dst, &dstLeft);
      out.append(chunk, dst - chunk);
      if (r != static_cast<size_t>(-1)) return true;
      if (errno != E2BIG) return false;  // EILSEQ, or EINVAL for a cut sequence at the end
    }
  };
  const bool ok = pump(&src, &srcLeft) && pump(nullptr, nullptr);
  iconv_close(cd);
  if (!ok) out.clear();
  return ok;
}

}  // namespace

bool TryEncode(std::string_view utf8, std::string& out) {
  if (!Convert("CP932", "UTF-8", utf8, out)) {
    out.clear();
    return false;
  }
  return true;
}

bool TryDecode(std::string_view cp932Bytes, std::string& out) {
  if (!Convert("UTF-8", "CP932", cp932Bytes, out)) {
    out.clear();
    return false;
  }
  return true;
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
