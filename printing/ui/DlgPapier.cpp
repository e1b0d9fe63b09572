/*
 * Runs the dialog for printing or previewing the corporate-tax forms (page 0) and the income-tax
 * VA requests (page 1). initialiseer picks the page from the number it is given, VulVarList links
 * that page's cells to global variables, and the check boxes write their globals directly; the
 * print batches read those globals. Each button first calls VerwerkInvoer and then starts a batch
 * for the printer or opens TfrmPapierSchermAf, which runs the same batches for the screen. Kad is
 * read again after either, and the settings are saved when the dialog closes.
 */
#include "printing/ui/DlgPapier.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Datum.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/Application.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbReeks.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/printouts/VaVpbReeks.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"
#include "store/tables/InspectieTabel.h"

using namespace platform;

namespace {

// The ini key of WilVerzendDatum, read by initialiseer with true as the default and written by
// CloseQuery.
constexpr const char* SleutelVerzendDatum = "WilVerzendDatum_VA";
// These numbers also arrive through the data pointer of initialiseer and go on to the preview, so
// both windows must agree on them.
constexpr int VpbPagina = 0, IbPagina = 1;
// The filter's part that the batch compares.
constexpr int FilterLengte = 40;

TNewLabel* Label(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte) {
  return controlbouw::LabelVast({eigenaar, ouder}, naam, tekst, x, y, breedte);
}

TKorBitBtn* Knop(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte) {
  return MaakMetTekst<TKorBitBtn>({eigenaar, ouder}, naam, tekst, x, y, breedte, 26);
}

TKorCheckBox* Vink(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                   int breedte) {
  return MaakMetTekst<TKorCheckBox>({eigenaar, ouder}, naam, tekst, x, y, breedte, 18);
}

// A grid of one cell.
TKolomGrid* Cel(TComponent* eigenaar, TWinControl* ouder, const char* naam, int x, int y, TvalType type, int kars) {
  TKolomGrid* g = controlbouw::Grid({eigenaar, ouder}, naam, x, y, 100, 24, 1, 1);
  TColObject& k = g->Kolom(0);
  k.SetValidatie(type);
  k.SetMaxKars(static_cast<int16_t>(kars));
  g->ZetKolomDisplayNul(0, false);
  // Called by hand after the column settings, because the grid is built in code and not loaded
  // from a form resource.
  g->Loaded();
  return g;
}

// Both pages get this same rectangle and lie on top of each other, so one of them must be hidden.
// The office panel receives its own bounds afterwards.
TKorPanel* Paneel(TComponent* eigenaar, TWinControl* ouder, const char* naam) {
  return MaakMetTekst<TKorPanel>({eigenaar, ouder}, naam, "", 0, 40, 520, 300);
}

TGroupBox* Groep(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte, int hoogte) {
  return MaakMetTekst<TGroupBox>({eigenaar, ouder}, naam, tekst, x, y, breedte, hoogte);
}

// The current client is read again after every job, also after an error.
class THerlees {
 public:
  THerlees() = default;
  // A destructor, so that the reread also happens on an early return or an exception.
  ~THerlees() { HerleesHuidigeKlant(); }
  THerlees(const THerlees&) = delete;
  THerlees& operator=(const THerlees&) = delete;
};

// The settings of the VPB batch that print and preview share.
void ZetVpbReeks() {
  // Without "v" the batch would count clients but print no forms.
  BiljetSoort = "v";
  MetNAWVoorblad = "n";
  WinPrinterCalc();
  VerzendverslagVpb = false;
  ResetPaginaKop();
}

}  // namespace

// True means refused and already reported, so callers use it as a reason to stop.
bool WeigerNegatiefSorteernummer() {
  if (EersteBiljet >= 0 && LaatsteBiljet >= 0) return false;
  ToonMelding("Sorteernummer mag niet negatief zijn", mtError, mbOKOnly, 0);
  return true;
}

void HerleesHuidigeKlant() {
  try {
    // HuidigeRij counts from 0 and the records from 1: row 0 is record 1. The errors are caught
    // here because THerlees calls this from its destructor, where an escaping exception would end
    // the program.
    LeesKadVanDisk(Kad, HuidigeRij + 1, false);
  } catch (const std::exception&) {
    // an unreadable row leaves Kad as it is
  }
}

TdlgPapier::TdlgPapier(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgPapier");
  SetCaption("Afdrukken");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(520);
  SetClientHeight(390);

  pnlKantoor = Paneel(this, this, "pnlKantoor");
  pnlKantoor->SetBounds(0, 0, 520, 36);
  lblKantoor = Label(this, pnlKantoor, "lblKantoor", "Kantoor:", 12, 10, 60);
  lblKantoorNaam = Label(this, pnlKantoor, "lblKantoorNaam", "", 80, 10, 420);
  pnlKantoor->SetVisible(false);

  // Page 0: the corporate-tax estimate forms.
  tsSchattingVPB = Paneel(this, this, "tsSchattingVPB");
  lblVaVpb = Label(this, tsSchattingVPB, "lblVaVpb", "VA VPB ###+ printen", 12, 8, 300);
  gbSelectieVpb =
      Groep(this, tsSchattingVPB, "gbSelectieVpb",
            " Selecteer als u een DEEL van de Schattingsformulieren VPB wilt afdrukken  ", 12, 32, 496, 150);
  lblInspectie = Label(this, gbSelectieVpb, "lblInspectie", "Alleen biljetten voor belastingkantoor", 12, 24, 230);
  // The cell sizes itself to the characters it shows: 30 in the group's
  // room, holding the 60 of the office's text.
  kgEenh_VpB = Cel(this, gbSelectieVpb, "kgEenh_VpB", 250, 20, valTekst, 30);
  kgEenh_VpB->Kolom(0).SetMaxIntikLengte(60);
  lblLijst = Label(this, gbSelectieVpb, "lblLijst", "(Lijst: F9 of Dubbelklik)", 250, 48, 230);
  lblBiljettenVan = Label(this, gbSelectieVpb, "lblBiljettenVan", "Alleen biljetten van", 12, 80, 130);
  lblSorteernummer = Label(this, gbSelectieVpb, "lblSorteernummer", "sorteernummer ", 12, 100, 130);
  kgEerste_Biljet_VpB = Cel(this, gbSelectieVpb, "kgEerste_Biljet_VpB", 150, 92, valPosInt, 6);
  lblTm = Label(this, gbSelectieVpb, "lblTm", "t/m", 262, 96, 30);
  kgLaatste_Biljet_VpB = Cel(this, gbSelectieVpb, "kgLaatste_Biljet_VpB", 300, 92, valPosInt, 6);
  lbxEenh_VpB = Create<TKorListBox>(this);
  lbxEenh_VpB->SetName("lbxEenh_VpB");
  // The parent is the page and not the group box: the list is 200 high and the group 150, so the
  // group would cut it off. The group's position is therefore added, 12 + 250 = 262 across and 32
  // + 15 = 47 down, which lays the list over the office cell.
  lbxEenh_VpB->SetParent(tsSchattingVPB);
  lbxEenh_VpB->SetHint("Zoeken: Typ 1e letter");
  lbxEenh_VpB->SetBounds(gbSelectieVpb->Left() + 250, gbSelectieVpb->Top() + 15, 230, 200);
  lbxEenh_VpB->SetVisible(false);
  cbxMultiVaVPBvzDatPrinten = Vink(this, tsSchattingVPB, "cbxMultiVaVPBvzDatPrinten",
                                   "Verzenddatum printen (alleen bij Status: verzonden)", 12, 194, 400);
  btnAfdrukkenVpb = Knop(this, tsSchattingVPB, "btnAfdrukkenVpb", "Afdrukken", 12, 230, 130);
  btnVoorbeeldVpb = Knop(this, tsSchattingVPB, "btnVoorbeeldVpb", "Afdrukvoorbeeld", 150, 230, 130);

  // Page 1: the income-tax VA requests.
  tsVaVt = Paneel(this, this, "tsVaVt");
  lblVaIb = Label(this, tsVaVt, "lblVaIb", "Een of meer IB VA ###+ printen", 12, 8, 300);
  lblLegeSelectie = Label(this, tsVaVt, "lblLegeSelectie", "Lege selectie = alle biljetten", 320, 8, 190);
  gbSelectieIb = Groep(this, tsVaVt, "gbSelectieIb", " Selectie ", 12, 32, 496, 60);
  lblAlleenBiljet = Label(this, gbSelectieIb, "lblAlleenBiljet", "Alleen biljet met", 12, 26, 120);
  lblSortOfRecNr_VA = Label(this, gbSelectieIb, "lblSortOfRecNr_VA", "", 136, 26, 90);
  // Takes valInt where page 0 uses valPosInt; the buttons of this page do not call
  // WeigerNegatiefSorteernummer.
  kgEersteBiljet_VA = Cel(this, gbSelectieIb, "kgEersteBiljet_VA", 230, 20, valInt, 6);
  cbxOndernemers = Vink(this, tsVaVt, "cbxOndernemers", "Alleen ondernemers", 12, 104, 200);
  cbxParticulieren = Vink(this, tsVaVt, "cbxParticulieren", "Alleen particulieren", 12, 126, 200);
  cbxDgas = Vink(this, tsVaVt, "cbxDgas", "Alleen dga's", 12, 148, 200);
  cbxMultiVaIBvzDatPrinten = Vink(this, tsVaVt, "cbxMultiVaIBvzDatPrinten",
                                  "Verzenddatum printen (alleen bij Status: verzonden)", 12, 194, 400);
  btnVoorbeeldIb = Knop(this, tsVaVt, "btnVoorbeeldIb", "Afdrukvoorbeeld", 12, 230, 130);
  btnAfdrukkenIb = Knop(this, tsVaVt, "btnAfdrukkenIb", "Afdrukken", 150, 230, 130);

  bbHelp = Knop(this, this, "bbHelp", "&Help", 300, 352, 100);
  bbSluiten = Knop(this, this, "bbSluiten", "&Sluiten", 408, 352, 100);

  // The send-date option of both pages.
  for (TKorCheckBox* c : {cbxMultiVaVPBvzDatPrinten, cbxMultiVaIBvzDatPrinten})
    c->OnClick = [c](TObject*) { WilVerzendDatum = c->Checked(); };
  cbxOndernemers->OnClick = [this](TObject*) { AlleenOndernemers = cbxOndernemers->Checked(); };
  cbxParticulieren->OnClick = [this](TObject*) { AlleenParticulieren = cbxParticulieren->Checked(); };
  cbxDgas->OnClick = [this](TObject*) { AlleenDgas = cbxDgas->Checked(); };

  kgEenh_VpB->OnDblClick = [this](TObject*) { ToonInspectieLijst(); };
  kgEenh_VpB->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_F9) {
      // Clearing the key marks it as handled, so the grid does nothing more with F9.
      key = 0;
      ToonInspectieLijst();
    }
  };
  lbxEenh_VpB->OnDblClick = [this](TObject*) { KiesInspectie(); };
  lbxEenh_VpB->OnKeyPress = [this](TObject*, char& key) { InspectieLijstToets(key); };
  // Leaving the list by a click elsewhere must also lift the block on closing, or CloseQuery would
  // go on refusing.
  lbxEenh_VpB->OnExit = [this](TObject*) {
    lbxEenh_VpB->SetVisible(false);
    magSluiten_ = true;
  };

  btnAfdrukkenVpb->OnClick = [this](TObject*) { AfdrukkenVpb(); };
  btnVoorbeeldVpb->OnClick = [this](TObject*) { VoorbeeldVpb(); };
  btnAfdrukkenIb->OnClick = [this](TObject*) { AfdrukkenIb(); };
  btnVoorbeeldIb->OnClick = [this](TObject*) { VoorbeeldIb(); };
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  bbSluiten->OnClick = [this](TObject*) { Close(); };
}

void TdlgPapier::NaLaden() {
  TKorDlgForm::NaLaden();
  Position = poMainFormCenter;
}

void TdlgPapier::initialiseer(void* data) {
  // No data, or a number other than 1, opens the corporate-tax page.
  pagina_ = data ? (*static_cast<int32_t*>(data) == IbPagina ? IbPagina : VpbPagina) : VpbPagina;
  tsSchattingVPB->SetVisible(pagina_ == VpbPagina);
  tsVaVt->SetVisible(pagina_ == IbPagina);
  magSluiten_ = true;
  // Comes before any job, since the batches read clients from disk and HerleesHuidigeKlant
  // afterwards overwrites Kad with the stored record.
  SchrijfEnUnlockKlant();
  UitstelStation = "";
  lblSortOfRecNr_VA->SetCaption("Sorteer nr");
  pnlKantoor->SetVisible(false);
  LeesKantoorEnVoorkeuren();
  {
    TIniHouder ini = HaalIniBestand();
    WilVerzendDatum = ini->ReadBool(ini->pc_SectieNaam, SleutelVerzendDatum, true);
  }
  // The boxes follow the globals, so the choices made earlier in the session show again.
  cbxMultiVaVPBvzDatPrinten->SetChecked(WilVerzendDatum);
  cbxMultiVaIBvzDatPrinten->SetChecked(WilVerzendDatum);
  cbxOndernemers->SetChecked(AlleenOndernemers);
  cbxParticulieren->SetChecked(AlleenParticulieren);
  cbxDgas->SetChecked(AlleenDgas);
  lbxEenh_VpB->Items().Clear();
  // Takes index 0, so office i of the table stands at list index i and KiesInspectie can treat 0
  // as no filter. The four blanks put its text at the position that InspectieLijstToets compares.
  lbxEenh_VpB->Items().Add("    (geen)");
  for (int i = 1; i <= InspectieAantal; ++i) {
    std::string tekst;
    InspectieTekst(i, tekst);
    lbxEenh_VpB->Items().Add(tekst);
  }
  // The written-out working date becomes the shared report subtitle, which the work overview also
  // adds to its heading.
  VaRapportOndertitel = DatumVoluit(Werkdatum.Str());
  ZetAllesOpScherm();
}

void TdlgPapier::VulVarList() {
  TKorDlgForm::VulVarList();
  // Both pages share EersteBiljet, so an old range must not carry over. Page 1 has no cell for the
  // last number; there 0 keeps it without a limit.
  EersteBiljet = 0;
  LaatsteBiljet = 0;
  // Linking the cells of both pages would tie two cells to the one variable EersteBiljet.
  if (pagina_ == VpbPagina) {
    KoppelGridCelString(0, 0, *kgEenh_VpB, InspectieFilter);
    KoppelGridCelInteger(0, 0, *kgEerste_Biljet_VpB, EersteBiljet);
    KoppelGridCelInteger(0, 0, *kgLaatste_Biljet_VpB, LaatsteBiljet);
  } else {
    KoppelGridCelInteger(0, 0, *kgEersteBiljet_VA, EersteBiljet);
  }
}

void TdlgPapier::Bereken() {
  // The cell accepts 60 characters, but the batch filter gets at most 40 of them. On page 1 the
  // office filter keeps its value, as that page has no cell for it.
  if (pagina_ == VpbPagina) GekozenInspectie = KapAf(InspectieFilter.Str(), FilterLengte);
  HerberekenDagnummerVandaag();
  TKorDlgForm::Bereken();
}

void TdlgPapier::BepaalHelpOnderwerp() { HelpOnderwerp = "Menu_VAs_printen"; }

void TdlgPapier::ToonInspectieLijst() {
  lbxEenh_VpB->SetBounds(lbxEenh_VpB->Left(), gbSelectieVpb->Top() + 15, lbxEenh_VpB->Width(), 200);
  lbxEenh_VpB->SetVisible(true);
  lbxEenh_VpB->SetItemIndex(0);
  // While the list is open CloseQuery refuses, so the dialog cannot close underneath it.
  magSluiten_ = false;
  // Last, because a control that is not visible cannot take the focus.
  lbxEenh_VpB->SetFocus();
}

void TdlgPapier::KiesInspectie() {
  const int i = lbxEenh_VpB->ItemIndex();
  // Index 0, "(geen)", and -1, nothing selected, both clear the filter; otherwise the part of the
  // entry before the slash is used.
  std::string tekst = i > 0 ? Trim(TekstVoorSlash(lbxEenh_VpB->Items()[i])) : std::string();
  InspectieFilter = tekst;
  // Set here as well as in Bereken, so the batch filter matches the choice without waiting for a
  // recalculation.
  GekozenInspectie = KapAf(InspectieFilter.Str(), FilterLengte);
  ZetAllesOpScherm();
  SluitInspectieLijst();
}

void TdlgPapier::SluitInspectieLijst() {
  lbxEenh_VpB->SetVisible(false);
  magSluiten_ = true;
  // SetFocus raises an error on a control that cannot take the focus, hence the test.
  if (kgEenh_VpB->CanFocus()) kgEenh_VpB->SetFocus();
}

void TdlgPapier::InspectieLijstToets(char& key) {
  const char gezocht = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  // At most the first 96 entries are searched; an empty list gives -1 and the loop does not run.
  const int laatste = std::min(95, lbxEenh_VpB->Count() - 1);
  for (int i = 0; i <= laatste; ++i) {
    const std::string& item = lbxEenh_VpB->Items()[i];
    if (item.size() < 5) continue;
    // Stops at the first entry whose fifth character is equal or higher, which relies on a sorted
    // list: with entries on A, D and H, typing "f" selects H. "(" sorts below the letters, so
    // "(geen)" is passed over. The unsigned casts keep characters above 127 from turning negative,
    // which std::toupper does not allow.
    if (static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(item[4]))) >=
        static_cast<unsigned char>(gezocht)) {
      lbxEenh_VpB->SetItemIndex(i);
      break;
    }
  }
  // Dropping the key keeps the list box from running its own letter search and moving the
  // selection again.
  key = 0;
}

void TdlgPapier::Escape() {
  // The first Escape closes just the open list; the next one reaches the dialog.
  if (lbxEenh_VpB->Visible()) {
    SluitInspectieLijst();
    return;
  }
  TKorDlgForm::Escape();
}

void TdlgPapier::AfdrukkenVpb() {
  // The order counts: VerwerkInvoer comes first, so that the test for negative numbers sees what
  // was just typed.
  if (!VerwerkInvoer() || WeigerNegatiefSorteernummer()) return;
  // Declared before the title guard and so destroyed after it; the client is read again as the
  // last step, also after an error.
  THerlees herlees;
  TTitelAlsVoortgang voortgang(*this);
  UitvoerSoort = uvPrinter;
  ZetVpbReeks();
  // This batch starts its own job through VoerAfdrukUit, unlike PrintVaIbReeks, which AfdrukkenIb
  // has to hand to it.
  PrintVaVpbReeks();
}

void TdlgPapier::ToonVoorbeeld() {
  THerlees herlees;
  LijstModus = false;
  TfrmPapierSchermAf* voorbeeld = nullptr;
  // The preview reads this address as an int32_t, so pagina_ must keep that type.
  DoeModaleDialoog(voorbeeld, &pagina_);
}

void TdlgPapier::VoorbeeldVpb() {
  if (!VerwerkInvoer() || WeigerNegatiefSorteernummer()) return;
  ToonVoorbeeld();
}

void TdlgPapier::VoorbeeldIb() {
  if (!VerwerkInvoer()) return;
  // Checked here because the income-tax batch is started without a test of its own in this dialog;
  // the corporate-tax batch reports an empty file itself.
  if (AantalKlantRecords <= 0) {
    ToonMelding("Geen gegevens aanwezig om af te drukken", mtInformation, mbOKOnly, 0);
    return;
  }
  ToonVoorbeeld();
}

void TdlgPapier::AfdrukkenIb() {
  if (!VerwerkInvoer()) return;
  if (AantalKlantRecords <= 0) {
    ToonMelding("Geen gegevens aanwezig om af te drukken", mtInformation, mbOKOnly, 0);
    return;
  }
  // The question appears only when nothing narrows the selection. One number or one ticked box
  // skips it, and any answer but Yes stops before a setting is changed.
  if (EersteBiljet == 0 && !AlleenOndernemers && !AlleenParticulieren && !AlleenDgas &&
      ToonMelding("Alle VA biljetten printen (= " + IntNaarStr(AantalKlantRecords) + " stuks).\nDoorgaan?",
                  mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  THerlees herlees;
  TTitelAlsVoortgang voortgang(*this);
  ResetPaginaKop();
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit(PrintVaIbReeks);
}

void TdlgPapier::bbHelpClick() {
  // The main window shows the help when there is one; otherwise the dialog sets its own topic and
  // opens it.
  if (TKorHoofdForm* hoofd = HoofdVenster()) {
    hoofd->HelpBijScherm();
    return;
  }
  BepaalHelpOnderwerp();
  ToonHelp();
}

bool TdlgPapier::CloseQuery() {
  // False while the office list is open, see ToonInspectieLijst.
  if (!magSluiten_) return false;
  // Asked before anything is written, so a refused close leaves the stored settings as they were.
  if (!TKorDlgForm::CloseQuery()) return false;
  {
    TIniHouder ini = HaalIniBestand();
    ini->WriteBool(ini->pc_SectieNaam, SleutelVerzendDatum, WilVerzendDatum);
  }
  SchrijfKantoorEnVoorkeuren();
  return true;
}

void TfrmPapierSchermAf::initialiseer(void* data) {
  // Set before the base class starts, so that whatever it calls already sees the right page.
  Pagina = data ? *static_cast<int32_t*>(data) : 0;
  TfrmSchermPrtStrList::initialiseer(data);
}

TfrmSchermPrtStrList* TfrmPapierSchermAf::VulVoorbeeld() {
  WinPrinterCalc();
  // Lets the window draw itself before the batch keeps the program busy.
  Application().ProcessMessages();
  {
    // The inner block ends the busy cursor and the title progress before the base class takes over
    // the finished pages.
    TBezigCursor bezig;
    TTitelAlsVoortgang voortgang(*this);
    if (Pagina == VpbPagina) {
      if (!WeigerNegatiefSorteernummer()) {
        // The output kind and list flags must stand before the batch starts, or its pages would
        // not go to the screen list. The income-tax branch leaves this preparation to StartLijst.
        UitvoerSoort = uvScherm;
        NieuweLijst = true;
        LijstModus = true;
        ZetVpbReeks();
        PrintVaVpbReeks();
      }
    } else {
      StartLijst();
      VoerAfdrukUit(PrintVaIbReeks);
    }
  }
  // Runs also when the range was refused above, so the window still completes its normal setup.
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
