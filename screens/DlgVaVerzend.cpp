/*
 * Handles the sending and printing of a client's request for three kinds: VA IB, VA VPB and
 * allowances. ToonVaVerzendDialoog passes the kind to initialiseer, which loads the office data,
 * fills the labels and runs the checks; from then on soort_ decides which checks, message builder,
 * print preview and export are used. The grids are tied to shared variables such as
 * KantoorGegevens, so an edit changes the values the other methods read. CloseQuery writes the
 * office data and preferences back, after taking away a Becon number that initialiseer lent to the
 * contact.
 */
#include "screens/DlgVaVerzend.h"

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "controls/ControlBouw.h"
#include "controls/KorImages.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/sending/ZendraFormDLL.h"
#include "filing/berichten/VaVerzenden.h"
#include "filing/xbrl/VerzendKeuzes.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Mappen.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/TressomaIni.h"
#include "framework/core/Waarschuwingen.h"
#include "framework/core/Wijzigvlaggen.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "platform/core/Processes.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "printing/printouts/ToeslagVolledig.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/ui/FrmToeslagSchermAfVOL.h"
#include "printing/ui/FrmVASchermAfVOL.h"
#include "printing/ui/FrmVaVpbSchermAf.h"
#include "printing/ui/RtfView.h"
#include "screens/core/Controles.h"
#include "screens/core/ToeslagControles.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/tables/NummerControles.h"

using namespace platform;

namespace {

constexpr const char* GeenNaam = "*** Vul naam in ***";
constexpr int NaamLengte = 50;
constexpr TColor BeconKleur = 0xFFDDBB;
constexpr const char* ToeslagHelp = "Toeslagen_verzenden";

struct TSoortTeksten {
  const char* Titel;
  const char* Maken;
  const char* Print;
};
// Indexed by the send kind, so the order must stay that of VerzendSoortVaIb (0), VerzendSoortVaVpb
// (1) and VerzendSoortToeslag (2).
constexpr TSoortTeksten kTeksten[] = {
    {"VA 2022 afdrukken en verzenden ", "Verzendbestand VA 2022 maken", "Afdrukken VA 2022"},
    {"VA-VPB 2022 afdrukken en verzenden ", "Verzendbestand VA-VPB 2022 maken", "Afdrukken VA-VPB 2022"},
    {"Toeslag 2022 afdrukken en verzenden ", "Verzendbestand Toeslag 2022 maken", "Afdrukken Toeslag 2022"},
};

TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  return controlbouw::LabelVast(ouder, naam, tekst, x, y, w);
}

TKorBitBtn* Knop(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  return MaakMetTekst<TKorBitBtn>(ouder, naam, tekst, x, y, w, 26);
}

TKorCheckBox* Vink(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  return MaakMetTekst<TKorCheckBox>(ouder, naam, tekst, x, y, w, 18);
}

TKolomGrid* Cel(TWinControl* ouder, const char* naam, int x, int y, int w, TvalType type, int kars) {
  TKolomGrid* g = controlbouw::Grid(ouder, naam, x, y, w, 24, 1, 1);
  g->Kolom(0).SetValidatie(type);
  g->Kolom(0).SetMaxKars(static_cast<int16_t>(kars));
  g->ZetKolomDisplayNul(0, false);
  g->Loaded();
  return g;
}

TKorPanel* Paneel(TWinControl* ouder, const char* naam, int x, int y, int w, int h) {
  return MaakMetTekst<TKorPanel>(ouder, naam, "", x, y, w, h);
}

// Null when no hook is set or the hook returns null. Callers test for this: they then keep the
// current values when reading and skip the writing.
TTressomaINI* Ini() { return HoofdvensterHaken().IniBestand ? HoofdvensterHaken().IniBestand() : nullptr; }

bool Geldig(const std::string& becon) { return IsGeldigBeconNummer(Trim(becon)); }

// The cover-sheet choice is back as it was when the send ends, however it ends.
class TVoorbladTerug {
 public:
  TVoorbladTerug() : bewaard_(MetNAWVoorblad) {}
  ~TVoorbladTerug() { MetNAWVoorblad = bewaard_; }
  // A copy would restore the value a second time when it is destroyed, so copying is barred.
  TVoorbladTerug(const TVoorbladTerug&) = delete;
  TVoorbladTerug& operator=(const TVoorbladTerug&) = delete;

 private:
  ShortString<1> bewaard_;
};

// The workstation's own temporary file of the word-processor export.
std::string RtfTijdelijkBestand() {
  // The process number keeps two running instances apart: process 4120 uses ~4120.rtf.
  return MetBackslash(GeefTempMap()) + "~" + std::to_string(EigenProcesNummer()) + ".rtf";
}

}  // namespace

TdlgVaVerzend::TdlgVaVerzend(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgVaVerzend");
  SetCaption("Va aanvraag of herziening verzenden");
  SetBorderStyle(bsDialog);
  SetClientWidth(720);

  pTop = Paneel(this, "pTop", 0, 0, 720, 28);
  Lwaarschuwingen = Label(pTop, "Lwaarschuwingen", " Waarschuwingen", 8, 6, 200);
  sbPrint = Create<TKorSpeedButton>(pTop);
  sbPrint->SetName("sbPrint");
  sbPrint->SetParent(pTop);
  sbPrint->SetCaption("Afdrukken waarschuwingen");
  sbPrint->SetBounds(520, 2, 190, 24);
  KorCheckList1 = Create<TKorCheckList>(this);
  KorCheckList1->SetName("KorCheckList1");
  KorCheckList1->SetParent(this);
  KorCheckList1->SetBounds(0, 28, 720, 150);
  KorCheckList1->OnHyperLinkCall = [this](int32_t i, const std::string& link) { KorCheckList1HyperLinkCall(i, link); };

  pnlKantoorGegs = Paneel(this, "pnlKantoorGegs", 0, 182, 720, 250);
  TKorPanel* p = pnlKantoorGegs;
  Label(p, "lblKantoorNaamKop", "Kantoornaam", 8, 8, 190);
  lblKantoorNaam = Label(p, "lblKantoorNaam", "", 200, 8, 360);
  lblAdres = Label(p, "lblAdres", "Adres", 8, 28, 190);
  lblKantoorStraatNrToev = Label(p, "lblKantoorStraatNrToev", "", 200, 28, 360);
  Label(p, "lblPostcodePlaats", "Postcode en plaats", 8, 48, 190);
  lblPostplaats = Label(p, "lblPostplaats", "", 200, 48, 360);
  Label(p, "lblBeconKantoor", "Beconnummer kantoor", 8, 72, 190);
  kgBeconKantoor = Cel(p, "kgBeconKantoor", 200, 68, 90, valTekst, 50);
  kgBeconKantoor->OnCelKleur = [this](TObject* s, int kol, int rij, TColor& kleur) {
    KleurBeconKantoorCel(s, kol, rij, kleur);
  };
  lblKantoorBeconCheck = Label(p, "lblKantoorBeconCheck", "<< fout beconnr ", 300, 72, 150);
  lblKantoorMakerToon = Label(p, "lblKantoorMakerToon", "Kantoor contactpersoon", 8, 100, 190);
  lblKantoorMaker = Label(p, "lblKantoorMaker", "", 200, 100, 360);
  lblSter1 = Label(p, "lblSter1", "  *  ", 180, 124, 20);
  Label(p, "lblNaamContact", "Naam contactpersoon", 8, 124, 170);
  lblVoorTussenAchternaam = Label(p, "lblVoorTussenAchternaam", "", 200, 124, 360);
  lblSter2 = Label(p, "lblSter2", "  *  ", 180, 144, 20);
  lblKontaktTelef = Label(p, "lblKontaktTelef", "Telefoon contactpersoon", 8, 144, 170);
  lblContactTelefoon = Label(p, "lblContactTelefoon", "", 200, 144, 360);
  Label(p, "lblBeconContact", "Beconnummer contactpersoon", 8, 168, 190);
  kgBeconVerzend = Cel(p, "kgBeconVerzend", 200, 164, 90, valTekst, 50);
  lblMakerBeconCheck = Label(p, "lblMakerBeconCheck", "<< fout beconnr ", 300, 168, 150);
  bbUitInstHuidiGebr = Knop(p, "bbUitInstHuidiGebr", "* Contact aanpassen", 560, 120, 150);
  bbUitInstHuidiGebr->OnClick = [this](TObject*) { bbUitInstHuidiGebrClick(); };
  cbxZonderBecon = Vink(p, "cbxZonderBecon", "Indiener heeft GEEN Becon nummer", 200, 194, 300);
  cbxZonderBecon->SetHint("Als u geen Becon nummer heeft worden uw adresgegevens niet meegestuurd");
  cbxZonderBecon->OnClick = [this](TObject*) { cbxZonderBeconClick(); };
  Label(p, "lblVerzendenVia", "Verzenden via", 8, 222, 190);
  lblDigipoort = Label(p, "lblDigipoort", "DIGIPOORT", 200, 222, 150);

  sbVaMaken = Knop(this, "sbVaMaken", "Verzendbestand maken", 8, 440, 260);
  sbVaMaken->OnClick = [this](TObject*) { sbVaMakenClick(); };
  cbxStartZendra = Vink(this, "cbxStartZendra", "", 280, 444, 420);
  // The box starts ticked and initialiseer can only clear it. When that method runs again, a tick
  // the user has removed therefore stays removed.
  cbxStartZendra->SetChecked(true);
  lblWatGebeurt = Label(this, "lblWatGebeurt", "", 8, 472, 500);

  pnlNAWVoorblad = Paneel(this, "pnlNAWVoorblad", 0, 496, 720, 32);
  cbxMetVoorBlad = Vink(pnlNAWVoorblad, "cbxMetVoorBlad", "Met NAW voorblad:", 8, 7, 150);
  Label(pnlNAWVoorblad, "lblVanBoven", "boven", 170, 8, 40);
  kgVanBoven = Cel(pnlNAWVoorblad, "kgVanBoven", 212, 4, 50, valInt, 3);
  kgVanBoven->SetHint("Extra bovenmarge (in regels)");
  Label(pnlNAWVoorblad, "lblVanLinks", "links", 276, 8, 40);
  kgVanLinks = Cel(pnlNAWVoorblad, "kgVanLinks", 318, 4, 50, valInt, 3);
  kgVanLinks->SetHint("Extra linkermarge (in spaties)");
  cbxVerzendDatPrinten = Vink(this, "cbxVerzendDatPrinten", "Verzenddatum printen (alleen bij Status: verzonden)", 8,
                              534, 400);
  cbxVerzendDatPrinten->OnClick = [this](TObject*) { cbxVerzendDatPrintenClick(); };
  cbxRtf = Vink(this, "cbxRtf", "Tekstverwerker", 420, 534, 150);

  bbPrint = Knop(this, "bbPrint", "&Afdrukken", 8, 562, 200);
  bbPrint->OnClick = [this](TObject*) { bbPrintClick(); };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten", 520, 562, 90);
  bbSluiten->ModalResult = mrOk;
  bbHelp = Knop(this, "bbHelp", "&Help", 620, 562, 90);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  SetClientHeight(600);
}

void TdlgVaVerzend::ZetVerzendSoort(int32_t soort) {
  lblDigipoort->SetVisible(true);
  soort_ = soort;
  // A kind outside 0 to 2 gets the captions of kind 0, although soort_ keeps the value given;
  // initialiseer refuses such a kind before it gets here.
  const TSoortTeksten& t = kTeksten[soort >= 0 && soort <= 2 ? soort : 0];
  SetCaption(t.Titel);
  sbVaMaken->SetCaption(t.Maken);
  bbPrint->SetCaption(t.Print);
}

void TdlgVaVerzend::initialiseer(void* data) {
  // Kept because bbUitInstHuidiGebrClick calls this method again with it. The integer it points to
  // must therefore live as long as the dialog.
  data_ = data;
  if (!data) throw Exception("VaVol of VaNu meegeven bij aanroep DlgVaVerzend");
  const int32_t soort = *static_cast<const int32_t*>(data);
  // Tested before the office data are read, so a refused kind leaves the shared variables as they
  // were.
  if (soort < VerzendSoortVaIb || soort > VerzendSoortToeslag)
    throw Exception("Onbekende verzendsoort " + IntNaarStr(soort) + " bij aanroep DlgVaVerzend");
  ZetVerzendSoort(soort);
  pnlNAWVoorblad->SetVisible(true);

  LeesKantoorEnVoorkeuren();
  beconGeleend_ = false;
  TKantoorGegevens& k = KantoorGegevens;
  // For VA IB and VA VPB a blank contact number is filled with the office's number, and
  // beconGeleend_ records this so that CloseQuery can empty the field again. For the allowances
  // the field stays blank. The reading must come first, as it supplies both numbers.
  if (soort_ != VerzendSoortToeslag && Trim(k.ContactBecon).empty()) {
    k.ContactBecon = k.BeconNummer.Str();
    beconGeleend_ = true;
  }
  VulKantoorLabels();

  // Without an ini the three variables keep the values they had. With an ini that lacks the keys,
  // the margins become 0 and the date choice true.
  if (TTressomaINI* ini = Ini()) {
    NAWVanBoven = ini->ReadInteger(ini->pc_SectieNaam, "NAWVanBoven", 0);
    NAWVanLinks = ini->ReadInteger(ini->pc_SectieNaam, "NAWVanLinks", 0);
    WilVerzendDatum = ini->ReadBool(ini->pc_SectieNaam, "WilVerzendDatum_VA", true);
  }
  cbxVerzendDatPrinten->SetChecked(WilVerzendDatum);

  if (dmKorImages) KorCheckList1->Images = dmKorImages->imlWaarschuwingen;
  // VA IB and VA VPB start from a sender with a Becon number, whatever was chosen before. This is
  // set ahead of VulFouten so that the checks run with the new value.
  if (soort_ != VerzendSoortToeslag) IndienerZonderBecon = false;
  VulFouten();

  const bool vpbOfIb = soort_ != VerzendSoortToeslag;
  for (TControl* c : std::initializer_list<TControl*>{cbxZonderBecon, lblKantoorMakerToon, lblKantoorMaker, lblSter1,
                                                      lblSter2, lblKontaktTelef})
    c->SetVisible(vpbOfIb);
  // Comes after the loop because it narrows what the loop has just shown: the box stays only while
  // at least one number is invalid. A valid office number lent to a blank contact makes both
  // valid, so the box is then hidden.
  if (vpbOfIb) cbxZonderBecon->SetVisible(!(Geldig(k.BeconNummer) && Geldig(k.ContactBecon)));
  bbHelp->SetVisible(soort_ == VerzendSoortToeslag);

  // The caption follows the choice in sbVaMakenClick, which opens the module's window when it is
  // loaded and otherwise the list of files to send.
  cbxStartZendra->SetCaption(ZendraDLL().Geladen() ? "Zendra starten na aanmaken bestand"
                                                   : "Lijst te verzenden bestanden tonen na aanmaken bestand");
  VerzendDialoogOpen = true;
  lblWatGebeurt->SetCaption("");
  if (TTressomaINI* ini = Ini())
    if (!ini->ReadBool(ini->pc_SectieNaam, "StartZendra", true)) cbxStartZendra->SetChecked(false);
  // Overrules what VulFouten has just set from AllesGoed, so it has to come after it. The next
  // VulFouten sets the button from AllesGoed again.
  if (soort_ == VerzendSoortToeslag) sbVaMaken->SetEnabled(false);
}

void TdlgVaVerzend::VulKantoorLabels() {
  const TKantoorGegevens& k = KantoorGegevens;
  lblKantoorMaker->SetCaption(k.KantoorNaam1.Str());
  lblKantoorNaam->SetCaption(k.KantoorNaam1.Str());
  lblContactTelefoon->SetCaption(k.ContactTelefoon.Str());
  std::string naam = GeenNaam;
  // The placeholder shows only when all three parts are blank; a surname alone is enough to
  // replace it.
  if (!(Trim(k.ContactVoorletters).empty() && Trim(k.ContactTussenvoegsels).empty() &&
        Trim(k.ContactAchternaam).empty()))
    naam = VoegNaamSamen(k.ContactVoorletters, k.ContactTussenvoegsels, k.ContactAchternaam);
  lblVoorTussenAchternaam->SetCaption(KapAf(naam, NaamLengte));
  // VA VPB shows the postal address, the other two kinds the visiting address.
  const bool post = soort_ == VerzendSoortVaVpb;
  lblAdres->SetCaption(post ? "Postadres" : "Bezoekadres");
  const std::string straat = post ? k.PostStraat.Str() : k.BezoekStraat.Str();
  const std::string nummer = post ? k.PostHuisnummer.Str() : k.BezoekHuisnummer.Str();
  const std::string toevoeging = post ? k.PostToevoeging.Str() : k.BezoekToevoeging.Str();
  lblKantoorStraatNrToev->SetCaption(straat + " " + nummer + " " + toevoeging);
  lblPostplaats->SetCaption(post ? k.PostPostcode.Str() + " " + k.PostPlaats.Str()
                                 : k.BezoekPostcode.Str() + " " + k.BezoekPlaats.Str());
}

void TdlgVaVerzend::VulVarList() {
  TKorDlgForm::VulVarList();
  // The cells are tied to the shared variables themselves. That is why Bereken and
  // KleurBeconKantoorCel read KantoorGegevens and not the grids, and why CloseQuery can save the
  // margins straight from NAWVanBoven and NAWVanLinks.
  KoppelGridCelString(0, 0, *kgBeconKantoor, KantoorGegevens.BeconNummer);
  KoppelGridCelString(0, 0, *kgBeconVerzend, KantoorGegevens.ContactBecon);
  KoppelGridCelInteger(0, 0, *kgVanBoven, NAWVanBoven);
  KoppelGridCelInteger(0, 0, *kgVanLinks, NAWVanLinks);
  KoppelCheckBoxString(*cbxMetVoorBlad, MetNAWVoorblad);
}

void TdlgVaVerzend::VulFouten() {
  KorCheckList1->SetVisible(false);
  KorCheckList1->MaakLeeg();
  TBezigCursor cursor;
  // Shows the list again on leaving, also when a check throws; otherwise it would stay hidden.
  struct TToon {
    TKorCheckList* lijst;
    ~TToon() { lijst->SetVisible(true); }
  } toon{KorCheckList1};
  TWarningList lijst;
  // Starts as true, so a run without objections enables sending. The checks get the list by
  // reference and can clear it.
  lijst.AllesGoed = true;
  if (soort_ == VerzendSoortVaIb) WaarschuwingenVaIb(lijst);
  else if (soort_ == VerzendSoortVaVpb) WaarschuwingenVaVpb(lijst);
  else WaarschuwingenToeslagen(lijst);
  const TKorHoofdForm* h = HoofdVenster();
  const int32_t huidig = h ? h->HuidigeToc : -1;
  for (int i = 0; i < lijst.Count(); ++i) {
    const TWaarschuwing& w = *lijst.GetWaarschuwing(i);
    // The warning's level doubles as the number of its picture.
    const auto beeld = static_cast<int16_t>(w.Niveau);
    // A warning with no contents entry, or one about the entry already open, is linked by page
    // name; the others go by entry number. With entry 12 open, TocNr 12 and -1 are linked by name
    // and TocNr 7 becomes an item for entry 7. Without a main window huidig is -1, so only
    // negative numbers are linked by name.
    if (w.TocNr < 0 || w.TocNr == huidig)
      KorCheckList1->VoegHyperlinkToe(w.Tekst, w.PaginaNaam, w.HelpOnderwerp, w.Markeren != 0, beeld);
    else
      KorCheckList1->VoegItemToe(w.Tekst, w.TocNr, w.HelpOnderwerp, w.Markeren != 0, beeld);
  }
  sbVaMaken->SetEnabled(lijst.AllesGoed);
  cbxStartZendra->SetEnabled(lijst.AllesGoed);
}

void TdlgVaVerzend::KorCheckList1HyperLinkCall(int32_t index, const std::string& hyperlink) {
  // Without a main window there is no page to go to, and only the closing remains.
  if (TKorHoofdForm* h = HoofdVenster()) {
    if (index < 0) h->ZoekToc(hyperlink);
    else h->GaNaarTocIndex(index);
  }
  SetModalResult(mrCancel);
}

void TdlgVaVerzend::Bereken() {
  // Taken over from the box before VulFouten, so that the checks run with the current choice.
  IndienerZonderBecon = cbxZonderBecon->Checked();
  VulFouten();
  const TKantoorGegevens& k = KantoorGegevens;
  const bool vpbOfIb = soort_ != VerzendSoortToeslag;
  // These labels apply to VA IB and VA VPB only. Each shows while its own number is invalid, and
  // both go when the sender declares to have none. With an invalid office number and a valid
  // contact number only the first shows, and neither does once the box is ticked.
  lblKantoorBeconCheck->SetVisible(vpbOfIb && !Geldig(k.BeconNummer));
  lblMakerBeconCheck->SetVisible(vpbOfIb && !Geldig(k.ContactBecon));
  if (vpbOfIb) {
    if (IndienerZonderBecon) {
      lblKantoorBeconCheck->SetVisible(false);
      lblMakerBeconCheck->SetVisible(false);
    }
    cbxZonderBecon->SetVisible(!(Geldig(k.BeconNummer) && Geldig(k.ContactBecon)));
  }
}

void TdlgVaVerzend::cbxZonderBeconClick() {
  IndienerZonderBecon = cbxZonderBecon->Checked();
  BestandGewijzigd = true;
  Bereken();
}

void TdlgVaVerzend::cbxVerzendDatPrintenClick() { WilVerzendDatum = cbxVerzendDatPrinten->Checked(); }

void TdlgVaVerzend::BepaalHelpOnderwerp() {
  // Only the allowances set a topic here; for the other kinds HelpOnderwerp keeps its value.
  if (soort_ == VerzendSoortToeslag) HelpOnderwerp = ToeslagHelp;
}

void TdlgVaVerzend::bbHelpClick() {
  BepaalHelpOnderwerp();
  TKorDlgForm::ToonHelp();
}

void TdlgVaVerzend::KleurBeconKantoorCel(TObject*, int, int, TColor& kleur) {
  const std::string kantoor = Trim(KantoorGegevens.BeconNummer);
  const std::string contact = Trim(KantoorGegevens.ContactBecon);
  // For VA VPB and the allowances the cell is always coloured. For VA IB it is coloured only when
  // both numbers are equal after trimming and not blank, which includes a number lent by
  // initialiseer. Otherwise the colour passed in stays.
  if (soort_ != VerzendSoortVaIb || (!kantoor.empty() && kantoor == contact)) kleur = BeconKleur;
}

void TdlgVaVerzend::sbVaMakenClick() {
  bool gelukt = false;
  {
    // The cover sheet is off while the messages are built. The block ends before the result is
    // handled, so the user's choice is back before another window opens.
    TVoorbladTerug voorblad;
    MetNAWVoorblad = "n";
    lblWatGebeurt->SetCaption("Bezig....");
    try {
      if (soort_ == VerzendSoortVaIb) gelukt = MaakVaIbXbrl();
      else if (soort_ == VerzendSoortVaVpb) gelukt = MaakVpbVaXbrl();
      else gelukt = MaakToeslagBerichten();
    } catch (...) {
      // Clears the busy text, which would otherwise stay on the screen, and passes the error on.
      lblWatGebeurt->SetCaption("");
      throw;
    }
  }
  if (!gelukt) {
    lblWatGebeurt->SetCaption("");
    return;
  }
  if (!cbxStartZendra->Checked()) {
    lblWatGebeurt->SetCaption(soort_ == VerzendSoortToeslag ? "Bestand(en) in Zendra gezet" : "Bestand in Zendra gezet");
    return;
  }
  lblWatGebeurt->SetCaption("");
  TKorHoofdForm* h = HoofdVenster();
  // The module's window needs both a loaded module and a main window to open it; if either is
  // absent, the list of files to send is shown instead.
  if (ZendraDLL().Geladen() && h) h->ToonZendraVenster(0, 0);
  else ToonTeVerzendenAangiften();
}

void TdlgVaVerzend::bbPrintClick() {
  if (!cbxRtf->Checked()) {
    if (soort_ == VerzendSoortVaIb) {
      // The pointer starts as null; its type tells DoeModaleDialoog which form to open.
      TfrmVASchermAfVOL* f = nullptr;
      DoeModaleDialoog(f, nullptr);
    } else if (soort_ == VerzendSoortVaVpb) {
      TfrmVaVpbSchermAf* f = nullptr;
      DoeModaleDialoog(f, nullptr);
    } else {
      TfrmToeslagSchermAfVOL* f = nullptr;
      DoeModaleDialoog(f, nullptr);
    }
    return;
  }
  const int bewaardeWijdte = TitelWijdte;
  const std::string bestand = RtfTijdelijkBestand();
  // Restores the title width and deletes the temporary file on every way out, also after an
  // exception. The form of remove with an error code reports a file system error instead of
  // throwing, which matters because an exception leaving a destructor would end the program.
  struct THerstel {
    int wijdte;
    std::string bestand;
    ~THerstel() {
      std::error_code fout;
      std::filesystem::remove(bestand, fout);
      TitelWijdte = wijdte;
    }
  } herstel{bewaardeWijdte, bestand};
  TitelWijdte = 95;
  UitvoerSoort = uvRtf;
  UitvoerBestand = bestand;
  // Emptied before the export, so that documents left from an earlier one are not shown with the
  // new ones.
  WinRtf.VerwijderDocumenten();
  WinRtf.ZetNaarBestand(false);
  bool gemaakt = false;
  if (soort_ == VerzendSoortVaIb) gemaakt = ExporteerVaIbRtf();
  else if (soort_ == VerzendSoortVaVpb) gemaakt = ExporteerVaVpbRtf();
  else gemaakt = ExporteerToeslagRtf();
  // herstel deletes the file only after this call returns, so it still exists while the documents
  // are opened.
  if (gemaakt) ToonEditorDocumenten(0, false);
}

void TdlgVaVerzend::bbUitInstHuidiGebrClick() {
  // The office dialog needs a storage area, so the user picks one first if there is none. A blank
  // choice, or no settings object to ask, ends the method here with KantoorMap unchanged.
  if (!BestaatOpslaggebied(KantoorMap, false)) {
    std::string map;
    TKorHoofdInstellingen* instellingen = HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr;
    if (instellingen) instellingen->KiesMap(map, "Dir_Kantoor", "Opslaggebied kantoornaam");
    if (Trim(map).empty()) return;
    KantoorMap = map;
  }
  TdlgKantoor* dlg = nullptr;
  DoeModaleDialoog(dlg, nullptr);
  // Run again as a whole, because the office dialog can have changed names, addresses and Becon
  // numbers: the labels, the warnings and the lending of the number are all worked out anew.
  initialiseer(data_);
  UpdateScherm();
}

bool TdlgVaVerzend::CloseQuery() {
  // A refusal by the base class ends the method before anything is written, and the dialog still
  // counts as open.
  if (!TKorDlgForm::CloseQuery()) return false;
  if (TTressomaINI* ini = Ini()) {
    ini->WriteInteger(ini->pc_SectieNaam, "NAWVanBoven", NAWVanBoven);
    ini->WriteInteger(ini->pc_SectieNaam, "NAWVanLinks", NAWVanLinks);
    ini->WriteBool(ini->pc_SectieNaam, "WilVerzendDatum_VA", WilVerzendDatum);
  }
  // Must come before SchrijfKantoorEnVoorkeuren, or the office's number would be stored as the
  // contact's own.
  if (beconGeleend_) {
    KantoorGegevens.ContactBecon = "";
    beconGeleend_ = false;
  }
  SchrijfKantoorEnVoorkeuren();
  VerzendDialoogOpen = false;
  return true;
}

int ToonVaVerzendDialoog(int32_t verzendSoort) {
  // The dialog receives the address of this local and keeps it in data_. It stays valid because
  // both routes below run the dialog modally and return only after it has closed.
  int32_t soort = verzendSoort;
  if (TKorHoofdForm* h = HoofdVenster()) {
    TdlgVaVerzend* dlg = nullptr;
    return h->DoeModaleDialoog(dlg, &soort);
  }
  // Without an owner nothing else frees this dialog, so it is freed here after a normal end as
  // well as after an exception, which then goes on to the caller.
  auto* dlg = Create<TdlgVaVerzend>(nullptr);
  int resultaat = 0;
  try {
    dlg->SetData(&soort);
    resultaat = dlg->ShowModal();
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  return resultaat;
}
