#include "controls/KorCheckList.h"

#include "framework/KleurSchema.h"
#include "framework/KorBasis.h"
#include "framework/KorForm.h"
#include "framework/SchermHulp.h"

using namespace platform;

namespace {

int imageKolomBreedte = 32;

const std::string HelpLinkTekst = "Meer info in de help ...";

}  // namespace

std::vector<std::string> WikkelTekst(const std::string& tekst, const TFont& font, int breedte) {
  TBitmap meet(32, 32);
  TCanvas& c = meet.Canvas();
  c.SetFont(font);
  std::vector<std::string> regels;
  std::vector<std::string> delen;
  std::string deel;
  for (size_t i = 0; i < tekst.size(); ++i) {
    char t = tekst[i];
    if (t == '\n' || t == '\r') {
      if (i + 1 < tekst.size() && (tekst[i + 1] == '\n' || tekst[i + 1] == '\r') && tekst[i + 1] != t) ++i;
      delen.push_back(deel);
      deel.clear();
    } else {
      deel += t;
    }
  }
  delen.push_back(deel);
  for (const std::string& d : delen) {
    std::string regel;
    size_t p = 0;
    bool iets = false;
    while (p < d.size()) {
      size_t e = d.find(' ', p);
      std::string woord = d.substr(p, e == std::string::npos ? std::string::npos : e - p);
      p = e == std::string::npos ? d.size() : e + 1;
      std::string kandidaat = regel.empty() && !iets ? woord : regel + " " + woord;
      if (c.TextWidth(kandidaat) <= breedte || (regel.empty() && !iets && woord.empty())) {
        regel = kandidaat;
        iets = true;
        continue;
      }
      if (iets) regels.push_back(regel);
      regel.clear();
      iets = false;
      // A word wider than the line is broken by characters.
      while (!woord.empty() && c.TextWidth(woord) > breedte) {
        size_t n = 1;
        while (n < woord.size() && c.TextWidth(woord.substr(0, n + 1)) <= breedte) ++n;
        regels.push_back(woord.substr(0, n));
        woord = woord.substr(n);
      }
      regel = woord;
      iets = !woord.empty();
    }
    regels.push_back(regel);
  }
  return regels;
}

TKorCheckList::TKorCheckList(TComponent* owner) : TScrollingWinControl(owner) {
  SetBorderStyle(bsSingle);
  VertScrollBar().Smooth = true;
}

int TKorCheckList::ImageKolomBreedte() { return imageKolomBreedte; }

std::string TKorCheckList::HintVan(int index) const {
  if (index >= 0 && index < hints_.Count() && !hints_[index].empty()) return hints_[index];
  if (index >= 0 && index <= 10) return KorStatusTekst[static_cast<size_t>(index)];
  return std::string();
}

int TKorCheckList::RegelHoogte() {
  TBitmap meet(32, 32);
  meet.Canvas().SetFont(Font());
  return meet.Canvas().TextHeight("M");
}

TCheckItem* TKorCheckList::VoegItemToe(const std::string& tekst, int32_t linkNr, const std::string& helpOnderwerp,
                                       bool highlight, int16_t imageIndex) {
  return Voeg(tekst, linkNr, std::string(), helpOnderwerp, highlight, imageIndex);
}

TCheckItem* TKorCheckList::VoegHyperlinkToe(const std::string& tekst, const std::string& hyperlink,
                                            const std::string& helpOnderwerp, bool highlight, int16_t imageIndex) {
  return Voeg(tekst, -1, hyperlink, helpOnderwerp, highlight, imageIndex);
}

TCheckItem* TKorCheckList::Voeg(const std::string& tekst, int32_t linkNr, const std::string& hyperlink,
                                const std::string& helpOnderwerp, bool highlight, int16_t imageIndex) {
  if (Count() >= MaxItems) return nullptr;
  auto* item = new TCheckItem;
  items_.Add(item);
  item->Tekst = tekst;
  item->LinkNr = linkNr;
  item->Hyperlink = hyperlink;
  item->HelpOnderwerp = helpOnderwerp;
  item->HelpLinkTekst = helpOnderwerp.empty() ? std::string() : HelpLinkTekst;
  item->ImageIndex = imageIndex;

  // The panel: the list's colours, flat, below the items before it.
  auto* p = Create<TPanel>(this);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetParent(this);
  p->SetParentColor(ParentColor());
  if (!ParentColor()) p->SetColor(Color());
  p->SetCaption("");
  p->SetBounds(0, inhoud_ - VertScrollBar().Position(), ClientWidth(), 1);
  item->Panel = p;

  if (Images) imageKolomBreedte = Images->Width() + 8;
  auto* im = Create<TImage>(this);
  im->SetParent(p);
  im->SetTransparent(true);
  im->SetCenter(true);
  im->SetBounds(0, 0, imageKolomBreedte, Images ? Images->Height() : 16);
  if (imageIndex != 0) {
    if (Images) {
      TBitmap beeld;
      if (Images->GetBitmap(imageIndex, beeld)) {
        if (Images->Transparant(imageIndex) != clNone) {
          // The image's bottom-left pixel gives its transparent colour.
          beeld.Canvas().SetPixel(0, beeld.Height() - 1, Images->Transparant(imageIndex));
        }
        im->SetPicture(beeld);
      }
    }
    std::string hint = HintVan(imageIndex);
    im->SetHint(hint);
    im->ShowHint = !hint.empty();
  }
  item->Image = im;

  auto* l = Create<TNewLabel>(this);
  l->SetParent(p);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->Font() = Font();
  bool link = linkNr >= 0 || !hyperlink.empty();
  l->SetLabelOpmaak(link ? loHtml : loNormaal);
  if (link) {
    l->MouseOverColor = HighlightedFontColor;
    l->OnClick = [this, item](TObject*) {
      if (OnHyperLinkCall) OnHyperLinkCall(item->LinkNr, item->Hyperlink);
    };
  }
  if (highlight) {
    l->SetTransparent(false);
    l->SetColor(IsDonkereKleur(KleurInvoer) ? RGB(0, 0, 139) : RGB(240, 240, 176));
  }
  item->TekstLabel = l;

  if (!helpOnderwerp.empty()) {
    auto* h = Create<TNewLabel>(this);
    h->SetParent(p);
    h->SetAutoSize(false);
    h->Font() = Font();
    h->SetLabelOpmaak(loHtml);
    h->MouseOverColor = HighlightedFontColor;
    h->SetCaption(HelpLinkTekst);
    h->SetHint(helpOnderwerp);
    h->ShowHint = true;
    h->OnClick = [this, item](TObject*) {
      HelpOnderwerp = item->HelpOnderwerp;
      if (auto* f = dynamic_cast<TKorBasisForm*>(GetParentForm(this))) f->ToonHelp();
    };
    item->HelpLabel = h;
  }
  Wikkel(*item);
  inhoud_ += p->Height();
  VertScrollBar().SetRange(inhoud_);
  laatsteBreedte_ = ClientWidth();
  return item;
}

void TKorCheckList::Wikkel(TCheckItem& item) {
  int breedte = ClientWidth() - imageKolomBreedte - 64;
  int rh = RegelHoogte();
  std::vector<std::string> regels = WikkelTekst(item.Tekst, Font(), breedte);
  item.GewikkeldeTekst.clear();
  std::string getoond;
  for (size_t i = 0; i < regels.size(); ++i) {
    item.GewikkeldeTekst += regels[i] + "\n\r";
    getoond += (i ? "\n" : "") + regels[i];
  }
  int tekstHoogte = rh * static_cast<int>(regels.size()) + VerticalSpacing;
  item.TekstLabel->SetCaption(getoond);
  item.TekstLabel->SetBounds(imageKolomBreedte, 0, std::max(0, ClientWidth() - imageKolomBreedte), tekstHoogte);
  int helpHoogte = 0;
  if (item.HelpLabel) {
    int n = static_cast<int>(WikkelTekst(item.HelpLinkTekst, Font(), breedte).size());
    helpHoogte = rh * n + VerticalSpacing - VerticalSpacing;
    item.HelpLabel->SetBounds(24, tekstHoogte - VerticalSpacing + 1, std::max(0, ClientWidth() - 24), helpHoogte);
  }
  item.Panel->SetBounds(item.Panel->Left(), item.Panel->Top(), ClientWidth(), tekstHoogte + helpHoogte);
}

void TKorCheckList::Stapel() {
  int y = -VertScrollBar().Position();
  for (int i = 0; i < Count(); ++i) {
    TPanel* p = Items(i)->Panel;
    p->SetBounds(0, y, ClientWidth(), p->Height());
    y += p->Height();
  }
}

void TKorCheckList::Resize() {
  TScrollingWinControl::Resize();
  if (ClientWidth() == laatsteBreedte_ || Count() == 0) return;
  laatsteBreedte_ = ClientWidth();
  inhoud_ = 0;
  for (int i = 0; i < Count(); ++i) {
    Wikkel(*Items(i));
    inhoud_ += Items(i)->Panel->Height();
  }
  Stapel();
  VertScrollBar().SetRange(inhoud_);
}

void TKorCheckList::MaakLeeg() {
  for (int i = Count() - 1; i >= 0; --i) Items(i)->Panel->Free();
  items_.Clear();
  inhoud_ = 0;
  VertScrollBar().SetRange(0);
}

bool TKorCheckList::AlsTekst(TStringList& lijst) const {
  lijst.Clear();
  for (int i = 0; i < Count(); ++i) {
    const TCheckItem* item = Items(i);
    char teken = ' ';
    switch (item->ImageIndex) {
      case 2: teken = 'i'; break;
      case 6: teken = 'c'; break;
      case 7: teken = '?'; break;
      case 8: teken = '!'; break;
      case 9: teken = 'X'; break;
      case 10: teken = '-'; break;
      default: break;
    }
    std::string tekst = item->GewikkeldeTekst;
    if (tekst.size() >= 2 && tekst.compare(tekst.size() - 2, 2, "\n\r") == 0) tekst.resize(tekst.size() - 2);
    std::string regel = std::string(1, teken) + " ";
    size_t p = 0;
    for (;;) {
      size_t e = tekst.find("\n\r", p);
      regel += tekst.substr(p, e == std::string::npos ? std::string::npos : e - p);
      lijst.Add(regel);
      if (e == std::string::npos) break;
      regel.clear();
      p = e + 2;
    }
    lijst.Add("");
  }
  return true;
}
