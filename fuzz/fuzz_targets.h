#pragma once
// The bodies of the fuzz targets: each takes one input and works it
// through a part of the suite that reads stored text (the INI engine, the
// re-pricing of a position, the position loader, the launcher's hand-over message). They return 0; a fault
// is a crash, a sanitizer report, an escaping exception or a broken
// invariant (std::abort). libFuzzer drives them in `make fuzz`; the
// regression test runs the inputs kept under fuzz/regressions/ through the
// same bodies in the normal build.
#include <cstddef>
#include <cstdint>

int FuzzIniEngine(const std::uint8_t* data, std::size_t size);
int FuzzRepricing(const std::uint8_t* data, std::size_t size);
int FuzzPositionLoader(const std::uint8_t* data, std::size_t size);
// The launcher's hand-over message (the texts a later start sends).
int FuzzHandOverMessage(const std::uint8_t* data, std::size_t size);
// The fire damper and silencer re-pricing of a position. Each program's
// target links that program alone (the programs share entry names), in a
// library and a regression test of its own.
int FuzzFdxRepricing(const std::uint8_t* data, std::size_t size);
int FuzzSnxRepricing(const std::uint8_t* data, std::size_t size);
// The volume flow controller and louvre re-pricing of a position, and the
// tender text exports of a project with a hostile position, likewise.
int FuzzVcxRepricing(const std::uint8_t* data, std::size_t size);
int FuzzLvxRepricing(const std::uint8_t* data, std::size_t size);
int FuzzExports(const std::uint8_t* data, std::size_t size);
