#include "launcher/clerk_words.h"

#include <cerrno>

namespace launcher {

std::string ReasonInWords(int errnoValue) {
  switch (errnoValue) {
    case 0: return "nedeni bilinmiyor";
    case ENOENT: return "dosya ya da klasör yok";
    case ENOTDIR: return "yolun bir parçası klasör değil";
    case EACCES:
    case EPERM: return "izin yok";
    case EROFS: return "disk salt okunur";
    case ENOSPC:
    case EDQUOT: return "diskte yer kalmadı";
    case ENAMETOOLONG: return "yol çok uzun";
    case EISDIR: return "bu ad bir klasörün";
    case ENOMEM: return "bellek yetmedi";
    default: return "sistem hatası " + std::to_string(errnoValue);
  }
}

}  // namespace launcher
