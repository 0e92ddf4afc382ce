#pragma once
// Text helpers of both card readers: the OCR text cut into cleaned lines and
// into words, and the blank trims.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "readers/shared/field_list.h"

// Empties `lines` and fills it with the cleaned lines of the first `n` units
// of `text` (a shorter text reads as padded with blanks). Cleaning, for
// every unit but CR and LF: an invisible unit becomes a blank; anything but
// a letter, a digit, ".", "-", "+" or "/" becomes a blank; "a" to "z" become
// capitals. Then U+00DD, U+00DE, U+00D0 and U+00EE, the Windows-1254
// misreadings of the Turkish capitals, become U+0130, U+015E, U+011E and
// "L". Lines are the pieces between runs of CR and LF; only those with at
// least `minAlnum` letters or digits are kept, otherwise unchanged.
void SplitCleanLines(std::u16string_view text, std::size_t n, FieldList& lines, int minAlnum);

// Appends to `tokens` every token of the first `n` units of `text` (at most
// the whole text); tokens are separated by runs of any character of
// `delimiters`, and delimiters at either end make no empty token.
void SplitTokens(std::u16string_view text, std::size_t n, std::u16string_view delimiters, FieldList& tokens);

// The words of `line`, split at runs of blanks.
FieldList WordsOf(std::u16string_view line);

// The lines of `text` (between runs of CR and LF), trimmed of blanks at both
// ends; lines of blanks only are left out.
FieldList TrimmedLines(std::u16string_view text);

// True for a word of two or more capital letters and nothing else, as the
// cards print names and places.
bool IsCapitalWord(std::u16string_view word);

// Removes leading blanks (U+0020) in place and returns the value. A value
// made only of blanks is left as it is.
std::u16string& TrimLeft(std::u16string& value);
// Removes trailing blanks (U+0020) in place and returns the value. A value
// made only of blanks is left as it is.
std::u16string& TrimRight(std::u16string& value);

// Removes the blanks (U+0020) at both ends of a field value in place and
// returns it; a value made only of blanks becomes empty. Blanks at a value's
// ends come from the page layout or from noise that the line cleaning
// blanked, never from the card.
std::u16string& TrimValueBlanks(std::u16string& value);

// Turns every run of blanks (U+0020) into one blank, in place. The page
// text extractor lays words out in columns with runs of blanks; the
// extractors measure lines and split words at single blanks.
std::u16string& CollapseBlankRuns(std::u16string& text);

// The words from `first` to `last` (iterators into a word list) joined by
// one blank each.
template <typename WordIterator>
std::u16string JoinWords(WordIterator first, WordIterator last) {
  std::u16string joined;
  for (; first != last; ++first) {
    if (!joined.empty()) joined.push_back(u' ');
    joined += *first;
  }
  return joined;
}

// True for label print read beside a value: a word with two or more small
// letters whose capitals look different (a b d e f g h i l m n q r t y ğ ı).
// The cards set their labels in small letters and their values in
// capitals; letters alike in both sizes (c k o p s u v w x z ç ö ş ü) do
// not count, since OCR reads a capital as either.
bool IsLabelWord(std::u16string_view word);

// True for what the engine makes of a wide blank between two values now and
// then: a word of one to three round letters "O" and "o" ("BODRUM  Oo
// ÇOĞALTMA", "107 Oo 1496").
bool IsGapScrap(std::u16string_view word);

// Every line of `text` (lines end at CR or LF) replaced by what `rewrite`
// makes of it; line ends stay as they were. Returns `text`.
std::u16string& RewriteLines(std::u16string& text, const std::function<std::u16string(std::u16string_view)>& rewrite);

// Removes from every line of `text` (lines end at CR or LF) the words for
// which `stray` is true, when other words stand beside them; the kept words
// are joined by one blank. Line ends, and a line of one word, stay as they
// were. Returns `text`.
std::u16string& RemoveStrayWords(std::u16string& text, bool (*stray)(std::u16string_view word));

// True for a line OCR made of specks or label print rather than of a value:
// fewer than two letters or digits, or no digit, no three capitals in a
// row and at least as many small letters as capitals, one at least (the
// cards set their values in capitals).
bool IsScrapLine(std::u16string_view line);

// True for a line of one number and blanks ("  6").
bool IsLoneNumberLine(std::u16string_view line);

// True for label print the label vocabulary does not know: a word of two
// letters or more, half of them small or more ("Üçesi", "Dosum", "adr"). The
// cards print their values in capitals.
bool IsLabelPrint(std::u16string_view word);

// True for a word that can be (part of) a value: no label print, and two
// capitals or more, or a digit.
bool IsValueWord(std::u16string_view word);

// Removes label print (IsLabelPrint) of three letters or more from the
// lines of `text` that hold a value beside it: a word of two capitals or
// more, or of digits ("Baha adr İLKER ŞERİFE" keeps "İLKER ŞERİFE"; a
// damaged "Rh" stays). Lines of label print alone stay
// for the scrap-line rules; the kept words are joined by one blank and line
// ends stay as they were. Returns `text`.
std::u16string& RemoveLabelPrintBesideValues(std::u16string& text);

// Removes the scrap lines (IsScrapLine) of `text`, each with the line end
// that follows it; lines end at LF (a CR before it belongs to the line). A
// lone digit next to a line of a lone number stays: a register number of one
// digit where labels put each number on a line of its own. Returns `text`.
std::u16string& DropScrapLines(std::u16string& text);
