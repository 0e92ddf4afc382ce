#pragma once
// Spelling check of OCR'd card values against closed lists of real Turkish
// words. Degraded scans lose the Turkish letters (Ş read as S, İ as I ...)
// and confuse single letters; a word that stands for exactly one list word
// gets that word back. Conservative: a wrong correction is worse than none.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"
#include "readers/shared/reading_passes.h"

// Which closed word list a value's words are checked against.
enum class Lexicon { kPersonNames, kPlaceNames, kMaritalStatus, kReligion, kIssueReason };

// The lexicon word the OCR'd word stands for, or the word unchanged. A word
// of the lexicon, of fewer than 3 units or with any unit that is no letter
// stays as it is. Otherwise the word and the entries are compared folded
// (Ş Ç Ğ Ü Ö İ as S C G U O I, small letters as capitals); exactly one
// entry of the same folded form is the answer. Failing that, in the closed
// sets other than person names, a word of 5 letters or more gets the one
// entry at edit distance 1; in the marital status, religion and issue
// reason sets, a word of 6 letters or more also the one entry within 2.
// A word whose tail after one or two stray letters (up to three in the
// small sets) is a listed word of at least 5 letters ("BHOSMAN") gets that
// word.
std::u16string SpelledWord(std::u16string_view word, Lexicon lexicon);

// Every word of a value through SpelledWord; words end at blanks (U+0020),
// hyphens and slashes ("MUŞ-28.07.1954", "KIRŞEHİR/MUCUR"), which stay as
// they are.
std::u16string SpelledValue(std::u16string_view value, Lexicon lexicon);

// A value of names or places without the scraps beside its words: lone
// letters and words of marks only at either end (the engine reads a wide
// blank as "O", a speck as "-"), and, for
// names, a word of at most three letters that is no name in front of words
// that all are, and marks at the ends of a name's words ("UNAL!"); for
// places, a stop after a listed place's full name ("YENİŞEHİR."). Words
// are split at blanks; names, and values that lost a word, come back joined
// by single blanks.
std::u16string WithoutScrapWords(std::u16string_view value, Lexicon lexicon);

// Two places that OCR ran together, in the lists' spelling, and what stood
// between them.
struct JoinedPlaces {
  std::u16string first;
  std::u16string joiner;  // empty, or the one character found between them
  std::u16string second;
};

// A word that is no place but two places run together, as OCR joins a
// province and its district when their gap is lost ("ÇORUMALACA"), or reads
// the mark between them as a letter ("AĞRIJDİYADİN" with "J" among
// `joiners`). Both parts must stand for exactly one place each by their
// folded form; otherwise nothing.
std::optional<JoinedPlaces> SplitJoinedPlaces(std::u16string_view word, std::u16string_view joiners = {});

// The lexicon that spells values of `kind`; nullopt for kinds no word list
// holds (numbers, dates, free text).
std::optional<Lexicon> LexiconOf(ValueKind kind);

// A value of `kind` through SpelledValue when the kind has a lexicon, names
// and places through WithoutScrapWords first; other values unchanged.
std::u16string SpelledValueOfKind(std::u16string_view value, ValueKind kind);

// Every value whose kind in `schema` has a lexicon through SpelledValue,
// names and places through WithoutScrapWords first; values past the
// schema's end, and schema fields past the list's end, are passed over.
void SpellFields(FieldList& fields, const SideSchema& schema);

// SpellFields with the schema of `side`, as the pass "spell-by-kind".
FieldPass SpellByKindPass(CardSide side);

// The entries of a lexicon: real Turkish words in the capitals the cards
// print, each once.
std::vector<std::u16string_view> LexiconEntries(Lexicon lexicon);
