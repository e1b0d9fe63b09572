#include "platform/WPToolBar.h"

#include <string>

#include "platform/Buttons.h"
#include "platform/Graphics.h"
#include "platform/WPRichText.h"

namespace platform {

TWPToolBar::TWPToolBar(TComponent* owner, TWPToolBarSoort soort) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetBounds(0, 0, 300, 26);
  if (soort == wptOpmaak) {
    FontNamen = Create<TComboBox>(this);
    FontNamen->SetParent(this);
    FontNamen->SetBounds(x_, 2, 140, 22);
    FontNamen->SetHint("FontSelection");
    for (const std::string& f : LettertypeFamilies()) FontNamen->Items().Add(f);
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
    Knop("S", "StrikeOut", &TWPToolBar::Doorgestreept);
    Knop("-", "ZoomOut", &TWPToolBar::ZoomUit);
    Knop("+", "ZoomIn", &TWPToolBar::ZoomIn);
    Knop("A", "SelectAll", &TWPToolBar::AllesSelecteren);
    Knop("Z", "Find", &TWPToolBar::Zoek);
    Knop("V", "Replace", &TWPToolBar::Vervang);
  }
  SetWidth(x_ + 2);
}

TSpeedButton* TWPToolBar::Knop(const std::string& tekst, const std::string& hint, void (TWPToolBar::*actie)()) {
  auto* k = Create<TSpeedButton>(this);
  k->SetParent(this);
  k->SetBounds(x_, 1, 24, 24);
  k->SetCaption(tekst);
  k->SetHint(hint);
  k->ShowHint = true;
  k->SetFlat(true);
  k->OnClick = [this, actie](TObject*) {
    if (editor_) (this->*actie)();
  };
  knoppen_.push_back(k);
  x_ += 25;
  return k;
}

TControl* TWPToolBar::KnopMetHint(const std::string& hint) const {
  for (TControl* k : knoppen_)
    if (k->Hint() == hint) return k;
  return nullptr;
}

void TWPToolBar::SetEditor(TWPRichText* editor) {
  editor_ = editor;
  Volg();
}

void TWPToolBar::Volg() {
  if (!editor_ || !FontNamen) return;
  const std::string naam = editor_->FontName();
  FontNamen->SetItemIndex(FontNamen->Items().IndexOf(naam));
  FontGrootten->SetItemIndex(FontGrootten->Items().IndexOf(std::to_string(editor_->FontSize())));
}

void TWPToolBar::SetEnabled(bool aan) {
  TPanel::SetEnabled(aan);
  for (TControl* k : knoppen_) k->SetEnabled(aan);
}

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
void TWPToolBar::ZoomUit() { editor_->SetFontSize(std::max(4, editor_->FontSize() - 2)); }
void TWPToolBar::ZoomIn() { editor_->SetFontSize(editor_->FontSize() + 2); }

TWPRuler::TWPRuler(TComponent* owner) : TCustomControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 300, 22);
}

void TWPRuler::Paint() {
  TCanvas& c = Canvas();
  const int links = Editor ? Editor->XOffset() : 0;
  const int cm = Editor ? (Editor->PageSize.Breedte - Editor->PageSize.Links - Editor->PageSize.Rechts) / 567 : 16;
  // 96 pixels an inch: 37.8 pixels a centimetre.
  c.Brush().Color = clWindow;
  c.FillRect(Rect(links, 3, links + cm * 378 / 10, Height() - 3));
  c.Pen().Color = clBlack;
  for (int i = 0; i <= cm * 2; ++i) {
    const int x = links + i * 189 / 10;
    c.MoveTo(x, Height() - 4);
    c.LineTo(x, Height() - (i % 2 == 0 ? 10 : 7));
    if (i % 2 == 0 && i > 0) c.TextOut(x - 3, 3, std::to_string(i / 2));
  }
}

}  // namespace platform
