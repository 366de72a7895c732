#pragma once
// The approval numbers of the product range: configuration data of the
// range, here a table of invented numbers that no authority issued.
#include <cstdint>
#include <string>

// The approval number of the type ("" for a type without approval
// document), with "-" and "." as written on the certificate.
std::string ApprovalNumber(std::int32_t type);
// The approval number the approvals menu shows for the type in the type
// group ("" for a type without one).
std::string ApprovalMenuNumber(std::int32_t type, std::int32_t typeGroup);
// The stem of the approval document: the number with "_" for "-" and ".".
std::string ApprovalDocumentStem(std::int32_t type);
