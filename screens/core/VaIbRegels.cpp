/*
 * Turns the client record into facts and the facts into control states, page by page; the
 * remaining functions turn record values and computed numbers into display texts. VaIbFeiten does
 * the reading and VaIbStanden then works on the facts alone, so its outcome depends on nothing but
 * the page and that struct. Control names and row numbers must match the table in VaIbVelden.cpp,
 * which also supplies the control lists of pages 8 and 9. Nothing is remembered between calls.
 */
#include "screens/core/VaIbRegels.h"

#include <cctype>
#include <initializer_list>

#include "screens/core/VaIbVelden.h"
#include "store/va/VaHulpfuncties.h"

namespace {

// Only a lower-case "j" counts as yes; an unanswered item reads as no.
bool Ja(const TKadConstView& r, int32_t item) { return r.VaKeuze(item) == "j"; }

// Expects eight characters with the year last: "01011960" passes, "19600101" and an empty date do
// not.
bool Is1Januari(const std::string& datum) { return datum.size() == 8 && datum.compare(0, 4, "0101") == 0; }

// Collects the states of one page in call order. A control should get a single entry: Toon also
// says "editable" and Actief also says "visible", so calling both for one control would give two
// entries that contradict each other.
struct Lijst {
  std::vector<TVaIbStand> standen;
  void Toon(std::initializer_list<const char*> controls, bool zichtbaar) {
    for (const char* c : controls) standen.push_back({c, -1, zichtbaar, true});
  }
  void Actief(std::initializer_list<const char*> controls, bool actief) {
    for (const char* c : controls) standen.push_back({c, -1, true, actief});
  }
  void RijActief(const char* control, std::initializer_list<int> rijen, bool actief) {
    for (int r : rijen) standen.push_back({control, r, true, actief});
  }
  // Every control bound on the page, once.
  void PaginaActief(int pagina, bool actief, std::initializer_list<const char*> behalve) {
    // The table has one binding per cell, so a grid's name comes back many times; this list keeps
    // the first and skips the rest.
    std::vector<std::string> gezien;
    for (const TVaIbBinding* b : VaIbBindingenVanPagina(pagina)) {
      const std::string naam = b->Control;
      bool overslaan = false;
      for (const char* x : behalve) overslaan = overslaan || naam == x;
      for (const std::string& g : gezien) overslaan = overslaan || g == naam;
      if (overslaan) continue;
      gezien.push_back(naam);
      standen.push_back({naam, -1, true, actief});
    }
  }
};

}  // namespace

TVaIbFeiten VaIbFeiten(const TKadConstView& r, int32_t nietIngezetenModus) {
  TVaIbFeiten f;
  f.TypeLeeg = r.KlantSoort().empty();
  f.Geboren1Januari = Is1Januari(r.GeboorteDatum());
  f.PartnerGeboren1Januari = Is1Januari(r.PartnerGeboorteDatum());
  f.Buitenlands = IsBuitenlandsBelastingplichtig(r);
  f.PartnerVlag = r.PartnerKeuze() == 1;
  f.KortingPartner = Ja(r, 5020);
  f.FiscaalPartner = Ja(r, 5022);
  f.KeuzeJaarpartner = Ja(r, 5023);
  f.KwalificerendMetPartner = IsKwalificerendMetPartner(r);
  f.Partnersituatie = r.VaKeuze(5021);
  f.AowAnw = r.VaKeuze(5015);
  f.WlzZvw = r.VaKeuze(5016);
  f.BovenMaximumZvw = Ja(r, 5012);
  f.TbsVrijstelling = r.VaIbBedrag(1210);
  f.Rendementsgrondslag = r.VaIbBedrag(1302);
  f.NietIngezetenModus = nietIngezetenModus;
  return f;
}

// A page without rules, such as 3, gives an empty list, and so does a number outside the pages;
// nothing is thrown.
std::vector<TVaIbStand> VaIbStanden(int pagina, const TVaIbFeiten& f) {
  Lijst l;
  const bool buit = f.Buitenlands;
  const std::string& sit = f.Partnersituatie;
  switch (pagina) {
    case 0:
      l.Toon({"lblGeenType"}, f.TypeLeeg);
      l.Toon({"ErgOnbekendeDatum", "lblVerzondenAls"}, f.Geboren1Januari);
      break;
    case 1:
      l.Toon({"kgVol_Nationaliteit", "clVol_Buit_InNedPremiePl", "ergVol_BelastingPlichtInNed", "kgVol_Woonland",
              "kgVol_Peri", "ergVol_BeSuNaArDuitsOfBinPl"},
             buit);
      l.Toon({"ErgPartnervoorwaarde", "lblNotaris"}, sit == "3");
      l.Toon({"ErgIngeschreven"}, sit == "2" || sit == "3");
      l.Toon({"ErgKeuzejaarpartner"}, f.KeuzeJaarpartner);
      l.Toon({"kgVol_PartnerSofi", "kgVol_PartnerGebDat", "kgVol_PartnerAchterNaam", "KgVoorl", "lblGegevensPartner",
              "NlPartnersituatie"},
             f.PartnerVlag);
      l.Toon({"ErgOnbekendEcht"}, f.PartnerVlag && f.PartnerGeboren1Januari);
      l.Toon({"ergVol_PrnBinnBelPl"}, buit && f.PartnerVlag);
      l.Toon({"KgdatumScheiding"}, (sit == "1" || sit == "2") && f.PartnerVlag);
      // An empty situation also passes the test against "4", so the partner button shows as soon
      // as the partner flag is set.
      l.Toon({"bbVol_GegsPartner"}, sit != "4" && f.PartnerVlag);
      break;
    case 2:
      l.Toon({"clVolBox1_HuidigLoonIntOrg", "clVolBox1_VroegerLoonIntOrg", "clVolBox1_HuidigLoonBuiten",
              "clVolBox1_VroegerLoonBuiten", "KgontvangenAlimentatie"},
             !buit);
      l.Toon({"clTBSVrij"}, f.TbsVrijstelling != 0);
      break;
    case 4:
      l.Toon({"KGABaandeelPartner"}, f.FiscaalPartner);
      l.Toon({"lblBuitPartnerBox3"}, buit && f.FiscaalPartner);
      break;
    case 5:
      // The numbers are positions in the table's row order. Rows 5 and 9 (real estate in the
      // Netherlands, other assets) are left out, so they get no entry and non-residency does not
      // lock them; for the debts the same holds for rows 0 and 2.
      l.RijActief("kgVolBox3", {0, 1, 2, 3, 4, 6, 7, 8, 10}, !buit);
      l.RijActief("KgSchuldenBox3", {1, 3}, !buit);
      l.Toon({"lblUEnPartner", "ClGrondslagAangever", "kgDeelGrondslagPartner", "ClBox3Partner"}, f.FiscaalPartner);
      // Visibility and editing differ here, so both go into one entry instead of through Toon. The
      // limit itself still allows editing: 101300 is editable, 101301 is not.
      l.standen.push_back({"kgVolRendGrondslagNaarPartner", -1, f.FiscaalPartner,
                           f.FiscaalPartner && f.Rendementsgrondslag <= VaIbGrensRendementsgrondslag});
      l.Toon({"lblWinstrechten", "lblZieVolgend"}, buit);
      break;
    case 6:
      l.Toon({"KgCorrectieBezitBuitenlander", "ClGezamenlijkBezit", "ClgezamenlijkSchuld"}, buit);
      l.Toon({"kgDeelCorrectieJuridischPartner", "KgAbbuit", "ClAbGez"}, buit && f.FiscaalPartner);
      break;
    case 7:
      l.Toon({"lblUitbetalingAHK", "kgVol_PartnerInkBel", "kgVol_PartnerVerzInk", "ergVolTerugAlgHK_JN",
              "kgVolGroenbelegdVrijAang"},
             f.PartnerVlag);
      // Shown on the partner flag but editable only for a fiscal partner, so the field can be
      // visible and locked. A yield base of exactly 63494 is still editable.
      l.standen.push_back({"kgVolGroenbelegdVrijPartner", -1, f.PartnerVlag,
                           f.FiscaalPartner && f.Rendementsgrondslag <= VaIbGrensVrijstellingPartner});
      l.Toon({"kgInkPartner"}, f.KortingPartner);
      l.Toon({"ERgVol_BuitVerzoekVerhHK_JN"}, buit && f.PartnerVlag && f.NietIngezetenModus == 1);
      l.Toon({"KgPeriodeIBdeel", "ClIbDeelHK"}, buit);
      break;
    case 8:
      l.Toon({"lblCBiljetElders"}, buit);
      // Hidden whatever the facts are. It must stay in the exception list below, because
      // PaginaActief would add a second entry that calls it visible.
      l.Toon({"ClCompensatie"}, false);
      l.PaginaActief(8, !buit, {"ClCompensatie"});
      break;
    case 9:
      l.PaginaActief(9, buit, {});
      break;
    case 10:
      l.Toon({"clVolPremieInk"}, buit);
      // "d" is the "Deels" answer of the question above it; a plain yes or no leaves the period
      // locked.
      l.Actief({"kgVolPlichtAOW_AnwPeri"}, f.AowAnw == "d");
      l.Actief({"kgVolPlichtAWBZ_ZvwPeri"}, f.WlzZvw == "d");
      break;
    case 11:
      l.Toon({"lblRestNietVerzonden"}, f.BovenMaximumZvw);
      break;
    case 12:
      l.Toon({"lblPartnerWereld", "KgWereldPartner", "KgWereldPartnerA", "KgEldersecht", "Cl90prBox3echtNLD",
              "Cl90prBox3echtWereld", "ClWereldEchtNed", "ClWereldEchtTot", "ClPercEcht", "ClPercGez"},
             f.KwalificerendMetPartner);
      break;
    case 13:
      l.Toon({"lblPartnerWereld2", "KgWereldPartner2", "KGWereldPartner2a", "KgPersGebAftrekecht", "ClPremieInkEcht",
              "ClDrempelinkEcht", "ClwereldVErzInkEcht", "ErgUitsluitendUitkeringpARTNER"},
             f.KwalificerendMetPartner);
      break;
    default:
      break;
  }
  // A member of a local object is not moved implicitly on return, so without std::move the list
  // would be copied.
  return std::move(l.standen);
}

// An empty type gets its own text, while an unknown letter gives an empty string.
std::string VaIbTypeTekst(const std::string& soort) {
  if (soort.empty()) return "Niet ingevuld";
  if (soort == "p") return "Particulier";
  if (soort == "d") return "Dga of partner ondernemer";
  if (soort == "v") return "Vennootschap";
  if (soort == "o") return "Ondernemer (met winst)";
  return std::string();
}

std::string VaIbNaamTekst(const TKadConstView& r) {
  return r.Voornaam() + " " + r.Tussenvoegsel() + " " + r.Achternaam();
}

std::string VaIbBankTekst(const TKadConstView& r) {
  if (r.BankRekWijzig() == "j" && !r.VaTekst50(2006).empty()) return "Het bankrekeningnummer wordt NIET verstuurd ";
  return " ";
}

std::string VaIbTelefoonTekst(const TKadConstView& r) {
  std::string keuze = r.WelkeTelefoon();
  for (char& c : keuze) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string t;
  // The getter names do not show which phone is meant; the letters follow the choice on page 0: t
  // home, w work, m mobile, g none.
  if (keuze == "T") t = r.Telefoon1Netnummer();
  else if (keuze == "W") t = r.Telefoon1Nummer();
  else if (keuze == "M") t = r.Telefoon2Netnummer();
  else if (keuze == "G") t = "Niet verzenden en niet printen";
  // A chosen phone without a number gives an empty text rather than "()".
  return t.empty() ? std::string() : "(" + t + ")";
}

std::string VaIbStatusTekst(int32_t status) {
  switch (status) {
    case 1: return "Status: Verzonden";
    case 2: return "Wacht op ontvangstbevestiging";
    case 3: return "Verzending niet gelukt";
    default: return std::string();
  }
}

bool VaIbStatusWisbaar(int32_t status) { return status == 2 || status == 3; }

// 5023 is tested first, so a fiscal partner reads "Gekozen jaarpartners" when the choice exists
// and "Fiscale jaarpartner" when it does not.
std::string VaIbPartnersituatieTekst(const TKadConstView& r) {
  const bool fiscaal = Ja(r, 5022);
  if (Ja(r, 5023)) return fiscaal ? "Gekozen jaarpartners" : "Deeljaarpartners, niet gekozen als jaarpartner";
  return fiscaal ? "Fiscale jaarpartner" : std::string();
}

std::string VaIbCBiljetTekst(const TKadConstView& r) {
  if (!IsBuitenlandsBelastingplichtig(r)) return std::string();
  return Ja(r, 5030) ? "C-biljet en kwalificerende buitenlandse belastingplichtige"
                     : "C-biljet en geen kwalificerende buitenlandse belastingplichtige";
}

// The length test comes first because antwoord[0] is only meaningful for a one-letter answer. With
// "njd", the answer "d" gives 2; "D" or an empty answer gives -1.
int VaIbGekozenItem(const std::string& letters, const std::string& antwoord) {
  if (antwoord.size() != 1) return -1;
  const size_t p = letters.find(antwoord[0]);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

std::string VaIbKindLeeftijdTekst(int32_t leeftijd) {
  // -3 (no date) and -2 (an invalid date) show nothing; -1 is born in the year itself.
  if (leeftijd <= -2) return std::string();
  if (leeftijd == -1) return "Lft. 1-1-22 = 0 jaar";
  return "Lft. 1-1-22 = " + std::to_string(leeftijd) + " jaar";
}

// A computed amount wins over the answer; "?" marks a credit that was answered with yes but came
// out at zero or less.
std::string VaIbKortingTeken(int32_t berekend, const std::string& antwoord) {
  if (berekend > 0) return "+";
  if (antwoord == "j") return "?";
  return std::string();
}

// With 365 liability days and 120 days in the AOW part, age 64 gives "Aantal dagen = 120/365" and
// age 63 gives "Aantal dagen = 365".
std::string VaIbAowDagenTekst(int32_t dagen, int32_t leeftijd, int32_t dagenAowDeel) {
  if (leeftijd >= 64) return "Aantal dagen = " + std::to_string(dagenAowDeel) + "/" + std::to_string(dagen);
  return VaIbDagenTekst(dagen);
}

std::string VaIbDagenTekst(int32_t dagen) { return "Aantal dagen = " + std::to_string(dagen); }

std::string VaIbWisStatusVraag() {
  return "Leegmaken van de verzendstatus VA 2022 in TAL\r\n(In Zendra blijft zij gehandhaafd)\r\nWeet u het zeker?";
}
