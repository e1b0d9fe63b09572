/*
 * Takes a return to the client file in two calls. LeesDravAangifte fills the shared areas, and
 * DravImporteerKlant then maps them to records, first the taxpayer and then the partner.
 * VulPersoon does the mapping both for the trial on a scratch record in ControleerAangifte and for
 * the real one in VerwerkPersoon, so a return that cannot be mapped is refused before Kad is
 * filled. The globals Kad, DravKolom and DravImportSoort carry state between these steps.
 */
#include "import/DravImport.h"

#include <exception>
#include <memory>

#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "import/dravik/DravImpStream.h"
#include "import/dravik/DravNaarKlant.h"
#include "import/dravik/DravPosten.h"
#include "import/ImportDriver.h"
#include "import/ImportVariabelen.h"
#include "import/ZoekRecord.h"
#include "platform/core/Files.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

void MeldLeesFout(const std::exception& e) {
  ToonMelding(std::string(DravLeesFoutKop) + "\r\n" + e.what(), platform::mtError, platform::mbOKOnly, 0);
}

bool IsOndernemer(const std::string& code) { return code == "o" || code == "w"; }

// DravKolom for the call's duration.
struct TKolomTijdelijk {
  explicit TKolomTijdelijk(int32_t kolom) : bewaard(DravKolom) { DravKolom = kolom; }
  // Runs also when the mapping throws, so a refused return leaves DravKolom as it was.
  ~TKolomTijdelijk() { DravKolom = bewaard; }
  int32_t bewaard;
};

// The taxpayer's key, or the partner's: the digits of item 10028, at most nine.
std::string Sleutel(const TDravGebieden& g, int32_t p) { return AlleenCijfers(g.PersoonItem(p, 10028)).substr(0, 9); }

bool MetPartner(const TDravGebieden& g) { return g.DravPartnerIndicatie == 1 || g.DravPartnerIndicatie == 2; }

// Name, address and figures of person p into the record, as far as `soort`
// asks; `toevoegen` for a new client. The figures read column DravKolom.
void VulPersoon(TKadRecord& k, TDravGebieden& g, int32_t p, uint8_t soort, bool toevoegen, int32_t vaBron,
                const std::string& map) {
  if (soort == ImportNaw || soort == ImportNawEnCijfers) {
    // An existing client keeps its scheme and its kind; both are set for a new one.
    if (toevoegen) k.UitstelRegeling() = "e";
    k.GekoppeldBestand() = p == 0 ? map + DravAangifteNaam.Str() : DravAangifteNaam.Str();
    DravNawNaarKlant(k, g, p);
    if (toevoegen) {
      const std::string code = g.PersoonCode(p, 12010);
      // The person's own code goes first. A partner without "o" or "w" becomes "d" when the
      // taxpayer has one of them, and "p" otherwise.
      if (IsOndernemer(code)) k.KlantSoort() = "o";
      else if (p == 1 && IsOndernemer(g.PersoonCode(0, 12010))) k.KlantSoort() = "d";
      else k.KlantSoort() = "p";
      // Overrides the "e" set above, so it has to come after it.
      if (code.empty()) k.UitstelRegeling() = "n";
    }
  }
  if (soort == ImportCijfers || soort == ImportNawEnCijfers) {
    if (vaBron == 0) {
      DravAangifteNaarKlant(k, g, p, JaarKeuze);
      if (p == 0) DravAanvullendePosten(k, g, 0, JaarKeuze);
    } else if (vaBron == 1) {
      DravSchattingNaarKlant(k, g, p);
    }
  }
}

// The column of the figures, from item 3 of the taxpayer's slot; false with
// `reden` when it lies outside the buffer's three columns.
bool BepaalKolom(const TDravGebieden& g, int32_t& kolom, std::string& reden) {
  const int64_t item3 = GeefDravPost(g, 0, JaarKeuze, 3, 3);
  // Item 3 = 12 gives column 2, and values up to 10 give column 0. A 13 gives 3, which is refused.
  // The value stays 64 bits wide until it has passed the test, so the cast cannot cut it.
  const int64_t k = item3 > 10 ? item3 - 10 : 0;
  if (k >= DravPostKolommen) {
    reden = "De aangifte noemt kolom " + IntNaarStr(k) + " (item 3 = " + IntNaarStr(item3) +
            "); er zijn alleen de kolommen 0 tot en met 2.";
    return false;
  }
  kolom = static_cast<int32_t>(k);
  return true;
}

// Everything the call could write, mapped once on a cleared record: a return
// that cannot be mapped is refused before any question or write.
bool ControleerAangifte(TDravGebieden& g, int32_t vaBron, const std::string& map, int32_t& kolom) {
  std::string reden;
  try {
    // Under "v" an add takes name, address and figures, whatever the part.
    const uint8_t soort = DravImportSoort == ImportNaw ? ImportNaw : ImportNawEnCijfers;
    // Name and address need no column, so kolom then keeps the caller's value. When BepaalKolom
    // fails, reden is filled and the mapping is skipped.
    if (soort == ImportNaw || BepaalKolom(g, kolom, reden)) {
      TKolomTijdelijk tijdelijk(kolom);
      auto proef = std::make_unique<TKadRecord>();
      // Mapped as a new client, which also runs the branches that an overwrite leaves out.
      VulPersoon(*proef, g, 0, soort, true, vaBron, map);
      // The same condition under which a partner is imported later: VerwerkPersoon passes over one
      // without a key.
      if (MetPartner(g) && !Sleutel(g, 1).empty()) {
        *proef = TKadRecord();
        VulPersoon(*proef, g, 1, soort, true, vaBron, map);
      }
    }
  } catch (const std::exception& e) {
    reden = e.what();
  }
  if (reden.empty()) return true;
  MeldFout("Aangifte " + DravAangifteNaam.Str() + " is niet geïmporteerd:\r\n" + reden);
  return false;
}

// Steps for one person; true when the person was written.
bool VerwerkPersoon(TDravGebieden& g, int32_t p, bool herindexeren, int32_t vaBron, const std::string& map,
                    int32_t kolom, int32_t& aantal, bool& neeVoorAlles, bool& jaVoorAlles,
                    const TVaControles& controles) {
  // Kept to put Kad back when the client is not written. The returns inside the try come before
  // this function fills Kad, so they skip the restore.
  auto vooraf = std::make_unique<TKadRecord>(Kad);
  bool geschreven = false;
  try {
    const std::string sleutel = Sleutel(g, p);
    if (p == 1 && sleutel.empty()) return false;
    const int32_t gevonden = ZoekRecordNummer(herindexeren, sleutel, ToegevoegdInRun());
    const std::string wie = (p == 0 ? "BSN " : "BSN/Sofinummer ") + sleutel;
    if (!BeslisImport(DravDoel, gevonden, wie, DravImportSoort, neeVoorAlles, jaVoorAlles)) return false;
    // Tested again after the decision, while Kad still holds the previous client.
    if (StopVerwerking || DravImportSoort == ImportNiets) return false;
    // 0 means that the key was not found; another value is the number of the record to overwrite.
    const bool toevoegen = gevonden == 0;
    // An overwrite starts from the stored client, so fields that the return does not fill keep
    // their values; an add starts from a cleared record.
    if (toevoegen) WisHuidigKlantRecord();
    else LeesTeOverschrijvenKlant(gevonden);
    // Stays set after the call, unlike the trial's temporary column. The partner's turn does not
    // set it.
    if (p == 0 && DravImportSoort != ImportNaw) DravKolom = kolom;
    VulPersoon(Kad, g, p, DravImportSoort, toevoegen, vaBron, map);
    // Follows VulPersoon, which sets the new client's kind. An overwritten client keeps its date.
    if (toevoegen) Kad.UitstelTot() = StandaardUitstelTot(Kad.KlantSoort(), Kad.BuitenlandsBelastingplichtig());
    BepaalVaStatus(controles);
    geschreven = SchrijfImportKlant(gevonden, sleutel, aantal);
  } catch (const std::exception& e) {
    MeldFout("Fout in DravImporteerKlant: " + DravAangifteNaam.Str() + "\r\n" + e.what());
  }
  if (!geschreven) Kad = *vooraf;
  return geschreven;
}

}  // namespace

bool LeesDravAangifte(const std::string& pad, const std::string& extensie) {
  if (extensie != "A21a" && extensie != "A22a") return false;
  ReserveerImportBuffer();
  TDravGebieden& g = *DravGebieden();
  {
    TDravImpStream hoofd(g);
    // Both switches are set before the file is loaded and read.
    hoofd.VorigJaar = extensie == "A21a";
    hoofd.KopieerPartnerAdres = hoofd.VorigJaar;
    try {
      hoofd.LoadFromFile(pad);
    } catch (const std::exception&) {
      // The areas are shared by the returns of a run, so without this an earlier return could be
      // taken for this one. No message is given here.
      g.WisAlles();
      return false;
    }
    // A failed read leaves nothing of the return in the areas.
    if (!hoofd.ReadAll()) return false;
  }
  const std::string metgezel = DravMetgezelBestand(pad);
  if (platform::BestaatBestand(metgezel)) {
    TDravImpVjStream vj(g);
    try {
      vj.LoadFromFile(metgezel);
      vj.ReadAll();
    } catch (const std::exception& e) {
      // Clears the companion's part alone: a half-read companion must not be used, while the main
      // return stays valid.
      g.Metgezel.Wis();
      MeldLeesFout(e);
    }
  }
  return true;
}

void DravNawNaarKlant(TKadRecord& k, const TDravGebieden& g, int32_t p) {
  auto item = [&](int32_t n) { return g.PersoonItem(p, n); };
  k.FiscaalNummer() = NegenCijfers(item(10028));
  k.Titels() = item(10113);
  k.Voornaam() = item(10114);
  k.Tussenvoegsel() = item(10115);
  k.Achternaam() = item(10021);
  k.TitelsAchter() = item(10116);
  k.GeboorteDatum() = item(10027);
  k.Telefoon1Netnummer() = item(10024);
  k.Telefoon1Nummer() = item(10025);
  k.Telefoon2Netnummer() = item(10117);
  k.Telefoon2Nummer() = item(10118);
  k.Email() = item(10083);
  k.Geslacht() = g.PersoonCode(p, 12007);
  k.KlantNummer() = item(10055);
  k.TeamDossier() = item(10054);
  k.Inspectie() = item(10053);
  // Taken from the taxpayer's slot for the partner too, unlike the items above.
  k.BehandeldDoor() = g.PersoonItem(0, 10058);
  // The partner lives at the taxpayer's address when the return says so.
  const int32_t adres = p == 1 && g.AangifteCode(11049) == "j" ? 0 : p;
  k.Straat() = g.PersoonItem(adres, 10022);
  k.Huisnummer() = g.PersoonItem(adres, 10119);
  k.HuisnummerToevoeging() = g.PersoonItem(adres, 10120);
  k.Postcode() = g.PersoonItem(adres, 10026);
  k.Woonplaats() = g.PersoonItem(adres, 10023);
  // With another code the record keeps the text it had, which matters when an existing client is
  // overwritten.
  if (g.PersoonCode(p, 12037) == "j") k.VaTekst50(2006) = item(10060);
}

void DravImporteerKlant(bool herindexeren, int32_t vaBron, const std::string& map, int32_t& aantal,
                        bool& neeVoorAlles, bool& jaVoorAlles, const TVaControles& controles) {
  // Stands before the early returns, so the run begins even when its first return imports nothing.
  if (herindexeren) BeginImportRun();
  DravImportSoort = BepaalImportSoort(DravDoel, DravUitstelDeel, DravVaDeel);
  if (DravImportSoort == ImportNiets || StopVerwerking) return;
  TDravGebieden* g = DravGebieden();
  if (!g) {
    MeldFout("Fout in DravImporteerKlant: er is geen aangifte gelezen");
    return;
  }
  // The current column is the starting value; ControleerAangifte replaces it when figures are
  // mapped.
  int32_t kolom = DravKolom;
  if (!ControleerAangifte(*g, vaBron, map, kolom)) return;
  // When the taxpayer is declined or fails, the partner is not offered either.
  if (!VerwerkPersoon(*g, 0, herindexeren, vaBron, map, kolom, aantal, neeVoorAlles, jaVoorAlles, controles)) return;
  // Writing the taxpayer may have set StopVerwerking, so it is tested again.
  if (StopVerwerking || !MetPartner(*g)) return;
  VerwerkPersoon(*g, 1, herindexeren, vaBron, map, kolom, aantal, neeVoorAlles, jaVoorAlles, controles);
}
