// The RAL colour table and its sample field.
#include "foundation/modRAL_Farben.h"

#include <algorithm>
#include <string_view>

#include "foundation/SPRACHEN.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/render.h"
#include "platform/vbruntime.h"

// Shared by all callers and filled on first use. The names are those of the language set at
// loading time; after a change of language they stay as they are until LoadRalTable runs again,
// because the drawing functions load only while entry 0 has Number 0.
std::array<RalColour, 188> RalTable;

// The pieces join into one string, so each "|" must stand inside the quotes; the last entry has
// none. The entry count has to match the size of RalTable: surplus entries would be ignored, and
// missing ones would leave table rows with Number 0 and no name.
const char* const kRalRegister =
    "94C7D61000Grünbeige|78B0C21001Beige|64A6C61002Sandgelb|01BEE51003Signalgelb|"
    "34A4CD1004Goldgelb|0783A91005Honiggelb|10A0E41006Maisgelb|009DDC1007Narzissengelb|"
    "42668A1011Braunbeige|46B4C71012Zitronengelb|CAE6EA1013Perlweiß|4FCCE11014Elfenbein|"
    "90D6E61015Hellelfenbein|21FFED1016Schwefelgelb|33D0F51017Safrangelb|2BF3F81018Zinkgelb|"
    "64979E1019Graubeige|5099991020Olivgelb|0BDAF31021Rapsgelb|01D2FA1023Verkehrsgelb|"
    "4BA0AE1024Ockergelb|01919D1027Currygelb|00A9F41028Melonengelb|01AED61032Ginstergelb|"
    "05A5F31033Dahliengelb|4AA9EF1034Pastellgelb|189FF31037Sonnengelb|0E76ED2000Gelborange|"
    "203CC92001Rotorange|2128CB2002Blutorange|1475FF2003Pastellorange|1146F42004Reinorange|"
    "255EF72008Hellrotorange|2140F52009Verkehrsorange|204BD82010Signalorange|"
    "267CEC2011Tieforange|3751E52012Lachsorange|1C1FAB3000Feuerrot|1920A53001Signalrot|"
    "1D23A23002Karminrot|1E119B3003Rubinrot|1E15753004Purpurrot|29215E3005Weinrot|"
    "2722413007Schwarzrot|2424643009Oxidrot|191F783011Braunrot|6B87C13012Beigerot|"
    "1223A13013Tomatenrot|706ED33014Altrosa|9A89EA3015Hellrosa|2128B33016Korallenrot|"
    "4432E63017Rosé|3230D53018Erdbeerrot|0506CC3020Verkehrsrot|3050D93022Lachsrot|"
    "341DC53027Himbeerrot|2824B33031Orientrot|5B3F6D4001Rotlila|3E2B924002Rotviolett|"
    "8A4CDE4003Erikaviolett|341C644004Bordeauxviolett|75466C4005Blaulila|"
    "7234A04006Verkehrspurpur|2C194A4007Purpurviolett|7D4E924008Signalviolett|"
    "9485A14009Pastellviolett|7634CF4010Telemagenta|6B33175000Violettblau|38341F5001Grünblau|"
    "4F21205002Ultramarinblau|331E1D5003Saphirblau|1C17185004Schwarzblau|60241E5005Signalblau|"
    "8A5F3E5007Brillantblau|2D25265008Graublau|6956025009Azurblau|4B290E5010Enzianblau|"
    "241A235011Stahlblau|BD833B5012Lichtblau|3D211E5013Kobaltblau|8C6E605014Taubenblau|"
    "B371225015Himmelblau|7139065017Verkehrsblau|8F883F5018Türkisblau|83551B5019Capriblau|"
    "4A331D5020Ozeanblau|7B6D255021Wasserblau|5028255022Nachtblau|8D67495023Fernblau|"
    "9B9B5D5024Pastellblau|5066316000Patinagrün|3372286001Smaragdgrün|2C572D6002Laubgrün|"
    "3246426003Olivgrün|3D3A1F6004Blaugrün|38452F6005Moosgrün|323B3E6006Grauoliv|"
    "293B346007Flaschengrün|2A35396008Braungrün|2B37316009Tannengrün|2D68356010Grasgrün|"
    "4672586011Resedagrün|403E346012Schwarzgrün|56716C6013Schilfgrün|2E40476014Gelboliv|"
    "363C3B6015Schwarzoliv|45591E6016Türkisgrün|41914C6017Maigrün|39A6576018Gelbgrün|"
    "B6ECBD6019Weißgrün|233A2E6020Chromoxidgrün|76AC896021Blassgrün|1B22256022Braunoliv|"
    "4684306024Verkehrsgrün|2D643D6025Farngrün|525D016026Opalgrün|BEC3846027Lichtgrün|"
    "45552C6028Kieferngrün|3D60206029Minzgrün|437F316032Signalgrün|767E496033Minttürkis|"
    "B5B57F6034Pastelltürkis|8B85787000Fehgrau|97958A7001Silbergrau|527B7E7002Olivgrau|"
    "59706C7003Moosgrau|9299967004Signalgrau|636B647005Mausgrau|52656D7006Beigegrau|"
    "315F6A7008Khakigrau|45564D7009Grüngrau|4A514C7010Zeltgrau|4D4B437011Eisengrau|"
    "54574E7012Basaltgrau|3145467013Braungrau|5047437015Schiefergrau|3331297016Anthrazitgrau|"
    "2B28237021Schwarzgrau|2C2F337022Umbragrau|5E6C687023Betongrau|514A477024Graphitgrau|"
    "3B352F7026Granitgrau|7A8C8B7030Steingrau|4E4B477031Blaugrau|99B7B87032Kieselgrau|"
    "71847D7033Zementgrau|668B8F7034Gelbgrau|D7D7D77035Lichtgrau|79767F7036Platingrau|"
    "7D7F7D7037Staubgrau|B1B8B57038Achatgrau|60696C7039Quarzgrau|AAA19D7040Fenstergrau|"
    "8D948D7042Verkehrsgrau A|52544E7043Verkehrsgrau B|B0C4CA7044Seidengrau|"
    "9090907045Telegrau 1|8F89827046Telegrau 2|D0D0D07047Telegrau 4|346C828000Grünbraun|"
    "205F958001Ockerbraun|2A3B6C8002Signalbraun|2242738003Lehmbraun|2A408E8004Kupferbraun|"
    "1F35598007Rehbraun|284F6F8008Olivbraun|293A5B8011Nussbraun|2123598012Rotbraun|"
    "1E2C388014Sepiabraun|343A638015Kastanienbraun|272F4C8016Mahagonibraun|"
    "2E32458017Schokoladenbraun|3A3A408019Graubraun|2121218022Schwarzbraun|"
    "2E5EA68023Orangebraun|3D55798024Beigebraun|485C758025Blassbraun|313B4E8028Terrabraun|"
    "E3F4FD9001Cremeweiß|DAEBE79002Grauweiß|F4F4F49003Signalweiß|2828289004Signalschwarz|"
    "0A05039005Tiefschwarz|FFFFFA9010Reinweiß|1C1C1C9011Graphitschwarz|F6F6F69016Verkehrsweiß|"
    "1E1E1E9017Verkehrsschwarz|DEE3DB9018Papyrusweiß"
    ;

// Walks the register once from bar to bar and overwrites the table row by row, so it can be called
// again after a change of language. The fixed columns are cut by bytes, which works because
// letters of more than one byte occur only in the name, from byte 10 on.
void LoadRalTable() {
  // Each entry: six hex digits of the colour, four of the number, then the
  // name, all ASCII up to the name; read in place, not copied piece by piece.
  const std::string_view all = kRalRegister;
  size_t start = 0;
  // Stops when the table is full or the register is used up: after the last entry start is one
  // past the end.
  for (size_t i = 0; i < RalTable.size() && start <= all.size(); ++i) {
    // The last entry has no bar after it; find then gives npos, which min turns into the end of
    // the text.
    const size_t bar = std::min(all.find('|', start), all.size());
    const std::string_view e = all.substr(start, bar - start);
    start = bar + 1;
    RalColour& c = RalTable[i];
    // The digits run blue, green, red, which is already the byte order of Colour, so nothing is
    // swapped: "94C7D6" gives 0x94C7D6 with red 0xD6 in the lowest byte.
    c.Colour = static_cast<std::int32_t>(vb::HexValue(e.substr(0, 6)));
    // substr throws when its start lies beyond the end, so the start is held to the length of the
    // entry. An entry that is too short gives an empty number instead.
    const std::string_view number = e.substr(std::min<size_t>(6, e.size()), 4);
    c.Number = vb::CInt(vb::Val(number));
    std::string key = "RAL";
    key.append(number);
    // The key for the first entry is "RAL1000". A key that is present with an empty text counts as
    // missing, and the register's name is used.
    c.Name = LngTextOrEmpty(key);
    if (c.Name.empty()) c.Name = std::string(e.substr(std::min<size_t>(10, e.size())));
  }
}

// Sets the colours and the position before Print, since Print uses what is set at that moment.
// Both coordinates are set anew in each call, so it does not matter where an earlier Print left
// them.
void ShowRalColour(gfx::Surface& box, std::int32_t index) {
  // Checked before the table is loaded or read, so a wrong index changes neither the table nor the
  // box.
  if (index < 0 || index >= static_cast<std::int32_t>(RalTable.size())) vb::Raise(vb::errSubscript);
  if (RalTable[0].Number == 0) LoadRalTable();
  const RalColour& c = RalTable[static_cast<size_t>(index)];
  box.SetBackColor(c.Colour);
  // Plain sum of red, green and blue, from 0 to 765.
  const int brightness = (c.Colour & 0xFF) + ((c.Colour >> 8) & 0xFF) + ((c.Colour >> 16) & 0xFF);
  // A sum of 400 still gets white, 401 gets black. RAL 9005 has 5 + 3 + 10 = 18 and gets white;
  // RAL 1021 has 243 + 218 + 11 = 472 and gets black.
  box.SetForeColor(brightness < 401 ? 0xFFFFFF : 0x000000);
  // The number centred at its own width: four digits stay whole in the
  // small swatch.
  const std::string number = std::to_string(c.Number);
  box.SetCurrentX((box.ScaleWidth() - box.TextWidth(number)) / 2);
  box.SetCurrentY((box.ScaleHeight() - box.TextHeight(number)) / 2);
  box.Print(number);
}

void AddRalSwatches(ui::ImageList& list, ui::PictureBox& box) {
  if (RalTable[0].Number == 0) LoadRalTable();
  // The list counts from 1, the table from 0. The keys carry the table index, not the RAL number:
  // "RAL0" is the swatch of RAL 1000, unlike the language key "RAL1000". The painting function
  // holds its own copy of i, because it can run long after the loop has ended.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(RalTable.size()); ++i)
    list.Add(i + 1, "RAL" + std::to_string(i),
             gfx::DeferredImage(box.Surface(), [i](gfx::Surface& surface) { ShowRalColour(surface, i); }));
  // Painted at once, as the deferred swatches have not drawn anything on the box by now.
  ShowRalColour(box.Surface(), static_cast<std::int32_t>(RalTable.size()) - 1);
}
