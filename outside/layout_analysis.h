#pragma once
// The six entries of the layout-analysis library (libkrvImageAnalysis.so),
// which the identity-card reader loads by full path at every call.
#include <cstdint>

// One text block: left, top, right, bottom in pixels, rows from the top.
struct TextBlock {
  int32_t x1, y1, x2, y2;
};
static_assert(sizeof(TextBlock) == 16);

extern "C" {
using KrvImageAnalyInitWFn = void (*)();
using KrvImageAnalyLoadWFn = int32_t (*)(const char16_t* path, const char16_t* type);  // > 0: loaded
using KrvLayoutCalcFn = uint8_t (*)();                                                 // 0: failure
using KrvGetTextBlockSizeFn = int32_t (*)();
using KrvGetTextBlockFn = void (*)(TextBlock* blocks, int32_t count);
using KrvImageAnalyClearFn = void (*)();
}

inline constexpr const char* kLayoutAnalysisLibrary = "libkrvImageAnalysis.so";

// What krvImageAnaly_LoadW returns for an image it cannot load: a missing
// or unreadable file, or one that is not an image.
inline constexpr int32_t kLayoutImageNotLoaded = -5;
