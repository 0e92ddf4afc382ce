#include "readers/shared/label_vocabulary.h"

#include <algorithm>
#include <array>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/word_folding.h"

namespace {

constexpr std::array<std::u16string_view, 13> kIdFrontLabels = {u"T.C. Kimlik No",
                                                                u"TC Kimlik No",
                                                                u"Kimlik No",
                                                                u"Türkiye Cumhuriyeti",
                                                                u"Nüfus Cüzdanı",
                                                                u"Seri",
                                                                u"No",
                                                                u"Soyadı",
                                                                u"Adı",
                                                                u"Baba Adı",
                                                                u"Ana Adı",
                                                                u"Doğum Yeri",
                                                                u"Doğum Tarihi"};

// Words a hyphen or slash joins without blanks are one word to the engine:
// such forms are labels of their own.
constexpr std::array<std::u16string_view, 14> kIdBackLabels = {
    u"Medeni Hali", u"Dini",           u"İli",          u"İlçesi",        u"Mahalle - Köy",
    u"Cilt No",     u"Aile Sıra No",   u"Sıra No",      u"Verildiği Yer", u"Veriliş Nedeni",
    u"Kayıt No",    u"Veriliş Tarihi", u"Nüfus Müdürü", u"Mahalle-Köy"};

constexpr std::array<std::u16string_view, 25> kLicenceFrontLabels = {u"Adı / Name",
                                                                     u"Soyadı / Surname",
                                                                     u"Ver. İl İlçe / Issued at Province County",
                                                                     u"Belge No / Licence Number",
                                                                     u"Ver. Tarihi / Date of Issue",
                                                                     u"Kullandığı Cihaz ve Protezler / Devices",
                                                                     u"Sınıfı / Class",
                                                                     u"Türkiye Cumhuriyeti",
                                                                     u"Sürücü Belgesi / Driving Licence",
                                                                     u"Issued at Province County",
                                                                     u"Ver. İl İlçe",
                                                                     u"Belge No",
                                                                     u"Licence Number",
                                                                     u"Ver. Tarihi",
                                                                     u"Date of Issue",
                                                                     u"Kullandığı Cihaz ve Protezler",
                                                                     u"Soyadı",
                                                                     u"Surname",
                                                                     u"Adı",
                                                                     u"Sınıfı",
                                                                     u"Devices",
                                                                     u"Adı/Name",
                                                                     u"Soyadı/Surname",
                                                                     u"Name",
                                                                     u"Class"};

constexpr std::array<std::u16string_view, 15> kLicenceBackLabels = {
    u"T.C. Kimlik No", u"TC Kimlik No", u"İli - İlçesi", u"Mahalle - Köy", u"Doğum Yeri - Tarihi",
    u"Baba Adı",       u"Ana Adı",      u"Kan Grubu",    u"Düzenleyen",    u"Cilt",
    u"Sayfa",          u"Kütük",        u"İli-İlçesi",   u"Mahalle-Köy",   u"Doğum Yeri-Tarihi"};

// A word's letters as labels are compared: folded, with a digit read for a
// look-alike letter turned back ("N0" is "NO"), marks at its ends dropped.
std::u16string Comparable(std::u16string_view word) {
  std::u16string out;
  for (char16_t c : word) {
    switch (c) {
      case u'0': out += u'O'; break;
      case u'1': out += u'I'; break;
      case u'5': out += u'S'; break;
      case u'8': out += u'B'; break;
      default:
        if (IsLetter(c)) out += FoldedLetter(c);
    }
  }
  return out;
}

bool IsMarkOnly(std::u16string_view word) { return std::none_of(word.begin(), word.end(), IsLetterOrDigit); }

bool HasLetter(std::u16string_view word) { return std::any_of(word.begin(), word.end(), IsLetter); }

struct Phrase {
  std::vector<std::u16string> words;  // Comparable forms, marks left out
};

std::vector<Phrase> PhrasesOf(CardSide side) {
  std::vector<Phrase> phrases;
  for (std::u16string_view text : LabelPhrasesOf(side)) {
    Phrase phrase;
    for (const std::u16string& word : WordsOf(text)) {
      if (!IsMarkOnly(word)) phrase.words.push_back(Comparable(word));
    }
    phrases.push_back(std::move(phrase));
  }
  // Longest first: "Baba Adı" before "Adı".
  std::stable_sort(phrases.begin(), phrases.end(),
                   [](const Phrase& a, const Phrase& b) { return a.words.size() > b.words.size(); });
  return phrases;
}

bool WordMatches(std::u16string_view word, std::u16string_view label, bool phraseOfSeveral, std::vector<int>& row) {
  if (word == label) return true;
  const std::size_t forgivenFrom = phraseOfSeveral ? 4 : 6;
  return label.size() >= forgivenFrom && BoundedDistance(word, label, 1, row) <= 1;
}

// The line's words from `from` on that make up `phrase`, counting the marks
// between and after them; 0 when they do not.
std::size_t MatchLength(const std::vector<std::u16string>& words, std::size_t from, const Phrase& phrase,
                        std::vector<int>& row) {
  std::size_t at = from;
  for (const std::u16string& label : phrase.words) {
    while (at < words.size() && IsMarkOnly(words[at])) ++at;
    if (at == words.size() || !HasLetter(words[at])) return 0;
    if (!WordMatches(Comparable(words[at]), label, phrase.words.size() > 1, row)) return 0;
    ++at;
  }
  while (at < words.size() && IsMarkOnly(words[at])) ++at;
  return at - from;
}

// "NO863": a label's "No" glued to the digits of its value.
bool IsNumberGluedToNo(std::u16string_view word) {
  return word.size() > 2 && Comparable(word.substr(0, 2)) == u"NO" && IsLetter(word[0]) &&
         std::all_of(word.begin() + 2, word.end(), IsDigit);
}

// The line's words, a label's "No" glued to its value's digits apart.
std::vector<std::u16string> WordsApart(std::u16string_view line, bool glueNo) {
  std::vector<std::u16string> words;
  for (std::u16string& word : WordsOf(line)) {
    if (glueNo && IsNumberGluedToNo(word)) {
      words.push_back(word.substr(0, 2));
      words.push_back(word.substr(2));
    } else {
      words.push_back(std::move(word));
    }
  }
  return words;
}

// The words of a line without its labels; `changed` tells whether any went.
std::vector<std::u16string> WordsWithoutLabels(const std::vector<std::u16string>& words,
                                               const std::vector<Phrase>& phrases, bool& changed) {
  std::vector<std::u16string> kept;
  std::vector<int> row;
  for (std::size_t i = 0; i < words.size();) {
    std::size_t length = 0;
    for (const Phrase& phrase : phrases) {
      if ((length = MatchLength(words, i, phrase, row)) > 0) break;
    }
    if (length > 0) {
      changed = true;
      i += length;
    } else {
      kept.push_back(words[i++]);
    }
  }
  return kept;
}

}  // namespace

std::span<const std::u16string_view> LabelPhrasesOf(CardSide side) {
  switch (side) {
    case CardSide::kIdFront: return kIdFrontLabels;
    case CardSide::kIdBack: return kIdBackLabels;
    case CardSide::kLicenceFront: return kLicenceFrontLabels;
    case CardSide::kLicenceBack: return kLicenceBackLabels;
  }
  return {};
}

std::u16string& RemoveLabelText(std::u16string& text, CardSide side) {
  const std::vector<Phrase> phrases = PhrasesOf(side);
  // Only sides whose labels end in "No" glue it to a number.
  const bool glueNo = std::any_of(phrases.begin(), phrases.end(),
                                  [](const Phrase& p) { return !p.words.empty() && p.words.back() == u"NO"; });
  std::u16string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    const std::size_t endLength = text.substr(end).starts_with(u"\r\n") ? 2 : (end < text.size() ? 1 : 0);
    bool changed = false;
    const std::vector<std::u16string> kept = WordsWithoutLabels(WordsApart(line, glueNo), phrases, changed);
    if (!changed) {
      out.append(line).append(text, end, endLength);
    } else if (!kept.empty()) {
      out.append(JoinWords(kept.begin(), kept.end())).append(text, end, endLength);
    }
    if (end == text.size()) break;
    start = end + endLength;
  }
  text = std::move(out);
  return text;
}
