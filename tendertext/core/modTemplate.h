#pragma once
// The tender text templates: one position of a project file turned into the
// texts the exports need, from the template file TNDTEXT.INI in the program
// folder. A template is chosen by the position's type code (the first part
// of its order code BEST, through [REDIR]) and filled from the other parts
// of the order code and from the position's keys.
//
// Template language (escape character, then a command letter in any case):
//   N line break, $ a literal "$", S<n> n blanks, T<n> removed,
//   I<key>:<condition><esc><then><esc><else><esc> a condition.
// The escape is the backslash in the first pass; "]", "^", "_" and "`" in
// the passes that may follow. Placeholders after the passes: $P$ the whole
// order code, $Px$ part x of it trimmed (not cut to 18 characters), $Pxssll$ a piece of parameter x,
// $Ikey,w$ the position's value of key right-aligned in w characters.
#include <array>
#include <string>
#include <vector>

// P0 .. P9, PA .. PZ: the parts of the last position's order code, each of
// exactly 18 characters. Set by GetText, read by ExpandTemplate.
extern std::array<std::string, 36> TemplateParams;
// The same parts whole, as "$Px$" gives them (trimmed): a part longer than
// 18 characters is not cut in a text.
extern std::array<std::string, 36> TemplateParts;

// <program folder>\TNDTEXT.INI.
std::string TemplateFile();

// One export, list or print of a project: while one lives, the texts of
// the positions read the template file and each project once, each
// redirect and each template section the first time it is asked for, and
// not again for every position (nothing changes those files meanwhile).
// Sessions may nest; the outermost one ends what they keep.
class TemplateSession {
 public:
  TemplateSession();
  ~TemplateSession();
  TemplateSession(const TemplateSession&) = delete;
  TemplateSession& operator=(const TemplateSession&) = delete;
};

// ProfileGetValue(section, key, defaultValue, size, project); while a
// TemplateSession lives, from its one read of the project.
std::string ProjectValue(const std::string& project, const std::string& section, const std::string& key,
                         const std::string& defaultValue, int size);

// SectionsOfList(ExportSections(project)); while a TemplateSession lives,
// made once for the project (with the filter and sort as they stand) and
// LevelWidths set as that left them.
std::vector<std::string> ExportedSections(const std::string& project);

std::string GetText(bool fill, const std::string& selector, const std::string& project,
                    const std::string& section);
std::string ExpandTemplate(bool fill, const std::string& templ, const std::string& project,
                           const std::string& section);
std::string RedirectCode(const std::string& typeCode);

// Whether the templates know the type of the position's order code (its
// [REDIR] entry leads to a template with a long text); a position without
// order code needs none. A position without one gets the placeholder text
// of the empty type code and no article.
bool HasTemplate(const std::string& project, const std::string& section);
// The numbers of the exported positions (filter and sort as they stand)
// that have no template, in export order.
std::vector<std::string> PositionsWithoutTemplate(const std::string& project);

// The position's free text (section & "T1"), its lines without their "|".
std::string GetT1Text(const std::string& project, const std::string& section);

std::string GetLangText(const std::string& project, const std::string& section);
std::string GetDtText(const std::string& project, const std::string& section);
std::string GetDtTextFilled(const std::string& project, const std::string& section);
std::string GetDmText(const std::string& project, const std::string& section);
std::string GetTextNo(const std::string& project, const std::string& section);
std::string GetArtNo(const std::string& project, const std::string& section);
std::string GetDimTextNo(const std::string& project, const std::string& section);
std::string GetShortText1(const std::string& project, const std::string& section);
std::string GetShortText2(const std::string& project, const std::string& section);
