#pragma once
// The launcher's own texts and file names, exactly as the front office and
// the clerk know them.
#include <string_view>

namespace launcher {

inline constexpr std::u16string_view kApplicationTitle = u"Tervanik Bilişim";
inline constexpr std::u16string_view kFormCaption = u"Pasaport - Kimlik - Ehliyet Tarama ve Aktarım Programı";
inline constexpr std::u16string_view kTrayHint = u"Kimlik okunuyor........";
// The same hint for a licence job, so that it names the document being read.
inline constexpr std::u16string_view kTrayHintLicence = u"Ehliyet okunuyor........";

inline constexpr std::u16string_view kMenuIdFront = u"KİMLİK - ÖN";
inline constexpr std::u16string_view kMenuIdBack = u"KİMLİK - ARKA";
inline constexpr std::u16string_view kMenuLicenceFront = u"EHLİYET - ÖN";
inline constexpr std::u16string_view kMenuLicenceBack = u"EHLİYET - ARKA";
inline constexpr std::u16string_view kMenuChipIdFront = u"KİMLİK KARTI - ÖN";
inline constexpr std::u16string_view kMenuChipIdBack = u"KİMLİK KARTI - ARKA";
inline constexpr std::u16string_view kMenuCardLicenceFront = u"KART EHLİYET - ÖN";
inline constexpr std::u16string_view kMenuCardLicenceBack = u"KART EHLİYET - ARKA";
// The one item the clerk can click in the tray menu: ends the job.
inline constexpr std::u16string_view kMenuClose = u"Kapat";
// Shown briefly by the tray icon when the hand-off file is written.
inline constexpr std::u16string_view kDoneNotice = u"Kart okundu, bilgiler aktarıldı.";

inline constexpr std::u16string_view kNoArgumentText = u"Parametre bulunamadı!";
inline constexpr std::u16string_view kInvalidTypeText = u"Tarama tipi geçersiz!";
inline constexpr std::u16string_view kInvalidRecordKeyText = u"Kayıt anahtarı geçersiz!";
// Two sentences on two lines.
inline constexpr std::u16string_view kFeederEmptyText = u"Tarayıcı besleme ünitesi boş!\nLütfen belgeyi yerleştiriniz.";

// Messages the clerk sees when a job cannot go on (UTF-8): what happened,
// then what to do.
inline constexpr std::string_view kBusyText = "Başka bir kart taranıyor; bu tarama sırada bekledi ama sıra gelmedi.";
inline constexpr std::string_view kBusyAdvice = "Öteki tarama bitince yeniden deneyiniz.";
inline constexpr std::string_view kLockFailedText = "Tarama sırası tutulamadı";
inline constexpr std::string_view kFolderTooLongText = "Programın klasör yolu okuma programı için çok uzun";
inline constexpr std::string_view kFolderTooLongAdvice = "Programı daha kısa yollu bir klasöre kurunuz.";
inline constexpr std::string_view kOldFileText = "Önceki taramadan kalan dosya silinemedi";
inline constexpr std::string_view kNoReaderText = "Bu belge türünün okuma kütüphanesi kurulu değil.";
inline constexpr std::string_view kNoResultText =
    "Okuma programı bir sonuç vermedi; taranan görüntüde kart bulunamadı.";
inline constexpr std::string_view kRescanAdvice = "Kartı düzgün yerleştirip yeniden taratınız.";
inline constexpr std::string_view kNothingReadText = "Karttan hiçbir bilgi okunamadı.";
inline constexpr std::string_view kNothingReadAdvice =
    "Kartın istenen yüzünün tarandığını ve bir OCR programının kurulu olduğunu denetleyip yeniden deneyiniz.";
inline constexpr std::string_view kJpegFailedText = "Taramanın JPEG kopyası yazılamadı";
inline constexpr std::string_view kScanSaveFailedText = "Taranan görüntü kaydedilemedi";

// The scanner looked for first, by vendor and model.
inline constexpr std::string_view kScannerName = "Korvella DX340";

// Files in the executable's folder.
inline constexpr std::string_view kFrontScanFile = "20080808F.BMP";
inline constexpr std::string_view kBackScanFile = "20080808B.BMP";
inline constexpr std::string_view kIdCardIniFile = "ID4123.ini";
inline constexpr std::string_view kLicenceIniFile = "DL4123.ini";
inline constexpr std::string_view kChipIdIniFile = "CC4123.ini";
inline constexpr std::string_view kCardLicenceIniFile = "CL4123.ini";
inline constexpr std::string_view kImagesFolder = "Images";
inline constexpr std::string_view kHandOffFile = "Selvorin.txt";

// Names an image file that stands in for the scanner (machines without one).
inline constexpr const char* kScanFileVariable = "SCANDESK_SCAN_FILE";

}  // namespace launcher
