#include "platform/dde_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Commands are short macro lines; anything larger is not a client of ours.
constexpr uint32_t kMaxCommandBytes = 1 << 20;
// A client that stops in the middle of a command must not hold the server.
constexpr int kFrameReadSeconds = 10;

bool FillAddress(const std::string& address, sockaddr_un& socketAddress) {
  socketAddress = {};
  socketAddress.sun_family = AF_UNIX;
  if (address.size() >= sizeof socketAddress.sun_path) return false;
  std::memcpy(socketAddress.sun_path, address.c_str(), address.size() + 1);
  return true;
}

bool IsLiveServer(const sockaddr_un& address) {
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool live = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(probe);
  return live;
}

bool ReceiveAll(int socket, char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::recv(socket, data, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// One command frame; nullopt when the client left or sent something unframed.
std::optional<std::string> ReceiveCommand(int socket) {
  unsigned char header[4];
  if (!ReceiveAll(socket, reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  const uint32_t length = header[0] | (header[1] << 8) | (header[2] << 16) | (uint32_t(header[3]) << 24);
  if (length > kMaxCommandBytes) return std::nullopt;
  std::string command(length, '\0');
  if (!ReceiveAll(socket, command.data(), length)) return std::nullopt;
  // Clients send the C string with its terminator, as DDE does.
  while (!command.empty() && command.back() == '\0') command.pop_back();
  return command;
}

}  // namespace

DdeServer::DdeServer(DdeFolder folder, std::string socketName, int listener, int wakeRead, int wakeWrite)
    : folder_(std::move(folder)),
      socketName_(std::move(socketName)),
      listener_(listener),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite) {}

std::unique_ptr<DdeServer> DdeServer::Listen(std::string_view service, std::string_view topic) {
  const std::string name = DdeFolder::SocketName(service, topic);
  if (name.empty()) return nullptr;
  std::optional<DdeFolder> folder = DdeFolder::Open();
  if (!folder) return nullptr;
  sockaddr_un address;
  if (!FillAddress(folder->SocketAddress(name), address)) return nullptr;

  struct stat existing;
  if (::fstatat(folder->fd(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISSOCK(existing.st_mode) || IsLiveServer(address)) return nullptr;
    ::unlinkat(folder->fd(), name.c_str(), 0);  // left behind by a server that died
  }

  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return nullptr;
  if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 8) != 0) {
    ::close(listener);
    return nullptr;
  }
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::unlinkat(folder->fd(), name.c_str(), 0);
    ::close(listener);
    return nullptr;
  }
  return std::unique_ptr<DdeServer>(new DdeServer(std::move(*folder), name, listener, wake[0], wake[1]));
}

DdeServer::~DdeServer() {
  ::unlinkat(folder_.fd(), socketName_.c_str(), 0);
  ::close(listener_);
  ::close(wakeRead_);
  ::close(wakeWrite_);
}

void DdeServer::Stop() {
  stopping_ = true;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
}

void DdeServer::Serve(const Handler& handler) {
  std::vector<int> connections;
  bool keep = true;
  while (keep && !stopping_) {
    std::vector<pollfd> entries{{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const int connection : connections) entries.push_back({connection, POLLIN, 0});
    if (::poll(entries.data(), entries.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (entries[0].revents) break;
    std::vector<int> open;
    if (entries[1].revents & POLLIN) {
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) {
        const timeval limit{kFrameReadSeconds, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        open.push_back(connection);  // served from the next round on
      }
    }
    for (std::size_t i = 2; i < entries.size(); ++i) {
      const int connection = entries[i].fd;
      bool connectionKept = true;
      if (keep && !stopping_ && entries[i].revents) {
        ServeOne(connection, handler, connectionKept);
        if (stopping_) keep = false;
      }
      if (connectionKept) {
        open.push_back(connection);
      } else {
        ::close(connection);
      }
    }
    connections = std::move(open);
  }
  for (const int connection : connections) ::close(connection);
}

void DdeServer::ServeOne(int connection, const Handler& handler, bool& keep) {
  const std::optional<std::string> command = ReceiveCommand(connection);
  if (!command) {
    keep = false;  // the client disconnected
    return;
  }
  const char answer = static_cast<char>(handler(*command));
  keep = ::send(connection, &answer, 1, MSG_NOSIGNAL) == 1;
}

}  // namespace platform
