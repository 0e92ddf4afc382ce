#pragma once
// The card readers cardread can run, one per command-line option. A new
// reader is one more entry in ReaderKinds() (see reader_kinds.cpp).
#include <cstdint>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"

using ReaderEntry = int32_t (*)(const char16_t* imagePath, const char16_t* iniPath, char16_t* resultPath,
                                uint32_t resultCount);

struct ReaderKind {
  const char* option;       // "--id"
  const char* name;         // "identity", as JSON's "kind"
  const char* description;  // for the usage text
  ReaderEntry entry;        // the reader library's entry
  const char16_t* iniName;  // INI argument, in cardread's own folder
  CardSide front;           // the schemas of the card's two sides
  CardSide back;
};

/// Every reader cardread knows, in the order of the usage text.
const std::vector<ReaderKind>& ReaderKinds();

/// The reader for `option`, or null.
const ReaderKind* FindReaderKind(std::string_view option);
