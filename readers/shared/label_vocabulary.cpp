#include "readers/shared/label_vocabulary.h"

#include <algorithm>
#include <array>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/word_folding.h"

namespace {

constexpr int kNone = kNoField;

constexpr CardLabel kIdFrontLabels[] = {
    {u"T.C. Kimlik No", kIdFrontIdNumber},  {u"TC Kimlik No", kIdFrontIdNumber}, {u"Kimlik No", kIdFrontIdNumber},
    {u"Türkiye Cumhuriyeti", kNone},        {u"Nüfus Cüzdanı", kNone},           {u"Seri", kIdFrontSerial},
    {u"No", kIdFrontDocumentNumber},        {u"Soyadı", kIdFrontSurname},        {u"Adı", kIdFrontGivenName},
    {u"Baba Adı", kIdFrontFather},          {u"Ana Adı", kIdFrontMother},        {u"Doğum Yeri", kIdFrontBirthplace},
    {u"Doğum Tarihi", kIdFrontDateOfBirth},
};

// Words a hyphen or slash joins without blanks are one word to the engine:
// such forms are labels of their own.
constexpr CardLabel kIdBackLabels[] = {
    {u"Medeni Hali", kIdBackMaritalStatus},
    {u"Dini", kIdBackReligion},
    {u"İli", kIdBackProvince},
    {u"İlçesi", kIdBackDistrict},
    {u"Mahalle - Köy", kIdBackNeighbourhood},
    {u"Mahalle-Köy", kIdBackNeighbourhood},
    {u"Cilt No", kIdBackVolume},
    {u"Aile Sıra No", kIdBackFamilyRow},
    {u"Sıra No", kIdBackRow},
    {u"Verildiği Yer", kIdBackPlaceOfIssue},
    {u"Veriliş Nedeni", kIdBackReasonOfIssue},
    {u"Kayıt No", kIdBackRegistration},
    {u"Veriliş Tarihi", kIdBackDateOfIssue},
    {u"Nüfus Müdürü", kNone},
};

// The class has no place in the front's field list: it follows it in the
// schema.
constexpr int kFrontClass = kFrontFieldCount;

constexpr CardLabel kLicenceFrontLabels[] = {
    {u"Adı / Name", kFrontName},
    {u"Soyadı / Surname", kFrontSurname},
    {u"Ver. İl İlçe / Issued at Province County", kFrontPlaceOfIssue},
    {u"Belge No / Licence Number", kFrontLicenceNumber},
    {u"Ver. Tarihi / Date of Issue", kFrontDateOfIssue},
    {u"Kullandığı Cihaz ve Protezler / Devices", kFrontDevices},
    {u"Sınıfı / Class", kFrontClass},
    {u"Türkiye Cumhuriyeti", kNone},
    {u"Sürücü Belgesi / Driving Licence", kNone},
    {u"Issued at Province County", kFrontPlaceOfIssue},
    {u"Ver. İl İlçe", kFrontPlaceOfIssue},
    {u"Belge No", kFrontLicenceNumber},
    {u"Licence Number", kFrontLicenceNumber},
    {u"Ver. Tarihi", kFrontDateOfIssue},
    {u"Date of Issue", kFrontDateOfIssue},
    {u"Kullandığı Cihaz ve Protezler", kFrontDevices},
    {u"Soyadı", kFrontSurname},
    {u"Surname", kFrontSurname},
    {u"Adı", kFrontName},
    {u"Sınıfı", kFrontClass},
    {u"Devices", kFrontDevices},
    {u"Adı/Name", kFrontName},
    {u"Soyadı/Surname", kFrontSurname},
    {u"Name", kFrontName},
    {u"Class", kFrontClass},
};

constexpr CardLabel kLicenceBackLabels[] = {
    {u"T.C. Kimlik No", kBackIdentityNumber},
    {u"TC Kimlik No", kBackIdentityNumber},
    {u"İli - İlçesi", kBackProvinceDistrict},
    {u"Mahalle - Köy", kBackNeighbourhood},
    {u"Doğum Yeri - Tarihi", kBackBirthPlaceDate},
    {u"Baba Adı", kBackFather},
    {u"Ana Adı", kBackMother},
    {u"Kan Grubu", kBackBloodGroup},
    {u"Düzenleyen", kBackIssuer},
    {u"Cilt", kBackVolume},
    {u"Sayfa", kBackPage},
    {u"Kütük", kBackRegister},
    {u"İli-İlçesi", kBackProvinceDistrict},
    {u"Mahalle-Köy", kBackNeighbourhood},
    {u"Doğum Yeri-Tarihi", kBackBirthPlaceDate},
};

// The chip card prints every label in Turkish and English, one above its
// value; either half may reach the text alone.
constexpr CardLabel kChipFrontLabels[] = {
    {u"T.C. Kimlik No / TR Identity No", kChipFrontIdNumber},
    {u"T.C. Kimlik No", kChipFrontIdNumber},
    {u"TC Kimlik No", kChipFrontIdNumber},
    {u"TR Identity No", kChipFrontIdNumber},
    {u"Soyadı / Surname", kChipFrontSurname},
    {u"Soyadı", kChipFrontSurname},
    {u"Surname", kChipFrontSurname},
    {u"Adı / Given Name(s)", kChipFrontGivenNames},
    {u"Given Name(s)", kChipFrontGivenNames},
    {u"Adı", kChipFrontGivenNames},
    {u"Doğum Tarihi / Date of Birth", kChipFrontDateOfBirth},
    {u"Doğum Tarihi", kChipFrontDateOfBirth},
    {u"Date of Birth", kChipFrontDateOfBirth},
    {u"Cinsiyet / Gender", kChipFrontSex},
    {u"Cinsiyet", kChipFrontSex},
    {u"Gender", kChipFrontSex},
    {u"Seri No / Document No", kChipFrontDocumentNumber},
    {u"Seri No", kChipFrontDocumentNumber},
    {u"Document No", kChipFrontDocumentNumber},
    {u"Son Geçerlilik / Valid Until", kChipFrontExpiryDate},
    {u"Son Geçerlilik", kChipFrontExpiryDate},
    {u"Geçerlilik", kChipFrontExpiryDate},
    {u"Valid Until", kChipFrontExpiryDate},
    {u"Uyruğu / Nationality", kChipFrontNationality},
    {u"Uyruğu", kChipFrontNationality},
    {u"Nationality", kChipFrontNationality},
    {u"Türkiye Cumhuriyeti Kimlik Kartı", kNone},
    {u"Republic of Turkey Identity Card", kNone},
};

constexpr CardLabel kChipBackLabels[] = {
    {u"Anne Adı / Mother's Name", kChipBackMother},
    {u"Anne Adı", kChipBackMother},
    {u"Mother's Name", kChipBackMother},
    {u"Baba Adı / Father's Name", kChipBackFather},
    {u"Baba Adı", kChipBackFather},
    {u"Father's Name", kChipBackFather},
    {u"Veren Makam / Issued By", kChipBackIssuedBy},
    {u"Veren Makam", kChipBackIssuedBy},
    {u"Issued By", kChipBackIssuedBy},
};

// A word's letters as labels are compared: folded, with a digit read for a
// look-alike letter turned back ("N0" is "NO"), marks at its ends dropped,
// and "RN" as "M", which small print often reads for it ("Surarne").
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
  std::u16string merged;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool rn = out[i] == u'R' && i + 1 < out.size() && out[i + 1] == u'N';
    merged += rn ? u'M' : out[i];
    i += rn ? 1 : 0;
  }
  return merged;
}

bool IsMarkOnly(std::u16string_view word) { return std::none_of(word.begin(), word.end(), IsLetterOrDigit); }

bool HasLetter(std::u16string_view word) { return std::any_of(word.begin(), word.end(), IsLetter); }

}  // namespace

LabelFinder::LabelFinder(CardSide side) {
  for (const CardLabel& label : LabelsOf(side)) {
    Phrase phrase{{}, label.field};
    for (const std::u16string& word : WordsOf(label.text)) {
      if (!IsMarkOnly(word)) phrase.words.push_back(Comparable(word));
    }
    phrases_.push_back(std::move(phrase));
  }
  // Longest first: "Baba Adı" before "Adı".
  std::stable_sort(phrases_.begin(), phrases_.end(),
                   [](const Phrase& a, const Phrase& b) { return a.words.size() > b.words.size(); });
  // Only sides whose labels end in "No" glue it to a number.
  glueNo_ = std::any_of(phrases_.begin(), phrases_.end(),
                        [](const Phrase& p) { return !p.words.empty() && p.words.back() == u"NO"; });
}

namespace {

bool WordMatches(std::u16string_view word, std::u16string_view label, bool phraseOfSeveral, std::vector<int>& row) {
  if (word == label) return true;
  // Small print loses a label's last letter ("İl" for "İli").
  constexpr std::size_t kShortestCut = 2;
  if (word.size() >= kShortestCut && word.size() + 1 == label.size() && label.starts_with(word)) return true;
  const std::size_t forgivenFrom = phraseOfSeveral ? 4 : 6;
  return label.size() >= forgivenFrom && BoundedDistance(word, label, 1, row) <= 1;
}

// The marks from `at` on.
std::size_t SkipMarks(const std::vector<std::u16string>& words, std::size_t at) {
  while (at < words.size() && IsMarkOnly(words[at])) ++at;
  return at;
}

// A label of several words that the engine read as one ("SıraNo"): the
// word against the phrase's words written together, forgiving one letter
// as in a label of several words.
bool MatchesRunTogether(std::u16string_view word, const LabelFinder::Phrase& phrase, std::vector<int>& row) {
  if (phrase.words.size() < 2) return false;
  std::u16string together;
  for (const std::u16string& label : phrase.words) together += label;
  return WordMatches(Comparable(word), together, true, row);
}

// The line's words from `from` on that make up `phrase`, counting the marks
// between and after them; 0 when they do not.
std::size_t MatchLength(const std::vector<std::u16string>& words, std::size_t from, const LabelFinder::Phrase& phrase,
                        std::vector<int>& row) {
  if (from < words.size() && HasLetter(words[from]) && MatchesRunTogether(words[from], phrase, row)) {
    return SkipMarks(words, from + 1) - from;
  }
  std::size_t at = from;
  for (const std::u16string& label : phrase.words) {
    at = SkipMarks(words, at);
    if (at == words.size() || !HasLetter(words[at])) return 0;
    if (!WordMatches(Comparable(words[at]), label, phrase.words.size() > 1, row)) return 0;
    ++at;
  }
  return SkipMarks(words, at) - from;
}

// "NO863": a label's "No" glued to the digits of its value, marks after
// them allowed ("NO863.").
bool IsNumberGluedToNo(std::u16string_view word) {
  if (word.size() <= 2 || Comparable(word.substr(0, 2)) != u"NO" || !IsLetter(word[0])) return false;
  const auto digitsEnd = std::find_if_not(word.begin() + 2, word.end(), IsDigit);
  return digitsEnd != word.begin() + 2 && std::none_of(digitsEnd, word.end(), IsLetterOrDigit);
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

}  // namespace

LabelledWords LabelFinder::Find(std::u16string_view line) const {
  LabelledWords found{WordsApart(line, glueNo_), {}};
  std::vector<int> row;
  for (std::size_t i = 0; i < found.words.size();) {
    std::size_t length = 0;
    int field = kNoField;
    for (const Phrase& phrase : phrases_) {
      if ((length = MatchLength(found.words, i, phrase, row)) > 0) {
        field = phrase.field;
        break;
      }
    }
    if (length == 0) {
      ++i;
      continue;
    }
    found.labels.push_back({i, i + length, field});
    i += length;
  }
  return found;
}

std::span<const CardLabel> LabelsOf(CardSide side) {
  switch (side) {
    case CardSide::kIdFront: return kIdFrontLabels;
    case CardSide::kIdBack: return kIdBackLabels;
    case CardSide::kLicenceFront: return kLicenceFrontLabels;
    case CardSide::kLicenceBack: return kLicenceBackLabels;
    // read by their field numbers and table rows (readers/cardlicence)
    case CardSide::kCardLicenceFront:
    case CardSide::kCardLicenceBack: return {};
    case CardSide::kChipFront: return kChipFrontLabels;
    case CardSide::kChipBack: return kChipBackLabels;
  }
  return {};
}

namespace {

// The words of a line outside its label runs.
std::vector<std::u16string> WordsOutsideLabels(const LabelledWords& line) {
  std::vector<std::u16string> kept;
  std::size_t at = 0;
  for (const LabelRun& run : line.labels) {
    kept.insert(kept.end(), line.words.begin() + at, line.words.begin() + run.first);
    at = run.end;
  }
  kept.insert(kept.end(), line.words.begin() + at, line.words.end());
  return kept;
}

}  // namespace

std::u16string& RemoveLabelText(std::u16string& text, CardSide side) {
  const LabelFinder finder(side);
  std::u16string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    const std::size_t endLength = text.substr(end).starts_with(u"\r\n") ? 2 : (end < text.size() ? 1 : 0);
    const LabelledWords found = finder.Find(line);
    if (found.labels.empty()) {
      out.append(line).append(text, end, endLength);
    } else if (const std::vector<std::u16string> kept = WordsOutsideLabels(found); !kept.empty()) {
      out.append(JoinWords(kept.begin(), kept.end())).append(text, end, endLength);
    }
    if (end == text.size()) break;
    start = end + endLength;
  }
  text = std::move(out);
  return text;
}
