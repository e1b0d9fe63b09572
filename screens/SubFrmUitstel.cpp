/*
 * Builds and runs the client screen for postponement of the tax return ("uitstel"), with one page
 * of fixed client data and one with the postponement status. The constructor lays out the controls
 * in code; VulVarList then ties those of the page shown to fields of the record Kad, and Bereken
 * derives the dependent fields, texts and warnings from it. Code that changes Kad itself follows
 * up with ZetAllesOpScherm, so that the controls show the new values. The client type decides
 * which name-and-address page is shown and bound; a change found during a computation is kept in
 * herbouwen_ and carried out by NaUpdateCyclus. The tax-office list is one hidden list box that is
 * opened over the page and suspends some main-window actions while it is open.
 */
#include "screens/SubFrmUitstel.h"

#include <tuple>
#include <utility>

#include "controls/ControlBouw.h"
#include "framework/KleurSchema.h"
#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/ActnList.h"
#include "platform/Application.h"
#include "screens/DlgUitstel.h"
#include "screens/core/UitstelRegels.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/StatusVelden.h"
#include "store/tables/FiscaleCodes.h"
#include "store/tables/InspectieTabel.h"
#include "store/tables/NummerControles.h"
#include "store/va/FiscParameters.h"

using namespace platform;

namespace {

// Height of one grid row in pixels. A one-row grid gets 20 + 4 = 24 pixels while the lines below
// each other step by 22, so the edges of neighbouring grids overlap by two.
constexpr int kRij = 20;
// Rows of the pages and the width of the caption column.
constexpr int kStap = 22;
constexpr int kKop = 162;

// The reference carries the address of the field inside the record along with its capacity, so a
// binding works on the record itself and knows how much text fits.
TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }
TVarRef Veld(KadInt i) { return TVarRef::RecordInt(i.Adres()); }

// The label is owned by the owner of its parent, not by the parent. Autosize goes off so that the
// width given here holds when a caption is filled in later.
TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w = 160) {
  auto* l = controlbouw::LabelVast({ouder->Owner(), ouder}, naam, tekst, x, y, w);
  l->SetAutoSize(false);
  return l;
}

// One column of a grid: its kind of input, its maximum number of characters and its width in
// pixels. With kars at 0 the grid keeps its own maximum, as the date columns do.
struct TKolom {
  TvalType soort;
  int kars;
  int breedte;
};

// A grid of `rijen` rows with its caption label at the left.
TKolomGrid* Grid(TWinControl* ouder, const char* naam, const std::string& kop, int x, int y,
                 std::initializer_list<TKolom> kolommen, int rijen = 1) {
  // Without a caption no label is made and the grid starts at x itself; with one it moves kKop to
  // the right. The bounds set below follow the same test.
  if (!kop.empty()) Label(ouder, (std::string("lbl") + naam).c_str(), kop, x, y + 2, kKop - 4);
  auto* g = Plaats<TKolomGrid>({ouder->Owner(), ouder}, naam);
  g->SetKolomCount(static_cast<int>(kolommen.size()));
  g->SetFixedRows(0);
  g->SetRijen(rijen, rijen);
  int i = 0, breedte = 0;
  for (const TKolom& k : kolommen) {
    g->Kolom(i).SetValidatie(k.soort);
    if (k.kars > 0) g->Kolom(i).SetMaxKars(static_cast<int16_t>(k.kars));
    g->SetColWidths(i, k.breedte);
    // One extra pixel for each column leaves room for the line between the cells.
    breedte += k.breedte + 1;
    ++i;
  }
  // The address grid has columns of 200, 40 and 50: breedte becomes 201 + 41 + 51 = 293 and the
  // grid 297 wide. With x = 6 and a caption it starts at 6 + 162 = 168.
  g->SetBounds(x + (kop.empty() ? 0 : kKop), y, breedte + 4, kRij * rijen + 4);
  // A grid made in code is not read from a form resource, so Loaded is called by hand, after
  // columns, rows and bounds have been set.
  g->Loaded();
  return g;
}

// The top of a one-line label beside row `rij` of the grid, in step with it.
int RijLabelTop(const TKolomGrid& g, int rij) {
  // The const_cast is there because CellRect is not a const method. The label is taken as 16 high
  // and centred in the cell, one pixel lower: in a cell of 20 that is (20 - 16) / 2 + 1 = 3 below
  // its top.
  const TRect r = const_cast<TKolomGrid&>(g).CellRect(0, rij);
  return g.Top() + r.Top + (r.Height() - 16) / 2 + 1;
}

TKolom Tekst(int kars, int breedte) { return {valTekstMetAcc, kars, breedte}; }
TKolom Datum() { return {valDatumEE, 0, 80}; }

// A radio group with its caption as a label of its own at `labelX`, the
// group beside it at x, its items side by side each as wide as its text.
TKorRadioGroup* Radio(TWinControl* ouder, const char* naam, const std::string& kop, int labelX, int labelBreedte,
                      int x, int y, std::vector<std::string> items) {
  auto* r = Plaats<TKorRadioGroup>({ouder->Owner(), ouder}, naam);
  r->SetCaption(kop);
  // The sizing method is chosen before the items go in. The width of 100 is a starting value; code
  // that places something beside the group reads its width after this function returns.
  r->OldHorzSizingMethod = false;
  r->SetBounds(x, y, 100, 22);
  TStringList lijst;
  for (const std::string& i : items) lijst.Add(i);
  r->SetItems(lijst);
  controlbouw::GroepTitel(OpVorm(ouder), *r, labelX, labelBreedte);
  return r;
}

TKorCheckBox* Vink(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y) {
  return controlbouw::Vinkje({ouder->Owner(), ouder}, naam, tekst, x, y, 220, 18);
}

TKorPanel* Paneel(TWinControl* ouder, const char* naam, int x, int y, int w, int hoogte) {
  auto* p = Maak<TKorPanel>({ouder->Owner(), ouder}, naam, x, y, w, hoogte);
  // Emptied so that no caption text shows behind the controls on the panel.
  p->SetCaption("");
  return p;
}

// The main window's action of that caption; nullptr when there is none.
TAction* ActieMetTitel(TqhHoofdForm& h, const std::string& titel) {
  // Looks through the components owned by the main window and returns the first action whose
  // caption matches exactly. A changed caption in the main window therefore gives nullptr, and
  // callers must test for it.
  for (int i = 0; i < h.ComponentCount(); ++i)
    if (auto* a = dynamic_cast<TAction*>(h.Components(i)); a && a->Caption() == titel) return a;
  return nullptr;
}

}  // namespace

// Creates the controls with this screen as owner and hooks up their events; no record value is
// read here. The order of the pages matters, because other methods select them by index. The
// running y places the fields below each other, so a line added in between shifts those under it.
TsubFrmUitstel::TsubFrmUitstel(TComponent* owner) : TKlantSchermBasis(owner) {
  SetBounds(0, 0, 600, 520);
  MediumNamenLijst = MediumLijst();

  pnlBoven = Paneel(this, "pnlBoven", 0, 0, 600, 24);
  pnlBoven->SetAlign(alTop);
  Label(pnlBoven, "lblRecord", "Record", 6, 4, 44);
  clRecNoIB = Label(pnlBoven, "clRecNoIB", "", 52, 4, 40);
  Label(pnlBoven, "lblTypeKlantKop", "Type klant:", 96, 4, 66);
  lblTypeKlant = Label(pnlBoven, "lblTypeKlant", "", 164, 4, 150);
  Label(pnlBoven, "lblNaamKop", "Naam:", 318, 4, 38);
  lblNaam = Label(pnlBoven, "lblNaam", "", 358, 4, 240);
  // Lies on the same spot as lblTypeKlant and is shown by VernieuwTypeTeksten when the client type
  // is empty.
  lblGeenKlantType = Label(pnlBoven, "lblGeenKlantType", "Geen klanttype ingevuld", 164, 4, 150);
  lblGeenKlantType->SetLabelOpmaak(loAttentie);

  nbUitstel = Create<TKorNb>(this);
  nbUitstel->SetName("nbUitstel");
  nbUitstel->SetParent(this);
  nbUitstel->SetBounds(0, 24, 600, 496);
  nbUitstel->SetAlign(alClient);
  TPanel* vast = nbUitstel->VoegPaginaToe("Vaste gegevens");
  // The pages are numbered in the order they are added: "Vaste gegevens" is 0 and "Status uitstel"
  // is 1, the number that HuidigePagina() is compared with.
  TPanel* status = nbUitstel->VoegPaginaToe("Status uitstel");

  // ---- "Vaste gegevens", the common part ----
  int y = 4;
  kgKlantNr = Grid(vast, "kgKlantNr", "Klantnummer", 6, y, {Tekst(20, 150)});
  ergBuitBelPlicht_IB_VpB = Radio(vast, "ergBuitBelPlicht_IB_VpB", "C-biljet in belastingjaar ####", 330, 158,
                                  490, y + 1, {"Ja", "Nee"});
  ergTypeKlant_IB = Radio(vast, "ergTypeKlant_IB", "Type klant:", 6, 64, 72, y += kStap + 4,
                          {"Particulier", "Dga of partner ondernemer", "Vennootschap/Bedrijf", "Ondernemer (met winst)"});
  ergTypeKlant_IB->OnExit = [this](TObject*) { ergTypeKlant_IBExit(); };
  nbNawIBofVPB = Create<TKorNb>(this);
  nbNawIBofVPB->SetName("nbNawIBofVPB");
  nbNawIBofVPB->SetParent(vast);
  // The height is 5 * 22 + 2 * 20 + 6 = 156. That just holds the lowest grids, the two-row
  // telephone grids, which start at 2 + 5 * 22 = 112 and are 44 high.
  nbNawIBofVPB->SetBounds(0, y += kStap + 2, 646, 5 * kStap + 2 * kRij + 6);
  // Page 0 is for persons and page 1 for companies; VernieuwTypeTeksten picks the page by these
  // numbers.
  TPanel* ib = nbNawIBofVPB->VoegPaginaToe("IB NAW");
  TPanel* vpb = nbNawIBofVPB->VoegPaginaToe("VPB NAW");
  y += nbNawIBofVPB->Height();
  kgAdres = Grid(vast, "kgAdres", "Adres / huisnummer / toev.", 6, y, {Tekst(35, 200), Tekst(5, 40), Tekst(10, 50)});
  kgPCWoonpl = Grid(vast, "kgPCWoonpl", "Postcode / woonplaats", 6, y += kStap, {Tekst(7, 60), Tekst(29, 200)});
  kgLocatie = Grid(vast, "kgLocatie", "Locatie", 6, y += kStap, {Tekst(50, 250)});
  kgLand = Grid(vast, "kgLand", "Land", 6, y += kStap, {Tekst(50, 250)});
  // 40 characters shown of the 50 typed: the warnings list beside them.
  for (TKolomGrid* g : {kgLocatie, kgLand}) {
    g->Kolom(0).SetMaxKars(40);
    g->Kolom(0).SetMaxIntikLengte(50);
    g->SetSizeGridGoed();
  }
  kgEmail = Grid(vast, "kgEmail", "E-mailadres", 6, y += kStap, {Tekst(35, 250)});
  kgPerAdres = Grid(vast, "kgPerAdres", "Per adres", 6, y += kStap, {Tekst(35, 250)});
  kgInspectie = Grid(vast, "kgInspectie", "Belastingkantoor", 6, y += kStap, {Tekst(30, 180)});
  Label(vast, "lblInspectieHint", "(Lijst: F9 of Dubbelklik)", 6 + kKop + 228, y + 2, 124);
  kgInspectie->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { kgInspectieKeyDown(key); };
  kgInspectie->OnDblClick = [this](TObject*) { kgInspectieDblClick(); };
  kgTeamDossier = Grid(vast, "kgTeamDossier", "Team/dossiernummer", 6, y += kStap, {Tekst(15, 110)});
  gbAdresBelastingKantoor = Paneel(vast, "gbAdresBelastingKantoor", 6, y += kStap + 2, 640, 33);
  Label(gbAdresBelastingKantoor, "lblAdresKantoorKop", " Adres belastingkantoor ", 4, 1, 160);
  lblBezoekAdres = Label(gbAdresBelastingKantoor, "lblBezoekAdres", "", 4, 16, 190);
  lblPostAdres = Label(gbAdresBelastingKantoor, "lblPostAdres", "", 198, 16, 190);
  lblAntwoordNummer = Label(gbAdresBelastingKantoor, "lblAntwoordNummer", "", 392, 16, 130);
  lblPlaats = Label(gbAdresBelastingKantoor, "lblPlaats", "", 526, 16, 110);
  // The list stays hidden until OpenInspectieLijst gives it its place. It has the same parent as
  // kgInspectie, so the position of that grid can be used for it directly.
  lbInspectie = Create<TKorListBox>(this);
  lbInspectie->SetName("lbInspectie");
  lbInspectie->SetParent(vast);
  lbInspectie->SetHint("Zoeken: Typ 1e letter");
  lbInspectie->ShowHint = true;
  lbInspectie->SetBounds(0, 0, 240, 200);
  lbInspectie->SetVisible(false);
  lbInspectie->OnDblClick = [this](TObject*) { lbInspectieDblClick(); };
  lbInspectie->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { lbInspectieKeyDown(key); };
  lbInspectie->OnKeyPress = [this](TObject*, char& key) { lbInspectieKeyPress(key); };
  lbInspectie->OnExit = [this](TObject*) { lbInspectieExit(); };

  // "IB NAW"
  kgVoornaam = Grid(ib, "kgVoornaam", "Voorletters / tussenvoegsels", 6, 2, {Tekst(15, 110), Tekst(15, 110)});
  kgAchternaam = Grid(ib, "kgAchternaam", "Achternaam ", 6, 2 + kStap, {Tekst(35, 250)});
  kgOrnamenten = Grid(ib, "kgOrnamenten", "Titel / achtervoegsels", 6, 2 + 2 * kStap, {Tekst(15, 110), Tekst(15, 110)});
  kgSoFiNr = Grid(ib, "kgSoFiNr", "BSN", 6, 2 + 3 * kStap, {{valTekst, 9, 80}});
  kgSoFiNr->Kolom(0).SetSpecStr("0123456789");
  lblSofiCheckIB = Label(ib, "lblSofiCheckIB", "", 6 + kKop + 88, 4 + 3 * kStap, 100);
  lblSofiCheckIB->SetLabelOpmaak(loAttentie);
  rgGeslacht = Radio(ib, "rgGeslacht", "Geslacht", 380, 60, 444, 3 + 3 * kStap, {"Man", "Vrouw"});
  kgGebDatum = Grid(ib, "kgGebDatum", "Geboortedatum", 6, 2 + 4 * kStap, {Datum()});
  lblLeeftijd1 = Label(ib, "lblLeeftijd1", "", 6 + kKop + 88, 4 + 4 * kStap, 160);
  // Two rows each, every row with its own caption.
  kgTel1 = Grid(ib, "kgTel1", "", 6 + kKop, 2 + 5 * kStap, {Tekst(15, 110)}, 2);
  kgTel2 = Grid(ib, "kgTel2", "", 410, 2 + 5 * kStap, {Tekst(15, 110)}, 2);
  // The first two captions belong to the rows of kgTel1, the last two to those of kgTel2.
  // VulVarList binds the cells in this same order.
  static const char* const telefoons[4] = {"Telefoonnummer thuis", "Telefoonnummer werk", "Telefoon mobiel",
                                           "Faxnummer"};
  // i < 2 picks the left column and i % 2 the row: i = 2 puts "Telefoon mobiel" at x = 300 in row
  // 0. The tops for both columns come from kgTel1, as the two grids start at the same height.
  for (int i = 0; i < 4; ++i)
    Label(ib, ("lblTel" + std::to_string(i + 1)).c_str(), telefoons[i], i < 2 ? 6 : 300, RijLabelTop(*kgTel1, i % 2),
          i < 2 ? kKop - 4 : 106);

  // "VPB NAW"
  kgNaam_VpB = Grid(vpb, "kgNaam_VpB", "Naam onderneming", 6, 2, {Tekst(35, 250)});
  kgSofiNr_VpB = Grid(vpb, "kgSofiNr_VpB", "Fiscaal nummer", 6, 2 + kStap, {{valTekst, 9, 80}});
  lblSofiCheckVPB = Label(vpb, "lblSofiCheckVPB", "", 6 + kKop + 88, 4 + kStap, 100);
  lblSofiCheckVPB->SetLabelOpmaak(loAttentie);
  kgTelefoon_VpB = Grid(vpb, "kgTelefoon_VpB", "Telefoonnummer", 6, 2 + 2 * kStap, {Tekst(25, 170)});
  kgFax_VpB = Grid(vpb, "kgFax_VpB", "Faxnummer", 6, 2 + 3 * kStap, {Tekst(25, 170)});
  kgWebSite_VpB = Grid(vpb, "kgWebSite_VpB", "Website", 6, 2 + 4 * kStap, {Tekst(50, 330)});
  kgBeginBoekjaar_VpB = Grid(vpb, "kgBeginBoekjaar_VpB", "Boekjaar (voor uitstel): Begin", 6, 2 + 5 * kStap, {Datum()});
  // "Einde" is a separate label because a caption given to Grid would push the date 162 pixels to
  // the right, away from the begin date on the same line.
  Label(vpb, "lblEindeBoekjaar", "Einde", 6 + kKop + 90, 4 + 5 * kStap, 36);
  kgEindeBoekjaar_VpB = Grid(vpb, "kgEindeBoekjaar_VpB", "", 6 + kKop + 128, 2 + 5 * kStap, {Datum()});
  lblSoortBoekjaar = Label(vpb, "lblSoortBoekjaar", "", 6 + kKop + 216, 4 + 5 * kStap, 150);
  Label(vpb, "lblkgNummerKvK", "Nr. Kamer van Koophandel", 370, 4 + kStap, 150);
  kgNummerKvK = Grid(vpb, "kgNummerKvK", "", 524, 2 + kStap, {Tekst(10, 90)});

  // ---- "Status uitstel" ----
  ergSoortUitsRegeling = Radio(status, "ergSoortUitsRegeling", "Uitstelregeling", 6, 96, 106, 4,
                               {"Niet", "Papier", "Elektronisch", "Apart"});
  ergOverigUitstel = Radio(status, "ergOverigUitstel", "Overig uitstel", 6, 96, 106, 4 + kStap + 2,
                           {"nvt", "In&dividueel", "A&anvullend", "Af&melden"});
  bbMotivatie = Create<TKorBitBtn>(this);
  bbMotivatie->SetName("bbMotivatie");
  bbMotivatie->SetParent(status);
  bbMotivatie->SetCaption("=");
  bbMotivatie->SetHint("Motivatie Aanvullend uitstel");
  bbMotivatie->ShowHint = true;
  // Placed from the actual width of the radio group, so this has to come after the group has its
  // items.
  bbMotivatie->SetBounds(ergOverigUitstel->Left() + ergOverigUitstel->Width() + 20, ergOverigUitstel->Top(), 24, 22);
  // The font is copied, coloured and set again as a whole, which keeps the face and size of the
  // button.
  TFont rood = bbMotivatie->Font();
  rood.SetColor(clRed);
  bbMotivatie->SetFont(rood);
  bbMotivatie->OnClick = [this](TObject*) { bb_BijzIncUitstelClick(); };
  gbStatusUitSchat = Paneel(status, "gbStatusUitSchat", 6, 56, 372, 146);
  gbStatusUitSchat->OnClick = [this](TObject*) { gbStatusUitSchatClick(); };
  kgUitstelAangevraagd = Grid(gbStatusUitSchat, "kgUitstelAangevraagd", "Uitstel aangevraagd", 4, 4, {Datum()});
  kgTerugKop = Grid(gbStatusUitSchat, "kgTerugKop", "Terugkoppeling op", 4, 4 + kStap, {Datum()});
  kgUitstelTot = Grid(gbStatusUitSchat, "kgUitstelTot", "Uiterste inleverdatum", 4, 4 + 2 * kStap, {Datum()});
  cbxParkeerLijst = Vink(gbStatusUitSchat, "cbxParkeerLijst", "Parkeerlijst, (nog) geen biljet", 4, 6 + 3 * kStap);
  cbxUitstelBijDerden = Vink(gbStatusUitSchat, "cbxUitstelBijDerden", "Uitstel bij derden", 230, 6 + 3 * kStap);
  // Narrower than the standard 220: from 230 it now ends at 368, inside the panel of 372.
  cbxUitstelBijDerden->SetWidth(138);
  cbxBlokReg = Vink(gbStatusUitSchat, "cbxBlokReg", "Blokkeringsregeling", 4, 6 + 4 * kStap);
  LStatusOmschrijving = Label(gbStatusUitSchat, "LStatusOmschrijving", "Status uitstel ", 4, 8 + 5 * kStap, 360);
  btnIB_UitstelAfgewezen = Create<TKorButton>(this);
  btnIB_UitstelAfgewezen->SetName("btnIB_UitstelAfgewezen");
  btnIB_UitstelAfgewezen->SetParent(gbStatusUitSchat);
  btnIB_UitstelAfgewezen->SetCaption("Uit de uitstelregeling halen");
  btnIB_UitstelAfgewezen->SetHint("Gebruik deze knop alleen als uitstel is afgewezen !!");
  btnIB_UitstelAfgewezen->ShowHint = true;
  btnIB_UitstelAfgewezen->SetBounds(176, 4 + 4 * kStap, 190, 24);
  btnIB_UitstelAfgewezen->OnClick = [this](TObject*) { btnIB_UitstelAfgewezenClick(); };
  // Starts again just below the status panel, which ends at 56 + 146 = 202.
  y = 206;
  kgBehandeldDoor = Grid(status, "kgBehandeldDoor", "Behandeld door", 6, y, {Tekst(8, 70)});
  kgVeltraPlanMaandInlev =
      Grid(status, "kgVeltraPlanMaandInlev", "Planmaand inlevering", 6, y += kStap, {{valPosInt, 2, 30}});
  kgVeltraPlanMaandInlev->Kolom(0).SetMaxIntikLengte(2);
  gbVeltraAangVerzonden = Paneel(status, "gbVeltraAangVerzonden", 6, y += kStap + 2, 372, 3 * kStap + 6);
  kgBestNaamAangift = Grid(gbVeltraAangVerzonden, "kgBestNaamAangift", "Bestandsnaam aangifte", 4, 2, {Tekst(16, 120)});
  clBasPad = Label(gbVeltraAangVerzonden, "clBasPad", "", 4 + kKop, 4 + kStap, 200);
  kgClasAangVerzondOp =
      Grid(gbVeltraAangVerzonden, "kgClasAangVerzondOp", "Aangifte verzonden op", 4, 2 + 2 * kStap, {Datum()});
  // y still holds the top of the panel above, 252. That panel is 72 high and ends at 324, so the
  // label at 252 + 66 + 12 = 330 stays clear of it.
  lblBoekjaarPagStatus = Label(status, "lblBoekjaarPagStatus", "", 6, y + 3 * kStap + 12, 400);
  gbStatusOveriDatums = Paneel(status, "gbStatusOveriDatums", 384, 56, 262, 6 * kRij + 10);
  // The captions must keep the order of the array datums in VulVarList, or a date would be stored
  // under the wrong heading.
  static const char* const rijen[6] = {"Aangifte bij klant",      "Oorspronkelijke uitsteldatum",
                                       "Gegevens ontvangen van klant", "Bezwaarschrift ingediend",
                                       "Beroepschrift ingediend", "In cassatie"};
  // Each caption in step with its row of the grid.
  kgOverigeDatums = Grid(gbStatusOveriDatums, "kgOverigeDatums", "", 172, 4, {Datum()}, 6);
  for (int i = 0; i < 6; ++i)
    Label(gbStatusOveriDatums, ("lblOverigeDatum" + std::to_string(i)).c_str(), rijen[i], 4,
          RijLabelTop(*kgOverigeDatums, i), 166);

  // On each page in a room of its own right of the fields; shown when it
  // has lines.
  auto fouten = [this](TWinControl* pagina, const char* paneel, const char* memo, int px, int py, int w, int h) {
    TKorPanel* p = Paneel(pagina, paneel, px, py, w, h);
    auto* m = Maak<TKorMemo>({this, p}, memo, 2, 2, w - 4, h - 4);
    m->SetAlign(alClient);
    m->SetReadOnly(true);
    m->SetWordWrap(true);
    // Hidden at the start; ControleerVerzoek shows the panel when there are lines.
    p->SetVisible(false);
    return std::pair{p, m};
  };
  // The box runs from 234 to 388, where the panel with the office address begins. Its left side at
  // 522 leaves the hint beside the tax office free, which ends at 396 + 124 = 520.
  std::tie(pnlFout, EtiFout) = fouten(vast, "pnlFout", "EtiFout", 522, 234, 124, 154);
  std::tie(pnlFoutStatus, EtiFoutStatus) = fouten(status, "pnlFoutStatus", "EtiFoutStatus", 384, 192, 262, 132);
}

// ---- Bindings --------------------------------------------------------------------------

void TsubFrmUitstel::VulVarList() {
  TKlantSchermBasis::VulVarList();
  TKadRecord& k = Kad;
  // Just the page shown is bound: the status page returns early, and the rest of the method is for
  // "Vaste gegevens". After a change of page or of name-and-address page the list has to be built
  // again.
  if (HuidigePagina() == 1) {
    KoppelRadioGroepString(*ergSoortUitsRegeling, Veld(k.UitstelRegeling()));
    KoppelRadioGroepString(*ergOverigUitstel, Veld(k.OverigUitstel()));
    // KoppelControl is for controls without a value of their own, such as buttons and panels; no
    // field goes with them.
    KoppelControl(*bbMotivatie);
    KoppelControl(*gbStatusUitSchat);
    KoppelGridCelString(0, 0, *kgUitstelAangevraagd, Veld(k.UitstelAangevraagd()));
    KoppelGridCelString(0, 0, *kgTerugKop, Veld(k.Terugkoppeling()));
    KoppelGridCelString(0, 0, *kgUitstelTot, Veld(k.UitstelTot()));
    KoppelCheckBoxString(*cbxParkeerLijst, Veld(k.ParkeerLijst()));
    KoppelCheckBoxString(*cbxUitstelBijDerden, Veld(k.UitstelBijDerden()));
    KoppelCheckBoxString(*cbxBlokReg, Veld(k.BlokReg()));
    KoppelControl(*btnIB_UitstelAfgewezen);
    KoppelGridCelString(0, 0, *kgBehandeldDoor, Veld(k.BehandeldDoor()));
    KoppelGridCelInteger(0, 0, *kgVeltraPlanMaandInlev, Veld(k.PlanMaandInlever()));
    KoppelControl(*gbVeltraAangVerzonden);
    // Bound to a member and not to the record, since the record may hold a whole path while the
    // cell shows the file part. Bereken writes a typed name back.
    KoppelGridCelString(0, 0, *kgBestNaamAangift, BestNaamAangifte);
    KoppelGridCelString(0, 0, *kgClasAangVerzondOp, Veld(k.AangifteVerzondenOp()));
    KoppelControl(*gbStatusOveriDatums);
    // The field numbers do not follow the rows: row 1, "Oorspronkelijke uitsteldatum", is
    // OverigeDatum6, and rows 2 to 5 are the fields 2 to 5.
    KadTekst datums[6] = {k.OverigeDatum1(), k.OverigeDatum6(), k.OverigeDatum2(),
                          k.OverigeDatum3(), k.OverigeDatum4(), k.OverigeDatum5()};
    for (int i = 0; i < 6; ++i) KoppelGridCelString(0, i, *kgOverigeDatums, Veld(datums[i]));
    return;
  }
  KoppelGridCelString(0, 0, *kgKlantNr, Veld(k.KlantNummer()));
  KoppelRadioGroepString(*ergTypeKlant_IB, Veld(k.KlantSoort()));
  // The two halves share fields, such as FiscaalNummer, so just the half that belongs to the
  // client type is bound.
  if (!IsVpbNaw(k.KlantSoort().Str())) {
    KoppelGridCelString(0, 0, *kgVoornaam, Veld(k.Voornaam()));
    KoppelGridCelString(1, 0, *kgVoornaam, Veld(k.Tussenvoegsel()));
    KoppelGridCelString(0, 0, *kgAchternaam, Veld(k.Achternaam()));
    KoppelGridCelString(0, 0, *kgOrnamenten, Veld(k.Titels()));
    KoppelGridCelString(1, 0, *kgOrnamenten, Veld(k.TitelsAchter()));
    KoppelGridCelString(0, 0, *kgSoFiNr, Veld(k.FiscaalNummer()));
    KoppelRadioGroepString(*rgGeslacht, Veld(k.Geslacht()));
    KoppelGridCelString(0, 0, *kgGebDatum, Veld(k.GeboorteDatum()));
    // Each of the four telephone fields holds a separate number, whatever its name says: home and
    // work in the fields of telephone 1, mobile and fax in those of telephone 2.
    KoppelGridCelString(0, 0, *kgTel1, Veld(k.Telefoon1Netnummer()));
    KoppelGridCelString(0, 1, *kgTel1, Veld(k.Telefoon1Nummer()));
    KoppelGridCelString(0, 0, *kgTel2, Veld(k.Telefoon2Netnummer()));
    KoppelGridCelString(0, 1, *kgTel2, Veld(k.Telefoon2Nummer()));
  } else {
    KoppelGridCelString(0, 0, *kgNaam_VpB, Veld(k.Bedrijfsnaam()));
    KoppelGridCelString(0, 0, *kgSofiNr_VpB, Veld(k.FiscaalNummer()));
    // A company uses the fields that hold the home and fax numbers of a person, so these two
    // values stay in place when the client type changes.
    KoppelGridCelString(0, 0, *kgTelefoon_VpB, Veld(k.Telefoon1Netnummer()));
    KoppelGridCelString(0, 0, *kgFax_VpB, Veld(k.Telefoon2Nummer()));
    KoppelGridCelString(0, 0, *kgWebSite_VpB, Veld(k.WebSite()));
    KoppelGridCelString(0, 0, *kgBeginBoekjaar_VpB, Veld(k.BoekjaarBegin()));
    KoppelGridCelString(0, 0, *kgEindeBoekjaar_VpB, Veld(k.BoekjaarEinde()));
    KoppelGridCelString(0, 0, *kgNummerKvK, Veld(k.KvkNummer()));
  }
  KoppelGridCelString(0, 0, *kgAdres, Veld(k.Straat()));
  KoppelGridCelString(1, 0, *kgAdres, Veld(k.Huisnummer()));
  KoppelGridCelString(2, 0, *kgAdres, Veld(k.HuisnummerToevoeging()));
  KoppelGridCelString(0, 0, *kgPCWoonpl, Veld(k.Postcode()));
  KoppelGridCelString(1, 0, *kgPCWoonpl, Veld(k.Woonplaats()));
  KoppelGridCelString(0, 0, *kgLocatie, Veld(k.Locatie()));
  KoppelGridCelString(0, 0, *kgLand, Veld(k.Land()));
  KoppelGridCelString(0, 0, *kgEmail, Veld(k.Email()));
  KoppelGridCelString(0, 0, *kgPerAdres, Veld(k.PerAdres()));
  KoppelGridCelString(0, 0, *kgInspectie, Veld(k.Inspectie()));
  KoppelControl(*lbInspectie);
  KoppelGridCelString(0, 0, *kgTeamDossier, Veld(k.TeamDossier()));
  KoppelRadioGroepString(*ergBuitBelPlicht_IB_VpB, Veld(k.BuitenlandsBelastingplichtig()));
}

// ---- Entering and the derived texts ------------------------------------------------------

void TsubFrmUitstel::NaStart() {
  MediumNamenLijst = MediumLijst();
  MediumNr = MediumIndex(Kad.VerzendMedium().Str());
  // Emptied first, so that entering the screen again does not double the list.
  lbInspectie->Items().Clear();
  std::string kantoor;
  // The table of offices counts from 1 and the list from 0: office 1 becomes item 0.
  for (int i = 1; i <= InspectieAantal; ++i) {
    InspectieTekst(i, kantoor);
    lbInspectie->Items().Add(kantoor);
  }
  BestNaamAangifte = BestandsDeel(Kad.GekoppeldBestand().Str());
  InitFiscDat();
  VernieuwBoekjaarTekst();
  VernieuwTypeTeksten();
  // Comes last, when the members and texts that the controls show have been worked out.
  ZetAllesOpScherm();
}

// Brings what is derived from the record up to date without filling the office list again. The
// warnings are worked out before the controls are refreshed.
void TsubFrmUitstel::VernieuwAfgeleid() {
  MediumNr = MediumIndex(Kad.VerzendMedium().Str());
  BestNaamAangifte = BestandsDeel(Kad.GekoppeldBestand().Str());
  VernieuwBoekjaarTekst();
  VernieuwTypeTeksten();
  ControleerVerzoek();
  ZetAllesOpScherm();
}

void TsubFrmUitstel::VernieuwBoekjaarTekst() {
  // The kind of financial year is shown for client type "v" alone; for other types the label is
  // emptied, so that no text of a previous client remains.
  lblSoortBoekjaar->SetCaption(Kad.KlantSoort().Str() == "v" ? BoekjaarSoortTekst(Kad) : std::string());
  lblBoekjaarPagStatus->SetCaption(BoekjaarTekst(Kad));
}

void TsubFrmUitstel::VernieuwKantoorAdres() {
  // Looks up the office of the record four times, once for each kind of address, and puts each
  // result in its own label.
  const std::string tekst = Kad.Inspectie().Str();
  std::string adres, postcode, naam, telefoon, plaats, bezoekPlaats;
  auto deel = [&](const char* soort, TNewLabel* label) {
    // The texts are shared by the four lookups and emptied before each one, so that a part missing
    // from one address is not filled with that of the one before.
    adres.clear();
    postcode.clear();
    plaats.clear();
    bezoekPlaats.clear();
    InspectieAdres(tekst, soort, adres, postcode, naam, telefoon, plaats, bezoekPlaats);
    std::string t = adres;
    // Joins the parts that are filled with single spaces. With an empty street, "1234 AB" and
    // "Utrecht" give "1234 AB Utrecht", without a space in front.
    for (const std::string* s : {&postcode, &plaats, &bezoekPlaats})
      if (!s->empty()) t += (t.empty() ? "" : " ") + *s;
    label->SetCaption(t);
  };
  deel("B", lblBezoekAdres);
  deel("P", lblPostAdres);
  deel("A", lblAntwoordNummer);
  deel("V", lblPlaats);
}

void TsubFrmUitstel::VernieuwTypeTeksten() {
  const std::string soort = Kad.KlantSoort().Str();
  const std::string gekoppeld = Kad.GekoppeldBestand().Str();
  // When the linked file is a path the cell is read-only: it shows just the file part, and the
  // shortened path stands in the label below.
  kgBestNaamAangift->Kolom(0).SetReadonly(IsPadNaam(gekoppeld));
  clBasPad->SetCaption(KortPad(gekoppeld));
  std::string tekst;
  if (KlantSoortTekst(soort, tekst)) lblTypeKlant->SetCaption(tekst);
  lblGeenKlantType->SetVisible(soort.empty());
  // Rows count from 0, the screen from 1: row 0 is shown as record 1.
  clRecNoIB->SetCaption(std::to_string(HuidigeRij + 1));
  VernieuwKantoorAdres();
  const int nawPagina = IsVpbNaw(soort) ? 1 : 0;
  // Acts on a real change of page alone; otherwise each refresh would set off a rebuild.
  if (nbNawIBofVPB->PageIndex() != nawPagina) {
    nbNawIBofVPB->SetPageIndex(nawPagina);
    // The bindings follow the page shown.
    if (HuidigePagina() == 0 && UpdateStatus != usAangemaakt) {
      // Bereken sets inCyclus_. Rebuilding at that moment would replace the bindings while the
      // cycle is still using them, so the wish is noted and NaUpdateCyclus does the work. Outside
      // the computation the screen is rebuilt at once.
      if (inCyclus_) herbouwen_ = true;
      else HerbouwScherm(false);
    }
  }
  lblNaam->SetCaption(KopNaam(Kad));
  // The caption of the main window is refreshed last, with the new client data in place; without a
  // main window this is skipped.
  if (TqhHoofdForm* h = QhHoofdForm()) h->VulCaption();
}

void TsubFrmUitstel::NaUpdateCyclus() {
  TKlantSchermBasis::NaUpdateCyclus();
  if (!herbouwen_) return;
  // Cleared before the rebuild, so that an update cycle started by the rebuild does not begin
  // another one.
  herbouwen_ = false;
  HerbouwScherm(false);
}

// ---- The computations ------------------------------------------------------------------

void TsubFrmUitstel::Bereken() {
  // Holds inCyclus_ at true until the method ends, by whatever way. The assignment in the
  // initialiser sets the flag and also hands over the reference that the destructor clears.
  // VernieuwTypeTeksten at the end therefore still finds it set.
  struct Bezig {
    bool& vlag;
    ~Bezig() { vlag = false; }
  } bezig{inCyclus_ = true};
  if (HuidigePagina() == 1) {
    // The name is written back just while its cell has the focus. Done at each computation, the
    // bare file part would replace a path that the record holds.
    if (TqhHoofdForm::IsActieveControl("kgBestNaamAangift"))
      Kad.GekoppeldBestand() = BestandsDeel(BestNaamAangifte.Str());
    Kad.VerzendMedium() = OpgeslagenMedium(Kad.VerzendMedium().Str());
    // The way of requesting follows from the chosen scheme and is set before ControleerVerzoek
    // looks at the record.
    Kad.UitstelVerzoekWijze() = VerzoekWijze(Kad.UitstelRegeling().Str());
    ControleerVerzoek();
  } else {
    InitFiscDat();
    lblLeeftijd1->SetCaption(LeeftijdLabel(Kad.GeboorteDatum().Str()));
    VernieuwBoekjaarTekst();
    ControleerVerzoek();
    // Typed "1234 ab" is stored as "1234 AB".
    Kad.Postcode() = HoofdLetters(Kad.Postcode().Str());
  }
  VernieuwBoekjaarTekst();
  VernieuwTypeTeksten();
}

void TsubFrmUitstel::ControleerVerzoek() {
  // BepaalStatusVelden fills the set of errors, and UitstelMemoRegels turns that set and the note
  // of this year into lines. The same text goes to the memo of both pages, so switching pages
  // needs no new check.
  TUitstelFoutSet fouten;
  BepaalStatusVelden(true, fouten);
  TFont font = EtiFout->Font();
  font.SetColor(KleurAttentie);
  EtiFout->SetFont(font);
  EtiFoutStatus->SetFont(font);
  // The record of this edition holds no feedback signal bits; the feedback
  // remark is the note of this year.
  FoutRegels = UitstelMemoRegels(Kad, fouten, Kad.NotitieDitJaar().Str(), 0);
  std::string tekst;
  // The line break goes in front of each line but the first, so the text does not end in an empty
  // line.
  for (size_t i = 0; i < FoutRegels.size(); ++i) tekst += (i ? "\r\n" : "") + FoutRegels[i];
  EtiFout->SetCaption(tekst);
  EtiFoutStatus->SetCaption(tekst);
  pnlFout->SetVisible(!FoutRegels.empty());
  pnlFoutStatus->SetVisible(!FoutRegels.empty());
  // The validity check depends on the kind of client: everyone except type "v" is checked as a
  // person. Both labels get the result, as the other one is on the page not shown.
  const bool persoon = Kad.KlantSoort().Str() != "v";
  const std::string sofi = IsGeldigFiscaalNummer(Kad.FiscaalNummer().Str(), persoon) ? "" : "<< Onjuist BSN";
  lblSofiCheckIB->SetCaption(sofi);
  lblSofiCheckVPB->SetCaption(sofi);
}

void TsubFrmUitstel::ZetZichtbaarheid() {
  TKlantSchermBasis::ZetZichtbaarheid();

  // The present caption goes in as the starting value and the result is put back. A feedback date
  // of blanks counts as not filled in.
  std::string tekst = LStatusOmschrijving->Caption();
  UitstelStatusTekst(Kad.UitstelStatus(), Kad.UitstelSoort(), !Trim(Kad.Terugkoppeling().Str()).empty(), tekst);
  LStatusOmschrijving->SetCaption(tekst);
  const int32_t status = Kad.UitstelStatus();
  // Status 3 and 4 get the heading style and the others the plain information style.
  LStatusOmschrijving->SetLabelOpmaak(status == 3 || status == 4 ? loSubKop : loInfo);
}

// ---- The tax-office list ---------------------------------------------------------------

void TsubFrmUitstel::ToetsF9() {
  // Works only when the focus is on the tax-office cell. The key handler of the grid leads to the
  // same method, and a second call does nothing because the list is then already visible.
  if (TqhHoofdForm::IsActieveControl("kgInspectie")) OpenInspectieLijst();
}

void TsubFrmUitstel::kgInspectieKeyDown(uint16_t& key) {
  if (key != VK_F9) return;
  // Zero marks the key as handled, so the grid does not process F9 any further.
  key = 0;
  OpenInspectieLijst();
}

void TsubFrmUitstel::ZetActies(bool lijstOpen) {
  // Takes the shortcuts of two actions away and blocks moving to another client while the list is
  // open, so that the choice lands in the record it was opened for.
  TqhHoofdForm* h = QhHoofdForm();
  if (!h) return;
  TAction* lijst = ActieMetTitel(*h, "Klantenlijst");
  // The shortcuts are saved on opening alone; a second opening would save the zeros set below.
  // Opening and closing must therefore come in pairs, which the tests on Visible() in
  // OpenInspectieLijst and SluitInspectieLijst see to.
  if (lijstOpen) {
    overzichtenToets_ = h->acOverzichten->ShortCut();
    klantenlijstToets_ = lijst ? lijst->ShortCut() : 0;
  }
  h->acOverzichten->SetShortCut(lijstOpen ? 0 : overzichtenToets_);
  if (lijst) lijst->SetShortCut(lijstOpen ? 0 : klantenlijstToets_);
  h->AcVorigeKlant->SetEnabled(!lijstOpen);
  h->acVolgendeklant->SetEnabled(!lijstOpen);
}

void TsubFrmUitstel::OpenInspectieLijst() {
  if (lbInspectie->Visible()) return;
  // Placed over the fields above the cell: with the grid at 168, 342 the list covers 318 to 558
  // across and 192 to 392 down.
  lbInspectie->SetBounds(kgInspectie->Left() + 150, kgInspectie->Top() - 150, lbInspectie->Width(), 200);
  lbInspectie->Show();
  lbInspectie->BringToFront();
  ZetActies(true);
  lbInspectie->SetItemIndex(0);
  lbInspectie->SetItemIndex(InspectieVoorkeuze(Kad.Inspectie().Str()));
  // Comes after Show, because a hidden control cannot take the focus.
  if (lbInspectie->CanFocus()) lbInspectie->SetFocus();
}

void TsubFrmUitstel::KiesInspectie() {
  const int i = lbInspectie->ItemIndex();
  // With nothing selected the record keeps its office, and the list closes all the same.
  if (i >= 0 && i < lbInspectie->Items().Count()) {
    std::string tekst = lbInspectie->Items()[i];
    // Longer office texts are cut to 60 characters before they go to the record.
    if (tekst.size() > 60) tekst.resize(60);
    Kad.Inspectie() = tekst;
  }
  ZetAllesOpScherm();
  // Needs the new office in the record, as the address is looked up by that text.
  VernieuwKantoorAdres();
  SluitInspectieLijst();
}

void TsubFrmUitstel::SluitInspectieLijst() {
  // Hiding comes before moving the focus. A call that arrives while the list loses the focus then
  // stops at this test, and the shortcuts are not restored twice.
  if (!lbInspectie->Visible()) return;
  lbInspectie->Hide();
  ZetActies(false);
  if (kgInspectie->CanFocus()) kgInspectie->SetFocus();
}

void TsubFrmUitstel::lbInspectieKeyDown(uint16_t& key) {
  // Enter takes the selected office over; Escape closes the list and leaves the record as it was.
  // Both keys are cleared so that nothing else reacts to them.
  if (key == VK_RETURN) {
    key = 0;
    KiesInspectie();
  } else if (key == VK_ESCAPE) {
    key = 0;
    SluitInspectieLijst();
  }
}

void TsubFrmUitstel::lbInspectieKeyPress(char& key) {
  // Control characters such as Enter and Escape pass untouched. The cast matters for accented
  // letters: where char is signed their codes are negative and would count as control characters.
  if (static_cast<unsigned char>(key) < ' ') return;
  const int32_t i = InspectieBijLetter(key);
  // A negative index means no office for that letter, and the selection stays where it is.
  if (i >= 0) lbInspectie->SetItemIndex(i);
  // The character is used up, so the list box does not start a search of its own and move the
  // selection again.
  key = 0;
}

// ---- The buttons -----------------------------------------------------------------------

void TsubFrmUitstel::btnIB_UitstelAfgewezenClick() {
  // Any answer but Yes, closing the message included, leaves the record unchanged.
  if (ToonMelding(UitstelregelingUitVraag, mtConfirmation, mbYesNo, 0) != mrYes) return;
  // Sets the status to 0, today as the feedback date, the scheme to "n" and a note that
  // ControleerVerzoek passes on to the warning lines. The controls are refreshed once the four
  // fields agree with each other.
  Kad.UitstelStatus() = 0;
  Kad.Terugkoppeling() = DatumVandaag.Str();
  Kad.UitstelRegeling() = "n";
  Kad.NotitieDitJaar() = "Uit de uitstelregeling gehaald";
  ZetAllesOpScherm();
}

void TsubFrmUitstel::bb_BijzIncUitstelClick() {
  TKorHoofdForm* h = HoofdVenster();
  if (!h) return;
  // The button's top inside its group box, taken as a point of this screen.
  const TPoint p = ClientToScreen(TPoint{0, bbMotivatie->Top()});
  // The position goes to the dialog in screen coordinates. The structure lives on the stack, so it
  // is there for the dialog just as long as the modal call lasts.
  TDlgUitstelGegevens gegevens{0, p.X, p.Y};
  TdlgUitstel* dialoog = nullptr;
  h->DoeModaleDialoog(dialoog, &gegevens);
}
