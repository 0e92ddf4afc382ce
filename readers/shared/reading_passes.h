#pragma once
// The repairs of one card side as a named, ordered list of passes: text
// passes over the page text, the side's extractor, then field passes over
// the field list. Each pass says whose rule it is: the readers' original
// rules (positional extractors, correction tables) are kept as they are and
// marked kOriginal; the passes added around them are kAdded.
//
// With SCANDESK_TRACE_FILE set, every pass that changes something appends
// one tab-separated line per change to that file:
//   side  pass  origin  field-key|"text"  before  after
// (CR, LF, tab and backslash escaped), so a wrong value can be followed
// back to the pass that made it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"

enum class PassOrigin { kOriginal, kAdded };

struct TextPass {
  std::string_view name;
  PassOrigin origin;
  std::function<void(std::u16string& text)> run;
};

struct FieldPass {
  std::string_view name;
  PassOrigin origin;
  std::function<void(FieldList& fields)> run;
};

// Where the changes of the passes go: to SCANDESK_TRACE_FILE when that is
// set, nowhere otherwise.
class PassTrace {
 public:
  explicit PassTrace(const SideSchema& schema);

  void TextChanged(const TextPass& pass, std::u16string_view before, std::u16string_view after);
  void FieldChanged(std::string_view pass, PassOrigin origin, std::size_t field, std::u16string_view before,
                    std::u16string_view after);
  // The engine's text as the passes received it, for reading a trace alone.
  void EngineText(std::u16string_view text);

  bool enabled() const { return !path_.empty(); }

 private:
  void Append(std::string_view pass, PassOrigin origin, std::string_view what, std::u16string_view before,
              std::u16string_view after);

  const SideSchema& schema_;
  std::string path_;
};

/// Runs `passes` over `text` in order, tracing each change.
void RunTextPasses(std::span<const TextPass> passes, std::u16string& text, PassTrace& trace);

/// Runs `passes` over `fields` in order, tracing each changed field.
void RunFieldPasses(std::span<const FieldPass> passes, FieldList& fields, PassTrace& trace);

/// Traces the extractor's output as a pass of its own: every non-empty
/// value, from "" to what was found.
void TraceExtraction(std::string_view extractor, const FieldList& fields, PassTrace& trace);
