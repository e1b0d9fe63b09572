/*
 * Keeps the print settings in one global record, moves them between that record and the ini file,
 * and turns them into the variables the report engine prints with. Reading and writing share one
 * table of integer keys per group, while the text keys are handled separately around it. Reading
 * covers all groups; writing skips those switched off in GroepInGebruik. Neither touches the
 * engine's variables, so WinPrinterCalc has to run after a read or a change.
 */
#include "printing/AfdrukInstellingen.h"

#include <algorithm>
#include <filesystem>
#include <vector>
#include "framework/core/AfdrukOpslag.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/Editie.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/WinRtf.h"

TAfdrukInstellingen AfdrukInstellingen;
platform::ShortString<40> DefRKopIB;
std::array<bool, agAantal> GroepInGebruik;
bool InstellingenHerlezen = true;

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

// Runs for its side effects during static initialisation. It must stay below the globals and
// Standaard, because variables of one source file are initialised in the order of their
// definition.
const bool gestart = (AfdrukinstellingenStandaard(), GroepInGebruik.fill(true), true);

}  // namespace

void AfdrukinstellingenStandaard() {
  DefRKopIB = "Toelichting inkomen " + AangifteJaarTekst;
  // The whole record is copied first and RKopIB set after it, since the empty RKopIB in Standaard
  // would otherwise overwrite the heading.
  AfdrukInstellingen = Standaard;
  AfdrukInstellingen.RKopIB = DefRKopIB;
}

namespace {

TAfdrukInstellingen& A() { return AfdrukInstellingen; }

// A key of the file: its name, the field and the default.
struct TGetalSleutel {
  const char* naam;
  // A member pointer, so that one entry reaches the same field in both AfdrukInstellingen and
  // Standaard.
  int32_t TAfdrukInstellingen::*veld;
};

void LeesGetal(platform::TIniFile& ini, const TGetalSleutel& s) {
  A().*s.veld = ini.ReadInteger(AfdrukSectie, s.naam, Standaard.*s.veld);
}
void SchrijfGetal(platform::TIniFile& ini, const TGetalSleutel& s) { ini.WriteInteger(AfdrukSectie, s.naam, A().*s.veld); }

// The integer keys of each group, in the order they are written.
const std::vector<TGetalSleutel>& GetalSleutels(int groep) {
  using T = TAfdrukInstellingen;
  // The row number is the TAfdrukGroep value, so the rows must keep the order of that enum:
  // agRaster is 8 and finds RasterZ in the ninth row. A missing last row would still compile and
  // simply be empty.
  static const std::array<std::vector<TGetalSleutel>, agAantal> tabel = {{
      {},                                    // font: HetFont
      {{"LinkerM", &T::LinkerM}},
      {{"BovenM", &T::BovenM}},
      {{"OnderM", &T::OnderM}},
      {{"ValSymAfdruk", &T::ValSymAfdruk}},  // and the two signs
      {{"NulAfdruk", &T::NulAfdruk}},
      {{"KantNaamErboven", &T::KantNaamErboven}},
      {{"Nihilprint", &T::Nihilprint}},
      {{"RasterZ", &T::RasterZ}},
      {{"LijnSoort", &T::LijnSoort}},
      {{"LijnOnderGetal", &T::LijnOnderGetal}},
      {{"StandaardGr", &T::StandaardGr}},
      {},                                    // report heading: texts
      {{"Kop1Gr", &T::Kop1Gr}, {"Kop1Vet", &T::Kop1Vet}, {"Kop1Cursief", &T::Kop1Cursief},
       {"Kop1Onderstreept", &T::Kop1Onderstreept}},
      {{"Kop2Gr", &T::Kop2Gr}, {"Kop2Vet", &T::Kop2Vet}, {"Kop2Cursief", &T::Kop2Cursief},
       {"Kop2Onderstreept", &T::Kop2Onderstreept}},
      {{"SubKopGr", &T::SubKopGr}, {"SubKopVet", &T::SubKopVet}, {"SubKopCursief", &T::SubKopCursief},
       {"SubKopOnderstreept", &T::SubKopOnderstreept}, {"SubKopRechts", &T::SubKopRechts},
       {"SubKopKapitaal", &T::SubKopKapitaal}},
      {{"PaginaKopGr", &T::PaginaKopGr}, {"PaginaKopVet", &T::PaginaKopVet},
       {"PaginaKopCursief", &T::PaginaKopCursief}, {"PaginaKopOnderstreept", &T::PaginaKopOnderstreept}},
  }};
  return tabel[static_cast<size_t>(groep)];
}

// The order in which the groups are written: the report heading before the shading.
constexpr std::array<int, agAantal> SchrijfVolgorde = {
    agFont,   agLinkerMarge,  agBovenMarge,   agOnderMarge,       agValuta, agNul,
    agKantoorNaam, agNihil,   agLijnSoort,    agTotaalLijnen,     agRapportKop,
    agRaster, agStandaardGrootte, agKop1,     agKop2,             agSubKop, agPaginaKop};

}  // namespace

void LeesAfdrukInstellingen(platform::TIniFile& ini) {
  // Read first, because it is the fallback for RKopIB below. A stored defRKopIB goes before the
  // text built from AangifteJaarTekst.
  DefRKopIB = ini.ReadString(AfdrukSectie, "defRKopIB", "Toelichting inkomen " + AangifteJaarTekst);
  A().Wysiwyg = ini.ReadInteger(AfdrukSectie, "Wysiwyg", Standaard.Wysiwyg);
  A().HetFont = ini.ReadString(AfdrukSectie, "HetFont", Standaard.HetFont.Str());
  A().RKopIB = ini.ReadString(AfdrukSectie, "RKopIB", DefRKopIB.Str());
  A().RKopVB = ini.ReadString(AfdrukSectie, "RKopVB", Standaard.RKopVB.Str());
  A().EuroSymbool = ini.ReadString(AfdrukSectie, "EuroSymbool", Standaard.EuroSymbool.Str());
  A().GuldenSymbool = ini.ReadString(AfdrukSectie, "GuldenSymbool", Standaard.GuldenSymbool.Str());
  // GroepInGebruik is not consulted here: a group out of use still gets its values from the file.
  for (int g = 0; g < agAantal; ++g)
    for (const TGetalSleutel& s : GetalSleutels(g)) LeesGetal(ini, s);
}

void SchrijfAfdrukInstellingen(platform::TIniFile& ini) {
  ini.WriteInteger(AfdrukSectie, "Wysiwyg", A().Wysiwyg);
  for (int g : SchrijfVolgorde) {
    if (!GroepInGebruik[static_cast<size_t>(g)]) continue;
    if (g == agFont) ini.WriteString(AfdrukSectie, "HetFont", A().HetFont);
    if (g == agRapportKop) {
      ini.WriteString(AfdrukSectie, "RKopIB", A().RKopIB);
      ini.WriteString(AfdrukSectie, "RKopVB", A().RKopVB);
      ini.WriteString(AfdrukSectie, "defRKopIB", DefRKopIB);
    }
    for (const TGetalSleutel& s : GetalSleutels(g)) SchrijfGetal(ini, s);
    if (g == agValuta) {
      ini.WriteString(AfdrukSectie, "EuroSymbool", A().EuroSymbool);
      ini.WriteString(AfdrukSectie, "GuldenSymbool", A().GuldenSymbool);
    }
  }
}

void LeesAfdrukBestand() {
  const std::string pad = MetBackslash(AfdrukMap) + AfdrukBestand;
  std::error_code ec;
  // With the error code version a path that cannot be examined raises nothing and counts as
  // absent, which leads to the defaults.
  if (std::filesystem::is_regular_file(pad, ec)) {
    platform::TIniFile ini(pad);
    LeesAfdrukInstellingen(ini);
  } else {
    AfdrukinstellingenStandaard();
  }
}

void BewaarAfdrukInstellingen() {
  std::string melding;
  if (!EnsureDir(AfdrukMap, melding)) throw platform::Exception(melding);
  platform::TIniFile ini(MetBackslash(AfdrukMap) + AfdrukBestand);
  SchrijfAfdrukInstellingen(ini);
}

void WinPrinterLees() {
  if (HoofdvensterHaken().LogOpstart) HoofdvensterHaken().LogOpstart("WinPrinterLees");
  try {
    // The fields are filled one by one in the global record, so after an error halfway the ones
    // already read keep their new values.
    LeesAfdrukBestand();
  } catch (const std::exception& e) {
    ToonMelding(std::string("Fout bij inlezen afdrukinstellingen:\r\n") + e.what(), platform::mtError,
                platform::mbOKOnly, 0);
  }
}

void WinPrinterSchrijf() {
  try {
    BewaarAfdrukInstellingen();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij opslag afdrukinstellingen:\r\n") + e.what());
  }
}

void WinPrinterCalc() {
  try {
    TAfdrukInstellingen& a = A();
    // An empty font name triggers a fresh read of the settings. The reference a points to the
    // global record, so the lines below see what is read here.
    if (a.HetFont.Str().empty()) WinPrinterLees();
    switch (a.ValSymAfdruk) {
      case 0: ValutaInBedrag = false; ValutaTekenModus = 0; break;
      case 1: ValutaInBedrag = true; ValutaTekenModus = 1; break;
      case 2: ValutaInBedrag = true; ValutaTekenModus = 2; break;
      default: break;
    }
    BovenMarge = 2;
    OnderMarge = 0;
    if (MargesGebruiken) {
      BovenMarge = a.BovenM;
      OnderMarge = a.OnderM;
    }
    // One space for each unit of LinkerM, held between 0 and 15: 8 gives eight spaces, 20 gives
    // fifteen, -3 gives none. Without the lower bound a negative value would become a huge size_t
    // and the string constructor would throw.
    LinkerMargeTekst = std::string(static_cast<size_t>(std::clamp(a.LinkerM, 0, 15)), ' ');
    WysiwygAan = a.Wysiwyg == 1;
    WinRtf.NeemInstellingenOver(a);
    NulBlanco = a.NulAfdruk == 0;
    NihilTekst = a.Nihilprint != 0 ? "NIHIL" : "0";
    // Text mode ends the calculation here: the shading, line and font settings are passed over,
    // and each report font gets the fixed letter instead.
    if (TekstModus) {
      TotaalTeken = '=';
      LijnTeken = '=';
      TotaalLijnSoort = 1;
      GrijsTint = 255;
      ControleerVasteLetter();
      for (TRapportLettertype& f : RapportLettertypen) ZetVasteLetter(f);
      return;
    }
    TotaalTeken = '~';
    // The default 2 gives 224. An unknown value keeps the previous GrijsTint, for example the 255
    // that an earlier run in text mode left.
    switch (a.RasterZ) {
      case 0: GrijsTint = 255; break;
      case 1: GrijsTint = 240; break;
      case 2: GrijsTint = 224; break;
      case 3: GrijsTint = 192; break;
      default: break;
    }
    switch (a.LijnSoort) {
      case -1: case 0: LijnTeken = ' '; break;
      case 1: LijnTeken = '-'; break;
      case 2: LijnTeken = '='; break;
      default: break;
    }
    TotaalLijnSoort = a.LijnOnderGetal;
    const std::string font = a.HetFont;
    RapportLettertypen[rfStandaard] = {font, a.StandaardGr, false, false, false};
    // Has no settings of its own: it is bold whatever SubKopVet says and two sizes above the sub
    // heading, so 14 with the default SubKopGr of 12.
    RapportLettertypen[rfVetSubKop] = {font, a.SubKopGr + 2, true, false, false};
    RapportLettertypen[rfKop1] = {font, a.Kop1Gr, a.Kop1Vet != 0, a.Kop1Cursief != 0, a.Kop1Onderstreept != 0};
    RapportLettertypen[rfKop2] = {font, a.Kop2Gr, a.Kop2Vet != 0, a.Kop2Cursief != 0, a.Kop2Onderstreept != 0};
    RapportLettertypen[rfSubKop] = {font, a.SubKopGr, a.SubKopVet != 0, a.SubKopCursief != 0,
                                    a.SubKopOnderstreept != 0};
    RapportLettertypen[rfPaginaKop] = {font, a.PaginaKopGr, a.PaginaKopVet != 0, a.PaginaKopCursief != 0,
                                       a.PaginaKopOnderstreept != 0};
  } catch (const std::exception& e) {
    // What was derived before the error stays in place, so old and new settings can then be mixed.
    ToonMelding(std::string("Fout in WinPrinterCalc\n\r") + e.what(), platform::mtError, platform::mbOKOnly, 0);
  }
}
