#pragma once
// Matching an OCR'd word against a closed list of real words when the scan
// lost Turkish letters' marks (Ş read as S, İ as I) or a letter or two.
#include <span>
#include <string>
#include <string_view>

/// The one word of `candidates` that `read` stands for, or an empty view:
/// `read` itself when listed; else the only listed word of the same folded
/// form; else the only listed word within one edit of the folded form, for
/// a word of 5 letters or more, or within two, for one of 8 or more, the
/// nearer tier first. Where a tier holds two different words, none is
/// chosen: a wrong place is worse than an unmended one. Equal candidates
/// count once. The view points into `candidates`' storage.
std::u16string_view OnlyNearWord(std::u16string_view read, std::span<const std::u16string_view> candidates);
