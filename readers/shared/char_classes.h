#pragma once
// Character classes of the card readers: Unicode letters by the C library's
// wide classification in the C.UTF-8 locale (independent of the process
// locale), digits only "0" to "9".

// A Unicode letter (Turkish capitals such as U+0130 included).
bool IsLetter(char16_t c);
// One of the decimal digits "0" to "9".
bool IsDigit(char16_t c);
// A letter or a digit.
bool IsLetterOrDigit(char16_t c);
// A visible character: printable and not a blank.
bool IsVisible(char16_t c);
// A small letter of the Turkish alphabet and of "a" to "z" (the cards set
// values in capitals, labels mostly in small letters).
bool IsSmallLetter(char16_t c);
// A letter that is no small letter.
bool IsCapitalLetter(char16_t c);
// The digit that OCR read as this letter or mark where a digit belongs
// ("B" 8, "O" 0, "l" 1, "A" 4 ...), or 0 when it looks like none.
char16_t DigitLookingLike(char16_t c);
