#include "printing/AfdrukInstellingen.h"

#include "framework/core/Editie.h"

TAfdrukInstellingen AfdrukInstellingen;
platform::ShortString<40> DefRKopIB;

namespace {

// The defaults; RKopIB takes the default of defRKopIB.
const TAfdrukInstellingen Standaard = {
    "Arial", "", "", 1, 1, "\x80", "\x83",
    2,                                            // RasterZ
    8, 4, 4,                                      // LinkerM, BovenM, OnderM
    10, 10, 10, 12, 10,                           // sizes: standard, Kop1, Kop2, SubKop, PaginaKop
    1, 1,                                         // LijnSoort, LijnOnderGetal
    1, 1, 1, 0,                                   // bold
    0, 0, 1, 1,                                   // italic
    0, 1, 0, 0,                                   // underlined
    1, 0,                                         // SubKopRechts, SubKopKapitaal
    2, 1, 1,                                      // ValSymAfdruk, NulAfdruk, KantNaamErboven
};

const bool gestart = (AfdrukinstellingenStandaard(), true);

}  // namespace

void AfdrukinstellingenStandaard() {
  DefRKopIB = "Toelichting inkomen " + AangifteJaarTekst;
  AfdrukInstellingen = Standaard;
  AfdrukInstellingen.RKopIB = DefRKopIB;
}
