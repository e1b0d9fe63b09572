/*
 * Keeps the filing schedule in the global Inleverschema: stores it as a file of fixed size, fills
 * its counts from the client records and derives the arrears. Targets and counts are cumulative
 * over the slots. Arrears match the records only when TelInleverschema runs before
 * BerekenInleverschema with the same soort: 0 works on the date of receipt, another value on the
 * date of sending and the feedback. Counting resets just the counts it refills and leaves the
 * targets alone.
 */
#include "store/clientfile/Inleverschema.h"

#include <exception>

#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Checked.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

TInleverschema Inleverschema;
std::array<int32_t, InleverSlots> DoelPerPeriode{};
std::string InleverTekstJanuari;
std::string InleverTekstJuni;
std::string InleverTekstMeiSeptember;
platform::TStringList InleverRegels;

namespace {

// The slots that a count fills; later slots are never counted.
constexpr int32_t LaatsteTelSlot = 9;

std::string MetSlash(std::string map) {
  // An empty folder stays empty, so the file name remains relative instead of pointing at the
  // root.
  if (!map.empty() && map.back() != '/') map += '/';
  return map;
}

// Characters from 1-based position `van`, at most n, as far as the text reaches.
std::string Deel(const std::string& tekst, size_t van, size_t n) {
  // substr raises an exception when it starts past the end; the test makes a short or empty date
  // give an empty part instead.
  return van - 1 < tekst.size() ? tekst.substr(van - 1, n) : std::string();
}

bool LeesVan(const std::string& pad) {
  Inleverschema.Wis();
  try {
    // A missing file counts as a blank schedule and succeeds. An empty file gives false without a
    // message, another wrong size gives false with one.
    if (!platform::BestaatBestand(pad)) return true;
    int64_t grootte = 0;
    int fout = 0;
    if (!platform::OpenEnMeet(pad, grootte, fout)) throw platform::Exception(platform::SysteemFoutTekst(fout));
    if (grootte == 0) return false;
    if (grootte != InleverBestandGrootte)
      throw platform::Exception("Inleverbestand heeft onjuiste bestandsgroootte");
    std::string inhoud;
    if (!platform::LeesBestand(pad, inhoud, fout)) throw platform::Exception(platform::SysteemFoutTekst(fout));
    // Measured again, because the file can change between the size check and the read, and
    // VanBytes reads without a length of its own.
    if (inhoud.size() != static_cast<size_t>(InleverBestandGrootte))
      throw platform::Exception("Inleverbestand heeft onjuiste bestandsgroootte");
    Inleverschema.VanBytes(reinterpret_cast<const uint8_t*>(inhoud.data()));
    return true;
  } catch (const std::exception& e) {
    Inleverschema.Wis();
    MeldFout(std::string("Kon inleverschema niet inlezen: ") + e.what());
    return false;
  }
}

void SchrijfNaar(const std::string& pad) {
  const auto bytes = Inleverschema.NaarBytes();
  // The whole file is replaced, so a longer damaged file holds 600 bytes afterwards.
  int fout = 0;
  bool ok = platform::HerschrijfBestand(
      pad,
      [&](const std::string&, bool, std::string& nieuw) {
        nieuw.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return true;
      },
      fout);
  // SchrijfInleverschema lets this exception through to its caller; KopieerInleverschema turns it
  // into false.
  if (!ok) throw platform::EInOutError(platform::SysteemFoutCode(fout));
}

// Record n (1-based) of the client file, read without lock.
void LeesRecord(int32_t n, TKadRecord& buffer) {
  int r = UitstelBestand.Seek(n - 1);
  if (r == 0) r = UitstelBestand.Lees(buffer.Data());
  if (r != 0) throw platform::EInOutError(r);
}

// "yyyy-mm-dd" of a "ddmmyyyy".
std::string DatumJmd(const std::string& datum) {
  return Deel(datum, 5, 4) + "-" + Deel(datum, 3, 2) + "-" + Deel(datum, 1, 2);
}

}  // namespace

std::array<uint8_t, InleverBestandGrootte> TInleverschema::NaarBytes() const {
  std::array<uint8_t, InleverBestandGrootte> b{};
  for (size_t i = 0; i < slots_.size(); ++i) {
    const TInleverSlot& s = slots_[i];
    uint8_t* p = b.data() + i * InleverSlotGrootte;
    // The order and offsets must stay equal to those in VanBytes, or stored files come back with
    // their numbers in the wrong fields.
    SchrijfKadInt(p + 0, s.AantalOntvangen);
    SchrijfKadInt(p + 4, s.DoelCumulatief);
    SchrijfKadInt(p + 8, s.AantalMetTerugkoppeling);
    SchrijfKadInt(p + 12, s.AantalVerzonden);
    SchrijfKadInt(p + 16, s.AchterstandTerugkoppeling);
    SchrijfKadInt(p + 20, s.Achterstand);
  }
  return b;
}

void TInleverschema::VanBytes(const uint8_t* bytes) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    TInleverSlot& s = slots_[i];
    const uint8_t* p = bytes + i * InleverSlotGrootte;
    s.AantalOntvangen = LeesKadInt(p + 0);
    s.DoelCumulatief = LeesKadInt(p + 4);
    s.AantalMetTerugkoppeling = LeesKadInt(p + 8);
    s.AantalVerzonden = LeesKadInt(p + 12);
    s.AchterstandTerugkoppeling = LeesKadInt(p + 16);
    s.Achterstand = LeesKadInt(p + 20);
  }
}

std::string InleverPad() { return MetSlash(UitstelMap.Str()) + InleverBestandNaam; }

void WisInleverschema() { Inleverschema.Wis(); }

bool LeesInleverschema() { return LeesVan(InleverPad()); }

void SchrijfInleverschema() { SchrijfNaar(InleverPad()); }

bool KopieerInleverschema(const std::string& vanMap, const std::string& naarMap) {
  // A folder the program did not write: the name in any case. Only a schedule
  // that was read is written, so a failed copy leaves the target as it was.
  const std::string bron = platform::ZoekZonderHoofdletters(MetSlash(vanMap) + InleverBestandNaam);
  // Tested here because LeesVan accepts a missing file as a blank schedule, which would then
  // overwrite the target.
  if (!platform::BestaatBestand(bron)) {
    MeldFout("Kon inleverschema niet inlezen: " + bron + " bestaat niet");
    return false;
  }
  // This also replaces the schedule in memory, which stays replaced when the write below fails.
  if (!LeesVan(bron)) return false;
  try {
    SchrijfNaar(MetSlash(naarMap) + InleverBestandNaam);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void BerekenInleverschema(int32_t soort) {
  for (int32_t s = 1; s <= InleverSlots; ++s) {
    TInleverSlot& slot = Inleverschema.Slot(s);
    if (soort != 0) {
      // Negative when ahead of the target: 20 targeted and 23 sent gives -3.
      slot.Achterstand = platform::CheckedSub(slot.DoelCumulatief, slot.AantalVerzonden);
      slot.AchterstandTerugkoppeling = platform::CheckedSub(slot.DoelCumulatief, slot.AantalMetTerugkoppeling);
    } else {
      slot.Achterstand = platform::CheckedSub(slot.DoelCumulatief, slot.AantalOntvangen);
    }
    // Undoes the accumulation: targets 10, 25 and 25 give 10, 15 and 0 for the periods.
    DoelPerPeriode[static_cast<size_t>(s - 1)] =
        s == 1 ? slot.DoelCumulatief
               : platform::CheckedSub(slot.DoelCumulatief, Inleverschema.Slot(s - 1).DoelCumulatief);
  }
}

void TelInleverschema(int32_t soort) {
  TBezigCursor bezig;
  try {
    InleverTekstJanuari.clear();
    InleverTekstJuni.clear();
    InleverTekstMeiSeptember.clear();
    InleverRegels.Clear();
    for (int32_t s = 1; s <= InleverSlots; ++s) {
      TInleverSlot& slot = Inleverschema.Slot(s);
      if (soort != 0) {
        slot.AantalVerzonden = 0;
        slot.AantalMetTerugkoppeling = 0;
      } else {
        slot.AantalOntvangen = 0;
      }
    }
    // Slot 10 is May 2023 in PlanSlot. When a slot from there on has a target, the separate May to
    // September tally stays 0 and its text empty.
    const bool laterDoelen = HeeftDoelenNaPeriode9();
    int32_t meiSeptember = 0;

    // By record number, not through the list index: every client once.
    BeginKlantDoorloop(0, "");
    const int32_t aantal = AantalKlantRecords;
    TKadRecord buffer;
    for (int32_t n = 1; n <= aantal; ++n) {
      LeesRecord(n, buffer);
      if (soort != 0) ZetVoortgangTekst("Bezig met klant: " + IntNaarStr(n));
      HoudVensterLevend();

      const TKadConstView r(buffer);
      if (!TeltMeeVoorInlevering(r)) continue;
      const std::string datum = soort == 0 ? r.DatumOntvangst() : r.AangifteVerzondenOp();
      // A sent return counts only when the extension was requested and has an end date; for
      // receipt the date alone is enough.
      const bool gevuld = soort == 0 ? !datum.empty()
                                     : !r.UitstelAangevraagd().empty() && !r.UitstelTot().empty() && !datum.empty();
      if (!gevuld) continue;
      const int32_t maand = StrNaarInt(Deel(datum, 3, 2));
      const int32_t jaar = StrNaarInt(Deel(datum, 5, 4));
      if (maand == 0 || jaar == 0) continue;

      const std::string naam = Deel(r.Voornaam(), 1, 20) + " " + r.Tussenvoegsel() + " " + r.Achternaam();
      const std::string datumTekst = DatumMetTeken(datum, '-');
      if (jaar > 2022 && maand > 4 && !laterDoelen) ++meiSeptember;
      // Each match replaces the text, so the one with the highest record number remains. PlanSlot
      // gives 0 for these years, so such a client enters no slot.
      if (jaar <= 2021) InleverTekstJanuari = "1 januari 2022 : " + naam + " (" + datumTekst + ")";
      int32_t slotNr = 0;
      if (jaar < 2023 || maand < 10)
        slotNr = PlanSlot(jaar, maand);
      else
        InleverTekstJuni = "1 juni 2023 :       " + naam + " (" + datumTekst + ")";

      if (slotNr < 1 || slotNr > LaatsteTelSlot) continue;
      // The counts are cumulative, so a client adds to its own slot and the later ones: 15022023
      // gives slot 7 and raises 7, 8 and 9.
      for (int32_t s = slotNr; s <= LaatsteTelSlot; ++s) {
        TInleverSlot& slot = Inleverschema.Slot(s);
        if (soort == 0) {
          ++slot.AantalOntvangen;
        } else {
          ++slot.AantalVerzonden;
          if (!r.Terugkoppeling().empty()) ++slot.AantalMetTerugkoppeling;
        }
      }
      // Only clients counted in a slot get a line. It starts with year, month and day, so sorting
      // the lines as text puts them in date order.
      InleverRegels.Add(DatumJmd(datum) + "  " + r.UitstelRegeling() + "  " + DatumMetTeken(r.UitstelAangevraagd(), '-') +
                        "  " + DatumMetTeken(r.UitstelTot(), '-') + "  " + r.FiscaalNummer() + "  " +
                        VulRechts(Deel(KlantWeergaveNaam(r), 1, 28), ' ', 30));
    }
    if (meiSeptember > 0)
      InleverTekstMeiSeptember = " (mei 2023 t/m september 2023) :   " + IntNaarStr(meiSeptember);
  } catch (const std::exception& e) {
    // Counts and lines gathered before the failure stay, so the schedule can hold a partial count
    // after this message.
    MeldFout(std::string("Fout in TelInleverschema: \r\n") + e.what());
  }
}

int32_t PlanSlot(int32_t jaar, int32_t maand) {
  if (jaar < 2022 || maand < 1 || maand > 12) return 0;
  // January to August 2022 share slot 1 and September is 2, up to December at 5. The next year
  // continues from there: January 2023 is 6, April 9 and December 17.
  if (jaar == 2022) return maand <= 8 ? 1 : maand - 7;
  if (jaar == 2023) return maand + 5;
  return 25;
}

// The first blank target ends the count, also when later slots are filled: 10, 0, 30 gives 1.
int32_t AantalInleverPeriodes() {
  for (int32_t s = 1; s <= InleverSlots; ++s)
    if (Inleverschema.Slot(s).DoelCumulatief == 0) return s - 1;
  return 0;
}

bool HeeftDoelenNaPeriode9() {
  // Slot 25, where PlanSlot puts the years after 2023, is not looked at.
  for (int32_t s = 10; s <= 24; ++s)
    if (Inleverschema.Slot(s).DoelCumulatief != 0) return true;
  return false;
}

int32_t InleverschemaOplopend() {
  // Blank periods after the last target are no targets: they are not compared.
  int32_t laatste = 9;
  while (laatste > 1 && Inleverschema.Slot(laatste).DoelCumulatief == 0) --laatste;
  // Equal neighbours pass. The result tells where the first drop is: 10, 30, 20 drops after slot 2
  // and gives 6, while a blank between two targets also counts as a drop.
  for (int32_t i = 1; i < laatste; ++i)
    if (Inleverschema.Slot(i + 1).DoelCumulatief < Inleverschema.Slot(i).DoelCumulatief) return 2 * i + 2;
  return 0;
}

std::string TekstVoorSlash(const std::string& tekst) {
  const size_t p = tekst.find('/');
  // Only text cut at the first slash is trimmed; without a slash it comes back unchanged, spaces
  // included.
  return p == std::string::npos ? tekst : Trim(tekst.substr(0, p));
}

// The filter of TelInleverschema: a client refused here is absent from its counts, texts and lines
// alike.
bool TeltMeeVoorInlevering(const TKadConstView& record) {
  return record.UitstelRegeling() == "e" && record.UitstelSoort() == 0;
}
