#pragma once
// TEXTMILL: turns an image file into a text file beside it through the
// installed OCR engine.
#include <cstdint>

#include "platform/export.h"

// Recognises the image into base + ".pdf", stores the PDF's text as
// base + ".txt" (UTF-16LE, no byte-order mark, no terminator) and deletes
// the PDF; deletes base + ".tif" unless key "f" of "textmill.ini" is set.
// base is the input path without its extension. Returns 1 when the run went
// through (also when the engine produced nothing: the text file is then
// empty), -100 for a null path, -200 when the file does not load as an image,
// -300 when the engine choice could not be written to the registry.
extern "C" SCANDESK_EXPORT int32_t fnTEXTMILL(const char16_t* imagePath);
