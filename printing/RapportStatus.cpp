/*
 * Defines the shared state of the report engine and gives it its start values while the program
 * loads. RapportModuleStart assigns every variable, and the initialiser at the end calls it once.
 * There is a single set of variables, so two jobs cannot run side by side.
 */
#include "printing/RapportStatus.h"

int UitvoerSoort;
bool LijstModus;
bool NieuweLijst;
int DocumentNummer;
int TeTonenPagina;
bool MargesGebruiken;
int AantalPaginas;

std::array<std::string, BufferGrootte> HeapArray;
int RegelsInBuffer;
int TussenRegels;
std::array<std::string, MaxKopRegels> KopArray;
int KopRegels;

int PaginaNummer;
int PaginaTeller;
int GebruikteRegels;
bool NieuwePaginaNodig;
bool PaginaGevuld;
bool AfdrukBezig;
bool AfdrukAfgebroken;

bool TekstModus;
std::string LinkerMargeTekst;
int RegelsPerPagina;
int BovenMarge;
int OnderMarge;
char LijnTeken;
char TotaalTeken;
int TotaalLijnSoort;
int GrijsTint;
bool NulBlanco;
std::string NihilTekst;
bool ValutaInBedrag;
int ValutaCode;
int ValutaTekenModus;
bool KleinLetter;
int Kolom0, Kolom1, Kolom2, Kolom3, Kolom4, TitelWijdte;

std::array<TRapportLettertype, 6> RapportLettertypen;

namespace {

// The fonts before the print settings replace them.
const std::array<TRapportLettertype, 6> StartLettertypen = {{
    {"Arial", 10, false, false, false},  // standard (#28)
    {"Arial", 14, true, false, false},   // bold sub-heading (#1)
    {"Arial", 10, true, false, false},   // Kop1 (#29)
    {"Arial", 10, false, true, true},    // Kop2 (#6)
    {"Arial", 12, true, true, false},    // SubKop (#30)
    {"Arial", 10, false, true, false},   // PaginaKop (#31)
}};

}  // namespace

// Calling this again later discards buffered lines and the page header without printing them, and
// undoes changed settings and fonts.
void RapportModuleStart() {
  UitvoerSoort = uvPrinter;
  LijstModus = false;
  NieuweLijst = false;
  DocumentNummer = 0;
  TeTonenPagina = 0;
  MargesGebruiken = false;
  AantalPaginas = 1;

  HeapArray.fill(std::string());
  RegelsInBuffer = 0;
  TussenRegels = 0;
  KopArray.fill(std::string());
  KopRegels = 0;

  PaginaNummer = 0;
  PaginaTeller = 0;
  GebruikteRegels = 0;
  NieuwePaginaNodig = true;
  PaginaGevuld = false;
  AfdrukBezig = false;
  AfdrukAfgebroken = false;

  TekstModus = false;
  LinkerMargeTekst = "    ";
  RegelsPerPagina = 64;
  BovenMarge = 4;
  OnderMarge = 4;
  LijnTeken = '-';
  // Goes with TekstModus off; plain text uses '=' instead.
  TotaalTeken = '~';
  TotaalLijnSoort = 1;
  GrijsTint = 224;
  NulBlanco = false;
  NihilTekst = "NIHIL";
  ValutaInBedrag = true;
  ValutaCode = 1;
  ValutaTekenModus = 2;
  KleinLetter = false;
  // Kolom0 to Kolom3 lie 12 apart, an 11-character amount plus a space. An amount at 65 ends at
  // column 75, exactly TitelWijdte.
  Kolom0 = 29;
  Kolom1 = 41;
  Kolom2 = 53;
  Kolom3 = 65;
  Kolom4 = 72;
  TitelWijdte = 75;

  // Copies the table, so later font changes leave the start values intact for another call.
  RapportLettertypen = StartLettertypen;
}

namespace {
// Initialisation within a file runs from top to bottom, so this must stay below the strings,
// arrays and StartLettertypen; higher up it would assign to objects not yet constructed.
const bool gestart = (RapportModuleStart(), true);
}  // namespace
