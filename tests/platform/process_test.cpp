#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <thread>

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
  const auto result = RunToEnd({"-c",
                                "printf '%s|%s|%s' \"$(pwd -P)\" \"$SCANDESK_PROCESS_TEST\" "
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
  EXPECT_FALSE(ChildProcess::Spawn("sh", {"-c", "exit 0"}));    // no search path
  EXPECT_FALSE(ChildProcess::Spawn("./sh", {"-c", "exit 0"}));  // no current folder
  platform::SpawnOptions options;
  options.workingFolder = folder.Join("missing");
  EXPECT_FALSE(ChildProcess::Spawn(kShell, {"-c", "exit 0"}, options));
  test_support::WriteBytes(folder.Join("data.txt"), "not a program");
  EXPECT_FALSE(ChildProcess::Spawn(folder.Join("data.txt"), {}));
}

bool ProcessIsGone(pid_t pid) {
  // Reaped by us or, once orphaned, by init: poll until it is.
  for (int i = 0; i < 500; ++i) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A shell that starts `sleep` in the background and writes its pid to `pidFile`.
std::vector<std::string> ShellWithGrandchild(const std::string& pidFile) {
  return {"-c", "sleep 600 & echo $! > " + pidFile + "; wait"};
}

std::string AwaitFile(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    const std::string text = test_support::FileExists(path) ? test_support::ReadBytes(path) : "";
    if (!text.empty() && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

TEST(Process, BoundChildIsKilledWithItsGroup) {
  test_support::ScopedTempFolder folder;
  platform::SpawnOptions options;
  options.endsWithStarter = true;
  auto child = ChildProcess::Spawn(kShell, ShellWithGrandchild(folder.Join("pid")), options);
  ASSERT_TRUE(child);
  const pid_t grandchild = std::stoi(AwaitFile(folder.Join("pid")));
  EXPECT_EQ(::getpgid(child->pid()), child->pid());
  EXPECT_EQ(child->Wait(std::chrono::milliseconds(50)).outcome, WaitOutcome::TimedOut);
  child->KillGroup();
  EXPECT_EQ(child->Wait().outcome, WaitOutcome::Signalled);
  EXPECT_TRUE(ProcessIsGone(grandchild));

  options.endsWithStarter = true;
  EXPECT_FALSE(ChildProcess::Spawn(folder.Join("missing"), {}, options));
  test_support::WriteBytes(folder.Join("data.txt"), "not a program");
  EXPECT_FALSE(ChildProcess::Spawn(folder.Join("data.txt"), {}, options));
}

TEST(Process, BoundChildEndsWhenItsStarterIsKilled) {
  test_support::ScopedTempFolder folder;
  // The starter: a shell whose bound child writes its pid, then the starter
  // is killed outright; the bound child must not outlive it.
  const pid_t starter = ::fork();
  ASSERT_GE(starter, 0);
  if (starter == 0) {
    platform::SpawnOptions options;
    options.endsWithStarter = true;
    auto child = ChildProcess::Spawn(kShell, {"-c", "echo $$ > " + folder.Join("pid") + "; exec sleep 600"}, options);
    ::pause();
    ::_exit(0);
  }
  const pid_t bound = std::stoi(AwaitFile(folder.Join("pid")));
  ::kill(starter, SIGKILL);
  int status = 0;
  ::waitpid(starter, &status, 0);
  EXPECT_TRUE(ProcessIsGone(bound));
}

}  // namespace
