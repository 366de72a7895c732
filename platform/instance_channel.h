#pragma once
// One running instance of a program per user, and a channel to it.
//
// The first start of a program listens on a Unix domain socket of the
// user: "<name>.sock" in $XDG_RUNTIME_DIR, or, when that is unset, in a
// folder only the user may enter (/tmp/<name>-<uid>). The socket is
// readable and writable by its owner only, and the listener accepts only
// peers of its own user (SO_PEERCRED). A later start of the same program
// finds it listening and hands it texts (the paths of its command line)
// as data: NUL-ended texts, then the end of the stream; the listener
// answers with one byte once it has them all. A thread of the listener
// takes the messages and answers as they arrive, whatever the program is
// busy with; the program takes them from it when it is ready (Receive).
// A socket left behind by a program that crashed answers nobody: the next
// start removes it and listens itself. Checking and binding run under a lock file beside the
// socket, so two starts at the same moment never both become the first;
// the first instance removes socket and lock file when it ends, under the
// same lock.
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace os {

class InstanceChannel {
 public:
  // Becomes the first instance of `name`: returns the listening channel,
  // or nullptr when another instance of the user already listens. When no
  // socket can be made (no usable folder) the program still runs alone: the
  // channel returned is inactive and receives nothing.
  static std::unique_ptr<InstanceChannel> Open(const std::string& name);
  ~InstanceChannel();
  InstanceChannel(const InstanceChannel&) = delete;
  InstanceChannel& operator=(const InstanceChannel&) = delete;

  // The messages that arrived since the last call, each the list of texts
  // one later start sent, in arrival order; each was answered when it
  // arrived. Never waits. A peer that has connected but not finished
  // sending is given two seconds from its connection; a few are read at a
  // time, the others wait in the queue. A message of more than 256 texts
  // or 256 KiB is refused whole (its sender gets no answer).
  std::vector<std::vector<std::string>> Receive();
  // The most texts a message may hold.
  static constexpr size_t kMaxTexts = 256;
  bool Active() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  InstanceChannel(int fd, std::string path, unsigned long long inode);
  // A peer whose message is still coming.
  struct Pending {
    int fd;
    std::string bytes;
    std::chrono::steady_clock::time_point deadline;
  };
  // The listener's thread: accepts, reads and answers until the channel
  // closes (a byte on wake_).
  void Listen();
  int fd_ = -1;
  std::string path_;
  unsigned long long inode_ = 0;
  int wake_[2] = {-1, -1};
  std::mutex mutex_;
  std::vector<std::vector<std::string>> arrived_;
  std::thread listener_;
};

// Hands `texts` to the running instance of `name`; true once it has
// confirmed them. False when none listens, the peer is another user, the
// texts break the limits of a message, or it did not answer within
// `timeoutMs` (long enough by default for a machine under heavy load).
constexpr int kHandOverWaitMs = 20000;
bool SendToRunningInstance(const std::string& name, const std::vector<std::string>& texts,
                           int timeoutMs = kHandOverWaitMs);

// A hand-over message as it goes over the socket: a first byte that says
// it is one (a bare probe connects and sends nothing), then each text
// ended by NUL. Parse takes the whole stream of one peer and fails (texts
// empty) for anything that is no message or breaks the limits: more than
// kMaxTexts texts or 256 KiB. Encode fails (bytes empty) for texts that
// break the limits or hold a NUL.
bool ParseHandOverMessage(const std::string& bytes, std::vector<std::string>& texts);
bool EncodeHandOverMessage(const std::vector<std::string>& texts, std::string& bytes);

// The socket path of `name` ("" when there is no usable folder).
std::string InstanceChannelPath(const std::string& name);

// Keeps the sockets in `folder` instead (tests); "" restores the rule above.
void SetInstanceChannelFolderForTesting(const std::string& folder);

}  // namespace os
