#include "platform/automation_bus.h"

#include <poll.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <sdbus-c++/sdbus-c++.h>
#include <stdexcept>

#include "platform/console.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/module.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vberror.h"

namespace automation {

namespace {

constexpr const char* kWindowInterface = "de.veltram.Window";
constexpr const char* kWindowPath = "/window";
constexpr const char* kAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";

Value Read(sdbus::Message& m, Type t) {
  switch (t) {
    case Type::Long: {
      std::int32_t v = 0;
      m >> v;
      return v;
    }
    case Type::Double: {
      double v = 0;
      m >> v;
      return v;
    }
    case Type::String: {
      std::string v;
      m >> v;
      return v;
    }
    case Type::Boolean: {
      bool v = false;
      m >> v;
      return v;
    }
  }
  return {};
}

void Write(sdbus::Message& m, const Value& v, Type t) {
  if (!Holds(v, t)) throw sdbus::Error(kErrorName, "13: Type mismatch (the class gave a value of another type)");
  switch (t) {
    case Type::Long: m << std::get<std::int32_t>(v); break;
    case Type::Double: m << std::get<double>(v); break;
    case Type::String: m << std::get<std::string>(v); break;
    case Type::Boolean: m << std::get<bool>(v); break;
  }
}

std::vector<std::string> Names(const std::vector<Param>& params) {
  std::vector<std::string> out;
  for (const Param& p : params) out.push_back(p.name);
  return out;
}

// The client whose call is being served, seen from any message of the
// connection (a property's reply included: the library hands property
// callbacks no call to ask).
struct RawMessage : sdbus::Message {
  static std::string CallerOf(const sdbus::Message& m) {
    auto* raw = static_cast<sd_bus_message*>(m.*(&RawMessage::msg_));
    sd_bus* bus = raw ? sd_bus_message_get_bus(raw) : nullptr;
    sd_bus_message* call = bus ? sd_bus_get_current_message(bus) : nullptr;
    const char* sender = call ? sd_bus_message_get_sender(call) : nullptr;
    return sender ? sender : "";
  }
};

// Runs a piece of the class and turns what it raises into a bus error:
// the classic runtime's errors keep their number and text.
template <class F>
auto Guarded(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const sdbus::Error&) {
    throw;
  } catch (const vb::Error& e) {
    throw sdbus::Error(kErrorName, e.what());
  } catch (const std::invalid_argument& e) {
    throw sdbus::Error(kInvalidArgs, e.what());
  } catch (const std::exception& e) {
    throw sdbus::Error(kErrorName, std::string("440: Automation error: ") + e.what());
  }
}

}  // namespace

class Server::Impl : public ui::FrontEnd {
 public:
  Impl(ClassDescription d, bool visual, bool windowStart = false)
      : d_(std::move(d)), visual_(visual), windowStart_(windowStart) {
    Validate(d_);
    windowInput_ = os::GetEnv("VTM_AUTOMATION_WINDOW_INPUT") == "1";
    const std::string address = os::GetEnv("DBUS_SESSION_BUS_ADDRESS");
    if (const std::string why = RefusedBusAddress(address); !why.empty()) throw std::runtime_error(why);
    if (address.empty() && os::GetEnv("XDG_RUNTIME_DIR").empty())
      throw std::runtime_error("no session bus: neither DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR is set");
    try {
      conn_ = sdbus::createSessionBusConnection();
      // Clients that leave the bus: heard before the name is taken, so no
      // client's departure is missed.
      conn_->addMatch(
          "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
          "interface='org.freedesktop.DBus',member='NameOwnerChanged'",
          [this](sdbus::Message& m) { NameOwnerChanged(m); }, sdbus::floating_slot);
      daemon_ = sdbus::createProxy(*conn_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
      daemon_->finishRegistration();
      factory_ = sdbus::createObject(*conn_, ClassPath(d_));
      factory_->registerMethod(kLifeInterface, "Create", "", {}, "o", {"instance"},
                               [this](sdbus::MethodCall call) { Create(call); });
      factory_->finishRegistration();
      // A person at the screen works a visual front end's windows.
      if (windowInput_ && !visual_) RegisterWindowInput();
      conn_->requestName(BusName(d_));
    } catch (const sdbus::Error& e) {
      throw std::runtime_error("the session bus cannot serve " + BusName(d_) + ": " + e.getName() + ": " +
                               e.getMessage());
    }
    started_ = ui::TickCount();
    inner_ = &ui::Current();
    ui::SetCurrent(this);
  }

  ~Impl() override {
    if (&ui::Current() == this) ui::SetCurrent(inner_);
    instances_.clear();
  }

  bool Alive() const {
    if (broken_) return false;
    // A program started on its window lives for that window.
    if (windowStart_) return true;
    if (!instances_.empty()) return true;
    return !everHad_ && ui::TickCount() - started_ < kIdleMs;
  }
  int Count() const { return static_cast<int>(instances_.size()); }

  void ReleaseAll() {
    while (!instances_.empty()) Drop(instances_.begin()->first);
    graveyard_.clear();
  }

  // ---- The front end: every call goes to the program's own front end;
  // the bus is served where window events are processed.
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    if (!AnswersFromOutside()) return inner_->MsgBox(prompt, style, title);
    boxes_.push_back({prompt, style, title});
    if (boxAnswers_.empty()) return inner_->MsgBox(prompt, style, title);
    const int answer = boxAnswers_.front();
    boxAnswers_.pop_front();
    return answer;
  }
  ui::InputBoxAnswer InputBox(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) override {
    return inner_->InputBox(prompt, title, defaultText);
  }
  ui::FileDialogAnswer FileDialog(const ui::FileDialogRequest& request) override {
    if (!AnswersFromOutside()) return inner_->FileDialog(request);
    fileDialogs_.push_back(request);
    if (fileAnswers_.empty()) return inner_->FileDialog(request);
    ui::FileDialogAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (answer.ok) answer.filterIndex = request.filterIndex;
    return answer;
  }
  ui::PrinterDialogAnswer PrinterDialog(const ui::PrinterDialogRequest& request) override {
    return inner_->PrinterDialog(request);
  }
  ui::Menu* PopupMenu(ui::Form& form, ui::Menu& menu) override { return inner_->PopupMenu(form, menu); }
  void Changed(ui::Form& form, ui::Control* control, std::string_view property) override {
    inner_->Changed(form, control, property);
  }
  void Beep() override { inner_->Beep(); }

  void ProcessEvents() override {
    Dispatch();
    inner_->ProcessEvents();
  }

  void RunModal(ui::Form& form) override {
    if (!WaitsForWindowInput()) return inner_->RunModal(form);
    // Nobody at a screen: the modal window waits for a client's input.
    const std::int32_t hwnd = form.hWnd();
    auto open = [hwnd] {
      ui::Form* f = ui::FormFromHwnd(hwnd);
      return f && f->IsLoaded() && f->Visible();
    };
    while (open() && Alive()) {
      ui::ProcessEvents();
      if (!open()) break;
      if (!ui::EventsPending() && !DeliverInput()) Wait(50);
    }
    if (ui::Form* f = ui::FormFromHwnd(hwnd); f && open()) inner_->RunModal(*f);
  }

  void RunLoop(const std::function<bool()>& running) override {
    if (visual_) return inner_->RunLoop(running);
    while (running()) {
      ui::ProcessEvents();
      if (!running()) break;
      if (ui::EventsPending() || DeliverInput()) continue;
      std::int64_t wait = 50;
      if (const auto due = ui::NextTimerDue())
        wait = std::min<std::int64_t>(wait, std::max<std::int64_t>(0, *due - ui::TickCount()));
      Wait(static_cast<int>(wait));
    }
  }

 private:
  struct Instance {
    std::string owner;
    std::shared_ptr<void> object;
    std::unique_ptr<sdbus::IObject> bus;
  };

  bool WaitsForWindowInput() const { return windowInput_ && !visual_ && dispatching_ == 0 && !broken_; }
  // The boxes and file dialogs are answered as a client said beforehand
  // (each one it did not answer as a run without a person answers it).
  bool AnswersFromOutside() const { return windowInput_ && !visual_; }

  // Serves what the bus brought, never inside a call being served.
  void Dispatch() {
    if (dispatching_ || broken_) return;
    ++dispatching_;
    try {
      for (int i = 0; i < 1000 && conn_->processPendingRequest(); ++i) {
      }
    } catch (const sdbus::Error& e) {
      con::Err(d_.program + ": the session bus went away (" + e.getMessage() + ")\n");
      broken_ = true;
    }
    --dispatching_;
    graveyard_.clear();
  }

  // One click of a client, given by the program's loops when nothing else
  // is pending (a window just shown runs its activation first). Never from
  // the processing a person's action starts with: the click it holds comes
  // first. True when a click was given.
  bool DeliverInput() {
    if (input_.empty() || dispatching_ || broken_) return false;
    const std::int32_t handle = input_.front();
    input_.pop_front();
    ui::Control* ctl = ui::ControlFromHwnd(handle);
    if (!ctl) return true;
    try {
      ui::user::Click(*ctl);
    } catch (const std::exception& e) {
      con::Err(d_.program + ": click on " + ctl->Name() + ": " + e.what() + "\n");
    }
    return true;
  }

  // Waits up to `ms` for the bus (or less when it has a time-out due).
  void Wait(int ms) {
    if (broken_) return;
    const sdbus::IConnection::PollData pd = conn_->getEventLoopPollData();
    const int t = pd.getPollTimeout();
    pollfd p{pd.fd, pd.events, 0};
    ::poll(&p, 1, t < 0 ? ms : std::min(t, ms));
  }

  Instance& Owned(int n, const std::string& sender) {
    auto it = instances_.find(n);
    // Until its bus object goes (after the call that released it), a
    // released instance answers as one that is gone from the bus.
    if (it == instances_.end())
      throw sdbus::Error("org.freedesktop.DBus.Error.UnknownObject", "the instance was released");
    if (it->second.owner != sender)
      throw sdbus::Error(kAccessDenied, "the instance belongs to the client that created it");
    return it->second;
  }

  bool OwnsAny(const std::string& sender) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const auto& i) { return i.second.owner == sender; });
  }

  void Create(sdbus::MethodCall& call) {
    // Sent before the name was given up, served while the process goes.
    if (ending_) throw sdbus::Error("de.veltram.Error", "0: " + d_.program + " is ending; call Create again");
    const std::string owner = call.getSender();
    // The program has one set of windows and one project: a second client
    // would change what the first one reads. It is refused while another
    // client holds an instance (the bus addresses the program by its one
    // name, so it cannot have a process of its own).
    if (!instances_.empty() && !OwnsAny(owner))
      throw sdbus::Error(kErrorName, "0: " + d_.program +
                                         " serves another client; call Create again when that client has "
                                         "released its instances");
    const int n = next_++;
    const std::string path = InstancePath(d_, n);
    EventSink sink([this, n](const std::string& event, const Args& args) { Emit(n, event, args); });
    std::shared_ptr<void> object = Guarded([&] { return d_.create(sink); });
    auto bus = sdbus::createObject(*conn_, path);
    const std::string iface = ClassInterface(d_);
    for (const MethodInfo& m : d_.methods) {
      std::vector<std::string> outNames;
      std::string outSig;
      if (m.out) {
        outNames.push_back(m.out->name);
        outSig = Signature(m.out->type);
      }
      bus->registerMethod(iface, m.name, Signature(m.in), Names(m.in), outSig, outNames,
                          [this, n, &m](sdbus::MethodCall c) { Call(n, m, c); });
    }
    for (const PropertyInfo& p : d_.properties) {
      auto get = [this, n, &p](sdbus::PropertyGetReply& reply) {
        Instance& in = Owned(n, RawMessage::CallerOf(reply));
        std::shared_ptr<void> keep = in.object;
        Write(reply, Guarded([&] { return p.get(keep.get()); }), p.type);
      };
      if (p.set) {
        bus->registerProperty(iface, p.name, Signature(p.type), get,
                              [this, n, &p](sdbus::PropertySetCall& call) {
                                Instance& in = Owned(n, RawMessage::CallerOf(call));
                                std::shared_ptr<void> keep = in.object;
                                const Value v = Read(call, p.type);
                                Guarded([&] {
                                  p.set(keep.get(), v);
                                  return 0;
                                });
                              });
      } else {
        bus->registerProperty(iface, p.name, Signature(p.type), get);
      }
    }
    for (const EventInfo& e : d_.events) bus->registerSignal(iface, e.name, Signature(e.params), Names(e.params));
    bus->registerMethod(kLifeInterface, "Release", "", "", [this, n](sdbus::MethodCall c) {
      Owned(n, c.getSender());
      Drop(n);
      c.createReply().send();
    });
    bus->finishRegistration();
    instances_[n] = Instance{owner, std::move(object), std::move(bus)};
    everHad_ = true;
    auto reply = call.createReply();
    reply << sdbus::ObjectPath(path);
    reply.send();
    // A client that left before its call was served is gone for good.
    if (!StillThere(owner)) Drop(n);
  }

  bool StillThere(const std::string& client) {
    try {
      bool has = false;
      daemon_->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(client).storeResultsTo(has);
      return has;
    } catch (const sdbus::Error&) {
      return true;  // cannot tell: its departure will be heard
    }
  }

  void Call(int n, const MethodInfo& m, sdbus::MethodCall& call) {
    Instance& in = Owned(n, call.getSender());
    std::shared_ptr<void> keep = in.object;  // the call may release it
    Args args;
    for (const Param& p : m.in) args.push_back(Read(call, p.type));
    const Value result = Guarded([&] { return m.call(keep.get(), args); });
    auto reply = call.createReply();
    if (m.out) Write(reply, result, m.out->type);
    reply.send();
  }

  void Emit(int n, const std::string& event, const Args& args) {
    auto it = instances_.find(n);
    if (it == instances_.end()) return;
    const auto e = std::find_if(d_.events.begin(), d_.events.end(), [&](const EventInfo& x) { return x.name == event; });
    if (e == d_.events.end()) throw std::logic_error(d_.className + " has no event " + event);
    if (args.size() != e->params.size()) throw std::logic_error(event + ": wrong number of values");
    try {
      auto signal = it->second.bus->createSignal(ClassInterface(d_), event);
      for (size_t i = 0; i < args.size(); ++i) Write(signal, args[i], e->params[i].type);
      // An event belongs to the client of the instance, as with a
      // component's event sink: nobody else hears it.
      signal.setDestination(it->second.owner);
      it->second.bus->emitSignal(signal);
    } catch (const sdbus::Error& err) {
      con::Err(d_.program + ": event " + event + " not sent: " + err.getMessage() + "\n");
    }
  }

  void Drop(int n) {
    auto it = instances_.find(n);
    if (it == instances_.end()) return;
    Instance gone = std::move(it->second);
    instances_.erase(it);
    // The bus object may be serving this very call: it goes after it.
    graveyard_.push_back(std::move(gone.bus));
    gone.object.reset();  // the class's own end (the last one may close the program)
    // The process ends with its last instance: give the name up at once, so
    // that a client's next Create (even one sent the moment this Release
    // was answered) starts a new server instead of reaching this one while
    // it goes.
    // A program started on its window goes on without its clients.
    if (instances_.empty() && !ending_ && !windowStart_) {
      ending_ = true;
      try {
        conn_->releaseName(BusName(d_));
      } catch (const sdbus::Error&) {
        // the bus went already
      }
    }
  }

  void NameOwnerChanged(sdbus::Message& m) {
    std::string name, oldOwner, newOwner;
    m >> name >> oldOwner >> newOwner;
    if (name.empty() || name[0] != ':' || !newOwner.empty()) return;
    std::vector<int> theirs;
    for (const auto& [n, in] : instances_)
      if (in.owner == name) theirs.push_back(n);
    for (int n : theirs) Drop(n);
  }

  void RegisterWindowInput() {
    window_ = sdbus::createObject(*conn_, kWindowPath);
    window_->registerMethod(kWindowInterface, "FindControl", "ssi", {"form", "control", "index"}, "i", {"handle"},
                            [this](sdbus::MethodCall c) {
                              if (!OwnsAny(c.getSender()))
                                throw sdbus::Error(kAccessDenied, "only a client holding an instance");
                              std::string form, control;
                              std::int32_t index = 0;
                              c >> form >> control >> index;
                              std::int32_t handle = 0;
                              for (ui::Form* f : ui::Forms()) {
                                if (!f->IsLoaded() || f->Name() != form) continue;
                                // No control named: the window itself.
                                if (control.empty()) handle = f->hWnd();
                                for (ui::Control* ctl : f->Controls())
                                  if (ctl->Name() == control && ctl->Index() == index) handle = ctl->hWnd();
                              }
                              auto reply = c.createReply();
                              reply << handle;
                              reply.send();
                            });
    window_->registerMethod(kWindowInterface, "Click", "i", {"handle"}, "", {}, [this](sdbus::MethodCall c) {
      if (!OwnsAny(c.getSender())) throw sdbus::Error(kAccessDenied, "only a client holding an instance");
      std::int32_t handle = 0;
      c >> handle;
      if (!ui::ControlFromHwnd(handle)) throw sdbus::Error(kErrorName, "5: no control has the handle");
      // As a person's click: it arrives through the message loop, after
      // what the windows have pending.
      input_.push_back(handle);
      c.createReply().send();
    });
    window_->registerMethod(kWindowInterface, "Caption", "i", {"handle"}, "s", {"caption"},
                            [this](sdbus::MethodCall c) {
                              if (!OwnsAny(c.getSender()))
                                throw sdbus::Error(kAccessDenied, "only a client holding an instance");
                              std::int32_t handle = 0;
                              c >> handle;
                              const ui::Control* ctl = ui::ControlFromHwnd(handle);
                              if (!ctl) {
                                // A window's caption: its title bar.
                                const ui::Form* f = ui::FormFromHwnd(handle);
                                if (!f || !f->IsLoaded())
                                  throw sdbus::Error(kErrorName, "5: no control has the handle");
                                auto reply = c.createReply();
                                reply << f->Caption();
                                reply.send();
                                return;
                              }
                              const std::optional<std::string> caption = CaptionOf(*ctl);
                              if (!caption)
                                throw sdbus::Error(kErrorName, "438: " + ctl->Name() + " has no caption");
                              auto reply = c.createReply();
                              reply << *caption;
                              reply.send();
                            });
    // The boxes and file dialogs the program shows next are answered as
    // the person at the screen would answer them: pushed beforehand, used
    // in order; what each showed is read back.
    window_->registerMethod(kWindowInterface, "AnswerFileDialog", "bs", {"ok", "fileName"}, "", {},
                            [this](sdbus::MethodCall c) {
                              RequireHolder(c);
                              bool ok = false;
                              std::string fileName;
                              c >> ok >> fileName;
                              ui::FileDialogAnswer a;
                              a.ok = ok;
                              if (ok) a.fileName = fileName;
                              fileAnswers_.push_back(a);
                              c.createReply().send();
                            });
    window_->registerMethod(kWindowInterface, "FileDialogs", "", {}, "a(ssss)", {"dialogs"},
                            [this](sdbus::MethodCall c) {
                              RequireHolder(c);
                              std::vector<sdbus::Struct<std::string, std::string, std::string, std::string>> out;
                              for (const ui::FileDialogRequest& r : fileDialogs_)
                                out.push_back({r.kind == ui::FileDialogRequest::Save ? "save" : "open", r.title,
                                               r.fileName, r.filter});
                              auto reply = c.createReply();
                              reply << out;
                              reply.send();
                            });
    window_->registerMethod(kWindowInterface, "AnswerMsgBox", "i", {"answer"}, "", {}, [this](sdbus::MethodCall c) {
      RequireHolder(c);
      std::int32_t answer = 0;
      c >> answer;
      if (answer < ui::vbOK || answer > ui::vbNo) throw sdbus::Error(kErrorName, "5: no button gives that answer");
      boxAnswers_.push_back(answer);
      c.createReply().send();
    });
    window_->registerMethod(kWindowInterface, "MessageBoxes", "", {}, "a(sis)", {"boxes"},
                            [this](sdbus::MethodCall c) {
                              RequireHolder(c);
                              std::vector<sdbus::Struct<std::string, std::int32_t, std::string>> out;
                              for (const Box& b : boxes_) out.push_back({b.prompt, b.style, b.title});
                              auto reply = c.createReply();
                              reply << out;
                              reply.send();
                            });
    window_->finishRegistration();
  }

  void RequireHolder(sdbus::MethodCall& c) const {
    if (!OwnsAny(c.getSender())) throw sdbus::Error(kAccessDenied, "only a client holding an instance");
  }

  // What a person reads on a control that carries a caption, as it stands
  // now (between window events).
  static std::optional<std::string> CaptionOf(const ui::Control& ctl) {
    if (auto* l = dynamic_cast<const ui::Label*>(&ctl)) return l->Caption();
    if (auto* b = dynamic_cast<const ui::CommandButton*>(&ctl)) return b->Caption();
    if (auto* k = dynamic_cast<const ui::CheckBox*>(&ctl)) return k->Caption();
    if (auto* o = dynamic_cast<const ui::OptionButton*>(&ctl)) return o->Caption();
    if (auto* f = dynamic_cast<const ui::Frame*>(&ctl)) return f->Caption();
    return std::nullopt;
  }

  struct Box {
    std::string prompt;
    std::int32_t style;
    std::string title;
  };

  ClassDescription d_;
  bool visual_;
  bool windowStart_ = false;
  bool windowInput_ = false;
  std::deque<ui::FileDialogAnswer> fileAnswers_;
  std::vector<ui::FileDialogRequest> fileDialogs_;
  std::deque<int> boxAnswers_;
  std::vector<Box> boxes_;
  ui::FrontEnd* inner_ = nullptr;
  std::unique_ptr<sdbus::IConnection> conn_;
  std::unique_ptr<sdbus::IProxy> daemon_;
  std::unique_ptr<sdbus::IObject> factory_;
  std::unique_ptr<sdbus::IObject> window_;
  std::map<int, Instance> instances_;
  std::vector<std::unique_ptr<sdbus::IObject>> graveyard_;
  std::deque<std::int32_t> input_;  // clicks of clients, in order
  int next_ = 1;
  bool everHad_ = false;
  bool broken_ = false;
  // The last instance was released: the name is given up, no Create more.
  bool ending_ = false;
  int dispatching_ = 0;
  std::int64_t started_ = 0;
};

Server::Server(ClassDescription description, bool visual)
    : impl_(std::make_unique<Impl>(std::move(description), visual)) {}
Server::~Server() = default;
bool Server::Alive() const { return impl_->Alive(); }
int Server::Instances() const { return impl_->Count(); }
void Server::ReleaseAll() { impl_->ReleaseAll(); }

namespace {

int ServeOnBus(const ClassDescription& description, bool visual, const std::function<void()>& prepare,
               const std::function<bool()>& stop) {
  std::unique_ptr<Server> server;
  try {
    server = std::make_unique<Server>(description, visual);
  } catch (const std::exception& e) {
    con::Err(description.program + ": " + e.what() + "\n");
    return 1;
  }
  if (prepare) prepare();
  ui::RunLoop([&] { return server->Alive() && !(stop && stop()); });
  server->ReleaseAll();
  return 0;
}

// A program's normal start on its window, served for a test harness.
std::shared_ptr<void> ServeWindowStart(const ClassDescription& description, bool visual) {
  try {
    return std::make_shared<Server::Impl>(description, visual, /*windowStart=*/true);
  } catch (const std::exception& e) {
    con::Err(description.program + ": no window input for a test harness: " + e.what() + "\n");
    return nullptr;
  }
}

const BusModule kBusModule{&ServeOnBus, &ServeWindowStart};

}  // namespace

}  // namespace automation

VTM_MODULE_ENTRY(bus) {
  return version == automation::BusModule::kVersion ? &automation::kBusModule : nullptr;
}
