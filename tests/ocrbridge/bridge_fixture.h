#pragma once
// What the bridge tests share: a private machine root and work folder, the
// recording engine programs registered there (or the real ones), a
// recording DDE server inside the test process, and a copied host program
// for the cases that need their own "textmill.ini".
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dde_server.h"
#include "tests/support/test_support.h"

namespace bridge_tests {

// Every line the recording engines appended to the log.
std::vector<std::string> ReadLines(const std::string& path);

// The commands of one PDF or RTF job as the bridge must send them.
std::vector<std::string> JobSequence(const std::string& formatCommand, bool pdf, const std::string& output,
                                     const std::string& input);

// Makes the whole registry store read-only, as for an unprivileged caller.
void MakeRegistryReadOnly(const std::string& machineRoot);

// Serves IRIS/IOCR on a thread of the test process and records every command.
class RecordingServer {
 public:
  // writeOutput: write a file at the "[output]" path when "[ocr]" comes.
  explicit RecordingServer(platform::DdeAnswer answer = platform::DdeAnswer::Taken, bool writeOutput = true);
  ~RecordingServer();
  std::vector<std::string> commands() const;

 private:
  std::unique_ptr<platform::DdeServer> server_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
  std::string output_;
};

class BridgeTest : public ::testing::Test {
 protected:
  void RegisterFakeEngines();
  void RegisterRealEngines();
  std::vector<std::string> Log() const { return ReadLines(log_); }
  // Copies the probe host into a fresh folder with `ini` as its
  // "textmill.ini" (none when empty), runs it and returns what it reported.
  std::string RunProbe(const std::string& ini, const std::vector<std::string>& args);

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder work_;
  std::string log_ = work_.Join("engine.log");
  test_support::ScopedEnvironment logSetting_{"FAKE_ENGINE_LOG", log_};
  test_support::RecordingMessageBoxes boxes_;

 private:
  std::vector<std::unique_ptr<test_support::ScopedTempFolder>> hosts_;
};

}  // namespace bridge_tests
