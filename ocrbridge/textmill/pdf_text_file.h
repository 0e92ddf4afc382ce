#pragma once
// The recognised text of a PDF, stored as a text file.

namespace textmill {

// Writes the PDF's text (empty when it yields none) to textPath as UTF-16LE,
// two bytes per unit, no byte-order mark, replacing an existing file. The
// file is written beside its place and renamed into it, so a failure leaves
// no half-written file. Errors are not reported: returns 1.
int PdfTextToFile(const char16_t* pdfPath, const char16_t* textPath);

}  // namespace textmill
