// The about box: title, version from the program's version block, icon,
// and the system information program that is found (or not) through the
// registry.
#include "foundation/frmAbout.h"

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/dialogs_testutil.h"
#include "platform/os.h"
#include "platform/forms_captions.h"
#include "platform/registry.h"
#include "foundation/SPRACHEN.h"

namespace {

using dialogs_test::DialogTest;

const char* kNotAvailable = "Systeminformationen sind momentan nicht verf\xC3\xBC" "gbar";
const char* kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Registry text ends in a NUL, which GetKeyValue strips, so the helper appends exactly one to the
// given string.
os::RegValue Text(const std::string& s) { return {os::REG_SZ, s + std::string(1, '\0'), 0}; }

// Drives the about box through the main window's menu, with registry values, version block and
// helper programs supplied by each test.
class AboutBox : public DialogTest {
 protected:
  void TearDown() override {
    // The registry entries set by one test would otherwise decide which path StartSysInfo takes in
    // the next.
    os::RegClearTesting();
    DialogTest::TearDown();
  }

  void PoseAsVersion(const std::string& fileVersion) {
    os::FileVersionInfo info;
    info.translation = "040704B0";
    info.strings = {{"FileVersion", fileVersion}, {"Comments", "FV=V1.0-V1.1"}};
    // The block as it sits in an executable file, read back from disk.
    const std::string exe = dir.Write("LVXDIM", "\x7F" "ELF" + os::EncodeFileVersionInfo(info) + "code");
    const os::FileVersionInfo read = os::ReadFileVersionInfo(exe);
    // A failed ASSERT leaves only this helper, not the test that called it; the version is then
    // not set.
    ASSERT_FALSE(read.Empty());
    os::SetAppVersionForTesting(&read);
  }

  // A small program that leaves a mark beside itself when it runs.
  std::string MarkingProgram(const std::string& path) {
    // The shell's $0 is the path the script was started by, so the mark is that path plus ".ran",
    // the name RanWithin looks for.
    return dir.Write(path, "#!/bin/sh\necho ran > \"$0.ran\"\n", true);
  }

  // The program runs as a process of its own, so its mark may appear after the click has returned.
  // Looks every 10 ms and returns at the first sight of it; 5000 ms gives up to 500 looks.
  static bool RanWithin(const std::string& program, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      if (std::filesystem::exists(program + ".ran")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Opens the about box from the help menu and clicks its system
  // information button.
  void ClickSysInfo() {
    testprog::MainWindow& main = OpenMain();
    // The handler has to be registered before the menu click: it runs while the box is open. A
    // test that expects a message box must likewise announce it before calling ClickSysInfo.
    ui::TestFrontEnd().ExpectModal("frmAbout", [](ui::Form& f) {
      auto& about = static_cast<frmAbout&>(f);
      ui::user::Click(about.cmdSysInfo);
      // Closes the box, which ends the modal showing and lets the menu click below return.
      ui::user::Click(about.cmdOK);
    });
    ui::user::Click(main.mnuAbout);
  }
};

TEST_F(AboutBox, ShowsTitleVersionAndIconAndClosesWithOk) {
  struct Case {
    const char* fileVersion;
    const char* shown;
  } cases[] = {{"1.0.0.15", "Version 1.0.15"}, {"2.10.3.7", "Version 2.10.7"}, {"1.00.0015", "Version 1.0.15"}};
  testprog::MainWindow& main = OpenMain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileVersion);
    // Has to come before the click, because Form_Load builds the version text while the box loads.
    PoseAsVersion(c.fileVersion);
    ui::TestFrontEnd().ExpectModal("frmAbout", [&](ui::Form& f) {
      auto& about = static_cast<frmAbout&>(f);
      // The literal is split after \xBC because "b" and "e" are hex digits and would be taken into
      // the escape.
      EXPECT_EQ(about.Caption(), "Info \xC3\xBC" "ber Wetterschutzgitter-Auslegung");
      EXPECT_EQ(about.lblTitle.Caption(), "Wetterschutzgitter-Auslegung");
      EXPECT_EQ(about.lblVersion.Caption(), c.shown);
      // Form_Load gives the description and the disclaimer no text, so both stay empty.
      EXPECT_EQ(about.lblDescription.Caption(), "");
      EXPECT_EQ(about.lblDisclaimer.Caption(), "");
      EXPECT_EQ(about.Icon(), testprog::TestIcon());
      EXPECT_EQ(about.picIcon.Picture(), testprog::TestIcon());
      // The icon whole inside its box.
      const gfx::Surface& box = about.picIcon.Surface();
      int pictures = 0;
      for (const gfx::DrawOp& o : box.Ops())
        if (o.kind == gfx::DrawOp::Kind::Picture) {
          ++pictures;
          // Min and max make the check independent of the order of the corners; half a unit allows
          // for rounding in the scaling.
          EXPECT_GE(std::min(o.x1, o.x2), -0.5);
          EXPECT_GE(std::min(o.y1, o.y2), -0.5);
          EXPECT_LE(std::max(o.x1, o.x2), box.ScaleWidth() + 0.5);
          EXPECT_LE(std::max(o.y1, o.y2), box.ScaleHeight() + 0.5);
        }
      EXPECT_EQ(pictures, 1);
      EXPECT_EQ(about.Line1.Count(), 2);
      // Fixed texts of the form, not translated (the language has "OK").
      EXPECT_EQ(about.cmdOK.Caption(), "OK");
      EXPECT_EQ(about.cmdSysInfo.Caption(), "&Systeminfo...");
      ui::user::Click(about.cmdOK);
    });
    ui::user::Click(main.mnuAbout);
    EXPECT_EQ(ui::LoadedDefault<frmAbout>(), nullptr);  // destroyed when closed
  }
}

TEST_F(AboutBox, WithoutAVersionBlockTheVersionIsZero) {
  const os::FileVersionInfo none;
  os::SetAppVersionForTesting(&none);
  ui::TestFrontEnd().ExpectModal("frmAbout", [](ui::Form& f) {
    EXPECT_EQ(static_cast<frmAbout&>(f).lblVersion.Caption(), "Version 0.0.0");
    // Return closes the box without a click because the constructor makes cmdOK the default
    // button.
    ui::user::PressKey(f, ui::vbKeyReturn);
  });
  ui::user::Click(OpenMain().mnuAbout);
  EXPECT_EQ(ui::LoadedDefault<frmAbout>(), nullptr);
}

// Without the system information program (as on every Linux machine),
// the box shows what the system tells of itself instead of saying that
// nothing is available: the name of the system and the kernel at least.
TEST_F(AboutBox, WithoutTheSystemInformationProgramTheSystemsFactsAreShown) {
  // Each row ends in the facts by another way: no path found at all, a folder in which FileExists
  // fails, or a path from PATH that StartProgram cannot start. In the last one the second key is
  // not consulted.
  struct Case {
    const char* name;
    bool firstKey;        // PATH names a program that does not exist
    bool secondKey;       // the location names a folder
    bool programInFolder;
  } cases[] = {
      {"neither key", false, false, false},
      {"only the location, without MSINFO32.EXE in it", false, true, false},
      {"a registered program that is missing", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // TearDown runs only after the whole loop, so the keys of the previous row are removed here.
    os::RegClearTesting();
    if (c.firstKey) os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kMsInfoKey, "PATH", Text(dir / "gone/msinfo32"));
    if (c.secondKey) os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kLocationKey, "MSINFO", Text(dir.path()));
    // The expected kernel text comes from the running machine, so the test holds on whatever
    // kernel it runs.
    struct utsname u {};
    ASSERT_EQ(uname(&u), 0);
    ui::TestFrontEnd().ExpectMsgBox("Kernel: ", ui::vbOK);
    ClickSysInfo();
    const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
    EXPECT_NE(box.prompt.find("Kernel: " + std::string(u.sysname) + " " + u.release), std::string::npos) << box.prompt;
    EXPECT_NE(box.prompt.find("Arbeitsspeicher: "), std::string::npos) << box.prompt;
    EXPECT_EQ(box.prompt.find(kNotAvailable), std::string::npos);
    // The information icon goes with facts only; the notice has the plain OK style.
    EXPECT_EQ(box.style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(box.title, "Wetterschutzgitter-Auslegung");
  }
}

TEST_F(AboutBox, TheSystemsFactsReadAsAPersonExpectsThem) {
  os::SystemFacts f;
  EXPECT_EQ(frmAbout::SystemFactsText(f), "") << "nothing told: the notice instead";
  f.system = "Debian GNU/Linux 12 (bookworm)";
  f.kernel = "Linux 6.1.0-18-amd64 (x86_64)";
  f.processor = "AMD EPYC 7B13";
  f.processors = 8;
  // In tenths this is 166.8; adding half a unit before the shift rounds it to 167, shown as
  // "16,7".
  f.memoryBytes = 16ULL * 1024 * 1024 * 1024 + 700ULL * 1024 * 1024;  // 16.68 GiB
  EXPECT_EQ(frmAbout::SystemFactsText(f),
            "Betriebssystem: Debian GNU/Linux 12 (bookworm)\r\n"
            "Kernel: Linux 6.1.0-18-amd64 (x86_64)\r\n"
            "Prozessor: AMD EPYC 7B13, 8 logische Prozessoren\r\n"
            "Arbeitsspeicher: 16,7 GB");
  // Clears the processor name too, so the count must stand alone without a leading comma. 512 MiB
  // is exactly 5 tenths, shown as "0,5".
  f = {};
  f.processors = 2;
  f.memoryBytes = 512ULL * 1024 * 1024;
  EXPECT_EQ(frmAbout::SystemFactsText(f), "Prozessor: 2 logische Prozessoren\r\nArbeitsspeicher: 0,5 GB");
}

// Both programs exist, so only the order of the lookups decides which one runs.
TEST_F(AboutBox, TheRegisteredProgramStartsWithoutLookingAtTheSecondKey) {
  const std::string registered = MarkingProgram("tools/msinfo");
  const std::string located = MarkingProgram("shared/MSINFO32.EXE");
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kMsInfoKey, "PATH", Text(registered));
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kLocationKey, "MSINFO", Text(dir / "shared"));
  ClickSysInfo();
  EXPECT_TRUE(RanWithin(registered, 5000));
  os::ReapChildren();
  // Checked after the registered program has left its mark, when StartSysInfo has long returned.
  EXPECT_FALSE(std::filesystem::exists(located + ".ran"));
}

TEST_F(AboutBox, TheProgramInTheSharedLocationStartsWhenItIsThere) {
  // StartSysInfo asks for MSINFO32.EXE. The mark is awaited under the lower-case name, so the
  // program must also be started by its name on disk.
  const std::string located = MarkingProgram("shared/msinfo32.exe");  // found without regard to case
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kLocationKey, "MSINFO", Text(dir / "shared"));
  ClickSysInfo();
  EXPECT_TRUE(RanWithin(located, 5000));
  os::ReapChildren();
}

TEST_F(AboutBox, RegistryTextValuesAreReadWithoutTheirFinalNul) {
  const char* key = "SOFTWARE\\Test\\About";
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, key, "Text", Text("C:\\Tools"));
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, key, "Bare", {os::REG_SZ, "ohne", 0});
  // With its NUL this is 1101 characters, over the limit of 1024.
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, key, "Long", Text(std::string(1100, 'x')));
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, key, "Number", {os::REG_DWORD, "", 7});
  // Creates the form without a modal showing, as GetKeyValue needs only an instance; the test must
  // therefore unload it itself at the end.
  frmAbout& about = ui::Default<frmAbout>();
  struct Case {
    const char* value;
    bool ok;
    std::string text;
  } cases[] = {{"Text", true, "C:\\Tools"},
               {"Bare", true, "ohne"},
               {"Long", false, ""},  // does not fit the buffer
               {"Number", false, ""},
               {"Missing", false, ""}};
  for (const Case& c : cases) {
    // A value set beforehand shows that a failed read empties the output rather than leaving it
    // alone.
    std::string value = "before";
    EXPECT_EQ(about.GetKeyValue(os::HKEY_LOCAL_MACHINE, key, c.value, value), c.ok) << c.value;
    EXPECT_EQ(value, c.text) << c.value;
  }
  ui::Unload(about);
}

TEST_F(AboutBox, ALongProgramTitleHasRoomInTheTitleBarAndTheButtonsStayAtTheRightEdge) {
  testprog::MainWindow& main = OpenMain();
  // The box is 5730 twips wide and 1800 of them are kept for icon and close box, so a caption
  // wider than 3930 makes it grow.
  struct Case {
    const char* title;
    bool widened;
  } cases[] = {{"Luftdurchlässe", false},
               {"Brandschutzklappen-Dimensionierung", true},
               {"VCXDIM - Dimensionierung von Volumenstromreglern", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The language must be set before the click: closing destroys the box, so each showing runs
    // Form_Load again and reads the new title.
    SetLanguage("de", dir.Write("LONG" + std::to_string(++n) + ".LNG", std::string("[de]\r\nProgTitle=") + c.title + "\r\ntxtInfo=Info \xFC" "ber\r\n"));
    ui::TestFrontEnd().ExpectModal("frmAbout", [&](ui::Form& f) {
      auto& about = static_cast<frmAbout&>(f);
      EXPECT_GE(about.Width() + 0.5, about.CaptionRoom());
      EXPECT_EQ(about.Width() > 5730, c.widened) << about.Caption() << " needs " << about.CaptionRoom();
      // The buttons keep their distance to the right edge, the title label
      // its own to them.
      EXPECT_DOUBLE_EQ(about.Width() - about.cmdOK.Left(), 5730 - 4245);
      EXPECT_DOUBLE_EQ(about.Width() - about.cmdSysInfo.Left(), 5730 - 4260);
      // The label grows in width instead of moving, which keeps this difference at 1845.
      EXPECT_DOUBLE_EQ(about.Width() - about.lblTitle.Width(), 5730 - 3885);
      EXPECT_TRUE(ui::CutCaptions(about).empty());
      ui::user::Click(about.cmdOK);
    });
    ui::user::Click(main.mnuAbout);
  }
}

}  // namespace
