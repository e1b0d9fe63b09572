/*
 * Builds a modal form of one-column grids over the global KantoorGegevens and keeps that record in
 * step with the office folder. initialiseer checks KantoorMap and, when it is usable, goes through
 * Laad, which reads the record and then checks it. VulVarList ties the cells to the record's
 * fields, so Controleer judges the record and not the grids. Closing writes the record back unless
 * the result is mrAbort. DoShow and DoClose work as a pair around the global BestandGewijzigd: the
 * first sets its value aside, the second puts it back.
 */
#include "mainwindow/dialogen/DlgKantoor.h"

#include <algorithm>
#include <filesystem>

#include "controls/ControlBouw.h"
#include "framework/DirDialg.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/MessageDlg.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/tables/InspectieTabel.h"
#include "store/tables/NummerControles.h"

using namespace platform;

namespace {

// Used below as kRij + 4 = 26: a one-row grid is 20 * 1 + 4 = 24 high, which leaves 2 between
// rows.
constexpr int kRij = 22;

TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  return controlbouw::LabelVast(ouder, naam, tekst, x, y, w);
}

// A cell shows `tekens` characters (it sizes itself to them) and holds the
// 50 of the office data, or `maxKars` when more.
TKolomGrid* Grid(TWinControl* ouder, const char* naam, int x, int y, int breedte, int rijen, int tekens,
                 int maxKars = 50) {
  // Two rows give a height of 44, which fits the step of 50 the constructor takes after a two-row
  // grid.
  TKolomGrid* g = controlbouw::Grid(ouder, naam, x, y, breedte, 20 * rijen + 4, 1, rijen);
  g->Kolom(0).SetValidatie(valTekstMetAcc);
  g->Kolom(0).SetMaxKars(static_cast<int16_t>(tekens));
  // The typing limit can exceed the cell width: a cell of 8 characters still takes 50, and the
  // notary cell with 50 and 79 takes 79.
  g->Kolom(0).SetMaxIntikLengte(static_cast<int16_t>(std::max(tekens, maxKars)));
  g->Loaded();
  return g;
}

// The left edge just right of a cell.
int Naast(const TControl* c) { return c->Left() + c->Width() + 4; }

// A number that is filled but fails its check.
bool Fout(const std::string& nummer, bool (*geldig)(const std::string&)) {
  // Blanks count as not filled, so an empty field raises no error. With AlleenCijfers " 123 "
  // passes after trimming, while "12 3" fails on the inner space.
  return !Trim(nummer).empty() && !geldig(Trim(nummer));
}

// True for an empty text too, as the loop then finds nothing; Fout has ruled that case out before
// it calls here.
bool AlleenCijfers(const std::string& t) {
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The name of the office with that code in the list, cut or padded to 22.
void InspectieNaam(const TIDstringlist& lijst, int32_t code, ShortString<22>& naam) {
  // The first match wins. With a code that is not in the list the name keeps what it held.
  for (int i = 0; i < lijst.Count(); ++i)
    if (lijst.GetID(i) == code) {
      // Padding and then cutting gives exactly 22 characters: a name of 7 gets 15 spaces, one of
      // 30 loses its last 8.
      naam = SpatiesRechts(lijst[i], 22).substr(0, 22);
      return;
    }
}

}  // namespace

// y walks down the form, so a row added in between shifts what follows, and the form's height is
// set from y at the end. Rows that initialiseer hides keep their space.
TdlgKantoor::TdlgKantoor(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgKantoor");
  SetCaption("Kantoorgegevens");
  SetBorderStyle(bsDialog);
  SetClientWidth(640);
  SetClientHeight(560);

  int y = 8;
  Label(this, "lblKantoorNaam", "Naam kantoor", 16, y + 2, 150);
  kgKantoorNaam = Grid(this, "kgKantoorNaam", 180, y, 300, 2, 50);
  y += 50;
  Label(this, "lblBezoek", "Bezoekadres", 16, y + 2, 150);
  kgStraat = Grid(this, "kgStraat", 180, y, 220, 1, 30);
  // Such positions chain through the left neighbour, which must exist already: at 180 and 220 wide
  // it puts this cell at 404.
  kgHuisNr = Grid(this, "kgHuisNr", Naast(kgStraat), y, 60, 1, 6);
  kgHuisNrExt = Grid(this, "kgHuisNrExt", Naast(kgHuisNr), y, 60, 1, 6);
  y += kRij + 4;
  kgPostCode = Grid(this, "kgPostCode", 180, y, 80, 1, 8);
  kgPlaats = Grid(this, "kgPlaats", Naast(kgPostCode), y, 264, 1, 32);
  y += kRij + 4;
  kgLocBezoek = Grid(this, "kgLocBezoek", 180, y, 348, 2, 50);
  y += 50;
  Label(this, "lblPost", "Postadres", 16, y + 2, 150);
  kgStraat2 = Grid(this, "kgStraat2", 180, y, 220, 1, 30);
  kgHuisNr2 = Grid(this, "kgHuisNr2", Naast(kgStraat2), y, 60, 1, 6);
  kgHuisNrExt2 = Grid(this, "kgHuisNrExt2", Naast(kgHuisNr2), y, 60, 1, 6);
  y += kRij + 4;
  kgPostcode2 = Grid(this, "kgPostcode2", 180, y, 80, 1, 8);
  kgPlaats2 = Grid(this, "kgPlaats2", Naast(kgPostcode2), y, 264, 1, 32);
  y += kRij + 4;
  kgLocPost = Grid(this, "kgLocPost", 180, y, 348, 2, 50);
  y += 50;
  Label(this, "lblBecon", "BECONnummer", 16, y + 2, 150);
  kgKantoorBecon = Grid(this, "kgKantoorBecon", 180, y, 100, 1, 10);
  lblBeconKantoorFout = Label(this, "lblBeconKantoorFout", "BECONnummer ??", Naast(kgKantoorBecon) + 6, y + 2, 200);
  y += kRij + 4;
  Label(this, "lblTelFax", "Telefoon / fax", 16, y + 2, 150);
  kgTelFax = Grid(this, "kgTelFax", 180, y, 140, 1, 20);
  Kgfax = Grid(this, "Kgfax", Naast(kgTelFax), y, 140, 1, 20);
  y += kRij + 4;
  Label(this, "lblEmail", "E-mail", 16, y + 2, 150);
  kgEmail = Grid(this, "kgEmail", 180, y, 300, 1, 50);
  y += kRij + 4;
  Label(this, "lblKoepel", "Koepelorganisatie", 16, y + 2, 150);
  kgKoepelOrganisatie = Grid(this, "kgKoepelOrganisatie", 180, y, 300, 1, 50);
  y += kRij + 4;
  lblKantoorNummerExtra = Label(this, "lblKantoorNummerExtra", "Kantoornummer", 16, y + 2, 150);
  kgKantoorNummerExtra = Grid(this, "kgKantoorNummerExtra", 180, y, 140, 1, 20);
  y += kRij + 4;
  NlNotarisProtocol = Label(this, "NlNotarisProtocol", "Protocolnummer notaris", 16, y + 2, 150);
  KgNotarisnummer = Grid(this, "KgNotarisnummer", 180, y, 300, 1, 50, 79);
  y += kRij + 8;

  pnlVerzend = Create<TKorPanel>(this);
  pnlVerzend->SetName("pnlVerzend");
  pnlVerzend->SetParent(this);
  pnlVerzend->SetBounds(8, y, 624, 110);
  Label(pnlVerzend, "lblVerzend", "Contactpersoon verzending", 8, 4, 300);
  // The rows named as the extension dialogs name them.
  Label(pnlVerzend, "lblVerzendNaam", "Contactpersoon", 8, 26, 160);
  Label(pnlVerzend, "lblVerzendTelefoon", "Telefoon / Beconnummer", 8, 52, 160);
  Label(pnlVerzend, "lblVerzendBsn", "BSN of Fi-nummer", 8, 78, 160);
  // Coordinates are relative to the panel here, so y plays no part until the panel is done.
  kgVerzend_VoorVoegsels = Grid(pnlVerzend, "kgVerzend_VoorVoegsels", 172, 24, 80, 1, 10);
  kgVerzend_Tussenvoegsels =
      Grid(pnlVerzend, "kgVerzend_Tussenvoegsels", Naast(kgVerzend_VoorVoegsels), 24, 80, 1, 10);
  kgVerzend_Achternaam = Grid(pnlVerzend, "kgVerzend_Achternaam", Naast(kgVerzend_Tussenvoegsels), 24, 180, 1, 32);
  KgVerzend_Telefoon = Grid(pnlVerzend, "KgVerzend_Telefoon", 172, 50, 140, 1, 20);
  KgVerzend_Becon = Grid(pnlVerzend, "KgVerzend_Becon", Naast(KgVerzend_Telefoon), 50, 100, 1, 10);
  lblBeconVerzendFout = Label(pnlVerzend, "lblBeconVerzendFout", "BECON nummer niet correct", Naast(KgVerzend_Becon) + 6, 52, 200);
  kgBSNofFIvoorUitstel = Grid(pnlVerzend, "kgBSNofFIvoorUitstel", 172, 76, 140, 1, 12);
  lblBsnFiUit_notOK = Label(pnlVerzend, "lblBsnFiUit_notOK", "BSN of Fi-nr niet correct ", Naast(kgBSNofFIvoorUitstel) + 6, 78, 200);
  y += 116;

  lbldir_Kantoor = Label(this, "lbldir_Kantoor", "", 16, y + 4, 480);
  sbDir_kantoor = Create<TKorSpeedButton>(this);
  sbDir_kantoor->SetName("sbDir_kantoor");
  sbDir_kantoor->SetParent(this);
  sbDir_kantoor->SetCaption("wijzigen...");
  sbDir_kantoor->SetBounds(540, y, 90, 24);
  sbDir_kantoor->OnClick = [this](TObject*) { sbDir_kantoorClick(); };
  y += 30;

  pnlTerugKnop = Create<TKorPanel>(this);
  pnlTerugKnop->SetName("pnlTerugKnop");
  pnlTerugKnop->SetParent(this);
  pnlTerugKnop->SetBounds(8, y, 624, 36);
  bbSluiten = Create<TKorBitBtn>(pnlTerugKnop);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(pnlTerugKnop);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->SetHint("Sluiten");
  // mrOk ends the modal display and DoClose does the saving, so this button needs no handler.
  bbSluiten->ModalResult = mrOk;
  bbSluiten->SetBounds(8, 4, 90, 26);
  bbHelp = Create<TKorBitBtn>(pnlTerugKnop);
  bbHelp->SetName("bbHelp");
  bbHelp->SetParent(pnlTerugKnop);
  bbHelp->SetCaption("&Help");
  bbHelp->SetBounds(526, 4, 90, 26);
  bbHelp->OnClick = [this](TObject*) {
    // The topic has to be set before ToonHelp(), which gets no argument to tell it.
    BepaalHelpOnderwerp();
    ToonHelp();
  };
  // y has reached 568 here, so the height becomes 612 and replaces the 560 set at the start; 44 is
  // the button panel of 36 plus a margin of 8.
  SetClientHeight(y + 44);
}

void TdlgKantoor::initialiseer(void* data) {
  // data must point to an int32_t when it is not null, as the cast checks nothing. Null gives mode
  // 0, which shows the extra number and hides the notary row.
  const int32_t modus = data ? *static_cast<const int32_t*>(data) : 0;
  lblKantoorNummerExtra->SetVisible(modus != 1 && modus != 2);
  kgKantoorNummerExtra->SetVisible(modus != 1 && modus != 2);
  NlNotarisProtocol->SetVisible(modus == 2);
  KgNotarisnummer->SetVisible(modus == 2);
  // Without a storage folder nothing is read. mrAbort also makes DoClose skip the saving, which
  // would otherwise write a record this dialog did not load.
  if (!BestaatOpslaggebied(KantoorMap, false)) {
    ToonMelding("Geen (correct) opslaggebied kantoorgegevens opgegeven.", mtWarning, mbOKOnly, 0);
    SetModalResult(mrAbort);
    return;
  }
  Laad();
}

// Serves both the opening and a change of folder. LeesKantoor() comes first because Controleer()
// judges the fields it fills.
void TdlgKantoor::Laad() {
  LeesKantoor();
  lbldir_Kantoor->SetCaption(DisplayPath(KantoorMap));
  Controleer();
}

// The first two numbers are column and row: a two-row grid holds two separate fields, such as
// KantoorNaam1 in row 0 and KantoorNaam2 in row 1. k refers to the global record itself, not to a
// copy.
void TdlgKantoor::VulVarList() {
  TKorDlgForm::VulVarList();
  TKantoorGegevens& k = KantoorGegevens;
  KoppelGridCelString(0, 0, *kgKantoorNaam, k.KantoorNaam1);
  KoppelGridCelString(0, 1, *kgKantoorNaam, k.KantoorNaam2);
  KoppelGridCelString(0, 0, *kgStraat, k.BezoekStraat);
  KoppelGridCelString(0, 0, *kgHuisNr, k.BezoekHuisnummer);
  KoppelGridCelString(0, 0, *kgHuisNrExt, k.BezoekToevoeging);
  KoppelGridCelString(0, 0, *kgPostCode, k.BezoekPostcode);
  KoppelGridCelString(0, 0, *kgPlaats, k.BezoekPlaats);
  KoppelGridCelString(0, 0, *kgLocBezoek, k.BezoekLocatie);
  KoppelGridCelString(0, 1, *kgLocBezoek, k.BezoekLand);
  KoppelGridCelString(0, 0, *kgStraat2, k.PostStraat);
  KoppelGridCelString(0, 0, *kgHuisNr2, k.PostHuisnummer);
  KoppelGridCelString(0, 0, *kgHuisNrExt2, k.PostToevoeging);
  KoppelGridCelString(0, 0, *kgPostcode2, k.PostPostcode);
  KoppelGridCelString(0, 0, *kgPlaats2, k.PostPlaats);
  KoppelGridCelString(0, 0, *kgLocPost, k.PostLocatie);
  KoppelGridCelString(0, 1, *kgLocPost, k.PostLand);
  KoppelGridCelString(0, 0, *kgKantoorBecon, k.BeconNummer);
  KoppelGridCelString(0, 0, *kgTelFax, k.Telefoon);
  KoppelGridCelString(0, 0, *Kgfax, k.Fax);
  KoppelGridCelString(0, 0, *kgEmail, k.Email);
  KoppelGridCelString(0, 0, *kgKoepelOrganisatie, k.Koepelorganisatie);
  KoppelGridCelString(0, 0, *kgKantoorNummerExtra, k.KantoorNummerExtra);
  KoppelGridCelString(0, 0, *KgNotarisnummer, k.NotarisNummer);
  KoppelGridCelString(0, 0, *kgVerzend_VoorVoegsels, k.ContactVoorletters);
  KoppelGridCelString(0, 0, *kgVerzend_Tussenvoegsels, k.ContactTussenvoegsels);
  KoppelGridCelString(0, 0, *kgVerzend_Achternaam, k.ContactAchternaam);
  KoppelGridCelString(0, 0, *KgVerzend_Telefoon, k.ContactTelefoon);
  KoppelGridCelString(0, 0, *KgVerzend_Becon, k.ContactBecon);
  KoppelGridCelString(0, 0, *kgBSNofFIvoorUitstel, k.BsnOfFiUitstel);
}

void TdlgKantoor::Controleer() {
  const TKantoorGegevens& k = KantoorGegevens;
  // The office's own number is tested for digits alone; the contact's number goes through
  // IsGeldigBeconNummer, so the two can judge the same text differently.
  lblBeconKantoorFout->SetVisible(Fout(k.BeconNummer, AlleenCijfers));
  lblBeconVerzendFout->SetVisible(Fout(k.ContactBecon, IsGeldigBeconNummer));
  lblBsnFiUit_notOK->SetVisible(Fout(k.BsnOfFiUitstel, IsGeldigBsnOfFi));
  // The names follow from the codes and belong to no cell. k is const, so they are written through
  // the global.
  InspectieNaam(InspectiesParticulier, k.Inspectie1Code, KantoorGegevens.Inspectie1Naam);
  InspectieNaam(InspectiesOndernemingen, k.Inspectie2Code, KantoorGegevens.Inspectie2Naam);
}

void TdlgKantoor::BepaalHelpOnderwerp() { HelpOnderwerp = "2030"; }

void TdlgKantoor::DoShow() {
  // From here to DoClose the flag speaks for this dialog alone, while BestandWasGewijzigd() gives
  // the earlier value.
  bewaardGewijzigd_ = BestandGewijzigd;
  BestandGewijzigd = false;
  TKorDlgForm::DoShow();
}

void TdlgKantoor::DoClose(TCloseAction& actie) {
  TKorDlgForm::DoClose(actie);
  BestandGewijzigd = bewaardGewijzigd_;
  // Closing with the window's own cross saves as well: edits cannot be cancelled in this dialog.
  if (ModalResult() != mrAbort) SchrijfKantoor();
}

void TdlgKantoor::sbDir_kantoorClick() {
  std::string map = KantoorMap;
  // Cancelling, or picking the folder already in use, leaves everything as it was.
  if (!VraagDir("Opslaggebied kantoorgegevens", map, KantoorMap)) return;
  if (ZelfdePad(map, KantoorMap)) return;
  // KantoorBestandsnaam() takes no folder, so KantoorMap has to change before it is called.
  KantoorMap = map;
  std::error_code ec;
  // With an error_code the test does not throw, and a failure counts as no file. The fields in
  // memory then stay and are what DoClose writes.
  if (std::filesystem::exists(KantoorBestandsnaam(), ec)) {
    Laad();
    BouwVarList();
  }
  // The hook can be unset or return null; the new folder then holds for this run but is not
  // stored.
  if (HoofdvensterHaken().IniBestand)
    if (TTressomaINI* ini = HoofdvensterHaken().IniBestand()) WriteDirectory(*ini, kProgrammaSectie, "Dir_Kantoor", map);
  // Needed when there was no file, as Laad() has then not set the caption.
  lbldir_Kantoor->SetCaption(DisplayPath(KantoorMap));
}
