// cardgen: writes one synthetic card scan and its ground truth.
//
//   cardgen --kind id|licence|chip-id|card-licence --side front|back --seed N --level clean|hard
//           [--turn 0|90|180|270] [--family NAME] --out DIR/STEM.bmp
//
// Writes DIR/STEM.bmp (24-bit, 300 dpi) and DIR/STEM.truth (UTF-8, one
// "LABEL / value" line per field). Exit code 0 on success, 2 for a bad
// command line, 1 when the files cannot be written.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tests/cardgen/card_generator.h"

namespace {

std::string Usage() {
  return "usage: cardgen --kind id|licence|chip-id|card-licence --side front|back --seed N --level clean|hard\n"
         "               [--turn 0|90|180|270] [--family NAME] --out DIR/STEM.bmp\n"
         "  --family NAME  layout family, default classic: " +
         cardgen::FamilyNames(", ") + "\n";
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "cardgen: %s\n%s", message.c_str(), Usage().c_str());
  return 2;
}

bool ParseNumber(const std::string& text, uint64_t& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool EndsWithBmp(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t slash = path.find_last_of('/');
  const bool hasStem = slash == std::string::npos ? path.size() > 4 : path.size() - slash - 1 > 4;
  return tail == ".bmp" && hasStem;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      std::fputs(Usage().c_str(), stdout);
      return 0;
    }
    static const char* known[] = {"--kind", "--side", "--seed", "--level", "--turn", "--family", "--out"};
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || name == k;
    if (!isKnown) return Refuse("unknown option '" + name + "'");
    if (i + 1 >= argc) return Refuse("option " + name + " needs a value");
    if (options.count(name)) return Refuse("option " + name + " given twice");
    options[name] = argv[++i];
  }
  for (const char* required : {"--kind", "--side", "--seed", "--level", "--out"})
    if (!options.count(required)) return Refuse(std::string("missing option ") + required);

  cardgen::CardRequest request;
  const std::string& kind = options["--kind"];
  if (kind == "id") request.kind = cardgen::CardKind::IdentityCard;
  else if (kind == "licence") request.kind = cardgen::CardKind::Licence;
  else if (kind == "chip-id") request.kind = cardgen::CardKind::ChipIdentityCard;
  else if (kind == "card-licence") request.kind = cardgen::CardKind::CardLicence;
  else return Refuse("--kind must be id, licence, chip-id or card-licence, not '" + kind + "'");

  const std::string& side = options["--side"];
  if (side == "front") request.side = cardgen::CardSide::Front;
  else if (side == "back") request.side = cardgen::CardSide::Back;
  else return Refuse("--side must be front or back, not '" + side + "'");

  if (!ParseNumber(options["--seed"], request.seed))
    return Refuse("--seed must be a whole number from 0 to 18446744073709551615, not '" + options["--seed"] + "'");

  const std::string& level = options["--level"];
  if (level == "clean") request.level = cardgen::ScanLevel::Clean;
  else if (level == "hard") request.level = cardgen::ScanLevel::Hard;
  else return Refuse("--level must be clean or hard, not '" + level + "'");

  if (options.count("--turn")) {
    uint64_t turn = 0;
    if (!ParseNumber(options["--turn"], turn) || !cardgen::IsValidTurn(static_cast<int>(turn % 1000)) || turn >= 1000)
      return Refuse("--turn must be 0, 90, 180 or 270, not '" + options["--turn"] + "'");
    request.turnDegrees = static_cast<int>(turn);
  }

  if (options.count("--family")) {
    const auto family = cardgen::FamilyByName(options["--family"]);
    if (!family)
      return Refuse("--family must be one of " + cardgen::FamilyNames(", ") + ", not '" + options["--family"] + "'");
    request.family = *family;
  }

  const std::string& out = options["--out"];
  if (!EndsWithBmp(out)) return Refuse("--out must name a file STEM.bmp, not '" + out + "'");
  const std::filesystem::path folder = std::filesystem::path(out).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
    return Refuse("the folder of --out does not exist: '" + folder.string() + "'");

  const cardgen::GeneratedScan scan = cardgen::GenerateScan(request);
  std::string error;
  if (!cardgen::WriteScan(scan, out, &error)) {
    std::fprintf(stderr, "cardgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
