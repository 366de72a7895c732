// snl_mainjob: the silencer list tool's main job without a person. It
// copies the demo project into a fresh folder and starts the real SNXLIST
// beside it as the silencer program's price-offer menu does ("-vy" and the
// project): the tool prints the offer list on the PDF printer into the
// documents folder, which the job keeps inside its folder, and ends. The
// list's text, read with pdftotext, must hold every silencer position of
// the project with its unit price and total, and the end sum of the
// positions that count. Then the launcher's re-pricing start ("-pu"), which
// only empties the clipboard and prints nothing. It tells what it did and
// where its files are; exit code 0 when every step did what it should.
//
//   snl_mainjob [--folder DIR] [--project FILE]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/modDruck.h"
#include "foundation/modProfile.h"
#include "foundation/mainjob/MainJobRun.h"
#include "platform/clipboard.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencerlist/core/ListPrices.h"
#include "silencerlist/core/OfferList.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// An amount as the user's number format writes it with `decimals` places:
// digit groups of three behind a point, a decimal comma, no digit in front
// of it below 1 (",50").
std::string Amount(double amount, int decimals) {
  const long long scaled = std::llround(std::fabs(amount) * std::pow(10.0, decimals));
  const long long scale = static_cast<long long>(std::llround(std::pow(10.0, decimals)));
  std::string whole = std::to_string(scaled / scale);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ".");
  if (whole == "0") whole.clear();
  std::string fraction = std::to_string(scaled % scale);
  fraction.insert(0, static_cast<size_t>(decimals) - std::min<size_t>(fraction.size(), decimals), '0');
  return (amount < 0 ? "-" : "") + whole + (decimals > 0 ? "," + fraction : "");
}

// A silencer position as the list must show it.
struct Silencer {
  std::string section, number, kind;
  double total = 0, quantity = 1;
  // Prei1, when the position keeps one: the list shows quantity x unit.
  bool hasUnit = false;
  double unit = 0;
};

// The silencer positions of the project that the list prints: a section
// named SNXD and three digits, with an order code and a position number.
std::vector<Silencer> SilencersOf(const std::string& project) {
  std::vector<Silencer> out;
  for (const std::string& s : snxlist::SilencerSections(project)) {
    const std::string value = ProfileGetValue(s, "Position", "", 128, project);
    if (ProfileGetValue(s, "BEST", "", 128, project).empty() || vb::Len(value) < 2) continue;
    const int caret = vb::InStr(value, "^");
    Silencer p{s, caret ? vb::Left(value, caret - 1) : value, caret ? vb::Mid(value, caret + 1) : ""};
    p.total = vb::Val(ProfileGetValue(s, "Preis", "", 128, project));
    p.quantity = vb::Val(ProfileGetValue(s, "Anzahl", "", 128, project));
    const std::string unit = ProfileGetValue(s, "Prei1", "", 128, project);
    p.hasUnit = !vb::Trim(unit).empty();
    p.unit = vb::Val(unit);
    out.push_back(p);
  }
  return out;
}

// Runs SNXLIST with `args` beside the job and waits (at most a minute)
// for its end; throws JobFailed unless it ends with 0.
void RunList(const std::vector<std::string>& args) {
  const int pid = os::StartProgram(os::AppPath() + "/SNXLIST", args, true);
  Check(pid != 0, "SNXLIST could not be started from " + os::AppPath());
  const int rc = os::WaitForExit(pid, 60000);
  if (rc == -1) os::ForceEnd(pid);
  Check(rc == 0, "SNXLIST " + args.front() + " ended with exit code " + std::to_string(rc));
}

int RunJob(const JobOptions& options, int& argc, char** argv, JobSteps& steps) {
  // The tool has no window to draw.
  Check(options.snapshot.empty(), "SNXLIST has no window, so there is no snapshot");
  JobRun run("snl-mainjob", options, argc, argv);
  JobPerson person(run.Drawing());
  run.Attend(person);
  const std::string project = run.Project();

  // The tool prints on the printer chosen in the settings file of the
  // program folder, or on the default printer: the job sends nothing to a
  // paper queue.
  steps.Begin(1, "Printer");
  SelectSavedPrinter(os::AppPath() + "\\VTM_DIM.INI");
  const gfx::Printer& printer = gfx::CurrentPrinter();
  Check(printer.IsPdfPrinter(), "SNXLIST would print on the queue " + printer.DeviceName() +
                                    " (the default printer); choose the PDF printer for it");
  run.PrintToPdf();
  const std::string documents = os::DocumentsFolder();
  fs::create_directories(documents);
  Say("  the PDF printer (SNXLIST's choice), into " + documents);

  const std::string listName = ProfileGetValue("ABOUT", "PRFILE", "", 14, project);
  snxlist::SetPriceFile(os::AppPath() + "\\" + listName);
  const int decimals = snxlist::PriceDecimals();
  const std::string unit = snxlist::PriceUnit();
  const std::vector<Silencer> silencers = SilencersOf(project);
  Check(!silencers.empty(), "the project holds no silencer position");
  Say("  the project: " + std::to_string(silencers.size()) + " silencer positions, priced from " + listName);

  steps.Begin(2, "Offer list", ": SNXLIST -vy " + project);
  const auto before = PdfFiles(documents);
  RunList({"-vy", project});
  const std::string written = NewPdf(before, documents);
  Check(!written.empty(), "SNXLIST wrote no PDF into " + documents);
  const std::string pdf = run.Folder() + "/SNX-offer-list.pdf";
  fs::rename(written, pdf);
  Say("  " + pdf);

  const std::string text = PdfText(pdf);
  // Each position's block runs from its heading to the next heading.
  std::vector<size_t> headings;
  for (const Silencer& p : silencers) {
    const size_t at = text.find(" " + p.number + "\n");
    Check(at != std::string::npos, "the offer list has no position " + p.number);
    headings.push_back(at);
  }
  const size_t endSum = text.find("Angebotssumme");
  Check(endSum != std::string::npos, "the offer list has no end sum");
  double sum = 0;
  for (size_t i = 0; i < silencers.size(); ++i) {
    Silencer p = silencers[i];
    if (p.hasUnit) {
      // Rounded to the list's places by hand: whole units times the quantity.
      double scale = 1;
      for (int d = 0; d < decimals; ++d) scale *= 10;
      const double units = std::floor(p.unit * scale + 0.5);
      p.total = units * p.quantity / scale;
      p.unit = units / scale;
    }
    size_t end = endSum;
    for (size_t h : headings)
      if (h > headings[i] && h < end) end = h;
    const std::string block = text.substr(headings[i], end - headings[i]);
    const std::string unitPrice =
        Amount(p.hasUnit ? p.unit : p.total / (p.quantity != 0 ? p.quantity : 1), decimals) + " " + unit;
    // The unit price line, with the total at its right end: the unit price
    // stands behind the title, or at the start of a line of its own when
    // the title leaves no room for it.
    size_t unitAt = block.find(" " + unitPrice);
    const size_t ownLine = block.find("\n" + unitPrice);
    if (ownLine != std::string::npos && (unitAt == std::string::npos || ownLine < unitAt)) unitAt = ownLine;
    Check(unitAt != std::string::npos, "position " + p.number + " shows no unit price " + unitPrice);
    const size_t lineEnd = block.find('\n', unitAt + 1);
    const std::string rest = block.substr(unitAt + unitPrice.size() + 1, lineEnd - unitAt - unitPrice.size() - 1);
    const bool counts = p.kind == "N" || p.kind == "A";
    const std::string total = Amount(p.total, decimals) + " " + unit;
    Check(!counts || vb::Trim(rest) == total,
          "position " + p.number + " shows \"" + vb::Trim(rest) + "\" behind its unit price, not the total " + total);
    if (counts) sum += p.total;
    Say("  position " + p.number + ": " + (counts ? total : std::string("contingent, no total")) + " (" +
        unitPrice + " each)");
  }
  const std::string sumText = "Angebotssumme: " + Amount(sum, decimals) + " " + unit;
  Check(text.find(sumText) != std::string::npos,
        "the end sum is not \"" + sumText + "\": " + text.substr(endSum, text.find('\n', endSum) - endSum));
  Say("  " + sumText);

  steps.Begin(3, "Re-pricing start", ": SNXLIST -pu " + project);
  {
    const std::string was = Bytes(project);
    const auto pdfs = PdfFiles(documents);
    ui::Clipboard().SetText("*");
    RunList({"-pu", project});
    Check(ui::Clipboard().GetText().empty(), "SNXLIST -pu left the clipboard marker");
    Check(PdfFiles(documents) == pdfs, "SNXLIST -pu printed");
    Check(Bytes(project) == was, "SNXLIST -pu changed the project");
    Say("  the clipboard marker cleared, nothing printed, the project as it was");
  }
  run.SayDone(person, {{"project", project}, {"offer list (PDF)", pdf}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("snl_mainjob", argc, argv, "usage: snl_mainjob [--folder DIR] [--project FILE]\n",
                 /*withProject=*/true, nullptr, [](const JobOptions& options, int& argc, char** argv) {
                   JobSteps steps;
                   return steps.Run([&] { return RunJob(options, argc, argv, steps); });
                 });
}
