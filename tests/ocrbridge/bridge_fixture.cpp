#include "bridge_fixture.h"

#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include "engines/register/engine_registration.h"
#include "platform/process.h"

namespace bridge_tests {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> JobSequence(const std::string& formatCommand, bool pdf, const std::string& output,
                                     const std::string& input) {
  std::vector<std::string> commands = {
      "[ENABLEUSERCLOSEAPP](on)", "[LANGUAGE_OCR](30)", "[FORCE_AS_300DPI](on)", "[smooth](on)",
      "[AUTO_ORIENTATION](on)",   "[PAGE_DESKEW](on)",  formatCommand,           "[flowing_columns](on)"};
  if (pdf) commands.push_back("[pdf_params](on)");
  for (const std::string& command : {"[output](" + output + ",NEW)", std::string("[new_document]"),
                                     "[input](" + input + ")", std::string("[scan_multipage]"), std::string("[ocr]")}) {
    commands.push_back(command);
  }
  return commands;
}

void MakeRegistryReadOnly(const std::string& machineRoot) {
  const std::filesystem::path store = machineRoot + "/registry";
  std::filesystem::create_directories(store);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(store)) {
    if (entry.is_directory()) ::chmod(entry.path().c_str(), 0555);
  }
  ::chmod(store.c_str(), 0555);
}

RecordingServer::RecordingServer(platform::DdeAnswer answer, bool writeOutput)
    : server_(platform::DdeServer::Listen("IRIS", "IOCR")) {
  if (!server_) throw std::runtime_error("cannot serve IRIS/IOCR");
  thread_ = std::thread([this, answer, writeOutput] {
    server_->Serve([&](std::string_view command) {
      std::lock_guard<std::mutex> lock(mutex_);
      commands_.emplace_back(command);
      if (command.starts_with("[output](")) output_ = std::string(command.substr(9, command.rfind(',') - 9));
      if (command == "[ocr]" && writeOutput) std::ofstream(output_) << "%PDF-1.4\n%%EOF\n";
      return answer;
    });
  });
}

RecordingServer::~RecordingServer() {
  server_->Stop();
  thread_.join();
}

std::vector<std::string> RecordingServer::commands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}

void BridgeTest::RegisterFakeEngines() {
  std::string error;
  ASSERT_TRUE(engine_registration::RegisterEngines(FAKE_ENGINES_DIR, &error)) << error;
}

void BridgeTest::RegisterRealEngines() {
  std::string error;
  ASSERT_TRUE(engine_registration::RegisterEngines(test_support::BinPath(""), &error)) << error;
}

std::string BridgeTest::RunProbe(const std::string& ini, const std::vector<std::string>& args) {
  hosts_.push_back(std::make_unique<test_support::ScopedTempFolder>());
  const test_support::ScopedTempFolder& host = *hosts_.back();
  const std::string probe = host.Join("textmill_probe");
  std::filesystem::copy_file(PROBE_PROGRAM, probe);
  std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
  if (!ini.empty()) test_support::WriteBytes(host.Join("textmill.ini"), ini);
  std::optional<platform::ChildProcess> child = platform::ChildProcess::Spawn(probe, args);
  if (!child) return "not started";
  child->Wait();
  return test_support::ReadBytes(host.Join("probe-result.txt"));
}

}  // namespace bridge_tests
