/*
 * Every query looks up the project's price list and checks it anew; nothing is kept here between
 * calls. The unit and mode getters answer a damaged list just like a missing one, with an empty
 * unit or "NETTO", so a caller that must not write from a damaged list has to call
 * RefuseDamagedPriceList first.
 */
#include "tendertext/core/modPriceList.h"

#include "foundation/modProfile.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

TenderPriceList ProjectPriceList(const std::string& project) {
  TenderPriceList list;
  list.name = ProfileGetValue("ABOUT", "PRFILE", "", 32, project);
  list.path = os::AppPath() + "\\" + list.name;
  // Any section will do: the tool reads no prices of a program.
  list.problem = CheckPriceListFile(list.path, nullptr);
  return list;
}

std::string PriceListRefusal(const std::string& project) {
  const TenderPriceList list = ProjectPriceList(project);
  // A missing list gives no refusal, so RefuseDamagedPriceList raises nothing for it.
  if (!list.problem || list.problem.kind == PriceListProblem::kMissing) return {};
  return PriceListFaultText(list.problem, list.name);
}

void RefuseDamagedPriceList(const std::string& project) {
  const std::string refusal = PriceListRefusal(project);
  if (!refusal.empty()) throw vb::Error(vb::errInvalidCall, refusal);
}

std::string PriceListUnit(const std::string& project, int room) {
  const TenderPriceList list = ProjectPriceList(project);
  if (list.problem) return {};
  return ProfileGetValue("GLOBAL", "EINHEIT", "", room, list.path);
}

std::string PriceListMode(const std::string& project) {
  const TenderPriceList list = ProjectPriceList(project);
  // The same answer as for a sound list without MODUS: callers cannot tell the two apart.
  if (list.problem) return "NETTO";
  return ProfileGetValue("GLOBAL", "MODUS", "NETTO", 16, list.path);
}

std::string CurrencyAssumedNotice() {
  return std::string("Die Preisliste nennt keine Währung: ") + kDefaultCurrency + " geschrieben";
}

std::vector<std::string> Gaeb90Notices(const std::string& project) {
  // A unit of blanks alone counts as none, and so does the empty unit of a missing list.
  if (!vb::Trim(PriceListUnit(project, 8)).empty()) return {};
  return {CurrencyAssumedNotice()};
}
