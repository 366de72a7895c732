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

// A class whose last release ends the program at once.
class EndingClient : public interop::StoreClient<FakeStore> {
 public:
  EndingClient() : StoreClient(interop::ClientWindow{}, interop::LastRelease::EndAtOnce) {}
};

// A window that notes its unload steps.
class NotingWindow : public ui::Form {
 public:
  NotingWindow() : Form("NotingWindow") {}
  void Form_Unload(int& Cancel) override {
    (void)Cancel;
    ++Unloads();
  }
  static int& Unloads() {
    static int n = 0;
    return n;
  }
};

TEST(StoreClientTest, AClassThatEndsAtOnceRunsNoUnloadStepsAtItsLastRelease) {
  NotingWindow::Unloads() = 0;
  auto first = std::make_unique<EndingClient>();
  auto second = std::make_unique<EndingClient>();
  std::vector<std::string> log;
  second->PositionSaved = [&log](std::string& p) { log.push_back(p); };
  ui::Default<NotingWindow>().Show();
  first.reset();
  EXPECT_FALSE(interop::EndedAtOnce()) << "another instance still holds the program";
  second.reset();
  EXPECT_TRUE(interop::EndedAtOnce());
  EXPECT_EQ(NotingWindow::Unloads(), 0);
  EXPECT_NE(ui::LoadedDefault<NotingWindow>(), nullptr) << "the windows are left as they were";
  // The ended program's store window reaches no instance any more.
  ASSERT_NE(ui::LoadedDefault<FakeStore>(), nullptr);
  EXPECT_FALSE(ui::Default<FakeStore>().PositionChanged);

  // A new first instance is a new run: its last release ends it again.
  auto again = std::make_unique<EndingClient>();
  EXPECT_FALSE(interop::EndedAtOnce());
  again.reset();
  EXPECT_TRUE(interop::EndedAtOnce());
  EXPECT_EQ(NotingWindow::Unloads(), 0);

  // The other classes still close every window with its unload steps.
  auto closing = std::make_unique<Client>();
  EXPECT_FALSE(interop::EndedAtOnce());
  closing.reset();
  EXPECT_FALSE(interop::EndedAtOnce());
  EXPECT_EQ(NotingWindow::Unloads(), 1);
  EXPECT_EQ(ui::LoadedDefault<NotingWindow>(), nullptr);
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
