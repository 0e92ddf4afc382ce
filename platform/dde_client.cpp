#include "platform/dde_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/machine_root.h"

namespace platform {

namespace {

constexpr std::size_t kMaxNameLength = 64;

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char c : name) {
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// mkdir that accepts an existing entry (checked later by the caller).
bool MakeFolder(const std::string& path, mode_t mode) { return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST; }

bool IsPrivateFolderOfMine(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool SendAll(int socket, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// One answer byte within the time limit; nullopt on time-out or a lost peer.
std::optional<char> ReceiveAnswer(int socket, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return std::nullopt;
    // poll takes an int; long limits are waited for in slices.
    const int slice = static_cast<int>(std::min<long long>(left.count(), 1000LL * 60 * 60));
    pollfd entry{socket, POLLIN, 0};
    const int ready = ::poll(&entry, 1, slice);
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    char answer = 0;
    const ssize_t got = ::recv(socket, &answer, 1, 0);
    if (got == 1) return answer;
    if (got < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
}

}  // namespace

std::string DdeFolderPath() { return MachineRoot() + "/run/dde-" + std::to_string(::geteuid()); }

std::optional<DdeFolder> DdeFolder::Open() {
  const std::string root = MachineRoot();
  const std::string run = root + "/run";
  const std::string folder = DdeFolderPath();
  if (!MachineRootExists() || !MakeFolder(run, 0755) || !MakeFolder(folder, 0700)) return std::nullopt;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  if (!IsPrivateFolderOfMine(fd)) {
    ::close(fd);
    return std::nullopt;
  }
  return DdeFolder(fd);
}

DdeFolder::DdeFolder(DdeFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DdeFolder::~DdeFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string DdeFolder::SocketName(std::string_view service, std::string_view topic) {
  if (!IsPlainName(service) || !IsPlainName(topic)) return {};
  return UpperAscii(service) + "." + UpperAscii(topic);
}

std::string DdeFolder::SocketAddress(const std::string& socketName) const {
  return "/proc/self/fd/" + std::to_string(fd_) + "/" + socketName;
}

DdeConversation::~DdeConversation() {
  if (socket_ >= 0) ::close(socket_);
}

DdeAnswer DdeConversation::Execute(std::string_view command, std::chrono::milliseconds timeout) {
  if (broken_ || socket_ < 0) return DdeAnswer::Failed;
  const uint32_t length = static_cast<uint32_t>(command.size());
  const char header[4] = {static_cast<char>(length & 0xFF), static_cast<char>((length >> 8) & 0xFF),
                          static_cast<char>((length >> 16) & 0xFF), static_cast<char>((length >> 24) & 0xFF)};
  if (command.size() > UINT32_MAX || !SendAll(socket_, header, sizeof header) ||
      !SendAll(socket_, command.data(), command.size())) {
    broken_ = true;
    return DdeAnswer::Failed;
  }
  const std::optional<char> answer = ReceiveAnswer(socket_, timeout);
  if (!answer) {
    // A late answer would be taken for the next command's: give up the line.
    broken_ = true;
    return DdeAnswer::Failed;
  }
  if (*answer == static_cast<char>(DdeAnswer::Taken)) return DdeAnswer::Taken;
  if (*answer == static_cast<char>(DdeAnswer::NotProcessed)) return DdeAnswer::NotProcessed;
  return DdeAnswer::Failed;
}

std::unique_ptr<DdeClient> DdeClient::Register() {
  std::optional<DdeFolder> folder = DdeFolder::Open();
  if (!folder) return nullptr;
  return std::unique_ptr<DdeClient>(new DdeClient(std::move(*folder)));
}

std::unique_ptr<DdeConversation> DdeClient::Connect(std::string_view service, std::string_view topic) const {
  const std::string name = DdeFolder::SocketName(service, topic);
  if (name.empty()) return nullptr;
  const std::string address = folder_.SocketAddress(name);
  sockaddr_un socketAddress{};
  socketAddress.sun_family = AF_UNIX;
  if (address.size() >= sizeof socketAddress.sun_path) return nullptr;
  std::memcpy(socketAddress.sun_path, address.c_str(), address.size() + 1);

  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return nullptr;
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) != 0) {
    ::close(socket);
    return nullptr;
  }
  return std::unique_ptr<DdeConversation>(new DdeConversation(socket));
}

}  // namespace platform
