#include "engines/tess_engine/language_data.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tess_engine {

namespace {

// The file layout: a 32-bit count of parts, one 64-bit offset per part (-1
// for a part that is absent), then the parts in the order of their numbers.
// Numbers from Tesseract's list of parts.
constexpr int kSystemWordList = 7;
constexpr int kFrequentWordList = 9;
constexpr int kLstmSystemWordList = 19;
// Tesseract refuses more parts than it knows; a larger count is a file
// written on a machine of the other byte order, handed over as it is.
constexpr int32_t kMostParts = 1000;

bool IsLeftOut(int part) { return part == kSystemWordList || part == kFrequentWordList || part == kLstmSystemWordList; }

bool ReadWhole(const char* path, std::vector<char>* data) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  data->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

template <typename Number>
Number At(const std::vector<char>& bytes, size_t position) {
  Number value;
  std::memcpy(&value, bytes.data() + position, sizeof value);
  return value;
}

template <typename Number>
void Append(std::vector<char>* bytes, Number value) {
  const char* raw = reinterpret_cast<const char*>(&value);
  bytes->insert(bytes->end(), raw, raw + sizeof value);
}

}  // namespace

std::vector<std::string> WordListsOffNames() { return {"load_system_dawg", "load_freq_dawg"}; }
std::vector<std::string> WordListsOffValues() { return {"0", "0"}; }

bool ReadLanguageDataWithoutWordLists(const char* path, std::vector<char>* data) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  int32_t parts = 0;
  if (!file.read(reinterpret_cast<char*>(&parts), sizeof parts) || parts <= 0 || parts > kMostParts)
    return ReadWhole(path, data);
  std::vector<char> table(parts * sizeof(int64_t));
  file.seekg(0, std::ios::end);
  const int64_t fileSize = file.tellg();
  file.seekg(sizeof parts);
  if (!file.read(table.data(), static_cast<std::streamsize>(table.size()))) return ReadWhole(path, data);

  const int64_t headerSize = static_cast<int64_t>(sizeof parts + table.size());
  std::vector<int64_t> offsets(parts);
  for (int part = 0; part < parts; ++part) offsets[part] = At<int64_t>(table, part * sizeof(int64_t));
  // Each part runs to the next present one; anything out of order is a
  // layout this reader does not know.
  int64_t previous = headerSize;
  for (const int64_t offset : offsets) {
    if (offset == -1) continue;
    if (offset < previous || offset > fileSize) return ReadWhole(path, data);
    previous = offset;
  }

  std::vector<char> kept(headerSize);
  std::vector<int64_t> keptOffsets(parts, -1);
  for (int part = 0; part < parts; ++part) {
    if (offsets[part] == -1 || IsLeftOut(part)) continue;
    const auto next = std::find_if(offsets.begin() + part + 1, offsets.end(), [](int64_t o) { return o != -1; });
    const int64_t end = next == offsets.end() ? fileSize : *next;
    keptOffsets[part] = static_cast<int64_t>(kept.size());
    const size_t start = kept.size();
    kept.resize(start + static_cast<size_t>(end - offsets[part]));
    file.seekg(offsets[part]);
    if (!file.read(kept.data() + start, end - offsets[part])) return false;
  }
  std::vector<char> header;
  Append(&header, parts);
  for (const int64_t offset : keptOffsets) Append(&header, offset);
  std::copy(header.begin(), header.end(), kept.begin());
  *data = std::move(kept);
  return true;
}

}  // namespace tess_engine
