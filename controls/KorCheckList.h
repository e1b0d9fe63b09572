// The check list: a vertically scrolling list of items, each with a status
// image, a word-wrapped text that can be a link, and an optional "Meer info in
// de help ..." link. The warning window and the send dialog show warning lists
// in it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/KorLabel.h"
#include "framework/core/KorLijsten.h"
#include "platform/ExtCtrls.h"
#include "platform/ImgList.h"
#include "platform/ScrollingWinControl.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

// One item of a check list; the list owns it and its controls.
class TCheckItem : public platform::TObject {
 public:
  platform::TPanel* Panel = nullptr;
  TNewLabel* TekstLabel = nullptr;
  TNewLabel* HelpLabel = nullptr;  // nullptr without a help topic
  platform::TImage* Image = nullptr;
  int32_t LinkNr = 0;              // -1 for an item carrying a hyperlink text
  std::string Hyperlink;
  int16_t ImageIndex = 0;
  std::string Tekst;               // as given
  std::string GewikkeldeTekst;     // the wrapped lines, each followed by LF CR
  std::string HelpOnderwerp;
  std::string HelpLinkTekst;       // "Meer info in de help ..." with a help topic
};

class TKorCheckList : public platform::TScrollingWinControl {
 public:
  static constexpr int MaxItems = 256;

  explicit TKorCheckList(platform::TComponent* owner);

  platform::TCustomImageList* Images = nullptr;
  const platform::TStringList& ImageHints() const { return hints_; }
  void SetImageHints(const platform::TStringList& hints) { hints_ = hints; }
  platform::TColor HighlightedFontColor = platform::RGB(0, 0, 255);
  int VerticalSpacing = 18;
  std::function<void(int32_t index, const std::string& hyperlink)> OnHyperLinkCall;

  // Adds an item at the end; nullptr when the list holds 256 items already.
  TCheckItem* VoegItemToe(const std::string& tekst, int32_t linkNr, const std::string& helpOnderwerp,
                          bool highlight, int16_t imageIndex);
  TCheckItem* VoegHyperlinkToe(const std::string& tekst, const std::string& hyperlink,
                               const std::string& helpOnderwerp, bool highlight, int16_t imageIndex);
  // Removes all items and frees their controls.
  void MaakLeeg();
  // Per item a marker by image index ("i" 2, "c" 6, "?" 7, "!" 8, "X" 9, "-"
  // 10, a blank otherwise), a blank and the wrapped text, then an empty line.
  bool AlsTekst(platform::TStringList& lijst) const;

  int Count() const { return items_.Count(); }
  TCheckItem* Items(int index) const { return static_cast<TCheckItem*>(items_[index]); }
  int InhoudHoogte() const { return inhoud_; }
  // The width of the image column, shared by all check lists.
  static int ImageKolomBreedte();
  // The hint of an image index: the image hint, else the status text.
  std::string HintVan(int index) const;

 protected:
  void Resize() override;

 private:
  TCheckItem* Voeg(const std::string& tekst, int32_t linkNr, const std::string& hyperlink,
                   const std::string& helpOnderwerp, bool highlight, int16_t imageIndex);
  // Wraps the item's text and places its labels; the panel's height follows.
  void Wikkel(TCheckItem& item);
  void Stapel();
  int RegelHoogte();
  TKorObjectList items_;
  platform::TStringList hints_;
  int inhoud_ = 0;
  int laatsteBreedte_ = -1;
};

// The lines of a text wrapped to the width in the font, as a multi-line edit
// wraps: at each line break (LF CR, CR LF, LF or CR) and before the word that
// would pass the width; a word wider than the width is broken by characters.
std::vector<std::string> WikkelTekst(const std::string& tekst, const platform::TFont& font, int breedte);
