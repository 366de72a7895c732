#pragma once
// What the programs' automation classes (clsInterOp) share: every live
// instance hears the changes of the program's store window as its
// PositionSaved, and the release of the last instance ends the program,
// with every window closed or, where the class says so, at once. The
// requests each class takes stay with it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "platform/automation.h"
#include "platform/fileio.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/vberror.h"

namespace interop {

// Closes every window, the last made first; a window an earlier close
// took along is passed over.
void UnloadAllForms();

// How the release of a class's last instance ends the program.
enum class LastRelease {
  // Every window is closed, each with its unload steps.
  CloseWindows,
  // At once, as the classic End statement ends a program: no window's
  // unload steps run (nothing is saved, nothing cleaned up), the windows
  // are left as they are, and EndedAtOnce tells the process to go.
  EndAtOnce,
};

// True once the last instance of a class that ends at once was released,
// until a new first instance is made: the program has ended, and what
// hosts it ends without further steps.
bool EndedAtOnce();
namespace detail {
void SetEndedAtOnce(bool ended);
}  // namespace detail

// Selects the first row of the list whose column shows the section name
// (exact case) and lets the events of the selection run. False when no
// row shows it.
bool SelectPositionRow(ui::FlexGrid& list, int column, const std::string& section);

// What the automation calls every program's class takes do with the
// program's main window.
struct ClientWindow {
  // The program's start on the project in gProjectFile.
  std::function<void()> start;
  // The main window's calculate command.
  std::function<void()> calculate;
  // The main window's position list (the window made when needed) and its
  // column of section names.
  std::function<ui::FlexGrid&()> positionList;
  int sectionColumn = 0;
  // What a double click on the list's selected row does; run only while
  // the main window is still loaded.
  std::function<void()> loadSelectedRow;
};

// The ClientWindow of the main window `Window` (its default instance):
// `start` starts the program, `list` is its position list with the section
// names in `column`, `load` its double click on that list.
template <class Window, class Start>
ClientWindow MainWindowOf(Start start, ui::FlexGrid Window::*list, int column, std::function<void(Window&)> load) {
  ClientWindow w;
  w.start = [start] { start(); };
  w.calculate = [] { ui::Default<Window>().cmdCALC_Click(); };
  w.positionList = [list]() -> ui::FlexGrid& { return ui::Default<Window>().*list; };
  w.sectionColumn = column;
  w.loadSelectedRow = [load = std::move(load)] {
    if (Window* still = ui::LoadedDefault<Window>()) load(*still);
  };
  return w;
}

// The base of a program's automation class. `Store` is the program's store
// window: its PositionChanged(a, b) becomes "a b" at every live instance.
// The calls every program's class takes (OpenFile, StartOptimization,
// LoadPosition) work the main window the ClientWindow describes.
template <class Store>
class StoreClient {
 public:
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  // Makes the file the project and starts the program on it (the file is
  // not tested for existence). Only a regular file of at most
  // fsys::kMaxDocumentBytes is opened: a device would be read until memory
  // runs out, a FIFO would block the server for good (error 75 names the
  // file and the bound).
  void OpenFile(const std::string& FileName) {
    if (const std::string fault = fsys::DocumentFault(FileName); !fault.empty())
      vb::Raise(vb::errPathFileAccess, "OpenFile: " + fault);
    attach_();
    gProjectFile = FileName;
    window_.start();
    remake_();
  }
  // The main window's calculate command, as its button runs it.
  void StartOptimization() {
    attach_();
    window_.calculate();
  }
  // Loads the position whose section name (exact case) a row of the
  // position list shows, as a double click on that row does; nothing
  // happens when no row shows it.
  void LoadPosition(const std::string& Position) {
    attach_();
    if (!SelectPositionRow(window_.positionList(), window_.sectionColumn, Position)) return;
    // The events may have closed the window or changed the list.
    window_.loadSelectedRow();
  }

  // The store window's change text for every position it wrote or
  // deleted.
  std::function<void(std::string& Position)> PositionSaved;

 protected:
  // Attaches to the store window (made when needed), so that its changes
  // reach PositionSaved from the start. `end` says how the release of the
  // last instance ends the program.
  explicit StoreClient(ClientWindow window, LastRelease end = LastRelease::CloseWindows)
      : window_(std::move(window)),
        attach_(&StoreClient::AttachStoreWindow),
        remake_(&StoreClient::RemakeHiddenStoreWindow),
        end_(end) {
    if (Instances().empty()) detail::SetEndedAtOnce(false);
    Instances().push_back(this);
    AttachStoreWindow();
  }
  // Releasing the last instance ends the program as `end` said.
  ~StoreClient() {
    auto& all = Instances();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (!all.empty()) return;
    if (Store* s = ui::LoadedDefault<Store>()) s->PositionChanged = nullptr;
    StoreWindow() = 0;
    if (end_ == LastRelease::EndAtOnce) {
      detail::SetEndedAtOnce(true);
      return;
    }
    UnloadAllForms();
  }

  // Hooks the store window's event to the live instances (again after the
  // window was unloaded and made anew).
  static void AttachStoreWindow() {
    Store& store = ui::Default<Store>();
    if (store.hWnd() == StoreWindow() && store.PositionChanged) return;
    StoreWindow() = store.hWnd();
    store.PositionChanged = [](auto& first, auto& second) {
      // A handler may release an instance: relay to a copy of the list.
      const std::vector<StoreClient*> targets = Instances();
      for (StoreClient* c : targets) {
        if (std::find(Instances().begin(), Instances().end(), c) == Instances().end()) continue;
        std::string position = first + " " + second;
        if (c->PositionSaved) c->PositionSaved(position);
      }
    };
  }

 private:
  ClientWindow window_;
  // AttachStoreWindow, taken where the class is made: the calls above
  // then need no complete store window where a client calls them.
  void (*attach_)();
  // RemakeHiddenStoreWindow, taken where the class is made, as attach_.
  void (*remake_)();
  LastRelease end_;
  // The store window was made with the class, before the program's start
  // read the language: made anew (and hooked again), it shows the
  // program's texts, not their keys. A window the person sees stays.
  static void RemakeHiddenStoreWindow() {
    Store* store = ui::LoadedDefault<Store>();
    if (!store || store->Visible()) return;
    ui::Unload(*store);
    AttachStoreWindow();
  }
  // Every live instance hears the store window, as each client holding
  // the class would.
  static std::vector<StoreClient*>& Instances() {
    static std::vector<StoreClient*> instances;
    return instances;
  }
  // The store window the relay was hooked to, by its handle: an unloaded
  // window is made anew with another handle and without the hook.
  static std::int32_t& StoreWindow() {
    static std::int32_t handle = 0;
    return handle;
  }
};

// How an automation class description makes an instance: its
// PositionSaved raises the event of that name at the client.
template <class Client>
std::function<std::shared_ptr<Client>(const automation::EventSink&)> MakeRaisingPositionSaved() {
  return [](const automation::EventSink& events) {
    auto c = std::make_shared<Client>();
    c->PositionSaved = [events](std::string& position) { events.Raise("PositionSaved", {position}); };
    return c;
  };
}

// Adds the calls of StoreClient to a class description, first and in
// the order every program's class lists them.
template <class Client>
automation::ClassBuilder<Client>& WithStoreClientCalls(automation::ClassBuilder<Client>& b) {
  void (Client::*open)(const std::string&) = &Client::OpenFile;
  void (Client::*calculate)() = &Client::StartOptimization;
  void (Client::*load)(const std::string&) = &Client::LoadPosition;
  return b.Method("OpenFile", open, {"FileName"})
      .Method("StartOptimization", calculate, {})
      .Method("LoadPosition", load, {"Position"});
}

}  // namespace interop
