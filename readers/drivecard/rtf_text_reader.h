#pragma once
// CRtfTextReader: the plain text of an RTF document, as the OCR engine
// writes it for a small image area. Table driven: follows the group
// nesting, skips destinations (font and colour tables, style sheet,
// document information, pictures, headers, footers, notes, ...), tracks
// the formatting properties without using them, and keeps the body text
// twice: as 8-bit codes and as UTF-16.
//
// The document comes from another program, so nothing in it is trusted:
// control words and parameters are read to a bounded length, group nesting
// is bounded and kept on an explicit stack, and no read goes past the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "readers/drivecard/rtf_keyword_table.h"

class CRtfTextReader {
 public:
  // Results of ParseFile and ParseText.
  static constexpr int kOk = 0;
  static constexpr int kUnopenedGroupClosed = 1;  // a "}" without its "{"
  static constexpr int kGroupTooDeep = 2;         // no room for one more open group
  static constexpr int kGroupLeftOpen = 3;        // the document ends inside a group
  static constexpr int kBadTableEntry = 5;
  static constexpr int kEndOfFileInKeyword = 7;
  static constexpr int kCannotOpen = -1;

  // Groups open at once beyond which a document counts as malformed.
  static constexpr std::size_t kMaxGroupDepth = 512;
  // Longest control word and parameter kept; longer ones are read over and
  // never match a known control word.
  static constexpr std::size_t kMaxKeywordLetters = 30;
  static constexpr std::size_t kMaxParameterDigits = 20;

  // A change of font size ("fs", in half points) at a position of wideText.
  struct FontSizeRun {
    std::size_t position;
    int32_t size;
  };

  // Reads the file at `path` and parses it (see ParseText). Returns
  // kCannotOpen, with the outputs as they were, when it cannot be read.
  int ParseFile(const char16_t* path);

  // Empties the outputs and parses `document` to its end. Returns kOk, or
  // one of the failure codes above; the text read up to a failure stays in
  // the outputs.
  int ParseText(std::string_view document);

  // The body text: every character as an 8-bit code ("\u" characters
  // left out), and as UTF-16. Line breaks read as CR LF.
  const std::string& narrowText() const { return narrowText_; }
  const std::u16string& wideText() const { return wideText_; }
  // The font sizes met, each with the wideText position it starts at.
  const std::vector<FontSizeRun>& fontSizeRuns() const { return fontSizeRuns_; }
  // True when a "lang" or "langfe" control word named Japanese (1041).
  bool hasJapaneseLanguage() const { return hasJapaneseLanguage_; }

 private:
  struct CharacterProperties {
    int32_t bold = 0, underline = 0, italic = 0;
  };
  struct ParagraphProperties {
    int32_t leftIndent = 0, rightIndent = 0, firstIndent = 0, justification = 0;
  };
  struct SectionProperties {
    int32_t columns = 0, sectionBreak = 0, pageNumberX = 0, pageNumberY = 0, pageNumberFormat = 0;
  };
  struct DocumentProperties {
    int32_t pageWidth = 0, pageHeight = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0,
            pageNumberStart = 0, facingPages = 0, landscape = 0;
  };
  enum class Destination { kNormal, kSkip };
  enum class Input { kNormal, kBinary };

  // Everything a "{" saves and the matching "}" brings back.
  struct GroupState {
    CharacterProperties character;
    ParagraphProperties paragraph;
    SectionProperties section;
    DocumentProperties document;
    Destination destination = Destination::kNormal;
    Input input = Input::kNormal;
  };

  // A control word as read: its letters (or its one symbol) and parameter.
  struct ControlWord {
    std::string keyword;
    bool tooLong = false;
    bool hasParameter = false;
    int32_t parameter = 0;
    int64_t magnitude = 0;  // the digits' value without the sign
  };

  static constexpr int kEnd = -1;

  void Reset(std::string_view document);
  int Next();
  void PutBack(int c);

  int OpenGroup();
  int CloseGroup();
  void ReadBinaryByte(int c);
  int ReadControl();
  void ReadHexCharacter();
  int ReadControlWord(int first, ControlWord& word);
  int Translate(const ControlWord& word);
  int ApplyProperty(const RtfKeyword& row, const ControlWord& word);
  int ApplySpecial(const RtfKeyword& row, const ControlWord& word);
  void RecordFontSize(int32_t size);

  bool Skipping() const { return state_.destination == Destination::kSkip; }
  void AppendBody(int c);      // both outputs, unless in a skipped destination
  void AppendWideOnly(int c);  // wideText only, unless in a skipped destination
  void Append(int c, bool narrowToo);

  std::string_view input_;
  std::size_t position_ = 0;
  GroupState state_;
  std::vector<GroupState> savedStates_;
  int64_t binaryRemaining_ = 0;
  bool skipUnknownDestination_ = false;
  int32_t lastParameter_ = 0;

  std::string narrowText_;
  std::u16string wideText_;
  std::vector<FontSizeRun> fontSizeRuns_;
  bool hasJapaneseLanguage_ = false;
};
