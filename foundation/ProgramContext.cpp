#include "foundation/ProgramContext.h"

namespace {
SuiteProgram g_program = SuiteProgram::Louvre;
}

SuiteProgram CurrentProgram() { return g_program; }
void SetCurrentProgram(SuiteProgram program) { g_program = program; }

std::string gProjectFile;
std::string gProgramIni;
double gProjectFileTime = 0;
std::string LastPosNr;
std::string NextPosNr;
std::string PosNrIncrement;
std::string gPriceFormat;
std::string gHelpFile;
