#pragma once
// The DDE stand-in, client side. A server claims one service and topic as a
// Unix-domain socket inside a per-user folder of mode 0700 under the machine
// root (<root>/run/dde-<uid>), so that no other user can talk to it. A client
// registers (the folder is made and checked), connects by service and topic,
// sends execute transactions with a time-out and disconnects.
//
// Wire form: each transaction is a 4-byte little-endian length and the
// command bytes; the server answers one byte, a DdeAnswer.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// How a server answered one execute transaction.
enum class DdeAnswer : uint8_t {
  Taken = 'T',         // the command was carried out
  NotProcessed = 'N',  // the server does not handle it (DMLERR_NOTPROCESSED)
  Failed = 'F',        // the server tried and failed, or no answer came
};

// <root>/run/dde-<uid>: where the sockets of this user's servers live.
SCANDESK_EXPORT std::string DdeFolderPath();

// An open, checked handle on the socket folder. The folder is made when
// missing (the machine root must exist); it is accepted only when it is a real folder (no symbolic link)
// owned by this user with no rights for group or others.
class SCANDESK_EXPORT DdeFolder {
 public:
  // nullopt when the folder cannot be made or fails the check.
  static std::optional<DdeFolder> Open();
  DdeFolder(DdeFolder&& other) noexcept;
  DdeFolder& operator=(DdeFolder&&) = delete;
  ~DdeFolder();

  // The socket's file name for a service and topic ("IRIS.IOCR"; names are
  // compared without regard to case, as DDE compares them); empty when a
  // name is empty, too long or holds anything but letters, digits, '_', '-'.
  static std::string SocketName(std::string_view service, std::string_view topic);
  // An address for the socket that goes through this checked folder handle
  // (/proc/self/fd/N/NAME), so the folder cannot be swapped after the check.
  std::string SocketAddress(const std::string& socketName) const;
  int fd() const { return fd_; }

 private:
  explicit DdeFolder(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// One conversation with a server: the connected socket.
class SCANDESK_EXPORT DdeConversation {
 public:
  ~DdeConversation();  // disconnects
  DdeConversation(const DdeConversation&) = delete;
  DdeConversation& operator=(const DdeConversation&) = delete;

  // Sends one command (the bytes as given; a caller that sends the C
  // string's terminator includes it) and waits for the answer at most
  // `timeout`. A time-out, a lost server or a broken earlier transaction
  // give Failed; after a Failed the conversation answers Failed from then on.
  DdeAnswer Execute(std::string_view command, std::chrono::milliseconds timeout);

 private:
  friend class DdeClient;
  explicit DdeConversation(int socket) : socket_(socket) {}
  int socket_ = -1;
  bool broken_ = false;
};

// The client registration (the DdeInitialize stand-in).
class SCANDESK_EXPORT DdeClient {
 public:
  // Null when the socket folder cannot be made or is not private.
  static std::unique_ptr<DdeClient> Register();

  // A conversation with the server of that service and topic; null when no
  // server answers there.
  std::unique_ptr<DdeConversation> Connect(std::string_view service, std::string_view topic) const;

 private:
  explicit DdeClient(DdeFolder folder) : folder_(std::move(folder)) {}
  DdeFolder folder_;
};

}  // namespace platform
