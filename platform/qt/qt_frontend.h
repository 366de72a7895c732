#pragma once
// The visual front end on Qt 6 Widgets. The forms model stays the one
// place where forms, controls and events live: every shown form becomes a
// window whose widgets mirror its controls, a change in the model updates
// the widget at once (FrontEnd::Changed), and what a person does with a
// widget enters the model through the same entry points the tests use
// (forms_input.h), so the same events run in the same order.
//
// The widgets never keep pointers into the model: they know their control
// by its window handle and look it up whenever they need it, because the
// model destroys forms and run-time control array elements without telling
// anybody.
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/frontend.h"

class QEventLoop;
class QTimer;

namespace ui::qt {

class FormWindow;

class QtFrontEnd : public FrontEnd {
 public:
  QtFrontEnd();
  ~QtFrontEnd() override;

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  int MsgBoxHelp(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                 std::int32_t context) override;
  int MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style, const std::string& title) override;
  InputBoxAnswer InputBox(const std::string& prompt, const std::string& title,
                          const std::string& defaultText) override;
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
  PrinterDialogAnswer PrinterDialog(const PrinterDialogRequest& request) override;
  void RunModal(Form& form) override;
  Menu* PopupMenu(Form& form, Menu& menu) override;
  void ProcessEvents() override;
  void Changed(Form& form, Control* control, std::string_view property) override;
  void Beep() override;
  std::optional<os::ScreenRect> FrameOnScreen(const Form& form) override;
  void RunLoop(const std::function<bool()>& running) override;

  // Brings every window up to date with the model now: windows of shown
  // forms, widgets of controls created or destroyed since, focus and
  // picture box drawings. Runs by itself whenever Qt or the model processes
  // events; tests call it after a change to look at the widgets.
  void Sync();
  // A Sync at the next turn of the event loop (once, however often asked).
  void QueueSync();

  // The window of a form and the widget of a control (nullptr when none is
  // shown). For tests and snapshots.
  QWidget* WindowOf(const Form& form);
  QWidget* WidgetOf(const Control& control);
  // The form as its window shows it (the window is shown for it when the
  // form is hidden, and hidden again afterwards).
  QImage Snapshot(Form& form);
  // Writes the snapshot as PNG; false when it could not be written.
  bool WriteSnapshot(Form& form, const std::string& path);

  // Runtime errors that a handler raised while the person acted and that
  // nothing caught (each also written to standard error).
  const std::vector<std::string>& Errors() const { return errors_; }
  void ClearErrors() { errors_.clear(); }

  // Used by the windows.
  void ReportError(const std::string& what);
  // Runs a person's action on the model, reporting what it throws, then
  // brings the windows up to date.
  void Act(const std::function<void()>& action);
  double TwipsPerPixel() const;
  bool InAction() const { return actionDepth_ > 0; }
  // The person made this window the active one (see FormWindow::changeEvent).
  void PersonActivated(FormWindow& w);

 private:
  FormWindow* Window(std::int32_t formHwnd);
  FormWindow* EnsureWindow(Form& form);
  // Shows a form's window for the first time or again: modal and tied to
  // its owner when the form is shown modally, placed, in front. False when
  // the window waits for its owner to be placed first (a later Sync shows it).
  bool ShowWindow(FormWindow& w, Form& form);
  static void BringToFront(QWidget& w);
  void Pump();
  void SyncClipboard();
  void QuitFinishedLoops();
  void CheckSnapshotRequest(Form& form);
  void CheckMenuPick(Form& form);
  void PickMenu(std::int32_t formHwnd, const QStringList& path, int triesLeft);

  std::map<std::int32_t, std::unique_ptr<FormWindow>> windows_;
  struct ModalLoop {
    std::int32_t formHwnd;
    QEventLoop* loop;
  };
  std::vector<ModalLoop> modalLoops_;
  struct RunningLoop {
    const std::function<bool()>* running;
    QEventLoop* loop;
  };
  std::vector<RunningLoop> runLoops_;
  QTimer* pump_ = nullptr;
  int processing_ = 0;
  int pumping_ = 0;
  int syncing_ = 0;
  int actionDepth_ = 0;
  // The form whose window was last brought to the front as the model's
  // active one (0: none): a window comes to the front again only when the
  // program activates another form.
  std::int32_t activeShown_ = 0;
  bool syncQueued_ = false;
  std::string clipboardSeen_;
  int clipboardCountdown_ = 0;
  std::vector<std::string> errors_;
  std::string snapshotForm_, snapshotPath_;
  bool snapshotExit_ = false;
  std::string pickForm_, pickPath_;
  QPointer<QWidget> boxOwner_;  // the owner MsgBoxOwned found for the next box
};

// A classic file dialog filter ("Projekt (*.VYD)|*.VYD|Alle|*.*") as the
// name filters of Qt's file dialog, each pattern named once.
QStringList NameFilters(const std::string& filter);

// The icon of a picture file, read from the file the first time it is
// drawn or asked for its sizes (QIcon(path) reads it at once). A file that
// is no picture draws as nothing.
QIcon IconReadWhenDrawn(const QString& path);

// Makes the QApplication when there is none (Qt's offscreen platform when
// there is no display) and the front end; nullptr when Qt cannot start,
// as when the display of $DISPLAY or $WAYLAND_DISPLAY cannot be opened
// (never Qt's abort).
// Does not install it: StartFrontEnd (frontend.h) or the caller does.
QtFrontEnd* Create(int& argc, char** argv);
// The front end made by Create (nullptr before).
QtFrontEnd* Instance();

}  // namespace ui::qt
