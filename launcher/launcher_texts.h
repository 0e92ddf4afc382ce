#pragma once
// The launcher's own texts and file names, exactly as the front office and
// the clerk know them.
#include <string_view>

namespace launcher {

inline constexpr std::u16string_view kApplicationTitle = u"Tervanik Bilişim";
inline constexpr std::u16string_view kFormCaption = u"Pasaport - Kimlik - Ehliyet Tarama ve Aktarım Programı";
inline constexpr std::u16string_view kTrayHint = u"Kimlik okunuyor........";

inline constexpr std::u16string_view kMenuIdFront = u"KİMLİK - ÖN";
inline constexpr std::u16string_view kMenuIdBack = u"KİMLİK - ARKA";
inline constexpr std::u16string_view kMenuLicenceFront = u"EHLİYET - ÖN";
inline constexpr std::u16string_view kMenuLicenceBack = u"EHLİYET - ARKA";
inline constexpr std::u16string_view kMenuExit = u"Çıkış";

inline constexpr std::u16string_view kNoArgumentText = u"Parametre bulunamadı!";
inline constexpr std::u16string_view kInvalidTypeText = u"Tarama tipi geçersiz!";
inline constexpr std::u16string_view kInvalidRecordKeyText = u"Kayıt anahtarı geçersiz!";
// Two sentences on two lines.
inline constexpr std::u16string_view kFeederEmptyText = u"Tarayıcı besleme ünitesi boş!\nLütfen belgeyi yerleştiriniz.";

// The scanner looked for first, by vendor and model.
inline constexpr std::string_view kScannerName = "Korvella DX340";

// Files in the executable's folder.
inline constexpr std::string_view kFrontScanFile = "20080808F.BMP";
inline constexpr std::string_view kBackScanFile = "20080808B.BMP";
inline constexpr std::string_view kIdCardIniFile = "ID4123.ini";
inline constexpr std::string_view kLicenceIniFile = "DL4123.ini";
inline constexpr std::string_view kImagesFolder = "Images";
inline constexpr std::string_view kHandOffFile = "Selvorin.txt";

// Names an image file that stands in for the scanner (machines without one).
inline constexpr const char* kScanFileVariable = "SCANDESK_SCAN_FILE";

}  // namespace launcher
