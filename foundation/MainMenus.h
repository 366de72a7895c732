#pragma once
// The menu entries that the main windows of the dimensioning programs
// have under the same names, each with its handler of the same name
// (mnuQuit and mnuQuit_Click): the file and edit entries, the catalogue
// and price list documents, the CSV export, the limits, the sort, the
// legend and the help menu. Each window keeps its handlers; this wires
// them, and the window wires its own entries beside them.

// Connects each of these entries of `window` to the window's handler:
// mnuQuit, mnuRelPg, mnuDelIn, mnuKat (by index), mnuHyList (by index),
// mnuCSVExport, mnuOptions, mnuSort, mnuLGND, mnuVTMT, mnuwww, mnuOnlDocs,
// mnuInhalt, mnuIndex and mnuAbout.
template <class Window>
void WireCommonMenus(Window& window) {
  Window& w = window;
  w.mnuQuit.Click = [&w] { w.mnuQuit_Click(); };
  w.mnuRelPg.Click = [&w] { w.mnuRelPg_Click(); };
  w.mnuDelIn.Click = [&w] { w.mnuDelIn_Click(); };
  w.mnuKat.Click = [&w](int Index) { w.mnuKat_Click(Index); };
  w.mnuHyList.Click = [&w](int Index) { w.mnuHyList_Click(Index); };
  w.mnuCSVExport.Click = [&w] { w.mnuCSVExport_Click(); };
  w.mnuOptions.Click = [&w] { w.mnuOptions_Click(); };
  w.mnuSort.Click = [&w] { w.mnuSort_Click(); };
  w.mnuLGND.Click = [&w] { w.mnuLGND_Click(); };
  w.mnuVTMT.Click = [&w] { w.mnuVTMT_Click(); };
  w.mnuwww.Click = [&w] { w.mnuwww_Click(); };
  w.mnuOnlDocs.Click = [&w] { w.mnuOnlDocs_Click(); };
  w.mnuInhalt.Click = [&w] { w.mnuInhalt_Click(); };
  w.mnuIndex.Click = [&w] { w.mnuIndex_Click(); };
  w.mnuAbout.Click = [&w] { w.mnuAbout_Click(); };
}
