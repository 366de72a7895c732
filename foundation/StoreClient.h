#pragma once
// What the programs' automation classes (clsInterOp) share: every live
// instance hears the changes of the program's store window as its
// PositionSaved, and the release of the last instance ends the program
// with every window closed. The requests each class takes stay with it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/forms.h"
#include "platform/grid.h"

namespace interop {

// Closes every window, the last made first; a window an earlier close
// took along is passed over.
void UnloadAllForms();

// Selects the first row of the list whose column shows the section name
// (exact case) and lets the events of the selection run. False when no
// row shows it.
bool SelectPositionRow(ui::FlexGrid& list, int column, const std::string& section);

// The base of a program's automation class. `Store` is the program's store
// window: its PositionChanged(a, b) becomes "a b" at every live instance.
template <class Store>
class StoreClient {
 public:
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  // The store window's change text for every position it wrote or
  // deleted.
  std::function<void(std::string& Position)> PositionSaved;

 protected:
  // Attaches to the store window (made when needed), so that its changes
  // reach PositionSaved from the start.
  StoreClient() {
    Instances().push_back(this);
    AttachStoreWindow();
  }
  // Releasing the last instance ends the program: every window is closed.
  ~StoreClient() {
    auto& all = Instances();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (!all.empty()) return;
    if (Store* s = ui::LoadedDefault<Store>()) s->PositionChanged = nullptr;
    StoreWindow() = 0;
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

}  // namespace interop
