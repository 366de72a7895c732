#include "firedamper/model/ApprovalNumbers.h"

#include <array>
#include <string_view>

#include "platform/vbstring.h"

namespace {

struct Approval {
  std::int32_t type;
  std::string_view number;
};

// Invented sample numbers: "XX" marks them as no real approval.
constexpr std::array<Approval, 13> kApprovals = {{
    {5, "XX-00.1-005"},
    {6, "XX-00.1-006"},
    {7, "XX-00.1-007"},
    {10, "XX-00.1-010"},
    {13, "XX-00.1-013"},
    {15, "XX-00.1-015"},
    {16, "XX-00.1-016"},
    {17, "XX-00.1-017"},
    {19, "XX-00.1-019"},
    {22, "XX-00.1-022"},
    {24, "XX-00.1-024"},
    {26, "XX-00.1-026"},
    {31, "XX-00.1-016"},  // one approval with type 16
}};

// The approvals menu groups the types by approval: 20, 23 and 24 share
// the one of 24, 16 and 31 one of their own, and 10 to 12 have one for
// the type group 1 and another for the other groups.
constexpr std::array<Approval, 13> kMenuApprovals = {{
    {5, "XX-00.1-005"},
    {6, "XX-00.1-006"},
    {7, "XX-00.1-007"},
    {13, "XX-00.1-013"},
    {14, "XX-00.1-014"},
    {15, "XX-00.1-015"},
    {17, "XX-00.1-017"},
    {26, "XX-00.1-026"},
    {16, "XX-00.1-016"},
    {31, "XX-00.1-016"},
    {20, "XX-00.1-024"},
    {23, "XX-00.1-024"},
    {24, "XX-00.1-024"},
}};
constexpr std::string_view kType10Group1 = "XX-00.1-110";
constexpr std::string_view kType10OtherGroups = "XX-00.1-010";

}  // namespace

std::string ApprovalNumber(std::int32_t type) {
  for (const auto& a : kApprovals)
    if (a.type == type) return std::string(a.number);
  return {};
}

std::string ApprovalMenuNumber(std::int32_t type, std::int32_t typeGroup) {
  if (type == 10 || type == 11 || type == 12)
    return std::string(typeGroup == 1 ? kType10Group1 : kType10OtherGroups);
  for (const auto& a : kMenuApprovals)
    if (a.type == type) return std::string(a.number);
  return {};
}

std::string ApprovalDocumentStem(std::int32_t type) {
  return vb::Replace(vb::Replace(ApprovalNumber(type), "-", "_"), ".", "_");
}
