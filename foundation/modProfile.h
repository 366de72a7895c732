#pragma once
// Reading INI-syntax files the way the tool programs do: every call goes to
// the profile functions (names without regard to case, each call as a
// fresh read of the file). Line break here is always CR LF.
#include <optional>
#include <string>

#include "platform/profile.h"

// The value of key in section, at most size - 1 characters, every NUL
// turned into a line break. No section: all section names of the file; no
// key: all key names of the section; each then followed by a line break.
// A missing file, section or key gives the default.
std::string ProfileGetValue(const std::optional<std::string>& section,
                            const std::optional<std::string>& key,
                            const std::optional<std::string>& defaultValue, int size,
                            const std::string& file);

// ProfileGetValue of a section and key, for many look-ups in one file that
// nobody changes meanwhile (a private copy of a download): the file is read
// once, when the reader is made, and not looked at again.
class ProfileValueReader {
 public:
  explicit ProfileValueReader(const std::string& file) : snapshot_(file) {}
  std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue,
                  int size) const;
  const std::string& File() const { return snapshot_.File(); }

 private:
  ui::ProfileSnapshot snapshot_;
};

// Every section name of the file, each followed by a line break. More than
// 31,744 characters of names: overflow (error 6).
std::string ProfileSectionNames(const std::string& file);

// Every "key=value" line of the section, each followed by a line break.
// A section that needs more than 31,744 characters: overflow (error 6).
std::string ProfileGetSection(const std::string& section, const std::string& file);

// The text stored under prefix&"0", prefix&"1", ... up to the first empty
// value; "~" stands for an empty line; lines joined with line breaks.
std::string ProfileGetLines(const std::string& section, const std::string& prefix,
                            const std::string& file);

// The length of the longest value of key over all sections of file (read
// with room for 39 characters); 0 when no section has it.
int ProfileMaxValueLength(const std::string& file, const std::string& key);
