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
    {31, "XX-00.1-031"},
}};

}  // namespace

std::string ApprovalNumber(std::int32_t type) {
  for (const auto& a : kApprovals)
    if (a.type == type) return std::string(a.number);
  return {};
}

std::string ApprovalDocumentStem(std::int32_t type) {
  return vb::Replace(vb::Replace(ApprovalNumber(type), "-", "_"), ".", "_");
}
