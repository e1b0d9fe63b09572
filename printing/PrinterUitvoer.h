// Output on a canvas: the printer (kind 2), PDF (kind 5) and the page image of
// the screen preview (kind 0 without list mode). Measures the page so that the
// character grid maps onto pixels, and draws fields, rules, shading and boxes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Printers.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"

// The page image of the open preview, which screen output draws on; set by
// the preview forms.
class TSchermBeeld {
 public:
  virtual ~TSchermBeeld() = default;
  // Places the image at (links, boven) with that size; its picture takes the size.
  virtual void Plaats(int links, int boven, int breedte, int hoogte) = 0;
  virtual platform::TAfdrukCanvas& Canvas() = 0;
  // Sends message 1446 with the scroll area's size to the preview window.
  virtual void StuurMaat(uintptr_t venster, intptr_t breedte, intptr_t hoogte) = 0;
  // The page is drawn (the output closes).
  virtual void Klaar() {}
};
constexpr unsigned SchermMaatBericht = 1446;

extern TSchermBeeld* SchermBeeld;
extern uintptr_t SchermAf;          // window handle of the page preview
extern int ZoomPercentage;
extern long double ZoomExtended;    // the zoom used in the arithmetic
extern std::string PrinterTitel;
extern std::string VasteLetter;
extern const std::array<const char*, 6> LettertypeReserves;
extern bool WysiwygAan;
extern platform::TAfdrukCanvas* OutputCanvas;

// What MeetPrinter found.
struct TPrinterMeting {
  platform::TPrinterMaten Printer;      // resolution, offsets, page in printer pixels
  int SchermResolutie = 96;
  int PaginaBreedteScherm = 0, PaginaHoogteScherm = 0, OffsetXScherm = 0, OffsetYScherm = 0;
  int RegelHoogteScherm = 0, LeadingScherm = 0;
  int RegelHoogtePrinter = 0, LeadingPrinter = 0;
  int TekenBreedtePrinter = 0;
  long double TekenBreedteScherm = 0;
};
extern TPrinterMeting Meting;
extern int RtfTekenWijdte, RtfRegelHoogte, RtfMargeLinks, RtfMargeBoven;

// Drawing values of the open output.
extern long double TekenBreedte;
extern int RegelHoogte;
extern int ArceerBand;

// Measures the page on the selected printer (or the standard page).
void MeetPrinter();
// Refreshes the printer list and selects the chosen printer again; asks
// whether to go on when it is gone. False on Abort or an error (reported).
bool ResetPrinter();
// Checks the font against the list, falling back on the reserves; false when
// the user cancels the warning.
bool KiesLettertype(std::vector<std::string>& lijst, std::string& naam);
void BerekenGlobalePrintervariabelen();
void ZetLettertype(const TRapportLettertype& font);
void PasUitvoerAan();
int KolomX(int kolom);
int KolomEindX(int kolom);
// Draws one field; alignment 0 left, 1 right, 2 centre, 3 fill; line 0 is the
// pen's line.
void PrintText(const std::string& tekst, int regel, int start, bool gearceerd, int uitlijning, int eind);
void HorizontaleLijn(int x1, int x2, int offset);
void TotaalLijn(int x1, int x2);
void ArceerRechthoek(int x1, int y1, int x2, int y2);
void TekenKaderLijnenOpCanvas(int kol1, int regel1, int kol2, int regel2, int stijl);
void VolgendeRegel();
void TussenRegelOpschuiven();
void WisPagina();
// A new printer page, begun when the next line or box is drawn (so the end of
// the last page leaves no empty page); the pen to the top left.
void NieuwePrinterPagina();
void KleinLettertype();
void NormaalLettertype();
// Picks the fixed-pitch font for plain-text layout; warns once per run when
// "Courier New" is missing.
void ControleerVasteLetter();
void ZetVasteLetter(TRapportLettertype& font);
// Whether PDF output is possible; errors reported, then false.
bool KanPdfPrinten();

// The canvas outputs as channels of the report engine.
class TCanvasUitvoer : public TUitvoerKanaal {
 public:
  explicit TCanvasUitvoer(int soort) : soort_(soort) {}
  bool Open() override;
  void Sluit() override;
  void StuurRegel(const std::string& regel) override;
  void EindePagina(int rest) override;
  void TekenKaderLijnen(int kol1, int regel1, int kol2, int regel2, int stijl) override;
  int HuidigeRegel() const override;
  void Afbreken() override;
  bool EindePaginaBijEinde() const override { return soort_ == uvScherm; }

 private:
  // Begins the page NieuwePrinterPagina left pending.
  void BeginWachtendePagina();
  int soort_;
  bool documentBegonnen_ = false;
};

// Module start of the output state.
void PrinterUitvoerStart();
