#pragma once
// The vocabulary of the installation data and the type documents: keys of
// the installation situations, variants, wall types, connections, add-on
// parts, frames and executions; the language texts built from them; the
// order of the situation and variant lists; the product picture; the PDF
// documents of the catalogue folder. A key without text shows the key.
#include <cstdint>
#include <string>

std::string InstallSituationText(std::int32_t& value);
std::string InstallVariantText(std::int32_t value);
// Empty outside 0 to 38.
std::string WallTypeKey(std::int32_t& value);
std::string WallTypeText(std::int32_t& value);
// Empty when the language file has no tool tip for the wall type.
std::string WallTypeToolTip(std::int32_t& value);
// The connection's text for the current installation situation.
std::string ConnectionCodeText(std::int32_t& connection);
std::string ConnectionPartText(std::int32_t& addOn);
// The frame text of the current installation variant, empty without frame;
// "%s" becomes the actuator position word, "%d" the profile thickness.
std::string FramePartText();
std::string TextPositionKey(std::int32_t& side);
// The execution key of DamperSelection.Ausf, empty for other values.
std::string VariantKey();
std::string AFText();
std::string BEText();
// The text of the inspection opening, without "_".
std::string BEREVText();
std::int32_t InstallSituationByListOrder(std::int32_t& listPosition);
std::int32_t InstallVariantByListOrder(std::int32_t& listPosition);

// The product picture of the type in the program's IMAGES folder.
std::string TypeImagePath(std::int32_t type);
// File names (without folder) in the program's KATALOG folder; empty when
// there is none.
std::string ManualPdfName(std::int32_t type);
std::string ApprovalPdfName(std::int32_t type);
std::string OperatingInstructionText(std::int16_t number);
std::string OperatingInstructionPdf(std::int16_t number);
// The newest PDF of the catalogue folder whose name starts with the stem:
// the first file of the sorted listing, replaced by every later dated file
// ("<stem>…_XXXX_YY.pdf") that sorts after it.
std::string FindCatalogPdf(const std::string& stem);
