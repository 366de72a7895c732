// What the main window shows a person: the actuator list with its codes
// apart from their texts, and a status line that names only what the
// request has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/Actuators.h"
#include "foundation/SPRACHEN.h"
#include "platform/fonts.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"

namespace {

TEST_F(FdxTest, TheActuatorListKeepsABlankBetweenCodeAndText) {
  FDX_DIM& w = Start();
  OfferType(w, 24);
  ASSERT_GT(w.cmbAntriebe.ListCount(), 0);
  int coded = 0;
  for (int i = 0; i < w.cmbAntriebe.ListCount(); ++i) {
    const std::string entry = w.cmbAntriebe.List(i);
    // The text of the entry is that of its actuator code; what stands
    // before it is the short code ("T70"), or nothing.
    const std::string code = ListValue(w.State.ActuatorByList, i);
    const std::string text = ActuatorPrintText(vb::RTrim(code));
    ASSERT_FALSE(text.empty()) << entry;
    ASSERT_EQ(vb::Right(entry, vb::Len(text)), text) << entry;
    const std::string before = vb::Left(entry, vb::Len(entry) - vb::Len(text));
    if (before.empty()) continue;
    ++coded;
    EXPECT_EQ(vb::Right(before, 1), " ") << '"' << entry << '"';
  }
  EXPECT_GT(coded, 0) << "no entry shows a short code";
}

TEST_F(FdxTest, TheStatusLineNamesNoInstallationVariantWhenThereIsNone) {
  FDX_DIM& w = Start();
  OfferType(w, 24);
  ui::user::ClickTab(w.SSTab1, 2);
  const std::string label = LngText("lblEBvar");
  w.cmbEBvar.Clear();
  w.ShowSelectionSummary();
  EXPECT_EQ(w.lblStatus.Caption().find(label), std::string::npos) << w.lblStatus.Caption();
  EXPECT_EQ(w.lblStatus.Caption().find(": ,"), std::string::npos) << w.lblStatus.Caption();
  w.cmbEBvar.AddItem("Variante A");
  w.cmbEBvar.SetListIndex(0);
  w.ShowSelectionSummary();
  EXPECT_NE(w.lblStatus.Caption().find(label + ": Variante A"), std::string::npos) << w.lblStatus.Caption();
}

TEST_F(FdxTest, TheTypeTipFitsItsText) {
  FDX_DIM& w = Start();
  for (int type : {24, 27, 21}) {
    OfferType(w, type);
    w.cmbTypen_GotFocus();
    ASSERT_TRUE(w.txtTLT.Visible());
    const std::string text = vb::Replace(w.txtTLT.Text(), "\r\n", "\n");
    ASSERT_FALSE(text.empty());
    double widest = 0;
    int lines = 0;
    for (size_t from = 0;; ++lines) {
      const size_t end = text.find('\n', from);
      widest = std::max(widest, gfx::TextWidthTwips(w.txtTLT.Font(), text.substr(from, end - from)));
      if (end == std::string::npos) {
        ++lines;
        break;
      }
      from = end + 1;
    }
    // A multi-line box keeps a frame and a margin of some pixels round
    // its text: six pixels a side at least.
    EXPECT_GE(w.txtTLT.Width(), widest + 2 * 90) << type;
    EXPECT_GE(w.txtTLT.Height(), lines * gfx::TextHeightTwips(w.txtTLT.Font()) + 2 * 90) << type << ", " << lines
                                                                                       << " lines";
  }
}

}  // namespace
