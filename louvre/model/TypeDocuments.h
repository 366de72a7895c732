#pragma once
// The louvre program's type catalogue beside the physics: the PDF documents
// of a type in the folder KATALOG and its picture in IMAGES (both in the
// program folder), which types belong to a group or form a combination,
// which air directions and mountings the current selection offers, their
// language texts and the mountings' short codes.
#include <cstdint>
#include <string>

#include "foundation/CatalogFiles.h"

namespace lvx {

// The name of the chosen PDF of KATALOG whose name starts with the prefix:
// the first one listed, replaced by a later dated one (prefix_YYYY_MM.pdf)
// that sorts after it, so the newest edition; empty when there is none.
using ::FindCatalogFile;
// The handbook of a type (types 1 to 9), empty for other indices.
std::string HandbookFile(std::int32_t type);
// The building approval of type 7: document and approval number; empty
// for the other types.
std::string ApprovalFile(std::int32_t type);
std::string ApprovalNumber(std::int32_t type);
// The hygiene certificate of a type; empty when the type has none.
std::string HygieneFile(std::int32_t type);
// Program folder, "\IMAGES\", the type's picture code and ".JPG".
std::string TypeImage(std::int32_t type);

// Group 0: types 1 to 4, group 1: types 5 to 9.
bool TypeInGroup(std::int32_t type, std::int32_t group);
bool TypeAllowedInCombination(std::int32_t type);

// Air directions (0 to 5) and mountings (0 to 4) the current selection
// offers, and their language texts.
bool AirDirectionAllowed(std::int32_t direction);
std::string AirDirectionText(std::int32_t direction);
bool MountingAllowed(std::int32_t mounting);
std::string MountingText(std::int32_t mounting);
// Order-code part, mounting frames (0 or 1) and counter flanges (0 to 2) of
// a mounting; a mounting outside 0 to 4 raises error 9.
std::string MountingCode(std::int32_t mounting);
std::int32_t HasMountingFrame(std::int32_t mounting);
std::int32_t CounterFlangeCount(std::int32_t mounting);

}  // namespace lvx
