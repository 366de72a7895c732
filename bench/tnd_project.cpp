// A large project for the tender text tool: every program's positions of
// the demo project taken as patterns and repeated until the project holds
// the asked number of positions, each with its free text section (and the
// flow controller's silencer section), numbered in groups of 100
// (01.001 .. 50.100) and stored out of order, so that every export has to
// sort them. The same arguments give the same bytes.
//   tnd_project <demo project> <positions> <new project> [own-codes]
// With own-codes every position's order code gets a size of its own (its
// second part, 100 and up), so that no two positions share a text number or
// an article: the exports then meet as many texts as positions, as in a
// project of many sizes, where the repeated pattern meets a dozen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Section {
  std::string name;
  std::vector<std::string> lines;
};

// The sections of a project file, their lines kept byte for byte (the
// file's code page is of no concern here).
std::vector<Section> SectionsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Section> sections;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      sections.push_back({line.substr(1, line.find(']') - 1), {}});
    } else if (!sections.empty()) {
      sections.back().lines.push_back(line);
    }
  }
  return sections;
}

struct Pattern {
  const char* prefix;    // the program's section names
  const char* position;  // the demo's position section
  const char* text;      // its free text section
  const char* part;      // a section the position names in PART2, or null
};

// One position of each program in turn.
const Pattern kPatterns[] = {
    {"ARX", "ARX000", "ARX000T1", nullptr},
    {"FDXD", "FDXD000", "FDXD000T1", nullptr},
    {"SNXD", "SNXD002", "SNXD002T1", nullptr},
    {"VCX", "VCX001", "VCX000T1", "VCX001SNX"},
    {"LVX", "LVX001", "LVX001T1", nullptr},
};

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool ownCodes = argc == 5 && std::string(argv[4]) == "own-codes";
  if (argc != 4 && !ownCodes) {
    std::fprintf(stderr, "usage: tnd_project <demo project> <positions> <new project> [own-codes]\n");
    return 2;
  }
  const int n = std::atoi(argv[2]);
  // Five programs of at most 1,000 positions each (three-digit names).
  if (n < 1 || n > 5000) {
    std::fprintf(stderr, "tnd_project: 1 to 5000 positions\n");
    return 2;
  }
  std::map<std::string, Section> byName;
  std::vector<Section> head;
  for (Section& s : SectionsOf(argv[1])) {
    if (s.name == "GLOBAL" || s.name == "ABOUT") head.push_back(s);
    byName[s.name] = std::move(s);
  }
  for (const Pattern& p : kPatterns)
    if (!byName.count(p.position) || !byName.count(p.text) || (p.part && !byName.count(p.part))) {
      std::fprintf(stderr, "tnd_project: %s lacks the sections of %s\n", argv[1], p.prefix);
      return 1;
    }
  auto write = [](std::ostringstream& out, const std::string& name, const std::vector<std::string>& lines) {
    out << '[' << name << "]\r\n";
    for (const std::string& line : lines) out << line << "\r\n";
  };
  char number[16];
  std::snprintf(number, sizeof number, "%02d.%03d", (n - 1) / 100 + 1, (n - 1) % 100 + 1);
  std::ostringstream out;
  for (Section s : head) {
    for (std::string& line : s.lines)
      if (s.name == "ABOUT" && StartsWith(line, "LastPos=")) line = std::string("LastPos=") + number;
    write(out, s.name, s.lines);
  }
  // Position i (in number order) is stored as the k-th of the file with
  // i = k * 2477 mod n: a prime step that meets every position once.
  for (long k = 0; k < n; ++k) {
    const long i = k * 2477 % n;
    const Pattern& p = kPatterns[i % 5];
    char name[16];
    std::snprintf(name, sizeof name, "%s%03ld", p.prefix, i / 5);
    // Besides N an alternative and a possible position in every group of
    // 100 (a GAEB file holds at most 99 groups of alternatives).
    const char* kind = i % 100 == 6 ? "A" : i % 100 == 47 ? "E" : "N";
    std::snprintf(number, sizeof number, "%02ld.%03ld", i / 100 + 1, i % 100 + 1);
    std::vector<std::string> lines = byName[p.position].lines;
    for (std::string& line : lines) {
      if (StartsWith(line, "Position=")) line = std::string("Position=") + number + "^" + kind;
      if (StartsWith(line, "SORT=")) line = "SORT=" + std::to_string(i);
      if (StartsWith(line, "PART2=")) line = std::string("PART2=") + name + "SNX";
      if (ownCodes && StartsWith(line, "BEST=")) {
        const size_t first = line.find('-');
        const size_t second = first == std::string::npos ? first : line.find('-', first + 1);
        if (second != std::string::npos) line.replace(first + 1, second - first - 1, std::to_string(100 + i));
      }
    }
    write(out, name, lines);
    if (p.part) write(out, std::string(name) + "SNX", byName[p.part].lines);
    // Each text its own, so that a text shown at the wrong position shows.
    std::vector<std::string> text = byName[p.text].lines;
    text.push_back(std::string("|Einbauort ") + number + " laut Plan");
    write(out, std::string(name) + "T1", text);
  }
  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  return file.good() ? 0 : 1;
}
