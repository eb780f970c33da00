// SPDX-License-Identifier: GPL-3.0-or-later
// Echoed texts: UTF-8 sequences checked one by one, controls written in hexadecimal.
#include "almanac/echoed_text.h"

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

void append_hex(std::string& out, unsigned char byte) {
  out += "\\x";
  out += HEX[byte >> 4U];
  out += HEX[byte & 0xFU];
}

// The length of the valid UTF-8 sequence at the start of text (a printable character), or
// 0 when it does not begin one. Overlong forms, surrogates and C1 controls count as none.
std::size_t utf8_length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) return 0;
    code = (code << 6U) | (next & 0x3FU);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool c1 = code >= 0x80 && code <= 0x9F;
  if (overlong || surrogate || c1 || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string echoed_text(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  while (!text.empty()) {
    if (chars == max_chars) return out + "...";
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t taken = 1;
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[0];
    } else if (const std::size_t length = byte >= 0x80 ? utf8_length(text) : 0; length > 0) {
      out.append(text.substr(0, length));
      taken = length;
    } else {
      append_hex(out, byte);
    }
    text.remove_prefix(taken);
    ++chars;
  }
  return out;
}
