/*
 * Draws the 16 by 16 pictures of the shared image lists in memory when the image module is
 * constructed. Fixed tables say which picture belongs at which index; Vul walks the indices of a
 * list, looks up the entry and has Teken paint it, either as an icon of the desktop's theme or,
 * through Schijf, as a coloured disc with a white symbol. Indices without an entry still get an
 * empty picture, so a picture's place in the list equals its index in the table. MaakKorImages has
 * to run before dmKorImages is used.
 */
#include "controls/KorImages.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "platform/Graphics.h"

using namespace platform;

TdmKorImages* dmKorImages = nullptr;

namespace {

// A symbol as rows of pixels, '#' drawn; at most 8 by 8, centred on the disc.
using Symbool = std::initializer_list<const char*>;

// One picture: the icon of the desktop's theme by these names (nullptr ends
// the list), else a filled disc in a colour with a symbol on it.
struct Pictogram {
  // The place in the image list, not in the table: entries may leave gaps, and one at or beyond
  // the count given to Vul is never drawn.
  int index;
  // Must differ from Achtergrond, or the disc would be masked away, and contrast with the white
  // symbol.
  TColor kleur;
  Symbool symbool;
  // The second name counts only when the first is set; with the first nullptr the theme is not
  // asked and the disc is drawn.
  std::array<const char*, 2> thema = {nullptr, nullptr};
};

// The background of every picture, left out when it is drawn.
constexpr TColor Achtergrond = clFuchsia;

// ---- Symbols -------------------------------------------------------------------
const Symbool Vink = {".......", "......#", ".....##", "#...##.", "##.##..", ".###...", "..#...."};
const Symbool Kruis = {"##..##", ".####.", "..##..", "..##..", ".####.", "##..##"};
const Symbool KleinKruis = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
const Symbool Min = {"######", "######"};
const Symbool Plus = {"..#..", "..#..", "#####", "..#..", "..#.."};
const Symbool Ring = {".###.", "#...#", "#...#", "#...#", ".###."};
const Symbool Punt = {"##", "##"};
const Symbool Ster = {"#.#.#", ".###.", "#####", ".###.", "#.#.#"};
const Symbool IsGelijk = {"#####", ".....", ".....", "#####"};
const Symbool Vooruit = {"##...", ".##..", "..##.", "...##", "..##.", ".##..", "##..."};
const Symbool Terug = {"...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##"};
const Symbool Vraag = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
const Symbool Uitroep = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
const Symbool Info = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};
const Symbool En = {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"};
const Symbool LetterA = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
const Symbool LetterB = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
const Symbool LetterF = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
const Symbool LetterL = {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
const Symbool LetterN = {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
const Symbool LetterO = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
const Symbool LetterP = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
const Symbool LetterS = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
const Symbool LetterU = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
const Symbool LetterW = {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"};
const Symbool Kleinb = {"#....", "#....", "####.", "#...#", "#...#", "####."};
const Symbool Kleinc = {".###.", "#....", "#....", "#....", ".###."};
const Symbool Kleind = {"....#", "....#", ".####", "#...#", "#...#", ".####"};
const Symbool Kleinp = {"####.", "#...#", "#...#", "####.", "#....", "#...."};
const Symbool Kleinv = {"#...#", "#...#", ".#.#.", ".#.#.", "..#.."};

// Warning icons by level.
const Pictogram Waarschuwingen[] = {
    {1, clGray, LetterA},
    {2, RGB(0, 90, 200), Info, {"dialog-information"}},
    {3, RGB(0, 140, 0), Vink},
    {4, clGray, Ring},
    {5, RGB(0, 140, 0), Plus},
    {6, RGB(230, 120, 0), Kleinc},
    {7, RGB(200, 160, 0), Vraag, {"dialog-question"}},
    {8, RGB(230, 120, 0), Uitroep, {"dialog-warning"}},
    {9, RGB(200, 0, 0), Kruis, {"dialog-error"}},
    {10, clGray, Min},
};

// Button glyphs at the indices the picture buttons use; the others are empty.
const Pictogram Knoppen[] = {
    {0, clGray, Min},
    {4, RGB(60, 60, 60), LetterP, {"document-print"}},
    {7, RGB(200, 0, 0), Kruis, {"dialog-cancel"}},
    {10, RGB(0, 110, 180), IsGelijk, {"accessories-calculator"}},
    {11, RGB(150, 100, 0), LetterB, {"system-file-manager"}},
    {12, RGB(0, 130, 130), Vooruit},
    {14, RGB(0, 90, 200), LetterF},
    {15, clGray, LetterF},
    {16, RGB(200, 0, 0), LetterS, {"process-stop"}},
    {17, clGray, Punt},
    {19, RGB(0, 90, 200), Vraag, {"help-contents", "help-browser"}},
    {22, RGB(90, 90, 90), Ster, {"preferences-system"}},
    {27, RGB(0, 130, 0), En, {"insert-link"}},
    {29, RGB(200, 0, 0), LetterN},
    {31, RGB(0, 130, 0), Plus, {"document-new"}},
    {34, RGB(0, 140, 0), Vink, {"dialog-ok"}},
    {36, RGB(0, 130, 0), Ring, {"changes-allow"}},
    {37, RGB(200, 0, 0), En},
    {38, RGB(150, 100, 0), LetterO, {"document-open"}},
    {45, RGB(120, 0, 0), KleinKruis, {"window-close"}},
    {51, RGB(0, 110, 180), LetterU},
    {53, RGB(120, 80, 0), LetterL, {"changes-prevent"}},
    {54, RGB(200, 0, 0), Min, {"edit-delete"}},
    {58, RGB(0, 90, 200), Vooruit, {"go-next"}},
    {61, RGB(0, 90, 200), Terug, {"go-previous"}},
    {63, RGB(0, 110, 180), LetterW, {"document-edit"}},
};

// One more than the highest index in Knoppen, 63. A glyph with a higher index needs this raised
// too, otherwise Vul stops before reaching it.
constexpr int AantalKnopGlyphs = 64;

// The third type, "o", is drawn with Ring, which is 5 rows high like a small letter; LetterO is
// the 7-row capital.
const Pictogram KlantTypen[] = {
    {0, RGB(0, 90, 200), Kleinp},
    {1, RGB(0, 130, 130), Kleind},
    {2, RGB(0, 130, 0), Ring},
    {3, RGB(150, 100, 0), Kleinv},
    {4, RGB(120, 80, 0), Kleinb},
};

// Pen and brush share the colour, so the disc has no visible outline. The ellipse stays within 1
// to 15, which leaves the corners in the background colour.
void Schijf(TCanvas& c, const Pictogram& p) {
  c.Brush().Color = p.kleur;
  c.Pen().Color = p.kleur;
  c.Ellipse(1, 1, 15, 15);
  const int hoogte = static_cast<int>(p.symbool.size());
  // Centres by whole pixels: Vink with 7 rows starts at y = (16 - 7) / 2 = 4 and ends at 10, Min
  // with 2 rows fills 7 and 8. An odd size therefore lies half a pixel towards the top left.
  int y = (16 - hoogte) / 2;
  for (const char* regel : p.symbool) {
    // Each row is centred by its own length, so the rows of one symbol must be equally long or
    // they shift against each other.
    const int breedte = static_cast<int>(std::strlen(regel));
    for (int x = 0; x < breedte; ++x)
      if (regel[x] == '#') c.SetPixel((16 - breedte) / 2 + x, y, clWhite);
    ++y;
  }
}

// Paints the background first, in the colour AddMasked later leaves out. A null p stops there,
// which makes the picture wholly transparent.
void Teken(TBitmap& b, const Pictogram* p) {
  b.SetSize(16, 16);
  TCanvas& c = b.Canvas();
  c.Brush().Style = bsSolid;
  c.Brush().Color = Achtergrond;
  c.FillRect(Rect(0, 0, 16, 16));
  if (!p) return;
  // The name list passed has two places, so a missing second name is filled with the first again.
  // When the theme yields no icon the result is false and the disc below takes over.
  if (p->thema[0] && ThemaPictogram({p->thema[0], p->thema[1] ? p->thema[1] : p->thema[0]}, b, Achtergrond)) {
    // The buttons take the lower left pixel as the transparent colour.
    c.SetPixel(0, 15, Achtergrond);
    return;
  }
  Schijf(c, *p);
}

// Appends aantal pictures in index order. For Knoppen, 0 gives Min, 1 to 3 find no entry and
// become empty pictures, and 4 gives the print glyph; skipping the empty ones would shift all
// later indices.
template <size_t N>
void Vul(TImageList& lijst, const Pictogram (&tabel)[N], int aantal) {
  for (int i = 0; i < aantal; ++i) {
    const Pictogram* p = nullptr;
    // The search does not stop at a match, so of two entries with the same index the last one
    // counts.
    for (const auto& t : tabel)
      if (t.index == i) p = &t;
    // Also at twice the size, for screens of a higher pixel ratio.
    TBitmap b, hoog(0, 0, 2.0);
    // Both bitmaps are painted with the same 16 by 16 coordinates; the factor 2.0 belongs to hoog
    // itself.
    Teken(b, p);
    Teken(hoog, p);
    lijst.AddMasked(b, Achtergrond, &hoog);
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
  // The table starts at 1, so a count of 11 gives an empty picture 0 and makes the image number
  // equal to the warning level.
  Vul(*imlWaarschuwingen, Waarschuwingen, 11);
  Vul(*imlButtonGlyphs, Knoppen, AantalKnopGlyphs);
  Vul(*imlKlantTypen, KlantTypen, 5);
}

// A second call keeps the existing instance. It has no owner, so VrijKorImages has to free it;
// since that also resets the pointer, a later call can build a new one.
void MaakKorImages() {
  if (!dmKorImages) dmKorImages = Create<TdmKorImages>(nullptr);
}

void VrijKorImages() { FreeAndNil(dmKorImages); }
