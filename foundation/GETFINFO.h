#pragma once
// Text items of the version block of a program file: the range of project
// file versions a program accepts ("FV=V1.0-V1.1" in its comments).
#include <string>

// The raw version block of the file ("" when it has none).
std::string LoadVersionInfo(const std::string& path);
// The text of that name in the German string block, cut at a NUL; "" when
// the block or the text is missing.
std::string VersionString(const std::string& buffer, const std::string& name);
// The comments of the file, or its product version when they are empty.
std::string GetVersionText(const std::string& path);
// The value of the first ","-separated item of the version text that
// begins with `name` (case-sensitive), behind its "="; `def` when there is
// none or it is empty.
std::string ParseVersionText(const std::string& path, const std::string& name, const std::string& def);
