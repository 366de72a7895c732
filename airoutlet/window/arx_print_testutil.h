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
#include "foundation/ListPrint_testutil.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

class ArxPrintTest : public ArxTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    StartRecording(dir.Mkdir("pdf"));
    arxprint::SetJobObserverForTesting(JobKeeper());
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
    StopRecording();
    ArxTest::TearDown();
  }
  // The shipped language files, stroke font and demonstration project in
  // the program folder (with the shipped pictures where asked), the
  // project as the one the window opens.
  void UseShippedDemo(bool withPictures) {
    namespace fs = std::filesystem;
    for (const char* file : {"ARX_DIM.LNG", "VTM_DIM.LNG", "STD.VGF"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / file, dir / file, fs::copy_options::overwrite_existing);
    if (withPictures) fs::copy(fs::path(SUITE_DATA_DIR) / "IMAGES", dir / "IMAGES", fs::copy_options::recursive);
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "DEMO.VYD", dir / "DEMO.VYD");
    project = dir / "DEMO.VYD";
  }

  // The price list of the program folder with extra [GLOBAL] lines.
  void PriceListWith(const std::string& globalLines) {
    dir.Write("PLSAMPLE.DAT", listprinttest::PriceListWith(SUITE_DATA_DIR "/PLSAMPLE.DAT", globalLines));
  }

  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return printtest::HasLine(lines, line);
  }

  // The row of the position list that shows the position of `section`
  // (its section name stands in column 29); -1 when none does.
  static int RowOfSection(ui::FlexGrid& list, const std::string& section) {
    int row = -1;
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
      if (list.TextMatrix(r, 29) == section) row = r;
    return row;
  }

  // The stored position of `section` loaded again from the position list,
  // as a double click on its row does, with the sheet's tab in front.
  static void LoadStoredPosition(ARX& w, const std::string& section) {
    ui::FlexGrid& list = w.FGPosList;
    const int row = RowOfSection(list, section);
    ASSERT_GE(row, list.FixedRows()) << "the project holds no position " << section;
    list.SetRow(row);
    w.FGPosList_DblClick();
    ASSERT_GE(w.FGErgebnis.Row(), 2);
    ui::user::ClickTab(w.SSTab1, 0);
  }
};
