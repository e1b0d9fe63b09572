/*
 * Builds and runs the client screen for the four allowances (care, rent, childcare and child
 * budget), with further pages for the general data, the partner, the co-residents and the
 * childcare institutions. The page number, cast to TToeslagPagina, steers the work: VulVarList
 * binds the fields of that page, Bereken calculates its allowance and ZetZichtbaarheid applies the
 * layout that ToeslagIndeling derives from Kad. The global ToeslagSoort tells other code which
 * allowance is meant; Bereken sets it from the page and Verzend from its argument. Values live in
 * the client record Kad, so two pages that bind the same item show the same value.
 */
#include "screens/FrmToeslagen.h"

#include <string>

#include "controls/ControlBouw.h"
#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "platform/Application.h"
#include "screens/DlgVaVerzend.h"
#include "screens/SchermBouw.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/PersonenLijst.h"

using namespace platform;
using namespace controlbouw;
using namespace schermbouw;

namespace {

constexpr int kX = 16;
// The caption column of the radio groups, the groups beside it.
constexpr int kGroepX = 180, kTitelW = 160;

void Toon(TControl* c, bool aan) { c->SetVisible(aan); }

// The allowance status groups store "l", "a", "m", "s" and "n".
TKorRadioGroup* StatusGroep(TWinControl* ouder, const char* naam, const std::string& titel, int x, int y,
                            int labelW = kTitelW) {
  // The letters pair with the captions by position, Loopt with "l" up to Niet with "n", so both
  // lists must change together. The buttons start 4 beyond the caption: with x 16 and the default
  // width 160 that is 180, equal to kGroepX, which lines them up with the action groups below.
  return GroepNaast(OpVorm(ouder), naam, titel, {"Loopt", "Aangevraagd", "Muteert", "Stoppend", "Niet"}, "lamsn", x,
                    labelW, x + labelW + 4, y);
}

TKolomGrid* Datum(TWinControl* ouder, const char* naam, int x, int y) {
  return Rijen(OpVorm(ouder), naam, x, y, 90, 1, valDatumEE, 8);
}

// Shows `getoond` characters of a text column; its length stays the length
// typed and held.
void ToonKars(TKolomGrid* g, int kol, int getoond) {
  TColObject& k = g->Kolom(kol);
  // The old length has to be read before SetMaxKars overwrites it. For the surname the column goes
  // from 86 to 35 characters shown while 86 can still be typed; in the other order the entry limit
  // would drop to 35. The grid is sized last, when the new width is known.
  const int16_t lengte = k.MaxKars();
  k.SetMaxKars(static_cast<int16_t>(getoond));
  k.SetMaxIntikLengte(lengte);
  g->SetSizeGridGoed();
}

// The wealth question occurs on the care, rent and child budget pages with a text that depends on
// the client. When there is a heading instead of a question, the same label takes the subheading
// style; the other branch puts the normal style back after a client that had the heading.
void Vermogensvraag(TNewLabel* l, const TVermogensVraag& v) {
  l->SetCaption(v.Tekst);
  l->SetLabelOpmaak(v.Kop ? loSubKop : loNormaal);
}

// The order is tied to the stored amounts: the caption at index r stands beside item 7001 + r, so
// "Schoonmaakkosten" at index 3 belongs to 7004. Inserting a caption halfway would shift the
// amounts below it to the wrong name.
constexpr const char* kHuurLabels[6] = {"Kale huur",         "Standplaats woonwagen", "Energiekosten",
                                        "Schoonmaakkosten", "Huismeesterkosten",     "Dienst/recreatie"};

}  // namespace

// Creates all eight pages at once; binding and filling come later and go page by page. Several
// positions are derived from the real size of a control placed before, so the order of creation
// matters. Labels that share a place, or start with an empty caption, depend on ZetZichtbaarheid.
TsubFrmToeslagen::TsubFrmToeslagen(TComponent* owner) : TKlantSchermBasis(owner) {
  TWinControl* kop = MaakKop(this);
  clRecNoIB = Bedrag(OpVorm(kop), "clRecNoIB", 8, 6, 60, valInt);
  clRecNoIB->SetMaxLength(6);
  lblNaam = Label(OpVorm(kop), "lblNaam", "", 80, 6, 400);
  lblTypeKlant = Label(OpVorm(kop), "lblTypeKlant", "", 490, 6, 160);
  lblGeenKlanttype = Label(OpVorm(kop), "lblGeenKlanttype", "Geen klanttype ingevuld", 660, 6, 160);

  // The titles must stand in the order of TToeslagPagina. The enum value is the index into this
  // vector, and VulVarList, Bereken and ZetZichtbaarheid cast the current page number back to the
  // enum; a title moved on its own would head the wrong page.
  std::vector<TWinControl*> p =
      MaakPaginas(this, {"Algemeen", "Toeslagpartner", "Zorgtoeslag", "Huurtoeslag", "Medebewoners",
                         "Kinderopvangtoeslag", "Kinderopvanginstellingen", "Kindgebonden budget"});

  // ---- "Algemeen" ----
  TWinControl* a = p[static_cast<size_t>(TToeslagPagina::Algemeen)];
  // The caption width follows from the field column: 210 - 16 - 4 = 190. StatusGroep adds the same
  // 4 again, 16 + 190 + 4 = 210, so the status buttons line up with the cells further down.
  constexpr int kVeld = 210, kLabel = kVeld - kX - 4;
  ErgStatusZorg = StatusGroep(a, "ErgStatusZorg", "Zorgtoeslag", kX, 8, kLabel);
  ErgStatusHuur = StatusGroep(a, "ErgStatusHuur", "Huurtoeslag", kX, 32, kLabel);
  ErgStatusKO = StatusGroep(a, "ErgStatusKO", "Kinderopvangtoeslag", kX, 56, kLabel);
  ErgStatusKGB = StatusGroep(a, "ErgStatusKGB", "Kindgebonden budget", kX, 80, kLabel);
  Label(OpVorm(a), "lblSofiNr", "BSN", kX, 112, kLabel);
  kgSofiNr = Rijen(OpVorm(a), "kgSofiNr", kVeld, 110, 100, 1, valTekst, 9);
  lblBsnMerk = Label(OpVorm(a), "lblBsnMerk", "<<<<", kVeld + 106, 112, 40);
  Label(OpVorm(a), "lblToeslagInkomen", "Inkomen aanvrager voor toeslagen", kX, 138, kLabel);
  KgToeslagInkomen = Rijen(OpVorm(a), "KgToeslagInkomen", kVeld, 136, 100, 1, valInt, 11);
  // In the income's row what is done with it; the button that fetches it
  // under the cell.
  const int naInkomen = KgToeslagInkomen->Left() + KgToeslagInkomen->Width() + 8;
  ErgNieuwInkomenAanvrager = GroepNaast(OpVorm(a), "ErgNieuwInkomenAanvrager", "", {"1 Gebruik", "2 Inkomen verzenden"},
                                        "12", kX, 0, naInkomen, 138);
  BBVerzendInkomen =
      Knop(OpVorm(a), "BBVerzendInkomen", "Verzend....", naInkomen + ErgNieuwInkomenAanvrager->Width() + 20, 134, 100,
           [this] { BBVerzendInkomenClick(); });
  sbVolVulLoonhVeld = SnelKnop(OpVorm(a), "sbVolVulLoonhVeld", "Haalt inkomen op uit VA ", kVeld, 160, 160,
                               [this] { sbVolVulLoonhVeldClick(); });
  Label(OpVorm(a), "lblVoornaam", "Voorletters / tussenvoegsel", kX, 194, kLabel);
  kgVoornaam = GridKolommen(OpVorm(a), "kgVoornaam", kVeld, 192, 200, 1, {{valTekstMetAcc, 20}, {valTekstMetAcc, 20}});
  Label(OpVorm(a), "lblAchternaam", "Achternaam", kX, 220, kLabel);
  // 35 characters shown of the 86 taken.
  kgAchternaam = Rijen(OpVorm(a), "kgAchternaam", kVeld, 218, 300, 1, valTekstMetAcc, 86);
  ToonKars(kgAchternaam, 0, 35);
  Label(OpVorm(a), "lblAdres", "Straat / huisnummer / toev.", kX, 246, kLabel);
  kgAdres = GridKolommen(OpVorm(a), "kgAdres", kVeld, 244, 380, 1,
                         {{valTekstMetAcc, 40}, {valTekst, 10}, {valTekstMetAcc, 10}});
  Label(OpVorm(a), "lblPCWoonpl", "Postcode / woonplaats", kX, 272, kLabel);
  kgPCWoonpl = GridKolommen(OpVorm(a), "kgPCWoonpl", kVeld, 270, 380, 1, {{valTekst, 15}, {valTekstMetAcc, 40}});
  Label(OpVorm(a), "lblGebDatum", "Geboortedatum", kX, 298, kLabel);
  kgGebDatum = Datum(a, "kgGebDatum", kVeld, 296);
  // Of these four labels this one has a row to itself below the birth date. The next three lie on
  // the cells for the BSN, address and town, and ZetZichtbaarheid keeps them hidden so that they
  // do not cover the input.
  lblNaamAanvrager = Label(OpVorm(a), "lblNaamAanvrager", "", kVeld, 326, 300);
  lblBsnAanvrager = Label(OpVorm(a), "lblBsnAanvrager", "", kVeld, 112, 300);
  lblAdresAanvrager = Label(OpVorm(a), "lblAdresAanvrager", "", kVeld, 246, 300);
  lblPlaatsAanvrager = Label(OpVorm(a), "lblPlaatsAanvrager", "", kVeld, 272, 300);

  // ---- "Toeslagpartner" ----
  TWinControl* t = p[static_cast<size_t>(TToeslagPagina::Toeslagpartner)];
  // The stored characters are the digits the captions begin with, "1", "3" and "5", and not the
  // position of the button: the second button stores "3".
  ErgPartnerNieuw = GroepNaast(OpVorm(t), "ErgPartnerNieuw", "Toeslagpartner",
                               {"1 Gebruik ", "3 Inkomen sturen", "5 Geen"}, "135", kX, kTitelW, kGroepX, 8);
  cbxPartnerUitLijst = Vinkje(OpVorm(t), "cbxPartnerUitLijst", "Uit klantenlijst", kGroepX, 36, 160);
  bbGegsPartner = Knop(OpVorm(t), "bbGegsPartner", "Haal partnergegevens", kGroepX + 170, 33, 160,
                       [this] { bbGegsPartnerClick(); });
  lblNaamPartner = Label(OpVorm(t), "lblNaamPartner", "Naam partner", kX, 72, 160);
  KgNaamPartner = Rijen(OpVorm(t), "KgNaamPartner", 180, 70, 300, 1, valTekstMetAcc, 35);
  lblBsnPartner = Label(OpVorm(t), "lblBsnPartner", "BSN partner", kX, 98, 160);
  KgBsnpartner = Rijen(OpVorm(t), "KgBsnpartner", 180, 96, 100, 1, valTekst, 9);
  lblPartnerBsnMerk = Label(OpVorm(t), "lblPartnerBsnMerk", "<<<<", 286, 98, 40);
  lblGebdatPartner = Label(OpVorm(t), "lblGebdatPartner", "Geboortedatum partner", kX, 124, 160);
  KGGebdatpartner = Datum(t, "KGGebdatpartner", 180, 122);
  lblInkomenPartner = Label(OpVorm(t), "lblInkomenPartner", "Jaarinkomen partner", kX, 150, 160);
  KgJaarInkomenPartner = Rijen(OpVorm(t), "KgJaarInkomenPartner", 180, 148, 100, 1, valInt, 11);
  // Beside the income cell, not over it.
  SPPartnerinkomen = SnelKnop(OpVorm(t), "SPPartnerinkomen", "Haalt inkomen op uit VA ",
                              KgJaarInkomenPartner->Left() + KgJaarInkomenPartner->Width() + 6, 148, 160,
                              [this] { SPPartnerinkomenClick(); });
  lblVanafPartner = Label(OpVorm(t), "lblVanafPartner", "Vanaf (voor eigen gebruik) ", kX, 176, 160);
  KgDatumPartner = Datum(t, "KgDatumPartner", 180, 174);
  BBVerzendPartner =
      Knop(OpVorm(t), "BBVerzendPartner", "Verzend...", kX, 210, 100, [this] { BBVerzendPartnerClick(); });

  // ---- "Zorgtoeslag" ----
  TWinControl* z = p[static_cast<size_t>(TToeslagPagina::Zorgtoeslag)];
  ErgZorgStatus = StatusGroep(z, "ErgZorgStatus", "Status zorgtoeslag", kX, 8);
  ErgZorgVraagaan = GroepNaast(OpVorm(z), "ErgZorgVraagaan", "Actie", {"Vraag aan", "Stop", "Muteer", "Niets"}, "vsmn",
                               kX, kTitelW, kGroepX, 32);
  lblZorgPer = Label(OpVorm(z), "lblZorgPer", "Per wanneer? ", kX, 110, 160);
  kgZorgIngangsdatum = Datum(z, "kgZorgIngangsdatum", 180, 108);
  // This text and lblZorgNieuw share one place. Each has its own flag in the layout, and the rule
  // is that those flags are not both set. The childcare page has a similar pair.
  lblZorgWijzig =
      Label(OpVorm(z), "lblZorgWijzig", "Een wijziging gaat in per de datum van de wijziging", 290, 110, 360);
  lblZorgNieuw = Label(OpVorm(z), "lblZorgNieuw", "Een aanvraag gaat in per de gekozen datum", 290, 110, 360);
  // Left empty because the wording depends on the client: Vermogensvraag fills it on each layout
  // pass. The buttons beside it therefore carry no title of their own.
  lblZorgVermogen = Label(OpVorm(z), "lblZorgVermogen", "", kX, 142, 300);
  ERgVermogenstoets = JaNee(OpVorm(z), "ERgVermogenstoets", "", 330, 132, 160);
  lblMilitair = Label(OpVorm(z), "lblMilitair", "Aanvrager/partner is militair (voor berekening)?", kX, 186, 300);
  ERGPartnerMilitair = JaNee(OpVorm(z), "ERGPartnerMilitair", "", 330, 176, 160);
  Label(OpVorm(z), "lblRelevant", "Relevant inkomen", kX, 230, 200);
  ClRelevantINkomen = Bedrag(OpVorm(z), "ClRelevantINkomen", 240, 230, 100, valInt);
  Label(OpVorm(z), "lblZorgJaar", "Zorgtoeslag per jaar", kX, 252, 200);
  ClZorgtoeslag = Bedrag(OpVorm(z), "ClZorgtoeslag", 240, 252, 100, valInt);
  Label(OpVorm(z), "lblZorgMaand", "Zorgtoeslag per maand", kX, 274, 200);
  ClZorgMaand = Bedrag(OpVorm(z), "ClZorgMaand", 240, 274, 100, valInt);
  Label(OpVorm(z), "lblGrondslagVa", "Vermogen box 3 (uit VA)", kX, 296, 200);
  ClgrondslagViaVa = Bedrag(OpVorm(z), "ClgrondslagViaVa", 240, 296, 100, valInt);
  lblZorgWaarschuwing = Label(OpVorm(z), "lblZorgWaarschuwing", "", kX, 324, 500);
  bbVerzendZorg = Knop(OpVorm(z), "bbVerzendZorg", "Verzend/Print...", kX, 350, 120, [this] { bbVerzendZorgClick(); });

  // ---- "Huurtoeslag" ----
  TWinControl* h = p[static_cast<size_t>(TToeslagPagina::Huurtoeslag)];
  ErgHuurStatus = StatusGroep(h, "ErgHuurStatus", "Status huurtoeslag", kX, 8);
  ErgHuurVraagaan = GroepNaast(OpVorm(h), "ErgHuurVraagaan", "Actie",
                               {"Vraag aan", "Muteer huur/adres", "Wijzig bewoners", "Stop", "Niets"}, "vmwsn", kX,
                               kTitelW, kGroepX, 32);
  lblHuurPer = Label(OpVorm(h), "lblHuurPer", "Per wanneer in ###+? ", kX, 62, 160);
  KghuurIngangsdatum = Datum(h, "KghuurIngangsdatum", 180, 60);
  lblHuurMutatie = Label(OpVorm(h), "lblHuurMutatie", "Datum wijziging", kX, 88, 160);
  KghuurMutatiedatum = Datum(h, "KghuurMutatiedatum", 180, 86);
  lblHuurNieuw = Label(OpVorm(h), "lblHuurNieuw", "Een aanvraag gaat in per de gekozen datum", 290, 62, 360);
  lblHuurVermogen = Label(OpVorm(h), "lblHuurVermogen", "", kX, 122, 300);
  ergbox3Inkomen = JaNee(OpVorm(h), "ergbox3Inkomen", "", 330, 112, 160);
  KgHuurgegevens = GridKolommen(OpVorm(h), "KgHuurgegevens", kX, 158, 300, 6,
                                {{valTekst, 24, "", true}, {valExt, 11, "", false, 2}});
  // Column 0 holds fixed captions that are written once here. VulVarList binds column 1 alone, so
  // a new client changes the amounts and leaves the names standing.
  for (int r = 0; r < 6; ++r) KgHuurgegevens->ZetTekst(0, r, kHuurLabels[r]);
  constexpr int kNieuwX = 350;
  lblStandplaats =
      Label(OpVorm(h), "lblStandplaats", "Bij standplaatskosten, gelden overige kosten niet.", kNieuwX, 182, 310);
  Label(OpVorm(h), "lblHuurTotaal", "Totale huur per maand", kX, 290, 200);
  ClHuuRtot = Bedrag(OpVorm(h), "ClHuuRtot", 240, 290, 100, valExt);
  ClHuuRtot->SetDecimalen(2);
  ClHuuRtot->SetMaxLength(7);
  Label(OpVorm(h), "lblHuurtoeslag", "Huurtoeslag per maand", kX, 312, 200);
  ClHuurtoeslag = Bedrag(OpVorm(h), "ClHuurtoeslag", 240, 312, 100, valExt);
  ClHuurtoeslag->SetDecimalen(2);
  ClHuurtoeslag->SetMaxLength(7);
  Label(OpVorm(h), "lblNieuwAdres", "Nieuw adres (straat / nummer / toev.)", kNieuwX, 214, 300);
  KgHuurNieuwAdres = Rijen(OpVorm(h), "KgHuurNieuwAdres", kNieuwX, 234, 200, 1, valTekstMetAcc, 24);
  // Street, number and addition form one row in which each cell starts 4 past the real right edge
  // of the one before, so a change of width in the first moves the others along.
  KgHuurNieuwNummer = Rijen(OpVorm(h), "KgHuurNieuwNummer", KgHuurNieuwAdres->Left() + KgHuurNieuwAdres->Width() + 4,
                            234, 60, 1, valTekst, 6);
  KgHuurNieuweToev = Rijen(OpVorm(h), "KgHuurNieuweToev", KgHuurNieuwNummer->Left() + KgHuurNieuwNummer->Width() + 4,
                           234, 50, 1, valTekst, 4);
  KgHuurNieuwePostcode = Rijen(OpVorm(h), "KgHuurNieuwePostcode", kNieuwX, 260, 80, 1, valTekst, 10);
  KgHuurNieuwePlaats =
      Rijen(OpVorm(h), "KgHuurNieuwePlaats", KgHuurNieuwePostcode->Left() + KgHuurNieuwePostcode->Width() + 4, 260, 200,
            1, valTekstMetAcc, 24);
  lblHuurWaarschuwing = Label(OpVorm(h), "lblHuurWaarschuwing", "", kX, 340, 500);
  bbVerzendhuur = Knop(OpVorm(h), "bbVerzendhuur", "Verzend/Print...", kX, 364, 120, [this] { bbVerzendhuurClick(); });

  // ---- "Medebewoners" ----
  TWinControl* m = p[static_cast<size_t>(TToeslagPagina::Medebewoners)];
  Kgmedebewoners = GridKolommen(OpVorm(m), "Kgmedebewoners", kX, 8, 860, 5,
                                {{valTekstMetAcc, 25, "Naam"},
                                 {valDatumEE, 8, "Geb.datum"},
                                 {valTekst, 10, "BSN"},
                                 {valInt, 11, "Inkomen"},
                                 {val1KarStr, 1, "J/A"},
                                 {valDatumEE, 8, "Wanneer"},
                                 {valTekst, 16, "", true},
                                 {valJN, 1, "Kind"}},
                                true);
  Kgmedebewoners->Kolom(4).SetSpecStr(JaMutatieTekens);
  // Columns 0 and 6 show fewer characters than they hold, 16 of 25 and 10 of 16, to fit eight
  // columns into the page.
  ToonKars(Kgmedebewoners, 0, 16);
  ToonKars(Kgmedebewoners, 6, 10);

  // ---- "Kinderopvangtoeslag" ----
  TWinControl* k = p[static_cast<size_t>(TToeslagPagina::Kinderopvangtoeslag)];
  ERgKindStatus = StatusGroep(k, "ERgKindStatus", "Status kinderopvangtoeslag", kX, 8);
  ErgKOVraagaan = GroepNaast(OpVorm(k), "ErgKOVraagaan", "Actie", {"Vraag aan", "Muteer", "Stop", "Niets"}, "vmsn", kX,
                             kTitelW, kGroepX, 30);
  lblKoPer = Label(OpVorm(k), "lblKoPer", "Per wanneer", kX, 58, 120);
  KgKOIngangsdatum = Datum(k, "KgKOIngangsdatum", 140, 56);
  lblKoNieuw = Label(OpVorm(k), "lblKoNieuw", "Een aanvraag gaat in per de gekozen datum", 250, 58, 320);
  lblKoWijzig = Label(OpVorm(k), "lblKoWijzig", "Een wijziging gaat in per de datum van de wijziging", 250, 58, 320);
  KgKinderen =
      GridKolommen(OpVorm(k), "KgKinderen", kX, 82, 300, 5,
                   {{valTekst, 2, "", true}, {valTekst, 9, "BSN kind"}, {valTekstMetAcc, 15, "Naam kind"}}, true);
  // Placed against the right edge of the children's grid, so that grid has to exist and have its
  // final width first. The name column is narrowed afterwards to 30 of its 50 characters.
  KgInstellingen = GridKolommen(OpVorm(k), "KgInstellingen", KgKinderen->Left() + KgKinderen->Width() + 8, 82, 560, 5,
                                {{valTekst, 2, "", true},
                                 {valTekst, 12, "LRK-id", true},
                                 {valTekstMetAcc, 50, "Naam instelling (KOI) adres = PgDn", true}},
                                true);
  ToonKars(KgInstellingen, 2, 30);
  // The first column numbers the rows from 1 to 5. These are the same 1-based numbers with which
  // VulVarList fetches the child and the institution of a row, so row 0 shows 1 and holds record
  // 1.
  for (int r = 0; r < 5; ++r) {
    KgKinderen->ZetTekst(0, r, " " + std::to_string(r + 1));
    KgInstellingen->ZetTekst(0, r, " " + std::to_string(r + 1));
  }
  // Hangs 6 below the children's grid. ToonbareOpvangRijen sets the number of rows here as well as
  // the loop in VulVarList, so both follow when that constant changes.
  kgOpvang =
      GridKolommen(OpVorm(k), "kgOpvang", kX, KgKinderen->Top() + KgKinderen->Height() + 6, 880, ToonbareOpvangRijen,
                   {{valPosInt, 1, "Nr"},
                    {valTekst, 10, "naam kind", true},
                    {valPosInt, 1, "Nr"},
                    {valTekst, 12, "instelling", true},
                    {val1KarStr, 1, "BD"},
                    {val1KarStr, 1, "GC"},
                    {valPosInt, 3, "Uur/m"},
                    {valPosExt, 6, "Kst/u", false, 2},
                    {val1KarStr, 1, "JX"},
                    {valDatumEE, 8, "Start(per)"},
                    {valDatumEE, 8, "Einde"},
                    {valTekst, 14, "", true},
                    {valInt, 6, "Bedr", true}},
                   true);
  // Upper and lower case are both listed for these one-character columns, so a letter is covered
  // whichever way it is typed.
  kgOpvang->Kolom(4).SetSpecStr("BbDd");
  kgOpvang->Kolom(5).SetSpecStr("GgCc");
  kgOpvang->Kolom(8).SetSpecStr("JjNnXx");
  ToonKars(kgOpvang, 1, 8);
  ToonKars(kgOpvang, 3, 8);
  // Thirteen columns in the page's width: narrow margins in the cells.
  kgOpvang->SetTextMarge(1);
  ToonKars(kgOpvang, 11, 8);
  // Colours the cells of column 11, the one bound to OpvangTekst, by the state of the childcare
  // row. Heading rows are skipped. Grid rows count from 0 with the headings included and childcare
  // rows from 1, hence the conversion: with one heading row, grid row 3 gives 3 - 1 + 1 = 3. For
  // Normaal the colour is left as it came in, so the grid's own colour stays.
  kgOpvang->OnCelKleur = [this](TObject*, int col, int row, TColor& kleur) {
    if (col != 11 || row < kgOpvang->FixedRows()) return;
    const int32_t rij = row - kgOpvang->FixedRows() + 1;
    switch (OpvangStatusKleur(Kad, rij)) {
      case TOpvangKleur::Groen: kleur = clLime; break;
      case TOpvangKleur::Rood: kleur = clRed; break;
      case TOpvangKleur::Normaal: break;
    }
  };
  // Measured from the bottom of the childcare grid, whose height depends on its number of rows.
  // The month cell, the totals, the send button and the warning are all placed from this value and
  // move down together.
  const int maandY = kgOpvang->Top() + kgOpvang->Height() + 6;
  Label(OpVorm(k), "lblMaand", "Maand", kX, maandY + 2, 60);
  kgMaand = Rijen(OpVorm(k), "kgMaand", 80, maandY, 40, 1, valPosInt, 2);
  kgMaand->Kolom(0).SetMinValueStr("1");
  kgMaand->Kolom(0).SetMaxValueStr("13");
  Label(OpVorm(k), "lblKOTmaand", "Toeslag gekozen maand", 140, maandY + 2, 150);
  clKOTmaand = Bedrag(OpVorm(k), "clKOTmaand", 290, maandY + 2, 90, valInt);
  Label(OpVorm(k), "lblKOtotaal", "Toeslag andere maand", 390, maandY + 2, 150);
  ClKOtotaal = Bedrag(OpVorm(k), "ClKOtotaal", 540, maandY + 2, 90, valInt);
  BBVerzendKO =
      Knop(OpVorm(k), "BBVerzendKO", "Verzend/Print...", kX, maandY + 24, 120, [this] { BBVerzendKOClick(); });
  lblKoWaarschuwing = Label(OpVorm(k), "lblKoWaarschuwing", "", kX + 130, maandY + 29, 500);

  // ---- "Kinderopvanginstellingen" ----
  TWinControl* i = p[static_cast<size_t>(TToeslagPagina::Kinderopvanginstellingen)];
  for (size_t n = 0; n < 5; ++n) {
    // Each institution takes a block of 84: three rows, 26 apart, and then some space. The third
    // (n = 2) starts at 176, with its address at 202 and its town at 228, and the fourth starts at
    // 260.
    const int y = 8 + static_cast<int>(n) * 84;
    // Control names count from 1 while the arrays count from 0, so kgInstAdres[2] is named
    // kgInstAdres3.
    const std::string s = std::to_string(n + 1);
    Label(OpVorm(i), ("lblInstelling" + s).c_str(), "Instelling " + s, kX, y + 2, 90);
    kgInstLrkNaam[n] = GridKolommen(OpVorm(i), ("kgInstLrkNaam" + s).c_str(), 110, y, 560, 1,
                                    {{valTekst, 12, "LRK-id"}, {valTekstMetAcc, 50, "Naam"}});
    kgInstAdres[n] = GridKolommen(OpVorm(i), ("kgInstAdres" + s).c_str(), 110, y + 26, 360, 1,
                                  {{valTekstMetAcc, 24}, {valTekst, 5}, {valTekst, 4}});
    kgInstPlaats[n] = GridKolommen(OpVorm(i), ("kgInstPlaats" + s).c_str(), 110, y + 52, 560, 1,
                                   {{valTekst, 8}, {valTekstMetAcc, 24}, {valTekst, 20, "", true}});
  }

  // ---- "Kindgebonden budget" ----
  TWinControl* b = p[static_cast<size_t>(TToeslagPagina::KindgebondenBudget)];
  ErgKGBstat = StatusGroep(b, "ErgKGBstat", "Status kindgebonden budget", kX, 8);
  ErgKgbVraagaan = GroepNaast(OpVorm(b), "ErgKgbVraagaan", "Actie", {"Vraag aan", "Muteer", "Stop", "Niets"}, "vmsn",
                              kX, kTitelW, kGroepX, 56);
  lblKgbPer = Label(OpVorm(b), "lblKgbPer", "Per wanneer", kX, 110, 120);
  KgKgbIngangsdatum = Datum(b, "KgKgbIngangsdatum", 140, 108);
  Label(OpVorm(b), "lblAantalKGB", "Aantal kinderen jonger dan 12 / 12 t/m 15 / 16 en 17", kX, 142, 320);
  KGAantalKGB = Rijen(OpVorm(b), "KGAantalKGB", 340, 140, 50, 3, valPosInt, 2);
  lblKgbVermogen = Label(OpVorm(b), "lblKgbVermogen", "", kX, 222, 300);
  ErgVermogenstoetsKGB = JaNee(OpVorm(b), "ErgVermogenstoetsKGB", "", 330, 212, 160);
  Label(OpVorm(b), "lblKGBmaand", "Kindgebonden budget per maand", kX, 266, 220);
  ClKGBtoeslag = Bedrag(OpVorm(b), "ClKGBtoeslag", 240, 266, 100, valInt);
  CLKGBperjaar = Bedrag(OpVorm(b), "CLKGBperjaar", 350, 266, 100, valInt);
  // Hidden for good as far as this screen goes, but VulVarList still binds it to item 9039, so the
  // label cannot simply be dropped.
  CLKGBperjaar->Hide();
  Label(OpVorm(b), "lblGrondslagVaKGB", "Vermogen box 3 (uit VA)", kX, 288, 220);
  ClgrondslagViaVaKGB = Bedrag(OpVorm(b), "ClgrondslagViaVaKGB", 240, 288, 100, valInt);
  lblKgbWaarschuwing = Label(OpVorm(b), "lblKgbWaarschuwing", "", kX, 316, 500);
  BBVerzendKGB = Knop(OpVorm(b), "BBVerzendKGB", "Verzend/Print...", kX, 340, 120, [this] { BBVerzendKGBClick(); });
}

// ---- Binding ----------------------------------------------------------------------

void TsubFrmToeslagen::VulVarList() {
  // Binds the record number and then the page in view. Cells are given as column, row, both from
  // 0, while the numbered rows of Kad count from 1. A control that is added to a page in the
  // constructor needs its line in the matching case as well, or it stays without data.
  TKlantSchermBasis::VulVarList();
  recNr_ = HuidigeRij + 1;
  KoppelCalcLabelInteger(*clRecNoIB, recNr_);
  switch (static_cast<TToeslagPagina>(HuidigePagina())) {
    case TToeslagPagina::Algemeen:
      // Items 1 to 4 are the status letters of the care, rent, childcare and child budget
      // allowances. The allowance pages bind the same items again, so a status changed here is
      // also the status shown there.
      KoppelRadioGroepString(*ErgStatusZorg, Veld(Kad.ToeslagKeuze(1)));
      KoppelRadioGroepString(*ErgStatusHuur, Veld(Kad.ToeslagKeuze(2)));
      KoppelRadioGroepString(*ErgStatusKO, Veld(Kad.ToeslagKeuze(3)));
      KoppelRadioGroepString(*ErgStatusKGB, Veld(Kad.ToeslagKeuze(4)));
      KoppelGridCelString(0, 0, *kgSofiNr, Veld(Kad.FiscaalNummer()));
      KoppelGridCelInteger(0, 0, *KgToeslagInkomen, Veld(Kad.ToeslagBedrag(9001)));
      KoppelRadioGroepString(*ErgNieuwInkomenAanvrager, Veld(Kad.ToeslagKeuze(9)));
      KoppelControl(*BBVerzendInkomen);
      KoppelGridCelString(0, 0, *kgVoornaam, Veld(Kad.Voornaam()));
      KoppelGridCelString(1, 0, *kgVoornaam, Veld(Kad.Tussenvoegsel()));
      KoppelGridCelString(0, 0, *kgAchternaam, Veld(Kad.Achternaam()));
      KoppelGridCelString(0, 0, *kgAdres, Veld(Kad.Straat()));
      KoppelGridCelString(1, 0, *kgAdres, Veld(Kad.Huisnummer()));
      KoppelGridCelString(2, 0, *kgAdres, Veld(Kad.HuisnummerToevoeging()));
      KoppelGridCelString(0, 0, *kgPCWoonpl, Veld(Kad.Postcode()));
      KoppelGridCelString(1, 0, *kgPCWoonpl, Veld(Kad.Woonplaats()));
      KoppelGridCelString(0, 0, *kgGebDatum, Veld(Kad.GeboorteDatum()));
      break;
    case TToeslagPagina::Toeslagpartner:
      KoppelRadioGroepString(*ErgPartnerNieuw, Veld(Kad.ToeslagKeuze(10)));
      // Held in a member of the screen and not in Kad, so the choice is no part of the client's
      // data. Bereken reads it for the hint of the button below.
      KoppelCheckBoxString(*cbxPartnerUitLijst, TVarRef(partnerUitLijst_));
      KoppelControl(*bbGegsPartner);
      KoppelGridCelString(0, 0, *KgNaamPartner, Veld(Kad.NaamPartner()));
      KoppelGridCelString(0, 0, *KgBsnpartner, Veld(Kad.BsnPartner()));
      // AanvragerKort is a numbered row of short texts shared by two pages: 1 and 2 are the
      // partner's dates here, 3 and 4 the new house number and postcode on the rent page. A new
      // field needs a number that neither page uses.
      KoppelGridCelString(0, 0, *KGGebdatpartner, Veld(Kad.AanvragerKort(1)));
      KoppelGridCelInteger(0, 0, *KgJaarInkomenPartner, Veld(Kad.JaarInkomenPartner()));
      KoppelGridCelString(0, 0, *KgDatumPartner, Veld(Kad.AanvragerKort(2)));
      KoppelControl(*BBVerzendPartner);
      break;
    case TToeslagPagina::Zorgtoeslag:
      KoppelRadioGroepString(*ErgZorgStatus, Veld(Kad.ToeslagKeuze(1)));
      // The requested action is kept apart from the status, four numbers further on: care has
      // status 1 and action 5, rent 2 and 6, childcare 3 and 7, child budget 4 and 8.
      KoppelRadioGroepString(*ErgZorgVraagaan, Veld(Kad.ToeslagKeuze(5)));
      KoppelGridCelString(0, 0, *kgZorgIngangsdatum, Veld(Kad.ToeslagDatum(1)));
      KoppelRadioGroepString(*ERgVermogenstoets, Veld(Kad.ToeslagKeuze(12)));
      KoppelRadioGroepString(*ERGPartnerMilitair, Veld(Kad.ToeslagKeuze(13)));
      KoppelCalcLabelInteger(*ClRelevantINkomen, Veld(Kad.ToeslagBedrag(9008)));
      KoppelCalcLabelInteger(*ClZorgtoeslag, Veld(Kad.ToeslagBedrag(9020)));
      KoppelCalcLabelInteger(*ClZorgMaand, Veld(Kad.ToeslagBedrag(9023)));
      KoppelCalcLabelInteger(*ClgrondslagViaVa, Veld(Kad.ToeslagBedrag(9024)));
      KoppelControl(*bbVerzendZorg);
      break;
    case TToeslagPagina::Huurtoeslag:
      KoppelRadioGroepString(*ErgHuurStatus, Veld(Kad.ToeslagKeuze(2)));
      KoppelRadioGroepString(*ErgHuurVraagaan, Veld(Kad.ToeslagKeuze(6)));
      KoppelGridCelString(0, 0, *KghuurIngangsdatum, Veld(Kad.ToeslagDatum(2)));
      // Rent has two dates, the start (2) and the change (3). The date numbers therefore run one
      // ahead of the allowance from here on: childcare uses 4 and child budget 5.
      KoppelGridCelString(0, 0, *KghuurMutatiedatum, Veld(Kad.ToeslagDatum(3)));
      KoppelRadioGroepString(*ergbox3Inkomen, Veld(Kad.ToeslagKeuze(11)));
      // Rows 0 to 5 give items 7001 to 7006, in the order of kHuurLabels. The total and the
      // allowance are separate items, 7015 and 7008, and do not continue this series.
      for (int32_t r = 0; r < 6; ++r)
        KoppelGridCelExtended(1, r, *KgHuurgegevens, Veld(Kad.ToeslagBedragX(7001 + r)));
      KoppelCalcLabelExtended(*ClHuuRtot, Veld(Kad.ToeslagBedragX(7015)));
      KoppelCalcLabelExtended(*ClHuurtoeslag, Veld(Kad.ToeslagBedragX(7008)));
      KoppelGridCelString(0, 0, *KgHuurNieuwAdres, Veld(Kad.AanvragerTekst(101)));
      KoppelGridCelString(0, 0, *KgHuurNieuwNummer, Veld(Kad.AanvragerKort(3)));
      KoppelGridCelString(0, 0, *KgHuurNieuweToev, Veld(Kad.AanvragerTekst(103)));
      KoppelGridCelString(0, 0, *KgHuurNieuwePostcode, Veld(Kad.AanvragerKort(4)));
      KoppelGridCelString(0, 0, *KgHuurNieuwePlaats, Veld(Kad.AanvragerTekst(102)));
      KoppelControl(*bbVerzendhuur);
      break;
    case TToeslagPagina::Medebewoners:
      // r is the co-resident's number in Kad, 1 to 5, and rij the grid row, one lower. The second
      // argument of the date, choice and text fields picks one of several per person: date 1 is
      // the birth date, date 2 the date under "Wanneer".
      for (int32_t r = 1; r <= 5; ++r) {
        const int32_t rij = r - 1;
        KoppelGridCelString(0, rij, *Kgmedebewoners, Veld(Kad.MedebewonersNaam(r)));
        KoppelGridCelString(1, rij, *Kgmedebewoners, Veld(Kad.MedebewonersDatum(r, 1)));
        KoppelGridCelString(2, rij, *Kgmedebewoners, Veld(Kad.MedebewonersBsn(r)));
        KoppelGridCelInteger(3, rij, *Kgmedebewoners, Veld(Kad.MedebewonersInkomen(r)));
        KoppelGridCelString(4, rij, *Kgmedebewoners, Veld(Kad.MedebewonersKeuze(r, 1)));
        KoppelGridCelString(5, rij, *Kgmedebewoners, Veld(Kad.MedebewonersDatum(r, 2)));
        KoppelGridCelString(6, rij, *Kgmedebewoners, Veld(Kad.MedebewonersTekst(r, 4)));
        KoppelGridCelString(7, rij, *Kgmedebewoners, Veld(Kad.MedebewonersKeuze(r, 3)));
      }
      break;
    case TToeslagPagina::Kinderopvangtoeslag:
      KoppelRadioGroepString(*ERgKindStatus, Veld(Kad.ToeslagKeuze(3)));
      KoppelRadioGroepString(*ErgKOVraagaan, Veld(Kad.ToeslagKeuze(7)));
      KoppelGridCelString(0, 0, *KgKOIngangsdatum, Veld(Kad.ToeslagDatum(4)));
      for (int32_t r = 1; r <= 5; ++r) {
        KoppelGridCelString(1, r - 1, *KgKinderen, Veld(Kad.KinderenBsn(r)));
        KoppelGridCelString(2, r - 1, *KgKinderen, Veld(Kad.KinderenNaam(r)));
      }
      // The registration number and name are the same fields that the institutions page binds, so
      // an entry made there appears here. Address and town are bound on that page only.
      for (int32_t r = 1; r <= 5; ++r) {
        KoppelGridCelString(1, r - 1, *KgInstellingen, Veld(Kad.InstellingenRegistratienummer(r)));
        KoppelGridCelString(2, r - 1, *KgInstellingen, Veld(Kad.InstellingenNaam(r)));
      }
      for (int32_t r = 1; r <= ToonbareOpvangRijen; ++r) {
        const int32_t rij = r - 1;
        KoppelGridCelInteger(0, rij, *kgOpvang, Veld(Kad.OpvangKind(r)));
        // The two names stand beside the numbers in columns 0 and 2 and come from one field with
        // an index, 1 for the child and 2 for the institution.
        KoppelGridCelString(1, rij, *kgOpvang, Veld(Kad.OpvangNaam(r, 1)));
        KoppelGridCelInteger(2, rij, *kgOpvang, Veld(Kad.OpvangInstelling(r)));
        KoppelGridCelString(3, rij, *kgOpvang, Veld(Kad.OpvangNaam(r, 2)));
        KoppelGridCelString(4, rij, *kgOpvang, Veld(Kad.OpvangSoort(r)));
        KoppelGridCelString(5, rij, *kgOpvang, Veld(Kad.OpvangAanbieder(r)));
        KoppelGridCelInteger(6, rij, *kgOpvang, Veld(Kad.OpvangUren(r)));
        KoppelGridCelExtended(7, rij, *kgOpvang, Veld(Kad.OpvangBedragX(r, 1)));
        KoppelGridCelString(8, rij, *kgOpvang, Veld(Kad.OpvangStop(r)));
        KoppelGridCelString(9, rij, *kgOpvang, Veld(Kad.OpvangDatum(r, 1)));
        KoppelGridCelString(10, rij, *kgOpvang, Veld(Kad.OpvangDatum(r, 2)));
        KoppelGridCelString(11, rij, *kgOpvang, Veld(Kad.OpvangTekst(r, 1)));
        KoppelGridCelInteger(12, rij, *kgOpvang, Veld(Kad.OpvangToeslag(r)));
      }
      // The chosen month is a variable outside the client record, so it is bound without Veld. It
      // selects which month the totals beside it are about and is no entry of this client.
      KoppelGridCelInteger(0, 0, *kgMaand, GekozenKotMaand);
      KoppelCalcLabelInteger(*clKOTmaand, Veld(Kad.ToeslagBedrag(9040)));
      KoppelCalcLabelInteger(*ClKOtotaal, Veld(Kad.ToeslagBedrag(9012)));
      KoppelControl(*BBVerzendKO);
      break;
    case TToeslagPagina::Kinderopvanginstellingen:
      // Five separate sets of one-row grids instead of one grid with five rows, so the row
      // argument is 0 throughout and the array index n picks the institution: r = 3 goes to the
      // grids at index 2.
      for (int32_t r = 1; r <= 5; ++r) {
        const size_t n = static_cast<size_t>(r - 1);
        KoppelGridCelString(0, 0, *kgInstLrkNaam[n], Veld(Kad.InstellingenRegistratienummer(r)));
        KoppelGridCelString(1, 0, *kgInstLrkNaam[n], Veld(Kad.InstellingenNaam(r)));
        KoppelGridCelString(0, 0, *kgInstAdres[n], Veld(Kad.InstellingenAdres(r)));
        KoppelGridCelString(1, 0, *kgInstAdres[n], Veld(Kad.InstellingenHuisnummer(r)));
        KoppelGridCelString(2, 0, *kgInstAdres[n], Veld(Kad.InstellingenToevoeging(r)));
        KoppelGridCelString(0, 0, *kgInstPlaats[n], Veld(Kad.InstellingenPostcode(r)));
        KoppelGridCelString(1, 0, *kgInstPlaats[n], Veld(Kad.InstellingenPlaats(r)));
        KoppelGridCelString(2, 0, *kgInstPlaats[n], Veld(Kad.InstellingenTekst(r)));
      }
      break;
    case TToeslagPagina::KindgebondenBudget:
      KoppelRadioGroepString(*ErgKGBstat, Veld(Kad.ToeslagKeuze(4)));
      KoppelRadioGroepString(*ErgKgbVraagaan, Veld(Kad.ToeslagKeuze(8)));
      KoppelGridCelString(0, 0, *KgKgbIngangsdatum, Veld(Kad.ToeslagDatum(5)));
      // Three rows for the three age groups of the caption, from young to old: under 12 in 9029,
      // 12 to 15 in 9030, and 16 and 17 in 9031.
      for (int32_t r = 0; r < 3; ++r) KoppelGridCelInteger(0, r, *KGAantalKGB, Veld(Kad.ToeslagBedrag(9029 + r)));
      // The same item 12 as the wealth question on the care page, so one answer serves both
      // allowances. The box 3 amount below, item 9024, is shared in the same way.
      KoppelRadioGroepString(*ErgVermogenstoetsKGB, Veld(Kad.ToeslagKeuze(12)));
      KoppelCalcLabelInteger(*ClKGBtoeslag, Veld(Kad.ToeslagBedrag(9036)));
      KoppelCalcLabelInteger(*CLKGBperjaar, Veld(Kad.ToeslagBedrag(9039)));
      KoppelCalcLabelInteger(*ClgrondslagViaVaKGB, Veld(Kad.ToeslagBedrag(9024)));
      KoppelControl(*BBVerzendKGB);
      break;
  }
}

// ---- Computation -----------------------------------------------------------------------

void TsubFrmToeslagen::Bereken() {
  const int32_t pagina = HuidigePagina();
  // Set before the calculation and on all pages, so that code reading the global finds the
  // allowance of the page in view and not that of an earlier page.
  ToeslagSoort = ToeslagSoortVanPagina(pagina);
  switch (static_cast<TToeslagPagina>(pagina)) {
    case TToeslagPagina::Toeslagpartner:
      // Replaces the hint that NaStart gave the button. An empty or other value than "j" counts as
      // not from the client list.
      bbGegsPartner->SetHint(partnerUitLijst_.Str() == "j" ? "Uit de klantenlijst" : "Uit Dravik");
      break;
    case TToeslagPagina::Zorgtoeslag: BerekenZorgtoeslag(); break;
    case TToeslagPagina::Huurtoeslag:
    case TToeslagPagina::Medebewoners:
      // The co-residents are checked before the rent allowance is calculated, on both pages, so
      // that an entry on either of them leads to the same two steps in the same order.
      ControleerMedebewoners();
      BerekenHuurtoeslagKlant();
      break;
    case TToeslagPagina::Kinderopvangtoeslag:
    // The institutions page has no amounts of its own, but its data belongs to the childcare
    // allowance, so a change there recalculates the months too.
    case TToeslagPagina::Kinderopvanginstellingen: BerekenKinderopvangtoeslagMaanden(); break;
    case TToeslagPagina::KindgebondenBudget: BerekenKindgebondenBudget(); break;
    default: break;
  }
}

// ---- Layout ------------------------------------------------------------------------

void TsubFrmToeslagen::ZetZichtbaarheid() {
  // One layout is derived from Kad and the case of the current page applies it; controls on other
  // pages keep their state until their page is laid out. The co-residents and institutions pages
  // have nothing that depends on the layout and end in the default.
  const TToeslagIndeling l = ToeslagIndeling(Kad);
  switch (static_cast<TToeslagPagina>(HuidigePagina())) {
    case TToeslagPagina::Algemeen:
      lblNaamAanvrager->SetCaption(l.NaamLabel);
      lblBsnAanvrager->SetCaption(l.BsnLabel);
      lblAdresAanvrager->SetCaption(l.AdresLabel);
      lblPlaatsAanvrager->SetCaption(l.PlaatsLabel);
      // The button is greyed instead of hidden when this kind may not be sent. Kind 7 is tested
      // for the applicant's income here, kind 6 for the partner's data on the next page.
      BBVerzendInkomen->SetEnabled(ToeslagVerzendenMag(Kad, 7));
      // These lie on the input cells at the same coordinates. They get their captions above but
      // are hidden again on each pass, so the cells stay free.
      for (TControl* c : std::initializer_list<TControl*>{lblBsnAanvrager, lblAdresAanvrager, lblPlaatsAanvrager})
        Toon(c, false);
      Toon(lblBsnMerk, l.BsnMerk);
      break;
    case TToeslagPagina::Toeslagpartner:
      // Caption and date cell follow one flag, so that a caption never stands without its cell.
      // The date cells of the allowance pages are handled in the same way.
      Toon(lblVanafPartner, l.PartnerVanafZichtbaar);
      Toon(KgDatumPartner, l.PartnerVanafZichtbaar);
      // The captions of the partner's cells alike, enabled or not.
      for (TControl* c :
           std::initializer_list<TControl*>{lblNaamPartner, lblBsnPartner, lblGebdatPartner, lblInkomenPartner})
        c->SetEnabled(l.PartnerLabelsAan);
      BBVerzendPartner->SetEnabled(ToeslagVerzendenMag(Kad, 6));
      Toon(lblPartnerBsnMerk, l.PartnerBsnMerk);
      break;
    case TToeslagPagina::Zorgtoeslag:
      Toon(lblZorgPer, l.ZorgDatumZichtbaar);
      Toon(kgZorgIngangsdatum, l.ZorgDatumZichtbaar);
      Toon(lblZorgWijzig, l.ZorgWijzigTekst);
      Toon(lblZorgNieuw, l.ZorgNieuwTekst);
      lblZorgWaarschuwing->SetCaption(l.ZorgWaarschuwing);
      Vermogensvraag(lblZorgVermogen, l.ZorgVermogen);
      Toon(lblMilitair, l.MilitairZichtbaar);
      Toon(ERGPartnerMilitair, l.MilitairZichtbaar);
      break;
    case TToeslagPagina::Huurtoeslag:
      Toon(lblHuurPer, l.HuurDatumZichtbaar);
      Toon(KghuurIngangsdatum, l.HuurDatumZichtbaar);
      Toon(lblHuurMutatie, l.HuurMutatieZichtbaar);
      Toon(KghuurMutatiedatum, l.HuurMutatieZichtbaar);
      Toon(lblHuurNieuw, l.HuurNieuwTekst);
      lblHuurWaarschuwing->SetCaption(l.HuurWaarschuwing);
      Toon(lblStandplaats, l.StandplaatsNoot);
      Vermogensvraag(lblHuurVermogen, l.HuurVermogen);
      break;
    case TToeslagPagina::Kinderopvangtoeslag:
      Toon(lblKoPer, l.KoDatumZichtbaar);
      Toon(KgKOIngangsdatum, l.KoDatumZichtbaar);
      Toon(lblKoNieuw, l.KoNieuwTekst);
      Toon(lblKoWijzig, l.KoWijzigTekst);
      lblKoWaarschuwing->SetCaption(l.KoWaarschuwing);
      break;
    case TToeslagPagina::KindgebondenBudget:
      // Bereken sets the kind from the page as well; setting it here makes sure that a layout pass
      // on this page leaves 4 behind, whatever kind was sent or calculated before.
      ToeslagSoort = 4;
      Toon(lblKgbPer, l.KgbDatumZichtbaar);
      Toon(KgKgbIngangsdatum, l.KgbDatumZichtbaar);
      lblKgbWaarschuwing->SetCaption(l.KgbWaarschuwing);
      Vermogensvraag(lblKgbVermogen, l.KgbVermogen);
      break;
    default: break;
  }
}

// Fills the panel above the pages, which does not depend on the page in view and is therefore kept
// out of ZetZichtbaarheid. The main window's name is refreshed along with it, so both show the
// same client.
void TsubFrmToeslagen::ToonKop() {
  const TToeslagIndeling l = ToeslagIndeling(Kad);
  lblNaam->SetCaption(l.KlantNaam);
  lblTypeKlant->SetCaption(l.KlantType);
  Toon(lblGeenKlanttype, l.GeenKlanttype);
  VerversHoofdvensterNaam();
}

// ---- The screen's other operations ----------------------------------------------------

void TsubFrmToeslagen::ZetPagina(int32_t pagina) {
  TKlantSchermBasis::ZetPagina(pagina);
  Repaint();
}

void TsubFrmToeslagen::NaStart() {
  // With the check box hidden the user cannot change partnerUitLijst_ through it, though
  // VulVarList still binds it on the partner page.
  Toon(cbxPartnerUitLijst, false);
  ToonKop();
  // A first hint, in place until Bereken runs on the partner page and sets one by the chosen
  // source. The pages are filled last, after the top panel.
  bbGegsPartner->SetHint("Werkt alleen als in Dravik2021 een \"huwelijkse situatie\" is aangegeven");
  bbGegsPartner->ShowHint = true;
  ZetAllesOpScherm();
}

// ---- Event handlers -----------------------------------------------------------------------

void TsubFrmToeslagen::Verzend(int32_t toeslagSoort) {
  // The common route of the send buttons. Input that is not accepted stops the sending before
  // anything has changed. Otherwise DataGewijzigd handles the new values first, so the dialog does
  // not open on figures from before the last entry.
  if (!VerwerkInvoer()) return;
  DataGewijzigd();
  // Must come after DataGewijzigd: Bereken writes the kind of the page in view into this global,
  // while the income and partner buttons send a kind that differs from their page. Set earlier, it
  // could be overwritten before the dialog reads it.
  ToeslagSoort = toeslagSoort;
  ToonVaVerzendDialoog(VerzendSoortToeslag);
  // Every send, the rent's included, may change a status letter on screen.
  UpdateScherm();
}

void TsubFrmToeslagen::sbVolVulLoonhVeldClick() {
  // Overwrites an income that was typed in, without asking. The cast drops a fraction instead of
  // rounding it, so 30123.75 would become 30123.
  Kad.ToeslagBedrag(9001) = static_cast<int32_t>(Kad.Wereldinkomen(0, 43, 131));
  // A value set from code does not come in through a bound cell, so the handler itself marks the
  // file as changed and has the change processed.
  BestandGewijzigd = true;
  DataGewijzigd();
}

void TsubFrmToeslagen::SPPartnerinkomenClick() {
  // Copies item 1024 as it stands: there is no test for zero, so without an income in that item
  // the partner's income becomes 0. The fraction is cut off as in the applicant's button.
  Kad.JaarInkomenPartner() = static_cast<int32_t>(Kad.VaIbBedrag(1024));
  BestandGewijzigd = true;
  DataGewijzigd();
}

void TsubFrmToeslagen::bbGegsPartnerClick() {
  // A result of 0 means that nothing was taken over, and the screen is left alone. After a choice
  // the whole screen is rebuilt, since several partner fields can have changed at once.
  if (ToonPersonenUitKlantenlijst(PartnerVoorToeslagen) != 0) HerbouwScherm(false);
}
