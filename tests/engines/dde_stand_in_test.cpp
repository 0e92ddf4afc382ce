// The DDE stand-in: private socket folder, answers, time-out, lost server.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <thread>

#include "platform/dde_client.h"
#include "platform/dde_server.h"
#include "tests/support/test_support.h"

namespace {

using platform::DdeAnswer;

TEST(DdeStandIn, AnswersTimeOutAndLostServer) {
  test_support::ScopedMachineRoot root;
  auto server = platform::DdeServer::Listen("IRIS", "IOCR");
  ASSERT_TRUE(server);
  EXPECT_FALSE(platform::DdeServer::Listen("iris", "iocr"));  // names without regard to case: taken
  std::thread serving([&] {
    server->Serve([&](std::string_view command) {
      if (command == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (command == "stop") server->Stop();
      return command == "take" ? DdeAnswer::Taken : command == "fail" ? DdeAnswer::Failed : DdeAnswer::NotProcessed;
    });
  });
  struct stat folder;
  ASSERT_EQ(::stat(platform::DdeFolderPath().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  const auto client = platform::DdeClient::Register();
  ASSERT_TRUE(client);
  EXPECT_FALSE(client->Connect("IRIS", "OTHER"));
  EXPECT_FALSE(client->Connect("../IRIS", "IOCR"));
  auto conversation = client->Connect("Iris", "Iocr");
  ASSERT_TRUE(conversation);
  const std::chrono::seconds limit(10);
  EXPECT_EQ(conversation->Execute(std::string("take\0", 5), limit), DdeAnswer::Taken);
  EXPECT_EQ(conversation->Execute("other", limit), DdeAnswer::NotProcessed);
  EXPECT_EQ(conversation->Execute("fail", limit), DdeAnswer::Failed);
  // A transaction that outlives its limit fails, and so does the line after it.
  EXPECT_EQ(conversation->Execute("slow", std::chrono::milliseconds(1)), DdeAnswer::Failed);
  EXPECT_EQ(conversation->Execute("take", limit), DdeAnswer::Failed);

  auto second = client->Connect("IRIS", "IOCR");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Execute("stop", limit), DdeAnswer::NotProcessed);
  serving.join();
  server.reset();
  EXPECT_EQ(second->Execute("take", limit), DdeAnswer::Failed);  // the server is gone
  EXPECT_FALSE(client->Connect("IRIS", "IOCR"));
}

TEST(DdeStandIn, RefusesAFolderOthersCanEnter) {
  test_support::ScopedMachineRoot root;
  ASSERT_TRUE(platform::DdeClient::Register());
  ASSERT_EQ(::chmod(platform::DdeFolderPath().c_str(), 0711), 0);
  EXPECT_FALSE(platform::DdeClient::Register());
  EXPECT_FALSE(platform::DdeServer::Listen("IRIS", "IOCR"));
}

TEST(DdeStandIn, ReplacesTheSocketOfAServerThatDied) {
  test_support::ScopedMachineRoot root;
  const auto folder = platform::DdeFolder::Open();
  ASSERT_TRUE(folder);
  // A socket file nobody listens on, as a crashed server leaves it.
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = folder->SocketAddress("IRIS.IOCR");
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  EXPECT_TRUE(platform::DdeServer::Listen("IRIS", "IOCR"));
}

}  // namespace
