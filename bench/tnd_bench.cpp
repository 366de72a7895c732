// The tender text tool's reads of a large project: the text list of a
// project of 500 positions of all programs, written once with every profile
// call reading the file afresh and once with the profile read cache, which
// must give the same bytes.
//   tnd_bench <work folder>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/profile.h"
#include "foundation/modPosSort.h"
#include "tendertext/core/modTextList.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// 500 positions in ten groups, in reverse order in the file (so the sort
// has work to do), each with the order code of one program's type.
void WriteProject(const std::string& path) {
  static const char* const kCodes[] = {
      "XBQ0-400-400-ST-K1-200-L-VK-", "QA92-400-200-500--verzinkt-70-T90-ohne",
      "QLM200-6-2002-550-750---S40N", "XT1-160-BM-LD--", "QW-800-510-OB-MR-",
      "XA2-625-125---", "QN100-2400-1500-", "QYK-M-200-G-800-600--"};
  std::string text = "[ABOUT]\r\nPRO-NR=2026-500\r\nPRO-NAME=Grosses Projekt\r\nLV-NR=1\r\nLV-NAME=Lueftung\r\n";
  for (int i = 499; i >= 0; --i) {
    char section[16], position[32];
    std::snprintf(section, sizeof section, "POS%03d", i);
    std::snprintf(position, sizeof position, "%02d.%03d^%c", i / 50 + 1, i % 50 + 1, "NNNAE"[i % 5]);
    text += std::string("[") + section + "]\r\nVersion=V1.0\r\nPosition=" + position + "\r\nAnzahl=" +
            std::to_string(i % 7 + 1) + "\r\nTyp=1\r\nBm=400\r\nHm=200\r\nPreis=123.45\r\nSORT=" +
            std::to_string(i) + "\r\nBEST=" + kCodes[i % 8] + "\r\n";
    if (i % 10 == 0) text += std::string("[") + section + "T1]\r\n|Freier Text\r\n|zweite Zeile\r\n";
  }
  std::ofstream(path, std::ios::binary) << text;
}

double Run(const std::string& project, const std::string& out) {
  const auto start = std::chrono::steady_clock::now();
  SetPosFilter("", project);
  WriteTextList(project, out);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string work = argc > 1 ? argv[1] : "tnd-bench";
  std::filesystem::create_directories(work);
  os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
  SetCurrentProgram(SuiteProgram::TenderText);
  SetLanguage("de", std::string(SUITE_DATA_DIR) + "/TNDTEXT.LNG");
  const std::string project = work + "/BIG.VYD";
  WriteProject(project);

  ui::SetProfileReadCache(false);
  const double fresh = Run(project, work + "/fresh.TXT");
  ui::SetProfileReadCache(true);
  const double cached = Run(project, work + "/cached.TXT");
  const double again = Run(project, work + "/cached2.TXT");

  const bool same = Bytes(work + "/fresh.TXT") == Bytes(work + "/cached.TXT") &&
                    Bytes(work + "/fresh.TXT") == Bytes(work + "/cached2.TXT");
  std::printf("text list of 500 positions: fresh reads %.0f ms, cached %.1f ms (second run %.1f ms), "
              "ratio %.1fx, same bytes: %s\n",
              fresh, cached, again, fresh / cached, same ? "yes" : "NO");
  return same ? 0 : 1;
}
