/*
 * Fills the print lines of the extension-batch reports from the globals UitstelRegeling and
 * KantoorGegevens, and captures one report as RTF lines. MaakUitstelVerslag prepares the printer
 * and the RTF writer, then hands VoerAfdrukUit the print routine that fits the dialog flag.
 * ConsulentInfo prints the whole of UitstelVerslag before its own page, while the two list
 * routines print a short header and then a list. The routines only read the batch state, so
 * counts, lists and sender data must be filled before a report is requested.
 */
#include "filing/uitstel/UitstelVerslag.h"

#include <string>

#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "printing/WinRtf.h"
#include "store/clientfile/KantoorGegevens.h"

namespace {

std::string VerzendDatumTekst() { return DatumMetTeken(UitstelRegeling.VerzendDatum, '-'); }

std::string ContactNaam() {
  const TKantoorGegevens& k = KantoorGegevens;
  return VoegNaamSamen(k.ContactVoorletters, k.ContactTussenvoegsels, k.ContactAchternaam);
}

// The count is set right in six positions so that counts printed under each other line up: 42 gets
// four blanks in front.
void PrintTelling(const std::string& label, int32_t aantal) {
  PrintLabelTekst(label, RechtsUitlijnen(IntNaarStr(aantal), 6), 50);
}

// An empty list prints nothing, not even the end of a block.
void PrintLijstAlsBlokken(const platform::TStringList& lijst) {
  for (int i = 0; i < lijst.Count(); ++i) {
    PrintRegel(lijst[i]);
    PrintBlok();
  }
}

// Writes to files again when the report is done.
class TRtfNaarBestand {
 public:
  TRtfNaarBestand() = default;
  // Runs on every way out of the scope, so an exception during printing or copying cannot leave
  // the writer in memory mode. It sets files on without looking at the earlier setting.
  ~TRtfNaarBestand() { WinRtf.ZetNaarBestand(true); }
  TRtfNaarBestand(const TRtfNaarBestand&) = delete;
  TRtfNaarBestand& operator=(const TRtfNaarBestand&) = delete;
};

}  // namespace

void MaakUitstelVerslag(platform::TStringList& verslag) {
  AfdrukinstellingenStandaard();
  WinPrinterCalc();
  UitvoerSoort = uvRtf;
  // Has to exist before the writer is switched away from files, so that each later exit switches
  // it back.
  TRtfNaarBestand terug;
  WinRtf.VerwijderDocumenten();
  WinRtf.ZetNaarBestand(false);
  VoerAfdrukUit(UitstelRegeling.DialoogVlag ? ConsulentInfo : LijstVerslag16);
  WinRtf.KopieerDocument(verslag);
}

void UitstelVerslag() {
  const TUitstelRegeling& u = UitstelRegeling;
  const uint8_t soort = u.BatchSoort;
  std::string titel;
  if (soort == UitstelBatch) titel = "Uitstel verzendbestand (IB en VpB) 2021";
  if (soort == AanwijspostenBatch) titel = "Aanwijsposten verzendbestand (IB en VpB) 2021";
  PrintRegel("Rapport   _" + titel);
  PrintRegel("          _tbv EIGEN GEBRUIK");
  PrintTussenRegel();
  PrintRegel("Becon     _" + u.Zender.Becon.Str());
  PrintRegel("MessageID _" + u.Zender.BerichtId.Str());
  PrintRegel("Datum     _" + VerzendDatumTekst());
  PrintLegeRegel();
  std::string woord;
  if (soort == UitstelBatch || soort == AanwijspostenBatch) {
    PrintTelling("Totaal aantal klanten in verzendbestand:", u.AantalInBestand);
    // The word brings its own blanks, because the headings below join it without any: "niet in", "
    // verzendbestand " and "wegens".
    woord = " verzendbestand ";
  }
  // For this kind the details are the free-text lines of TotaalVerslag; the reason counts and the
  // lists of excluded clients below are left out.
  if (soort == AanwijspostenBatch) {
    PrintLegeRegel();
    PrintLijstAlsBlokken(u.TotaalVerslag);
    return;
  }
  PrintLegeRegel();
  // The total runs over the reason numbers from 1, so an entry at index 0 is not counted.
  int32_t som = 0;
  for (int32_t r = 1; r <= HoogsteUitstelReden; ++r) som += u.PerReden[static_cast<size_t>(r)];
  if (som > 0) {
    PrintRegel("Aantal klanten niet in" + woord + "wegens");
    // These lines follow UitstelRedenVolgorde, while the total was taken by number. A reason
    // missing from that order would still count in the total but get no line, so a new reason
    // belongs in both.
    for (int32_t r : UitstelRedenVolgorde)
      if (u.PerReden[static_cast<size_t>(r)] != 0) PrintTelling(UitstelRedenRegel(r, soort), u.PerReden[static_cast<size_t>(r)]);
    PrintPlusStreep(45);
    PrintTelling("Totaal NIET in verzendbestand", som);
  }
  if (som != 0) {
    PrintLegeRegel();
    PrintRegel("-_Een overzicht van uitstelaanvragen van al uw klanten staat in kolom \"Status\".");
    PrintRegel("-_Voor een afdruk, ga naar menu Rapportages/Lijsten en vink aan:");
    PrintRegel(" _BSN/(So)finummer, Naam cliënt en Uitstel aangevraagd.");
  }
  if (som > 0) {
    PrintLegeRegel();
    PrintRegel("NIET in" + woord + "opgenomen klanten:");
  }
  // The exclusion list is walked once for each reason, which groups the clients by reason and
  // keeps their list order within a group.
  for (int32_t r = 1; r <= HoogsteUitstelReden; ++r) {
    // Clients with this reason are not named one by one, though they can be part of the counts
    // above.
    if (r == urReedsIngezonden) continue;
    int32_t regels = 0;
    for (const TUitgeslotenKlant& k : u.Uitgesloten) {
      if (k.Reden != r) continue;
      // The heading waits for the first client, so a reason without clients leaves no trace.
      if (regels == 0) {
        PrintLegeRegel();
        PrintRegel(UitstelRedenTekst(r, soort));
      }
      PrintRegel(k.Regel);
      // Blocks close after ten clients and once more for a remainder: 23 clients give ends after
      // 10, 20 and 23, while 20 clients give no extra end.
      if (++regels % 10 == 0) PrintBlok();
    }
    if (regels % 10 != 0) PrintBlok();
  }
  // MarkeerKlanten fills this list after a file has been placed, and a file's own report is made
  // before that. Such a report can therefore name clients of earlier files, but not yet its own.
  if (!u.NietGemarkeerd.empty()) {
    PrintLegeRegel();
    PrintRegel(UitstelNietGemarkeerdKop);
    for (const std::string& regel : u.NietGemarkeerd) PrintRegel(regel);
    PrintBlok();
  }
}

void ConsulentInfo() {
  const TUitstelRegeling& u = UitstelRegeling;
  const TKantoorGegevens& k = KantoorGegevens;
  ResetPaginaKop();
  UitstelVerslag();
  PrintBlok();
  PrintLegeRegel();
  std::string kop;
  if (u.BatchSoort == UitstelBatch) kop = "Consulent info uitstel verzendbestand 2021";
  if (u.BatchSoort == AanwijspostenBatch) kop = "Consulent info aanwijsposten verzendbestand 2021";
  PrintRegel(RegelCode::VetAan + kop + RegelCode::VetUit);
  PrintLegeRegel();
  PrintRegel(k.KantoorNaam1);
  std::string adres;
  KantoorPostAdresRegel(adres);
  // At most 35 characters are kept; a shorter or empty address passes through whole.
  PrintRegel(adres.substr(0, 35));
  PrintRegel(k.PostPostcode.Str() + " " + k.PostPlaats.Str());
  PrintLegeRegel();
  PrintRegel("Contactpersoon        _ " + ContactNaam());
  PrintRegel("Telefoonnummer        _ " + k.ContactTelefoon.Str());
  if (!k.Fax.Str().empty()) PrintRegel("Faxnummer                   _ " + k.Fax.Str());
  PrintLegeRegel();
  PrintRegel("Beconnummer           _ " + u.Zender.Becon.Str());
  PrintRegel("BSN consulent/bedrijf _ " + u.Zender.Bsn.Str());
  PrintLegeRegel();
  if (u.BatchSoort == UitstelBatch) {
    PrintRegel("Aantal uitstelverzoeken          _" + IntMetPunten(u.AantalVerzoeken, 5));
    // This group has no counter of its own and is what remains: 120 requests with 30 ondernemers
    // and 15 vennootschappen leave 75. The three counters must therefore rise and fall together.
    PrintRegel("- IB: particulieren/dga's        _" +
               IntMetPunten(u.AantalVerzoeken - u.AantalOndernemers - u.AantalVennootschappen, 5));
    PrintRegel("- IB: ondernemers                _" + IntMetPunten(u.AantalOndernemers, 5));
    PrintRegel("- VPB: ondernemingen             _" + IntMetPunten(u.AantalVennootschappen, 5));
  } else if (u.BatchSoort == AanwijspostenBatch) {
    PrintRegel(LinksUitlijnen("Aantal aanwijsposten", 34) + RechtsUitlijnen(IntNaarStr(u.AantalVerzoeken), 10));
    PrintRegel(LinksUitlijnen("Inleverdatum betreffende aangiften", 30) +
               RechtsUitlijnen(DatumMetTeken(u.InleverDatum, '-'), 10));
  }
  PrintLegeRegel();
  PrintLegeRegel();
  PrintRegel("Gebruikt software-pakket:");
  PrintRegel("  software-ontwikkelaar    _ Pellion (SWO00731)");
  PrintRegel("  pakket en versie         _ Quilor2022 " + UitstelProgrammaVersie());
  PrintLegeRegel();
  PrintRegel("Datum                      _ " + VerzendDatumTekst());
  PrintBlok();
}

void UitstelVerslagKop() {
  const TUitstelRegeling& u = UitstelRegeling;
  PrintRegel("Rapport   _Uitstel verzendbestand (IB en VpB) 2021");
  PrintRegel("Datum     _" + VerzendDatumTekst());
  PrintRegel("Becon     _" + u.Zender.Becon.Str());
  PrintRegel("Kantoor   _" + KantoorGegevens.KantoorNaam1.Str());
  PrintRegel("MessageID _" + u.Zender.BerichtId.Str());
  PrintLegeRegel();
  PrintRegel("Contactpersoon    _ " + ContactNaam());
  PrintRegel("Telefoonnummer    _ " + KantoorGegevens.ContactTelefoon.Str());
  PrintRegel("BSN consulent     _ " + u.Zender.Bsn.Str());
  PrintLegeRegel();
  PrintBlok();
}

// BestandVerslag covers the current file, since SelectiePas empties and refills it for each one.
void LijstVerslag16() {
  UitstelVerslagKop();
  PrintLijstAlsBlokken(UitstelRegeling.BestandVerslag);
}

// TotaalVerslag collects the listings of successive files in a run, with the clients
// MarkeerKlanten could not mark.
void LijstVerslag17() {
  UitstelVerslagKop();
  PrintLijstAlsBlokken(UitstelRegeling.TotaalVerslag);
}
