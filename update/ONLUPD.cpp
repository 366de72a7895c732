#include "update/ONLUPD.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/eventhooks.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/http/digest.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "update/frmProxy.h"
#include "update/VersionNumber.h"

namespace {

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

bool Begins(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// The most a file list or a folder listing may be.
constexpr std::int64_t kListLimit = net::HttpTransfer::kUndeclaredLengthLimit;

// How often the file list is asked for again after the person chose
// Retry: a server that never answers with a list must not keep a start
// without a person fetching for ever.
constexpr int kListRetries = 3;

// Counts a step that waits for the network.
struct Busy {
  int& n;
  explicit Busy(int& count) : n(count) { ++n; }
  ~Busy() { --n; }
};

volatile std::sig_atomic_t gCloseNoted = 0;

// Removes the file list copies (NAME.<process>-XXXXXX) of runs that were
// killed: files of this user whose process no longer runs.
void RemoveStaleListCopies(const std::string& folder, const std::string& ownName) {
  const std::string prefix = ownName + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || name.size() != dash + 7) continue;
    const std::string digits = name.substr(prefix.size(), dash - prefix.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st;
    const std::string path = folder + "/" + name;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) stale.push_back(path);
  }
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

}  // namespace

void NoteCloseRequest() { gCloseNoted = 1; }

void InstallUpdateProgram() {
  gAppTitle = "VTMONLUPD";
  SetCurrentProgram(SuiteProgram::Update);
}

UpdateSettings ReadUpdateSettings(const std::string& programFolder, const std::string& exeName) {
  UpdateSettings s;
  const std::string ini = programFolder + "\\" + exeName + ".INI";
  std::string base = ProfileGetValue("UPDATE", "UpdateServerBase", s.UpdateServerBase, 256, ini);
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (!base.empty()) s.UpdateServerBase = base;
  const std::string key = ProfileGetValue("UPDATE", "PublicKey", "", 256, ini);
  if (!key.empty()) {
    const std::optional<std::string> bytes = net::HexBytes(key);
    if (bytes && bytes->size() == 32)
      s.PublicKey = *bytes;
    else
      s.PublicKeyInvalid = true;
  }
  std::string ca = ProfileGetValue("UPDATE", "CaFile", "", 512, ini);
  if (!ca.empty() && ca[0] != '/' && ca[0] != '\\') ca = programFolder + "/" + ca;
  s.CaFile = ca.empty() ? "" : os::MapPath(ca);
  return s;
}

ONLUPD::ONLUPD()
    : Form("ONLUPD", {.clientWidth = 8055, .clientHeight = 6255, .caption = "lblOnlUpd",
                      .borderStyle = ui::vbFixedSingle}) {
  aktInput.SetWordWrap(true);
  aktStat.SetWordWrap(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdCancel.SetCancel(true);  // Esc closes the window as "Abbrechen" / "Schließen" does
  chkCatalogues.Click = [this] { chkCatalogues_Click(); };
  chkImages.Click = [this] { chkImages_Click(); };
  lstFiles.Click = [this] { lstFiles_Click(); };
  Transfer.aktStat = [this](const std::string& s) { aktStat.SetCaption(s); };
  lblWhy.SetWordWrap(true);
  Transfer.aktInput = [this](const std::string& s) { aktInput.SetCaption(s); };
  Transfer.actProgress = [this](const std::string& s) { actProgress.SetCaption(s); };
  Run.OnResolve = [this](std::size_t i, std::size_t n) {
    actProgress.SetCaption(vb::Replace(vb::Replace(LngText("txtNofN"), "%s", std::to_string(i), 1, 1), "%s",
                                       std::to_string(n), 1, 1));
  };
  Run.OnFileStart = [this](const std::string& name) { aktStat.SetCaption(vb::Replace(LngText("lblGet"), "%s", name)); };
  Run.OnFileDone = [this](std::size_t i, const std::string& name) {
    aktStat.SetCaption(LngText("lblReady"));
    if (i < rowWhy_.size()) rowWhy_[i].clear();
    replaced_.push_back(name);
    // The line names the version now installed.
    const std::string& version = i < Run.Rows.size() ? Run.Rows[i].LocalVersion : std::string();
    MarkListLine(i, name + " - " +
                        (version.empty() ? LngText("txtReplaced") : vb::Replace(LngText("txtReplacedBy"), "%s", version)));
    if (static_cast<int>(i) - 1 == lstFiles.ListIndex()) lstFiles_Click();
  };
  Run.OnFileFailed = [this](std::size_t i, const std::string& name, bool forNeeded) {
    if (closing_) return;
    if (forNeeded) {
      aktStat.SetCaption(vb::Replace(LngText("lblFailed"), "%s", name));
      notLoaded_.push_back(name);
      if (i < rowWhy_.size()) rowWhy_[i] = LngText("txtWhyNeeded");
    } else {
      FileFailed(name);
      // Its own reason: what the transfer found, or what it told.
      const std::string why = FailureText();
      if (i < rowWhy_.size()) rowWhy_[i] = why.empty() ? aktInput.Caption() : why;
      if (failedFile_ != name) aktInput.SetCaption(failReason_);
    }
    MarkListLine(i, name + " - " + LngText("txtNotLoaded"));
    if (static_cast<int>(i) - 1 == lstFiles.ListIndex()) lstFiles_Click();
  };
  Run.OnFileRefused = [this](std::size_t i, const std::string& name) { FileRefused(i, name); };
  Run.Stop = [this] { return closing_ || cancelled_; };
  // The program's own loop closes the window on a close request only
  // between steps; a step that waits for the network (a server that
  // trickles) is stopped here, inside its wait.
  closeHook_ = ui::AddEventHook([this] {
    if (gCloseNoted == 0 || busy_ == 0 || closing_) return;
    closing_ = true;
    Transfer.CancelForClose();
  });
}

ONLUPD::~ONLUPD() {
  ui::RemoveEventHook(closeHook_);
  // The request was this window's; a window opened later starts afresh.
  gCloseNoted = 0;
  // The proxy log-in lives in memory only, and not beyond the window.
  Transfer.ProxyHeader.assign(Transfer.ProxyHeader.size(), '\0');
  Transfer.ProxyHeader.clear();
  if (!Run.TempFile.empty()) {
    try {
      if (os::FileExists(Run.TempFile)) os::Kill(Run.TempFile);
    } catch (const vb::Error&) {
    }
  }
}

void ONLUPD::Form_Load() {
  ownName_ = os::ExeName();
  Settings = ReadUpdateSettings(os::AppPath(), ownName_);
  // Its own settings say whom it trusts; the record of the signed files
  // it wrote says which versions are installed: the server writes neither.
  Run.Protected = {ownName_ + ".INI", ownName_ + ".VER"};
  Run.Signed.Load(os::AppPath() + "/" + ownName_ + ".VER");
  Run.SignatureCheck = !Settings.PublicKey.empty();
  if (!Settings.CaFile.empty()) {
    const std::size_t cut = Settings.CaFile.find_last_of('/');
    Run.Protected.push_back(Settings.CaFile.substr(cut + 1));
  }
  Transfer.Inet1.CaFile = Settings.CaFile;
  Transfer.Inet1.Proxy = RegGetString(HKEY_CURRENT_USER, kInternetSettings, "ProxyServer");
  if (Settings.PublicKeyInvalid) {
    // A key that cannot be read trusts no one: nothing executable is written.
    Transfer.PublicKey = "invalid";
    con::Err(ownName_ + ": der Schlüssel PublicKey in " + ownName_ +
             ".INI ist kein Ed25519-Schlüssel (64 Hexadezimalziffern): Programmdateien werden nicht geladen.\n");
  } else if (Settings.PublicKey.empty()) {
    // As shipped: the window names the program files it will not load
    // when there are any; no terminal needs to hear of it.
  } else {
    Transfer.PublicKey = Settings.PublicKey;
  }
}

std::string ONLUPD::ListUrl(const std::string& name) const {
  return Settings.UpdateServerBase + "/PorTaLs/" + name;
}

void ONLUPD::Form_Activate() {
  if (Activated) return;
  Activated = true;
  {
    Busy busy(busy_);
    StartSequence();
  }
  if (closing_)
    ui::Unload(*this);
  else if (cancelled_)
    EndCancelled("lblCancelled", "");
}

void ONLUPD::StartSequence() {
  // 1. The language of the master settings in the program folder.
  const std::string language = ProfileGetValue("GLOBAL", "LANGUAGE", "DE", 8, os::AppPath() + "\\VTM_DIM.INI");
  SetLanguage(language, os::AppPath() + "\\" + ownName_ + ".LNG");
  TranslateForm(*this);
  // 2. The program drive's clusters. When the system does not tell them,
  // the space is not counted: the writes themselves then say when it ends.
  const os::DiskClusters clusters = os::DiskClustersOf(os::AppPath());
  if (clusters.clusterBytes > 0) {
    Run.ClusSz = static_cast<std::int64_t>(clusters.clusterBytes);
    Run.NumFreeClus = static_cast<std::int64_t>(std::min<std::uint64_t>(clusters.freeClusters, LLONG_MAX / 4));
  } else {
    Run.ClusSz = 4096;
    Run.NumFreeClus = LLONG_MAX / 4;
  }
  // 3. The file list goes into a temporary file of our own. Abbrechen
  // ends a start that waits for a server that does not answer.
  aktStat.SetCaption(LngText("lblgetVerInf"));
  cmdCancel.SetEnabled(true);
  try {
    // The copy carries the process in its name, so that a later run can
    // tell the copy of a run that was killed from one of a run going on.
    RemoveStaleListCopies(os::TempFolder(), ownName_);
    Run.TempFile = os::CreatePrivateTempFile(ownName_ + "." + std::to_string(::getpid()));
  } catch (const vb::Error& e) {
    aktInput.SetCaption(e.Description() + "\r\nZiel=" + os::TempFolder());
    cmdCancel.SetEnabled(true);
    return;
  }
  // 4.
  bool answered = true;
  bool validList = false;
  // What the last answer was when it was no list: its status line, and
  // whether the proxy's log-in was asked for (and one had been given).
  std::string noListStatus;
  bool proxyAsked = false, proxyRefused = false;
  {
    int attempt = 0;
    int retries = 0;
    while (attempt < 2) {
      if (!FetchFileList()) {
        if (cancelled_) return;
        answered = false;
        break;
      }
      if (closing_ || cancelled_) return;
      if (!ProfileGetValue("VERSION", "NR", "", 16, Run.TempFile).empty()) {
        validList = true;
        break;
      }
      const std::string& headers = Transfer.ResponseHeaders;
      noListStatus = headers.substr(0, headers.find("\r\n"));
      std::string status = noListStatus;
      const std::size_t blank = status.find(' ');
      status = blank == std::string::npos ? "" : status.substr(blank + 1);
      if (Begins(status, "407")) {
        proxyRefused = !Transfer.ProxyHeader.empty();
        proxyAsked = true;
        if (AskProxyLogIn())
          --attempt;
        else
          attempt = 2;
        status = "2";
      } else {
        proxyAsked = proxyRefused = false;
      }
      if (closing_ || cancelled_) return;
      if (Begins(status, "1")) {
        ui::MsgBoxOwned(hWnd(), LngText("txtReqRes") + "\r\n" + status, ui::vbInformation | ui::vbRetryCancel,
                        LngText("lblInfo"));
        status = "2";
      }
      if (!Begins(status, "2") && attempt == 1) {
        if (retries >= kListRetries) {
          attempt = 2;
        } else {
          const int answer =
              ui::MsgBoxOwned(hWnd(), LngText("txtReqErr") + "\r\n" + status + "\r\n" + LngText("txtWhatNext"),
                              ui::vbQuestion | ui::vbRetryCancel, LngText("lblErr"));
          if (answer == ui::vbRetry) ++retries;
          attempt = answer == ui::vbRetry ? 0 : 2;
        }
      }
      ++attempt;
    }
  }
  if (!answered) {
    // The status says what follows, the line below why, once each.
    aktStat.SetCaption(LngText("lblNoList"));
    // No server, no folder sizes: the boxes say nothing of a size and
    // cannot be chosen.
    for (ui::CheckBox* box : {&chkCatalogues, &chkImages}) {
      box->SetCaption(vb::Replace(vb::Replace(box->Caption(), ": %s", ""), "%s", ""));
      box->SetEnabled(false);
    }
    cmdCancel.SetEnabled(true);
    return;
  }
  // 5. The program folder against the list.
  aktStat.SetCaption(LngText("lblgetlocInf"));
  // The window shows the status while the folder's files are read, rather
  // than staying unpainted until the comparison is over.
  Run.OnCompareStep = [] { ui::DoEvents(); };
  Run.CompareFolder(os::AppPath());
  Run.OnCompareStep = nullptr;
  if (closing_ || cancelled_) return;
  // 6. With the maker's key, the statements of the program files are
  // fetched on the way (a few lines each), so that a file they do not
  // vouch for is named now and not counted, rather than refused after OK.
  Run.Ahead = {&Transfer, Settings.UpdateServerBase, ownName_};
  Run.ResolveDependencies();
  Run.Ahead = {};
  if (closing_ || cancelled_) return;
  lstFiles.Clear();
  rowWhy_.assign(Run.Rows.size(), "");
  // Every newer file that will not be loaded is named in its line, its
  // reason whole in the detail area, and each reason once below the
  // status with the files it keeps back.
  std::vector<std::pair<std::string, std::string>> held;
  for (std::size_t i = 1; i < Run.Rows.size(); ++i) {
    const UpdateEntry& row = Run.Rows[i];
    const std::string why = AheadReason(row);
    rowWhy_[i] = why;
    lstFiles.AddItem(why.empty() ? Run.lstFiles[i - 1]
                                 : Run.lstFiles[i - 1] + " - " + vb::Replace(LngText("txtWillNot"), "%s", why));
    if (!why.empty()) held.emplace_back(Run.lstFiles[i - 1], why);
  }
  const std::string heldLines = ReasonLines(held);
  Transfer.TotalSize = Run.TotalSize;
  // 7.
  if (!validList) {
    // Without the server's list nothing can be compared: the files are
    // not "up to date", they are unknown. Below it, why.
    aktStat.SetCaption(LngText("lblNoList"));
    if (proxyAsked)
      aktInput.SetCaption(LngText(proxyRefused ? "txtProxyRefused" : "txtProxyNeeded"));
    else
      aktInput.SetCaption(vb::Replace(LngText("txtNoListAnswer"), "%s", noListStatus));
  } else if (Run.TotalSize < 1 && !held.empty()) {
    // Newer files are there, but none may be loaded: not "up to date".
    // One reason is named in the status; several below it, as each is.
    const bool oneReason =
        std::all_of(held.begin(), held.end(), [&held](const auto& h) { return h.second == held.front().second; });
    aktStat.SetCaption(oneReason ? vb::Replace(LngText("lblNotLoadedWhy"), "%s", held.front().second)
                                 : LngText("lblNotLoadedMany"));
    aktInput.SetCaption(heldLines);
  } else if (Run.TotalSize < 1) {
    aktStat.SetCaption(LngText("lblIsAkt"));
  } else {
    const std::string prompt = vb::Replace(vb::Replace(LngText("lblMayChk"), "\\n", "\r\n"), "%s",
                                           std::to_string(Run.TotalSize / 1024));
    aktInput.SetCaption(heldLines.empty() ? prompt : prompt + "\r\n" + heldLines);
    if (Run.NumFreeClus < 1) {
      aktStat.SetCaption(LngText("lblDiskFull"));
    } else {
      // OK loads the newer files, except those named below.
      aktStat.SetCaption(LngText(held.empty() ? "lblInput" : "lblInputExcept"));
      cmdOK.SetEnabled(true);
      // Enter starts the run, as OK is the step the window waits for.
      cmdOK.SetDefault(true);
    }
  }
  // 8. The two folders.
  const std::string kept = aktStat.Caption();
  for (ui::CheckBox* box : {&chkCatalogues, &chkImages}) {
    const std::string size = CheckFolder(*box);
    if (closing_ || cancelled_) return;
    // A listed name too long to be replaced here is left out of the size
    // and named below with the reason.
    std::vector<std::pair<std::string, std::string>> skipped;
    for (const std::string& name : FolderSkipped[box->Tag()])
      skipped.emplace_back(box->Tag() + "/" + name, LngText("txtWhyLongName"));
    if (!skipped.empty())
      aktInput.SetCaption(aktInput.Caption() + (aktInput.Caption().empty() ? "" : "\r\n") + ReasonLines(skipped));
    // Without a size the box says nothing of one: no colon before nothing.
    box->SetCaption(size.empty() ? vb::Replace(vb::Replace(box->Caption(), ": %s", ""), "%s", "")
                                 : vb::Replace(box->Caption(), "%s", size));
    box->SetEnabled(!size.empty());
  }
  // 9. The prompt stands in the status alone; the progress has nothing to
  // show yet.
  aktStat.SetCaption(kept);
  actProgress.SetCaption("");
  cmdCancel.SetEnabled(true);
}

bool ONLUPD::FetchFileList() {
  GetUrl(ListUrl("FILELIST.TXT"), kListLimit);
  if (Transfer.Failed()) {
    // The reason in German; the library's own report means nothing to
    // the person.
    aktInput.SetCaption(TransferProblemText(Transfer.Inet1.LastProblem()));
    return false;
  }
  // The list is judged by its content: what is not a whole answer of
  // status 200 leaves the file empty, so it counts as no valid list and
  // the status line tells what happened.
  const bool whole = Transfer.Inet1.Status() == 200 && Transfer.BytesRead == Transfer.ContentLength;
  const std::string body = whole ? Transfer.ReceiveBuffer : std::string();
  try {
    fsys::ReplaceFile(Run.TempFile, body);
  } catch (const vb::Error& e) {
    aktInput.SetCaption(e.Description() + "\r\nZiel=" + Run.TempFile);
    return false;
  }
  Transfer.ReceiveBuffer.assign(1, '\0');
  return true;
}

bool ONLUPD::AskProxyLogIn() {
  frmProxy& dialog = ui::Default<frmProxy>();
  std::string_view rest = Transfer.ResponseHeaders;
  while (!rest.empty()) {
    const std::size_t eol = rest.find("\r\n");
    const std::string line(rest.substr(0, eol));
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 2);
    if (line.find("Proxy-Authenticate") != std::string::npos) dialog.SetMessage(line);
  }
  dialog.Show(ui::vbModal, this);
  Transfer.Inet1.Proxy = dialog.txtProxy.Text();
  // The old log-in is cleared before the new one takes its place.
  Transfer.ProxyHeader.assign(Transfer.ProxyHeader.size(), '\0');
  Transfer.ProxyHeader = dialog.ConnectionString;
  dialog.ConnectionString.assign(dialog.ConnectionString.size(), '\0');
  ui::Unload(dialog);
  return !Transfer.ProxyHeader.empty();
}

std::string ONLUPD::CheckFolder(ui::CheckBox& box) {
  const std::string folder = box.Tag();
  GetUrl(ListUrl(folder + "/dir.php"), kListLimit);
  const bool whole = !Transfer.Failed() && Transfer.Inet1.Status() == 200 && Transfer.ContentLength >= 1 &&
                     Transfer.BytesRead == Transfer.ContentLength;
  if (!whole) return "";
  const std::string listing = codec::Cp1252ToUtf8(Transfer.ReceiveBuffer);
  Transfer.ReceiveBuffer.assign(1, '\0');
  FolderFiles[folder].clear();
  FolderSizes[folder].clear();
  FolderSkipped[folder].clear();
  return Run.CompareListing(os::AppPath(), folder, listing, FolderFiles[folder], &FolderSizes[folder],
                            &FolderSkipped[folder]);
}

void ONLUPD::DownloadFolder(const std::string& folder, const std::string& list) {
  const std::string local = os::AppPath() + "/" + folder;
  if (!os::FolderExists(local)) {
    try {
      os::MakeDir(local);
    } catch (const vb::Error& e) {
      aktInput.SetCaption(e.Description() + "\r\nZiel=" + local);
      return;
    }
  }
  std::size_t at = 0;
  while (at <= list.size() && !closing_ && !cancelled_) {
    std::size_t semi = list.find(';', at);
    if (semi == std::string::npos) semi = list.size();
    const std::string name = list.substr(at, semi - at);
    at = semi + 1;
    if (name.empty()) continue;
    aktStat.SetCaption(vb::Replace(LngText("lblGet"), "%s", name));
    const std::string target = SafeTarget(os::AppPath(), folder, name);
    if (target.empty()) continue;
    ExpectedFile expect;
    const auto& sizes = FolderSizes[folder];
    if (const auto it = sizes.find(name); it != sizes.end()) expect.size = it->second;
    if (Transfer.DownloadToFile(ListUrl(UrlName(folder) + "/" + UrlName(name)), target, expect))
      replaced_.push_back(folder + "/" + name);
    else
      FileFailed(folder + "/" + name);
  }
  aktStat.SetCaption(LngText("lblReady"));
}

void ONLUPD::cmdOK_Click() {
  {
    Busy busy(busy_);
    chkCatalogues.SetEnabled(false);
    chkImages.SetEnabled(false);
    cmdOK.SetEnabled(false);
    // The prompt to press OK has done its work.
    aktInput.SetCaption("");
    failedFile_.clear();
    failReason_.clear();
    refused_.clear();
    replaced_.clear();
    notLoaded_.clear();
    // What was named before OK as not to be loaded is not loaded either,
    // and is named below with its reason, as a file refused after its
    // download is.
    for (std::size_t i = 1; i < Run.Rows.size(); ++i) {
      const UpdateEntry& row = Run.Rows[i];
      const std::string why = AheadReason(row);
      if (why.empty()) continue;
      refused_.emplace_back(row.ShownName, why);
      notLoaded_.push_back(row.ShownName);
      MarkListLine(i, row.ShownName + " - " + vb::Replace(LngText("txtDidNot"), "%s", why));
    }
    Run.DownloadFiles(Transfer, Settings.UpdateServerBase, os::AppPath(), ownName_);
    if (chkImages.Value() == ui::vbChecked && !closing_ && !cancelled_)
      DownloadFolder(chkImages.Tag(), FolderFiles[chkImages.Tag()]);
    if (chkCatalogues.Value() == ui::vbChecked && !closing_ && !cancelled_)
      DownloadFolder(chkCatalogues.Tag(), FolderFiles[chkCatalogues.Tag()]);
    if (cancelled_ && !closing_) {
      // What was replaced before stays; the file that was coming does not.
      EndCancelled("lblCancelledRun", RunSummary());
      return;
    }
    if (!closing_) {
      // The last word of the run says what was replaced and what not;
      // below it why the first failed file failed, and each refused file.
      aktStat.SetCaption(RunSummary());
      const std::string lines = ReasonLines(refused_, true);
      aktInput.SetCaption(failReason_.empty() || lines.empty() ? failReason_ + lines : failReason_ + "\r\n" + lines);
      actProgress.SetCaption("");
    }
    cmdCancel.SetCaption(LngText("lblDone"));
    // The keyboard goes on without a click: Enter closes as Escape does.
    cmdCancel.SetDefault(true);
    if (!closing_ && Visible()) cmdCancel.SetFocus();
  }
  if (closing_) ui::Unload(*this);
}

std::string ONLUPD::RunSummary() const {
  // Names while they fit the status line, else how many (the list names
  // each file).
  const auto text = [this](bool counted) {
    const auto named = [counted](const std::vector<std::string>& names, const std::string& key) {
      std::string list;
      for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
      if (counted && names.size() > 1) list = vb::Replace(LngText("txtFiles"), "%s", std::to_string(names.size()));
      return vb::Replace(LngText(key), "%s", list);
    };
    std::string t = replaced_.empty() ? LngText("txtRunNothing") : named(replaced_, "txtRunReplaced");
    if (!notLoaded_.empty()) t += " " + named(notLoaded_, "txtRunNotLoaded");
    return t;
  };
  const std::string withNames = text(false);
  return withNames.size() <= 60 ? withNames : text(true);
}

void ONLUPD::FileFailed(const std::string& name) {
  // A window that closes stopped the transfer itself.
  if (closing_) return;
  aktStat.SetCaption(vb::Replace(LngText("lblFailed"), "%s", name));
  notLoaded_.push_back(name);
  // The reason below is the first failed file's, which the last word of
  // the run names; the list names every file not loaded.
  if (!failedFile_.empty()) return;
  failedFile_ = name;
  const std::string why = FailureText();
  // A file that could not be written: the transfer told why.
  failReason_ = why.empty() ? aktInput.Caption() : why;
  aktInput.SetCaption(failReason_);
}

void ONLUPD::MarkListLine(std::size_t i, const std::string& line) {
  if (i >= 1 && static_cast<int>(i) <= lstFiles.ListCount()) lstFiles.SetList(static_cast<int>(i) - 1, line);
}

std::string ONLUPD::RefusalReason(UpdateTransfer::Failure why) {
  switch (why) {
    case UpdateTransfer::Failure::None: return "";
    case UpdateTransfer::Failure::NoSignatureCheck: return LngText("txtWhyNoSigCheck");
    case UpdateTransfer::Failure::SignedForOther: return LngText("txtWhySigOther");
    case UpdateTransfer::Failure::SignedOlder: return LngText("txtWhySigOlder");
    default: return LngText("txtWhyBadSig");
  }
}

std::string ONLUPD::AheadReason(const UpdateEntry& row) const {
  if (row.BadVersion) return vb::Replace(LngText("txtWhyBadVersion"), "%s", row.ServerVersion);
  if (row.Unloadable) return LngText("txtWhyNoSize");
  if (row.NameTooLong) return LngText("txtWhyLongName");
  if (row.Unverifiable) return LngText("txtWhyNoSigCheck");
  return RefusalReason(row.RefusedAhead);
}

std::string ONLUPD::ReasonLines(const std::vector<std::pair<std::string, std::string>>& nameAndReason, bool afterRun) {
  std::vector<std::pair<std::string, std::vector<std::string>>> byReason;
  for (const auto& [name, why] : nameAndReason) {
    auto it = std::find_if(byReason.begin(), byReason.end(), [&why](const auto& r) { return r.first == why; });
    if (it == byReason.end()) it = byReason.insert(byReason.end(), {why, {}});
    it->second.push_back(name);
  }
  std::string lines;
  for (const auto& [why, names] : byReason) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    const std::string line = vb::Replace(
        vb::Replace(LngText(afterRun ? (names.size() == 1 ? "txtWasOne" : "txtWasMany")
                             : (names.size() == 1 ? "txtWhyOne" : "txtWhyMany")),
                    "%s", list, 1, 1), "%s", why, 1, 1);
    lines += (lines.empty() ? "" : "\r\n") + line;
  }
  return lines;
}

void ONLUPD::FileRefused(std::size_t i, const std::string& name) {
  if (closing_) return;
  const std::string why = RefusalReason(Transfer.LastFailure());
  const std::string line = name + " - " + vb::Replace(LngText("txtDidNot"), "%s", why);
  refused_.emplace_back(name, why);
  notLoaded_.push_back(name);
  if (i < rowWhy_.size()) rowWhy_[i] = why;
  MarkListLine(i, line);
  if (static_cast<int>(i) - 1 == lstFiles.ListIndex()) lstFiles_Click();
}

std::string ONLUPD::FailureText() const {
  switch (Transfer.LastFailure()) {
    case UpdateTransfer::Failure::Broken: return TransferProblemText(Transfer.Inet1.LastProblem());
    case UpdateTransfer::Failure::Answer: {
      const std::string& headers = Transfer.ResponseHeaders;
      return vb::Replace(LngText("txtAnswer"), "%s", headers.substr(0, headers.find("\r\n")));
    }
    case UpdateTransfer::Failure::Incomplete: return LngText("txtIncomplete");
    case UpdateTransfer::Failure::NotAsListed: return LngText("txtNotAsListed");
    case UpdateTransfer::Failure::Signature:
    case UpdateTransfer::Failure::SignedForOther:
    case UpdateTransfer::Failure::SignedOlder:
    case UpdateTransfer::Failure::NoSignatureCheck: return RefusalReason(Transfer.LastFailure());
    case UpdateTransfer::Failure::FileError:
    case UpdateTransfer::Failure::RecordNotWritten:
    case UpdateTransfer::Failure::None: break;
  }
  return "";
}

void ONLUPD::cmdCancel_Click() {
  // While a step waits for the network, Abbrechen ends its transfer at
  // once; the window stays and says so. Otherwise it closes.
  if (busy_ > 0 && !closing_) {
    cancelled_ = true;
    Transfer.CancelForClose();
    return;
  }
  ui::Unload(*this);
}

void ONLUPD::EndCancelled(const std::string& key, const std::string& below) {
  aktStat.SetCaption(LngText(key));
  aktInput.SetCaption(below);
  actProgress.SetCaption("");
  cmdOK.SetEnabled(false);
  // A box whose folder was not compared says nothing of a size.
  for (ui::CheckBox* box : {&chkCatalogues, &chkImages}) {
    box->SetCaption(vb::Replace(vb::Replace(box->Caption(), ": %s", ""), "%s", ""));
    box->SetEnabled(false);
  }
  cmdCancel.SetCaption(LngText("lblDone"));
  cmdCancel.SetEnabled(true);
  cmdCancel.SetDefault(true);
  if (Visible()) cmdCancel.SetFocus();
}

void ONLUPD::EnableOk() {
  const bool work =
      Run.TotalSize > 0 || chkCatalogues.Value() == ui::vbChecked || chkImages.Value() == ui::vbChecked;
  cmdOK.SetEnabled(work);
  cmdOK.SetDefault(work);
}

void ONLUPD::chkCatalogues_Click() { EnableOk(); }
void ONLUPD::chkImages_Click() { EnableOk(); }

void ONLUPD::lstFiles_Click() {
  const int i = lstFiles.ListIndex() + 1;
  if (i < 1 || i >= static_cast<int>(Run.Rows.size())) return;
  const UpdateEntry& row = Run.Rows[static_cast<std::size_t>(i)];
  lblVA.SetCaption(row.LocalVersion);
  lblVN.SetCaption(row.ServerVersion);
  lblSA.SetCaption(std::to_string(row.LocalSize));
  // A file the server does not list has no size there.
  lblSN.SetCaption(row.Listed ? std::to_string(row.ServerSize) : "\xE2\x80\x93");
  lblJN.SetCaption(LngText(row.Selected ? "lblJa" : "lblNo"));
  lblWhy.SetCaption(static_cast<std::size_t>(i) < rowWhy_.size() ? rowWhy_[static_cast<std::size_t>(i)] : "");
}

void ONLUPD::Form_QueryUnload(int& Cancel, int UnloadMode) {
  (void)UnloadMode;
  if (busy_ == 0) return;
  // A step that waits for the network is on the way: its transfer stops
  // now, and the window closes as soon as the step has ended.
  Cancel = 1;
  closing_ = true;
  Transfer.CancelForClose();
}

void ONLUPD::Form_Unload(int& Cancel) {
  (void)Cancel;
  Transfer.CancelForClose();
  if (!Run.TempFile.empty()) {
    try {
      if (os::FileExists(Run.TempFile)) os::Kill(Run.TempFile);
    } catch (const vb::Error&) {
    }
    Run.TempFile.clear();
  }
}
