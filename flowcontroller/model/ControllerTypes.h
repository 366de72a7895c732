#pragma once
// The controller type catalogue: codes, shapes, product groups and the
// type list's order; the sleeve and silencer kind texts; the catalogue
// documents of the KATALOG folder and the product pictures of the IMAGES
// folder beside the program.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CatalogFiles.h"

namespace vcx {

// The code of a type (XT1, XN2, ...); empty outside 0 to 10. The display
// code is the same text.
std::string TypeCode(std::int32_t type);
std::string TypeDisplayCode(std::int32_t type);

// True for the round types 0, 2, 4, 5, 6 and 7.
bool IsRoundType(std::int32_t type);

// Whether the type is listed for the product group: it belongs to the
// group, is one of the offered types 0 to 7 and passes the shape filter
// (ShowRoundTypes, ShowRectangularTypes).
bool TypeInGroup(std::int32_t type, std::int32_t group);
// Whether the group list offers the group: some offered type passes
// TypeInGroup for it.
bool GroupOffered(std::int32_t group);

// The type shown at a position of the type list (XN2 first, then XT1).
std::int32_t TypeListOrder(std::int32_t position);

// The group code of product group 0 to 2 ("VCX", "XSW", "XPR"); empty for
// any other number.
std::string GroupCode(std::int32_t group);
// The group's text ("gru" + group code; "gru" alone for another number).
std::string GroupText(std::int32_t group);
// The text of a sleeve kind ("txtHuelse" + "ohne", "Schi" or "Rohr").
std::string SleeveText(std::int32_t kind);
// The text of a combined silencer kind ("SNXTyp" + kind).
std::string SilencerTypeText(std::int32_t kind);

// The catalogue documents of the KATALOG folder (foundation/CatalogFiles.h).
using ::FindCatalogFile;
using ::NewestCatalogName;
std::string HandbookFile(std::int32_t type);
std::string HygieneFile(std::int32_t type);
// No approval document is offered for any type.
std::string ApprovalFile(std::int32_t type);
std::string ApprovalCaption(std::int32_t type);

// Program folder + "\IMAGES\" + name + ".JPG".
std::string ImagePath(const std::string& name);
// base + suffix when a picture base + suffix + "*" exists, else base.
std::string ImageVariant(const std::string& base, const std::string& suffix);
// The full path of the product picture of the type with its options; the
// final file is not checked.
std::string TypeImageFile(std::int32_t type, std::int16_t insulationShell, std::int32_t sleeveKind);

}  // namespace vcx
