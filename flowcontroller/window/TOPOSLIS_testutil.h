#pragma once
// The program folder of VCXDIM for the store and position list tests: the
// shipped language file and sample price list, a project written by the
// test, the main window started on it as the launcher starts it, and
// result rows put into the result grid as a calculation would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "platform/codec.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace vcxtest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return codec::Cp1252ToUtf8(ss.str());
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << codec::Utf8ToCp1252(text);
}

// The body of a section as it stands in the file on disk, each line ended
// by CR LF; "<missing>" when the file has no such section.
inline std::string SectionText(const std::string& path, const std::string& section) {
  const std::string text = ReadFile(path);
  const size_t start = text.find("[" + section + "]\r\n");
  if (start == std::string::npos) return "<missing>";
  const size_t body = start + section.size() + 4;
  const size_t end = text.find("\r\n[", body);
  return text.substr(body, end == std::string::npos ? std::string::npos : end + 2 - body);
}

// One result row of a size: what the evaluation found for it.
struct ResultSize {
  std::int32_t type = vcx::kXTE1;
  std::int32_t col = 3, row = 0;
  std::int32_t silencer = vcx::kNoSilencer;
  const char* drive = "E0";
  double V = 1000, dP = 80, va = 6.0, Lw = 38.4, Lx = 30.2;
};

class VcxStoreTest : public ProgramFolderTest {
 protected:
  VcxStoreTest() : ProgramFolderTest("VCXDIM", "vcxstore") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "PROBE.VYD");
    vcx::ResetControllerState();
    vcx::ResetPositionState();
    vcx::gEingaben.clear();
    vcx::InstallFlowControllerProgram();
  }
  void TearDown() override {
    if (vcx::TOPOSLIS* s = ui::LoadedDefault<vcx::TOPOSLIS>()) ui::Unload(*s);
    if (vcx::VCX_DIM* w = ui::LoadedDefault<vcx::VCX_DIM>()) ui::Unload(*w);
    vcx::SetMainWindowOpener({});
    vcx::SetMainWindowProvider({});
    vcx::ResetControllerState();
    vcx::ResetPositionState();
    vcx::gEingaben.clear();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // The project: its [ABOUT] section (numbering as given) and more.
  void WriteProject(const std::string& sortTyp = "GAEB", const std::string& extra = "") {
    std::string about = "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\nINCPOS=0.001\r\n";
    if (!sortTyp.empty()) about += "SortTyp=" + sortTyp + "\r\n";
    WriteFile(project, about + extra);
    IniReload(project);
  }
  vcx::VCX_DIM& Start() {
    if (vcx::Main("-vy " + project) != 0) throw std::runtime_error("start failed");
    vcx::VCX_DIM* w = ui::LoadedDefault<vcx::VCX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // The size as the only, chosen result row, the results current. Its
  // type is chosen in the type list first, as before a calculation, so
  // that the size matrix beside the row is that type's.
  static void Result(vcx::VCX_DIM& w, const ResultSize& r) {
    ChooseTypeInList(w, r.type);
    vcx::SelectSize(r.type, r.col, r.row, r.silencer);
    vcx::ControllerSizeData.Variant = r.drive;
    w.Evaluated = {.V = static_cast<std::int32_t>(r.V), .dP = r.dP, .va = r.va, .Lw = r.Lw, .Lx = r.Lx, .L = vcx::ControllerSizeData.L};
    w.FGErgebnis.SetRows(2);
    w.AddErgebnisZeile();
    w.FGErgebnis.SetRow(2);
    w.lblErg[1].SetCaption(w.FGErgebnis.TextMatrix(2, 6));
    w.lblErg[2].SetCaption(w.FGErgebnis.TextMatrix(2, 11));
    w.FGErgebnis.SetForeColor(0);
  }
  // Chooses the type where it is listed, unless it is the current one.
  static void ChooseTypeInList(vcx::VCX_DIM& w, std::int32_t type) {
    if (vcx::ControllerSizeData.Type != type) ChooseType(w, type);
  }
  // Chooses the type in its group's list, as a person does: the Typ tab,
  // then each group until one lists it.
  static void ChooseType(vcx::VCX_DIM& w, std::int32_t type) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) ui::user::SelectItem(w.cmbGruppe, g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          return;
        }
    }
    FAIL() << "type " << type << " not listed";
  }
  // Opens the store window from the main window and acts in it.
  static void Transfer(vcx::VCX_DIM& w, std::function<void(vcx::TOPOSLIS&)> action) {
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [action](ui::Form& f) { action(static_cast<vcx::TOPOSLIS&>(f)); });
    w.cmdToPos_Click();
  }
  std::vector<std::string>& Events() {
    events_.clear();
    ui::Default<vcx::TOPOSLIS>().PositionChanged = [this](const std::string& section, const std::string& typ) {
      events_.push_back(typ + " " + section);
    };
    return events_;
  }
  std::vector<std::string> events_;
};

}  // namespace vcxtest
