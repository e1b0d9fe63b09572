// The print settings record of section "Printer" of the print settings file:
// font, sizes and styles of the heading levels, margins, currency signs, zero
// amounts, lines and shading. One global instance, at its defaults until the
// settings file is read.
#pragma once
#include <cstdint>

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
