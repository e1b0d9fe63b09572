// The report engine's module state: one print job at a time. Printouts set the
// job variables before a job and read AantalPaginas after it; the layout values
// keep their start values until the print settings are derived.
#pragma once
#include <array>
#include <string>

constexpr int BufferGrootte = 100;  // lines of the block buffer
constexpr int MaxKopRegels = 7;     // lines of the page header
constexpr int BedragWijdte = 11;    // characters of an amount field

// Output kinds (UitvoerSoort).
enum : int { uvScherm = 0, uvPrinter = 2, uvTekst = 3, uvRtf = 4, uvPdf = 5, uvTekstMetStijl = 6 };

// Job variables.
extern int UitvoerSoort;
extern bool LijstModus;
extern bool NieuweLijst;
extern int DocumentNummer;
extern int TeTonenPagina;
extern bool MargesGebruiken;
extern int AantalPaginas;

// Block buffer (HeapArray[0] is buffer line 1) and page header.
extern std::array<std::string, BufferGrootte> HeapArray;
extern int RegelsInBuffer;
extern int TussenRegels;
extern std::array<std::string, MaxKopRegels> KopArray;
extern int KopRegels;

// Page counters and job flags.
extern int PaginaNummer;
extern int PaginaTeller;
extern int GebruikteRegels;
extern bool NieuwePaginaNodig;
extern bool PaginaGevuld;
extern bool AfdrukBezig;
extern bool AfdrukAfgebroken;

// Layout values.
extern bool TekstModus;
extern std::string LinkerMargeTekst;
extern int RegelsPerPagina;
extern int BovenMarge;
extern int OnderMarge;
extern char LijnTeken;        // ' ' none, '-' thin, '=' thick
extern char TotaalTeken;      // '~' graphic output, '=' plain text
extern int TotaalLijnSoort;   // 1 double line, 2 thick line
extern int GrijsTint;         // grey of shading, 255 none
extern bool NulBlanco;
extern std::string NihilTekst;
extern bool ValutaInBedrag;
extern int ValutaCode;
extern int ValutaTekenModus;  // 0 none, 1 letters, 2 symbols
extern bool KleinLetter;
extern int Kolom0, Kolom1, Kolom2, Kolom3, Kolom4, TitelWijdte;

// Puts one of the values above back as the guard found it, also after an
// error: a printout that switches a setting leaves it as it was.
template <class T>
class TInstellingTerug {
 public:
  explicit TInstellingTerug(T& instelling) : instelling_(instelling), oud_(instelling) {}
  ~TInstellingTerug() { instelling_ = oud_; }
  TInstellingTerug(const TInstellingTerug&) = delete;
  TInstellingTerug& operator=(const TInstellingTerug&) = delete;

 private:
  T& instelling_;
  T oud_;
};

// The six report fonts, one per font code.
enum TRapportFont : int { rfStandaard, rfVetSubKop, rfKop1, rfKop2, rfSubKop, rfPaginaKop };
struct TRapportLettertype {
  std::string Naam;
  int Grootte;
  bool Vet;
  bool Cursief;
  bool Onderstreept;
};
extern std::array<TRapportLettertype, 6> RapportLettertypen;

// Module start: empties the buffer and the header and gives every variable
// above its start value. Runs when the program loads.
void RapportModuleStart();
