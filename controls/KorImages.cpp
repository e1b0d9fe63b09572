#include "controls/KorImages.h"

#include <array>
#include <string>

#include "platform/Graphics.h"

using namespace platform;

TdmKorImages* dmKorImages = nullptr;

namespace {

// One picture: a filled disc in a colour with a symbol on it.
struct Pictogram {
  int index;
  TColor kleur;
  const char* teken;
};

// The background of every picture, left out when it is drawn.
constexpr TColor Achtergrond = clFuchsia;

// Warning icons by level.
constexpr std::array<Pictogram, 10> Waarschuwingen = {{
    {1, clGray, "A"},
    {2, RGB(0, 90, 200), "i"},
    {3, RGB(0, 140, 0), "v"},
    {4, clGray, "o"},
    {5, RGB(0, 140, 0), "+"},
    {6, RGB(230, 120, 0), "c"},
    {7, RGB(200, 160, 0), "?"},
    {8, RGB(230, 120, 0), "!"},
    {9, RGB(200, 0, 0), "X"},
    {10, clGray, "-"},
}};

// Button glyphs at the indices the picture buttons use; the others are empty.
constexpr std::array<Pictogram, 26> Knoppen = {{
    {0, clGray, "-"},           {4, RGB(60, 60, 60), "P"},  {7, RGB(200, 0, 0), "X"},
    {10, RGB(0, 110, 180), "="}, {11, RGB(150, 100, 0), "B"}, {12, RGB(0, 130, 130), ">"},
    {14, RGB(0, 90, 200), "F"},  {15, clGray, "F"},           {16, RGB(200, 0, 0), "S"},
    {17, clGray, "."},           {19, RGB(0, 90, 200), "?"},  {22, RGB(90, 90, 90), "*"},
    {27, RGB(0, 130, 0), "&"},   {29, RGB(200, 0, 0), "N"},   {31, RGB(0, 130, 0), "+"},
    {34, RGB(0, 140, 0), "v"},   {36, RGB(0, 130, 0), "o"},   {37, RGB(200, 0, 0), "&"},
    {38, RGB(150, 100, 0), "O"}, {45, RGB(120, 0, 0), "x"},   {51, RGB(0, 110, 180), "U"},
    {53, RGB(120, 80, 0), "L"},  {54, RGB(200, 0, 0), "-"},   {58, RGB(0, 90, 200), ">"},
    {61, RGB(0, 90, 200), "<"},  {63, RGB(0, 110, 180), "W"},
}};

constexpr int AantalKnopGlyphs = 64;

constexpr std::array<Pictogram, 5> KlantTypen = {{
    {0, RGB(0, 90, 200), "p"},
    {1, RGB(0, 130, 130), "d"},
    {2, RGB(0, 130, 0), "o"},
    {3, RGB(150, 100, 0), "v"},
    {4, RGB(120, 80, 0), "b"},
}};

void Teken(TBitmap& b, const Pictogram* p) {
  b.SetSize(16, 16);
  TCanvas& c = b.Canvas();
  c.Brush().Style = bsSolid;
  c.Brush().Color = Achtergrond;
  c.FillRect(Rect(0, 0, 16, 16));
  if (!p) return;
  c.Brush().Color = p->kleur;
  c.Pen().Color = p->kleur;
  c.Ellipse(1, 1, 15, 15);
  c.Brush().Style = bsClear;
  c.Font().SetName("Arial");
  c.Font().SetHeight(-10);
  c.Font().SetStyle(fsBold);
  c.Font().SetColor(clWhite);
  TRect r = Rect(1, 1, 15, 15);
  c.DrawText(p->teken, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

template <size_t N>
void Vul(TImageList& lijst, const std::array<Pictogram, N>& tabel, int aantal) {
  for (int i = 0; i < aantal; ++i) {
    const Pictogram* p = nullptr;
    for (const auto& t : tabel)
      if (t.index == i) p = &t;
    TBitmap b;
    Teken(b, p);
    lijst.AddMasked(b, Achtergrond);
  }
}

}  // namespace

TdmKorImages::TdmKorImages(TComponent* owner)
    : TComponent(owner),
      imlWaarschuwingen(Create<TImageList>(this)),
      imlButtonGlyphs(Create<TImageList>(this)),
      imlKlantTypen(Create<TImageList>(this)),
      imlEkaStatussen(Create<TImageList>(this)) {
  imlWaarschuwingen->SetName("imlWaarschuwingen");
  imlButtonGlyphs->SetName("imlButtonGlyphs");
  imlKlantTypen->SetName("imlKlantTypen");
  imlEkaStatussen->SetName("imlEkaStatussen");
  Vul(*imlWaarschuwingen, Waarschuwingen, 11);
  Vul(*imlButtonGlyphs, Knoppen, AantalKnopGlyphs);
  Vul(*imlKlantTypen, KlantTypen, 5);
}

void MaakKorImages() {
  if (!dmKorImages) dmKorImages = Create<TdmKorImages>(nullptr);
}

void VrijKorImages() { FreeAndNil(dmKorImages); }
