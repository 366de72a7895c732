#pragma once
// The sort dialog: up to three sort levels of the result grid, each a
// column and a direction. It edits SortKey and SortDir of SortSettings
// (ProgramContext.h) and knows the sortable columns only by the captions
// and list positions there. It is loaded once per run and only hidden
// afterwards; every showing shows the current settings.
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// How a program forms the caption key of a sortable column from its token.
enum class SortCaptionKey {
  TokenThenSor,  // token + "sor" ("Typsor")
  SorThenToken,  // "sor" + token ("sorTyp")
};

// Fills SortSettings at the program's start: one column per blank-separated
// token; a column is offered with the language text of its caption key as
// its caption, or not at all when the language file has no text for it.
// Every level starts ascending on `startKey`, marked in its level colour.
void InitSortSettings(const std::string& columnTokens, std::int16_t startKey,
                      SortCaptionKey keyForm = SortCaptionKey::TokenThenSor);

class frmSort : public ui::Form {
 public:
  frmSort();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Command1_Click();
  void Command2_Click();

  // True when the last showing ended with Cancel: the caller leaves the
  // results as they are.
  bool Cancelled = false;

  // One frame per level with its column list and direction; only level 1
  // is designed, levels 2 and 3 are created when the dialog loads.
  ui::ControlArray<ui::Frame> Frame1{this, "Frame1"};
  ui::ControlArray<ui::ComboBox> Combo1{this, "Combo1"};
  ui::ControlArray<ui::OptionButton> optAuf{this, "optAuf"};
  ui::ControlArray<ui::OptionButton> optAb{this, "optAb"};
  ui::CommandButton Command1{this, "Command1",
                             {.left = 120, .top = 2880, .width = 1215, .height = 375, .caption = "lblOK"}};
  ui::CommandButton Command2{this, "Command2",
                             {.left = 2880, .top = 2880, .width = 1215, .height = 375, .caption = "lblCancel"}};
};
