#pragma once
// The labels every card of a side prints, and their removal from the page
// text. Colour removal takes most label print off the image, but labels in
// dark ink, or printed on their value's line, reach the engine's text and
// would stay in the values ("Kayıt No 420759", "Cilt No 863 Aile Sıra No 4").
// Matching is Turkish-aware and case-blind (FoldedLetter), forgives a digit
// read for its look-alike letter ("N0"), and forgives one wrong, missing or
// extra letter in label words of at least four letters when the label has
// two words or more, or in a one-word label of at least six letters. Short
// one-word labels ("No", "Adı", "Cilt") must match exactly, so that values
// like "NAİME" are never taken for "Name".
#include <span>
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"

/// The label texts of `side` as printed (one phrase per entry, words
/// separated by blanks; marks such as "/", "-", ":" and "." between or
/// around the words do not count).
std::span<const std::u16string_view> LabelPhrasesOf(CardSide side);

/// Removes from every line of `text` each run of words that reads as a label
/// of `side`, longest labels first, with the marks that stood between or
/// after its words; a value glued to a label's "No" ("NO863") keeps its
/// digits. A line left without words goes whole; other lines keep their
/// words in order, separated by single blanks. Lines without labels are left
/// exactly as they were.
std::u16string& RemoveLabelText(std::u16string& text, CardSide side);
