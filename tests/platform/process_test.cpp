#include "platform/process.h"

#include <csignal>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using platform::ChildProcess;
using platform::WaitOutcome;

constexpr char kShell[] = "/bin/sh";

platform::WaitResult RunToEnd(const std::vector<std::string>& shellArgs, const platform::SpawnOptions& options = {}) {
  auto child = ChildProcess::Spawn(kShell, shellArgs, options);
  if (!child) return {};
  return child->Wait();
}

TEST(Process, ExitCodesAndSignals) {
  const auto exited = RunToEnd({"-c", "exit 7"});
  EXPECT_EQ(exited.outcome, WaitOutcome::Exited);
  EXPECT_EQ(exited.code, 7);
  const auto signalled = RunToEnd({"-c", "kill -TERM $$"});
  EXPECT_EQ(signalled.outcome, WaitOutcome::Signalled);
  EXPECT_EQ(signalled.code, SIGTERM);
}

TEST(Process, ArgumentsReachTheChildUnsplitAndUninterpreted) {
  // One argument with blanks, quotes, a semicolon and a command substitution
  // arrives as one argument, unchanged.
  const std::string tricky = "a b;c 'd' \"e\" $(false) *";
  platform::SpawnOptions options;
  options.extraEnvironment = {"EXPECTED=" + tricky};
  const auto result = RunToEnd({"-c", "[ \"$#\" = 1 ] && [ \"$1\" = \"$EXPECTED\" ]", "sh", tricky}, options);
  EXPECT_EQ(result.outcome, WaitOutcome::Exited);
  EXPECT_EQ(result.code, 0);
}

TEST(Process, WorkingFolderAndEnvironment) {
  test_support::ScopedTempFolder folder;
  test_support::ScopedEnvironment old("SCANDESK_PROCESS_TEST", "old");
  platform::SpawnOptions options;
  options.workingFolder = folder.path();
  options.extraEnvironment = {"SCANDESK_PROCESS_TEST=new", "SCANDESK_PROCESS_EXTRA=x"};
  const auto result = RunToEnd({"-c", "printf '%s|%s|%s' \"$(pwd -P)\" \"$SCANDESK_PROCESS_TEST\" "
                                      "\"$SCANDESK_PROCESS_EXTRA\" > out.txt"},
                               options);
  ASSERT_EQ(result.outcome, WaitOutcome::Exited);
  char resolved[PATH_MAX];
  ASSERT_TRUE(::realpath(folder.path().c_str(), resolved));
  EXPECT_EQ(test_support::ReadBytes(folder.Join("out.txt")), std::string(resolved) + "|new|x");
}

TEST(Process, TimeLimitThenKill) {
  auto child = ChildProcess::Spawn("/bin/sleep", {"600"});
  ASSERT_TRUE(child);
  EXPECT_EQ(child->Wait(std::chrono::milliseconds(50)).outcome, WaitOutcome::TimedOut);
  EXPECT_EQ(child->Wait(std::chrono::milliseconds(0)).outcome, WaitOutcome::TimedOut);
  child->Kill();
  const auto killed = child->Wait(std::chrono::minutes(1));
  EXPECT_EQ(killed.outcome, WaitOutcome::Signalled);
  EXPECT_EQ(killed.code, SIGKILL);
  // The result stays; a second wait or kill touches no other process.
  child->Kill();
  EXPECT_EQ(child->Wait().outcome, WaitOutcome::Signalled);
}

TEST(Process, ChildThatEndsWithinTheLimit) {
  auto child = ChildProcess::Spawn(kShell, {"-c", "exit 3"});
  ASSERT_TRUE(child);
  const auto result = child->Wait(std::chrono::minutes(1));
  EXPECT_EQ(result.outcome, WaitOutcome::Exited);
  EXPECT_EQ(result.code, 3);
}

TEST(Process, WhatCannotStart) {
  test_support::ScopedTempFolder folder;
  EXPECT_FALSE(ChildProcess::Spawn(folder.Join("missing"), {}));
  EXPECT_FALSE(ChildProcess::Spawn("sh", {"-c", "exit 0"}));      // no search path
  EXPECT_FALSE(ChildProcess::Spawn("./sh", {"-c", "exit 0"}));    // no current folder
  platform::SpawnOptions options;
  options.workingFolder = folder.Join("missing");
  EXPECT_FALSE(ChildProcess::Spawn(kShell, {"-c", "exit 0"}, options));
  test_support::WriteBytes(folder.Join("data.txt"), "not a program");
  EXPECT_FALSE(ChildProcess::Spawn(folder.Join("data.txt"), {}));
}

}  // namespace
