#pragma once
// Temporary files live in a fresh private folder (mkdtemp, mode 0700) under
// TMPDIR, TMP or /tmp, and the folder goes with its files when the owner is
// destroyed: no guessable name in a shared folder, nothing left behind.
//
// The folder is named "scandesk-<owner pid>-XXXXXX". It is removed on
// SIGTERM, SIGINT and SIGHUP too (termination_cleanup.h); the folder of a
// run killed outright is removed by the next PrivateTempDir made under the
// same parent once its owner process is gone.
#include <string>

#include "platform/export.h"

namespace platform {

class SCANDESK_EXPORT PrivateTempDir {
 public:
  PrivateTempDir();  // valid() tells whether the folder could be made
  ~PrivateTempDir();
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  bool valid() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // Full path of the next unused name prefix + counter inside the folder (no
  // extension), as the temporary-name service draws them: "<path>/~imcg1",
  // "<path>/~imcg2", ... Empty when the folder could not be made.
  std::string NextName(const std::string& prefix = "~imcg");

 private:
  std::string path_;
  unsigned counter_ = 0;
  int cleanupSlot_ = -1;
};

}  // namespace platform
