#pragma once
// From the OCR engine's PDF to the field list of one identity-card side.
#include <string>

#include "readers/shared/field_list.h"

// The identity number of the last front read in this process, or
// "No Found ID_Number"; empty until a front is read. Back reads leave it.
extern std::u16string g_szLastIdNumber;

// Takes the recognised text out of the PDF at `pdfPath` and fills `fields`
// with the side's values (ExtractFrontFields after RebuildFrontText for a
// front, ExtractBackFields for a back). A front read sets g_szLastIdNumber.
// A PDF without text gives a list of empty values. Returns true when the
// side's extractor found its anchor.
bool ReadOcrPdfFields(const char16_t* pdfPath, FieldList& fields, bool front);

// Rewrites a front page text in place and returns it: every line (between
// runs of CR and LF), trimmed of blanks at both ends, keeps its order;
// lines of one character come first, glued together, then every other line
// shorter than 25 characters (40 when it holds a date: a long place of
// birth with its date) followed by CR LF; longer lines are dropped.
std::u16string& RebuildFrontText(std::u16string& text);

// Removes from every line of `text` the stray words that stand beside other
// words: one to three round letters ("O", "o"), which the engine now and
// then reads into a wide blank between two values ("BODRUM  Oo  ÇOĞALTMA"),
// and label print that survived the image cleaning, told by two or more
// small letters whose capitals look different ("Kimlık", "baaı": labels
// are set in small letters, values in capitals). Line ends, and a line of
// one word alone, stay as they were.
std::u16string& RemoveStrayIdWords(std::u16string& text);
