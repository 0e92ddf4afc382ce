#include "readers/shared/reader_work_files.h"

#include "readers/shared/card_paths.h"

bool ReaderWorkFiles::Draw() {
  trimmed = NextTempName(folder, u".bmp");
  working = NextTempName(folder, u".tif");
  pdf = NextTempName(folder, u".pdf");
  return !trimmed.empty() && !working.empty() && !pdf.empty();
}
