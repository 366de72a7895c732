#pragma once
// The set-up every main job of the suite begins with and the steps they
// all take alike: the command line, the work folder that holds the run's
// settings, clipboard and documents, the project (the one handed over or
// a fresh copy of the demo project), Qt's offscreen platform drawing the
// windows when a snapshot is asked for, prints to PDF files in the work
// folder, and the re-pricing run with the clipboard hand-shake.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/MainJob.h"
#include "platform/forms.h"

// What the command line asks of a job.
struct JobOptions {
  std::string folder{};    // --folder: work there (made when missing)
  std::string project{};   // --project: this project instead of a demo copy
  std::string snapshot{};  // --snapshot: the PNG to write (absolute)
};

// The job's main: reads --folder DIR, --project FILE (when `withProject`),
// --snapshot out.png and --display-check (exit code 0 when the visual
// front end can open the display, and nothing else); `extra` may take a
// flag of the job's own (true when it did). Anything else prints `usage`
// and gives 2. Otherwise runs the job through RunJobReporting.
int JobMain(const std::string& name, int argc, char** argv, const std::string& usage, bool withProject,
            const std::function<bool(const std::string&)>& extra,
            const std::function<int(const JobOptions&, int&, char**)>& job);

// One run of a job. Makes the work folder (`options.folder`, or a new
// "<prefix>-XXXXXX"), keeps the run's settings, clipboard and documents
// in it, and starts Qt's offscreen platform when a snapshot is asked for.
// The person attended becomes the front end until the run ends.
class JobRun {
 public:
  JobRun(const std::string& prefix, const JobOptions& options, int& argc, char** argv);
  ~JobRun();
  JobRun(const JobRun&) = delete;
  JobRun& operator=(const JobRun&) = delete;

  const std::string& Folder() const { return folder_; }
  const std::string& Settings() const { return settings_; }
  // The visual front end drawing the windows (null without a snapshot):
  // the person's inner front end.
  ui::FrontEnd* Drawing() const { return drawing_; }
  void Attend(JobPerson& person);
  // What every job does next: attends the person, takes the project
  // (Project) and prints to PDF (PrintToPdf). Returns the project.
  std::string Begin(JobPerson& person);

  // The job plays the program file `exeName` beside it: the language
  // file, settings file and menus are that program's.
  void PlayProgram(const std::string& exeName);

  // The project of the run: the one handed over (it must exist), else a
  // fresh copy of the demo project beside the program as `name` in the
  // work folder. Says which.
  std::string Project(const std::string& name = "DEMO.VYD");

  // Prints go to PDF files in the work folder, never to a paper queue.
  void PrintToPdf();
  // Runs `print`, which must write one PDF into the work folder, and
  // names that file `name` there; throws JobFailed(`what` wrote no PDF)
  // when it wrote none. Returns the file's path.
  std::string Printed(const std::string& name, const std::string& what, const std::function<void()>& print);

  // Runs `exportAction`, whose save dialog the person answers with `name`
  // in the work folder; throws JobFailed when no such file was written.
  // Returns the file's path.
  std::string Exported(const std::string& name, JobPerson& person, const std::function<void()>& exportAction);

  // With a snapshot asked for, brings the windows up to date and writes
  // the form as PNG (JobFailed when that fails); says where. Nothing
  // otherwise.
  void Snapshot(ui::Form& form, const std::string& what);
  const std::string& SnapshotFile() const { return snapshot_; }

  // The job's closing lines: the files in the work folder, each behind
  // what it holds, the snapshot, and how many message boxes the person
  // answered.
  void SayDone(const JobPerson& person, const std::vector<std::pair<std::string, std::string>>& files) const;

 private:
  std::string folder_, settings_, snapshot_, givenProject_;
  ui::FrontEnd* drawing_ = nullptr;
};

// The prices one position section holds: unit price (Prei1) and total
// (Preis) in cents, -1 when empty or missing, the texts as stored, and the
// quantity (the number at the start of Anzahl, 1 when missing).
struct StoredPrice {
  std::string section;
  long long unit = -1, total = -1;
  std::string unitText, totalText;
  double quantity = 1;
  // How far (cents) a price may lie from this one and still be it: 0 for
  // a price read from a file.
  long long unitSlack = 0, totalSlack = 0;
};
// The sections whose name begins with `sectionPrefix` ("[FDXD") and that
// hold a price key, in file order, read from the disk.
std::vector<StoredPrice> ReadStoredPrices(const std::string& project, const std::string& sectionPrefix);
// A price text as the positions store it ("844.00", "485", "2605.84") in
// cents; -1 when empty, -2 when it is no price.
long long PriceCents(const std::string& text);

// How many price values (unit prices and totals) differ between two reads
// of a project's positions, by their amount to the cent: "429" rewritten
// as "429.00" is the same price. A value of a position that is new, or
// gone, counts; one emptied or given where there was none counts too.
int ChangedPriceValues(const std::vector<StoredPrice>& before, const std::vector<StoredPrice>& after);

// The prices a re-pricing must leave behind, from those before it. With
// the list the positions were priced with (`percent` 100) every price
// stays as it was, to the cent. With a list whose every price is
// `percent` percent of the first one's, a unit price becomes the old one
// times percent / 100 rounded to the cent (halves up), and the total the
// old total times percent / 100. A program that interpolates between the
// list's sizes rounds within its steps (the silencer program between two
// heights), so a unit price may lie one cent from it and a total one cent
// per piece and one more; a position without a price stays without one.
std::vector<StoredPrice> ExpectedPrices(const std::vector<StoredPrice>& before, int percent);
// Throws JobFailed naming every position (of `what`, "fire damper
// positions") whose prices differ from the expected ones, or that is
// missing or new.
void CheckPrices(const std::vector<StoredPrice>& expected, const std::vector<StoredPrice>& actual,
                 const std::string& what);

// The percentage the second sample price list (PLSAMPLE2.DAT) holds of
// every price of the first (PLSAMPLE.DAT).
constexpr int kSecondListPercent = 106;

// "<program> -pu <project>" beside the job, with the clipboard hand-shake
// (the marker "*" set before, cleared by the program). Throws JobFailed
// when it does not start, ends with an error, leaves the marker, leaves
// a section of `mustBePriced` without both prices, or leaves any price of
// its positions (`kind`, "air outlet positions": the sections whose name
// begins with `sectionPrefix`, "[ARX") other than ExpectedPrices with
// `percent` (100: the project's list is the one its positions were priced
// with). Says those prices, how many positions it re-priced from which
// price list and how many of their price values changed.
void RunRepricing(const std::string& program, const std::string& project, const std::string& sectionPrefix,
                  const std::string& kind, const std::vector<std::string>& mustBePriced = {}, int percent = 100);

// The text of a PDF as `pdftotext -layout` reads it (the file handed over
// as one argument, no shell between). Throws JobFailed when pdftotext
// cannot be run or reads nothing.
std::string PdfText(const std::string& pdf);

// The step a job is at. Begin says "<number>. <name><detail>"; a failure
// while it runs (Run) names it: JobFailed("<name>: <what went wrong>").
class JobSteps {
 public:
  void Begin(int number, const std::string& name, const std::string& detail = "");
  int Run(const std::function<int()>& job) const;

 private:
  std::string current_;
};
