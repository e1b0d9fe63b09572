// The print settings record of section "Printer" of the print settings file:
// font, sizes and styles of the heading levels, margins, currency signs, zero
// amounts, lines and shading. One global instance, at its defaults until the
// settings file is read.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/IniFile.h"
#include "platform/core/ShortString.h"

struct TAfdrukInstellingen {
  platform::ShortString<40> HetFont;
  platform::ShortString<40> RKopIB;
  platform::ShortString<40> RKopVB;
  int32_t Wysiwyg;
  int32_t Nihilprint;
  platform::ShortString<1> EuroSymbool;
  platform::ShortString<1> GuldenSymbool;
  int32_t RasterZ;
  int32_t LinkerM;
  int32_t BovenM;
  int32_t OnderM;
  int32_t StandaardGr;
  int32_t Kop1Gr;
  int32_t Kop2Gr;
  int32_t SubKopGr;
  int32_t PaginaKopGr;
  int32_t LijnSoort;
  int32_t LijnOnderGetal;
  int32_t Kop1Vet, Kop2Vet, SubKopVet, PaginaKopVet;
  int32_t Kop1Cursief, Kop2Cursief, SubKopCursief, PaginaKopCursief;
  int32_t Kop1Onderstreept, Kop2Onderstreept, SubKopOnderstreept, PaginaKopOnderstreept;
  int32_t SubKopRechts;
  int32_t SubKopKapitaal;
  int32_t ValSymAfdruk;
  int32_t NulAfdruk;
  int32_t KantNaamErboven;
};

extern TAfdrukInstellingen AfdrukInstellingen;
// The default of RKopIB (key defRKopIB).
extern platform::ShortString<40> DefRKopIB;

// Every field to its default, defRKopIB rebuilt from the return year.
void AfdrukinstellingenStandaard();

// The groups of the settings: a group out of use is hidden in the dialog and
// its keys are not written (the file keeps what they held).
enum TAfdrukGroep : int {
  agFont, agLinkerMarge, agBovenMarge, agOnderMarge, agValuta, agNul, agKantoorNaam, agNihil, agRaster,
  agLijnSoort, agTotaalLijnen, agStandaardGrootte, agRapportKop, agKop1, agKop2, agSubKop, agPaginaKop,
  agAantal
};
extern std::array<bool, agAantal> GroepInGebruik;
// The main window reads the file again when it applies the settings.
extern bool InstellingenHerlezen;

// The section of the print settings file.
inline constexpr const char* AfdrukSectie = "Printer";

// Reads every key of section "Printer", the defaults as fallback.
void LeesAfdrukInstellingen(platform::TIniFile& ini);
// Writes Wysiwyg and the keys of the groups in use, in the file's fixed order.
void SchrijfAfdrukInstellingen(platform::TIniFile& ini);
// The file in AfdrukMap when it exists, else the defaults.
void LeesAfdrukBestand();
// Makes AfdrukMap and writes the file; raises with the folder's message.
void BewaarAfdrukInstellingen();
// LeesAfdrukBestand with its error shown; WinPrinterSchrijf likewise for writing.
void WinPrinterLees();
void WinPrinterSchrijf();
// Derives the report engine's variables and fonts from the settings.
void WinPrinterCalc();
