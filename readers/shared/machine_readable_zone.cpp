#include "readers/shared/machine_readable_zone.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "readers/shared/identity_number.h"

namespace {

constexpr std::size_t kLineLength = 30;
constexpr char16_t kFiller = u'<';

// The look-alikes of OCR-B that OCR confuses, letter first.
constexpr std::u16string_view kLookAlikes[] = {u"O0", u"I1", u"B8", u"S5", u"Z2", u"G6"};

bool IsZoneDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsZoneLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

int ZoneValue(char16_t c) {
  if (IsZoneDigit(c)) return c - u'0';
  if (IsZoneLetter(c)) return c - u'A' + 10;
  return c == kFiller ? 0 : -1;
}

// The other member of c's look-alike pair, or 0.
char16_t LookAlikeOf(char16_t c) {
  for (std::u16string_view pair : kLookAlikes) {
    if (pair[0] == c) return pair[1];
    if (pair[1] == c) return pair[0];
  }
  return 0;
}

// Where a zone field stands: line, first position (from 0), length.
struct Span {
  std::size_t line, start, length;
};

// ICAO 9303 TD1 positions.
constexpr Span kDocumentCode{0, 0, 2};
constexpr Span kIssuingState{0, 2, 3};
constexpr Span kDocumentNumber{0, 5, 9};
constexpr Span kDocumentNumberCheck{0, 14, 1};
constexpr Span kOptionalData{0, 15, 15};
constexpr Span kBirthDate{1, 0, 6};
constexpr Span kBirthDateCheck{1, 6, 1};
constexpr Span kSex{1, 7, 1};
constexpr Span kExpiryDate{1, 8, 6};
constexpr Span kExpiryDateCheck{1, 14, 1};
constexpr Span kNationality{1, 15, 3};
constexpr Span kOptionalData2{1, 18, 11};
constexpr Span kCompositeCheck{1, 29, 1};
constexpr Span kNames{2, 0, 30};

constexpr const char* kAnyCharacter = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<";
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kLettersOrFiller = "ABCDEFGHIJKLMNOPQRSTUVWXYZ<";
constexpr const char* kDigits = "0123456789";
constexpr const char* kDigitsOrFiller = "0123456789<";

// What each field may hold: a document code begins with A, C or I (ICAO
// 9303); the optional data of line 1 holds the Turkish identity number.
constexpr std::pair<Span, const char*> kFieldCharacters[] = {
    {{0, 0, 1}, "ACI"},
    {{0, 1, 1}, kLettersOrFiller},
    {kIssuingState, kLetters},
    {kDocumentNumber, kAnyCharacter},
    {kDocumentNumberCheck, kDigits},
    {kOptionalData, kDigitsOrFiller},
    {kBirthDate, kDigits},
    {kBirthDateCheck, kDigits},
    {kSex, "MF<"},
    {kExpiryDate, kDigits},
    {kExpiryDateCheck, kDigits},
    {kNationality, kLetters},
    {kOptionalData2, kAnyCharacter},
    {kCompositeCheck, kDigits},
    {kNames, kLettersOrFiller},
};

class ZoneMender {
 public:
  explicit ZoneMender(MachineReadableZone& zone) : zone_(zone) {}

  std::u16string_view Field(Span span) const {
    return std::u16string_view(zone_.lines[span.line]).substr(span.start, span.length);
  }

  // Digits only: a letter that looks like a digit becomes it. False when
  // anything but digits is left (fillers allowed where `fillers`).
  bool MendDigits(Span span, bool fillers = false) {
    return MendByKind(span, IsZoneDigit, fillers, [](char16_t c) { return IsZoneLetter(c) ? LookAlikeOf(c) : 0; });
  }

  // Letters and fillers only: a digit that looks like a letter becomes it.
  bool MendLetters(Span span) {
    return MendByKind(span, IsZoneLetter, true, [](char16_t c) { return IsZoneDigit(c) ? LookAlikeOf(c) : 0; });
  }

  bool CheckHolds(Span field, Span check) const { return ZoneCheckDigit(Field(field)) == Field(check)[0]; }

  // A field of letters and digits: when its check fails, the one look-alike
  // swap that makes it hold, if exactly one does.
  bool MendByCheckDigit(Span field, Span check) {
    if (CheckHolds(field, check)) return true;
    std::u16string& line = zone_.lines[field.line];
    std::vector<std::size_t> fits;
    for (std::size_t i = field.start; i < field.start + field.length; ++i) {
      const char16_t read = line[i];
      if (!LookAlikeOf(read)) continue;
      line[i] = LookAlikeOf(read);
      if (CheckHolds(field, check)) fits.push_back(i);
      line[i] = read;
    }
    if (fits.size() != 1) return false;  // none fits, or several and none is surer
    line[fits[0]] = LookAlikeOf(line[fits[0]]);
    ++zone_.mendedCharacters;
    return true;
  }

 private:
  template <typename IsKind, typename Mend>
  bool MendByKind(Span span, IsKind isKind, bool fillers, Mend mend) {
    bool ofKind = true;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
      char16_t& c = zone_.lines[span.line][i];
      if (isKind(c) || (fillers && c == kFiller)) continue;
      if (const char16_t mended = mend(c)) {
        c = mended;
        ++zone_.mendedCharacters;
      } else {
        ofKind = false;
      }
    }
    return ofKind;
  }

  MachineReadableZone& zone_;
};

// The line's text without the engine's blanks, or with its end mended.
std::u16string CleanedLine(std::u16string_view line) {
  std::u16string cleaned;
  for (char16_t c : line)
    if (c != u' ' && c != u'\t' && c != u'\r') cleaned.push_back(c);
  if (cleaned.size() == kLineLength - 1 && cleaned.back() == kFiller) cleaned.push_back(kFiller);
  while (cleaned.size() > kLineLength && cleaned.back() == kFiller) cleaned.pop_back();
  return cleaned;
}

std::vector<std::u16string> ZoneLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    if (std::u16string line = CleanedLine(text.substr(start, end - start)); !line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::u16string WithoutTrailingFillers(std::u16string_view field) {
  const std::size_t end = field.find_last_not_of(kFiller);
  return std::u16string(field.substr(0, end == std::u16string_view::npos ? 0 : end + 1));
}

// Fillers between words become blanks.
std::u16string NameWords(std::u16string_view field) {
  std::u16string words = WithoutTrailingFillers(field);
  std::replace(words.begin(), words.end(), kFiller, u' ');
  return words;
}

void SplitNames(MachineReadableZone& zone) {
  const std::u16string_view names = zone.lines[kNames.line];
  const std::size_t split = names.find(u"<<");
  zone.surname = NameWords(names.substr(0, split));
  if (split != std::u16string_view::npos) zone.givenNames = NameWords(names.substr(split + 2));
}

std::u16string CompositeCharacters(const ZoneMender& mender) {
  std::u16string characters;
  for (Span span : {kDocumentNumber, kDocumentNumberCheck, kOptionalData, kBirthDate, kBirthDateCheck, kExpiryDate,
                    kExpiryDateCheck, kOptionalData2})
    characters += mender.Field(span);
  return characters;
}

void VerifyChecks(MachineReadableZone& zone, ZoneMender& mender) {
  ZoneChecks& checks = zone.checks;
  bool kinds = mender.MendLetters(kDocumentCode) && mender.MendLetters(kIssuingState) && mender.MendLetters(kSex) &&
               mender.MendLetters(kNationality) && mender.MendLetters(kNames);
  kinds = mender.MendDigits(kDocumentNumberCheck) && kinds;
  kinds = mender.MendDigits(kOptionalData, true) && kinds;
  kinds = mender.MendDigits(kBirthDate) && mender.MendDigits(kBirthDateCheck) && kinds;
  kinds = mender.MendDigits(kExpiryDate) && mender.MendDigits(kExpiryDateCheck) && kinds;
  kinds = mender.MendDigits(kCompositeCheck) && kinds;
  const char16_t sex = mender.Field(kSex)[0];
  const char16_t documentKind = mender.Field(kDocumentCode)[0];
  checks.fieldKinds = kinds && (sex == u'M' || sex == u'F' || sex == kFiller) &&
                      (documentKind == u'I' || documentKind == u'A' || documentKind == u'C') &&
                      std::all_of(zone.lines.begin(), zone.lines.end(), [](const std::u16string& line) {
                        return std::all_of(line.begin(), line.end(), [](char16_t c) { return ZoneValue(c) >= 0; });
                      });

  checks.documentNumber = mender.MendByCheckDigit(kDocumentNumber, kDocumentNumberCheck);
  checks.birthDate = mender.CheckHolds(kBirthDate, kBirthDateCheck);
  checks.expiryDate = mender.CheckHolds(kExpiryDate, kExpiryDateCheck);
  checks.composite = ZoneCheckDigit(CompositeCharacters(mender)) == mender.Field(kCompositeCheck)[0];
  checks.identityNumber = IsValidIdentityNumber(WithoutTrailingFillers(mender.Field(kOptionalData)));
}

void CutFields(MachineReadableZone& zone, const ZoneMender& mender) {
  zone.documentCode = WithoutTrailingFillers(mender.Field(kDocumentCode));
  zone.issuingState = WithoutTrailingFillers(mender.Field(kIssuingState));
  zone.documentNumber = WithoutTrailingFillers(mender.Field(kDocumentNumber));
  zone.identityNumber = WithoutTrailingFillers(mender.Field(kOptionalData));
  zone.birthDate = mender.Field(kBirthDate);
  zone.sex = WithoutTrailingFillers(mender.Field(kSex));
  zone.expiryDate = mender.Field(kExpiryDate);
  zone.nationality = WithoutTrailingFillers(mender.Field(kNationality));
  SplitNames(zone);
}

std::string FailedChecks(const ZoneChecks& checks) {
  std::string failed;
  const std::pair<bool, const char*> named[] = {
      {checks.fieldKinds, "field kinds"},         {checks.documentNumber, "document number"},
      {checks.birthDate, "date of birth"},        {checks.expiryDate, "date of expiry"},
      {checks.identityNumber, "identity number"}, {checks.composite, "composite"},
  };
  for (const auto& [holds, name] : named) {
    if (holds) continue;
    failed += failed.empty() ? "failed checks: " : ", ";
    failed += name;
  }
  return failed;
}

}  // namespace

const char* ZoneCellCharacters(std::size_t line, std::size_t cell) {
  for (const auto& [span, characters] : kFieldCharacters)
    if (span.line == line && cell >= span.start && cell < span.start + span.length) return characters;
  return kAnyCharacter;
}

bool AreCheckTwins(char16_t a, char16_t b) {
  const char16_t low = std::min(a, b), high = std::max(a, b);
  return (low == u'8' && high == u'S') || (low == u'6' && high == u'G') || (low == u'<' && high == u'K');
}

char16_t ZoneCheckDigit(std::u16string_view characters) {
  constexpr int kWeights[] = {7, 3, 1};
  int sum = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const int value = ZoneValue(characters[i]);
    if (value < 0) return 0;
    sum += value * kWeights[i % 3];
  }
  return static_cast<char16_t>(u'0' + sum % 10);
}

MachineReadableZone ReadMachineReadableZone(std::u16string_view text) {
  MachineReadableZone zone;
  const std::vector<std::u16string> lines = ZoneLines(text);
  if (lines.size() != zone.lines.size()) {
    zone.problem = "expected 3 lines, found " + std::to_string(lines.size());
    return zone;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() != kLineLength) {
      zone.problem =
          "line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size()) + " characters, not 30";
      return zone;
    }
    zone.lines[i] = lines[i];
  }
  zone.wellFormed = true;
  ZoneMender mender(zone);
  VerifyChecks(zone, mender);
  CutFields(zone, mender);
  zone.problem = FailedChecks(zone.checks);
  zone.valid = zone.problem.empty();
  return zone;
}
