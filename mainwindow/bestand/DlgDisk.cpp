/*
 * Runs one modal dialog with three pages: making the extension batch, reading feedback, and making
 * the batch for designated posts. initialiseer picks the page and loads the office data,
 * VulVarList binds the cells to it, and Bereken refreshes marks and labels after input. The make
 * buttons meet in sbMaakUitstelClick, which leads through the checks in MaakUitstelAanwijs to the
 * batch and its report. Screen values live in members of the dialog and reach the shared
 * UitstelRegeling through NeemSchermWaardenOver, which has to run before a batch or a reading
 * starts. On closing, the office data and preferences are written.
 */
#include "mainwindow/bestand/DlgDisk.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "controls/ControlBouw.h"
#include "filing/uitstel/TerugkoppelVerslag.h"
#include "filing/uitstel/UitstelInzender.h"
#include "filing/uitstel/UitstelTerugkoppeling.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelSelectie.h"
#include "filing/uitstel/UitstelVerslag.h"
#include "filing/uitstel/XbrlTAL.h"
#include "framework/DirDialg.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/bestand/FrmDiskSchermAf.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/bestand/UitstelActies.h"
#include "platform/Forms.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/tables/NummerControles.h"

using namespace platform;

namespace {

constexpr const char* PaginaNamen[] = {"Uitstel", "Terugk. uitstel", "Aanwijsposten"};
// Indexed by pagina_, like HelpOnderwerpen below, so the texts stand in the order dpUitstel,
// dpTerugkoppeling, dpAanwijsposten.
constexpr const char* PaginaTitels[] = {"Verzendbestand uitstel aanmaken", "terugkoppeling inlezen",
                                        "Verzendbestand aanwijsposten aanmaken"};
constexpr const char* HelpOnderwerpen[] = {"Menu_Uitstel_Schatting", "Inlezen_terugkoppeldiskette", "Aanwijsposten"};

// One row of text cells holding maxKars characters each; a cell sizes itself
// to the characters it shows: `tekens` (per column, or one for all).
TKolomGrid* Cellen(TWinControl* ouder, const char* naam, int x, int y, int breedte, int kolommen, int maxKars,
                   std::initializer_list<int> tekens = {}) {
  TKolomGrid* g = controlbouw::Grid(ouder, naam, x, y, breedte, 24, kolommen, 1);
  for (int k = 0; k < kolommen; ++k) {
    // Without a list each cell shows maxKars characters. With one, a column takes its own number
    // and columns past the end take the last: {30, 6, 6} shows 30, 6 and 6, and {8} would show 8
    // in all columns.
    const int getoond = tekens.size() == 0 ? maxKars
                        : k < static_cast<int>(tekens.size()) ? tekens.begin()[k]
                                                               : tekens.begin()[tekens.size() - 1];
    g->Kolom(k).SetValidatie(valTekst);
    g->Kolom(k).SetMaxKars(static_cast<int16_t>(getoond));
    // Separate from the shown width: a cell that shows 6 characters can still take the full
    // maxKars, so longer office data is not cut off when it is edited.
    g->Kolom(k).SetMaxIntikLengte(static_cast<int16_t>(maxKars));
  }
  // Called when the columns are complete, so that the grid works with their final settings.
  g->Loaded();
  return g;
}

// The left edge just right of a control.
int Naast(const TControl* c, int tussen) { return c->Left() + c->Width() + tussen; }

TKorRadioGroup* Groep(TWinControl* ouder, const char* naam, const std::string& titel,
                      std::initializer_list<const char*> items, const char* letters, int x, int y, int w, int h) {
  auto* g = Maak<TKorRadioGroup>(ouder, naam, x, y, w, h);
  g->SetCaption(titel);
  g->SetArrangement(baVertical);
  // One letter for each item, in the same order; the bound variable holds the letter of the chosen
  // item.
  g->ReturnedChars = letters;
  TStringList l;
  for (const char* i : items) l.Add(i);
  g->SetItems(l);
  return g;
}

void ZetRegels(TKorEtiket& etiket, std::initializer_list<const char*> regels) {
  TStringList l;
  for (const char* r : regels) l.Add(r);
  etiket.SetLines(l);
}

// True for an empty text as well, so an address without a house number passes; "12a" does not.
bool AlleenCijfersIn(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Makes all three pages and the parts they share. The explanation and pnlRadios get a place on the
// first page for now; which page shows them, and what is enabled, is settled by initialiseer.
TdlgDisk::TdlgDisk(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgDisk");
  SetCaption("Uitstel/Schatting verzenden/terugkoppeling");
  SetBorderStyle(bsDialog);
  // Wide enough for the notes on the left and the explanation beside them.
  SetClientWidth(800);
  SetClientHeight(672);

  const char* paginaNamen[] = {"tsUitstel", "tsTerugkUitstel", "tsAanwijsposten"};
  // The panels cover the same area and start hidden, so exactly one must be made visible before
  // the dialog is shown.
  for (size_t i = 0; i < KorNb1.size(); ++i) {
    KorNb1[i] = Create<TKorPanel>(this);
    KorNb1[i]->SetName(paginaNamen[i]);
    KorNb1[i]->SetParent(this);
    KorNb1[i]->SetCaption("");
    KorNb1[i]->SetBounds(0, 0, 800, 628);
    KorNb1[i]->SetVisible(false);
  }
  etiUitlegBijDisk = Create<TKorEtiket>(this);
  etiUitlegBijDisk->SetName("etiUitlegBijDisk");
  etiUitlegBijDisk->SetParent(KorNb1[dpUitstel]);
  etiUitlegBijDisk->SetBounds(390, 36, 400, 140);

  // Page "Uitstel".
  TKorPanel* p0 = KorNb1[dpUitstel];
  controlbouw::LabelVast(p0, "lblKopUitstel", "Verzendbestand uitstel IB/VPB aanmaken", 8, 8, 400)
      ->SetLabelOpmaak(loKleineKop);
  controlbouw::LabelVast(p0, "lblNoot1", "Voor ALLE klanten waarvoor uitstelregeling Elektronisch of Apart is;", 8, 36,
                         376);
  controlbouw::LabelVast(p0, "lblNoot2", "NIET voor Individueel, Aanvullend of Afmelden uitstel.", 8, 52, 376);
  // Both make buttons lead to the same handler; the argument tells whether it is the batch for
  // designated posts.
  sbMaakUitstel =
      controlbouw::Knop(p0, "sbMaakUitstel", "Verzendbestand maken", 8, 80, 180, [this] { sbMaakUitstelClick(false); });
  Lvoortgang = Create<TLabel>(p0);
  Lvoortgang->SetName("Lvoortgang");
  Lvoortgang->SetParent(p0);
  Lvoortgang->SetBounds(8, 112, 280, 16);
  ProgressBar1 = Create<TProgressBar>(p0);
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetParent(p0);
  ProgressBar1->SetBounds(8, 130, 280, 16);
  ProgressBar1->SetVisible(false);
  // The report choices sit on a panel of their own so that initialiseer can move them to another
  // page as a whole.
  pnlRadios = Create<TKorPanel>(p0);
  pnlRadios->SetName("pnlRadios");
  pnlRadios->SetParent(p0);
  pnlRadios->SetCaption("");
  pnlRadios->SetBounds(8, 156, 780, 110);
  // The groups paint no caption: each has its label, above or beside it.
  controlbouw::LabelVast(pnlRadios, "lblRappUitvoer", "Rapport afdrukken op", 4, 4, 150);
  // The letters follow the items: "p" printer, "s" screen, "b" file. VoerRapportUit and Bereken
  // branch on them.
  ergRappUitvoer = Groep(pnlRadios, "ergRappUitvoer", "Rapport afdrukken op", {"Printer  ", "Scherm ", "Bestand"},
                         "psb", 4, 22, 150, 60);
  lblRapportNaam = controlbouw::LabelVast(pnlRadios, "lblRapportNaam", "Naam van het rapport", 164, 8, 140);
  kgRapportNaam = Cellen(pnlRadios, "kgRapportNaam", 310, 4, 160, 1, 50);
  lblDirectoryNaam = controlbouw::LabelVast(pnlRadios, "lblDirectoryNaam", "In directory:", 164, 34, 410);
  controlbouw::LabelVast(pnlRadios, "lblTerugkopUitstel", "Terugkoppeling", 164, 62, 120);
  ergTerugkopUitstel = Groep(pnlRadios, "ergTerugkopUitstel", "Terugkoppeling", {"Cd-rom"}, "c", 290, 58, 150, 24);
  // The office cells of this page are a block of their own. Its button calls back into the dialog,
  // because changed office data means that the page has to be filled again.
  Kantoor.Maak(p0, 8, 276, [this] { bbUitInstHuidiGebrClick(); });

  // Page "Terugk. uitstel".
  TKorPanel* p1 = KorNb1[dpTerugkoppeling];
  controlbouw::LabelVast(p1, "lblKopTerug", "Terugkoppeling inlezen", 8, 8, 400)->SetLabelOpmaak(loKleineKop);
  controlbouw::LabelVast(p1, "lblTypeKop", "Het bestand is van het volgende type", 8, 190, 400);
  const char* soorten[] = {"1. Terugkoppeling CVU-uitstelverzoeken (incl. inleverschema): BCNUIT21.001",
                           "2. Terugkoppeling Niet Ontvangen Aangiften bij waarschuwingen: BCNMG121.001",
                           "3. Terugkoppeling Niet Ontvangen Aangiften bij aanwijsposten: BCNMG221.001",
                           "4. Terugkoppeling Niet Ontvangen Aangiften: BCNNOA21.001"};
  const char* soortNamen[] = {"lblSoort1", "lblSoort2", "lblSoort3", "lblSoort4"};
  for (size_t i = 0; i < lblBestandSoort.size(); ++i)
    lblBestandSoort[i] = controlbouw::LabelVast(p1, soortNamen[i], soorten[i], 60, 212 + 20 * static_cast<int>(i), 520);
  // The buttons carry just the numbers 1 to 4; the descriptions are separate labels beside them,
  // so that the chosen one can be marked.
  ergDisketteSoort = Groep(p1, "ergDisketteSoort", "", {"1", "2", "3", "4"}, "1234", 8, 206, 46, 86);
  ergDisketteSoort->OnClick = [this](TObject*) { ergDisketteSoortClick(); };
  controlbouw::LabelVast(p1, "lblInlezenUit", "Inlezen uit station of map:", 8, 304, 200);
  lblOpslagDir = controlbouw::LabelVast(p1, "lblOpslagDir", "", 8, 324, 440);
  bbOpslaggebied =
      controlbouw::Knop(p1, "bbOpslaggebied", "wijzigen...", 460, 320, 120, [this] { bbOpslaggebiedClick(); });
  sbTerugUitInlezen =
      controlbouw::Knop(p1, "sbTerugUitInlezen", "Bestand inlezen", 8, 356, 180, [this] { sbTerugUitInlezenClick(); });
  lblTerugNietMogelijk = controlbouw::LabelVast(
      p1, "lblTerugNietMogelijk",
      "Terugkoppeling inlezen niet mogelijk met deze versie van TAL (update komt in april ###+)", 8, 388, 580);
  lblTerugNietMogelijk->SetLabelOpmaak(loAttentie);
  lblKantoorTerugUit = controlbouw::LabelVast(p1, "lblKantoorTerugUit", "", 8, 420, 580);

  // Page "Aanwijsposten".
  TKorPanel* p2 = KorNb1[dpAanwijsposten];
  controlbouw::LabelVast(p2, "lblKopAanwijs", "Verzendbestand aanwijsposten aanmaken", 8, 8, 400)
      ->SetLabelOpmaak(loKleineKop);
  sbMaakAanwijsPosten = controlbouw::Knop(p2, "sbMaakAanwijsPosten", "Verzendbestand maken", 8, 36, 180,
                                          [this] { sbMaakUitstelClick(true); });
  // The note on its lines between the button and the explanation.
  lblAanwijsNietMogelijk = controlbouw::LabelVast(
      p2, "lblAanwijsNietMogelijk", "Aanwijsposten verzenden wordt mogelijk in een update medio ###+", 196, 36, 186);
  lblAanwijsNietMogelijk->SetLabelOpmaak(loAttentie);
  lblAanwijsNietMogelijk->SetAutoSize(false);
  lblAanwijsNietMogelijk->SetWordWrap(true);
  lblAanwijsNietMogelijk->SetBounds(196, 36, 186, 50);
  // The cells in a column right of captions of up to 200 pixels; each shows
  // what its part needs and holds the 50 characters of the office data.
  constexpr int kCel = 210;
  controlbouw::LabelVast(p2, "lblKantoorNaamAdres", "Kantoornaam", 8, 300, 190);
  kgKantoorNaamAdres = Cellen(p2, "kgKantoorNaamAdres", kCel, 296, 300, 1, 50);
  controlbouw::LabelVast(p2, "lblPostAdres", "Postadres", 8, 326, 190);
  // Street, number and addition are three cells in one grid; VulVarList binds them by column
  // number, so their order here counts.
  kgKantoorStraatNrToev = Cellen(p2, "kgKantoorStraatNrToev", kCel, 322, 300, 3, 50, {30, 6, 6});
  controlbouw::LabelVast(p2, "lblPostcodePlaats", "Postcode en plaats", 8, 352, 190);
  kgPostPostcode = Cellen(p2, "kgPostPostcode", kCel, 348, 80, 1, 50, {8});
  // Placed from the finished neighbour instead of a fixed position: left 210, width 80 and a gap
  // of 4 give 294, and the cell follows if the one before it gets another width.
  kgPostplaats = Cellen(p2, "kgPostplaats", Naast(kgPostPostcode, 4), 348, 216, 1, 50, {32});
  controlbouw::LabelVast(p2, "lblBeconAanwijs", "Beconnummer ", 8, 378, 190);
  kgBeconAanwijs = Cellen(p2, "kgBeconAanwijs", kCel, 374, 100, 1, 50, {12});
  lblBeconAanwijsFout = controlbouw::LabelVast(p2, "lblBeconAanwijsFout", "<< BECON nummer niet correct ",
                                               Naast(kgBeconAanwijs, 6), 378, 200);
  lblBeconAanwijsFout->SetLabelOpmaak(loAlarm);
  controlbouw::LabelVast(p2, "lblAanwijsBsn", "BSN of Fi-nummer", 8, 404, 190);
  kgAanwijsBSNInzender = Cellen(p2, "kgAanwijsBSNInzender", kCel, 400, 100, 1, 50, {12});
  lblBsnAanwijsFout = controlbouw::LabelVast(p2, "lblBsnAanwijsFout", "<< BSN of Fi-nummer niet correct ",
                                             Naast(kgAanwijsBSNInzender, 6), 404, 200);
  lblBsnAanwijsFout->SetLabelOpmaak(loAlarm);
  controlbouw::LabelVast(p2, "lblDatumInzending", "Aanmaakdatum verzendbestand", 8, 430, 190);
  kgDatumInzending = Cellen(p2, "kgDatumInzending", kCel, 426, 100, 1, 10);
  // Cellen gives all its cells text validation, so the date check has to be set after it.
  kgDatumInzending->Kolom(0).SetValidatie(valDatumEE);
  lblUitersteInlevDat =
      controlbouw::LabelVast(p2, "lblUitersteInlevDat", "Inleverdatum betreffende aangiften", 8, 456, 190);
  kgUitersteInlevDat = Cellen(p2, "kgUitersteInlevDat", kCel, 452, 100, 1, 10);
  kgUitersteInlevDat->Kolom(0).SetValidatie(valDatumEE);
  controlbouw::LabelVast(p2, "lblContactAanwijs", "Contactpersoon", 8, 482, 190);
  lblContactNaamAanwijs = controlbouw::LabelVast(p2, "lblContactNaamAanwijs", "", kCel, 482, 400);
  controlbouw::LabelVast(p2, "lblTelefoonAanwijs", "Telefoon", 8, 502, 190);
  lblContactTelefoonAanwijs = controlbouw::LabelVast(p2, "lblContactTelefoonAanwijs", "", kCel, 502, 200);
  lblHelpGebrBoek = controlbouw::LabelVast(p2, "lblHelpGebrBoek", "Gebroken boekjaar VPB", 8, 532, 200);
  lblHelpGebrBoek->OnClick = [this](TObject*) { lblHelpGebrBoekClick(); };

  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 8, 636, 90, [this] { bbHelpClick(); });
  // Leaves with mrCancel, which tells the caller that no batch was made; a successful run ends
  // with mrOk.
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 702, 636, 90, [this] { SetModalResult(mrCancel); });
}

// Loads the office data and sets up the chosen page. It also runs a second time, from
// bbUitInstHuidiGebrClick, so each step here has to be repeatable. data_ is kept for that, and the
// number it points at must live as long as the dialog.
void TdlgDisk::initialiseer(void* data) {
  data_ = data;
  // Limits the number to the existing pages: too high gives dpAanwijsposten, too low or no data
  // gives dpUitstel. pagina_ is used as an array index without further tests.
  pagina_ = data ? std::clamp<int32_t>(*static_cast<const int32_t*>(data), dpUitstel, dpAanwijsposten) : int32_t{dpUitstel};
  for (size_t i = 0; i < KorNb1.size(); ++i) KorNb1[i]->SetVisible(static_cast<int32_t>(i) == pagina_);
  // Changes to the client on screen are written and the client is released first, since the batch
  // works on the client file. With a main list this goes through that list, otherwise directly.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->SchrijfEnUnlockKlant();
  else SchrijfEnUnlockKlant();

  TUitstelRegeling& u = UitstelRegeling;
  Medium = "L";
  Uitvoer = "s";
  BestandSoort = "1";
  // Comes before everything that shows or checks office data: the captions, the contact and the
  // BECON number below all read what is loaded here.
  LeesKantoorEnVoorkeuren();
  NeemKantoorBeconOver();
  // The schedule file keeps no dated entries to take a delivery date from:
  // it stays as the scheme has it.
  InleverDatum = u.InleverDatum;
  // The creation date starts as today, which passes the test for a later date in Bereken.
  AanmaakDatum = Vandaag();
  lblKantoorTerugUit->SetCaption("Kantoor: " + KantoorMap + " " + KantoorGegevens.KantoorNaam1.Str());
  Kantoor.ZetContact();
  lblContactNaamAanwijs->SetCaption(UitstelContactNaamTekst());
  lblContactTelefoonAanwijs->SetCaption(KantoorGegevens.ContactTelefoon);
  u.TerugkoppelMap = TerugkoppelStartMap();

  etiUitlegBijDisk->SetParent(KorNb1[static_cast<size_t>(pagina_)]);
  // Just the extension batch can be started; the other two buttons stay disabled beside a note
  // that says so. Their handlers test Enabled as well, so a call from elsewhere does nothing
  // either.
  sbMaakUitstel->SetEnabled(true);
  sbTerugUitInlezen->SetEnabled(false);
  lblTerugNietMogelijk->SetVisible(true);
  sbMaakAanwijsPosten->SetEnabled(false);
  lblAanwijsNietMogelijk->SetVisible(true);
  SetCaption(PaginaTitels[pagina_]);
  // Tells the shared code which kind of batch this page stands for. sbMaakUitstelClick sets it
  // again at the click.
  u.BatchSoort = pagina_ == dpAanwijsposten ? AanwijspostenBatch : pagina_ == dpTerugkoppeling ? 1 : UitstelBatch;
  const bool aanwijs = pagina_ == dpAanwijsposten;
  // The feedback page has no report choices, so the panel then stays on the hidden extension page.
  pnlRadios->SetParent(KorNb1[aanwijs ? dpAanwijsposten : dpUitstel]);
  // On the posts page below the explanation, above the office cells.
  if (aanwijs) pnlRadios->SetTop(SchaalMaat(182));
  lblUitersteInlevDat->SetVisible(aanwijs);
  kgUitersteInlevDat->SetVisible(aanwijs);
  if (pagina_ == dpTerugkoppeling)
    ZetRegels(*etiUitlegBijDisk, {"Het terugkoppelbestand van de Belastingdienst wordt ingelezen",
                                  "en verwerkt in de klantenlijst en het inleverschema.", "",
                                  "Deze pagina wordt t.z.t nog aangepast aan het inlezen van SBU's"});
  else
    ZetRegels(*etiUitlegBijDisk, {"Voor elektronische verzending via Digipoort dient Zendra (Zendra)",
                                  "versie 13.3 (of hoger) geïnstalleerd te zijn.",
                                  "Na aanmaken van het verzendbestand wordt bij afsluiten van dit scherm ",
                                  "Zendra automatisch opgestart, zodat u het bestand kunt verzenden.", "",
                                  "Let op! De terugkoppeling ontvangt u alleen elektronisch (SBU).",
                                  "Vanaf april 2018 in Quilor aanwezig.", ""});
  // Has to follow the filling of the explanation, whose height depends on its lines. On the
  // feedback page it is left out, because pnlRadios is then on another page and its position says
  // nothing about this one.
  if (pagina_ != dpTerugkoppeling) MaakRuimteOnderUitleg();
  // The day number of today is taken once, so the date checks of one session all compare with the
  // same day.
  vandaagDag_ = DagNummer(Vandaag());
  vanafDag_ = DagNummer(UitstelVerzendbaarVanaf);
}

void TdlgDisk::MaakRuimteOnderUitleg() {
  // The explanation's lines grow faster with the font than the positions
  // scale: what lies below it on its page moves down to give them room.
  TWinControl* pagina = etiUitlegBijDisk->Parent();
  // With the constructor's sizes at normal scale the explanation ends at 36 + 140, and 6 more
  // gives 182. The panel at 156 then moves down 26, and the office block at 276 goes to 302 with
  // it.
  const int vrij = etiUitlegBijDisk->Top() + etiUitlegBijDisk->Height() + SchaalMaat(6);
  const int schuif = vrij - pnlRadios->Top();
  // Enough room already, so nothing moves. This also keeps a second run of initialiseer on the
  // extension page from pushing the controls down again.
  if (schuif <= 0) return;
  // Kept apart because pnlRadios itself moves in the loop; comparing with its new position would
  // leave controls between the old and the new top behind.
  const int vanaf = pnlRadios->Top();
  for (int i = 0; i < pagina->ControlCount(); ++i) {
    TControl* c = pagina->Controls(i);
    if (c->Top() >= vanaf) c->SetTop(c->Top() + schuif);
  }
}

// Binds the cells straight to the office data, so what is typed changes that data itself and is
// written by CloseQuery. The posts page has its own cells for it; the other two pages leave it to
// the office block.
void TdlgDisk::VulVarList() {
  TKorDlgForm::VulVarList();
  TKantoorGegevens& k = KantoorGegevens;
  // The default is set before its cell is bound, so the cell starts with this name. Binding again
  // also brings the name back to it.
  RapportNaam = "Rapport.txt";
  if (pagina_ == dpAanwijsposten) {
    KoppelGridCelString(0, 0, *kgKantoorNaamAdres, k.KantoorNaam1);
    KoppelGridCelString(0, 0, *kgKantoorStraatNrToev, k.PostStraat);
    KoppelGridCelString(1, 0, *kgKantoorStraatNrToev, k.PostHuisnummer);
    KoppelGridCelString(2, 0, *kgKantoorStraatNrToev, k.PostToevoeging);
    KoppelGridCelString(0, 0, *kgPostPostcode, k.PostPostcode);
    KoppelGridCelString(0, 0, *kgPostplaats, k.PostPlaats);
    KoppelGridCelString(0, 0, *kgAanwijsBSNInzender, k.BsnOfFiUitstel);
    KoppelGridCelString(0, 0, *kgBeconAanwijs, k.ContactBecon);
    KoppelGridCelString(0, 0, *kgDatumInzending, AanmaakDatum);
    KoppelGridCelString(0, 0, *kgUitersteInlevDat, InleverDatum);
  } else {
    Kantoor.Koppel();
  }
  KoppelGridCelString(0, 0, *kgRapportNaam, RapportNaam);
  KoppelRadioGroepString(*ergTerugkopUitstel, Medium);
  KoppelRadioGroepString(*ergRappUitvoer, Uitvoer);
  KoppelRadioGroepString(*ergDisketteSoort, BestandSoort);
}

// Refreshes marks, captions and visibility from the bound values. It refuses no input: the checks
// that stop a batch are in MaakUitstelAanwijs.
void TdlgDisk::Bereken() {
  TUitstelRegeling& u = UitstelRegeling;
  NormaliseerUitstelBsn();
  if (pagina_ == dpUitstel) Kantoor.ZetMarkeringen();
  if (pagina_ == dpTerugkoppeling) terugBestand_ = TerugkoppelBestandsnaam(BestandSoort);
  if (pagina_ == dpAanwijsposten) {
    // Signs other than digits are taken out first, so a number typed with dots or spaces is judged
    // by its digits.
    lblBeconAanwijsFout->SetVisible(!IsGeldigBeconNummer(AlleenCijfers(KantoorGegevens.ContactBecon)));
    lblBsnAanwijsFout->SetVisible(!IsGeldigFiNummer(KantoorGegevens.BsnOfFiUitstel));
    // Told once for each later date entered.
    const std::string datum = AanmaakDatum;
    if (DagNummer(datum) > vandaagDag_ && datum != gewaarschuwdeDatum_) {
      // Stored before the message appears, so a recalculation while it is open does not show it a
      // second time. Another later date gives a new warning; the same one does not.
      gewaarschuwdeDatum_ = datum;
      ToonMelding("De aanmaakdatum mag niet later zijn dan de verzenddatum.", mtWarning, mbOKOnly, 0);
    }
  }
  // The folder ends in a backslash when it was chosen in bbOpslaggebiedClick, which is why the
  // file name can follow directly.
  lblOpslagDir->SetCaption(u.TerugkoppelMap + terugBestand_ + " ");
  const bool bestand = Uitvoer.Str() == "b";
  // Name and folder of the report matter just for output to a file, so they are hidden for printer
  // and screen.
  lblRapportNaam->SetVisible(bestand);
  kgRapportNaam->SetVisible(bestand);
  lblDirectoryNaam->SetVisible(bestand);
  lblDirectoryNaam->SetCaption("In directory: " + UitstelMap.Str());
  const std::string inlever = InleverDatum;
  // An empty delivery date or one before today is marked for attention. Today itself counts as
  // normal.
  lblUitersteInlevDat->SetLabelOpmaak(inlever.empty() || DagNummer(inlever) < vandaagDag_ ? loAttentie : loNormaal);
}

void TdlgDisk::BepaalHelpOnderwerp() { HelpOnderwerp = HelpOnderwerpen[pagina_]; }

void TdlgDisk::bbHelpClick() {
  // Sets the topic of the page again, because lblHelpGebrBoekClick may have left another one.
  BepaalHelpOnderwerp();
  TKorDlgForm::ToonHelp();
}

void TdlgDisk::lblHelpGebrBoekClick() {
  HelpOnderwerp = "Vragen_vooraf_VPB#SchatVpbGebrBoek";
  TKorDlgForm::ToonHelp();
}

// Copies the screen choices into UitstelRegeling, where the batch, the report and the feedback
// reader find them. Until then UitstelRegeling still holds the values of before the input.
void TdlgDisk::NeemSchermWaardenOver() {
  TUitstelRegeling& u = UitstelRegeling;
  u.TerugkoppelingKeuze = Medium;
  u.RapportUitvoer = Uitvoer;
  u.RapportNaam = RapportNaam;
  u.TerugkoppelType = BestandSoort;
  u.VerzendDatum = AanmaakDatum;
  u.InleverDatum = InleverDatum;
}

void TdlgDisk::HerleesHuidigeKlant() {
  // The run uses the shared client record, so the client of the current row is read back into it.
  // Rows count from 0 and records from 1: row 0 reads record 1. An empty file has nothing to read.
  if (AantalKlantRecords > 0) LeesKadVanDisk(Kad, HuidigeRij + 1, false);
}

// Wraps a run: button hidden, progress registered, run, and both put back, also when an exception
// passes through. A run that fails or is refused leaves the dialog open, so the user can correct
// the input and try again.
void TdlgDisk::sbMaakUitstelClick(bool aanwijsposten) {
  TKorBitBtn* knop = aanwijsposten ? sbMaakAanwijsPosten : sbMaakUitstel;
  if (!knop->Enabled()) return;
  UitstelRegeling.BatchSoort = aanwijsposten ? AanwijspostenBatch : UitstelBatch;
  // Hidden during the run, so that it cannot be clicked a second time.
  knop->SetVisible(false);
  // The progress bar and its label are on the extension page, so they serve that batch alone. They
  // must be forgotten again on each way out, since they disappear with the dialog.
  if (!aanwijsposten) RegistreerVoortgang(ProgressBar1, Lvoortgang, nullptr);
  bool gelukt = false;
  try {
    gelukt = MaakUitstelAanwijs();
  } catch (...) {
    if (!aanwijsposten) VergeetVoortgang();
    knop->SetVisible(true);
    throw;
  }
  if (!aanwijsposten) VergeetVoortgang();
  knop->SetVisible(true);
  if (!gelukt) return;
  // The result is set first, so the dialog will close once this handler ends.
  SetModalResult(mrOk);
  ToonZendraNaRun();
}

// Checks the input, makes the batch and puts out the report. False means that there is no batch: a
// check failed, the user declined or the making went wrong. The checks come before any file is
// made, so stopping there leaves nothing behind.
bool TdlgDisk::MaakUitstelAanwijs() {
  // The typed values have to be accepted and processed before Bereken and NeemSchermWaardenOver
  // use the bound variables; otherwise the batch could get the values of before the last edit.
  if (!InvoerOk() || !VerwerkInvoer()) return false;
  Bereken();
  NeemSchermWaardenOver();
  TUitstelRegeling& u = UitstelRegeling;
  u.DialoogVlag = true;
  const uint8_t soort = u.BatchSoort;
  if ((soort == UitstelBatch || soort == AanwijspostenBatch) && !ControleerUitstelContact()) return false;
  if (soort == AanwijspostenBatch) {
    // An empty number is let through by this test; "12a" is refused, as an addition has a cell of
    // its own.
    if (!AlleenCijfersIn(KantoorGegevens.PostHuisnummer)) {
      ToonMelding("Het (huis)nummer van het postadres mag alleen cijfers bevatten.", mtWarning, mbOKOnly, 0);
      return false;
    }
    // A creation date after today is allowed once the user confirms it, since the batch can then
    // not be sent before that day. Any answer other than yes ends the run.
    if (DagNummer(u.VerzendDatum) > vandaagDag_ &&
        ToonMelding("Met deze aanmaakdatum mag het verzendbestand pas op of na\n\r" + DatumMetTeken(u.VerzendDatum, '-') +
                        " verzonden worden.\n\rWilt u het verzendbestand toch aanmaken?",
                    mtWarning, mbYesNo, 0) != mrYes)
      return false;
    // Without this date the batch for the posts cannot be made; the message tells where its value
    // comes from.
    if (u.InleverDatum.empty()) {
      ToonMelding("Vul \"Inleverdatum betreffende aangiften\",\r\nmet de door u aangepaste datum \"Uitstel tot\".\r\n\r\n"
                  "(klantscherm \"Status uitstel\")",
                  mtWarning, mbOKOnly, 0);
      return false;
    }
  }
  if (soort == UitstelBatch && !BevestigVroegeAanmaak(u.VerzendDatum, "mag niet")) return false;
  if (!ControleerVerzender()) return false;
  bool gelukt = false;
  try {
    // The busy cursor lives inside the try block, so it is gone again before the error message
    // below appears.
    TBezigCursor cursor;
    if (soort == UitstelBatch) gelukt = TXbrl_TAL().MaakVerzendbestanden();
  } catch (const std::exception& e) {
    // The current client is read back on the failing path as well as on the normal one, because
    // the run may have stopped with another client in the shared record.
    HerleesHuidigeKlant();
    MeldFout(std::string("MaakUitstelAanwijs: ") + e.what());
    return false;
  }
  HerleesHuidigeKlant();
  if (!gelukt) return false;
  // The batch exists by now, so a report that fails is reported but does not turn the result into
  // a failure.
  try {
    VoerRapportUit();
  } catch (const std::exception& e) {
    MeldFout(std::string("MaakUitstelAanwijs: ") + e.what());
  }
  return true;
}

// Sends the report of the batch to the output chosen by letter. The printer settings are read and
// worked out first for all three outputs, and list mode is switched off before printing starts.
void TdlgDisk::VoerRapportUit() {
  const std::string uitvoer = UitstelRegeling.RapportUitvoer;
  WinPrinterLees();
  WinPrinterCalc();
  LijstModus = false;
  if (uitvoer == "b") {
    UitvoerSoort = uvTekst;
    // The report goes into the folder of the client file, the same one that Bereken shows under
    // "In directory". MetBackslash keeps folder and name from running together.
    UitvoerBestand = MetBackslash(UitstelMap.Str()) + UitstelRegeling.RapportNaam;
    VoerAfdrukUit(ConsulentInfo);
    ToonMelding("Rapport bij het gemaakte verzendbestand is opgeslagen als " + UitvoerBestand, mtInformation, mbOKOnly,
                0);
  } else if (uitvoer == "p") {
    UitvoerSoort = uvPrinter;
    VoerAfdrukUit(ConsulentInfo);
    ToonMelding("Klaar met printen van het rapport bij het gemaakte verzendbestand", mtInformation, mbOKOnly, 0);
  } else {
    // Takes "s" and any value other than "b" and "p": the preview is the default output.
    ToonUitstelVoorbeeld(*this, ConsulentInfo);
  }
}

void TdlgDisk::sbTerugUitInlezenClick() {
  // Reading feedback stays off in this edition: the button is disabled.
  if (!sbTerugUitInlezen->Enabled() || !InvoerOk() || !VerwerkInvoer()) return;
  // The reader takes the type of file from UitstelRegeling, so the choice on the screen has to be
  // copied first.
  NeemSchermWaardenOver();
  bool gelezen = false;
  {
    // The inner block ends the busy cursor before the preview opens, which waits for the user.
    TBezigCursor cursor;
    gelezen = LeesTerugkoppeling();
  }
  HerleesHuidigeKlant();
  if (gelezen) ToonUitstelVoorbeeld(*this, TerugkoppelVerslag);
}

void TdlgDisk::ergDisketteSoortClick() {
  const int gekozen = ergDisketteSoort->ItemIndex();
  // Goes over all four labels, so the mark of the earlier choice is removed along with setting the
  // new one. With nothing chosen the index is -1 and no label is marked.
  for (size_t i = 0; i < lblBestandSoort.size(); ++i)
    lblBestandSoort[i]->SetLabelOpmaak(static_cast<int>(i) == gekozen ? loAttentie : loNormaal);
}

void TdlgDisk::bbOpslaggebiedClick() {
  // Works on a copy, so UitstelRegeling keeps its folder when the user cancels the folder dialog.
  std::string map = UitstelRegeling.TerugkoppelMap;
  if (!VraagDir("Opslaggebied " + terugBestand_, map, UitstelRegeling.TerugkoppelMap)) return;
  UitstelRegeling.TerugkoppelMap = MetBackslash(map);
  lblOpslagDir->SetCaption(UitstelRegeling.TerugkoppelMap + terugBestand_ + " ");
}

void TdlgDisk::bbUitInstHuidiGebrClick() {
  // Without a change the page stays as it is. After one the page is filled from the start and the
  // variables are bound again; choices such as the kind of output then return to their starting
  // values.
  if (!PasUitstelContactAan(*this)) return;
  initialiseer(data_);
  BouwVarList();
}

// Saves the office data and preferences on closing, whether by Sluiten or after a batch, so
// Sluiten does not undo edits. If the base class refuses to close, nothing is written yet.
bool TdlgDisk::CloseQuery() {
  if (!TKorDlgForm::CloseQuery()) return false;
  SchrijfKantoorEnVoorkeuren();
  return true;
}

int ToonUitstelDisk(TKorHoofdForm* hoofd, int32_t pagina) {
  // Gives 0, no modal result, when there is no main window or the client list cannot be brought
  // up. Otherwise the result is that of the dialog, with mrOk after a batch was made.
  if (!hoofd || !NaarKlantenlijstVoorUitstel(*hoofd)) return 0;
  TdlgDisk* dlg = nullptr;
  // The address of the parameter stays valid for the whole dialog, which initialiseer needs
  // because it keeps the pointer for a second run.
  return hoofd->DoeModaleDialoog(dlg, &pagina);
}
