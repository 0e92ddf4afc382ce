#include "readers/shared/reading_passes.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"

namespace {

std::string Escaped(std::u16string_view text) {
  std::string out;
  for (char c : platform::ToUtf8(text)) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string_view OriginName(PassOrigin origin) { return origin == PassOrigin::kOriginal ? "original" : "added"; }

}  // namespace

PassTrace::PassTrace(const SideSchema& schema) : schema_(schema) {
  if (const char* path = std::getenv("SCANDESK_TRACE_FILE")) path_ = path;
}

void PassTrace::TextChanged(const TextPass& pass, std::u16string_view before, std::u16string_view after) {
  Append(pass.name, pass.origin, "text", before, after);
}

void PassTrace::FieldChanged(std::string_view pass, PassOrigin origin, std::size_t field, std::u16string_view before,
                             std::u16string_view after) {
  const std::string_view key = field < schema_.fields.size() ? schema_.fields[field].key : "extra";
  Append(pass, origin, key, before, after);
}

void PassTrace::EngineText(std::u16string_view text) { Append("engine-text", PassOrigin::kOriginal, "text", {}, text); }

void PassTrace::Append(std::string_view pass, PassOrigin origin, std::string_view what, std::u16string_view before,
                       std::u16string_view after) {
  if (!enabled()) return;
  std::FILE* file = std::fopen(path_.c_str(), "a");
  if (file == nullptr) return;  // a trace never stops a read
  const std::string line = std::string(schema_.name) + '\t' + std::string(pass) + '\t' +
                           std::string(OriginName(origin)) + '\t' + std::string(what) + '\t' + Escaped(before) + '\t' +
                           Escaped(after) + '\n';
  std::fputs(line.c_str(), file);
  std::fclose(file);
}

void RunTextPasses(std::span<const TextPass> passes, std::u16string& text, PassTrace& trace) {
  for (const TextPass& pass : passes) {
    if (!trace.enabled()) {
      pass.run(text);
      continue;
    }
    const std::u16string before = text;
    pass.run(text);
    if (text != before) trace.TextChanged(pass, before, text);
  }
}

void RunFieldPasses(std::span<const FieldPass> passes, FieldList& fields, PassTrace& trace) {
  for (const FieldPass& pass : passes) {
    if (!trace.enabled()) {
      pass.run(fields);
      continue;
    }
    const FieldList before = fields;
    pass.run(fields);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::u16string_view old = i < before.size() ? std::u16string_view(before[i]) : std::u16string_view();
      if (fields[i] != old) trace.FieldChanged(pass.name, pass.origin, i, old, fields[i]);
    }
  }
}

void TraceExtraction(std::string_view extractor, const FieldList& fields, PassTrace& trace) {
  if (!trace.enabled()) return;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i].empty()) trace.FieldChanged(extractor, PassOrigin::kOriginal, i, {}, fields[i]);
  }
}
