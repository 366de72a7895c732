#include "platform/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace os {

namespace {

std::string g_testFolder;

// Largest message a later start may send (its command line; the most
// texts in it are InstanceChannel::kMaxTexts): a message beyond either is
// refused whole.
constexpr size_t kMaxMessage = 256 * 1024;
// How long a connected peer has to finish sending, counted from its
// connection; one that is slower is dropped (a start sends its whole
// message right after it connects).
constexpr int kReceiveWaitMs = 2000;
// Connections read at once; later ones wait in the listen queue until a
// place is free, so idle peers cannot keep a real start out for longer
// than their time.
constexpr size_t kMaxPending = 32;
constexpr char kAck = '\x06';
// First byte of every message: a probe that connects and sends nothing
// (a start finding out whether we run) is no message.
constexpr char kHello = '\x01';

struct Fd {
  int fd = -1;
  explicit Fd(int f = -1) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

// A folder that belongs to us and that nobody else may enter.
bool PrivateFolder(const std::string& folder) {
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string Folder(const std::string& name) {
  if (!g_testFolder.empty()) return g_testFolder;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && run[0] == '/') {
    struct stat st;
    if (::stat(run, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()) return run;
  }
  // No runtime folder: a private folder of our own in /tmp. One that
  // exists but is not ours, or open to others, is never used.
  std::string folder = "/tmp/" + name + "-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
  return PrivateFolder(folder) ? folder : "";
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool PeerIsOurUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::getuid();
}

// A connected socket to the listener at `path`, or -1 (nobody listens).
int Connect(const std::string& path) {
  sockaddr_un addr;
  if (!FillAddress(path, addr)) return -1;
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd.fd < 0) return -1;
  if (::connect(fd.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  return fd.release();
}

bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  for (;;) {
    int r = ::poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Holds the lock file beside the socket while a start decides its role,
// or while the first instance ends. The instance that ends removes the
// lock file under the lock; a start that was waiting for it then holds a
// file nobody else can find, so it takes the lock again on the file now
// at the path (made anew when needed): two starts never decide under two
// different files.
class RoleLock {
 public:
  explicit RoleLock(const std::string& socketPath) : path_(socketPath + ".lock") {
    for (int tries = 0; tries < 100; ++tries) {
      Fd fd(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
      if (fd.fd < 0) return;
      while (::flock(fd.fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      struct stat held, there;
      if (::fstat(fd.fd, &held) != 0) return;
      if (::lstat(path_.c_str(), &there) == 0 && there.st_ino == held.st_ino &&
          there.st_dev == held.st_dev) {
        fd_.fd = fd.release();
        return;
      }
    }
  }
  ~RoleLock() {
    if (fd_.fd >= 0) ::flock(fd_.fd, LOCK_UN);
  }
  // Removes the lock file while it is held (the lock ends with this object).
  void Remove() {
    if (fd_.fd >= 0) ::unlink(path_.c_str());
  }

 private:
  std::string path_;
  Fd fd_;
};

}  // namespace

bool ParseHandOverMessage(const std::string& bytes, std::vector<std::string>& texts) {
  texts.clear();
  if (bytes.empty() || bytes[0] != kHello || bytes.size() > kMaxMessage) return false;
  if (bytes.size() > 1 && bytes.back() != '\0') return false;
  size_t start = 1;
  while (start < bytes.size()) {
    if (texts.size() == InstanceChannel::kMaxTexts) {
      texts.clear();
      return false;
    }
    size_t end = bytes.find('\0', start);
    texts.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

bool EncodeHandOverMessage(const std::vector<std::string>& texts, std::string& bytes) {
  bytes.assign(1, kHello);
  bool fits = texts.size() <= InstanceChannel::kMaxTexts;
  for (size_t i = 0; fits && i < texts.size(); ++i) {
    if (texts[i].find('\0') != std::string::npos) fits = false;
    bytes += texts[i];
    bytes += '\0';
    if (bytes.size() > kMaxMessage) fits = false;
  }
  if (!fits) bytes.clear();
  return fits;
}

void SetInstanceChannelFolderForTesting(const std::string& folder) { g_testFolder = folder; }

std::string InstanceChannelPath(const std::string& name) {
  const std::string folder = Folder(name);
  if (folder.empty()) return "";
  return folder + "/" + name + ".sock";
}

InstanceChannel::InstanceChannel(int fd, std::string path, unsigned long long inode)
    : fd_(fd), path_(std::move(path)), inode_(inode) {
  if (fd_ < 0) return;
  // The later starts are answered on a thread of their own, so that a
  // program busy with a long step or a loaded machine keeps none of them
  // waiting; a channel that cannot listen so receives nothing.
  if (::pipe2(wake_, O_CLOEXEC) != 0) {
    wake_[0] = wake_[1] = -1;
    return;
  }
  try {
    listener_ = std::thread([this] { Listen(); });
  } catch (const std::system_error&) {
  }
}

InstanceChannel::~InstanceChannel() {
  if (listener_.joinable()) {
    const char end = 0;
    while (::write(wake_[1], &end, 1) < 0 && errno == EINTR) {
    }
    listener_.join();
  }
  for (int w : wake_)
    if (w >= 0) ::close(w);
  if (fd_ < 0) return;
  // Under the lock, so that a start at this moment either still finds us
  // or finds neither socket nor lock file and becomes the first itself.
  RoleLock lock(path_);
  ::close(fd_);
  // Remove the socket only when it is still ours (a later first instance
  // may have replaced one we could not answer on); the lock file goes with
  // it, as nobody is left to decide against.
  struct stat st;
  if (::lstat(path_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) &&
      static_cast<unsigned long long>(st.st_ino) == inode_) {
    ::unlink(path_.c_str());
    lock.Remove();
  }
}

std::unique_ptr<InstanceChannel> InstanceChannel::Open(const std::string& name) {
  const std::string path = InstanceChannelPath(name);
  auto inactive = [] { return std::unique_ptr<InstanceChannel>(new InstanceChannel(-1, "", 0)); };
  sockaddr_un addr;
  if (!FillAddress(path, addr)) {
    std::fprintf(stderr, "%s: no private folder for the instance channel; running alone\n",
                 name.c_str());
    return inactive();
  }
  RoleLock lock(path);
  {
    Fd probe(Connect(path));
    if (probe.fd >= 0) {
      if (PeerIsOurUser(probe.fd)) return nullptr;
      std::fprintf(stderr, "%s: %s is held by another user; running alone\n", name.c_str(),
                   path.c_str());
      return inactive();
    }
  }
  // Nobody answers: a socket still there was left by a program that ended
  // without removing it.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) return inactive();
    ::unlink(path.c_str());
  }
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.fd < 0) return inactive();
  const mode_t old = ::umask(0177);
  const int bound = ::bind(fd.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::umask(old);
  if (bound != 0) return inactive();
  ::chmod(path.c_str(), 0600);
  if (::listen(fd.fd, 64) != 0 || ::lstat(path.c_str(), &st) != 0) {
    ::unlink(path.c_str());
    return inactive();
  }
  return std::unique_ptr<InstanceChannel>(
      new InstanceChannel(fd.release(), path, static_cast<unsigned long long>(st.st_ino)));
}

std::vector<std::vector<std::string>> InstanceChannel::Receive() {
  std::vector<std::vector<std::string>> messages;
  std::lock_guard<std::mutex> lock(mutex_);
  messages.swap(arrived_);
  return messages;
}

void InstanceChannel::Listen() {
  std::vector<Pending> pending;
  for (;;) {
    // The listener, the wake-up of the end, and every peer still sending.
    std::vector<pollfd> fds;
    fds.push_back({wake_[0], POLLIN, 0});
    // A full table leaves the newer peers in the listen queue until a
    // place is free.
    fds.push_back({pending.size() < kMaxPending ? fd_ : -1, POLLIN, 0});
    for (const Pending& p : pending) fds.push_back({p.fd, POLLIN, 0});
    int timeout = -1;
    const auto now = std::chrono::steady_clock::now();
    for (const Pending& p : pending) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p.deadline - now).count() + 1;
      const int ms = left < 0 ? 0 : static_cast<int>(left);
      if (timeout < 0 || ms < timeout) timeout = ms;
    }
    const int r = ::poll(fds.data(), fds.size(), timeout);
    if (r < 0 && errno != EINTR) return;
    if (fds[0].revents != 0) return;  // the channel closes
    // What each peer has sent; one that has sent it all is answered now.
    for (size_t i = 0; i < pending.size();) {
      Pending& p = pending[i];
      bool finished = false, dropped = false;
      if (fds[i + 2].revents != 0) {
        char buf[4096];
        for (;;) {
          ssize_t n = ::recv(p.fd, buf, sizeof buf, 0);
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) {
            dropped = errno != EAGAIN && errno != EWOULDBLOCK;
            break;
          }
          if (n == 0) {
            finished = true;
            break;
          }
          p.bytes.append(buf, static_cast<size_t>(n));
          if (p.bytes.size() > kMaxMessage) {
            dropped = true;
            break;
          }
        }
      }
      if (finished) {
        std::vector<std::string> texts;
        if (ParseHandOverMessage(p.bytes, texts)) {
          {
            std::lock_guard<std::mutex> lock(mutex_);
            arrived_.push_back(std::move(texts));
          }
          // Answered once the texts are kept: the program takes them up at
          // its next turn, whatever it is doing now.
          WriteAll(p.fd, std::string(1, kAck));
        }
        dropped = true;
      } else if (!dropped && std::chrono::steady_clock::now() >= p.deadline) {
        dropped = true;
      }
      if (dropped) {
        ::close(p.fd);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i + 2));
      } else {
        ++i;
      }
    }
    // New peers, as many as there are places for.
    if (fds[1].fd >= 0 && fds[1].revents != 0) {
      while (pending.size() < kMaxPending) {
        int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
          if (errno == EINTR) continue;
          break;  // EAGAIN: nobody else is waiting
        }
        // Only the user's own programs may hand us anything.
        if (!PeerIsOurUser(peer)) {
          ::close(peer);
          continue;
        }
        pending.push_back({peer, {}, std::chrono::steady_clock::now() + std::chrono::milliseconds(kReceiveWaitMs)});
      }
    }
  }
  for (const Pending& p : pending) ::close(p.fd);
}

bool SendToRunningInstance(const std::string& name, const std::vector<std::string>& texts,
                           int timeoutMs) {
  const std::string path = InstanceChannelPath(name);
  Fd fd(Connect(path));
  if (fd.fd < 0 || !PeerIsOurUser(fd.fd)) return false;
  std::string bytes;
  if (!EncodeHandOverMessage(texts, bytes) || !WriteAll(fd.fd, bytes)) return false;
  ::shutdown(fd.fd, SHUT_WR);
  if (!WaitFor(fd.fd, POLLIN, timeoutMs)) return false;
  char ack = 0;
  return ::recv(fd.fd, &ack, 1, 0) == 1 && ack == kAck;
}

}  // namespace os
