/*
 * Draws report lines on a printer, PDF or screen canvas and measures the sizes this needs.
 * TCanvasUitvoer::Open prepares the canvas and calls PasUitvoerAan, which runs MeetPrinter and
 * then BerekenGlobalePrintervariabelen; TekenBreedte and RegelHoogte from there set the positions
 * on the page. StuurRegel hands a line to PrintVeldenRegel, which calls back into TCanvasRegel for
 * fields and codes, or draws it flat in text mode. The pen position carries the vertical progress
 * from line to line. A page end is remembered and carried out at the next drawing.
 */
#include "printing/PrinterUitvoer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "framework/core/Bestanden.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "printing/PdfWriter.h"
#include "printing/RegelCodes.h"
#include "printing/VeldenRegel.h"
#include "printing/WinRtf.h"

// Must be set, together with SchermAf, before the screen output opens; PasUitvoerAan throws when
// either is missing.
TSchermBeeld* SchermBeeld = nullptr;
uintptr_t SchermAf = 0;
int ZoomPercentage = 100;
// The exact zoom, used for fonts, character width and line height. ZetLettertype adjusts it to the
// font size really used, while ZoomPercentage is the whole number that scales the page image.
long double ZoomExtended = 100;
std::string PrinterTitel;
std::string VasteLetter;
// The order is the order of preference in KiesLettertype.
const std::array<const char*, 6> LettertypeReserves = {"Arial",       "Times New Roman", "Tahoma",
                                                       "Verdana",     "Courier New",     "Microsoft Sans Serif"};
bool WysiwygAan = true;
// Points to a canvas owned by the printer or by SchermBeeld. Null means that there is nothing to
// draw on, and Canvas() then throws.
platform::TAfdrukCanvas* OutputCanvas = nullptr;
TPrinterMeting Meting;
int RtfTekenWijdte, RtfRegelHoogte, RtfMargeLinks, RtfMargeBoven;
long double TekenBreedte = 0;
int RegelHoogte = 0;
int ArceerBand = 0;

namespace {

bool FontVet = false, FontCursief = false;  // the report font itself
bool PaginaWacht = false;  // a new printer page starts at the next drawing
bool VasteLetterGemeld = false;
int PenBreedte = 1;

constexpr int32_t Wit = 0xFFFFFF;
constexpr int32_t Zwart = 0;

// Puts the tint in all three colour bytes, so 192 (0xC0) gives 0xC0C0C0. The tint must lie between
// 0 and 255.
int32_t Grijs(int tint) { return tint | (tint << 8) | (tint << 16); }

// a x b, refusing what leaves the 32-bit range.
int Maal(int64_t a, int64_t b) {
  // Two int values multiplied in 64 bits cannot overflow, so the range can be checked on the true
  // product afterwards.
  int64_t p = a * b;
  if (p > std::numeric_limits<int32_t>::max() || p < std::numeric_limits<int32_t>::min())
    throw platform::ERangeError("Overloop bij het meten van de printer");
  return static_cast<int>(p);
}
// Whole division that drops the remainder. A zero divisor becomes an exception that callers can
// catch, where the bare division would be undefined behaviour.
int Deel(int a, int b) {
  if (b == 0) throw platform::ERangeError("Deling door nul bij het meten van de printer");
  return a / b;
}

platform::TAfdrukCanvas& Canvas() {
  if (!OutputCanvas) throw platform::Exception("PrintText: not Assigned(OutputCanvas)");
  return *OutputCanvas;
}

platform::TAfdrukFont NaarFont(const TRapportLettertype& f) {
  platform::TAfdrukFont a;
  a.Naam = f.Naam;
  a.Grootte = f.Grootte;
  a.Vet = f.Vet;
  a.Cursief = f.Cursief;
  a.Onderstreept = f.Onderstreept;
  a.VastePitch = TekstModus && !VasteLetter.empty() && f.Naam == VasteLetter;
  a.Kleur = Zwart;
  return a;
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int Rond(long double x) { return static_cast<int>(std::nearbyint(x)); }

const std::string MeetHint =
    "\r\n\r\nGa naar in menu Bestand naar Afdrukinstellingen, \r\nen verwijder het vinkje bij \r\n"
    "\"De papierafmetingen van de printer gebruiken\"";

bool InLijst(const std::vector<std::string>& lijst, const std::string& naam) {
  for (const std::string& n : lijst)
    if (platform::SameText(n, naam)) return true;
  return false;
}

}  // namespace

// ---- measuring --------------------------------------------------------------

void MeetPrinter() {
  platform::TPrinter& pr = platform::Printer();
  platform::TPrinterOrientatie orientatie = platform::poPortrait;
  try {
    if (pr.KanOrientatie()) orientatie = pr.Orientatie();
  } catch (const std::exception&) {
  }
  const bool liggend = orientatie == platform::poLandscape;
  // The fallback page at 600 dots per inch; landscape swaps width and height. It is also the page
  // used when WysiwygAan is off, and then the printer's own sizes are not asked for.
  const platform::TPrinterMaten standaard{600, 600, 100, 100, liggend ? 6831 : 4687, liggend ? 4687 : 6831};
  platform::TPrinterMaten m = standaard;
  if (WysiwygAan) {
    try {
      platform::TPrinterMaten d;
      try {
        d = pr.Maten();
      } catch (const std::exception& e) {
        throw platform::Exception(std::string("Kon Printer Device Context niet maken:\r\n") + e.what());
      }
      // The limits keep the resolutions usable as divisors further on. One bad value rejects the
      // whole set, so m never mixes printer values with fallback values.
      if (d.ResolutieY < 72 || d.ResolutieY > 10000) throw platform::Exception("PrinterYResolutie: " + IntNaarStr(d.ResolutieY));
      if (d.ResolutieX < 72 || d.ResolutieX > 10000) throw platform::Exception("PrinterXResolutie: " + IntNaarStr(d.ResolutieX));
      if (d.OffsetX < 0) throw platform::Exception("PrinterXmarge: " + IntNaarStr(d.OffsetX));
      if (d.OffsetY < 0) throw platform::Exception("PrinterYmarge: " + IntNaarStr(d.OffsetY));
      m = d;
    } catch (const std::exception& e) {
      m = standaard;
      MeldFout(std::string("Fout bij ophalen gegevens printer:\r\n") + e.what() + MeetHint);
    }
  }
  TPrinterMeting r;
  r.Printer = m;
  r.SchermResolutie = pr.SchermResolutie();
  const platform::TAfdrukFont standaardFont = NaarFont(RapportLettertypen[rfStandaard]);
  {
    // Line height is measured on a canvas at screen resolution and later converted to printer
    // dots, while the character width is measured at printer resolution and converted to the
    // screen.
    auto scherm = pr.MeetCanvas(r.SchermResolutie, r.SchermResolutie);
    scherm->Font = standaardFont;
    platform::TAfdrukMetriek tm;
    if (scherm->TextMetrics(tm)) {
      r.RegelHoogteScherm = tm.Hoogte + tm.ExterneLeading;
      r.LeadingScherm = tm.ExterneLeading;
    } else {
      // Without text metrics the room for accents stands in for the leading, and a string with
      // both accents and descenders gives the full line height.
      r.LeadingScherm = scherm->TextHeight("Å") - scherm->TextHeight("A");
      r.RegelHoogteScherm = scherm->TextHeight("Åp)j");
    }
  }
  {
    auto printer = pr.MeetCanvas(m.ResolutieX, m.ResolutieY);
    printer->Font = standaardFont;
    // The difference between two digits and one is the advance of a single digit; any extra width
    // at the ends of the text cancels out.
    r.TekenBreedtePrinter = printer->TextWidth("88") - printer->TextWidth("8");
  }
  // The RTF sizes are in 1440ths of an inch: an offset of 100 dots at 600 per inch gives 100 *
  // 1440 / 600 = 240.
  RtfMargeLinks = Deel(Maal(m.OffsetX, 1440), m.ResolutieX);
  RtfMargeBoven = Deel(Maal(m.OffsetY, 1440), m.ResolutieY);
  RtfTekenWijdte = Rond(static_cast<long double>(Maal(r.TekenBreedtePrinter, 1440)) / m.ResolutieX);
  RtfRegelHoogte = Deel(Maal(r.RegelHoogteScherm, 1440), r.SchermResolutie);
  r.PaginaBreedteScherm = Deel(Maal(m.PaginaBreedte, r.SchermResolutie), m.ResolutieX);
  r.PaginaHoogteScherm = Deel(Maal(m.PaginaHoogte, r.SchermResolutie), m.ResolutieY);
  r.OffsetXScherm = Deel(Maal(m.OffsetX, r.SchermResolutie), m.ResolutieX);
  r.OffsetYScherm = Deel(Maal(m.OffsetY, r.SchermResolutie), m.ResolutieY);
  // With the fallback portrait page and a screen of 96 dots per inch, the height is 6831 * 96 /
  // 600 = 1092 pixels. A line height of 16 then gives 68 lines per page.
  RegelsPerPagina = Deel(r.PaginaHoogteScherm, r.RegelHoogteScherm);
  r.TekenBreedteScherm = static_cast<long double>(Maal(r.SchermResolutie, r.TekenBreedtePrinter)) / m.ResolutieX;
  r.RegelHoogtePrinter = Deel(Maal(r.RegelHoogteScherm, m.ResolutieY), r.SchermResolutie);
  r.LeadingPrinter = Deel(Maal(r.LeadingScherm, m.ResolutieY), r.SchermResolutie);
  // Meting is replaced in one go at the end, so an overflow or a division by zero above leaves the
  // previous measurement whole.
  Meting = r;
}

bool ResetPrinter() {
  try {
    platform::TPrinter& pr = platform::Printer();
    const std::string oud = pr.PrinterNaam();
    pr.Refresh();
    // If the old printer has gone from the refreshed list, index -1 is set and the name that
    // results is compared with the old one. A difference is put to the user, and Abort makes the
    // caller stop before a document is started.
    if (!pr.KiesPrinter(oud)) pr.SetPrinterIndex(-1);
    const std::string nieuw = pr.PrinterNaam();
    if (nieuw != oud) {
      int antwoord = ToonMelding("De gekozen printer (" + oud + ") is niet beschikbaar.\r\nAfgedrukt wordt op " + nieuw,
                                 platform::mtWarning, platform::Knoppen({platform::mbOK, platform::mbAbort}), 0);
      return antwoord != platform::mrAbort;
    }
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ResetPrinter\r\n") + e.what());
    return false;
  }
}

// Makes sure that naam is in lijst and asks the user to accept a replacement; Cancel gives false.
// An empty list is filled with the reserves for the caller too. A font that is present passes
// without a message.
bool KiesLettertype(std::vector<std::string>& lijst, std::string& naam) {
  std::string melding;
  bool gewijzigd = false;
  if (lijst.empty()) {
    melding = "Geen enkel lettertype gevonden. \r\nIs er een printer aangesloten?";
    for (const char* r : LettertypeReserves) lijst.emplace_back(r);
    gewijzigd = true;
  } else {
    melding = "Het gekozen lettertype " + naam + " is niet beschikbaar. ";
    // The list is checked again before each step, so the loop stops at the first reserve that is
    // present. If just Tahoma is available, naam becomes Arial, then Times New Roman, then Tahoma.
    for (size_t i = 0; i < LettertypeReserves.size() && !InLijst(lijst, naam); ++i) {
      naam = LettertypeReserves[i];
      gewijzigd = true;
    }
  }
  // Only without any reserve the list's first font.
  if (!InLijst(lijst, naam)) {
    naam = lijst.front();
    gewijzigd = true;
  }
  if (gewijzigd) {
    int antwoord = ToonMelding(melding + "\r\nAls lettertype wordt gebruikt " + naam, platform::mtWarning,
                               platform::mbOKCancel, 0);
    if (antwoord == platform::mrCancel) return false;
  }
  return true;
}

// ---- drawing values and fonts -----------------------------------------------

void ZetLettertype(const TRapportLettertype& font) {
  platform::TAfdrukCanvas& c = Canvas();
  platform::TAfdrukFont f = NaarFont(font);
  if (UitvoerSoort == uvScherm && font.Grootte > 0) {
    // The small addition keeps a product just under a whole number from losing a point. Size 10 at
    // zoom 200 gives 20, is limited to 16, and both zoom values become 160. At zoom 125 it gives
    // 12, ZoomExtended becomes 120 and ZoomPercentage stays 125.
    int grootte = static_cast<int>(font.Grootte * ZoomExtended / 100 + 0.0001L);
    const int begrensd = std::clamp(grootte, 5, 16);
    ZoomExtended = static_cast<long double>(begrensd) / font.Grootte * 100;
    if (begrensd != grootte) ZoomPercentage = static_cast<int>(ZoomExtended + 0.0001L);
    f.Grootte = begrensd;
  }
  c.Font = f;
  // Remembered so that the codes VetUit and CursiefUit do not take away bold or italic that
  // belongs to the font itself.
  FontVet = f.Vet;
  FontCursief = f.Cursief;
}

void BerekenGlobalePrintervariabelen() {
  if (UitvoerSoort == uvRtf) return;
  if (UitvoerSoort == uvScherm) {
    TekenBreedte = ZoomExtended / 100 * Meting.TekenBreedteScherm;
    RegelHoogte = static_cast<int>(Meting.RegelHoogteScherm * ZoomExtended / 100);
    ArceerBand = static_cast<int>(Meting.LeadingScherm * ZoomExtended / 100);
  } else if (UitvoerSoort == uvPrinter || UitvoerSoort == uvPdf) {
    TekenBreedte = Meting.TekenBreedtePrinter;
    RegelHoogte = Meting.RegelHoogtePrinter;
    ArceerBand = Meting.LeadingPrinter;
  } else {
    ToonMelding("Foute aanroep van BerekenGlobalePrintervariabelen", platform::mtError, platform::mbOKOnly, 0);
  }
  ZetLettertype(RapportLettertypen[rfStandaard]);
  // ZetLettertype may just have changed ZoomExtended, so the screen sizes are worked out again to
  // match the font that was really set.
  if (UitvoerSoort == uvScherm) {
    TekenBreedte = ZoomExtended / 100 * Meting.TekenBreedteScherm;
    RegelHoogte = static_cast<int>(Meting.RegelHoogteScherm * ZoomExtended / 100);
    ArceerBand = static_cast<int>(Meting.LeadingScherm * ZoomExtended / 100);
  }
  platform::TAfdrukCanvas& c = Canvas();
  // Lines grow with the text: a line height of 100 gives a pen of 10 for a bold standard font and
  // 6 otherwise, with 1 as the minimum.
  PenBreedte = std::max(RapportLettertypen[rfStandaard].Vet ? RegelHoogte / 10 : RegelHoogte / 16, 1);
  c.Pen.Kleur = c.Font.Kleur;
  c.Pen.Breedte = PenBreedte;
}

void PasUitvoerAan() {
  // Outputopen must already be true when Open runs. Otherwise nothing is measured here, and for
  // the screen OutputCanvas stays null, so the WisPagina that follows throws.
  if (!Outputopen) return;
  MeetPrinter();
  if (UitvoerSoort == uvScherm) {
    const int b = static_cast<int>(Meting.PaginaBreedteScherm * ZoomPercentage / 100);
    const int h = static_cast<int>(Meting.PaginaHoogteScherm * ZoomPercentage / 100);
    const int l = static_cast<int>(Meting.OffsetXScherm * ZoomPercentage / 100);
    const int t = static_cast<int>(Meting.OffsetYScherm * ZoomPercentage / 100);
    if (SchermAf == 0) throw platform::Exception("SchermAf niet aanwezig!");
    if (!SchermBeeld) throw platform::Exception("Geen paginabeeld aanwezig");
    // The scroll area gets the page offset on both sides: a page 750 wide with an offset of 16
    // needs 782, and the image is placed at 16.
    SchermBeeld->StuurMaat(SchermAf, b + 2 * l, h + 2 * t);
    SchermBeeld->Plaats(l, t, b, h);
    OutputCanvas = &SchermBeeld->Canvas();
  }
  if (UitvoerSoort != uvRtf) BerekenGlobalePrintervariabelen();
}

void KleinLettertype() {
  if (TekstModus || KleinLetter) return;
  if (UitvoerSoort != uvScherm && UitvoerSoort != uvPrinter && UitvoerSoort != uvRtf && UitvoerSoort != uvPdf) return;
  // The size has to change before PasUitvoerAan, which measures with this font and so also renews
  // RegelsPerPagina. The KleinLetter flag stops a second call from shrinking it again, and
  // NormaalLettertype adds the same 2 points back.
  RapportLettertypen[rfStandaard].Grootte -= 2;
  KleinLetter = true;
  PasUitvoerAan();
  if (UitvoerSoort == uvRtf) WinRtf.KleinerLettertype();
}

void NormaalLettertype() {
  if (TekstModus || !KleinLetter) return;
  if (UitvoerSoort != uvScherm && UitvoerSoort != uvPrinter && UitvoerSoort != uvRtf && UitvoerSoort != uvPdf) return;
  RapportLettertypen[rfStandaard].Grootte += 2;
  KleinLetter = false;
  PasUitvoerAan();
  if (UitvoerSoort == uvRtf) WinRtf.GroterLettertype();
}

void ZetVasteLetter(TRapportLettertype& font) { font = TRapportLettertype{VasteLetter, 10, false, false, false}; }

// Picks the fixed-width font for text mode and sets the margins that go with it. If the font list
// cannot be read it stays empty, and the last branch applies: no fixed font and no left margin.
void ControleerVasteLetter() {
  std::vector<std::string> fonts;
  try {
    fonts = platform::Printer().Fonts();
  } catch (const std::exception&) {
  }
  if (InLijst(fonts, "Courier New")) {
    VasteLetter = "Courier New";
    LinkerMargeTekst = std::string(9, ' ');
  } else if (InLijst(fonts, "Courier")) {
    VasteLetter = "Courier";
    BovenMarge = 2;
    OnderMarge = 0;
    LinkerMargeTekst = "  ";
  } else {
    VasteLetter.clear();
    BovenMarge = 2;
    OnderMarge = 0;
    LinkerMargeTekst.clear();
  }
  // The screen's families are the printer's here: one list serves both.
  if (!InLijst(fonts, "Courier New") && !VasteLetterGemeld) {
    VasteLetterGemeld = true;
    ToonMelding(
        "Het lettertype \"Courier New\" is niet meer op uw PC aanwezig.\r\nVoor een optimale afdruk dient u dit "
        "lettertype opnieuw te\r\ninstalleren vanaf de Windows-CD",
        platform::mtWarning, platform::mbOKOnly, 0);
  }
}

bool KanPdfPrinten() {
  try {
    return PdfWriter.PdfPrinterAanwezig();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in KanPdfPrinten: \r\n") + e.what());
    return false;
  }
}

// ---- drawing ----------------------------------------------------------------

int KolomX(int kolom) { return Rond((kolom - 1) * TekenBreedte) + 1; }
int KolomEindX(int kolom) { return Rond(kolom * TekenBreedte); }

// The pen ends at x2 on its original height, so a second call with another offset starts from the
// same line. TotaalLijn uses this for its double line.
void HorizontaleLijn(int x1, int x2, int offset) {
  platform::TAfdrukCanvas& c = Canvas();
  const int y = c.PenPos().Y;
  c.MoveTo(x1, y + offset);
  c.LineTo(x2, y + offset);
  c.MoveTo(x2, y);
}

void TotaalLijn(int x1, int x2) {
  platform::TAfdrukCanvas& c = Canvas();
  if (TotaalLijnSoort == 1) {
    HorizontaleLijn(x1, x2, 0);
    HorizontaleLijn(x1, x2, 2 * c.Pen.Breedte);
  } else if (TotaalLijnSoort == 2) {
    const int oud = c.Pen.Breedte;
    c.Pen.Breedte = 2 * oud;
    HorizontaleLijn(x1, x2, 0);
    c.Pen.Breedte = oud;
  }
}

void ArceerRechthoek(int x1, int y1, int x2, int y2) {
  // Tint 255 is white, so there is nothing to fill.
  if (GrijsTint == 255) return;
  platform::TAfdrukCanvas& c = Canvas();
  c.Brush = platform::TAfdrukBrush{Grijs(GrijsTint), true};
  // FillRect leaves out the right and bottom edge, so one is added to include x2 and y2.
  c.FillRect(platform::Rect(x1, y1, x2 + 1, y2 + 1));
  c.Brush = platform::TAfdrukBrush{Wit, true};
}

void PrintText(const std::string& invoer, int regel, int start, bool gearceerd, int uitlijning, int eind) {
  platform::TAfdrukCanvas& c = Canvas();
  std::string tekst = invoer;
  auto trimRechts = [&] { tekst = TrimRechts(tekst); };
  auto trimLinks = [&] { tekst = TrimLinks(tekst); };
  const int y = regel != 0 ? regel * RegelHoogte : c.PenPos().Y;
  const int penX = c.PenPos().X;
  int x = KolomX(start);
  // Alignment 3 fills the field. The first character alone decides on a drawn line: '-' single,
  // '=' twice as thick, TotaalTeken the total line. Other text is repeated.
  if (uitlijning == 3) {
    const int x2 = KolomEindX(eind);
    if (!tekst.empty() && tekst[0] == '-') {
      c.MoveTo(penX, y);
      HorizontaleLijn(x, x2, RegelHoogte / 2);
      return;
    }
    if (!tekst.empty() && tekst[0] == '=') {
      const int oud = c.Pen.Breedte;
      c.Pen.Breedte = 2 * oud;
      c.MoveTo(penX, y);
      HorizontaleLijn(x, x2, RegelHoogte / 2);
      c.Pen.Breedte = oud;
      return;
    }
    if (!tekst.empty() && tekst[0] == TotaalTeken) {
      c.MoveTo(penX, y);
      TotaalLijn(x, x2);
      return;
    }
    const int breedte = std::max(c.TextWidth(tekst), 1);
    // From x = 1 to 100 with a text 8 wide, 99 / 8 gives 12 copies. Text wider than the field is
    // still printed once.
    const int n = std::max((x2 - x) / breedte, 1);
    std::string herhaald;
    for (int i = 0; i < n; ++i) herhaald += tekst;
    tekst = herhaald;
  } else if (uitlijning == 1) {
    // The width is taken before the trailing spaces go, so they still push the text left: a number
    // followed by one space ends one space before the column edge.
    trimLinks();
    x = KolomEindX(eind) - c.TextWidth(tekst);
    trimRechts();
  } else if (uitlijning == 2) {
    tekst = TrimSpaties(tekst);
    // With a character width of 10, columns 1 to 10 run from 1 to 100. A text 40 wide then starts
    // at 1 + (100 - 40) / 2 = 31.
    x = KolomX(start) + (KolomEindX(eind) - KolomX(start) + 1 - c.TextWidth(tekst)) / 2;
  } else {
    trimRechts();
  }
  if (gearceerd && GrijsTint != 255) c.Brush = platform::TAfdrukBrush{Grijs(GrijsTint), true};
  else c.Brush = platform::TAfdrukBrush{Wit, true};
  c.Font.Kleur = Zwart;
  c.TextOut(x, y, tekst);
  c.Brush = platform::TAfdrukBrush{Wit, true};
  // The horizontal pen position goes back to where it was, whatever TextOut did to it.
  c.MoveTo(penX, c.PenPos().Y);
}

void TekenKaderLijnenOpCanvas(int kol1, int regel1, int kol2, int regel2, int stijl) {
  platform::TAfdrukCanvas& c = Canvas();
  const int m = static_cast<int>(LinkerMargeTekst.size());
  const long double cw = TekenBreedte;
  const int lh = RegelHoogte;
  // The vertical edges run through the middle of a character: with width 10, a margin of 9 and
  // column 1, x is 100 - 5 = 95, halfway column 10 on the canvas.
  const int x1 = Rond((kol1 + m) * cw) - Rond(cw / 2);
  const int x2 = Rond((kol2 + m) * cw) - Rond(cw / 2);
  int y1 = (BovenMarge + regel1) * lh;
  int y2 = (BovenMarge + regel2) * lh;
  // The style shifts the edges by part of a line. At a line height of 50, style 0 widens the frame
  // by 10 at top and bottom. Styles 1 and 2 lift both edges about half a line, 3 and 5 lower both,
  // and 4 and 6 raise both by less.
  switch (stijl) {
    case 0: y1 -= lh / 5; y2 += lh / 5; break;
    case 1: y1 -= lh / 2 + 1; y2 -= lh / 2; break;
    case 2: y1 -= lh / 2; y2 -= lh / 2; break;
    case 3: y1 += lh / 5; y2 += lh / 5; break;
    case 4: y1 -= lh / 5; y2 -= lh / 5; break;
    case 5: y1 += lh / 10; y2 += lh / 10; break;
    case 6: y1 -= lh / 10; y2 -= lh / 10; break;
    default: break;
  }
  // The pen is put back afterwards, because the next report line starts from its position.
  const platform::TPoint pen = c.PenPos();
  c.Pen.Breedte = LijnTeken == '=' ? lh / 8 : lh / 16;
  c.Polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
  c.Pen.Breedte = lh / 16;
  c.MoveTo(pen.X, pen.Y);
}

void VolgendeRegel() {
  platform::TAfdrukCanvas& c = Canvas();
  c.MoveTo(0, c.PenPos().Y + RegelHoogte);
}

// A spacer takes a third of a line, which is why PrintRegels gives back two thirds for each one.
void TussenRegelOpschuiven() {
  platform::TAfdrukCanvas& c = Canvas();
  c.MoveTo(0, c.PenPos().Y + RegelHoogte / 3);
}

void WisPagina() {
  platform::TAfdrukCanvas& c = Canvas();
  c.Brush = platform::TAfdrukBrush{Wit, true};
  c.FillRect(c.ClipRect());
}

namespace {

// A font or style code on the canvas.
void PasCodeToe(char code) {
  // A font code replaces the whole font and with it the styles switched on before. The style codes
  // change one property of the current font.
  platform::TAfdrukCanvas& c = Canvas();
  using namespace RegelCode;
  switch (code) {
    case VetSubKop: ZetLettertype(RapportLettertypen[rfVetSubKop]); break;
    case Kop2: ZetLettertype(RapportLettertypen[rfKop2]); break;
    case Standaard: ZetLettertype(RapportLettertypen[rfStandaard]); break;
    case Kop1: ZetLettertype(RapportLettertypen[rfKop1]); break;
    case SubKop: ZetLettertype(RapportLettertypen[rfSubKop]); break;
    case PaginaKop: ZetLettertype(RapportLettertypen[rfPaginaKop]); break;
    case CursiefAan: c.Font.Cursief = true; break;
    case OnderstreeptAan: c.Font.Onderstreept = true; break;
    case VetAan: c.Font.Vet = true; break;
    case OnderstreeptUit: c.Font.Onderstreept = false; break;
    case CursiefUit: if (!FontCursief) c.Font.Cursief = false; break;
    case VetUit: if (!FontVet) c.Font.Vet = false; break;
    default: break;
  }
}

// The fields and codes of a line on the canvas.
class TCanvasRegel : public TRegelUitvoer {
 public:
  void TussenRegel() override { TussenRegelOpschuiven(); }
  void Veld(const std::string& tekst, int begin, int eind, int uitlijning, bool gearceerd) override {
    if (tekst.empty()) return;
    if (gearceerd) {
      const int y = Canvas().PenPos().Y;
      // The band starts ArceerBand above the text to cover the leading as well, and ends one dot
      // before the next line.
      ArceerRechthoek(KolomX(begin), y - ArceerBand, KolomEindX(eind), y + RegelHoogte - 1);
    }
    PrintText(tekst, 0, begin, gearceerd, uitlijning, eind);
  }
  void Code(char code) override { PasCodeToe(code); }
  void EindeRegel() override { VolgendeRegel(); }
};

void TekenPlatteRegel(const std::string& regel) {
  platform::TAfdrukCanvas& c = Canvas();
  // In text mode a line holding just this code wipes the canvas and starts again at the top,
  // without moving down a line.
  if (regel.size() == 1 && regel[0] == RegelCode::PaginaEinde) {
    WisPagina();
    c.MoveTo(0, 0);
    return;
  }
  const std::string tekst = TekstRegel(regel, false);
  if (!tekst.empty()) {
    c.Brush = platform::TAfdrukBrush{Wit, true};
    c.TextOut(0, c.PenPos().Y, tekst);
  }
  VolgendeRegel();
}

bool OpenPrinterOutput(bool pdf, bool& documentBegonnen) {
  documentBegonnen = false;
  platform::TPrinter* pr = nullptr;
  try {
    pr = &platform::Printer();
    if (pr->Printing()) pr->Abort();
    // Orientation and copies are read before ResetPrinter selects the printer anew and are set
    // again after it, so they survive that selection. For a PDF the printer has already been
    // chosen by StartPdfPrinter, so ResetPrinter is skipped.
    const platform::TPrinterOrientatie orientatie = pr->KanOrientatie() ? pr->Orientatie() : platform::poPortrait;
    const int kopieen = pr->KanKopieen() ? pr->Kopieen() : 1;
    if (!pdf && !ResetPrinter()) return false;
    pr->SetTitel(PrinterTitel);
    if (pr->KanOrientatie()) pr->SetOrientatie(orientatie);
    if (pr->KanKopieen()) pr->SetKopieen(kopieen);
    std::vector<std::string> fonts = pr->Fonts();
    std::string naam = RapportLettertypen[rfStandaard].Naam.substr(0, 40);
    if (!KiesLettertype(fonts, naam)) return false;
    if (naam != RapportLettertypen[rfStandaard].Naam) RapportLettertypen[rfStandaard].Naam = naam;
    pr->BeginDoc();
    if (!pr->Printing()) return false;
    // Tells Sluit whether there is a document, and so a PDF file, to wait for. It is set as soon
    // as printing has begun, before the steps that can still fail.
    documentBegonnen = true;
    OutputCanvas = &pr->Canvas();
    OutputCanvas->MoveTo(0, 0);
    PasUitvoerAan();
    return true;
  } catch (const std::exception& e) {
    try {
      if (pr && pr->Printing()) pr->Abort();
    } catch (...) {
    }
    OutputCanvas = nullptr;
    MeldFout(std::string("Fout in OpenPrinterOutput: ") + e.what());
    return false;
  }
}

bool OpenPdfOutput(bool& documentBegonnen) {
  documentBegonnen = false;
  std::error_code ec;
  if (std::filesystem::exists(UitvoerBestand, ec)) {
    int antwoord = ToonMelding("Het Pdf-bestand is al aanwezig: \r\n" + UitvoerBestand +
                                   "\r\nWilt u dit bestand overschrijven? ",
                               platform::mtConfirmation, platform::mbYesNo, 0);
    if (antwoord != platform::mrYes) return false;
    std::string melding;
    // The old file must be gone before the job starts: FinishPdfPrinter takes the existence of the
    // file as proof that the new one was written.
    if (!VerwijderBestand(UitvoerBestand, melding)) {
      MeldFout("Kon bestaand bestand niet vervangen:\r\n" + melding + "\r\n" + UitvoerBestand);
      return false;
    }
  }
  if (!StartPdfPrinter(UitvoerBestand, PrinterTitel)) return false;
  bool geopend = false;
  try {
    geopend = OpenPrinterOutput(true, documentBegonnen);
  } catch (...) {
    FinishPdfPrinter(false);
    throw;
  }
  // Nothing was printed: the printer comes back without a wait for the file.
  if (!geopend) FinishPdfPrinter(false);
  return geopend;
}

bool OpenSchermOutput() {
  try {
    PasUitvoerAan();
    WisPagina();
    Canvas().MoveTo(0, 0);
    return true;
  } catch (const std::exception& e) {
    OutputCanvas = nullptr;
    MeldFout(std::string("Fout in OpenSchermOutput\r\n") + e.what());
    return false;
  }
}

}  // namespace

// ---- the channel ------------------------------------------------------------

bool TCanvasUitvoer::Open() {
  // Clears what an earlier job left behind; a page still waiting would otherwise give this one a
  // blank first page.
  OutputCanvas = nullptr;
  PaginaWacht = false;
  documentBegonnen_ = false;
  if (soort_ == uvScherm) return OpenSchermOutput();
  if (soort_ == uvPdf) return OpenPdfOutput(documentBegonnen_);
  return OpenPrinterOutput(false, documentBegonnen_);
}

void TCanvasUitvoer::Sluit() {
  if (soort_ != uvScherm) {
    try {
      platform::TPrinter& pr = platform::Printer();
      if (pr.Printing()) pr.EndDoc();
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout bij het beëindigen van het afdrukken:\r\n") + e.what() +
               "\r\nHet document is mogelijk niet (helemaal) afgedrukt.");
    }
    // This comes after EndDoc, since the file is complete only when the document has ended. The
    // wait is skipped when no document began or the job was aborted. If Open failed, the PDF job
    // has already been finished and this call returns at once.
    if (soort_ == uvPdf) FinishPdfPrinter(documentBegonnen_ && !AfdrukAfgebroken);
  } else if (SchermBeeld && OutputCanvas) {
    SchermBeeld->Klaar();
  }
  OutputCanvas = nullptr;
}

void NieuwePrinterPagina() {
  // The page is started by the next drawing, so the end of the last page does not leave an empty
  // sheet. The pen goes to the top now, so HuidigeRegel already answers for the new page.
  PaginaWacht = true;
  Canvas().MoveTo(0, 0);
}

void TCanvasUitvoer::BeginWachtendePagina() {
  if (!PaginaWacht) return;
  PaginaWacht = false;
  platform::TPrinter& pr = platform::Printer();
  pr.NewPage();
  // The canvas is fetched again after NewPage instead of relying on the old pointer.
  OutputCanvas = &pr.Canvas();
  OutputCanvas->MoveTo(0, 0);
}

void TCanvasUitvoer::StuurRegel(const std::string& regel) {
  BeginWachtendePagina();
  if (TekstModus) {
    TekenPlatteRegel(regel);
  } else {
    TCanvasRegel canvas;
    PrintVeldenRegel(regel, canvas);
  }
}

void TCanvasUitvoer::EindePagina(int) {
  // The number of remaining lines is not needed here, since a page break replaces blank lines. The
  // screen shows one page and has nothing to break.
  if (soort_ == uvScherm || AfdrukAfgebroken) return;
  NieuwePrinterPagina();
}

void TCanvasUitvoer::TekenKaderLijnen(int kol1, int regel1, int kol2, int regel2, int stijl) {
  // A frame can be the first thing drawn on a page, so it too has to start the one that is
  // waiting.
  BeginWachtendePagina();
  TekenKaderLijnenOpCanvas(kol1, regel1, kol2, regel2, stijl);
}

int TCanvasUitvoer::HuidigeRegel() const {
  if (!OutputCanvas || RegelHoogte == 0) return 1;
  return Rond(static_cast<long double>(OutputCanvas->PenPos().Y) / RegelHoogte) - BovenMarge;
}

void TCanvasUitvoer::Afbreken() {
  if (soort_ == uvScherm) return;
  try {
    platform::TPrinter& pr = platform::Printer();
    if (pr.Printing()) pr.Abort();
  } catch (const std::exception&) {
  }
}

void PrinterUitvoerStart() {
  SchermBeeld = nullptr;
  SchermAf = 0;
  ZoomPercentage = 100;
  ZoomExtended = 100;
  PrinterTitel = "Pellion desktop software";
  VasteLetter = "Courier New";
  VasteLetterGemeld = false;
  WysiwygAan = true;
  OutputCanvas = nullptr;
  Meting = TPrinterMeting{};
  // Starting values for RTF, in use until MeetPrinter replaces them.
  RtfTekenWijdte = 120;
  RtfRegelHoogte = 230;
  RtfMargeLinks = 330;
  RtfMargeBoven = 220;
  TekenBreedte = 0;
  RegelHoogte = 0;
  ArceerBand = 0;
}

namespace {
// Runs the reset once during static initialisation. It must stay below the globals it fills,
// because within one source file they are constructed from top to bottom.
const bool gestart = (PrinterUitvoerStart(), true);
}  // namespace
