// The lip seal in the result grid: the order code names it exactly where
// the price adds it, for every type and variant the window offers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

struct Row {
  std::string code, price;
};
using Key = std::pair<int, int>;  // type id, variant index

class ArxLipSealTest : public ArxTest {
 protected:
  // Every row of the grid, by type, variant, size and neck.
  static std::map<std::string, Row> Rows(ui::FlexGrid& g) {
    std::map<std::string, Row> rows;
    for (int r = 2; r < g.Rows(); ++r) {
      const std::string key = g.TextMatrix(r, rcTyp) + "/" + g.TextMatrix(r, rcVar) + "/" + g.TextMatrix(r, rcSiz) +
                              "/" + g.TextMatrix(r, rcStutNR) + "/" + g.TextMatrix(r, rcVol);
      rows[key] = {g.TextMatrix(r, rcBest), g.TextMatrix(r, rcPreis)};
    }
    return rows;
  }
  static double Money(const std::string& text) {
    return vb::Val(vb::Replace(vb::Replace(text, ".", ""), ",", "."));
  }
};

// Where the outlet takes a seal: XA2 without a box (variants 0 to 3),
// every variant of XGQ but W (3), every variant of the other types.
bool TakesSeal(int type, int variant) {
  if (type == 15) return variant <= 3;
  if (type == 14) return variant != 3;
  return true;
}

TEST_F(ArxLipSealTest, TheCodeNamesTheSealExactlyWhereThePriceAddsIt) {
  ARX& w = Start();
  std::set<Key> seen;
  const std::map<std::string, std::pair<std::string, std::string>> kWorked = {
      {"XA2Q0-160-ST-L-", {"122,00", "128,00"}},
      {"XA2Q0-315-ST-RK-", {"231,00", "240,50"}},
      {"XA2Q0-160-ST-K4-125-L-VK-", {"242,00", "242,00"}}};
  std::set<std::string> workedSeen;
  for (int shape : w.optXeTypen.Indexes()) {
    for (const char* flow : {"250", "400"}) {
      SCOPED_TRACE(std::to_string(shape) + " " + flow);
      ui::user::ClickTab(w.SSTab2, 0);
      ui::user::Click(w.optXeTypen[shape]);
      if (w.chkLipDicht.Value() == ui::vbChecked) ui::user::Click(w.chkLipDicht);
      ui::user::ClickTab(w.SSTab2, 2);
      testsupport::TypeOver(w.Text1[3], "2");
      testsupport::TypeOver(w.Text1[4], "2");
      testsupport::TypeOver(w.Text1[5], "2");
      testsupport::TypeOver(w.Text1[6], flow);
      ui::user::Click(w.cmdCALC);
      const std::map<std::string, Row> without = Rows(w.FGErgebnis);
      ui::user::ClickTab(w.SSTab2, 0);
      ui::user::Click(w.chkLipDicht);
      ASSERT_EQ(w.chkLipDicht.Value(), ui::vbChecked);
      ui::user::ClickTab(w.SSTab2, 2);
      ui::user::Click(w.cmdCALC);
      const std::map<std::string, Row> with = Rows(w.FGErgebnis);
      ASSERT_EQ(with.size(), without.size());
      for (const auto& [key, plain] : without) {
        SCOPED_TRACE(plain.code);
        ASSERT_EQ(with.count(key), 1u);
        const Row& sealed = with.at(key);
        const int type = static_cast<int>(vb::Val(key));
        const int variant = static_cast<int>(vb::Val(vb::Mid(key, vb::InStr(key, "/") + 1)));
        seen.insert({type, variant});
        const bool hasPrice = Money(plain.price) > 0;
        // Worked from the sample list: the seal of XA2Q0 160 is 6,00, of
        // 315 9,50; the box variant K4 takes none.
        const auto worked = kWorked.find(plain.code);
        if (worked != kWorked.end()) {
          EXPECT_EQ(plain.price, worked->second.first);
          EXPECT_EQ(sealed.price, worked->second.second);
          workedSeen.insert(plain.code);
        }
        if (TakesSeal(type, variant)) {
          EXPECT_EQ(sealed.code, plain.code + (type == 6 || type == 14 ? "-LD" : "LD"));
          if (hasPrice) {
            EXPECT_GT(Money(sealed.price), Money(plain.price)) << sealed.price;
          }
        } else {
          EXPECT_EQ(sealed.code, plain.code);
          EXPECT_EQ(sealed.price, plain.price);
        }
      }
    }
  }
  // Every variant of every type that the window offers: 6 K1 to K3, 7 to
  // 13 with theirs, XGQ with W, XA2 without and with its box K4.
  const std::map<int, std::set<int>> variants = {{6, {0, 1, 2}},  {7, {0, 1, 2}},    {8, {0, 1}},
                                                 {9, {0, 1, 2}},  {10, {0, 1}},      {11, {0, 1, 2}},
                                                 {12, {0, 1}},    {13, {0, 1, 2}},   {14, {0, 1, 2, 3}},
                                                 {15, {0, 1, 2, 3, 8}}};
  std::set<Key> offered;
  for (const auto& [type, list] : variants)
    for (int v : list) offered.insert({type, v});
  EXPECT_EQ(seen, offered);
  EXPECT_EQ(workedSeen.size(), kWorked.size());
}

}  // namespace
