// The printer and its job. Pages are recordings; EndDoc renders them into
// one PDF which the built-in printer keeps as a file and a CUPS queue gets
// through lp (started without a shell, so names with blanks stay whole).
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/render.h"
#include "platform/vberror.h"

extern char** environ;

namespace gfx {

namespace {

struct Paper {
  int code;
  double width, height;  // twips, portrait
};

constexpr Paper kPapers[] = {
    {vbPRPSLetter, 12240, 15840}, {vbPRPSLegal, 12240, 20160}, {vbPRPSA3, 16838, 23811},
    {vbPRPSA4, 11906, 16838},     {vbPRPSA5, 8391, 11906},
};

const Paper& PaperOf(int code) {
  for (const Paper& p : kPapers)
    if (p.code == code) return p;
  return kPapers[3];
}

struct RunResult {
  int exitCode = -1;  // -1: could not be started
  std::string output;
};

// Runs a program without a shell and collects its standard output; its
// standard error is dropped.
RunResult Run(const std::vector<std::string>& argv) {
  RunResult result;
  if (argv.empty()) return result;
  int pipefd[2];
  if (pipe(pipefd) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipefd[0]);
  posix_spawn_file_actions_addclose(&actions, pipefd[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipefd[1]);
  if (rc != 0) {
    close(pipefd[0]);
    return result;
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = read(pipefd[0], buf, sizeof buf);
    if (n > 0) {
      result.output.append(buf, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipefd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

struct Registry {
  bool loaded = false;
  std::vector<std::unique_ptr<Printer>> printers;
  Printer* current = nullptr;
  std::string pdfFolder;
  std::vector<std::string> lpCommand{"lp"};

  void Fill(const std::vector<std::string>& queues, const std::string& defaultQueue) {
    printers.clear();
    printers.push_back(std::make_unique<Printer>(kPdfPrinterName, ""));
    current = printers.front().get();
    for (const auto& q : queues) {
      printers.push_back(std::make_unique<Printer>(q, q));
      if (q == defaultQueue) current = printers.back().get();
    }
    loaded = true;
  }

  void Load() {
    if (loaded) return;
    std::vector<std::string> queues;
    std::string defaultQueue;
    const RunResult list = Run({"lpstat", "-e"});
    if (list.exitCode == 0) {
      size_t start = 0;
      const std::string& out = list.output;
      while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string name = Trim(out.substr(start, end - start));
        if (!name.empty()) queues.push_back(name);
        start = end + 1;
      }
      const RunResult def = Run({"lpstat", "-d"});
      // "system default destination: NAME"
      const size_t colon = def.output.find(": ");
      if (def.exitCode == 0 && colon != std::string::npos)
        defaultQueue = Trim(def.output.substr(colon + 2));
    }
    Fill(queues, defaultQueue);
  }
};

Registry& Reg() {
  static Registry r;
  return r;
}

std::string Timestamp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::string JobTitle() {
  std::string name = os::ExeName();
  return name.empty() ? std::string("Druck") : name;
}

}  // namespace

// ---- Printer -----------------------------------------------------------------

Printer::Printer(std::string deviceName, std::string queue)
    : deviceName_(std::move(deviceName)), queue_(std::move(queue)) {
  ApplyPaper();
}

double Printer::TwipsPerPixel() const {
  return 1440.0 / (printQuality_ > 0 ? printQuality_ : 600);
}

std::string Printer::DriverName() const { return IsPdfPrinter() ? "PDF" : "CUPS"; }

std::string Printer::Port() const { return IsPdfPrinter() ? PdfFolder() : queue_; }

void Printer::ApplyPaper() {
  const Paper& p = PaperOf(paperSize_);
  const bool landscape = orientation_ == vbPRORLandscape;
  const double w = landscape ? p.height : p.width;
  const double h = landscape ? p.width : p.height;
  SetOuterSize(w, h);
  SetDeviceSize(w - 2 * kPrinterMarginTwips, h - 2 * kPrinterMarginTwips);
}

void Printer::SetOrientation(int v) {
  if (v != vbPRORPortrait && v != vbPRORLandscape) vb::Raise(vb::errInvalidProperty);
  orientation_ = v;
  ApplyPaper();
}

void Printer::SetPaperSize(int v) {
  bool known = false;
  for (const Paper& p : kPapers) known = known || p.code == v;
  if (!known) vb::Raise(vb::errInvalidProperty);
  paperSize_ = v;
  ApplyPaper();
}

void Printer::SetPaperBin(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  paperBin_ = v;
}

void Printer::SetCopies(int v) {
  if (v < 1 || v > 999) vb::Raise(vb::errInvalidProperty);
  copies_ = v;
}

void Printer::SetColorMode(int v) {
  if (v != 1 && v != 2) vb::Raise(vb::errInvalidProperty);
  colorMode_ = v;
}

void Printer::SetDuplex(int v) {
  if (v < 1 || v > 3) vb::Raise(vb::errInvalidProperty);
  duplex_ = v;
}

void Printer::SetPrintQuality(int v) {
  if (v == 0 || v < -4) vb::Raise(vb::errInvalidProperty);
  printQuality_ = v;
}

PrintedPage Printer::CurrentPage() const {
  PrintedPage page;
  page.ops = Ops();
  page.paperWidth = pageTouched_ ? pageWidth_ : Width();
  page.paperHeight = pageTouched_ ? pageHeight_ : Height();
  page.twipsPerPixel = TwipsPerPixel();
  return page;
}

void Printer::BeforeDrawing() {
  jobStarted_ = true;
  if (!pageTouched_) {
    pageWidth_ = Width();
    pageHeight_ = Height();
  }
  pageTouched_ = true;
}

void Printer::BeforeTextLine(double deviceTop, double deviceHeight) {
  // Text that would run off the paper goes on the next page, as the
  // classic printer does it.
  if (pageTouched_ && deviceTop + deviceHeight > DeviceHeight() + 0.5) NewPage();
}

void Printer::NewPage() {
  jobStarted_ = true;
  pages_.push_back(CurrentPage());
  ClearOps();
  pageTouched_ = false;
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

void Printer::Cls() { vb::Raise(438, "Object doesn't support this property or method"); }

void Printer::ResetJob() {
  pages_.clear();
  jobName_.clear();
  ClearOps();
  jobStarted_ = false;
  pageTouched_ = false;
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

void Printer::KillDoc() { ResetJob(); }

std::string Printer::EndDoc() {
  if (!jobStarted_) return "";
  std::vector<PrintedPage> pages = pages_;
  // A NewPage right before EndDoc leaves no blank page behind.
  if (pageTouched_ || pages.empty()) pages.push_back(CurrentPage());
  const int copies = copies_;
  const int duplex = duplex_;
  const std::string title = JobTitle() + (jobName_.empty() ? "" : "-" + jobName_);
  ResetJob();
  const std::string pdf = RenderPdf(pages, title);
  if (IsPdfPrinter()) {
    const std::string folder = PdfFolder();
    std::string path;
    try {
      std::error_code ec;
      std::filesystem::create_directories(os::MapPath(folder), ec);
      const std::string stem = folder + "/" + title + "-" + Timestamp();
      path = stem + ".pdf";
      for (int n = 2; os::FileExists(path); ++n) path = stem + "-" + std::to_string(n) + ".pdf";
      fsys::ReplaceFile(path, pdf);
    } catch (const vb::Error& e) {
      vb::Raise(vb::errPrinter, "PDF " + path + ": " + e.Description());
    }
    // The caller tells the person where the file went.
    return path;
  }
  const std::string file = os::TempFolder() + "/print-" + std::to_string(getpid()) + "-" +
                           Timestamp() + ".pdf";
  try {
    fsys::ReplaceFile(file, pdf);
  } catch (const vb::Error& e) {
    vb::Raise(vb::errPrinter, e.Description());
  }
  std::vector<std::string> argv = Reg().lpCommand;
  const bool realLp = argv.size() == 1 && argv[0] == "lp";
  if (realLp) {
    argv.insert(argv.end(), {"-d", queue_, "-t", title, "-n", std::to_string(copies)});
    if (duplex == 2) argv.insert(argv.end(), {"-o", "sides=two-sided-long-edge"});
    if (duplex == 3) argv.insert(argv.end(), {"-o", "sides=two-sided-short-edge"});
  }
  argv.push_back(file);
  const RunResult r = Run(argv);
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (r.exitCode != 0)
    vb::Raise(vb::errPrinter, r.exitCode < 0 ? "lp not found"
                                             : "lp -d " + queue_ + ": exit code " +
                                                   std::to_string(r.exitCode));
  return "";
}

// ---- The collection ------------------------------------------------------

std::vector<Printer*> Printers() {
  Reg().Load();
  std::vector<Printer*> list;
  for (auto& p : Reg().printers) list.push_back(p.get());
  return list;
}

Printer& CurrentPrinter() {
  Reg().Load();
  return *Reg().current;
}

void SetCurrentPrinter(int index) {
  Reg().Load();
  if (index < 0 || index >= static_cast<int>(Reg().printers.size())) vb::Raise(vb::errSubscript);
  Reg().current = Reg().printers[static_cast<size_t>(index)].get();
}

void SetCurrentPrinter(Printer& printer) {
  Reg().Load();
  for (auto& p : Reg().printers)
    if (p.get() == &printer) {
      Reg().current = p.get();
      return;
    }
  vb::Raise(vb::errSubscript);
}

void SetPdfFolder(const std::string& folder) { Reg().pdfFolder = folder; }

std::string PdfFolder() {
  return Reg().pdfFolder.empty() ? os::DocumentsFolder() : Reg().pdfFolder;
}

void SetQueuesForTesting(const std::vector<std::string>& queues, const std::string& defaultQueue) {
  Reg().Fill(queues, defaultQueue);
}

void SetLpCommandForTesting(const std::vector<std::string>& command) {
  Reg().lpCommand = command.empty() ? std::vector<std::string>{"lp"} : command;
}

}  // namespace gfx
