// The tender text exports of a project with one hostile position: its
// section (of one of the five programs, chosen by the input's length) and
// its keys come from the input (one line each: Position, Anzahl, Preis,
// Prei1, BEST, the free text). GAEB DA 1990, GAEB 2000, DATANORM 4 and 5
// and the text list each either stop with an error (and leave no file) or
// write a file whose records a receiving program reads without a fault;
// nothing may crash or escape otherwise.
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosSort.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "tendertext/core/ExchangeCheck.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modGaeb.h"
#include "tendertext/core/modTextList.h"

namespace {

const char* const kSections[] = {"ARX000", "FDXD000", "SNXD000", "VCX000", "LVX000"};
const char* const kKeys[] = {"Position", "Anzahl", "Preis", "Prei1", "BEST"};

// The program folder: the templates, the language file and the price list.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    const std::string f = fuzzing::SamplePriceListFolder("exports");
    for (const char* name : {"TNDTEXT.INI", "TNDTEXT.LNG"})
      fs::copy_file(std::string(SUITE_DATA_DIR) + "/" + name, f + "/" + name, fs::copy_options::overwrite_existing);
    return f;
  }();
  return folder;
}

// The text list as a spreadsheet reads it: lines ending with CR LF, each
// of printable characters with its two TABs (or none, a blank line).
void CheckTextList(const std::string& bytes) {
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", from);
    if (end == std::string::npos) fuzzing::Broken("text list: a line without its CR LF");
    int tabs = 0;
    for (std::size_t i = from; i < end; ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == '\t')
        ++tabs;
      else if (b < 0x20 || b == 0x7F)
        fuzzing::Broken("text list: a control byte in a line");
    }
    if (tabs != 0 && tabs != 2) fuzzing::Broken("text list: a line of " + std::to_string(tabs) + " TABs");
    from = end + 2;
  }
}

}  // namespace

int FuzzExports(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = ProgramFolder();
  os::SetAppForTesting(folder, "TNDTEXT");
  SetCurrentProgram(SuiteProgram::TenderText);
  SetLanguage("de", folder + "\\TNDTEXT.LNG");
  gSortPositions = true;
  PosFilter.clear();

  std::vector<std::string> lines = fuzzing::Lines(data, size);
  for (std::string& l : lines) std::erase(l, '\r');
  const std::string section = kSections[size % std::size(kSections)];
  std::string project = "[ABOUT]\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nLV-NAME=Halle\r\nPRO-NAME=Neubau\r\n";
  // A sound position beside the hostile one.
  project += "[ARX001]\r\nPosition=01.001^N\r\nAnzahl=2\r\nPreis=20\r\nPrei1=10\r\nBEST=XBQ0-K1-400-ST\r\n";
  project += "[" + section + "]\r\nVersion=V1.0\r\n";
  for (std::size_t i = 0; i < std::size(kKeys) && i < lines.size(); ++i)
    project += std::string(kKeys[i]) + "=" + lines[i] + "\r\n";
  if (lines.size() > std::size(kKeys)) project += "[" + section + "T1]\r\n|" + lines[std::size(kKeys)] + "\r\n";
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, project);
  IniReload(path);

  namespace fs = std::filesystem;
  struct Export {
    const char* name;
    void (*write)(const std::string& project, const std::string& out);
    exchange_check::FileReport (*check)(const std::string&, const exchange_check::ProjectExpectation*);
  };
  const Export exports[] = {
      {"GAEB DA 1990", [](const std::string& p, const std::string& o) { WriteGaeb90(p, o); }, exchange_check::CheckGaeb90},
      {"GAEB 2000", [](const std::string& p, const std::string& o) { WriteGaeb2000(p, o); }, exchange_check::CheckGaeb2000},
      {"DATANORM 4", [](const std::string& p, const std::string& o) { WriteDatanorm4(o, p); }, exchange_check::CheckDatanorm4},
      {"DATANORM 5", [](const std::string& p, const std::string& o) { WriteDatanorm5(o, p); }, exchange_check::CheckDatanorm5},
      {"text list", [](const std::string& p, const std::string& o) { WriteTextList(p, o); }, nullptr},
  };
  for (const Export& e : exports) {
    const std::string out = folder + "/OUT";
    fs::remove(out);
    bool stopped = false;
    try {
      e.write(path, out);
    } catch (const vb::Error&) {
      stopped = true;
    }
    if (stopped) {
      if (fs::exists(out)) fuzzing::Broken(std::string(e.name) + ": a stopped export left a file");
      continue;
    }
    if (!fs::exists(out)) fuzzing::Broken(std::string(e.name) + ": no file and no error");
    if (e.check) {
      const exchange_check::FileReport report = e.check(fuzzing::ReadBytes(out), nullptr);
      if (!report.Sound()) fuzzing::Broken(std::string(e.name) + " a receiver cannot read: " + report.Problems());
    } else {
      CheckTextList(fuzzing::ReadBytes(out));
    }
  }
  gProjectFile.clear();
  os::SetAppForTesting("", "");
  SetCurrentProgram(SuiteProgram::Louvre);
  return 0;
}
