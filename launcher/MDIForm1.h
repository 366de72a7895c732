#pragma once
// The launcher's main window: the MDI shell whose children are the project
// windows. Its load is the launcher's start-up (the hand-over to a running
// launcher, the settings folder and its working copy of the suite
// settings, the language, the default price list, the project folder and
// the first-start project); its File menu creates, opens and closes
// projects and keeps the recent projects of the user.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/instance_channel.h"
#include "platform/menu.h"
#include "platform/timers.h"

class VYQTD;

class MDIForm1 : public ui::MDIForm {
 public:
  MDIForm1();
  ~MDIForm1() override;

  void Form_Load() override;        // MDIForm_Load
  void Form_Activate() override;    // MDIForm_Activate
  void Form_Click() override;       // MDIForm_Click
  void Form_Resize() override;      // MDIForm_Resize
  void Form_Unload(int& Cancel) override;  // MDIForm_Unload
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_OLEDragDrop(const std::vector<std::string>& Files) override;

  // Fields that the other windows and modules read and write.
  std::string LngFile;            // program folder\VTM_DIM.LNG
  std::string IniFile;            // the master copy, from the start-up's step 6 the working copy
  std::string CurrentProject;     // the project created or opened last
  std::string DefaultPriceFile;   // file name of the price list chosen at start ("" none)
  std::string DefaultPriceTitle;  // its TITEL
  std::string TextPath;           // tender text document or folder of the language

  // The recent projects.
  void ShowHistory();
  void ReadHistory();
  void WriteHistory();
  void UpdateHistory(const std::string& path);
  // Enables the Window menu and Close while a project window is open, not
  // counting `closing` windows that are being closed.
  void UpdateMenus(int closing);
  void InfoBox(const std::string& text);
  // Creates a folder path level by level ("/" or a drive letter at its start).
  void CreateDirs(const std::string& path);
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuClose_Click();
  void mnuQuit_Click();
  void mnuHistory_Click(int Index);
  void mnuPrList_Click(int Index);
  void mnulanglist_Click(int Index);
  void mnuLEGAL_Click();
  void mnuDivide_Click();
  void mnuArUn_Click();
  void mnuArNe_Click();
  void mnuInhalt_Click();
  void mnuupd_Click();
  // The open projects, one a line ("\r\n- name (programs)"), each with
  // the programs started from it that still run; `onlyRunning`: only the
  // projects with such programs.
  std::string ClosingProjects(bool onlyRunning) const;
  // Whether the person lets the launcher end although programs started
  // from its project windows run (asked only then).
  bool MayEndPrograms();
  // The catalogue and the documents and addresses of the Help menu.
  void mnuKat_Click(int group, int Index);  // mnuKat1_Click ... mnuKat9_Click
  void ZeigeKatalog(const std::string& name);
  void mnuTexts_Click();
  void mnuwww_Click();
  void mnuOnlDocs_Click();
  void mnuema_Click();
  void mnuProgHistory_Click();

  // The settings folder of this run (with a trailing "\").
  const std::string& SettingsFolder() const { return settingsFolder_; }
  // The default folder of the project files (with a trailing "\").
  const std::string& ProjectFolder() const { return projectFolder_; }
  const std::array<std::string, 10>& RecentFiles() const { return RecentFiles_; }
  // True when this start handed its command line to a running launcher.
  bool HandedOver() const { return handedOver_; }
  // True when such a start got no answer from the running launcher: the
  // person was told which paths did not open, and the start ends with 1.
  bool HandOverFailed() const { return handOverFailed_; }
  // The open project windows.
  std::vector<VYQTD*> ProjectWindows() const;

  // The paths handed over by later starts, opened once no modal window of
  // the launcher is open (the channel's timer calls it).
  void OpenHandedOverPaths();

  // ---- Controls.
  ui::CommonDialog CommonDialog1{this, "CommonDialog1"};
  ui::PictureBox Picture1{this, "Picture1", {.height = 375}};
  ui::Frame Frame1{this, "Frame1", {.container = &Picture1, .left = 60, .width = 2000, .height = 315}};
  ui::StatusBar StatusBar1{this, "StatusBar1", {.height = 315}};
  // Takes up the paths that later starts handed over (the channel answers
  // them as they arrive).
  ui::Timer tmrInstance{this, "tmrInstance"};

  ui::Menu mnuFile{this, "mnuFile", {.caption = "mnuFile"}};
  ui::Menu mnuNew{this, "mnuNew", {.container = &mnuFile, .caption = "mnuNew"}};
  ui::Menu mnuOpen{this, "mnuOpen", {.container = &mnuFile, .caption = "mnuOpen"}};
  ui::Menu mnuClose{this, "mnuClose", {.container = &mnuFile, .caption = "mnuClose", .enabled = false}};
  ui::Menu mnuSep0{this, "mnuSep0", {.container = &mnuFile, .caption = "-", .visible = false}};
  ui::Menu mnuPrinter{this, "mnuPrinter", {.container = &mnuFile, .caption = "mnuPrinter"}};
  ui::ControlArray<ui::Menu> mnuPrList{this, "mnuPrList"};
  ui::Menu mnuSep1{this, "mnuSep1", {.container = &mnuFile, .caption = "-"}};
  ui::ControlArray<ui::Menu> mnuHistory{this, "mnuHistory"};
  ui::Menu mnuSep2{this, "mnuSep2", {.container = &mnuFile, .caption = "-"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "mnuQuit"}};
  ui::Menu mnuWindow{this, "mnuWindow", {.caption = "mnuWindow", .enabled = false}};
  ui::Menu mnuDivide{this, "mnuDivide", {.container = &mnuWindow, .caption = "mnuDivide"}};
  ui::Menu mnuArUn{this, "mnuArUn", {.container = &mnuWindow, .caption = "mnuArUn"}};
  ui::Menu mnuArNe{this, "mnuArNe", {.container = &mnuWindow, .caption = "mnuArNe"}};
  ui::Menu mnuKatalog{this, "mnuKatalog", {.caption = "mnuKatalog"}};
  ui::ControlArray<ui::Menu> mnuGROUP{this, "mnuGROUP"};
  ui::ControlArray<ui::Menu> mnuKat1{this, "mnuKat1"};
  ui::ControlArray<ui::Menu> mnuKat2{this, "mnuKat2"};
  ui::ControlArray<ui::Menu> mnuKat3{this, "mnuKat3"};
  ui::ControlArray<ui::Menu> mnuKat4{this, "mnuKat4"};
  ui::ControlArray<ui::Menu> mnuKat5{this, "mnuKat5"};
  ui::ControlArray<ui::Menu> mnuKat6{this, "mnuKat6"};
  ui::ControlArray<ui::Menu> mnuKat7{this, "mnuKat7"};
  ui::ControlArray<ui::Menu> mnuKat8{this, "mnuKat8"};
  ui::ControlArray<ui::Menu> mnuKat9{this, "mnuKat9"};
  ui::ControlArray<ui::Menu> mnuKat0{this, "mnuKat0"};
  ui::Menu mnuTexts{this, "mnuTexts", {.caption = "mnuTexts"}};
  ui::Menu mnuLanggs{this, "mnuLanggs", {.caption = "mnuLanggs", .visible = false}};
  ui::ControlArray<ui::Menu> mnulanglist{this, "mnulanglist"};
  ui::Menu mnuHelp{this, "mnuHelp", {.caption = "mnuHelp"}};
  ui::Menu mnuProgHistory{this, "mnuProgHistory", {.container = &mnuHelp, .caption = "mnuProgHistory"}};
  ui::Menu mnuInhalt{this, "mnuInhalt",
                     {.container = &mnuHelp, .caption = "mnuInhalt", .visible = false, .enabled = false}};
  ui::Menu mnuInfo{this, "mnuInfo",
                   {.container = &mnuHelp, .caption = "mnuInfo", .visible = false, .enabled = false}};
  ui::Menu Sep3{this, "Sep3", {.container = &mnuHelp, .caption = "-", .visible = false}};
  ui::Menu mnuwww{this, "mnuwww", {.container = &mnuHelp, .caption = "mnuwww"}};
  ui::Menu mnuOnlDocs{this, "mnuOnlDocs", {.container = &mnuHelp, .caption = "mnuOnlDocs"}};
  ui::Menu mnuupd{this, "mnuupd", {.container = &mnuHelp, .caption = "mnuupd"}};
  ui::Menu mnuLEGAL{this, "mnuLEGAL", {.container = &mnuHelp, .caption = "mnuLEGAL"}};
  ui::Menu Sep4{this, "Sep4", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuema{this, "mnuema", {.container = &mnuHelp, .caption = "mnuema"}};

 private:
  void OpenProject(const std::string& path);
  // Opens each; the files that were refused (missing, unreadable, no
  // project) are named in one box afterwards.
  void OpenProjects(const std::vector<std::string>& paths);
  void OpenProject(const std::string& path, std::vector<std::string>& refused);
  void ReportRefused(const std::vector<std::string>& refused);
  void NewProjectFile(const std::string& path);
  std::string AskNewProjectFile();
  void BuildPrinterMenu();
  void BuildCatalogueMenus();
  // The entry arrays of groups 1 to 9.
  std::array<ui::ControlArray<ui::Menu>*, 9> CatalogueGroups();
  void OpenDocument(const std::string& address);
  // Start-up steps.
  bool HandOver();
  void CleanUpSetup();
  void SwapUpdateProgram();
  void PrepareSettingsFolder();
  void BuildLanguageMenu();
  void PrepareProjectFolder();
  void ListenForLaterStarts();
  void ForgetClosedProjectWindows();

  std::array<std::string, 10> RecentFiles_;
  int LastWindowState = ui::vbNormal;
  std::string settingsFolder_;
  std::string projectFolder_;
  // The project made for the user's first start: opened after the legal
  // notice, as the projects named by the start are.
  std::string firstStartProject_;
  bool handedOver_ = false;
  bool handOverFailed_ = false;
  bool raisePending_ = false;
  std::unique_ptr<os::InstanceChannel> channel_;
  std::vector<std::string> handedOverPaths_;
  std::vector<std::unique_ptr<VYQTD>> projectWindows_;
};

// The launcher's command line behind the program name, as the classic
// Command$ gives it (set by main; tests set it).
extern std::string gLauncherCommandLine;
