#pragma once
// Waiting for things to happen without looking again and again: the end of
// a program we started as a descriptor that becomes readable, and one wait
// for the first of several descriptors.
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

}  // namespace os
