/*
 * Turns the client file into rows of eleven texts, sorts them and prints them. VulSchattingStatus
 * reads each client into the shared buffer Kad and has MaakSchatRij build the row from it at once,
 * before the next read replaces the client. Sorting and printing work on finished rows only and no
 * longer touch the file or Kad. DrukSchattingStatus sets up the printer and lets
 * DrukSchattingStatusRoutine write the header and lines as one job.
 */
#include "printing/printouts/SchattingStatus.h"

#include <algorithm>
#include <numeric>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/record/KadRecord.h"

const std::array<const char*, SchatKolommen> SchatKoppen = {
    "Sort-nr", "BSN/Fi-nr", "Naam", "VA-VPB", "Box 123", "Hef.kort", "Inh.Bijz", "Zvw", "1e Assist", "2e Assist",
    "Accordant"};

namespace {

std::string Kort(const std::string& tekst, size_t max) { return tekst.substr(0, std::min(tekst.size(), max)); }

std::string Gevuld(bool gevuld, const char* wel, const char* niet) { return gevuld ? wel : niet; }

}  // namespace

TLeegVolRec MaakSchatRij(int32_t positie) {
  const TKadConstView k(Kad);
  TLeegVolRec r;
  r[0] = IntNaarStr(positie);
  r[1] = k.FiscaalNummer();
  // A client of type "v" fills only column 3 and leaves 4 to 7 empty; the other types do the
  // reverse.
  if (k.KlantSoort() == "v") {
    r[2] = Kort(k.Bedrijfsnaam(), 20);
    r[3] = Gevuld(VaVpbGevuld(), " gevuld ", " leeg ");
  } else {
    r[2] = Kort(k.Achternaam() + ", " + k.Voornaam() + " " + k.Tussenvoegsel(), 20);
    r[4] = Gevuld(VaIbBox1Gevuld(), "gevuld ", "leeg ");
    r[5] = Gevuld(VaIbKortingenGevuld(), "gevuld", "leeg");
    r[6] = Gevuld(VaIbOnderdeelLeeg(), "gevuld", "leeg");
    r[7] = Gevuld(VaIbPremiesGevuld(), "gevuld", "leeg");
  }
  const std::array<std::string, 3> namen = BehandelaarNamen(k);
  // The three names land in columns 8, 9 and 10, the last of the eleven.
  for (size_t i = 0; i < namen.size(); ++i) r[8 + i] = namen[i];
  return r;
}

std::vector<TLeegVolRec> TSchattingDoorloop::VulSchattingStatus() {
  ZoekBeginUitstelBestand();
  const int32_t aantal = AantalKlantRecords;
  for (int32_t rij = 1; rij <= aantal; ++rij) {
    LeesKadVanDisk(Kad, rij, false);
    ZetVoortgangTekst(SchatVoortgangTekst(rij, aantal));
    HoudVensterLevend();
  }
  std::vector<TLeegVolRec> rijen;
  // A negative count cast to size_t would ask for a huge reservation, hence the lower bound of 0.
  rijen.reserve(static_cast<size_t>(std::max(aantal, 0)));
  ZoekBeginUitstelBestand();
  TLopendeVoortgang voortgang("Lezen van gegevens", aantal);
  for (int32_t rij = 1; rij <= aantal; ++rij) {
    LeesKadVanDisk(Kad, rij, false);
    ZetVoortgangTekst(SchatVoortgangTekst(rij, aantal));
    ZetVoortgang(rij);
    HoudVensterLevend();
    rijen.push_back(MaakSchatRij(rij));
  }
  return rijen;
}

std::string SchatVoortgangTekst(int32_t rij, int32_t aantal) {
  if (aantal <= 0) return "0 %";
  // Multiplied in 64 bits before the division: row 3 of 7 gives 300 / 7 = "42 %". In 32 bits the
  // product would overflow from row 21474837 on.
  return IntNaarStr(static_cast<int64_t>(rij) * 100 / aantal) + " %";
}

std::vector<TLeegVolRec> SorteerSchattingStatus(const std::vector<TLeegVolRec>& rijen, int kolom) {
  // An unknown column number gives the rows back in their present order.
  if (kolom < 0 || kolom >= SchatKolommen) return rijen;
  std::vector<std::string> sleutels;
  sleutels.reserve(rijen.size());
  // One key per row, made once before sorting. Positions are padded because as plain text "10"
  // would come before "9"; as "0000000009" and "0000000010" they sort by number.
  for (const TLeegVolRec& r : rijen)
    sleutels.push_back(kolom == 0 ? VulLinks(Trim(r[0]), '0', 10) : KleineLetters(r[static_cast<size_t>(kolom)]));
  // Row indices are sorted instead of the rows, so that each index keeps pointing to both its key
  // and its row.
  std::vector<size_t> volgorde(rijen.size());
  std::iota(volgorde.begin(), volgorde.end(), size_t{0});
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
    const std::string &x = sleutels[a], &y = sleutels[b];
    // Bytes are compared unsigned, so that characters above 127 come after the ASCII letters
    // whether or not char is signed.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
  });
  std::vector<TLeegVolRec> uit;
  uit.reserve(rijen.size());
  for (size_t i : volgorde) uit.push_back(rijen[i]);
  return uit;
}

std::array<int, SchatKolommen> SchatKolomTekens(const std::array<int, SchatKolommen>& pixels) {
  std::array<int, SchatKolommen> t{};
  // A width of 80 pixels gives 16 characters, or 13 for columns 1 and 2. At 10 pixels those two
  // would reach 2 - 3 = -1, which becomes 0.
  for (int c = 0; c < SchatKolommen; ++c)
    t[static_cast<size_t>(c)] = std::max(0, pixels[static_cast<size_t>(c)] / 5 - (c == 1 || c == 2 ? 3 : 0));
  return t;
}

void DrukSchattingStatusRoutine(const TSchatAfdruk& a) {
  const std::array<int, SchatKolommen> b = SchatKolomTekens(a.Breedtes);
  ResetPaginaKop();
  std::string kop = Kort("Wel of niet gevulde VA's.  Datum " + DatumVoluit(DatumVandaag.Str()), 58);
  // The page mark "###" is added after the cut to 70 characters, so a long title cannot push it
  // off.
  kop = Kort(kop + "       pag. ", 70) + "###";
  VoegPaginaKopToe(kop);
  VoegPaginaKopToe(a.Gesorteerd + Spaties(16) + "Aantal VA's: " + a.Aantal);
  VoegPaginaKopToe("");
  // The whole text loses its last character: the last field is one narrower.
  std::string koppen;
  for (int c = 0; c < SchatKolommen; ++c) {
    const int breedte = b[static_cast<size_t>(c)] - (c == SchatKolommen - 1 ? 1 : 0);
    koppen += LinksUitlijnen(a.Koppen[static_cast<size_t>(c)], std::max(breedte, 0));
  }
  VoegPaginaKopToe(MaakKop(koppen, 1));
  VoegPaginaKopToe("");
  for (const TLeegVolRec& rij : a.Rijen) {
    std::string regel;
    for (int c = 0; c < SchatKolommen - 1; ++c)
      regel += LinksUitlijnen(rij[static_cast<size_t>(c)], b[static_cast<size_t>(c)]);
    // The last column is printed in full, without padding or a cut to its width.
    regel += rij[SchatKolommen - 1];
    PrintRegel(regel);
    PrintBlok();
  }
}

void DrukSchattingStatus(const TSchatAfdruk& afdruk) {
  // Overrides the output kind chosen earlier; it is not put back here.
  UitvoerSoort = uvPrinter;
  try {
    platform::TPrinter& pr = platform::Printer();
    if (pr.KanOrientatie()) pr.SetOrientatie(platform::poLandscape);
  } catch (const platform::EPrinter&) {
    // The job's output reports the missing printer.
  }
  WinPrinterCalc();
  VoerAfdrukUit([&] { DrukSchattingStatusRoutine(afdruk); });
}
