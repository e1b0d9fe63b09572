/*
 * Builds strips of buttons and lists that act on a rich-text editor, and paints a centimetre ruler
 * for the same editor. The constructor places the controls from left to right at a running x
 * position and registers them in one list, which the lookup by hint and the enabling walk through.
 * Clicks go through a handler that tests the editor pointer at that moment, so a strip can be
 * built first and given its editor later. State flows back from the editor only into the font name
 * and size lists, and only when Volg runs. The ruler has an editor pointer of its own, which must
 * be set separately.
 */
#include "platform/WPToolBar.h"

#include <iterator>
#include <string>

#include "platform/Buttons.h"
#include "platform/Graphics.h"
#include "platform/WPRichText.h"

namespace platform {

namespace {

// The colours of the colour lists; the first entry takes the colour away.
struct TKleurKeuze {
  const char* Naam;
  TColor Kleur;
};
// The row number is the link between list and colour: KleurLijst adds the names in this order and
// looks the colour up by the chosen index. Row 10, "Rood", thus gives clRed.
constexpr TKleurKeuze Kleuren[] = {
    {"Geen", clNone},         {"Zwart", clBlack},   {"Donkerrood", clMaroon}, {"Groen", clGreen},
    {"Olijf", clOlive},       {"Marine", clNavy},   {"Paars", clPurple},      {"Zeegroen", clTeal},
    {"Grijs", clGray},        {"Zilver", clSilver}, {"Rood", clRed},          {"Limoen", clLime},
    {"Geel", clYellow},       {"Blauw", clBlue},    {"Fuchsia", clFuchsia},   {"Aqua", clAqua},
    {"Wit", clWhite},
};

}  // namespace

// The kind decides which controls exist: font and alignment, clipboard, or for any other value the
// third set with colours, zoom, tables and lists. FontNamen and FontGrootten are made only in the
// first, which Volg relies on. The extra steps of 6 in x_ leave gaps between groups.
TWPToolBar::TWPToolBar(TComponent* owner, TWPToolBarSoort soort) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetBounds(0, 0, 300, 26);
  if (soort == wptOpmaak) {
    FontNamen = Create<TComboBox>(this);
    FontNamen->SetParent(this);
    FontNamen->SetBounds(x_, 2, 140, 22);
    FontNamen->SetHint("FontSelection");
    for (const std::string& f : LettertypeFamilies()) FontNamen->Items().Add(f);
    // The index is below 0 when no entry is chosen, so it is tested before it is used on the
    // items.
    FontNamen->OnClick = [this](TObject*) {
      if (editor_ && FontNamen->ItemIndex() >= 0) editor_->SetFontName(FontNamen->Items()[FontNamen->ItemIndex()]);
    };
    knoppen_.push_back(FontNamen);
    x_ += 144;
    FontGrootten = Create<TComboBox>(this);
    FontGrootten->SetParent(this);
    FontGrootten->SetBounds(x_, 2, 48, 22);
    FontGrootten->SetHint("FontSizeSelection");
    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
      FontGrootten->Items().Add(std::to_string(g));
    FontGrootten->OnClick = [this](TObject*) {
      // std::stoi throws on text that is no number; the entries come from std::to_string above, so
      // an entry added here must stay a plain number.
      if (editor_ && FontGrootten->ItemIndex() >= 0)
        editor_->SetFontSize(std::stoi(FontGrootten->Items()[FontGrootten->ItemIndex()]));
    };
    knoppen_.push_back(FontGrootten);
    x_ += 52;
    Knop("B", "Bold", &TWPToolBar::Vet);
    Knop("I", "Italic", &TWPToolBar::Cursief);
    Knop("U", "Under", &TWPToolBar::Onderstreept);
    x_ += 6;
    Knop("L", "Left", &TWPToolBar::Links);
    Knop("C", "Center", &TWPToolBar::Midden);
    Knop("R", "Right", &TWPToolBar::Rechts);
    Knop("J", "Justified", &TWPToolBar::Uitvullen);
  } else if (soort == wptBewerken) {
    Knop("Kp", "Copy", &TWPToolBar::Kopieer);
    Knop("Kn", "Cut", &TWPToolBar::Knip);
    Knop("Pl", "Paste", &TWPToolBar::Plak);
  } else {
    ParKleuren = KleurLijst("ParColorSelection", &TWPRichText::SetParagraphColor);
    FontKleuren = KleurLijst("FontColorSelection", &TWPRichText::SetTextColor);
    AchtergrondKleuren = KleurLijst("BKColorSelection", &TWPRichText::SetTextBackground);
    x_ += 6;
    Knop("x²", "SuperScript", &TWPToolBar::Superschrift);
    Knop("x2", "SubScript", &TWPToolBar::Subschrift);
    Knop("S", "StrikeOut", &TWPToolBar::Doorgestreept);
    x_ += 6;
    Knop("-", "ZoomOut", &TWPToolBar::ZoomUit);
    Knop("+", "ZoomIn", &TWPToolBar::ZoomIn);
    Knop("<", "PriorPage", &TWPToolBar::VorigePagina);
    Knop(">", "NextPage", &TWPToolBar::VolgendePagina);
    x_ += 6;
    Knop("A", "SelectAll", &TWPToolBar::AllesSelecteren);
    Knop("Z", "Find", &TWPToolBar::Zoek);
    Knop("V", "Replace", &TWPToolBar::Vervang);
    Knop("H", "HideSelection", &TWPToolBar::VerbergSelectie);
    x_ += 6;
    Knop("T", "CreateTable", &TWPToolBar::NieuweTabel);
    Knop("R+", "InsertRow", &TWPToolBar::RijInvoegen);
    Knop("R-", "DeleteRow", &TWPToolBar::RijVerwijderen);
    Knop("Rs", "SelectRow", &TWPToolBar::RijSelecteren);
    Knop("Ks", "SelectColumn", &TWPToolBar::KolomSelecteren);
    x_ += 6;
    Knop("•", "Bullets", &TWPToolBar::Opsomming);
    Knop("1.", "Numbering", &TWPToolBar::Nummering);
    Knop("»", "NextLevel", &TWPToolBar::NiveauDieper);
    Knop("«", "PriorLevel", &TWPToolBar::NiveauHoger);
  }
  // Replaces the provisional width of 300 once x_ stands past the last control.
  SetWidth(x_ + 2);
}

// Adds a button at x_ and moves x_ on by 25, one pixel more than the button's width. The hint
// doubles as the key for KnopMetHint, so changing it also changes the lookup.
TSpeedButton* TWPToolBar::Knop(const std::string& tekst, const std::string& hint, void (TWPToolBar::*actie)()) {
  auto* k = Create<TSpeedButton>(this);
  k->SetParent(this);
  k->SetBounds(x_, 1, 24, 24);
  k->SetCaption(tekst);
  k->SetHint(hint);
  k->ShowHint = true;
  k->SetFlat(true);
  // The only test of the editor for the button actions, which use the pointer directly.
  k->OnClick = [this, actie](TObject*) {
    if (editor_) (this->*actie)();
  };
  knoppen_.push_back(k);
  x_ += 25;
  return k;
}

// The setter is passed as a member pointer, so one handler serves the three colour lists.
TComboBox* TWPToolBar::KleurLijst(const std::string& hint, void (TWPRichText::*zet)(TColor)) {
  auto* lijst = Create<TComboBox>(this);
  lijst->SetParent(this);
  lijst->SetBounds(x_, 2, 90, 22);
  lijst->SetHint(hint);
  lijst->ShowHint = true;
  for (const TKleurKeuze& k : Kleuren) lijst->Items().Add(k.Naam);
  lijst->OnClick = [this, lijst, zet](TObject*) {
    const int i = lijst->ItemIndex();
    if (editor_ && i >= 0 && i < static_cast<int>(std::size(Kleuren))) (editor_->*zet)(Kleuren[i].Kleur);
  };
  knoppen_.push_back(lijst);
  x_ += 94;
  return lijst;
}

// Searches the lists as well as the buttons; the first match in order of creation wins, and null
// comes back when no hint is equal.
TControl* TWPToolBar::KnopMetHint(const std::string& hint) const {
  for (TControl* k : knoppen_)
    if (k->Hint() == hint) return k;
  return nullptr;
}

// Null detaches the strip: clicks then do nothing and Volg returns at once, leaving the font lists
// as they were.
void TWPToolBar::SetEditor(TWPRichText* editor) {
  editor_ = editor;
  Volg();
}

// Shows the font at the cursor in the two lists. A size such as 13 is not among the entries, so
// the search finds no row for it.
void TWPToolBar::Volg() {
  if (!editor_ || !FontNamen) return;
  const std::string naam = editor_->FontName();
  FontNamen->SetItemIndex(FontNamen->Items().IndexOf(naam));
  FontGrootten->SetItemIndex(FontGrootten->Items().IndexOf(std::to_string(editor_->FontSize())));
}

// Passes the state on to each registered control, so a control added without entering knoppen_
// would not follow the strip.
void TWPToolBar::SetEnabled(bool aan) {
  TPanel::SetEnabled(aan);
  for (TControl* k : knoppen_) k->SetEnabled(aan);
}

// This and the actions below need an editor to be set; a direct call that bypasses the click
// handler must make sure of that.
void TWPToolBar::Vet() { editor_->ToggleBold(); }
void TWPToolBar::Cursief() { editor_->ToggleItalic(); }
void TWPToolBar::Onderstreept() { editor_->ToggleUnderline(); }
void TWPToolBar::Doorgestreept() { editor_->ToggleStrikeOut(); }
void TWPToolBar::Links() { editor_->SetAlignment('l'); }
void TWPToolBar::Midden() { editor_->SetAlignment('c'); }
void TWPToolBar::Rechts() { editor_->SetAlignment('r'); }
void TWPToolBar::Uitvullen() { editor_->SetAlignment('j'); }
void TWPToolBar::Kopieer() { editor_->CopyToClipboard(); }
void TWPToolBar::Knip() { editor_->CutToClipboard(); }
void TWPToolBar::Plak() { editor_->PasteFromClipboard(); }
void TWPToolBar::AllesSelecteren() { editor_->SelectAll(); }
void TWPToolBar::Zoek() { editor_->FindDialog(); }
void TWPToolBar::Vervang() { editor_->ReplaceDialog(); }
// The view's zoom in steps of 10 % (25 % at the least).
void TWPToolBar::ZoomUit() { editor_->SetZoom(editor_->Zoom() - 10); }
void TWPToolBar::ZoomIn() { editor_->SetZoom(editor_->Zoom() + 10); }
void TWPToolBar::Superschrift() { editor_->ToggleSuperscript(); }
void TWPToolBar::Subschrift() { editor_->ToggleSubscript(); }
void TWPToolBar::VorigePagina() { editor_->PriorPage(); }
void TWPToolBar::VolgendePagina() { editor_->NextPage(); }
void TWPToolBar::VerbergSelectie() { editor_->HideSelection(); }
void TWPToolBar::NieuweTabel() { editor_->TableDialog(); }
void TWPToolBar::RijInvoegen() { editor_->InsertRow(); }
void TWPToolBar::RijVerwijderen() { editor_->DeleteRow(); }
void TWPToolBar::RijSelecteren() { editor_->SelectRow(); }
void TWPToolBar::KolomSelecteren() { editor_->SelectColumn(); }
void TWPToolBar::Opsomming() { editor_->ToggleBullets(); }
void TWPToolBar::Nummering() { editor_->ToggleNumbering(); }
void TWPToolBar::NiveauDieper() { editor_->NextLevel(); }
void TWPToolBar::NiveauHoger() { editor_->PriorLevel(); }

TWPRuler::TWPRuler(TComponent* owner) : TCustomControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 300, 22);
}

void TWPRuler::Paint() {
  TCanvas& c = Canvas();
  const int links = Editor ? Editor->XOffset() : 0;
  // Whole centimetres only, as the integer division drops the rest: a text width of 9071 gives 15,
  // 9072 gives 16. Without an editor the ruler shows 16.
  const int cm = Editor ? (Editor->PageSize.Breedte - Editor->PageSize.Links - Editor->PageSize.Rechts) / 567 : 16;
  // 96 pixels an inch: 37.8 pixels a centimetre.
  c.Brush().Color = clWindow;
  // Multiplying before dividing keeps the tenths of a pixel until the end: 16 cm gives 6048 / 10 =
  // 604 pixels.
  c.FillRect(Rect(links, 3, links + cm * 378 / 10, Height() - 3));
  c.Pen().Color = clBlack;
  for (int i = 0; i <= cm * 2; ++i) {
    // Half-centimetre steps, each reckoned from the start so that rounding does not add up: i = 2
    // gives 37, i = 3 gives 56, and i = 32 gives 604, the right edge of the white strip for 16 cm.
    const int x = links + i * 189 / 10;
    c.MoveTo(x, Height() - 4);
    // Even steps are whole centimetres and get the longer mark and, except at zero, their number.
    c.LineTo(x, Height() - (i % 2 == 0 ? 10 : 7));
    if (i % 2 == 0 && i > 0) c.TextOut(x - 3, 3, std::to_string(i / 2));
  }
}

}  // namespace platform
