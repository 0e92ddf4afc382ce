#pragma once
// One schema per card side: every field's stable key, its printed result
// label, its working room and the kind of value it holds, in the order of
// the side's field list and result file. Extractors index field lists with
// the enums below; writers, checks, cardread, the launcher's hand-off, the
// benchmark and the tests read labels and kinds from SchemaOf().
#include <cstddef>
#include <span>
#include <string_view>

enum class CardSide { kIdFront, kIdBack, kLicenceFront, kLicenceBack, kCardLicenceFront, kCardLicenceBack, kChipFront, kChipBack };

enum IdFrontField {
  kIdFrontSerial,
  kIdFrontDocumentNumber,
  kIdFrontIdNumber,
  kIdFrontSurname,
  kIdFrontGivenName,
  kIdFrontFather,
  kIdFrontMother,
  kIdFrontBirthplace,
  kIdFrontDateOfBirth,
  kIdFrontFieldCount,
};

enum IdBackField {
  kIdBackMaritalStatus,
  kIdBackReligion,
  kIdBackProvince,
  kIdBackDistrict,
  kIdBackNeighbourhood,
  kIdBackVolume,
  kIdBackFamilyRow,
  kIdBackRow,
  kIdBackPlaceOfIssue,
  kIdBackReasonOfIssue,
  kIdBackRegistration,
  kIdBackDateOfIssue,
  kIdBackFieldCount,
};

// The front list holds the six printed values; the class letter, written
// after them, comes from the class step (its schema entry is the seventh).
enum LicenceFrontField {
  kFrontName,
  kFrontSurname,
  kFrontPlaceOfIssue,
  kFrontLicenceNumber,
  kFrontDateOfIssue,
  kFrontDevices,
  kFrontFieldCount,
};

enum LicenceBackField {
  kBackProvinceDistrict,
  kBackNeighbourhood,
  kBackVolume,
  kBackPage,
  kBackRegister,
  kBackFather,
  kBackMother,
  kBackBirthPlaceDate,
  kBackBloodGroup,
  kBackIssuer,
  kBackIdentityNumber,
  kBackFieldCount,
};

// The card-format licence's front, in the order of its printed field
// numbers; field 3 holds two values.
enum CardLicenceFrontField {
  kCardFrontSurname,         // 1.
  kCardFrontGivenName,       // 2.
  kCardFrontDateOfBirth,     // 3., its date
  kCardFrontPlaceOfBirth,    // 3., its place
  kCardFrontDateOfIssue,     // 4a.
  kCardFrontDateOfExpiry,    // 4b.
  kCardFrontAuthority,       // 4c.
  kCardFrontIdNumber,        // 4d.
  kCardFrontLicenceNumber,   // 5.
  kCardFrontCategories,      // 9.
  kCardFrontFieldCount,
};

// The card-format licence's back: one field per row of its table of
// categories, in printed order (M, A1, ... G).
inline constexpr std::size_t kCardBackFieldCount = 17;

// The chip identity card (bank-card size, machine-readable zone on the back).
enum ChipFrontField {
  kChipFrontIdNumber,
  kChipFrontSurname,
  kChipFrontGivenNames,
  kChipFrontDateOfBirth,
  kChipFrontSex,
  kChipFrontDocumentNumber,
  kChipFrontExpiryDate,
  kChipFrontNationality,
  kChipFrontFieldCount,
};

// The zone's three lines are handed over only when every check digit holds;
// its status says whether it was read, failed its checks or was not found.
enum ChipBackField {
  kChipBackMother,
  kChipBackFather,
  kChipBackIssuedBy,
  kChipBackZoneLine1,
  kChipBackZoneLine2,
  kChipBackZoneLine3,
  kChipBackZoneStatus,
  kChipBackFieldCount,
};

// What a value is, for the checks and spelling lists that apply to it.
enum class ValueKind {
  kText,            // free text (devices)
  kNeighbourhood,   // a neighbourhood or village name
  kSerial,          // a letter and two digits
  kNumber,          // digits only
  kIdentityNumber,  // eleven digits with check digits
  kName,            // a Turkish given name or surname
  kPlace,           // a province or district
  kPlaceAndDate,    // a place, a dash, a date
  kDate,            // DD.MM.YYYY
  kMaritalStatus,
  kReligion,
  kIssueReason,
  kBloodGroup,
  kLicenceClass,
  kLicenceCategories,  // licence categories separated by blanks ("B BE C1")
  kCategoryDates,      // a category's row: first issue, expiry, restriction codes
  kSex,             // "K/F" or "E/M", as the chip card prints it
  kDocumentNumber,  // nine capital letters and digits
  kNationality,     // "T.C./TUR": a country's short name and its three-letter code
  kZoneLine,        // thirty characters of "A"-"Z", "0"-"9" and "<"
  kZoneStatus,      // "GEÇERLİ" or "HATALI"
};

struct FieldSpec {
  std::string_view key;       // stable, for JSON and traces: "surname"
  std::u16string_view label;  // as printed in the result file, without " / "
  std::size_t units;          // working room, terminator included; 0 when unbounded
  ValueKind kind;
};

struct SideSchema {
  CardSide side;
  std::string_view name;              // "id-front"
  std::span<const FieldSpec> fields;  // in field-list and result-file order
  // The hand-off file's lines in order, each found as the first result line
  // that contains this text; a longer text that contains a shorter one comes
  // before it ("SOYADI" before "ADI").
  std::span<const std::u16string_view> handOffMatches;
};

/// The schema of `side`; the returned reference lives as long as the program.
const SideSchema& SchemaOf(CardSide side);

/// The text between a label and its value in a result file.
inline constexpr std::u16string_view kLabelSeparator = u" / ";
