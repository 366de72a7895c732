// The printer: paper geometry, the job's pages, the PDF it prints and the
// hand-over of a job to a print queue.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

// Output of a command run through popen (test only).
std::string Capture(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p.get())) > 0) out.append(buf.data(), n);
  return out;
}

bool HavePoppler() { return !Capture("command -v pdfinfo pdftotext").empty(); }

int PdfPages(const std::string& path) {
  const std::string info = Capture("pdfinfo '" + path + "'");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.path());
  }
  void TearDown() override {
    gfx::SetPdfFolder("");
    gfx::SetLpCommandForTesting({});
    gfx::SetQueuesForTesting({}, "");
  }
  ostest::TempDir dir;
};

TEST_F(PrinterTest, PdfPrinterIsFirstAndCurrentWithoutQueues) {
  auto list = gfx::Printers();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->DeviceName(), "PDF");
  EXPECT_TRUE(list[0]->IsPdfPrinter());
  EXPECT_EQ(&gfx::CurrentPrinter(), list[0]);
  EXPECT_EQ(list[0]->Port(), dir.path());
  EXPECT_EQ(ErrorOf([] { gfx::SetCurrentPrinter(1); }), 9);
}

TEST_F(PrinterTest, QueuesFollowThePdfPrinterAndTheDefaultIsCurrent) {
  gfx::SetQueuesForTesting({"Laser Büro", "Plotter"}, "Plotter");
  auto list = gfx::Printers();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]->DeviceName(), "Laser Büro");
  EXPECT_EQ(gfx::CurrentPrinter().DeviceName(), "Plotter");
  gfx::SetCurrentPrinter(1);
  EXPECT_EQ(gfx::CurrentPrinter().DeviceName(), "Laser Büro");
  EXPECT_EQ(gfx::CurrentPrinter().DriverName(), "CUPS");
}

TEST_F(PrinterTest, A4PaperWithItsPrintableAreaAndOrientation) {
  gfx::Printer& p = gfx::CurrentPrinter();
  EXPECT_TRUE(p.IsPrinter());
  EXPECT_EQ(p.PaperSize(), gfx::vbPRPSA4);
  EXPECT_DOUBLE_EQ(p.Width(), 11906);
  EXPECT_DOUBLE_EQ(p.Height(), 16838);
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11906 - 480);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 16838 - 480);
  p.SetOrientation(gfx::vbPRORLandscape);
  EXPECT_DOUBLE_EQ(p.Width(), 16838);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11906 - 480);
  p.SetOrientation(gfx::vbPRORPortrait);
  EXPECT_EQ(ErrorOf([&] { p.SetOrientation(3); }), 380);
  EXPECT_EQ(ErrorOf([&] { p.SetPaperSize(77); }), 380);
  EXPECT_EQ(ErrorOf([&] { p.Cls(); }), 438);
  // One printer dot at 600 dots per inch is the DrawWidth unit.
  EXPECT_DOUBLE_EQ(p.TwipsPerPixel(), 2.4);
  EXPECT_EQ(p.PrintQuality(), 600);
}

TEST_F(PrinterTest, TwoPageJobWithFontsLinesCircleAndPictureBecomesOnePdf) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  p.Print("Positionsliste Seite 1");
  p.SetFontName("Arial");
  p.SetFontBold(true);
  p.Print("Zuluftdurchlass 625");
  p.Line(0, 1000, p.ScaleWidth(), 1000);
  p.Circle(3000, 4000, 1000);
  p.PaintPicture(gfx::SolidPicture(20, 10, 0xFF), 5000, 3000, 2000, 1000);
  EXPECT_EQ(p.Page(), 1);
  p.NewPage();
  EXPECT_EQ(p.Page(), 2);
  EXPECT_EQ(p.CurrentY(), 0);
  p.SetFontName("Times New Roman");
  p.Print("Summe der Positionen");
  EXPECT_TRUE(p.JobStarted());
  ::testing::internal::CaptureStderr();
  const std::string path = p.EndDoc();
  // The program tells where its print went (a status line, a box): the
  // terminal of a desktop start gets nothing.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(p.JobStarted());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.rfind(dir.path() + "/", 0), 0u) << path;
  EXPECT_EQ(path.substr(path.size() - 4), ".pdf");
  const std::string pdf = fsys::ReadFile(path);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are missing";
  EXPECT_EQ(PdfPages(path), 2);
  const std::string text = Capture("pdftotext -layout '" + path + "' -");
  EXPECT_NE(text.find("Positionsliste Seite 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Zuluftdurchlass 625"), std::string::npos);
  EXPECT_NE(text.find("Summe der Positionen"), std::string::npos);
  EXPECT_LT(text.find("Zuluftdurchlass"), text.find("\f"));  // first page
  const std::string info = Capture("pdfinfo '" + path + "'");
  EXPECT_NE(info.find("595.3 x 841.9 pts"), std::string::npos) << info;  // A4
}

TEST_F(PrinterTest, PagesKeepTheirOrientation) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.Print("hoch");
  p.NewPage();
  p.SetOrientation(gfx::vbPRORLandscape);
  p.Print("quer");
  const std::string path = p.EndDoc();
  p.SetOrientation(gfx::vbPRORPortrait);
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are missing";
  const std::string info = Capture("pdfinfo -f 1 -l 2 '" + path + "'");
  EXPECT_NE(info.find("Page    1 size:  595.3 x 841.9"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  841.9 x 595.3"), std::string::npos) << info;
}

TEST_F(PrinterTest, NewPageBeforeEndDocLeavesNoBlankPage) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.Print("a");
  p.NewPage();
  const std::string path = p.EndDoc();
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are missing";
  EXPECT_EQ(PdfPages(path), 1);
}

TEST_F(PrinterTest, TextBelowThePageGoesOnTheNextPage) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  const double h = p.TextHeight("W");
  const int fit = static_cast<int>(p.ScaleHeight() / h);
  for (int i = 0; i < fit; ++i) p.Print("Zeile");
  EXPECT_EQ(p.Page(), 1);
  p.Print("erste Zeile der zweiten Seite");
  EXPECT_EQ(p.Page(), 2);
  ASSERT_EQ(p.Ops().size(), 1u);
  EXPECT_EQ(p.Ops()[0].y1, 0);
  EXPECT_EQ(p.Pages()[0].ops.size(), static_cast<size_t>(fit));
  p.KillDoc();
}

TEST_F(PrinterTest, KillDocDropsTheJobAndAnEmptyJobPrintsNothing) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.Print("weg damit");
  p.NewPage();
  p.KillDoc();
  EXPECT_FALSE(p.JobStarted());
  EXPECT_EQ(p.Page(), 1);
  EXPECT_TRUE(p.Ops().empty());
  EXPECT_EQ(p.EndDoc(), "");
  EXPECT_TRUE(os::Dir(dir.path(), "*.pdf").empty());
}

TEST_F(PrinterTest, AQueueGetsThePdfThroughTheCommandWithoutAShell) {
  gfx::SetQueuesForTesting({"Laser"}, "Laser");
  const std::string copy = dir / "received file.pdf";
  // The job file is handed over as the last argument ($1 of the script).
  gfx::SetLpCommandForTesting({"sh", "-c", "cp \"$1\" '" + copy + "'", "sh"});
  gfx::Printer& p = gfx::CurrentPrinter();
  ASSERT_FALSE(p.IsPdfPrinter());
  p.Print("an die Warteschlange");
  EXPECT_EQ(p.EndDoc(), "");
  const std::string pdf = fsys::ReadFile(copy);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST_F(PrinterTest, AFailingQueueRaises482AndDropsTheJob) {
  gfx::SetQueuesForTesting({"Laser"}, "Laser");
  gfx::SetLpCommandForTesting({"false"});
  gfx::Printer& p = gfx::CurrentPrinter();
  p.Print("x");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), vb::errPrinter);
  EXPECT_FALSE(p.JobStarted());
  gfx::SetLpCommandForTesting({"/nonexistent/lp"});
  p.Print("x");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), vb::errPrinter);
}

TEST_F(PrinterTest, AnUnwritablePdfFolderRaises482) {
  gfx::SetPdfFolder(dir.Write("a file") + "/sub");
  gfx::Printer& p = gfx::CurrentPrinter();
  p.Print("x");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), vb::errPrinter);
}

}  // namespace
