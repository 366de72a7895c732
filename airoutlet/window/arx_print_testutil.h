#pragma once
// The main window on the fixture project with the PDF printer as the
// current printer, the print texts in the language file, and the pages of
// every ended job kept for the test, read back as text lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "airoutlet/window/ARX_Print.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

class ArxPrintTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    gfx::SetQueuesForTesting({}, "");
    pdfDir = dir.Mkdir("pdf");
    gfx::SetPdfFolder(pdfDir);
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5) + vb::TimeSerial(10, 30, 0));
    arxprint::SetJobObserverForTesting([this](const std::vector<gfx::PrintedPage>& pages) { jobs.push_back(pages); });
    // The print texts, behind the fixture's [de] section.
    std::ofstream(dir / "ARX_DIM.LNG", std::ios::binary | std::ios::app)
        << "PrProje=Projekt:\r\nPrLV=LV:\r\nPrKU=Kunde:\r\nPrTEL=Tel./Fax:\r\nPrBear=Bearbeiter:\r\n"
           "PrRaum=Raum:\r\nPrSolut=Auslegung f\xFCr \r\nPrZu=Zuluft\r\nPrAb=Abluft\r\n"
           "PrRaum1=Raumlaenge\r\nPrRaum2=Raumbreite\r\nPrRaum3=Raumhoehe\r\nPrNumLW=Luftwechsel\r\n"
           "PrGesVS=Volumenstrom gesamt\r\nPrGesKL=Kuehllast\r\nPrprodu=Produkt\r\nPrColFP=Frontplatte\r\n"
           "PrColKA=Kasten\r\nPrDross=Drosselklappe\r\nlblClose=geschlossen\r\nlblOpen=offen\r\n"
           "sorNum=Anzahl\r\nsorA=Abstand A\r\nsorB=Abstand B\r\nsorWA=Wandabstand A\r\nsorWB=Wandabstand B\r\n"
           "sorYm=Aufenthaltszone\r\nsorTemp=Temperaturdifferenz\r\nsorVAB=Restgeschw. Mitte\r\n"
           "sorVWA=Restgeschw. Wand A\r\nsorVWB=Restgeschw. Wand B\r\nsordPt=Druckverlust\r\n"
           "txtLW=Schallleistung\r\ntxtLwa=LWA\r\nsorNr=NR\r\nPrPrLiN=Preis nach\r\nPrPrLiS=Preise nach\r\n"
           "txtSeeAH=Siehe Katalog\r\ntxtPrErr=Druckfehler:\\n\r\nlblWARN=Warnung\r\ntxtNoLine=Keine Zeile\r\n"
           "txtSum=Summe\r\ntxtSeite=Seite %s\r\nshoPOS=Positionsnummer\r\n";
  }
  void TearDown() override {
    arxprint::SetJobObserverForTesting({});
    vb::SetClockForTesting(std::nullopt);
    gfx::SetPdfFolder("");
    gfx::SetLpCommandForTesting({});
    gfx::SetQueuesForTesting({}, "");
    ArxTest::TearDown();
  }
  // The PDF files the PDF printer wrote.
  std::vector<std::string> Pdfs() const {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(pdfDir)) files.push_back(e.path().string());
    return files;
  }
  // The price list of the program folder with extra [GLOBAL] lines.
  void PriceListWith(const std::string& globalLines) {
    std::ifstream in(SUITE_DATA_DIR "/PLSAMPLE.DAT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    text = vb::Replace(text, "[GLOBAL]\r\n", "[GLOBAL]\r\n" + globalLines);
    dir.Write("PLSAMPLE.DAT", text);
  }

  // The text ops of a page.
  static std::vector<const gfx::DrawOp*> Texts(const gfx::PrintedPage& page) { return printtest::Texts(page); }
  // Width of one character cell of the fixed-pitch font at `size`.
  static double Cell(const gfx::PrintedPage& page, double size) { return printtest::CellWidth(page, size); }
  // The page as lines of text: texts of one height go on one line, each at
  // the character column where it starts (cells of `cell` twips), in the
  // order of their height on the page.
  static std::vector<std::string> Lines(const gfx::PrintedPage& page, double cell) {
    return printtest::Lines(page, cell);
  }
  // The first text op whose text contains `part`.
  static const gfx::DrawOp* FindText(const gfx::PrintedPage& page, const std::string& part) {
    return printtest::FindText(page, part);
  }
  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  std::string pdfDir;
  std::vector<std::vector<gfx::PrintedPage>> jobs;
};
