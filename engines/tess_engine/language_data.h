#pragma once
// Reading a Tesseract language file (".traineddata") without the word lists
// the engines turn off. Tesseract copies the whole file into memory and then
// each part again before it looks at any of them; the Turkish file is 4.5 MB,
// of which 4.2 MB is the word list. Left out, a load takes a sixth less of
// an engine run, and the recognition is the same: a list that is turned off
// is never read.
#include <string>
#include <vector>

namespace tess_engine {

// The Tesseract settings that turn the word lists off, as names and values
// for TessBaseAPI::Init. Only with these is ReadLanguageDataWithoutWordLists
// the right reader.
std::vector<std::string> WordListsOffNames();
std::vector<std::string> WordListsOffValues();

// A tesseract::FileReader: the language file at path with its system and
// frequent-word lists (old and LSTM) left out, in the same file layout. A
// file whose layout it does not know is handed over whole. False when the
// file cannot be read.
bool ReadLanguageDataWithoutWordLists(const char* path, std::vector<char>* data);

}  // namespace tess_engine
