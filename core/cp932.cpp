#include "core/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "core/run_time_error.h"

namespace cp932 {
namespace {

// One conversion through a fresh iconv descriptor; false on any character the table lacks.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> buffer(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buffer.data();
  size_t dstLeft = buffer.size();
  bool ok = true;
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
      ok = false;  // EILSEQ, EINVAL (cut sequence) or E2BIG (cannot happen at 4x)
      break;
    }
  }
  if (ok && iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) ok = false;
  iconv_close(cd);
  if (ok) out.assign(buffer.data(), dst - buffer.data());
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
