// Code page 932 at the edges of the program: files and report columns. Text inside the program is
// UTF-8; these convert it with iconv's "CP932" table (which maps ①–⑳ and 0x8160 ↔ U+FF5E "～" as
// the reports expect) and measure it in CP932 bytes, the unit of every report column. Each thread
// keeps one converter per direction open for all its conversions, the short texts it converted to
// CP932 and the CP932 characters it decoded (a text is decoded from those, each character as iconv
// decoded it when first met); any thread may call these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// UTF-8 → CP932 bytes. A character CP932 cannot hold, or malformed UTF-8, is refused:
// the result is false and out is left empty; nothing is ever replaced silently.
bool TryEncode(std::string_view utf8, std::string& out);
// TryEncode of a text that must come back as itself, such as a path written in CP932 and read
// back to open the file: false also when the bytes read back as other characters. Code page 932
// writes "〜" (U+301C), "¥", "—", "−", "‖", "¢", "£", "¬" and "‾" but reads the bytes back as
// "～", "\", "―", "－", "∥", "￠", "￡", "￢" and "~": a path holding one of them names another
// file.
bool TryEncodeExactly(std::string_view utf8, std::string& out);
// TryEncodeExactly in its throwing form: RunTimeError kErrInvalidCall when it is false.
std::string EncodeExactly(std::string_view utf8);

// CP932 bytes → UTF-8; false for a byte sequence that is not CP932.
bool TryDecode(std::string_view cp932Bytes, std::string& out);

// The throwing forms: RunTimeError kErrInvalidCall on a character that cannot be converted.
std::string Encode(std::string_view utf8);
std::string Decode(std::string_view cp932Bytes);

// Width of a UTF-8 text in CP932 bytes (full-width 2, ASCII and half-width katakana 1);
// throws like Encode.
long ByteWidth(std::string_view utf8);

// True when b is the first byte of a two-byte CP932 character (0x81–0x9F, 0xE0–0xFC).
inline bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes of the CP932 character that starts at bytes[i]: 2 for a lead byte followed by another
// byte, else 1 (a lone lead byte at the end counts as a character).
inline std::size_t CharBytes(std::string_view bytes, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
}

}  // namespace cp932
