/*
 * Collects finished report lines in a block buffer and decides on which page each block is
 * printed. BufferRegel fills the buffer and PrintBlok empties it: it starts a page with
 * PrintPaginaKop when one is needed, splits or moves the block by the lines still free, and closes
 * pages with EindePagina. Lines then go to the screen list in list mode, or through Uitvoer to the
 * open channel. GebruikteRegels, PaginaGevuld and NieuwePaginaNodig are shared by these steps, so
 * their order matters. After an abort, buffered lines are dropped instead of printed.
 */
#include "printing/PaginaMotor.h"

#include <algorithm>
#include <exception>

#include "framework/Foutmelding.h"
#include "framework/PadTeksten.h"
#include "framework/StrTypes.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "printing/NormaliseerRegel.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "printing/Velden.h"

namespace {

// The hook is a function-local static, constructed on first use, so it can also be set while other
// units are still initialising their globals.
std::function<void()>& Pomp() {
  static std::function<void()> pomp;
  return pomp;
}

void VerwerkBerichten() {
  if (Pomp()) Pomp()();
  else platform::Application().ProcessMessages();
}

// Buffer line i, 1-based; an index outside the buffer is an error.
std::string& BufferRegelNr(int i) {
  if (i < 1 || i > BufferGrootte) throw platform::ERangeError("Regel " + IntNaarStr(i) + " buiten de regelbuffer");
  return HeapArray[static_cast<size_t>(i - 1)];
}

bool BufferHeeftInhoud() {
  for (int i = 1; i <= RegelsInBuffer; ++i)
    if (!BufferRegelNr(i).empty()) return true;
  return false;
}

// The cast keeps bytes from 0x80 up, such as accented letters, from counting as negative. A line
// of just spaces or control codes has no content here, while BufferHeeftInhoud does count it.
bool HeeftTekenBovenSpatie(const std::string& regel) {
  for (char c : regel)
    if (static_cast<unsigned char>(c) > ' ') return true;
  return false;
}

// Runs an output step inside the error boundary of the line output.
template <typename F>
void OpUitvoer(F&& stap) {
  try {
    // A missing channel takes the same path as a failing one: abort first, then report.
    TUitvoerKanaal* kanaal = HuidigeUitvoer();
    if (!kanaal) throw platform::Exception("Geen uitvoer geopend");
    stap(*kanaal);
  } catch (const std::exception& e) {
    AfdrukAfbreken();
    MeldFout(std::string("Fout in StuurNaarOutput: ") + e.what());
  } catch (...) {
    AfdrukAfbreken();
    MeldFout("Fout in StuurNaarOutput: onbekende fout");
  }
  VerwerkBerichten();
}

void StuurNaarOutput(const std::string& regel) {
  OpUitvoer([&](TUitvoerKanaal& kanaal) { kanaal.StuurRegel(regel); });
}

// A line of the page: to the screen list in list mode, else to the output.
void GeefRegelDoor(const std::string& regel) {
  if (LijstModus) SchermRegels.Add(regel);
  else Uitvoer(regel);
}

// Prints the first n buffered lines on the page.
void PrintRegels(int n) {
  if (n > 0) PaginaGevuld = true;
  for (int i = 1; i <= n; ++i) GeefRegelDoor(BufferRegelNr(i));
  GebruikteRegels += n;
  if (!TekstModus) {
    // Spacer lines were counted as whole lines but take a third, so two thirds come back: 6
    // spacers return 4 lines. VrijeRegels makes the same correction before printing, so the two
    // sums must stay equal.
    GebruikteRegels -= (TussenRegels * 2) / 3;
    TussenRegels = 0;
  }
}

// Removes the first n lines; the rest moves up.
void VerwijderEerste(int n) {
  if (n <= 0) return;
  std::move(HeapArray.begin() + n, HeapArray.begin() + RegelsInBuffer, HeapArray.begin());
  for (int i = RegelsInBuffer - n + 1; i <= RegelsInBuffer; ++i) BufferRegelNr(i).clear();
  RegelsInBuffer -= n;
}

}  // namespace

void ZetBerichtenPomp(std::function<void()> pomp) { Pomp() = std::move(pomp); }

void HoudAfdrukLevend() { VerwerkBerichten(); }

void LeegRegelBuffer() {
  HeapArray.fill(std::string());
  RegelsInBuffer = 0;
  TussenRegels = 0;
}

void ResetPaginaKop() {
  KopArray.fill(std::string());
  KopRegels = 0;
  PaginaNummer = 0;
  NieuwePaginaNodig = true;
}

void VoegPaginaKopToe(const std::string& tekst) {
  if (KopRegels >= MaxKopRegels) return;
  KopArray[static_cast<size_t>(KopRegels)] = LinkerMargeTekst + NormaliseerRegel(tekst);
  ++KopRegels;
}

void ZetKolommen(int k1, int k2, int k3, int k4, int titelWijdte) {
  Kolom1 = k1;
  Kolom2 = k2;
  Kolom3 = k3;
  Kolom4 = k4;
  TitelWijdte = titelWijdte;
}

void BufferRegel(const std::string& regel) {
  if (RegelsInBuffer >= BufferGrootte) PrintBlok();
  BufferRegelNr(RegelsInBuffer + 1) = regel;
  ++RegelsInBuffer;
  if (RegelsInBuffer == BufferGrootte) PrintBlok();
}

int VrijeRegels() { return std::max(0, MaxopPagina() - GebruikteRegels + (TussenRegels * 2) / 3); }

int BepaalSplitsing() {
  const int f = VrijeRegels();
  // Fewer than 15 free lines on a page already in use are left blank; 0 sends the whole block on.
  if (f < 15 && PaginaGevuld) return 0;
  int resultaat = 0;
  int n = std::min(f, RegelsInBuffer);
  if (n >= 1) {
    while (!BufferRegelNr(n).empty() && n > f / 2 + 1) --n;
    resultaat = BufferRegelNr(n).empty() ? n - 1 : f;
  }
  if (resultaat == 0 && !PaginaGevuld) resultaat = MaxopPagina() - KopRegels;
  return resultaat;
}

void PrintPaginaKop() {
  if (AfdrukAfgebroken || !NieuwePaginaNodig) return;
  NieuwePaginaNodig = false;
  TUitvoerKanaal* kanaal = HuidigeUitvoer();
  // When KopInDocumentKop is true no header lines are sent, but the page is still charged for
  // them.
  if (kanaal && kanaal->KopInDocumentKop()) {
    GebruikteRegels = BovenMarge + KopRegels;
    return;
  }
  ++PaginaNummer;
  ++PaginaTeller;
  if (LijstModus) {
    auto props = std::make_unique<TAfdrukProps>();
    props->KleinLetter = KleinLetter;
    props->TitelWijdte = TitelWijdte;
    props->EersteRegel = SchermRegels.Count();
    props->Bestand = BestandsNaam(UitvoerBestand);
    SchermPaginas.AddObject(IntNaarStr(DocumentNummer), std::move(props));
  }
  for (int i = 0; i < BovenMarge; ++i) GeefRegelDoor("");
  GebruikteRegels = BovenMarge;
  for (int i = 0; i < KopRegels; ++i) {
    std::string regel = KopArray[static_cast<size_t>(i)];
    VulPaginaNummerIn(regel, PaginaNummer);
    if (i == 0) regel.insert(0, 1, RegelCode::PaginaKop);
    if (i == KopRegels - 1) regel += RegelCode::Standaard;
    GeefRegelDoor(regel);
    ++GebruikteRegels;
  }
}

void EindePagina() {
  if (HuidigeUitvoer()) {
    const int rest = std::max(0, RegelsPerPagina - GebruikteRegels);
    OpUitvoer([&](TUitvoerKanaal& kanaal) { kanaal.EindePagina(rest); });
  }
  GebruikteRegels = 0;
  TussenRegels = 0;
  PaginaGevuld = false;
  NieuwePaginaNodig = true;
}

void PrintBlok() {
  if (AfdrukAfgebroken) {
    LeegRegelBuffer();
    return;
  }
  // 1. The first block with content starts the page.
  if (NieuwePaginaNodig) {
    if (BufferHeeftInhoud()) PrintPaginaKop();
    else RegelsInBuffer = 0;
  }
  // 2. A block larger than a page is split over pages.
  while (RegelsInBuffer + KopRegels > MaxopPagina()) {
    // BepaalSplitsing can answer more than is buffered, hence the minimum. An answer of 0 just
    // ends the page, so the next pass finds PaginaGevuld false and gets a full page to fill.
    const int n = std::min(BepaalSplitsing(), RegelsInBuffer);
    PrintRegels(n);
    VerwijderEerste(n);
    EindePagina();
    if (!BufferHeeftInhoud()) {
      RegelsInBuffer = 0;
      break;
    }
    PrintPaginaKop();
  }
  // 3. A block that does not fit the rest of the page: blank lines beyond the
  // free ones are dropped, anything else moves to the next page.
  const int vrij = VrijeRegels();
  const int aantal = std::min(RegelsInBuffer, BufferGrootte);
  if (aantal > vrij) {
    bool inhoud = false;
    for (int i = vrij + 1; i <= aantal && !inhoud; ++i) inhoud = HeeftTekenBovenSpatie(BufferRegelNr(i));
    if (!inhoud) {
      RegelsInBuffer = vrij;
    } else if (PaginaGevuld) {
      EindePagina();
      if (BufferHeeftInhoud()) PrintPaginaKop();
    }
  }
  // 4. and 5.
  PrintRegels(RegelsInBuffer);
  LeegRegelBuffer();
}

void PrintBlokEnSluitPagina() {
  PrintBlok();
  if (PaginaGevuld) EindePagina();
}

void Uitvoer(const std::string& regel) {
  if (AfdrukAfgebroken) return;
  // On screen without list mode the whole report runs through, but just the lines of page
  // TeTonenPagina reach the output.
  if (UitvoerSoort == uvScherm && !LijstModus && TeTonenPagina != PaginaTeller) return;
  StuurNaarOutput(regel);
}
