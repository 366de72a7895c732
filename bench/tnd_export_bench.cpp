// One export of the tender text tool as a whole process, for counting its
// instructions from outside (bench/tnd_export.py runs it under callgrind):
// the program folder's templates and language file, the project's
// positions filtered with an empty filter and sorted, one file written.
//   tnd_export_bench gaeb90|datanorm5 <project> <output file>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modGaeb.h"

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "gaeb90") != 0 && std::strcmp(argv[1], "datanorm5") != 0)) {
    std::fprintf(stderr, "usage: tnd_export_bench gaeb90|datanorm5 <project> <output file>\n");
    return 2;
  }
  os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
  SetCurrentProgram(SuiteProgram::TenderText);
  SetLanguage("de", std::string(SUITE_DATA_DIR) + "/TNDTEXT.LNG");
  gSortPositions = true;
  // The files carry the date of their making: the clock stands still on the
  // day the golden files were made, so that a later run writes the same bytes.
  vb::SetClockForTesting(46373.5);  // 17.12.2026, noon
  const std::string project = argv[2];
  try {
    SetPosFilter("", project);
    if (std::strcmp(argv[1], "gaeb90") == 0)
      WriteGaeb90(project, argv[3]);
    else
      WriteDatanorm5(argv[3], project);
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "tnd_export_bench: runtime error %d: %s\n", e.Number(), e.what());
    return 1;
  }
  return 0;
}
