#pragma once
// The three temporary files of one reader call (the trimmed scan, the
// working page, the engine's PDF), in a private folder of their own that
// goes, with whatever is in it, when the object does.
#include <string>

#include "platform/temp_files.h"

struct ReaderWorkFiles {
  platform::PrivateTempDir folder;
  std::u16string trimmed, working, pdf;

  /// Names the three files in the folder; false when the folder could not
  /// be made or a name does not fit.
  bool Draw();
};
