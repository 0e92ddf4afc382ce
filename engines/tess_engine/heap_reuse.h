#pragma once
// Tesseract allocates and frees many blocks of a few hundred kilobytes while
// it loads its data and reads a page. The C library hands blocks that large
// out as fresh mappings and returns them on free, so every one is faulted in
// page by page again; on the machines we run on those faults cost about a
// fifth of a short engine run. Kept in the heap, freed blocks serve the next
// allocation as they are.

namespace tess_engine {

// Has the C library serve blocks below 32 MiB from the heap (a page image
// or a network's weights stay below it). Call early in main, before
// Tesseract is loaded. Does nothing where the library refuses the setting.
void KeepLargeBlocksInHeap();

}  // namespace tess_engine
