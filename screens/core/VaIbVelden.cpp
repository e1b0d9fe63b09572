/*
 * Builds the table that ties the cells and controls of the VA IB pages to record fields, with
 * caption, kind, limits and button, and answers lookups in it. MaakTabel sets a page number on a
 * Bouwer and calls its helpers, which all add rows through Voeg; afterwards it adjusts a few rows
 * and attaches the button names. VaIbBindingen builds the table on its first call and keeps it,
 * and the two search functions hand out pointers into it. A binding holds only a field name and
 * indexes, which TVaIbVeld::Ref resolves when the field is needed.
 */
#include "screens/core/VaIbVelden.h"

#include <stdexcept>

#include "platform/core/Exceptions.h"
#include "store/record/KadVeld.h"

namespace {

using S = TVaIbSoort;

// The position is the page number, so the order must agree with the page blocks in MaakTabel and
// the cases in VaIbStanden. A title too many does not compile, but one too few would leave a null
// pointer at the end.
const char* const kTitels[VaIbPaginas] = {
    "Verzend/print en vragen vooraf 1",
    "Vragen vooraf 2",
    "Box 1 Arbeidsinkomen en uitkeringen",
    "Box 1 Winst, woning en overig inkomen ",
    "Box 1 Aftrek/Box 2",
    "Box 3 Sparen/beleggen",
    "Box 3 Buitenlander",
    "Heffingskortingen",
    "Elders belast ",
    "Vrijgesteld bij C biljet",
    "Bijzonderheden/PH",
    "Zorgverzekeringswet",
    "Wereld/PH-Inkomen buitenlander",
    "Wereld/PH-inkomen 2",
};

// ---- Fields ----
TVaIbVeld Item(const char* naam, int32_t i) { return {naam, i, 0, 0, 1}; }
TVaIbVeld Bd(int32_t n) { return Item("VaIbBedrag", n); }
TVaIbVeld Kz(int32_t n) { return Item("VaKeuze", n); }
// The item number decides which text field holds it, and the highest range has to be tested first.
// So 4001 and up goes to VaTekst60, 3050 to VaTekst35 and 2006 to VaTekst50.
TVaIbVeld Tk(int32_t n) {
  if (n >= 4001) return Item("VaTekst60", n);
  if (n >= 3001) return Item("VaTekst35", n);
  return Item("VaTekst50", n);
}
TVaIbVeld Pr(int32_t n) { return Item("Periode", n); }
// A field without indexes: the count of 0 makes Ref ignore the three index values.
TVaIbVeld Vd(const char* naam) { return {naam, 0, 0, 0, 0}; }
// Three indexes: person, table column and table line. The client is person 0 and the partner 1;
// person 2 is used for the joint percentage. Column 41 holds the Dutch part, 42 the rest and 43
// the world total.
TVaIbVeld Wi(int32_t persoon, int32_t kolom, int32_t regel) { return {"Wereldinkomen", persoon, kolom, regel, 3}; }

// ---- Rows ----
struct Bouwer {
  std::vector<TVaIbBinding> rijen;
  // Set at the start of each page block and stamped on each row by Voeg; a block that forgets to
  // set it would add its rows to the page before it.
  int pagina = 0;

  // Returns a reference to the row just added, so a caller can set extras such as KolomKop or
  // Land. Use it at once: the next push_back may move the vector's storage and leave the reference
  // dangling.
  TVaIbBinding& Voeg(TVaIbBinding b) {
    b.Pagina = pagina;
    rijen.push_back(std::move(b));
    return rijen.back();
  }
  // An amount cell.
  TVaIbBinding& Bedrag(const char* control, int kol, int rij, std::string titel, TVaIbVeld veld, int32_t min,
                       int32_t max) {
    TVaIbBinding b;
    b.Control = control;
    b.Kol = kol;
    b.Rij = rij;
    b.Titel = std::move(titel);
    b.Soort = S::Bedrag;
    b.Min = min;
    b.Max = max;
    b.Veld = veld;
    return Voeg(std::move(b));
  }
  // A one-cell amount grid.
  TVaIbBinding& Bedrag(const char* control, std::string titel, int32_t item, int32_t min, int32_t max) {
    // Shorthand for a plain amount item in column 0, row 0. The cell overload above takes a
    // TVaIbVeld instead, so it also serves fields with three indexes.
    return Bedrag(control, 0, 0, std::move(titel), Bd(item), min, max);
  }
  // Amount rows of one column, one item per row.
  void Rijen(const char* control, std::initializer_list<const char*> titels, std::initializer_list<int32_t> items,
             int32_t min, int32_t max) {
    // The row number follows from the position in the item list, not from the item number. With
    // {1191, 1192} the first item becomes row 0 and the second row 1. If there are fewer captions
    // than items the remaining rows get an empty caption; surplus captions are ignored.
    auto t = titels.begin();
    int rij = 0;
    for (int32_t item : items) Bedrag(control, 0, rij++, t != titels.end() ? *t++ : "", Bd(item), min, max);
  }
  // A read-only cell: a computed field shown with zero as 0.
  TVaIbBinding& AlleenLezen(const char* control, int kol, int rij, std::string titel, TVaIbVeld veld) {
    // Made as an ordinary amount cell so that it fits in a grid beside input cells. The limits are
    // wide open on both sides, since a computed value may be negative and is not typed by the
    // user.
    TVaIbBinding& b = Bedrag(control, kol, rij, std::move(titel), veld, -VaIbOnbegrensd, VaIbOnbegrensd);
    b.AlleenLezen = true;
    b.NulTonen = true;
    return b;
  }
  // For values in a control of their own, unlike AlleenLezen, which makes a grid cell. A knop
  // other than Geen also needs an entry in the button list at the end of MaakTabel, because the
  // button's name and dialog page come from there.
  TVaIbBinding& Berekend(const char* control, std::string titel, TVaIbVeld veld, TVaIbKnop knop = TVaIbKnop::Geen) {
    TVaIbBinding b;
    b.Control = control;
    b.Titel = std::move(titel);
    b.Soort = S::Berekend;
    b.Veld = veld;
    b.Knop = knop;
    return Voeg(std::move(b));
  }
  TVaIbBinding& Berekend(const char* control, std::string titel, int32_t item, TVaIbKnop knop = TVaIbKnop::Geen) {
    return Berekend(control, std::move(titel), Bd(item), knop);
  }
  // Goes through the field overload of Berekend because the answer is a letter in VaKeuze and not
  // an amount, and then changes the kind on the row just added.
  TVaIbBinding& BerekendJN(const char* control, std::string titel, int32_t item) {
    TVaIbBinding& b = Berekend(control, std::move(titel), Kz(item));
    b.Soort = S::BerekendJN;
    return b;
  }
  // Letters and items run in parallel: the letter at a position is the stored answer for the item
  // at that position. Adding or moving an item means doing the same in the letters, or the wrong
  // caption is taken as the chosen answer.
  TVaIbBinding& Keuze(const char* control, std::string titel, std::string letters, std::vector<std::string> items,
                      TVaIbVeld veld) {
    TVaIbBinding b;
    b.Control = control;
    b.Titel = std::move(titel);
    b.Soort = S::Keuze;
    b.Letters = std::move(letters);
    b.Items = std::move(items);
    b.Veld = veld;
    return Voeg(std::move(b));
  }
  TVaIbBinding& JaNee(const char* control, std::string titel, TVaIbVeld veld) {
    return Keuze(control, std::move(titel), "jn", {"Ja", "Nee"}, veld);
  }
  // Differs from JaNee in display order only: both store "j" and "n". A stored "j" is item 0 in a
  // JaNee question and item 1 here.
  TVaIbBinding& NeeJa(const char* control, std::string titel, TVaIbVeld veld) {
    return Keuze(control, std::move(titel), "nj", {"Nee", "Ja"}, veld);
  }
  // The common base of the text, date and period cells. Max has a double role: for a text it is
  // the length, and for dates and periods it is passed as 0.
  TVaIbBinding& Cel(const char* control, int kol, int rij, std::string titel, S soort, int32_t max, TVaIbVeld veld) {
    TVaIbBinding b;
    b.Control = control;
    b.Kol = kol;
    b.Rij = rij;
    b.Titel = std::move(titel);
    b.Soort = soort;
    b.Max = max;
    b.Veld = veld;
    return Voeg(std::move(b));
  }
  TVaIbBinding& Tekst(const char* control, int kol, std::string titel, int32_t lengte, TVaIbVeld veld) {
    return Cel(control, kol, 0, std::move(titel), S::Tekst, lengte, veld);
  }
  TVaIbBinding& Datum(const char* control, std::string titel, TVaIbVeld veld) {
    return Cel(control, 0, 0, std::move(titel), S::Datum, 0, veld);
  }
  TVaIbBinding& Periode(const char* control, std::string titel, int32_t nr) {
    return Cel(control, 0, 0, std::move(titel), S::Periode, 0, Pr(nr));
  }
  // A computed Dutch part and world total of one world-income line under the
  // grid columns of theirs, in one row with one caption.
  void WereldPaar(const char* nld, const char* wereld, const std::string& titel, int32_t persoon, int32_t regel) {
    // Both calls need the caption, so it is taken by const reference and copied twice. The two
    // values are separate controls that differ only in table column, 41 and 43.
    Berekend(nld, titel, Wi(persoon, 41, regel)).KolomKop = "Inkomen NLD";
    Berekend(wereld, titel, Wi(persoon, 43, regel)).KolomKop = "Wereld";
  }
  // A world-income grid: rows of items, each column of one table column.
  void Wereld(const char* control, int32_t persoon, std::initializer_list<const char*> titels, int32_t eersteRegel,
              int aantal, std::initializer_list<std::pair<int32_t, bool>> kolommen) {
    auto t = titels.begin();
    for (int r = 0; r < aantal; ++r) {
      const char* titel = t != titels.end() ? *t++ : "";
      int kol = 0;
      // The grid column is the position in this list and not the table column. With {{41, false},
      // {42, true}, {43, false}} the columns 0, 1 and 2 show 41, 42 and 43, but with {{42, true}}
      // grid column 0 shows 42. The flag says whether the cell is typed or read-only, for the
      // whole column at once.
      for (auto [tabelKolom, invoer] : kolommen) {
        const TVaIbVeld veld = Wi(persoon, tabelKolom, eersteRegel + r);
        const char* kop = tabelKolom == 41 ? "Inkomen NLD" : tabelKolom == 42 ? "Rest" : "Wereld";
        TVaIbBinding& b = invoer ? Bedrag(control, kol, r, titel, veld, -VaIbMaxBedrag, VaIbMaxBedrag)
                                 : AlleenLezen(control, kol, r, titel, veld);
        // Must be set before the next pass adds a row, since the reference may not survive that.
        b.KolomKop = kop;
        ++kol;
      }
    }
  }
};

constexpr int32_t kMax = VaIbMaxBedrag;
// Used with both signs for cells that take no amount limit of their own; the other input amounts
// use kMax or a named limit.
constexpr int32_t kVrij = VaIbOnbegrensd;

// Rows are added page by page, and the search functions return them in that order. The button loop
// at the end has to come after the last row, and the few adjustments in between rely on rows added
// shortly before them.
std::vector<TVaIbBinding> MaakTabel() {
  Bouwer b;

  // Page 0 "Verzend/print en vragen vooraf 1".
  b.pagina = 0;
  b.JaNee("rgBankRekWijzigJN", "Is het bankrekeningnummer gewijzigd \nof niet bekend bij Belastingdienst",
          Vd("BankRekWijzig"));
  b.Tekst("kgVaBankGiroNummer", 0, "Rekeningnummer", 24, Tk(2006));
  b.JaNee("ErgOnbekendeDatum", "Onbekende geboortedatum? ", Vd("OnbekendeDatum"));
  // VaIbTelefoonTekst interprets these four letters, so a change here has to be made there as
  // well.
  b.Keuze("ergWelkeTelefoon", "Telefoonnummer vermelden in VA", "twmg", {"Thuis", "Werk", "Mobiel", "Geen"},
          Vd("WelkeTelefoon"));
  b.Datum("kgDatVaVtVol", "Verzonden op", Vd("VaVerzonden"));

  // Page 1 "Vragen vooraf 2".
  b.pagina = 1;
  b.JaNee("ergVolBuitenlander", "Buitenlandse belastingplichtige (C biljet)?", Kz(5026));
  // The country mark is set on the returned row straight away, which is the only moment the
  // reference is sure to be valid. The length of 3 fits a code such as NLD.
  b.Tekst("kgVol_Nationaliteit", 0, "Nationaliteit (NLD of Landcode) (Ctrl+L)", 3, Tk(2009)).Land = true;
  b.Tekst("kgVol_Woonland", 0, "Woonland (code/periode) (Ctrl+L)", 3, Tk(2001)).Land = true;
  b.Periode("kgVol_Peri", "Woonland (code/periode) (Ctrl+L)", 9);
  b.BerekendJN("clVol_Buit_InNedPremiePl", "PH-plicht (zie Bijzonderh.)", 5027);
  b.JaNee("ergVol_BelastingPlichtInNed", "In Nederland IB-plicht (ink/bezit in NLD)?", Kz(5028));
  // The stored answers are digits, not yes or no letters; the digits in the captions are only text
  // and have to be kept equal to the letters by hand.
  b.Keuze("ergVol_BeSuNaArDuitsOfBinPl", "", "123",
          {"1 In België (+ NLD ink.) , Suriname, Aruba? ", "2.Kwalificerend", "3.Anders"}, Kz(5029));
  b.JaNee("ergGBRGIBCYPinEU", "Geldt GBR, GIB, CYP als EU-land (zie help)", Kz(5057));
  // VaIbStanden compares these digits directly: "3" shows the partnership conditions, "2" and "3"
  // the registration question, and "1" and "2" the divorce date if the partner flag is set.
  // Renumbering the answers would change what page 1 shows.
  b.Keuze("ergVol_HuwSamAnders", "Partnersituatie ", "1234",
          {"1.Heel jaar getrouwd", "2.Deel jaar getrouwd", "3.Samenwonend", "4.Anders"}, Kz(5021));
  b.JaNee("ErgPartnervoorwaarde", "Voldoet aan voorwaarden partnerschap (of vorig jaar fiscale partners)?  ",
          Kz(5045));
  b.Keuze("ErgIngeschreven", "Op zelfde woonadres ingeschreven bij gemeente?", "1234",
          {"1 Jaar", "2  6mnd of meer", "3 onder 6mnd", "4 Niet"}, Kz(5046));
  b.JaNee("ErgKeuzejaarpartner", "Kiest u voor fiscaal jaarpartnerschap? ", Kz(5047));
  b.Datum("KgdatumScheiding", "Evt. datum indiening verzoek tot echtscheiding/scheiding van tafel en bed ",
          Vd("DatumScheiding"));
  b.Tekst("kgVol_PartnerSofi", 0, "BSN partner", 9, Vd("PartnerFiscaalNummer"));
  b.Datum("kgVol_PartnerGebDat", "Geboortedatum", Vd("PartnerGeboorteDatum"));
  b.JaNee("ErgOnbekendEcht", "Onbekende geboortedatum? ", Vd("OnbekendEcht"));
  // Two cells of one grid, initials in column 0 and prefix in column 1. They share the row
  // caption, so the column headings tell them apart.
  b.Tekst("KgVoorl", 0, "Voorl/tuss", 10, Tk(3050)).KolomKop = "Voorl";
  b.Tekst("KgVoorl", 1, "Voorl/tuss", 10, Tk(3051)).KolomKop = "tuss";
  b.Tekst("kgVol_PartnerAchterNaam", 0, "Achternaam partner", 40, Tk(2002));
  b.Keuze("ergVol_PrnBinnBelPl", "Partner buitenlandse belastingplichtige", "1234",
          {"1. In België (+NLD ink.) , Suriname, Aruba", "2.Kwalificerend", "3.Anders", "4.Woont in NLD "},
          Kz(5019));

  // Page 2 "Box 1 Arbeidsinkomen en uitkeringen".
  b.pagina = 2;
  // Each control that gets this button has to be in the button list below under exactly the same
  // name.
  const auto det = TVaIbKnop::Detail;
  b.Berekend("clVolBox1_HuidigLoonBinnen", "Loon, uitkering ZW en andere inkomsten huidige arbeid onder LH", 1003,
             det);
  b.Berekend("clVolBox1_VroegerLoonBinnen", "AOW, pensioen en andere inkomsten uit vroegere arbeid", 1004, det);
  b.NeeJa("ergVolTegelijkVroegerLoon", "Tegelijkertijd inkomsten uit meer dan één dienstbetrekking/uitkering?",
          Kz(5036));
  b.Berekend("clVolBox1_afkooplijfrente", "Afkoopsommen lijfrente met revisierente", 1272, det);
  b.Berekend("clVolBox1_HuidigLoonIntOrg", "Vrijgestelde looninkomsten bij een internationale organisatie", 1066,
             det);
  b.Berekend("clVolBox1_VroegerLoonIntOrg", "Vrijgesteld pensioen van de Europese Unie", 1071, det);
  b.Berekend("clVolBox1_HuidigLoonBuiten", "Buitenlandse inkomsten uit huidige arbeid , zoals loon", 1005, det);
  b.Berekend("clVolBox1_VroegerLoonBuiten", "Buitenlandse inkomsten uit vroegere arbeid", 1006, det);
  b.Bedrag("kgBox1InkVa1", "Totaal Fooien, opties, e.a. inkomsten niet onder LH", 1057, -kMax, kMax);
  // A grid of two rows and two columns: income in column 0 and costs in column 1. Cells of a row
  // repeat the same caption, and only the cost column has a heading. All four cells refuse a
  // negative amount through the minimum of 0.
  b.Bedrag("kgBox1Overi1", 0, 0, "Inkomsten uit overig werk zoals freelance, alfahulp", Bd(1007), 0,
           VaIbMax9Cijfers);
  b.Bedrag("kgBox1Overi1", 1, 0, "Inkomsten uit overig werk zoals freelance, alfahulp", Bd(1207), 0,
           VaIbMax9Cijfers)
      .KolomKop = "Kosten";
  b.Bedrag("kgBox1Overi1", 0, 1, "Inkomsten uit ter beschikking stellen van vermogen", Bd(1082), 0, VaIbMax9Cijfers);
  b.Bedrag("kgBox1Overi1", 1, 1, "Inkomsten uit ter beschikking stellen van vermogen", Bd(1209), 0, VaIbMax9Cijfers)
      .KolomKop = "Kosten";
  // VaIbStanden shows this control only when 1210 is not zero.
  b.Berekend("clTBSVrij", "vrijst.", 1210);
  // An Extra button opens pages of another numbering than a Detail button, as the button list
  // shows.
  b.Berekend("clOntvangenPU", "Ontvangen periodieke uitkeringen ", 1009, TVaIbKnop::Extra);
  b.Bedrag("KgontvangenAlimentatie", 0, 0, "Ontvangen partneralimentatie en afkoopsommen daarvan", Bd(1367), 0,
           VaIbMax9Cijfers);
  b.Bedrag("KgontvangenAlimentatie", 1, 0, "Ontvangen partneralimentatie en afkoopsommen daarvan", Bd(1368), 0,
           VaIbMax9Cijfers)
      .KolomKop = "Kosten";
  b.Bedrag("KgBox1Loonhefartiest", "Loonheffing in Nederland van artiesten of beroepssporters", 1083, 0,
           VaIbMax9Cijfers);
  b.Berekend("ClGebruikteLoonheffing", "Verwachte/berekende inhouding loonheffing ", 1129);
  // This control name returns on page 8 with the same item, so a control name alone does not
  // identify a binding; a lookup needs the page too.
  b.Berekend("clVolAanslagIB", "Verwachte voorlopige aanslag", 1044);

  // Page 3 "Box 1 Winst, woning en overig inkomen ".
  b.pagina = 3;
  // Profit may be a loss, hence the negative minimum.
  b.Rijen("kgVol_WinstVoorAftrek",
          {"Winst uit ondernemerschap ", "Winst als medegerechtigde (dwz commanditaire vennoot)"}, {1191, 1192}, -kMax,
          kMax);
  b.Berekend("clVol_FiscaleWinst", "Fiscale winst", 1193);
  // The items are not in numeric order: row 2, the starter's deduction for disability, is 1197 and
  // row 3, the "Stakingsaftrek", is 1196. Sorting them would swap two amounts under the wrong
  // captions.
  b.Rijen("kgVol_WinstAftrekken",
          {"Aftrek voor speur- en ontwikkelingswerk", "Meewerkaftrek", "Startersaftrek arbeidsongeschiktheid",
           "Stakingsaftrek"},
          {1194, 1195, 1197, 1196}, -kMax, kMax);
  b.Keuze("ergVol_SoortOndernAftrek", "1 = Zelfst.aftrek  2 = Zelfst.aftrek+startersaftrek  3 = Niet", "123",
          {"1", "2", "3"}, Kz(5043));
  b.Berekend("clVol_ZelfstandigenAftrek", "Zelfstandigenaftrek", 1189);
  // The typed amount is 1205 and the computed one below it 1206; they share a caption but are
  // separate items.
  b.Bedrag("KgDoorgeschoven", "Doorgeschoven zelfstandigenaftrek vorige jaren ", 1205, -kMax, kMax);
  b.Berekend("ClDoorgeschoven", "Doorgeschoven zelfstandigenaftrek vorige jaren ", 1206);
  b.Berekend("clVol_DoorschuifNietRealZA", "Door te schuiven niet-gerealiseerde zelfstandigenaftrek (-/-)", 1199);
  b.Berekend("ClZelfstAftrekSaldo", "Saldo zelfstandigenaftrek", 1202);
  b.Berekend("clVolMkb_WinstVrijstelling", "MKB-winstvrijstelling", 1200);
  b.Berekend("clVol_WinstNaAftrek", "Belastbare winst uit onderneming", 1001);
  b.Berekend("clBox1_EigenWoning", "Eigen woning, saldo inkomsten/aftrekposten ", 1153, det);
  b.Rijen("kgBox1Overi2",
          {"Terugontvangen- of vergoeding afgetrokken bedrag ",
           "Afkoop lijfrente zonder LB/negatieve uitgaven inkomensvoorzieningen",
           "Terugontvangen premies lijfrenten of arbeidsongeschiktheidsverz.",
           "Belastbaar deel uitkering(en) BHw-kapitaalverzekering"},
          {1084, 1423, 1424, 1010}, -kMax, kMax);

  // Page 4 "Box 1 Aftrek/Box 2".
  b.pagina = 4;
  // Allowance and reimbursement are typed as positive amounts, although the caption of the second
  // shows a minus sign. The resulting deduction, 1080, is read-only.
  b.Bedrag("KgReisTabel", "Reisaftrek OV volgens tabel", 1421, 0, kMax);
  b.Bedrag("KgReisVergoeding", "-/- Vergoeding", 1422, 0, kMax);
  b.AlleenLezen("KgReisaftrek", 0, 0, "Reisaftrek openbaar vervoer", Bd(1080));
  b.Berekend("ClLijfrentenTotaal", "Aftrekbare bedragen lijfrenten/andere inkomensvoorzieningen", 1081,
             TVaIbKnop::Extra);
  b.Rijen("kgVolBox1_Ziek", {"Specifieke zorgkosten ", "Tijdelijk verblijf thuis ernstig gehandicapten >= 21 jaar"},
          {1098, 1100}, 0, kMax);
  b.Rijen("kgVolBox1_Studie",
          {"Studiekosten of scholingsuitgaven (in 2022 vervangen door STAP-budget)", "Giften"}, {1101, 1103}, 0,
          kMax);
  b.Rijen("kgVolBox1_Alim",
          {"Te betalen partneralimentatie/overige onderhoudsverplichtingen",
           "Restant persoonsgebonden aftrek vorige jaren"},
          {1104, 1106}, 0, kMax);
  // Rijen returns nothing, so the alimony row is found by counting back from the end: the last row
  // is 1106, the one before it 1104. This line must directly follow the Rijen call above; a row
  // added in between would move the button to another field.
  b.rijen[b.rijen.size() - 2].Knop = TVaIbKnop::Alimentatie;
  b.Bedrag("kgVolBox1_Verlies", "Te verrekenen verliezen uit vorige kalenderjaren", 1015, 0, kMax);
  b.Berekend("clVol_Box1_BelastbInk", "Belastbaar inkomen box 1 (inkomen min aftrekposten)", 1002);
  b.Berekend("clVol_Box1_Belasting", "IB/PH box 1", 1018);
  b.Rijen("kgVolBox2", {"Reg.voordeel uit aanmerkelijk belang", "Overdrachtsprijs bij verkoop "}, {1025, 1026}, 0,
          kMax);
  // Column 0 is typed and column 1 beside it shows a computed amount for the same caption: 1027
  // with 1115, and 1028 with 1116.
  b.Bedrag("KgAb2", 0, 0, "-/-  Aftrekbare kosten", Bd(1027), 0, kMax);
  b.AlleenLezen("KgAb2", 1, 0, "-/-  Aftrekbare kosten", Bd(1115));
  b.Bedrag("KgAb2", 0, 1, "-/- Verkrijgingsprijs ", Bd(1028), 0, kMax);
  b.AlleenLezen("KgAb2", 1, 1, "-/- Verkrijgingsprijs ", Bd(1116));
  b.Bedrag("KGABaandeelPartner", "-/- Aandeel partner in voordeel AB", 1117, 0, kMax);
  b.AlleenLezen("kgABvOORDEELAB", 0, 0, "Voordeel uit aanmerkelijk belang", Bd(1016));
  b.Bedrag("KGverliesAB", "Verlies aanmerkelijk belang (niet in verzending) ", 1130, 0, kMax);
  b.Berekend("clVol_Box2_Belasting1", "IB box 2 ", 1019);

  // Page 5 "Box 3 Sparen/beleggen".
  b.pagina = 5;
  // VaIbStanden locks rows of this grid by number, so the order counts beyond the display. Row 5
  // is 1284 (real estate in the Netherlands) and row 9 is 1288 (other assets). Inserting a row
  // means renumbering the list there.
  b.Rijen("kgVolBox3",
          {"Bank-/spaartegoeden Nederland", "Bank-/spaartegoeden buitenland ", "Aandelen, obligaties e.d.",
           "Contant geld", "Uitgeleend geld en vorderingen", "Onroerende zaken in NLD", "Onroerende zaken in buitenland",
           "Niet-vrije kapitaalverzekering", "Rechten op period.uitkeringen", "Overig bezit",
           "Sanctie nettolijfrente/-pensioen"},
          {1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289}, 0, kMax);
  // Row numbers matter here too: VaIbStanden locks rows 1 and 3 for non-residents, which are the
  // foreign real-estate debts and the other debts.
  b.Rijen("KgSchuldenBox3",
          {"Schulden onroerende zaken in NLD", "Schulden onroerende zaken buitenl.", "Schulden i.v.m. overig bezit",
           "Overige schulden (consumptief e.d.)"},
          {1317, 1318, 1319, 1320}, 0, kMax);
  {
    const char* titels[] = {"Schulden",
                            "Drempel schulden",
                            "Rendementsgrondslag",
                            "Heffingvrij vermogen",
                            "Heffingvrij vermogen partner",
                            "Grondslag voordeel sparen/beleg"};
    // Runs parallel to the captions, and the loop bound of 6 has to match both arrays. Row 2 is
    // 1302, the yield base that VaIbStanden compares with its limits.
    const int32_t items[] = {1290, 1301, 1302, 1307, 1306, 1293};
    for (int r = 0; r < 6; ++r) b.AlleenLezen("KgGrondslag", 0, r, titels[r], Bd(items[r]));
  }
  b.Bedrag("kgDeelGrondslagPartner", "Deel grondslag naar partner ", 1305, 0, kMax);
  b.Berekend("ClGrondslagAangever", "Grondslag voordeel sparen/beleg", 1304);
  b.Berekend("ClVoordeelsparen", "Voordeel sparen en beleggen", 1017);
  b.Bedrag("kgVolIngehouDivBel", "Dividendbelasting e.d. Inhouding dividendbelasting ", 1030, 0, kMax);
  // The maximum here is only the general amount limit; whether the cell can be edited at all
  // depends on the yield base in 1302 and is decided in VaIbStanden.
  b.Bedrag("kgVolRendGrondslagNaarPartner", "Deel rendementsgrondslag naar partner", 1460, 0, kMax);
  b.Berekend("cl_Vol_Box3_RendGrondslagVermtoets", "Rendementsgrondslag vermogenstoets", 1461);
  b.Berekend("clVol_Box3_Belasting", "Te verwachten IB box 3 ", 1020);
  b.Berekend("ClBox3Partner", "Te verwachten IB box 3 partner ", 1414);
  b.Berekend("clVol_Belasting", "Totaal te verwachten aanslag ", 1044);

  // Page 6 "Box 3 Buitenlander".
  b.pagina = 6;
  b.Rijen("KgCorrectieBezitBuitenlander",
          {"Correctie i.v.m. verkoop onroerende zaak in NLD ", "Overig bezit niet belastbaar in Nederland",
           "Overige schulden niet aftrekbaar in Nederland"},
          {1357, 1267, 1270}, 0, kMax);
  b.Berekend("ClGezamenlijkBezit", "Gezamenlijk bezit in aangifte", 1296);
  // The same item as the "Schulden" row on page 5, here under another caption.
  b.Berekend("ClgezamenlijkSchuld", "Gezamenlijke schuld in aangifte", 1290);
  {
    const char* titels[] = {"Correctie i.v.m. verkoop onroerende zaak in NLD ",
                            "Overig bezit niet belastbaar in Nederland",
                            "Overige schulden niet aftrekbaar in Nederland", "Gezamenlijk bezit in aangifte",
                            "Gezamenlijke schuld in aangifte"};
    // Three parallel arrays: captions, the partner's items and the client's items. Row 0 pairs
    // 1233, which is typed, with 1235, which is read-only. The numbers follow no pattern, so a new
    // row needs an entry in each array and a higher loop bound.
    const int32_t partner[] = {1233, 1237, 1246, 1232, 1245};
    const int32_t aangever[] = {1235, 1236, 1273, 1234, 1244};
    for (int r = 0; r < 5; ++r) {
      // These corrections may be negative and have no amount limit, unlike the corrections at the
      // top of the page, which start at 0.
      b.Bedrag("kgDeelCorrectieJuridischPartner", 0, r, titels[r], Bd(partner[r]), -kVrij, kVrij).KolomKop =
          "deel partner";
      b.AlleenLezen("kgDeelCorrectieJuridischPartner", 1, r, titels[r], Bd(aangever[r])).KolomKop = "deel aangever";
    }
  }
  b.Bedrag("KgAbbuit", 0, 0, "Gezamenlijk inkomen in aangifte", Bd(1291), -kVrij, kVrij);
  b.AlleenLezen("KgAbbuit", 1, 0, "Gezamenlijk inkomen in aangifte", Bd(1292));
  b.Berekend("ClAbGez", "Gezamenlijk inkomen in aangifte", 1118);

  // Page 7 "Heffingskortingen".
  b.pagina = 7;
  b.Datum("KgGebdatumKind", "Geboortedatum van jongste thuiswonende kind (geboren na 31 december 2009)",
          Vd("GeboorteDatumJongsteKind"));
  b.NeeJa("ERgVolCombiKort_JN", "Inkomensafhankelijke combinatiekorting? ", Kz(5004));
  b.Bedrag("kgInkPartner", "Arbeidsinkomen partner", 1312, -kVrij, kVrij);
  b.NeeJa("ErgVol_AlOuderENKort_JN", "Alleenstaande-ouderenkorting?", Kz(5009));
  b.NeeJa("ERgVol_JongGehandKorting", "Jonggehandicaptenkorting?", Kz(5011));
  // Total, exemption, the partner's part and the client's own part belong together: 1466 and 1467
  // are typed, 1311 and 1468 are read-only. VaIbStanden decides when the partner's part is shown
  // and can be edited.
  b.Bedrag("kgVolGroenbelegdTot", "Totaal groene beleggingen", 1466, 0, kMax);
  b.AlleenLezen("kgVolVrijstellingBeleg", 0, 0, "Vrijstelling groene beleggingen", Bd(1311));
  b.Bedrag("kgVolGroenbelegdVrijPartner", "Deel vrijstelling naar partner", 1467, 0, kMax);
  b.AlleenLezen("kgVolGroenbelegdVrijAang", 0, 0, "Toegerekende vrijstelling groene beleggingen", Bd(1468));
  b.JaNee("ergVolTerugAlgHK_JN", "Verzoek uitbetaling heffingskorting bij voorlopige teruggaaf ?", Kz(5017));
  b.Bedrag("kgVol_PartnerInkBel", "Door de partner verschuldigde belasting", 1051, -kVrij, kVrij);
  b.Bedrag("kgVol_PartnerVerzInk", "Verzamelinkomen partner", 1024, -kVrij, kVrij);
  b.NeeJa("ERgVol_BuitVerzoekVerhHK_JN", "Bijzondere verhoging (buitenlander) zonder PH?", Kz(5018));
  b.Periode("KgPeriodeIBdeel", "Periode kwalificerend / non discriminatie (IB-deel HK)  ", 10);
  b.Berekend("ClIbDeelHK", "", 1174);
  b.Berekend("clVol_UitbetalingAHK", "Mogelijke uitbetaling algemene heffingskorting (zie ook afdruk) ", 1047);
  b.Berekend("clVolSomHefKort", "Som heffingskortingen ", 1178);

  // Page 8 "Elders belast ".
  b.pagina = 8;
  // For most kinds of income an "_Ink" and a "_Bron" control share one caption, and only the
  // "_Ink" one has the button. VaIbStanden collects the control names of this page from the table,
  // so a control added here is locked for non-residents without further work.
  b.Berekend("cl_EB_Loon_Ink", "Box 1   Loon en pensioen", 1239, det);
  b.Berekend("cl_EB_Loon_Bron", "Box 1   Loon en pensioen", 1243);
  b.Berekend("cl_EB_Sport_Ink", "Sporter c.q. artiest en bijzondere inkomsten", 1223, det);
  b.Berekend("cl_EB_Sport_Bron", "Sporter c.q. artiest en bijzondere inkomsten", 1227);
  b.Berekend("cl_EB_Divi_Ink", "Dividend, royalties en rente", 1231, det);
  b.Berekend("cl_EB_Divi_Bron", "Dividend, royalties en rente", 1238);
  b.Berekend("cl_EB_Overi_Ink", "Overige inkomsten", 1247, det);
  b.Berekend("cl_EB_B2_Ink", "Box 2", 1121, det);
  b.Berekend("cl_EB_B2_Bron", "Box 2", 1122);
  b.Berekend("cl_EB_B3_GeldInk", "Box 3 bijv. aandelen, spaartegoeden", 1123, det);
  b.Berekend("cl_EB_B3_GeldBron", "Box 3 bijv. aandelen, spaartegoeden", 1124);
  b.Berekend("cl_EB_B3_OZ1_1", "Box 3 onroerende zaken", 1125, det);
  b.Keuze("erg_DeGroot", "", "123", {"1", "2", "3"}, Kz(5042));
  b.NeeJa("erg_WerkBelgEnAlgComp_jn", "Algemene compensatieregeling België?", Kz(5040));
  b.NeeJa("Erg_WerkBelgEnBijzComp_jn", "Bijzondere compensatieregeling België?", Kz(5041));
  b.Bedrag("kg_BelgPBenBedrijVoorhef", "Belgische personenbelasting en bedrijfsvoorheffing", 1147, 0, kMax);
  // Bound, but kept hidden by VaIbStanden for every client.
  b.Berekend("ClCompensatie", "", 1111);
  b.Berekend("clVolAanslagIB", "Verwachte voorlopige aanslag", 1044);

  // Page 9 "Vrijgesteld bij C biljet".
  b.pagina = 9;
  // All controls of this page follow a single rule in VaIbStanden: they can be edited for a
  // non-resident only. A control added here comes under that rule as well.
  b.Berekend("cl_EB_Box1_Ink_NietOpt", "Box 1 ", 1045, det);
  b.Berekend("cl_EB_Box2_Ink_NietOpt", "Box 2", 1046, det);
  b.Berekend("cl_EB_InkVerlaagdTarief", "Inkomsten met verlaagd tarief", 1151, det);

  // Page 10 "Bijzonderheden/PH".
  b.pagina = 10;
  // The third answer, "d", opens the period below it for editing. The answer is read from 5015
  // here and from 5016 for Wlz and Zvw.
  b.Keuze("ergVol_AOW_Anw_JND", "Premieplichtig voor AOW en Anw", "njd", {"Nee", "Ja", "Deels"}, Kz(5015));
  b.Periode("kgVolPlichtAOW_AnwPeri", "Aantal dagen = ", 1);
  b.Keuze("ergVol_AWBZ_Zvw_JND", "Premieplichtig voor Wlz en Zvw", "njd", {"Nee", "Ja", "Deels"}, Kz(5016));
  b.Periode("kgVolPlichtAWBZ_ZvwPeri", "Aantal dagen = ", 2);
  b.Berekend("clVolInkWerkWoning", "Inkomsten uit werk en woning", 1002);
  b.Berekend("clVolPremieInk", "Premie-inkomen", 1040);
  // Has a limit of its own instead of kMax, as does the revision interest further down.
  b.Bedrag("KgVrijInkMetPremies", "Vrijgesteld inkomen internationale organisatie met premieplicht", 1265, 0,
           VaIbMaxPremie);
  // Not in numeric order: row 2 is 1041 and row 3 is 1038. Captions and items have to be moved
  // together.
  b.Rijen("kgVolCorrPremieInk",
          {"Correctie-inkomen (tijdens periode van premieplicht)",
           "Verminderingsinkomen (buiten de periode van premieplicht)",
           "Correctie-inkomen zonder Zvw (tijdens periode Zvw-plicht)",
           "Verminderingsinkomen Zvw (buiten periode Zvw-plicht)",
           "Buitenlands loon huidige arbeid, waarover al  Zvw is berekend"},
          {1032, 1033, 1041, 1038, 1145}, 0, kMax);
  b.Bedrag("KgVolRevisie", "Revisierente", 1114, 0, VaIbMaxPremie);

  // Page 11 "Zorgverzekeringswet".
  b.pagina = 11;
  // The same answer, 5012, makes VaIbStanden show the notice on this page.
  b.BerekendJN("ClPartnerA", "Wordt het totale loon hoger dan  het maximum bijdrage inkomen in ###+?", 5012);
  b.Periode("kgVolMilitair", "Militair: periode actief militair of buitengewoon verlof", 3);
  b.Rijen("kgVolLoonWinstZvw",
          {"Loondeel in winst, waarover bijdrage Zvw  is ingehouden", "Winst als deelvisser "}, {1036, 1310}, 0, kMax);
  b.Bedrag("KgvoorlopigeAanslagZVW", "Voorlopige aanslag Zvw al betaald", 1148, 0, kMax);
  b.Berekend("ClZvwLoon", "Loon Zorgverzekeringswet  (in loon, pensioen, AOW, enz.)", 1035);
  b.Berekend("ClVolZVwOVer", "Bedrag waarover nog Zvw-bijdrage moet worden berekend", 1182);
  b.Berekend("clVolAanslagZvw", "Berekende Zvw", 1181);
  b.Berekend("ClaanslagZvwnaVA", "Verwachte aanslag Zvw ", 1180);

  // Page 12 "Wereld/PH-Inkomen buitenlander".
  b.pagina = 12;
  b.Wereld("KgWereldInkomen1", 0,
           {"Winst uit onderneming", "Loon en ziektewetuitkering", "Fooien e.d.", "AOW, pensioen e.d.",
            "Afkoop lijfrenten", "Vrijgesteld internat.org.tegenw", "Vrijgesteld pensioen EU", "Inkomsten overig werk",
            "Ter beschikkingstelling", "Alimentatie inkomsten", "Periodieke uitkeringen",
            "Uitkering BHW-KV(vh. Overige ink.)", "Reisaftrek openbaar vervoer", "Voordeel aanmerkelijk belang"},
           101, 14, {{41, false}, {42, true}, {43, false}});
  b.Wereld("KgElders90Procent", 0, {"Aftrek elders belast box 1", "Aftrek elders belast box 2"}, 122, 2,
           {{41, false}});
  b.WereldPaar("Cl90prBox3AangNLD", "Cl90prBox3AangWereld", "Voordeel box 3 (zie Box 3 buitenlander) ", 0, 115);
  b.WereldPaar("ClWereldAangNed", "ClWereldAangTot", "Totaal", 0, 126);
  b.Berekend("ClPercAang", "=            % van ", Wi(0, 43, 127));
  b.Wereld("KgWereldPartner", 1,
           {"Winst uit onderneming", "Loon en ziektewetuitkering", "Fooien e.d.", "AOW, pensioen e.d.",
            "Afkoop lijfrenten", "Vrijgesteld internat.org.tegenw", "Vrijgesteld pensioen EU", "Inkomsten overig werk",
            "Ter beschikkingstelling", "Alimentatie inkomsten", "Periodieke uitkeringen",
            "Uitkering BHW-KV(vh. Overige ink.)", "Reisaftrek openbaar vervoer"},
           101, 13, {{41, false}, {42, true}});
  b.Wereld("KgWereldPartnerA", 1, {"Voordeel aanmerkelijk belang"}, 114, 1, {{41, false}, {42, false}});
  {
    const char* titels[] = {"Aftrek elders belast box 1", "Aftrek elders belast box 2"};
    // Not made with Wereld, because that would allow negative amounts and add a column heading.
    // For the partner these two lines are typed, with a minimum of 0; for the client the same
    // lines, 122 and 123, are read-only.
    for (int r = 0; r < 2; ++r) b.Bedrag("KgEldersecht", 0, r, titels[r], Wi(1, 41, 122 + r), 0, kMax);
  }
  b.WereldPaar("Cl90prBox3echtNLD", "Cl90prBox3echtWereld", "Voordeel box 3 (zie Box 3 buitenlander) ", 1, 115);
  b.WereldPaar("ClWereldEchtNed", "ClWereldEchtTot", "Van partner", 1, 126);
  b.Berekend("ClPercEcht", "=            % van ", Wi(1, 43, 127));
  // Person 2 stands for the couple together; the line is the same percentage line, 127, as for the
  // client and the partner.
  b.Berekend("ClPercGez", "Gezamenlijk            %", Wi(2, 43, 127));

  // Page 13 "Wereld/PH-inkomen 2".
  b.pagina = 13;
  b.Wereld("KgWereldInkomen2", 0,
           {"Terugontvangen pers.geb.aftrek", "Afkoop lijfrente/neg.premies ", "Uitgaven premies inkomensvoorz",
            "Saldo inkomsten eigen woning", "Aftrek geen/kleine woningschuld"},
           116, 5, {{41, false}, {42, true}, {43, false}});
  // The computation keeps the foreign part of the first two rows at 0: shown, not typed.
  for (TVaIbBinding& r : b.rijen)
    if (r.Pagina == 13 && std::string(r.Control) == "KgWereldInkomen2" && r.Kol == 1 && r.Rij < 2) {
      r.AlleenLezen = true;
      r.NulTonen = true;
    }
  b.Wereld("KgPersGebAftrekaang", 0, {"Persoonsgebonden aftrek"}, 130, 1, {{41, false}, {42, true}, {43, false}});
  // With only column 42 in the list, grid column 0 is the rest amount here, whereas it is the
  // Dutch part in the client's grid. Do not copy column numbers from one grid to the other.
  b.Wereld("KgWereldPartner2", 1,
           {"Terugontvangen pers.geb.aftrek", "Afkoop lijfrente/neg.premies ", "Uitgaven premies inkomensvoorz",
            "Saldo inkomsten eigen woning", "Aftrek geen/kleine woningschuld"},
           116, 5, {{42, true}});
  b.Wereld("KGWereldPartner2a", 1, {"Saldo inkomsten eigen woning", "Aftrek geen/kleine woningschuld"}, 119, 2,
           {{41, false}});
  b.Wereld("KgPersGebAftrekecht", 1, {"Persoonsgebonden aftrek"}, 130, 1, {{41, false}});
  b.Bedrag("kgLoonHeffingVoor_cm", "Loonheffing (voor zover niet eerder ingevuld)", 1039, 0, kMax);
  b.JaNee("ErgUitsluitendUitkering",
          "Nederlands inkomen bestond uitsluitend uit pensioen, lijfrente, e.d. \nwaarover in woonland geen "
          "inkomstenbelasting werd betaald",
          Kz(5006));
  b.JaNee("ErgUitsluitendUitkeringpARTNER",
          "Nederlands inkomen bestond uitsluitend uit pensioen, lijfrente, e.d. \nwaarover in woonland geen "
          "inkomstenbelasting werd betaald",
          Kz(5007));
  b.Berekend("ClPremieInkaang", "Wereldinkomen uit werk en woning", Wi(0, 43, 128));
  b.Berekend("ClDrempelInkAang", "Drempelinkomen ", Wi(0, 43, 129));
  b.Berekend("ClWereldVerzinkAang", "Wereldverzamelinkomen", Wi(0, 43, 131));
  b.Berekend("ClPremieInkEcht", "Wereldinkomen uit werk en woning", Wi(1, 43, 128));
  b.Berekend("ClDrempelinkEcht", "Drempelinkomen ", Wi(1, 43, 129));
  b.Berekend("ClwereldVErzInkEcht", "Wereldverzamelinkomen", Wi(1, 43, 131));
  // Same caption as the control on page 10, but another item: 1339 here and 1040 there.
  b.Berekend("ClPremieInkomen", "Premie-inkomen", 1339);

  // The "=" buttons: their names and the dialog page each opens.
  struct Knop {
    const char* control;
    const char* naam;
    int32_t pagina;
  };
  // The page number only has meaning together with the kind of button: 0 and 1 occur both for
  // Detail buttons and for the two Extra buttons at the end. Matching is on the control name
  // alone, without the page, so a button control must not share its name with a button control on
  // another page.
  const Knop knoppen[] = {
      {"clVolBox1_HuidigLoonBinnen", "bbVol_HuidigLoon", 0},
      {"clVolBox1_VroegerLoonBinnen", "bbVol_VroegerLoon", 1},
      {"clVolBox1_afkooplijfrente", "bbVol_Afkooplijfrente", 2},
      {"clVolBox1_HuidigLoonIntOrg", "bbVol_HuidigIntOrg", 3},
      {"clVolBox1_VroegerLoonIntOrg", "bbVol_VroegerIntOrg", 4},
      {"clVolBox1_HuidigLoonBuiten", "bbVol_HuidigBuiten", 5},
      {"clVolBox1_VroegerLoonBuiten", "bbVol_VroegerBuiten", 6},
      {"clBox1_EigenWoning", "bbVol_Woning", 7},
      {"cl_EB_Loon_Ink", "bb_EB_Loon", 9},
      {"cl_EB_Sport_Ink", "bb_EB_Sport", 10},
      {"cl_EB_Divi_Ink", "bb_EB_Divi", 11},
      {"cl_EB_Overi_Ink", "bb_EB_Overi", 12},
      {"cl_EB_Box1_Ink_NietOpt", "bb_EB_Box1_NietOpt", 14},
      {"cl_EB_B2_Ink", "bb_EB_Box2", 15},
      {"cl_EB_Box2_Ink_NietOpt", "bb_EB_Box2_NietOpt", 17},
      {"cl_EB_B3_GeldInk", "bb_EB_B3Geld", 18},
      {"cl_EB_B3_OZ1_1", "bb_EB_B3_OZ", 20},
      {"cl_EB_InkVerlaagdTarief", "bb_EB_VerlTarief", 22},
      {"kgVolBox1_Alim", "bb_AlimenOntvangerNAW", 23},
      {"clOntvangenPU", "bbOntvangenPU", 0},
      {"ClLijfrentenTotaal", "bbPALijfEnInkVoorz", 1},
  };
  for (TVaIbBinding& r : b.rijen) {
    // Skipping rows without a button matters for grids. Both rows of kgVolBox1_Alim carry the
    // listed name, but only the alimony row has its Knop set and so gets a button name.
    if (r.Knop == TVaIbKnop::Geen) continue;
    for (const Knop& k : knoppen)
      if (std::string(k.control) == r.Control) {
        // A button control that is missing from the list is not reported: its name and page simply
        // keep their initial values. If a name were listed twice, the last entry would win, since
        // the loop does not stop at a match.
        r.KnopNaam = k.naam;
        r.DetailPagina = k.pagina;
      }
  }
  // Moves the member out; returning it plainly would copy the whole table.
  return std::move(b.rijen);
}

}  // namespace

const char* VaIbPaginaTitel(int pagina) {
  // Both bounds are checked because the number is used directly as an array index; the first page
  // is 0 and the number of pages itself is already out of range.
  if (pagina < 0 || pagina >= VaIbPaginas) throw platform::ERangeError("VA IB: geen pagina " + std::to_string(pagina));
  return kTitels[pagina];
}

TKadVeldRef TVaIbVeld::Ref() const {
  // The name is looked up at each use and not while the table is built. A misspelled field name in
  // MaakTabel therefore passes unnoticed until that binding is read, and then throws.
  const TKadVeld* veld = ZoekKadVeld(Naam);
  if (veld == nullptr) throw platform::ERangeError(std::string("Onbekend veld ") + Naam);
  // Only as many indexes are passed on as the field has; the others are 0 in the table and have no
  // meaning. The world-income fields, with three, take the default branch.
  switch (Indexen) {
    case 0: return TKadVeldRef(*veld);
    case 1: return TKadVeldRef(*veld, I);
    case 2: return TKadVeldRef(*veld, I, J);
    default: return TKadVeldRef(*veld, I, J, K);
  }
}

std::string TVaIbVeld::Tekst() const { return Ref().Tekst(); }

std::span<const TVaIbBinding> VaIbBindingen() {
  // Built on the first call and never changed afterwards. That is why the span, and the pointers
  // the functions below return, stay valid while the program runs; C++ also guarantees that
  // concurrent first calls build it once.
  static const std::vector<TVaIbBinding> tabel = MaakTabel();
  return tabel;
}

// An unknown page gives an empty list, unlike VaIbPaginaTitel, which throws. The result holds
// pointers into the shared table, so the caller owns no bindings and must not delete them.
std::vector<const TVaIbBinding*> VaIbBindingenVanPagina(int pagina) {
  std::vector<const TVaIbBinding*> uit;
  for (const TVaIbBinding& b : VaIbBindingen())
    if (b.Pagina == pagina) uit.push_back(&b);
  return uit;
}

// Gives the cells of a control in the order they were added; for a world-income grid that is row
// by row, and within a row column by column. The comparison is case-sensitive, and the names mix
// "kg", "Kg" and "KG", so the spelling has to be copied exactly.
std::vector<const TVaIbBinding*> VaIbBindingenVanControl(int pagina, const std::string& control) {
  std::vector<const TVaIbBinding*> uit;
  for (const TVaIbBinding& b : VaIbBindingen())
    if (b.Pagina == pagina && control == b.Control) uit.push_back(&b);
  return uit;
}
