// automation_probe: a small automation server with a class that uses every
// automation type, a property with get and set, a read-only one, an event
// and a method that raises a runtime error, and a small window for the
// window input of a test harness. The bridge's tests drive it over the
// session bus. Started with -vy it is a program started on its window
// (not by the bus), which serves the window input only when a test
// harness asks for it.
#include <cstdint>
#include <string>

#include "platform/automation.h"
#include "platform/automation_bus.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

class clsProbe {
 public:
  std::function<void(const std::string&)> Pinged;

  std::int32_t Add(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT32_MAX || sum < INT32_MIN) vb::Raise(vb::errOverflow);
    return static_cast<std::int32_t>(sum);
  }
  double Scale(double x, double by) { return x * by; }
  std::string Echo(const std::string& text, bool upper) { return upper ? vb::UCase(text) : text; }
  bool IsEmpty(const std::string& text) { return text.empty(); }
  void Fail(std::int32_t number) { vb::Raise(number); }
  void Ping(const std::string& text) {
    if (Pinged) Pinged(text);
  }
  std::int32_t GetWidth() const { return width_; }
  void SetWidth(std::int32_t w) {
    if (w < 0) vb::Raise(vb::errInvalidProperty);
    width_ = w;
  }
  std::string GetCaption() const { return "probe " + std::to_string(width_); }

 private:
  std::int32_t width_ = 10;
};

// A window with a button that counts its clicks on a label, and a list box
// (a control without a caption).
class frmProbe : public ui::Form {
 public:
  frmProbe() : Form("frmProbe", {.clientWidth = 3000, .clientHeight = 1500, .caption = "Probe"}) {
    cmdSay.Click = [this] { lblSay.SetCaption("clicked " + std::to_string(++clicks_)); };
    // A save dialog and a question, as a program's output asks them.
    cmdSave.Click = [this] {
      dlgSave.SetCancelError(true);
      dlgSave.SetFilter("Text (*.txt)|*.txt");
      dlgSave.SetFileName("probe.txt");
      try {
        dlgSave.ShowSave();
      } catch (const vb::Error&) {
        lblSay.SetCaption("cancelled");
        return;
      }
      const int answer = ui::MsgBox("Keep " + dlgSave.FileName() + "?", ui::vbYesNo | ui::vbQuestion, "Probe");
      lblSay.SetCaption("saved " + dlgSave.FileName() + (answer == ui::vbYes ? " kept" : " dropped"));
    };
    cmdClose.Click = [this] { ui::Unload(*this); };
  }
  ui::Label lblSay{this, "lblSay", {.left = 120, .top = 120, .width = 2000, .height = 255, .caption = "ready"}};
  ui::CommandButton cmdSay{this, "cmdSay", {.left = 120, .top = 480, .width = 1200, .height = 375, .caption = "Say"}};
  ui::ListBox lstNone{this, "lstNone", {.left = 1500, .top = 480, .width = 1200, .height = 600}};
  ui::CommandButton cmdSave{this, "cmdSave", {.left = 120, .top = 960, .width = 600, .height = 375, .caption = "Save"}};
  ui::CommandButton cmdClose{this, "cmdClose",
                             {.left = 780, .top = 960, .width = 600, .height = 375, .caption = "Close"}};
  ui::CommonDialog dlgSave{this, "dlgSave"};

 private:
  int clicks_ = 0;
};

automation::ClassDescription Describe() {
  using automation::Type;
  automation::ClassBuilder<clsProbe> b("AUTOPROBE", "clsProbe");
  b.Creates([](const automation::EventSink& events) {
     auto p = std::make_shared<clsProbe>();
     p->Pinged = [events](const std::string& text) { events.Raise("Pinged", {text}); };
     return p;
   })
      .Method("Add", &clsProbe::Add, {"a", "b"})
      .Method("Scale", &clsProbe::Scale, {"x", "by"})
      .Method("Echo", &clsProbe::Echo, {"text", "upper"})
      .Method("IsEmpty", &clsProbe::IsEmpty, {"text"})
      .Method("Fail", &clsProbe::Fail, {"number"})
      .Method("Ping", &clsProbe::Ping, {"text"})
      .Property("Width", &clsProbe::GetWidth, &clsProbe::SetWidth)
      .ReadOnlyProperty("Caption", &clsProbe::GetCaption)
      .Event("Pinged", {{"text", Type::String}});
  return b.Build();
}

}  // namespace

int main(int argc, char** argv) {
  const automation::ClassDescription d = Describe();
  if (automation::IsRegisterRequest(argc, argv)) {
    automation::Register(d);
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "-vy") {
    // Started on its window: it lives until the window is closed.
    const bool visual = ui::StartFrontEnd(argc, argv);
    ui::Default<frmProbe>().Show();
    std::shared_ptr<void> harness = visual ? nullptr : automation::ServeWindowInputOfHarness(d);
    ui::RunLoop([] { return ui::LoadedDefault<frmProbe>() != nullptr; });
    return 0;
  }
  if (!automation::IsAutomationStart(argc, argv)) return 2;
  return automation::RunServer(d, ui::StartFrontEnd(argc, argv), [] { ui::Default<frmProbe>().Show(); }, nullptr);
}
