#pragma once
// The search for a licence's large class letter among the ink components of
// a two-level front: a glyph (or a short run of up to three glyphs such as
// "A2") a few times taller than the printed text, standing alone in its own
// area. Everything is judged by size relative to the card's own text, never
// by fixed positions, so other layouts and fonts are found too.
#include <cstdint>
#include <vector>

#include "outside/glyph_components.h"

namespace zone_probe {

// The glyphs of the class text and the box around them (rows from the top).
struct LetterArea {
  bool found = false;
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::vector<int> members;  // indices into the component list
};

// Smallest height of a class letter, in printed text heights.
constexpr double kMinLetterToText = 1.8;
// Largest height of a class letter, in printed text heights.
constexpr double kMaxLetterToText = 8.0;
// A run of more glyphs than this is a line of large print, not a class.
constexpr std::size_t kMaxClassGlyphs = 3;
// Widest single glyph, in its heights.
constexpr double kMaxGlyphWidth = 1.6;
// Widest run of touching glyphs taken as one piece, in its heights, and the
// most of its box it may ink (solid blobs such as dark hair fill more).
constexpr double kMaxRunWidth = 3.5;
constexpr double kMaxRunFill = 0.6;
// Most enclosed background areas a class glyph or run may have (two per
// glyph at most, and a few pinholes of a noisy scan); dithered photo areas
// have far more.
constexpr int32_t kMaxClassHoles = 8;
// Most ink, as a share of the surroundings, that an isolated class text
// tolerates within half its height (a caption, frame lines).
constexpr double kMaxInkAroundLetter = 0.12;

// The largest isolated class text among `components` of an image of
// imageWidth x imageHeight, or found == false. A glyph qualifies when it is
// kMinLetterToText to kMaxLetterToText text heights tall (at most half the
// image), not wider than kMaxGlyphWidth times its height (or a run of
// touching glyphs, see kMaxRunWidth), at least a sixth of its box inked,
// with at most kMaxClassHoles holes, and keeps a quarter of its height off
// every image edge (print that crowds the card edge is an emblem or a
// cut-off mark, not a class box).
// Neighbours of about its height on its line join it; it is isolated when
// no other sizeable component (both sides at least half its height, not a
// thin frame around it) comes within half its height and the smaller
// print there inks at most kMaxInkAroundLetter of that ring.
LetterArea FindClassLetterArea(const GlyphComponents& components, int32_t imageWidth, int32_t imageHeight);

}  // namespace zone_probe
