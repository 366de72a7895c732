#pragma once
// Waiting for things to happen without looking again and again: the end of
// a program we started and the change of a file, each as a descriptor that
// becomes readable, and one wait for the first of several of them.
#include <string>
#include <vector>

namespace os {

// A descriptor that becomes readable when the child process `pid` of ours
// ends (a pidfd, or where the system has none a pipe that a waiting thread
// closes at the end); the end is not collected, the exit code stays for
// WaitForExit. -1 when the process is no child of ours or was reaped
// already. The caller closes it.
int ProcessEndDescriptor(int pid);
// Makes ProcessEndDescriptor take the way of a system without pidfds
// (false), or the usual one again (true).
void SetPidfdsForTesting(bool use);

// Waits up to `timeoutMs` (0: not at all, negative: without a limit) until
// one of the descriptors is readable (or hung up). Returns the index of
// the first such descriptor, -1 at the time-out. Descriptors below 0 are
// left out.
int WaitForReadable(const std::vector<int>& fds, int timeoutMs);

// Tells when a file is written, replaced (renamed over), created or
// removed: the notifications of the file's folder for that name, so that
// a replacement of the file (a new inode) is seen as well. The folder must
// exist when the watch is made.
class FileChangeWatch {
 public:
  explicit FileChangeWatch(const std::string& path);
  ~FileChangeWatch();
  FileChangeWatch(const FileChangeWatch&) = delete;
  FileChangeWatch& operator=(const FileChangeWatch&) = delete;

  // False when the system would not watch the folder: the caller then has
  // to look at the file itself.
  bool Active() const { return fd_ >= 0; }
  // Readable while changes are waiting to be taken (-1 when not active).
  int Descriptor() const { return fd_; }
  // Takes the waiting notifications without blocking; true when one of
  // them was about the file.
  bool TakeChanges();

 private:
  int fd_ = -1;
  std::string name_;
};

}  // namespace os
