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
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"

/// A label's field: its index in the side's schema, or kNoField for print
/// that names no field ("Türkiye Cumhuriyeti").
inline constexpr int kNoField = -1;

struct CardLabel {
  std::u16string_view text;  // as printed; "/", "-", ":" and "." between or around words do not count
  int field;
};

/// The labels `side` prints, each with the field it names.
std::span<const CardLabel> LabelsOf(CardSide side);

/// A label found among a line's words: words [first, end), the marks
/// between and after its words included.
struct LabelRun {
  std::size_t first;
  std::size_t end;
  int field;
};

/// A line's words (a label's "No" glued to its value's digits apart) and
/// its label runs, left to right.
struct LabelledWords {
  std::vector<std::u16string> words;
  std::vector<LabelRun> labels;
};

/// Finds the labels of one side in lines of page text, longest labels
/// first.
class LabelFinder {
 public:
  explicit LabelFinder(CardSide side);
  LabelledWords Find(std::u16string_view line) const;

  struct Phrase {
    std::vector<std::u16string> words;  // compared forms, marks left out
    int field;
  };

 private:
  std::vector<Phrase> phrases_;
  bool glueNo_ = false;
};

/// Removes from every line of `text` each run of words that reads as a label
/// of `side`, longest labels first, with the marks that stood between or
/// after its words; a value glued to a label's "No" ("NO863") keeps its
/// digits. A line left without words goes whole; other lines keep their
/// words in order, separated by single blanks. Lines without labels are left
/// exactly as they were.
std::u16string& RemoveLabelText(std::u16string& text, CardSide side);
