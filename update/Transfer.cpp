#include "update/Transfer.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/http/digest.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "update/SignedStatement.h"
#include "update/VersionNumber.h"

namespace {

// The clock of the classic Now: whole seconds.
std::int64_t NowSeconds() { return ui::TickCount() / 1000; }

std::string TwoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string TransferProblemText(net::HttpTransfer::Problem problem) {
  using P = net::HttpTransfer::Problem;
  switch (problem) {
    case P::Cancelled: return "Die Übertragung wurde abgebrochen.";
    case P::NameNotFound: return "Der Name des Servers oder Proxy-Servers ist unbekannt.";
    case P::Refused: return "Der Server ist nicht erreichbar: er nimmt keine Verbindung an.";
    case P::TimedOut: return "Der Server antwortet nicht: die Wartezeit ist abgelaufen.";
    case P::TooLong: return "Die Antwort des Servers ist länger als erwartet.";
    case P::Certificate: return "Das Zertifikat des Servers ist nicht gültig.";
    case P::Broken: return "Die Verbindung zum Server brach ab.";
    case P::None:
    case P::Other: break;
  }
  return "Die Verbindung zum Server kam nicht zustande.";
}

void RemoveStaleTemporaries(const std::string& target) {
  const std::string onDisk = os::MapPath(target);
  const std::size_t cut = onDisk.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : onDisk.substr(0, cut);
  const std::string prefix = "." + onDisk.substr(cut == std::string::npos ? 0 : cut + 1) + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // A replacement still on its way in another process is left alone.
    if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st;
    const std::string path = folder + "/" + name;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) stale.push_back(path);
  }
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

bool IsExecutableCode(const std::string& target, std::string_view data) {
  const std::string name = vb::UCase(target.substr(target.find_last_of("/\\") + 1));
  const std::size_t dot = name.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (const char* code : {"EXE", "NEX", "DLL", "SO", "OCX", "COM"})
    if (ext == code) return true;
  if (name.find(".SO.") != std::string::npos) return true;
  for (const std::string_view magic : {std::string_view("\x7f" "ELF", 4), std::string_view("MZ"), std::string_view("#!")})
    if (data.substr(0, magic.size()) == magic) return true;
  struct stat st;
  return ::stat(os::MapPath(target).c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111);
}

bool NeedsSignature(const std::string& target, std::string_view data) {
  if (IsExecutableCode(target, data)) return true;
  const std::string name = vb::UCase(target.substr(target.find_last_of("/\\") + 1));
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".INI") == 0;
}

std::int64_t LocalFileSize(const std::string& path) {
  try {
    return os::FileExists(path) ? os::FileLen(path) : 0;
  } catch (const vb::Error&) {
    return 0;
  }
}

UpdateTransfer::UpdateTransfer() {
  Inet1.StateChanged = [this](int state) { Inet1_StateChanged(state); };
}

void UpdateTransfer::Execute() {
  if (ProxyHeader.empty())
    Inet1.Execute();
  else
    Inet1.Execute(ProxyHeader);
}

void UpdateTransfer::GetUrl(const std::string& url, std::int64_t maxBody) {
  Inet1.URL = url;
  Inet1.MaxBodyBytes = maxBody;
  // Each request may be repeated once; a mark left by the request before
  // (whose repeat worked) does not use that up.
  Inet1.Tag.clear();
  ReceiveBuffer.clear();
  BytesRead = 0;
  ContentLength = -1;
  TransferDone = false;
  failed_ = false;
  partialUndeclared_ = false;
  if (DoneSize == 0) StartTime = NowSeconds();
  Execute();
  // The control raises one state event per request; after it the request
  // is finished unless a retry started, so the wait cannot hang on a
  // request that ended without setting TransferDone.
  // While the body trickles in, the figure follows the bytes as they
  // arrive (a fast answer shows only the figures of its chunks).
  using Clock = std::chrono::steady_clock;
  Clock::time_point nextFigure = Clock::now() + std::chrono::milliseconds(200);
  std::int64_t shown = -1;
  while (Inet1.StillExecuting() || !TransferDone) {
    ui::DoEvents();
    if (!Inet1.StillExecuting() && !TransferDone) break;
    if (Inet1.StillExecuting() && Clock::now() >= nextFigure && Inet1.ArrivingStatus() == 200) {
      const std::int64_t arrived = Inet1.BytesArrived(), declared = Inet1.DeclaredLength();
      if (declared > 0 && arrived != shown && arrived < declared) {
        ShowFigure(arrived, declared);
        shown = arrived;
      }
      nextFigure = Clock::now() + std::chrono::milliseconds(200);
    }
  }
}

void UpdateTransfer::Inet1_StateChanged(int State) {
  switch (State) {
    case net::HttpTransfer::kResponseCompleted: {
      if (handling_) return;
      handling_ = true;
      if (ContentLength == -1) {
        ResponseHeaders = Inet1.GetHeader();
        const std::string declared = Inet1.GetHeader("Content-length");
        ContentLength = declared.empty() ? 0 : std::max<std::int64_t>(0, std::atoll(declared.c_str()));
        if (ContentLength >= 1 && !streaming_)
          ReceiveBuffer.reserve(static_cast<std::size_t>(
              std::min<std::int64_t>(ContentLength, net::HttpTransfer::kUndeclaredLengthLimit)));
      }
      // A body that went to its file as it arrived is counted, not read.
      if (streaming_ && Inet1.Status() == 200) BytesRead = Inet1.BytesArrived();
      for (;;) {
        ui::DoEvents();
        const std::string chunk = Inet1.GetChunk(2048);
        if (chunk.empty()) {
          if (ContentLength == 0) ContentLength = BytesRead;
        } else {
          ReceiveBuffer += chunk;
          BytesRead += static_cast<std::int64_t>(chunk.size());
        }
        // An answer that is not the file (a proxy's 407, an error page)
        // is no progress of the transfer.
        if (Inet1.Status() == 200) ShowProgress();
        if (chunk.empty()) break;
      }
      TransferDone = ContentLength == BytesRead;
      handling_ = false;
      break;
    }
    case net::HttpTransfer::kError:
      // The reason in German; the window puts the transfer's own report
      // below it where it tells of the failure.
      Show(aktStat, TransferProblemText(Inet1.LastProblem()));
      failed_ = true;
      // An answer of undeclared length that broke off after some data.
      // An answer cut off for its length would only come as long again.
      partialUndeclared_ = !Inet1.GetHeader().empty() && Inet1.GetHeader("Content-length").empty() &&
                           Inet1.LastProblem() != net::HttpTransfer::Problem::TooLong &&
                           (streaming_ ? Inet1.BytesArrived() > 0 : !Inet1.GetChunk(1).empty());
      TransferDone = true;
      break;
    case net::HttpTransfer::kDisconnected:
      Show(aktStat, Inet1.ResponseInfo());
      TransferDone = ContentLength == BytesRead;
      break;
    default:
      return;
  }
  AfterState();
}

void UpdateTransfer::AfterState() {
  // What went to a file as it came is fetched afresh into a new file
  // (DownloadToFile).
  if (!TransferDone || !partialUndeclared_ || streaming_) return;
  // A broken answer of undeclared length is asked for once more, afresh:
  // an empty buffer and counters, and the same headers (the proxy log-in
  // too), so the repeat neither appends to the broken data nor loses its
  // way through the proxy.
  if (Inet1.Tag == "*") {
    Inet1.Tag.clear();
    return;
  }
  Inet1.Tag = "*";
  ReceiveBuffer.clear();
  BytesRead = 0;
  ContentLength = -1;
  TransferDone = false;
  failed_ = false;
  partialUndeclared_ = false;
  Execute();
}

void UpdateTransfer::ShowProgress() { ShowFigure(BytesRead, ContentLength); }

void UpdateTransfer::ShowFigure(std::int64_t read, std::int64_t length) {
  if (length <= 0) return;
  const double pct = vb::Round(static_cast<double>(read) * 100.0 / static_cast<double>(length), 2);
  std::string text = vb::Format(pct, "##0.00") + "%";
  const std::int64_t elapsed = NowSeconds() - StartTime;
  if (elapsed > 0 && read < length) {
    const std::int64_t total = TotalSize != 0 ? TotalSize : length;
    const double left = static_cast<double>(elapsed) * static_cast<double>(total - read - DoneSize) /
                        static_cast<double>(total);
    // As a time of day, to the nearest second.
    std::int64_t s = static_cast<std::int64_t>(left + 0.5);
    if (s < 0) s = 0;
    s %= 86400;
    text += " (" + TwoDigits(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60) + "s )";
  }
  Show(actProgress, text);
}

bool UpdateTransfer::DownloadToFile(const std::string& url, const std::string& target, const ExpectedFile& expect) {
  written_.reset();
  lastFailure_ = Failure::None;
  // Without the maker's key nothing can vouch for what decides what runs:
  // a file known to be such by its name or the installed file is not even
  // fetched.
  if (PublicKey.empty() && NeedsSignature(target, {})) {
    lastFailure_ = Failure::NoSignatureCheck;
    return false;
  }
  // The answer goes to the replacement's temporary file as it arrives,
  // never whole into memory; what is not to be written ends the
  // replacement, which removes that file and leaves the old one.
  struct Refused {};
  struct Again {};
  std::string head;  // the first bytes, which tell code
  std::string writeError;
  net::Sha256Stream sum;
  bool result = false;
  for (int attempt = 0; attempt < 2; ++attempt) try {
    head.clear();
    writeError.clear();
    sum.Hex();
    // A read-only file is replaced as well (its attributes set to normal
    // first); the new file keeps the old one's other permissions.
    RemoveStaleTemporaries(target);
    struct stat st;
    const std::string onDisk = os::MapPath(target);
    if (::stat(onDisk.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR)) ::chmod(onDisk.c_str(), st.st_mode | S_IWUSR);
    fsys::ReplaceFileWith(target, [&](const fsys::ByteSink& sink) {
      Inet1.BodySink = [&](std::string_view piece) {
        if (head.size() < 4) head.append(piece.substr(0, 4 - head.size()));
        sum.Add(piece);
        try {
          sink(piece);
        } catch (const vb::Error& e) {
          writeError = e.Description();
          return false;
        }
        return true;
      };
      streaming_ = true;
      // No more than the list's size is taken in, whatever the server declares.
      GetUrl(url, expect.size ? std::max<std::int64_t>(*expect.size, 0) : -1);
      streaming_ = false;
      Inet1.BodySink = nullptr;
      if (!writeError.empty()) throw vb::Error(75, writeError);
      // An answer of undeclared length that broke off after some data is
      // asked for once more, into a new file.
      if (failed_ && partialUndeclared_ && attempt == 0) throw Again{};
      // Only a whole answer of status 200 replaces a file: an error page, a
      // broken transfer or data that differ from the list never do.
      const bool whole = !failed_ && Inet1.Status() == 200 && ContentLength >= 1 && BytesRead == ContentLength;
      const std::string sha = whole ? sum.Hex() : "";
      const bool asListed = (!expect.size || *expect.size == BytesRead) &&
                            (expect.sha256.empty() || vb::LCase(expect.sha256) == sha);
      // A file that came longer than the list's size is not as listed.
      const bool beyondSize = failed_ && expect.size && Inet1.LastProblem() == net::HttpTransfer::Problem::TooLong;
      lastFailure_ = beyondSize                                            ? Failure::NotAsListed
                     : failed_                                             ? Failure::Broken
                     : Inet1.Status() != 200                               ? Failure::Answer
                     : !(ContentLength >= 1 && BytesRead == ContentLength) ? Failure::Incomplete
                     : !asListed                                           ? Failure::NotAsListed
                                                                           : Failure::None;
      if (lastFailure_ != Failure::None) throw Refused{};
      if (NeedsSignature(target, head)) {
        // It runs with the person's rights, or names what runs: only what
        // the maker signed for this name and a newer version is written.
        lastFailure_ = PublicKey.empty() ? Failure::NoSignatureCheck
                                         : CheckStatement(url, target, expect, BytesRead, sha);
        if (lastFailure_ != Failure::None) {
          written_.reset();
          throw Refused{};
        }
        if (BeforeReplace) {
          const std::string why = BeforeReplace(*written_);
          if (!why.empty()) {
            lastFailure_ = Failure::RecordNotWritten;
            written_.reset();
            Show(aktInput, "Die Liste der installierten Versionen konnte nicht geschrieben werden; die Datei bleibt, "
                           "wie sie war: " + why);
            throw Refused{};
          }
        }
        CloseRunningInstances(target);
      }
    });
    result = true;
    break;
  } catch (const Again&) {
    continue;
  } catch (const Refused&) {
    result = false;
    break;
  } catch (const vb::Error& e) {
    lastFailure_ = Failure::FileError;
    written_.reset();
    Show(aktInput, "Die Datei konnte nicht geschrieben werden: " + e.Description() + "\r\nZiel=" + target);
    result = false;
    break;
  }
  streaming_ = false;
  Inet1.BodySink = nullptr;
  ReceiveBuffer.assign(1, '\0');
  return result;
}

UpdateTransfer::Failure UpdateTransfer::CheckStatement(const std::string& url, const std::string& target,
                                                       const ExpectedFile& expect, std::int64_t size,
                                                       const std::string& sha256) {
  // A statement is a few lines.
  GetUrl(url + ".SIG", 4096);
  const bool whole = !failed_ && Inet1.Status() == 200 && ContentLength >= 1 && BytesRead == ContentLength;
  if (!whole) return Failure::Signature;
  const std::optional<SignedStatement> s = VerifiedStatement(ReceiveBuffer, PublicKey);
  ReceiveBuffer.assign(1, '\0');
  if (!s) return Failure::Signature;
  const std::string name = expect.name.empty() ? target.substr(target.find_last_of("/\\") + 1) : expect.name;
  if (os::FoldCase(s->name) != os::FoldCase(name) || s->size != size || (!sha256.empty() && s->sha256 != sha256))
    return Failure::SignedForOther;
  // A signed version that is no number vouches for no version at all.
  if (!IsVersionNumber(s->version)) return Failure::Signature;
  // Only a newer number, or the very build whose replacement the record
  // says did not end.
  const bool pending = !expect.pendingSha.empty() && vb::LCase(expect.pendingSha) == s->sha256 &&
                       CompareVersions(s->version, expect.installedVersion) == 0;
  if (!expect.installedVersion.empty() && !IsNewerVersion(s->version, expect.installedVersion) && !pending)
    return Failure::SignedOlder;
  written_ = s;
  return Failure::None;
}

UpdateTransfer::Failure UpdateTransfer::StatementAhead(const std::string& url, const std::string& target,
                                                       const ExpectedFile& expect) {
  if (PublicKey.empty()) return Failure::NoSignatureCheck;
  // A list that gives no size describes no file a statement could match.
  const Failure why = CheckStatement(url, target, expect, expect.size ? *expect.size : -1, vb::LCase(expect.sha256));
  written_.reset();
  return why;
}

void UpdateTransfer::CloseRunningInstances(const std::string& target) {
  std::vector<int> running = os::RunningInstancesOf(target);
  if (running.empty()) return;
  // The close request is repeated while they run: a program may be busy
  // or ask its person first. After the wait the file is replaced all the
  // same, which a running program survives (it keeps the old file open).
  // Real time, also where the forms clock is a test's.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(CloseWaitMs);
  Clock::time_point nextRequest = Clock::now();
  while (!running.empty() && Clock::now() < until) {
    if (Clock::now() >= nextRequest) {
      for (const int pid : running) os::RequestCloseOfInstance(pid);
      nextRequest = Clock::now() + std::chrono::seconds(1);
    }
    ui::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    os::ReapChildren();
    running = os::RunningInstancesOf(target);
  }
}

void UpdateTransfer::CancelForClose() {
  if (!Inet1.StillExecuting()) return;
  Inet1.Cancel();
  ui::DoEvents();
  Show(aktStat, TransferProblemText(net::HttpTransfer::Problem::Cancelled));
  TransferDone = true;
  failed_ = true;
  ui::DoEvents();
}
