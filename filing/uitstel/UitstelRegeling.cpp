/*
 * Holds the one global state of the extension scheme and the small operations that fill, count and
 * reset it. Office data becomes the sender block and a client record becomes the client block,
 * while the exclusion and duplicate routines work on the lists that the batch rule and the reports
 * share. The counters add up across calls, so a new batch has to run the reset functions first.
 * Those leave the selection, the send date and the numbers in InBatch alone;
 * HerstelUitstelRegeling replaces everything.
 */
#include "filing/uitstel/UitstelRegeling.h"

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/LijstTeksten.h"

TUitstelRegeling UitstelRegeling;

void HerstelUitstelRegeling() { UitstelRegeling = TUitstelRegeling{}; }

void WisVerzoekTellers() {
  UitstelRegeling.AantalVerzoeken = 0;
  UitstelRegeling.AantalOndernemers = 0;
  UitstelRegeling.AantalVennootschappen = 0;
}

void WisRedenTellers() {
  UitstelRegeling.AantalUitgesloten = 0;
  UitstelRegeling.PerReden = {};
  UitstelRegeling.Uitgesloten.clear();
}

void WisBlokTellers() {
  UitstelRegeling.AantalInBestand = 0;
  UitstelRegeling.NietGemarkeerd.clear();
}

void VulZenderGegevens(uint8_t soort) {
  if (soort != UitstelBatch && soort != VpbTweedeBoekjaarBatch) return;
  const TKantoorGegevens& k = KantoorGegevens;
  TZenderGegevens& z = UitstelRegeling.Zender;
  // Emptied first, so that nothing of an earlier sender stays; BerichtId is not filled here.
  z = TZenderGegevens{};
  z.FormCode = "FA001";
  z.Bsn = Trim(k.BsnOfFiUitstel);
  z.Becon = AlleenCijfers(k.ContactBecon);
  z.Voorletters = KapAf(k.ContactVoorletters, 10);
  z.Tussenvoegsel = KapAf(k.ContactTussenvoegsels, 10);
  z.Achternaam = Trim(k.ContactAchternaam);
  z.Telefoon = AlleenCijfersMax14(k.ContactTelefoon);
  z.Terugkoppeling = HoofdLetters(UitstelRegeling.TerugkoppelingKeuze);
}

std::string UitstelVerzoekCode(const std::string& keuze) {
  const std::string k = KleineLetters(keuze);
  if (k == "a") return "6";
  if (k == "d") return "4";
  if (k == "m") return "9";
  return "1";
}

void VulKlantGegevens(const TKadConstView& r, TGegsKlantUi& blok) {
  // Emptying the block also clears Motivering, to which the loop below appends.
  blok = TGegsKlantUi{};
  const bool vennootschap = r.KlantSoort() == "v";
  blok.Jaar = "2021";
  blok.Belastingmiddel = vennootschap ? "0" : "1";
  blok.FiscaalNummer = NegenCijfers(r.FiscaalNummer());
  if (vennootschap) {
    blok.Naam = r.Bedrijfsnaam();
    blok.BoekjaarBegin = r.BoekjaarBegin();
    blok.BoekjaarEinde = r.BoekjaarEinde();
  } else {
    blok.Voorletters = r.Voornaam();
    blok.Tussenvoegsel = r.Tussenvoegsel();
    blok.Naam = r.Achternaam();
    blok.BoekjaarBegin = "01012021";
    blok.BoekjaarEinde = "31122021";
  }
  blok.VerzoekCode = UitstelVerzoekCode(r.OverigUitstel());
  if (blok.VerzoekCode.Str() == "6") {
    // The four texts are joined with three line breaks, also when some of them are empty.
    for (int32_t i = 3086; i <= 3089; ++i) {
      if (i > 3086) blok.Motivering += "\r\n";
      blok.Motivering += r.VaTekst35(i);
    }
  }
  ++UitstelRegeling.AantalVerzoeken;
  if (r.KlantSoort() == "v") ++UitstelRegeling.AantalVennootschappen;
  if (r.KlantSoort() == "o") ++UitstelRegeling.AantalOndernemers;
}

std::string UitstelKlantRegel(const TKadConstView& r) {
  return Kolom(FiscaalNummerOpmaak(r.FiscaalNummer()), 12) + "   " + KlantWeergaveNaam(r);
}

void VoegUitgeslotenToe(const TKadConstView& record, int32_t reden) {
  ++UitstelRegeling.AantalUitgesloten;
  // A reason outside 1 - 12 raises the total and is listed, but has no place in PerReden; the
  // bound keeps the index inside its 13 elements.
  if (reden >= 1 && reden <= 12) ++UitstelRegeling.PerReden[static_cast<size_t>(reden)];
  UitstelRegeling.Uitgesloten.push_back({reden, UitstelKlantRegel(record)});
}

bool InBatch(const std::string& fiscaalNummer) {
  // The argument is compared in its nine-digit form, so the list has to hold its numbers in that
  // form too.
  const std::string n = NegenCijfers(fiscaalNummer);
  for (const TBatchNummer& b : UitstelRegeling.InBatch)
    if (b.FiscaalNummer == n) return true;
  return false;
}

std::string UitstelProgrammaVersie() {
  if (!UitstelRegeling.ProgrammaVersie.empty()) return UitstelRegeling.ProgrammaVersie;
  if (HoofdvensterHaken().Versienummer) return HoofdvensterHaken().Versienummer();
  return {};
}
