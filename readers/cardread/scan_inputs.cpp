#include "readers/cardread/scan_inputs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

bool HasImageExtension(const std::filesystem::path& path) {
  static const std::array<std::string, 6> kExtensions = {".png", ".bmp", ".tif", ".tiff", ".jpg", ".jpeg"};
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

bool AddFolder(const std::string& folder, std::vector<std::string>& images) {
  std::error_code error;
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && HasImageExtension(entry.path())) found.push_back(entry.path().string());
  }
  if (error) return false;
  std::sort(found.begin(), found.end());
  images.insert(images.end(), found.begin(), found.end());
  return true;
}

}  // namespace

std::vector<std::string> ExpandInputs(const std::vector<std::string>& inputs, std::istream& list,
                                      std::string& problem) {
  std::vector<std::string> images;
  for (const std::string& input : inputs) {
    if (input == "-") {
      for (std::string path; std::getline(list, path);) {
        if (!path.empty()) images.push_back(path);
      }
    } else if (std::filesystem::is_directory(input)) {
      if (!AddFolder(input, images)) {
        problem = "cannot list the folder " + input;
        return images;
      }
    } else {
      images.push_back(input);  // a missing file is reported as that card's failure
    }
  }
  return images;
}
