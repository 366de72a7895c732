#pragma once
// The one window of the update program. At its first activation it fetches
// the server's file list, compares it with the program folder, adds the
// missing dependencies, checks the free space and the KATALOG and IMAGES
// folders; OK downloads and replaces the chosen files, its own program
// file as VTMONLUPD.NEX, which the launcher swaps in at its next start.
#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"
#include "update/Transfer.h"
#include "update/UpdateList.h"

// What VTMONLUPD.INI beside the program says: whom the update trusts.
// The update never replaces that file.
struct UpdateSettings {
  std::string UpdateServerBase = "https://update.veltram.example";
  // The maker's Ed25519 public key (32 bytes); empty: none configured.
  std::string PublicKey;
  // A further file of certificate authorities (a path in or beside the
  // program folder); empty: the system's only.
  std::string CaFile;
  // The key was given but is no key: nothing executable may be written.
  bool PublicKeyInvalid = false;
};
UpdateSettings ReadUpdateSettings(const std::string& programFolder, const std::string& exeName);

class ONLUPD : public ui::Form {
 public:
  ONLUPD();
  ~ONLUPD() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

  void cmdOK_Click();
  void cmdCancel_Click();
  void chkCatalogues_Click();
  void chkImages_Click();
  void lstFiles_Click();

  // Runs one GET and returns when it is finished.
  void GetUrl(const std::string& url, std::int64_t maxBody = -1) { Transfer.GetUrl(url, maxBody); }

  // The transfer layer with its state (Inet1, ReceiveBuffer, ProxyHeader...).
  UpdateTransfer Transfer;
  // The update table, the cluster balance and the sizes.
  UpdateComparison Run;
  UpdateSettings Settings;
  std::int64_t DoneSize() const { return Transfer.DoneSize; }
  // Names of the KATALOG files and of the IMAGES files to fetch, each with
  // a ";" before it, and the sizes the listings gave them.
  std::map<std::string, std::string> FolderFiles;
  std::map<std::string, std::map<std::string, std::int64_t>> FolderSizes;
  // The names of each listing that cannot be written here.
  std::map<std::string, std::vector<std::string>> FolderSkipped;
  bool Activated = false;

  ui::ListBox lstFiles{this, "lstFiles", {.left = 120, .top = 120, .width = 3255, .height = 3180, .tabIndex = 0}};
  ui::Label lblDet{this, "lblDet", {.left = 3540, .top = 120, .width = 4395, .height = 255, .caption = "lblDet"}};
  ui::Label lblAkt{this, "lblAkt", {.left = 5100, .top = 480, .width = 1335, .height = 255, .caption = "lblAkt"}};
  ui::Label lblNew{this, "lblNew", {.left = 6540, .top = 480, .width = 1395, .height = 255, .caption = "lblNew"}};
  ui::Label lblVer{this, "lblVer", {.left = 3540, .top = 840, .width = 1455, .height = 255, .caption = "lblVer"}};
  ui::Label lblVA{this, "lblVA", {.left = 5100, .top = 840, .width = 1335, .height = 255}};
  ui::Label lblVN{this, "lblVN", {.left = 6540, .top = 840, .width = 1395, .height = 255}};
  ui::Label lblSize{this, "lblSize", {.left = 3540, .top = 1200, .width = 1455, .height = 255, .caption = "lblSize"}};
  ui::Label lblSA{this, "lblSA", {.left = 5100, .top = 1200, .width = 1335, .height = 255}};
  ui::Label lblSN{this, "lblSN", {.left = 6540, .top = 1200, .width = 1395, .height = 255}};
  ui::Label lblDL{this, "lblDL", {.left = 3540, .top = 1560, .width = 1455, .height = 255, .caption = "lblDL"}};
  ui::Label lblJN{this, "lblJN", {.left = 5100, .top = 1560, .width = 1335, .height = 255}};
  // Why the chosen file is not loaded (before OK) or was not (after it),
  // whole: the list's lines are too narrow for the reasons.
  ui::Label lblWhy{this, "lblWhy", {.left = 3540, .top = 1860, .width = 4395, .height = 615}};
  ui::CheckBox chkCatalogues{this, "chkCatalogues",
                             {.left = 3540, .top = 2550, .width = 4395, .height = 315, .caption = "chkCatalogues",
                              .tabIndex = 1, .enabled = false, .tag = "KATALOG"}};
  ui::CheckBox chkImages{this, "chkImages",
                         {.left = 3540, .top = 2925, .width = 4395, .height = 315, .caption = "chkImages",
                          .tabIndex = 2, .enabled = false, .tag = "IMAGES"}};
  ui::Label lblStat{this, "lblStat", {.left = 120, .top = 3480, .width = 1335, .height = 255, .caption = "lblStat"}};
  // Two lines: a reason named in the status may need the second.
  ui::Label aktStat{this, "aktStat", {.left = 1560, .top = 3480, .width = 6375, .height = 450}};
  // Room for the prompt and a line for each reason a newer file is not
  // loaded for.
  ui::Label aktInput{this, "aktInput", {.left = 1560, .top = 3990, .width = 6375, .height = 1185}};
  ui::Label lblProgress{this, "lblProgress",
                        {.left = 120, .top = 5280, .width = 1335, .height = 255, .caption = "lblProgress"}};
  ui::Label actProgress{this, "actProgress", {.left = 1560, .top = 5280, .width = 6375, .height = 255}};
  ui::CommandButton cmdOK{this, "cmdOK",
                          {.left = 5160, .top = 5760, .width = 1335, .height = 375, .caption = "lblOK", .tabIndex = 3,
                           .enabled = false}};
  ui::CommandButton cmdCancel{this, "cmdCancel",
                              {.left = 6600, .top = 5760, .width = 1335, .height = 375, .caption = "lblCancel",
                               .tabIndex = 4, .enabled = false}};

 private:
  std::string ListUrl(const std::string& name) const;
  // The start sequence of the first activation.
  void StartSequence();
  // The file list into the temporary file: false when no answer came.
  bool FetchFileList();
  // Step 4: the file list, with its proxy log-in and retries.
  void FetchListLoop();
  // The proxy's log-in through the dialog: false when it was cancelled.
  bool AskProxyLogIn();
  std::string CheckFolder(ui::CheckBox& box);
  void DownloadFolder(const std::string& folder, const std::string& list);
  void EnableOk();
  // A file of the OK run was not written: the window says so and why.
  void FileFailed(const std::string& name);
  // Line i of the file list (row i of the comparison) says what became of it.
  void MarkListLine(std::size_t i, const std::string& line);
  // Why the transfer wrote nothing, for the person; "" when the transfer
  // itself told it in aktInput.
  std::string FailureText() const;
  // Code of the OK run refused for its signature (row i).
  void FileRefused(std::size_t i, const std::string& name);
  // Why a file of the program folder is not loaded, as the person reads
  // it: a refusal of its signature, or what the comparison found before
  // OK ("" when it is loaded).
  static std::string RefusalReason(UpdateTransfer::Failure why);
  std::string AheadReason(const UpdateEntry& row) const;
  // A line for each reason, naming the files it keeps from being loaded,
  // in the order the reasons first come.
  // `afterRun`: as the run's last word (what was not loaded).
  static std::string ReasonLines(const std::vector<std::pair<std::string, std::string>>& nameAndReason,
                                 bool afterRun = false);
  // The reason of each row (index as Run.Rows), for the detail area.
  std::vector<std::string> rowWhy_;
  // The first file of the OK run that failed; "" while none did.
  std::string failedFile_;
  // The files not loaded for a reason of their own (before OK or refused
  // after their download), with it.
  std::vector<std::pair<std::string, std::string>> refused_;
  // What the OK run replaced and what it did not load, by name.
  std::vector<std::string> replaced_, notLoaded_;
  // Why the first failed file failed.
  std::string failReason_;
  // The status after the OK run: what was replaced and what not.
  std::string RunSummary() const;
  // The window is to close once the running step ends.
  bool closing_ = false;
  // Abbrechen ended the running step's transfer: the window says so.
  bool cancelled_ = false;
  void EndCancelled(const std::string& key, const std::string& below);
  // A step that waits for the network is running.
  int busy_ = 0;
  // The event hook that looks for a close request from outside.
  int closeHook_ = 0;
  std::string ownName_;
};

// Makes the update program the current program of the suite.
void InstallUpdateProgram();

// A close request from outside (the launcher, the system's end of the
// session) has come: a step of the window that waits for the network
// stops its transfer at the next event processing, and the window closes
// once the step has ended. Safe to call from a signal handler.
void NoteCloseRequest();
