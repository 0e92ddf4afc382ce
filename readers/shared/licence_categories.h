#pragma once
// The categories of the card-format driving licence and the checks of the
// values that name them: the table on the card's back lists every category
// in one fixed order, the front's field 9 names the held ones, and each
// held row of the table carries its first issue, its expiry and its
// restriction codes.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The rows of the back's table, in printed order: M, A1, A2, A, B1, B, BE,
/// C1, C1E, C, CE, D1, D1E, D, DE, F, G.
std::span<const std::u16string_view> CardLicenceCategories();

/// The row of `name` in CardLicenceCategories(), or nothing.
std::optional<std::size_t> CardLicenceCategoryRow(std::u16string_view name);

/// The category a read word shows: the name itself, or with the engine's
/// look-alikes in a name's digit place ("Cl", "DIE") or "8" for "B" mended.
/// Empty when the word names no category.
std::u16string CategoryAsPrinted(std::u16string_view word);

/// True when `value` is one or more categories separated by single blanks,
/// each once, in the table's order.
bool IsCategoryList(std::u16string_view value);

/// A date "DD.MM.YYYY" as one number, year first, that sorts as the
/// calendar does.
int DateInCalendarOrder(std::u16string_view date);

/// True when `value` is a held row as the result file gives it: two
/// calendar dates "DD.MM.YYYY", the first (first issue) before the second
/// (expiry), then none or more restriction codes of two digits ("01"), or
/// of two digits with a two-digit sub-code ("01.06"), all separated by
/// single blanks.
bool IsCategoryRow(std::u16string_view value);
