#pragma once
// The DDE stand-in, server side: claims one service and topic in the
// per-user socket folder (see dde_client.h) and answers execute
// transactions, one at a time in arrival order, from any number of
// conversations.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dde_client.h"
#include "platform/export.h"

namespace platform {

class SCANDESK_EXPORT DdeServer {
 public:
  // Gets one command (without a trailing NUL) and says how it went.
  using Handler = std::function<DdeAnswer(std::string_view command)>;

  // Claims the service and topic. Null when the socket folder is not
  // private, a name is not plain (DdeFolder::SocketName), or a live server
  // holds them already. A socket left behind by a server that died is
  // replaced.
  static std::unique_ptr<DdeServer> Listen(std::string_view service, std::string_view topic);
  ~DdeServer();  // gives the service and topic up
  DdeServer(const DdeServer&) = delete;
  DdeServer& operator=(const DdeServer&) = delete;

  // Answers transactions until Stop() is called. A Stop() from inside the
  // handler takes effect after that command has been answered.
  void Serve(const Handler& handler);
  // Ends Serve(); safe from the handler and from another thread.
  void Stop();

 private:
  DdeServer(DdeFolder folder, std::string socketName, int listener, int wakeRead, int wakeWrite);
  void ServeOne(int connection, const Handler& handler, bool& keep);

  DdeFolder folder_;
  std::string socketName_;
  int listener_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::atomic<bool> stopping_{false};
};

}  // namespace platform
