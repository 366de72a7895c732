// The shared part of the automation classes: the store window's changes
// reach every live instance, and the last release ends the program.
#include "foundation/StoreClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/grid.h"

namespace {

// A store window as the programs have it: the event the automation class
// relays, with the store's own argument types.
class FakeStore : public ui::Form {
 public:
  FakeStore() : Form("FakeStore") {}
  std::function<void(const std::string&, const std::string&)> PositionChanged;
};

class Client : public interop::StoreClient<FakeStore> {
 public:
  Client() : StoreClient(interop::ClientWindow{}) {}
  using StoreClient::AttachStoreWindow;
};

class OtherWindow : public ui::Form {
 public:
  OtherWindow() : Form("OtherWindow") {}
};

void Heard(Client& c, std::vector<std::string>& log, const std::string& who) {
  c.PositionSaved = [&log, who](std::string& p) { log.push_back(who + ": " + p); };
}

TEST(StoreClientTest, EveryLiveInstanceHearsTheStoreWindow) {
  std::vector<std::string> log;
  auto a = std::make_unique<Client>();
  auto b = std::make_unique<Client>();
  Heard(*a, log, "a");
  Heard(*b, log, "b");
  ui::Default<FakeStore>().PositionChanged("I", "ARXD001");
  EXPECT_EQ(log, (std::vector<std::string>{"a: I ARXD001", "b: I ARXD001"}));

  // An instance the first handler releases hears nothing more.
  log.clear();
  a->PositionSaved = [&](std::string& p) {
    log.push_back("a: " + p);
    b.reset();
  };
  ui::Default<FakeStore>().PositionChanged("D", "ARXD001");
  EXPECT_EQ(log, (std::vector<std::string>{"a: D ARXD001"}));
  EXPECT_NE(ui::LoadedDefault<FakeStore>(), nullptr) << "another instance still holds the program";
}

TEST(StoreClientTest, AStoreWindowMadeAnewIsHookedAgain) {
  std::vector<std::string> log;
  Client c;
  Heard(c, log, "c");
  ui::Unload(ui::Default<FakeStore>());
  // The next call of the class finds the new window without the hook.
  Client::AttachStoreWindow();
  ui::Default<FakeStore>().PositionChanged("U", "SNXD002");
  EXPECT_EQ(log, (std::vector<std::string>{"c: U SNXD002"}));
}

TEST(StoreClientTest, ReleasingTheLastInstanceClosesEveryWindow) {
  auto c = std::make_unique<Client>();
  ui::Default<OtherWindow>().Show();
  ASSERT_NE(ui::LoadedDefault<FakeStore>(), nullptr);
  c.reset();
  EXPECT_EQ(ui::LoadedDefault<OtherWindow>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<FakeStore>(), nullptr);
}

TEST(StoreClientTest, APositionRowIsSelectedByItsExactSectionName) {
  class ListWindow : public ui::Form {
   public:
    ListWindow() : Form("ListWindow") {}
    ui::FlexGrid list{this, "list"};
  } w;
  w.list.SetRows(4);
  w.list.SetCols(3);
  w.list.SetFixedRows(1);
  w.list.SetTextMatrix(1, 2, "FDXD000");
  w.list.SetTextMatrix(2, 2, "FDXD001");
  w.list.SetTextMatrix(3, 2, "fdxd002");
  EXPECT_TRUE(interop::SelectPositionRow(w.list, 2, "FDXD001"));
  EXPECT_EQ(w.list.Row(), 2);
  EXPECT_FALSE(interop::SelectPositionRow(w.list, 2, "FDXD002"));  // names keep their case
  EXPECT_EQ(w.list.Row(), 2);
  EXPECT_FALSE(interop::SelectPositionRow(w.list, 2, ""));
}

}  // namespace
