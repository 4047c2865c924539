/*
 * Works on UTF-8 as raw bytes: decoding is lenient and never fails, while the validity check
 * rejects anything not well-formed. Stripping break marks and trimming blanks match whole byte
 * sequences, which in valid UTF-8 cannot begin inside another character.
 */
#include "platform/ui/utf8.h"

namespace vorn::ui {

std::u32string DecodeUtf8(std::string_view text)
{
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = lead;
    // ASCII, stray continuation bytes and leads C0, C1 and F5..FF leave extra at 0 and fall
    // through to the single-byte path below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      c = lead & 0x07u;
    }
    // The last continuation byte sits at i + extra, so that index must be below the size: for E3
    // 81 alone, i + 2 equals 2 and the lead is kept as a lone byte.
    bool valid = extra > 0 && i + extra < text.size();
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0u) != 0x80u) valid = false;
      c = (c << 6) | (cont & 0x3Fu);
    }
    if (valid) {
      out.push_back(c);
      i += extra + 1;
    } else {
      // Only the lead is emitted and skipped, so the next byte is tried again as a lead: E3 41
      // yields U+00E3, then 'A'.
      out.push_back(lead);
      ++i;
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text)
{
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The range of the second byte narrows for the leads whose plain range
    // would allow an overlong form, a surrogate or a code point above U+10FFFF.
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;  // a continuation byte, C0, C1 or F5..FF as lead
    }
    if (i + extra >= text.size()) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // E0 80 80, an overlong form of U+0000, fails here because 80 is below A0; ED A0 80, a
    // surrogate, fails because A0 is above 9F.
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u) return false;
    }
    i += extra + 1;
  }
  return true;
}

bool IsFullWidth(char32_t c)
{
  if (c >= 0xFF61 && c <= 0xFF9F) return false;  // half-width katakana
  return (c >= 0x1100 && c <= 0x115F) ||          // Hangul jamo
         (c >= 0x2E80 && c <= 0xA4CF) ||          // CJK radicals .. Yi: kana, ideographs
         (c >= 0xAC00 && c <= 0xD7A3) ||          // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||          // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||          // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||          // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||
         c == 0x2015;                             // the horizontal bar of empty cells
}

std::string WithoutBreakMarks(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, kBreakMark.size()) == kBreakMark) {
      at += kBreakMark.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string CaptionAsName(std::string_view caption)
{
  std::string name = WithoutBreakMarks(caption);
  for (char& c : name) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  constexpr std::string_view kIdeographicSpace = "\u3000";
  bool trimmed = true;
  // Loops until a pass trims nothing, so mixed blanks come off in any order: a caption starting
  // with an ideographic space and then a plain blank loses both.
  while (trimmed) {
    trimmed = false;
    if (!name.empty() && name.front() == ' ') {
      name.erase(0, 1);
      trimmed = true;
    }
    if (!name.empty() && name.back() == ' ') {
      name.pop_back();
      trimmed = true;
    }
    if (name.starts_with(kIdeographicSpace)) {
      name.erase(0, kIdeographicSpace.size());
      trimmed = true;
    }
    if (name.ends_with(kIdeographicSpace)) {
      name.erase(name.size() - kIdeographicSpace.size());
      trimmed = true;
    }
  }
  return name;
}

}  // namespace vorn::ui
