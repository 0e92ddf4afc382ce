#include "readers/shared/char_classes.h"

#include <locale.h>
#include <clocale>
#include <cwctype>
#include <string_view>

namespace {

// The readers must classify the same way whatever locale the host program
// set, so they use a locale of their own, made once and kept for the
// process's life.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (made == locale_t(0)) made = newlocale(LC_CTYPE_MASK, "C.utf8", locale_t(0));
    return made;  // null falls back to the ASCII-only "C" classes
  }();
  return static_cast<locale_t>(locale);
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsLetter(char16_t c) {
  if (IsDigit(c) || IsSurrogate(c)) return false;
  locale_t locale = UnicodeLocale();
  if (locale == locale_t(0)) return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
}

bool IsLetterOrDigit(char16_t c) { return IsDigit(c) || IsLetter(c); }

bool IsVisible(char16_t c) {
  if (IsSurrogate(c)) return false;
  locale_t locale = UnicodeLocale();
  if (locale == locale_t(0)) return c > 0x20 && c < 0x7F;
  return iswgraph_l(static_cast<wint_t>(c), locale) != 0;
}

bool IsSmallLetter(char16_t c) {
  constexpr std::u16string_view kTurkishSmallLetters = u"\u00e7\u011f\u0131\u00f6\u015f\u00fc";
  return (c >= u'a' && c <= u'z') || kTurkishSmallLetters.find(c) != std::u16string_view::npos;
}

bool IsCapitalLetter(char16_t c) { return IsLetter(c) && !IsSmallLetter(c); }

char16_t DigitLookingLike(char16_t c) {
  switch (c) {
    case u'O':
    case u'o':
    case u'D':
    case u'Q': return u'0';
    case u'I':
    case u'l':
    case u'|':
    case u'i':
    case u'İ': return u'1';
    case u'Z':
    case u'z': return u'2';
    case u'A': return u'4';
    case u'S':
    case u's':
    case u'$': return u'5';
    case u'G':
    case u'b': return u'6';
    case u'T': return u'7';
    case u'B': return u'8';
    case u'g':
    case u'q': return u'9';
    default: return 0;
  }
}
