// The shared part of the automation classes: the store window's changes
// reach every live instance, and the last release ends the program.
#include "foundation/StoreClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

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

// The language a program's start reads; a window takes its texts when it
// loads.
std::string gLanguage = "key";

class TranslatedStore : public ui::Form {
 public:
  TranslatedStore() : Form("TranslatedStore") {}
  void Form_Load() override { SetCaption(gLanguage); }
  std::function<void(const std::string&, const std::string&)> PositionChanged;
};

class StartingClient : public interop::StoreClient<TranslatedStore> {
 public:
  StartingClient() : StoreClient(Starting()) {}

 private:
  static interop::ClientWindow Starting() {
    interop::ClientWindow w;
    w.start = [] { gLanguage = "Speichern"; };
    return w;
  }
};

// The bus makes the class, and with it the store window, before the
// program's start has read its language.
TEST(StoreClientTest, TheStoreWindowShowsTheTextsTheStartRead) {
  gLanguage = "key";
  std::vector<std::string> log;
  auto c = std::make_unique<StartingClient>();
  c->PositionSaved = [&log](std::string& p) { log.push_back(p); };
  ASSERT_EQ(ui::Default<TranslatedStore>().Caption(), "key");
  c->OpenFile("P.VYD");
  EXPECT_EQ(ui::Default<TranslatedStore>().Caption(), "Speichern");
  // The window made anew is still heard.
  ui::Default<TranslatedStore>().PositionChanged("VCX001", "I");
  EXPECT_EQ(log, std::vector<std::string>{"VCX001 I"});
  c.reset();
}

// A device or a FIFO is never made the project: OpenFile fails at once,
// naming the file, and the program is not started on it.
TEST(StoreClientTest, OpenFileOpensOnlyARegularFile) {
  testsupport::TempDir dir;
  const std::string fifo = dir / "P.VYD";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto c = std::make_unique<StartingClient>();
  for (const std::string& path : {std::string("/dev/zero"), fifo}) {
    gLanguage = "key";
    gProjectFile.clear();
    try {
      c->OpenFile(path);
      ADD_FAILURE() << path;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 75);
      EXPECT_EQ(e.Description(), "OpenFile: " + path + " is no regular file");
    }
    EXPECT_EQ(gProjectFile, "");
    EXPECT_EQ(gLanguage, "key");  // not started
  }
  c.reset();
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
