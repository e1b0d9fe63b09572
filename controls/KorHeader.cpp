/*
 * Draws a header with a caption, a crumb path and tabs, each a box that measures, paints and
 * hit-tests itself, and turns clicks on crumbs and tabs into events. The text setters create or
 * fill the boxes; Layout measures them again and places them from left to right. Paint and the
 * mouse handlers call Layout first, so that drawing and hit tests use the same positions. The
 * boxes draw on the header's canvas and set their own font there before they measure or draw.
 */
#include "controls/KorHeader.h"

#include <algorithm>

#include "controls/KorPanel.h"
#include "controls/Kruimelpad.h"
#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"
#include "platform/SchermMaten.h"

using namespace platform;

namespace {

const std::string RegelEinde = "\r\n";

// The text's lines: one, or two around the first CR LF.
std::vector<std::string> Regels(const std::string& tekst) {
  size_t p = tekst.find(RegelEinde);
  if (p == std::string::npos) return {tekst};
  // Skips the two characters of the break. A second break stays inside the last part, as there are
  // at most two lines.
  return {tekst.substr(0, p), tekst.substr(p + 2)};
}

}  // namespace

// ---- Boxes ------------------------------------------------------------------------------

TCustBox::TCustBox(TKorHeader* header) : header_(header), canvas_(header->Doek()) {}

// The right edge is exclusive, so boxes side by side do not share a pixel: Left 10 and Width 20
// hit from 10 to 29. Two pixels at the top and bottom do not count.
bool TCustBox::Raakt(int x, int y) const {
  return x >= Left && x < Left + Width && y >= Top + 2 && y < Top + Height - 2;
}

void TCustBox::BerekenMaat() {
  // Comes first, since the text is measured in this font and some boxes also set their VMarge
  // here, which the height below uses.
  ZetFont();
  std::vector<std::string> regels = Regels(Tekst);
  int breedte = 0;
  for (const std::string& r : regels) breedte = std::max(breedte, canvas_.TextWidth(r));
  Width = MaatBreedte(breedte);
  Height = BoxHoogte(canvas_.TextHeight(Tekst), VMarge, regels.size() > 1);
}

void TCustBox::Teken() {
  ZetFont();
  TekenAchtergrond();
  TekenTekst();
}

void TCustBox::TekenTekst() {
  std::vector<std::string> regels = Regels(Tekst);
  canvas_.Brush().Style = bsClear;
  canvas_.TextOut(Left + HMarge, Top + VMarge, regels[0]);
  if (regels.size() > 1) canvas_.TextOut(Left + HMarge, Top + VMarge + Height / 2, regels[1]);
}

void TCaptionBox::ZetFont() {
  canvas_.SetFont(header_->CaptionFont());
  VMarge = 0;
}

int TCaptionBox::MaatBreedte(int tekstBreedte) const { return BoxBreedte(TBoxSoort::Caption, tekstBreedte, HMarge); }

void TKruimelBox::ZetFont() {
  canvas_.SetFont(header_->KruimelFont());
  VMarge = 0;
  int tocNr = 0;
  // Only a crumb whose address the handler accepts looks like a link; without a handler the crumbs
  // stay plain, even when highlighted.
  if (!Adres.empty() && header_->OnCheckAdress && header_->OnCheckAdress(Adres, tocNr)) {
    canvas_.Font().SetStyle(canvas_.Font().Style() | fsUnderline);
    if (Opgelicht) canvas_.Font().SetColor(header_->ColorKruimelHigh());
  }
}

int TKruimelBox::MaatBreedte(int tekstBreedte) const { return BoxBreedte(TBoxSoort::Kruimel, tekstBreedte, HMarge); }

void TTabBox::ZetFont() {
  if (!Ingeschakeld) canvas_.SetFont(header_->TabUitFont());
  else if (Geselecteerd) canvas_.SetFont(header_->TabGekozenFont());
  else canvas_.SetFont(header_->TabFont());
}

int TTabBox::MaatBreedte(int tekstBreedte) const { return BoxBreedte(TBoxSoort::Tab, tekstBreedte, HMarge); }

void TTabBox::TekenAchtergrond() {
  TRect r = Rechthoek();
  canvas_.Brush().Style = bsSolid;
  if (Geselecteerd) {
    // The selected tab grows over its neighbours and the others shrink: a box from 50 to 90 is
    // filled from 49 to 91 when selected and from 51 to 89 when not.
    r = Rect(r.Left - 1, r.Top - header_->TopInflation(), r.Right + 1, r.Bottom + header_->TopInflation());
    canvas_.Brush().Color = header_->ColorTabSelected();
    canvas_.FillRect(r);
    return;
  }
  r = Rect(r.Left + 1, r.Top, r.Right - 1, r.Bottom);
  // Screens with 256 colours or fewer get a plain fill instead of the gradient.
  if (SchermMaten().BitsPerPixel() <= 8) {
    canvas_.Brush().Color = header_->ColorTab();
    canvas_.FillRect(r);
  } else {
    TekenVerloop(canvas_, r, header_->ColorTab(), header_->ColorTabDisabled());
  }
}

// ---- Header -----------------------------------------------------------------------------

TKorHeader::TKorHeader(TComponent* owner) : TCustomPanel(owner) {
  auto maak = [this](TFont& f, TFontStyles stijl, TColor kleur) {
    f.SetName("Arial");
    f.SetSize(fontGrootte_);
    f.SetStyle(stijl);
    f.SetColor(kleur);
    // Set after the other properties, so that filling in the font does not ask for a repaint yet.
    f.OnChange = [this] { Invalidate(); };
  };
  maak(captionFont_, fsBold, clWhite);
  maak(kruimelFont_, 0, clBlack);
  maak(tabFont_, 0, clBlack);
  maak(tabGekozenFont_, fsBold, clBlack);
  maak(tabUitFont_, 0, clGray);
  captionBox_ = std::make_unique<TCaptionBox>(this);
  SetBevelOuter(bvNone);
  VolgMuis(true);
  SetBounds(Left(), Top(), 600, 41);
}

TKorHeader::~TKorHeader() {
  // The handlers refer to the header, so they are removed before its members are destroyed.
  for (TFont* f : {&captionFont_, &kruimelFont_, &tabFont_, &tabGekozenFont_, &tabUitFont_}) f->OnChange = nullptr;
}

bool TKorHeader::WeinigKleuren() { return SchermMaten().BitsPerPixel() <= 8; }

void TKorHeader::Zet(TColor& veld, TColor kleur) {
  veld = kleur;
  Invalidate();
}

void TKorHeader::SetCaption(const std::string& tekst) {
  TCustomPanel::SetCaption(tekst);
  captionBox_->Tekst = tekst;
  captionBox_->BerekenMaat();
  Invalidate();
}

void TKorHeader::SetKruimelpad(const std::string& pad) {
  kruimelpad_ = pad;
  kruimels_.clear();
  std::vector<TKruimelDeel> delen = DeelKruimelpad(pad);
  if (delen.empty()) return;
  for (const TKruimelDeel& d : delen) {
    auto box = std::make_unique<TKruimelBox>(this);
    box->Tekst = d.Tekst;
    box->Adres = d.Adres;
    box->BerekenMaat();
    kruimels_.push_back(std::move(box));
  }
  Invalidate();
}

void TKorHeader::SetTabs(const TStringList* lijst) {
  // Null keeps the present list and only rebuilds the boxes; passing the header's own list does
  // the same.
  if (lijst && lijst != &tabs_) tabs_ = *lijst;
  BouwTabs();
  Invalidate();
}

void TKorHeader::BouwTabs() {
  // The new boxes start with their default state. A caller that disabled tabs has to call
  // ZetTabsUitgeschakeld again after a rebuild.
  tabBoxen_.clear();
  for (const std::string& regel : tabs_.Lines()) {
    auto box = std::make_unique<TTabBox>(this);
    box->Tekst = box->Adres = Trim(regel);
    box->Geselecteerd = regel == activeTab_;
    box->VMarge = vertMarge_;
    box->BerekenMaat();
    tabBoxen_.push_back(std::move(box));
  }
}

void TKorHeader::SetTabIndex(uint16_t index) {
  if (index >= tabBoxen_.size()) return;
  tabIndex_ = index;
  TTabBox& tab = *tabBoxen_[index];
  if (!tab.Ingeschakeld) return;
  // Clears the others first, so that one tab at most is selected.
  for (auto& t : tabBoxen_) t->Geselecteerd = false;
  tab.Geselecteerd = true;
  activeTab_ = tab.Tekst;
  Invalidate();
}

void TKorHeader::SetActiveTab(const std::string& waarde) {
  int i = ZoekTab(tabs_.Lines(), waarde);
  if (i >= 0) SetTabIndex(static_cast<uint16_t>(i));
}

void TKorHeader::ZetTabsUitgeschakeld(TStringList* lijst) {
  std::vector<std::string> uit;
  if (lijst) {
    // Rewrites the caller's own list to the TabSleutel form, so the caller sees the changed
    // strings afterwards. A null list counts as an empty one.
    for (int i = 0; i < lijst->Count(); ++i) (*lijst)[i] = TabSleutel((*lijst)[i]);
    uit = lijst->Lines();
  }
  for (auto& t : tabBoxen_) t->Ingeschakeld = TabIngeschakeld(t->Tekst, uit);
  Invalidate();
}

void TKorHeader::SetColorHigh(TColor kleur) {
  kleurHoog_ = kleur;
  if (IsDonkereKleur(kleur)) kruimelFont_.SetColor(clWhite);
  Invalidate();
}

void TKorHeader::SetColorLow(TColor kleur) {
  kleurLaag_ = kleur;
  if (IsLichteKleur(kleurHoog_)) captionFont_.SetColor(clBlack);
  Invalidate();
}

void TKorHeader::SetColorTabTekst(TColor kleur) {
  // No Invalidate here: the repaint comes from the OnChange that the constructor gave these fonts.
  tabFont_.SetColor(kleur);
  tabGekozenFont_.SetColor(kleur);
}

void TKorHeader::SetVertMargin(int marge) {
  if (marge == vertMarge_) return;
  vertMarge_ = marge;
  // Each tab box holds its own copy of the margin; the heights follow at the next Layout.
  for (auto& t : tabBoxen_) t->VMarge = marge;
  Invalidate();
}

void TKorHeader::SetTopInflation(int n) {
  if (n == topInflatie_) return;
  topInflatie_ = n;
  Invalidate();
}

void TKorHeader::SetTabSetOnly(bool aan) {
  alleenTabs_ = aan;
  Invalidate();
}

void TKorHeader::ChangeScale(int m, int d) {
  // All five fonts follow this one size: 10 scaled by 3/2 becomes 15. It is stored in eight bits,
  // so the result must stay below 256.
  fontGrootte_ = static_cast<uint8_t>(MulDiv(fontGrootte_, m, d));
  for (TFont* f : {&captionFont_, &kruimelFont_, &tabFont_, &tabGekozenFont_, &tabUitFont_})
    f->SetSize(fontGrootte_);
  TCustomPanel::ChangeScale(m, d);
}

void TKorHeader::Layout() {
  if (!alleenTabs_) {
    captionBox_->BerekenMaat();
    // The crumbs follow directly after the caption. With tabs only, both are skipped here, in
    // Paint and in the mouse handlers.
    int x = captionBox_->Left + captionBox_->Width;
    for (auto& k : kruimels_) {
      k->BerekenMaat();
      k->Left = x;
      x += k->Width;
    }
  }
  // Starts at 1 because the selected tab is drawn one pixel further to the left. Widths of 40 and
  // 50 give Left 1 and 41.
  int x = 1;
  for (auto& t : tabBoxen_) {
    t->BerekenMaat();
    t->Left = x;
    // Puts the tabs on the bottom edge: a header height of 41 and a tab height of 20 give Top 21.
    t->Top = Height() - t->Height;
    x += t->Width;
  }
}

void TKorHeader::Paint() {
  Layout();
  TCanvas& c = Canvas();
  c.Brush().Style = bsSolid;
  if (alleenTabs_) {
    c.Brush().Color = kleurTabGekozen_;
    c.FillRect(ClientRect());
  } else {
    c.Brush().Color = clWhite;
    c.FillRect(ClientRect());
    TRect links = Rect(0, 0, captionBox_->Width, Height());
    // Starts one pixel after the caption part, so a white column from the fill above stays visible
    // between the two.
    TRect rest = Rect(captionBox_->Width + 1, 0, Width(), Height());
    if (WeinigKleuren()) {
      c.Brush().Color = kleurHoog_;
      c.FillRect(links);
      c.Brush().Color = kleurLaag_;
      c.FillRect(rest);
    } else {
      TekenVerloop(c, links, kleurLaag_, kleurHoog_);
      TekenVerloop(c, rest, kleurHoog_, kleurLaag_);
    }
    captionBox_->Teken();
    for (auto& k : kruimels_) k->Teken();
  }
  const TTabBox* gekozen = nullptr;
  for (auto& t : tabBoxen_) {
    t->Teken();
    if (t->Geselecteerd && !gekozen) gekozen = t.get();
  }
  // The edge is drawn after all boxes, because the fills of the tabs would cover it.
  c.Pen().Color = kleurRand_;
  c.Pen().Style = psSolid;
  c.Pen().Width = 1;
  if (gekozen) {
    int b = gekozen->Top + gekozen->Height - 1;
    int boven = gekozen->Top - topInflatie_;
    int rechts = gekozen->Left + gekozen->Width;
    // Runs along the bottom, up and around the selected tab, and on to the right. For Left 41,
    // Width 50, Top 21, Height 20 and an inflation of 3 the points are (0,40), (40,40), (40,18),
    // (91,18), (91,40) and (Width,40).
    c.Polyline({Point(0, b), Point(gekozen->Left - 1, b), Point(gekozen->Left - 1, boven), Point(rechts, boven),
                Point(rechts, b), Point(Width(), b)});
  } else {
    // No selected tab: the edge runs straight along the bottom.
    c.MoveTo(0, Height() - 1);
    c.LineTo(Width(), Height() - 1);
  }
}

void TKorHeader::MouseMove(TShiftState shift, int x, int y) {
  TCustomPanel::MouseMove(shift, x, y);
  Layout();
  // The old highlight goes first, so that leaving a crumb for an empty spot also repaints it.
  for (auto& k : kruimels_)
    if (k->Opgelicht) {
      k->Opgelicht = false;
      Invalidate();
    }
  TKruimelBox* onder = nullptr;
  if (!alleenTabs_)
    for (auto& k : kruimels_)
      if (!k->Adres.empty() && k->Raakt(x, y)) {
        onder = k.get();
        break;
      }
  if (onder) {
    onder->Opgelicht = true;
    Invalidate();
    SetCursor(crHandPoint);
  } else {
    SetCursor(crDefault);
  }
}

void TKorHeader::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  TCustomPanel::MouseUp(knop, shift, x, y);
  Layout();
  // The first hit wins, in the order caption, crumbs, tabs. A hit on the caption therefore hides a
  // tab at the same point and has no action of its own.
  TCustBox* box = nullptr;
  if (!alleenTabs_) {
    if (captionBox_->Raakt(x, y)) box = captionBox_.get();
    for (size_t i = 0; !box && i < kruimels_.size(); ++i)
      if (kruimels_[i]->Raakt(x, y)) box = kruimels_[i].get();
  }
  for (size_t i = 0; !box && i < tabBoxen_.size(); ++i)
    if (tabBoxen_[i]->Raakt(x, y)) box = tabBoxen_[i].get();
  // With no box hit the pointer is null; both casts then give null and the click does nothing.
  if (auto* tab = dynamic_cast<TTabBox*>(box)) {
    if (tab->Adres.empty() || !tab->Ingeschakeld) return;
    // The selection changes before OnTabClick runs, so the handler finds the clicked tab already
    // selected.
    for (auto& t : tabBoxen_) t->Geselecteerd = false;
    tab->Geselecteerd = true;
    Invalidate();
    if (OnTabClick) OnTabClick(tab->Adres);
  } else if (auto* kruimel = dynamic_cast<TKruimelBox*>(box)) {
    if (kruimel->Adres.empty()) return;
    kruimel->Opgelicht = false;
    Invalidate();
    if (OnKruimelClick) OnKruimelClick(kruimel->Adres);
  }
}
