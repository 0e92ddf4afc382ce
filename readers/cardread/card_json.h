#pragma once
// cardread's JSON: one object per card, as docs/cardread.schema.json
// describes it (docs/cardread-json.md explains it). A change that could
// break a reader of the JSON raises kCardJsonVersion.
#include <string>
#include <vector>

#include "readers/cardread/card_report.h"

inline constexpr int kCardJsonVersion = 2;

/// One card as a single line of JSON (no line break), for --jsonl.
std::string ReportAsJsonLine(const CardReport& report);

/// Every card as an indented JSON array, for --json.
std::string ReportsAsJson(const std::vector<CardReport>& reports);
