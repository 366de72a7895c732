#pragma once
// The transfer layer of the update window: one GET at a time through the
// transfer control Inet1, the body read in chunks of 2048 bytes while a
// percentage and a time figure are shown, and written to a file only when
// the answer is whole and as the file list describes it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http.h"
#include "update/SignedStatement.h"

// Length of the file at path in bytes; 0 when there is none.
std::int64_t LocalFileSize(const std::string& path);

// Whether what is written to `target` is code that runs: a program or a
// library by its name (.EXE, .NEX, .DLL, .SO, .OCX, .COM) or its first bytes
// (an ELF or Windows program, a script), or a file that is executable now.
bool IsExecutableCode(const std::string& target, std::string_view data);

// Whether a file decides what runs and so is replaced only as the maker
// signed it: code (IsExecutableCode), and every settings file (.INI), since
// the suite's settings name the programs the launcher starts and files it
// deletes.
bool NeedsSignature(const std::string& target, std::string_view data);

// Why a request came to no answer, in German for the person.
std::string TransferProblemText(net::HttpTransfer::Problem problem);

// Removes what a replacement of `target` left beside it when its program
// was killed on the way: the temporary files of other processes, no
// longer running, of that name (.NAME.<process>.tmp).
void RemoveStaleTemporaries(const std::string& target);

// What the file list says of a file to be written; an answer that differs
// writes nothing.
struct ExpectedFile {
  std::optional<std::int64_t> size;  // the list's SIZE
  std::string sha256;                // the list's SHA256 (hex, any case); "" when not given
  // The name the maker's statement must carry (the list's name of the
  // file); "" for the target's own file name.
  std::string name = "";
  // The newest version known to be installed: a signed file is written
  // only when its signed version is a newer number ("" when none is known).
  std::string installedVersion = "";
  // The checksum of the signed build of installedVersion whose replacement
  // did not end (the record names it, the file is another): exactly that
  // build may be written again. "" when none.
  std::string pendingSha = "";
};

class UpdateTransfer {
 public:
  UpdateTransfer();

  // Why the last DownloadToFile wrote nothing.
  enum class Failure {
    None,
    Broken,       // no connection, or it broke off (ResponseInfo says how)
    Answer,       // the server answered, but not with the file (404 ...)
    Incomplete,   // the answer ended before its declared length, or was empty
    NotAsListed,  // other size or checksum than the file list gives
    Signature,    // code without the maker's valid signature (aktInput says so)
    SignedForOther,    // a valid statement, but of another file (name, size or checksum)
    SignedOlder,       // a valid statement of a version not newer than the installed one
    NoSignatureCheck,  // code, but no maker's key is configured: never written
    FileError,    // the target could not be written (aktInput says why)
    RecordNotWritten,  // the record of signed versions could not take the new one (aktInput says why)
  };

  // The window's labels: aktStat (status), aktInput (input), actProgress.
  std::function<void(const std::string&)> aktStat;
  std::function<void(const std::string&)> aktInput;
  std::function<void(const std::string&)> actProgress;

  net::HttpTransfer Inet1;

  // Transfer state.
  std::string ReceiveBuffer;
  std::int64_t BytesRead = 0;
  std::int64_t ContentLength = -1;
  bool TransferDone = false;
  std::int64_t StartTime = 0;  // seconds of the forms clock
  std::string ResponseHeaders;
  std::string ProxyHeader;
  // The maker's Ed25519 public key (32 bytes). What decides what runs
  // (NeedsSignature) is written only with the maker's valid statement of
  // its name, version, size and checksum, fetched from the file's address
  // followed by ".SIG" (SignedStatement.h); empty: no such file is written
  // at all, since nothing could vouch for it.
  std::string PublicKey;
  // Called with the maker's statement once a signed file has come whole
  // and checked, before anything of the old file is touched: the record
  // of signed versions is written here. A text back is why it could not
  // be: the file is then not replaced (RecordNotWritten).
  std::function<std::string(const SignedStatement&)> BeforeReplace;
  // How long a running program of a file to be replaced is given to close.
  int CloseWaitMs = 10000;
  // The run's byte counts, which feed the time figure.
  std::int64_t TotalSize = 0;
  std::int64_t DoneSize = 0;

  // Runs one GET and returns when it is finished; a body beyond `maxBody`
  // bytes (-1: no bound of its own) ends it as an error.
  void GetUrl(const std::string& url, std::int64_t maxBody = -1);
  // GET into ReceiveBuffer, then the file replaced by what came: only from
  // a complete 200 answer that matches `expect`; the old file stays
  // otherwise. True when the file was written. Code (IsExecutableCode)
  // without a key is refused before anything is fetched when its name or
  // the installed file already tells that it is code.
  bool DownloadToFile(const std::string& url, const std::string& target, const ExpectedFile& expect = {});
  // Before anything of the file is fetched: the maker's statement at
  // `url` followed by ".SIG" (a few lines) held against what the file list
  // says of the file (`expect`: its name, size, checksum when given, and
  // the installed version). None when it vouches for the file as listed;
  // the bytes that come after OK are held against it once more.
  Failure StatementAhead(const std::string& url, const std::string& target, const ExpectedFile& expect);
  // The state-change event of the control.
  void Inet1_StateChanged(int State);
  // The window closes while a transfer runs: the request is stopped.
  void CancelForClose();
  // Whether the last request ended in an error (state 11).
  bool Failed() const { return failed_; }
  Failure LastFailure() const { return lastFailure_; }
  // The maker's statement of the file the last DownloadToFile wrote, when
  // it needed one.
  const std::optional<SignedStatement>& WrittenStatement() const { return written_; }

 private:
  void Show(const std::function<void(const std::string&)>& label, const std::string& text) {
    if (label) label(text);
  }
  void ShowProgress();
  void ShowFigure(std::int64_t read, std::int64_t length);
  void AfterState();
  void Execute();
  // The maker's statement of the file fetched from `url` (PublicKey set)
  // against what came (`sha256` empty: a checksum not known yet): None
  // when it vouches for it.
  Failure CheckStatement(const std::string& url, const std::string& target, const ExpectedFile& expect,
                         std::int64_t size, const std::string& sha256);
  // Asks the running instances of the program file `target` to close and
  // waits for them, at most CloseWaitMs.
  void CloseRunningInstances(const std::string& target);

  bool handling_ = false;
  bool failed_ = false;
  Failure lastFailure_ = Failure::None;
  bool partialUndeclared_ = false;
  // The body of the request goes to the replacement's file as it arrives.
  bool streaming_ = false;
  std::optional<SignedStatement> written_;
};
