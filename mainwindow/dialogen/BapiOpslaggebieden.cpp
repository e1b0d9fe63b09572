/*
 * Lets the user view and change six storage areas of the Zendra module and saves them in the
 * settings. FormShow loads the stored folders, the buttons and check boxes change them, and
 * bbOkClick checks, writes and reloads them. The working values are in velden_, indexed by area
 * like the controls in Gebieden; an empty entry means no usable folder. Folder changes go through
 * ToonMap, directly or through ToonDataMap and ToonUitMap, which carry a change on to the areas
 * that depend on it. ZetControls then derives what is visible and enabled from the boxes and the
 * rights on the network settings file.
 */
#include "mainwindow/dialogen/BapiOpslaggebieden.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "controls/MaakKeuze.h"
#include "controls/ZoekDirs.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Stations.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "platform/Help.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {

constexpr const char* kVoorAlle = "Instellen voor alle gebruikers (opslaan in TressomaNetwerk.ini)";
constexpr const char* kPrive = "Dit opslaggebied is niet toegankelijk voor andere gebruikers";

TNewLabel* Label(TCustomForm* f, const char* naam, const std::string& tekst, int x, int y, int w) {
  return controlbouw::LabelVast(f, naam, tekst, x, y, w);
}

TKorSpeedButton* Knop(TCustomForm* f, const char* naam, const std::string& tekst, int x, int y,
                      std::function<void()> klik) {
  auto* k = MaakMetTekst<TKorSpeedButton>(f, naam, tekst, x, y, 80, 22);
  k->OnClick = [klik](TObject*) { klik(); };
  return k;
}

TCheckBox* Vak(TCustomForm* f, const char* naam, const std::string& tekst, int x, int y, int w,
               std::function<void()> klik) {
  auto* c = MaakMetTekst<TCheckBox>(f, naam, tekst, x, y, w, 18);
  c->OnClick = [klik](TObject*) { klik(); };
  return c;
}

// The module's default folders below the data area.
std::string EdifactVan(const std::string& data) { return ZendraPad(data, "Verzenden/EDIfact/"); }
std::string EkaVan(const std::string& data) { return ZendraPad(data, "EKA/"); }
std::string VerslagVan(const std::string& data) { return ZendraPad(data, "Verzendverslagen/"); }

}  // namespace

// Builds the controls in code, without filling in any folder; that waits for FormShow. The named
// members are set only after the loop has made the six rows.
TfrmBapiOpslaggebieden::TfrmBapiOpslaggebieden(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmBapiOpslaggebieden");
  SetCaption("Opslaggebieden Zendra");
  SetBorderStyle(bsDialog);
  SetClientWidth(680);
  SetClientHeight(560);

  struct TOntwerp {
    const char *kop, *kopTekst, *map, *knop, *vak, *prive;
  };
  // Rows are tied to areas by position only: the loop stores row g in Gebieden[g], and the named
  // members later fetch it by gData, gUit and so on. Table, handlers and the Gebied values must
  // therefore keep the same order.
  const TOntwerp ontwerp[gAantal] = {
      {"LKopZendra", "Opslaggebied gegevens Zendra", "LZendra", "sbZendra", "cbxZendra", "LprivateDirZendra"},
      {"LKopVerzBest", "Opslaggebied te verzenden bestanden", "LDirVerzBest", "sbVerzBest", "cbxVerzBest",
       "LprivateDirVerzBest"},
      {"LkopOntvBest", "Opslaggebied ontvangstbevestigingen Webservice", "LDirOntvBest", "sbOntvBest", "cbxOntvBest",
       "LprivateDirOntvBest"},
      {"LKopProgs", "Opslaggebied programmabestanden Zendra", "LDirProgs", "sbProgs", "cbxProgs", "LPRivateDirprogs"},
      {"LkopWebBest", "Opslaggebied verzendbestanden Webservice", "LDirWebBest", "sbWebbest", "cbxWebBest",
       "LprivateDirWebBest"},
      {"LkopVerzVers", "Opslaggebied verzendverslagen Webservice", "LDirVerzVers", "sbVerzVers", "cbxVerzVers",
       "LprivateDirVerzVers"},
  };
  const std::function<void()> wijzig[gAantal] = {
      [this] { sbZendraClick(); },  [this] { sbVerzBestClick(); }, [this] { sbOntvBestClick(); },
      [this] { sbProgsClick(); },   [this] { sbWebbestClick(); },  [this] { sbVerzVersClick(); }};
  for (int g = 0; g < gAantal; ++g) {
    // Each area takes 74 pixels: area 0 starts at 8, area 3 at 8 + 3 * 74 = 230. Inside it the
    // folder is 20 lower, the check box 40 and the warning 58.
    const int y = 8 + g * 74;
    TGebiedControls& c = Gebieden[g];
    const TOntwerp& o = ontwerp[g];
    c.Kop = Label(this, o.kop, o.kopTekst, 12, y, 400);
    c.Kop->SetLabelOpmaak(loKleineKop);
    c.Map = Label(this, o.map, "", 12, y + 20, 440);
    c.Wijzig = Knop(this, o.knop, "wijzigen...", 500, y + 16, wijzig[g]);
    // g is captured by value because the handler runs long after the loop variable is gone. The
    // data area has its own handler.
    c.VoorAlle = Vak(this, o.vak, kVoorAlle, 12, y + 40, 390, [this, g] {
      if (g == gData) cbxZendraClick();
      else cbxVoorAlleClick(static_cast<Gebied>(g));
    });
    c.Prive = Label(this, o.prive, kPrive, 12, y + 58, 440);
    c.Prive->SetLabelOpmaak(loAttentie);
    c.Prive->SetVisible(false);
  }
  // These members point to the controls made in the loop, not to new ones, so a change through
  // either name reaches the same control.
  LKopZendra = Gebieden[gData].Kop, LZendra = Gebieden[gData].Map, sbZendra = Gebieden[gData].Wijzig;
  cbxZendra = Gebieden[gData].VoorAlle, LprivateDirZendra = Gebieden[gData].Prive;
  LKopVerzBest = Gebieden[gUit].Kop, LDirVerzBest = Gebieden[gUit].Map, sbVerzBest = Gebieden[gUit].Wijzig;
  cbxVerzBest = Gebieden[gUit].VoorAlle, LprivateDirVerzBest = Gebieden[gUit].Prive;
  LkopOntvBest = Gebieden[gIn].Kop, LDirOntvBest = Gebieden[gIn].Map, sbOntvBest = Gebieden[gIn].Wijzig;
  cbxOntvBest = Gebieden[gIn].VoorAlle, LprivateDirOntvBest = Gebieden[gIn].Prive;
  LKopProgs = Gebieden[gProg].Kop, LDirProgs = Gebieden[gProg].Map, sbProgs = Gebieden[gProg].Wijzig;
  cbxProgs = Gebieden[gProg].VoorAlle, LPRivateDirprogs = Gebieden[gProg].Prive;
  LkopWebBest = Gebieden[gWeb].Kop, LDirWebBest = Gebieden[gWeb].Map, sbWebbest = Gebieden[gWeb].Wijzig;
  cbxWebBest = Gebieden[gWeb].VoorAlle, LprivateDirWebBest = Gebieden[gWeb].Prive;
  LkopVerzVers = Gebieden[gVerslag].Kop, LDirVerzVers = Gebieden[gVerslag].Map, sbVerzVers = Gebieden[gVerslag].Wijzig;
  cbxVerzVers = Gebieden[gVerslag].VoorAlle, LprivateDirVerzVers = Gebieden[gVerslag].Prive;

  // Shares cbxUitDirClick because that ends in ZetControls, where this box decides whether
  // cbxZendra can be used. cbxOpstarten does the same, as it helps decide whether the data area is
  // enabled.
  cbxZendralocal = Vak(this, "cbxZendralocal", "Uitsluitend voor huidige gebruiker (negeer  TressomaNetwerk.ini)", 240,
                       5, 430, [this] { cbxUitDirClick(); });
  sbZoekDirZendra = Knop(this, "sbZoekDirZendra", "Zoeken", 588, 24, [this] { sbZoekDirZendraClick(); });
  // The two switches stand on their area's heading row, right of the heading.
  cbxUitDir = Vak(this, "cbxUitDir", "Apart opslaggebied voor te verzenden bestanden gebruiken", 310, 8 + 1 * 74 - 3,
                  362, [this] { cbxUitDirClick(); });
  sbZoekDirProg = Knop(this, "sbZoekDirProg", "Zoeken", 588, 8 + 3 * 74 + 16, [this] { sbZoekDirProgClick(); });
  cbxWebDir = Vak(this, "cbxWebDir", "Apart opslaggebied voor verzenden via Webservice gebruiken", 310, 8 + 4 * 74 - 3,
                  362, [this] { cbxWebDirClick(); });
  cbxOpstarten = Vak(this, "cbxOpstarten", "Zendra kan worden gestart vanuit het huidige programma ", 12, 456, 400,
                     [this] { cbxUitDirClick(); });
  LGeenRechten = Label(this, "LGeenRechten", "Geen rechten op TressomaNetwerk.ini", 12, 480, 400);
  LGeenRechten->SetLabelOpmaak(loAlarm);
  LGeenRechten->SetVisible(false);
  LToelichting = Label(this, "LToelichting", "", 12, 500, 400);

  bbOk = Create<TKorBitBtn>(this);
  bbOk->SetName("bbOk");
  bbOk->SetParent(this);
  bbOk->SetCaption("OK");
  bbOk->SetDefault(true);
  bbOk->SetBounds(380, 524, 90, 26);
  bbOk->OnClick = [this](TObject*) { bbOkClick(); };
  bbCancel = Create<TKorBitBtn>(this);
  bbCancel->SetName("bbCancel");
  bbCancel->SetParent(this);
  bbCancel->SetCaption("Annuleren");
  bbCancel->Cancel = true;
  bbCancel->SetBounds(478, 524, 90, 26);
  bbCancel->OnClick = [this](TObject*) { bbCancelClick(); };
  bbHelp = Create<TKorBitBtn>(this);
  bbHelp->SetName("bbHelp");
  bbHelp->SetParent(this);
  bbHelp->SetCaption("Help");
  bbHelp->SetBounds(576, 524, 90, 26);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
}

void TfrmBapiOpslaggebieden::SetOpstarten(bool aan) { cbxOpstarten->SetChecked(aan); }
bool TfrmBapiOpslaggebieden::GetOpstarten() const { return cbxOpstarten->Checked(); }

// Tells whether an area's current setting is marked as coming from the network settings.
// ZetControls uses this to block the change button and bbOkClick to skip the write when that file
// is read-only.
bool TfrmBapiOpslaggebieden::VanNetwerk(Gebied g) const {
  const TZendraOpslag& o = ZendraOpslag();
  switch (g) {
    case gData: return o.NetBapiDir;
    case gUit: return o.NetUitDir;
    case gIn: return o.NetInDir;
    case gProg: return o.NetBapiDirProg;
    case gWeb: return o.NetWebDir;
    case gVerslag: return o.NetVerzendverslag;
    default: return false;
  }
}

// The warning shows only when a folder is meant for all users but is a personal one. For the data
// area it also stays hidden while the setting is for the current user only. It depends on both
// folder and box, so it is run again after a change of either.
void TfrmBapiOpslaggebieden::ToonPrive(Gebied g) {
  TGebiedControls& c = Gebieden[g];
  bool zien = c.VoorAlle->Checked() && IsPersoonlijkeMap(velden_[g]);
  if (g == gData) zien = zien && !cbxZendralocal->Checked();
  c.Prive->SetVisible(zien);
}

// Stores and shows a folder for one area. Only a folder accepted by OKdir reaches velden_;
// otherwise the entry is emptied and the label shows the reason, so later code can treat an empty
// entry as not usable. Exceptions end as label text and do not reach the caller.
void TfrmBapiOpslaggebieden::ToonMap(const std::string& map, Gebied g) {
  std::string& veld = velden_[g];
  TNewLabel* label = Gebieden[g].Map;
  const std::string pad = NaarUNCPadZonderBackslash(map);
  if (pad.empty()) {
    veld.clear();
    label->SetCaption("");
  } else {
    try {
      std::string melding;
      if (OKdir(pad, melding, false, false)) {
        // Kept in UNC form with a closing backslash; ToonDataMap relies on one fixed form when it
        // compares entries with the default folders.
        veld = MetBackslash(NaarUNCPad(pad));
        label->SetCaption(DisplayPath(veld) + " ");
        label->SetLabelOpmaak(loInfo);
      } else {
        veld.clear();
        label->SetCaption(melding);
        label->SetLabelOpmaak(loAttentie);
      }
    } catch (const std::exception& e) {
      veld.clear();
      label->SetCaption(e.what());
      label->SetLabelOpmaak(loAlarm);
    }
  }
  ToonPrive(g);
}

void TfrmBapiOpslaggebieden::ToonUitMap(const std::string& map) {
  ToonMap(map, gUit);
  // Without its own folder the web area follows the send area. It gets the stored entry and not
  // the argument, so a refused send folder empties the web area as well.
  if (!cbxWebDir->Checked()) ToonMap(velden_[gUit], gWeb);
}

// Changes the data area and moves along the folders that were still at their default below the old
// one. For example, a received-files folder equal to EkaVan(oud) is emptied and then filled with
// EkaVan of the new area, while a folder chosen elsewhere is kept. The comparison must come before
// ToonMap replaces the old value.
void TfrmBapiOpslaggebieden::ToonDataMap(const std::string& map) {
  const std::string oud = velden_[gData];
  if (!oud.empty()) {
    // The old data area's own folders go with it.
    if (velden_[gUit] == EdifactVan(oud)) ToonUitMap("");
    if (velden_[gIn] == EkaVan(oud)) ToonMap("", gIn);
    if (velden_[gVerslag] == VerslagVan(oud)) ToonMap("", gVerslag);
  }
  ToonMap(map, gData);
  const std::string data = velden_[gData];
  // If the new data area is refused there is nothing to derive defaults from, and the folders
  // emptied above stay empty.
  if (data.empty()) return;
  // With the separate send folder switched off the default is set again in any case; with it
  // switched on, only when the entry is empty.
  if (!cbxUitDir->Checked() || velden_[gUit].empty()) ToonUitMap(EdifactVan(data));
  if (velden_[gIn].empty()) ToonMap(EkaVan(data), gIn);
  if (velden_[gVerslag].empty()) ToonMap(VerslagVan(data), gVerslag);
}

// Recomputes visibility and enabling from scratch, so it can be called after any change. The
// general rules come first and the limits of a read-only network file last, because those must
// override what was enabled before. It does nothing until the form has been loaded.
void TfrmBapiOpslaggebieden::ZetControls() {
  if (!getoond_) return;
  for (TGebiedControls& c : Gebieden) c.VoorAlle->SetVisible(netBestaat_);
  cbxZendralocal->SetVisible(netBestaat_ && lokaalMag_);
  cbxUitDir->SetEnabled(true);
  cbxWebDir->SetEnabled(true);
  auto zetGebied = [this](Gebied g, bool aan) {
    TGebiedControls& c = Gebieden[g];
    for (TControl* k : {static_cast<TControl*>(c.Kop), static_cast<TControl*>(c.Map),
                        static_cast<TControl*>(c.Wijzig), static_cast<TControl*>(c.VoorAlle)})
      k->SetEnabled(aan);
  };
  zetGebied(gUit, cbxUitDir->Checked());
  zetGebied(gWeb, cbxWebDir->Checked());
  zetGebied(gProg, true);
  sbZoekDirProg->SetEnabled(true);
  zetGebied(gIn, true);
  zetGebied(gVerslag, true);
  cbxOpstarten->SetVisible(true);
  // The data area is needed to start Zendra and also as the base of the send folder when that has
  // no folder of its own. Only with starting off and a separate send folder on is it disabled.
  const bool data = cbxOpstarten->Checked() || !cbxUitDir->Checked();
  zetGebied(gData, data);
  sbZoekDirZendra->SetEnabled(data);
  // A setting for the current user alone cannot also be meant for all users. This comes after
  // zetGebied, which would enable the box again.
  if (cbxZendralocal->Checked()) cbxZendra->SetEnabled(false);
  sbZendra->SetVisible(true);
  sbZoekDirZendra->SetVisible(!USeZendradatabase);
  LToelichting->SetCaption("");
  LGeenRechten->SetVisible(false);
  if (netBestaat_ && !netSchrijfbaar_) {
    LGeenRechten->SetVisible(true);
    for (int g = 0; g < gAantal; ++g) {
      Gebieden[g].VoorAlle->SetEnabled(false);
      // Only areas that come from the network file lose their change button; an area from the
      // user's own settings can still be changed, but not turned into a network setting.
      if (VanNetwerk(static_cast<Gebied>(g))) Gebieden[g].Wijzig->SetEnabled(false);
    }
    if (ZendraOpslag().NetUitDir && HeeftUitDir()) cbxUitDir->SetEnabled(false);
    if (ZendraOpslag().NetWebDir && HeeftWebDir()) cbxWebDir->SetEnabled(false);
  }
}

void TfrmBapiOpslaggebieden::DoShow() {
  TKorDlgForm::DoShow();
  FormShow();
}

void TfrmBapiOpslaggebieden::FormShow() {
  try {
    // With an empty data entry ToonDataMap has no old area to compare with and simply fills in the
    // new one.
    for (Gebied g : {gData, gProg, gUit, gWeb, gIn}) {
      velden_[g].clear();
      Gebieden[g].Map->SetCaption("");
    }
    std::string melding;
    if (!HaalZendradirsUitINI(melding)) MeldFout("Fout bij ophalen opslaggebieden Zendra\r\n" + melding);
    const TZendraOpslag& o = ZendraOpslag();
    netBestaat_ = o.NetwerkIniBestaat;
    netSchrijfbaar_ = false;
    if (netBestaat_) ControleerTressomaNetWerkINI(HaalNetwerkIniMap() + "TressomaNetwerk.ini", netBestaat_, netSchrijfbaar_);
    // The boxes are set before the folders because ToonDataMap, ToonUitMap and ToonPrive read them
    // to decide what follows what and whether a warning shows.
    cbxUitDir->SetChecked(HeeftUitDir());
    cbxWebDir->SetChecked(HeeftWebDir());
    cbxZendralocal->SetChecked(o.LocalSettingsBapiDir);
    if (netBestaat_)
      for (int g = 0; g < gAantal; ++g) Gebieden[g].VoorAlle->SetChecked(VanNetwerk(static_cast<Gebied>(g)));
    // Only a known version before Windows 2000; the unknown code 0 keeps the box.
    const int versie = BepaalWindowsVersie();
    lokaalMag_ = !(versie >= 1 && versie < 7);
    cbxZendralocal->SetVisible(lokaalMag_);
    if (!lokaalMag_) cbxZendralocal->SetChecked(false);
    // The data area goes first, since it fills dependent folders with defaults. The stored folders
    // set further down then replace those defaults; the other way round, defaults could overwrite
    // stored choices.
    ToonDataMap(HaalBapiDir());
    if (!IsZendraInstantieMap(HaalBapiDir()))
      ToonMelding("Het opslaggebied gegevens Zendra zoals dit in \r\nhet instellingenbestand is opgeslagen is niet "
                  "teruggevonden bij de \r\ndoor Zendra database gebruikte opslaggebieden.\r\n\r\nKlik hier bij "
                  "Opslaggebied gegevens Zendra \r\nop Wijzigen en kies een ander opslaggebied; \r\nOf open Zendra "
                  "database, ga in het menu Instatantie naar \r\nHuidige instantie aanpassen en wijzig daar het "
                  "opslaggebied. ",
                  mtWarning, mbOKOnly, 0);
    ToonMap(HaalBapiDirProg(), gProg);
    ToonUitMap(HaalTeVerzendenDir());
    // Comes after ToonUitMap, which may just have given the web area the send folder; the stored
    // web folder has the last word.
    ToonMap(HaalWebDir(), gWeb);
    ToonMap(HaalInDir(), gIn);
    ToonMap(HaalVerzendverslagDir(), gVerslag);
    // Set once everything is loaded. On a first showing the handlers of the two separate-folder
    // boxes return early until now, so they cannot replace a folder halfway through loading.
    getoond_ = true;
    ZetControls();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij tonen scherm Opslaggebieden Zendra:\r\n") + e.what());
  }
}

// Asks for a folder and returns true only for an existing storage area. On cancel, an invalid
// folder or an error nieuw still holds the current folder. A valid choice also sets gekozen_,
// which makes Annuleren ask for confirmation.
bool TfrmBapiOpslaggebieden::ChangeDir(const std::string& titel, const std::string& huidig, std::string& nieuw,
                                       const std::string& standaard) {
  nieuw = huidig;
  try {
    // The dialog opens at the current folder, or at the default when the area is empty.
    std::string map = huidig.empty() ? standaard : huidig;
    if (!VraagDir(titel, map, standaard)) return false;
    if (BestaatOpslaggebied(map, false)) {
      nieuw = map;
      gekozen_ = true;
      return true;
    }
    ToonMelding("Ongeldig opslaggebied:\r\n" + map, mtWarning, mbOKOnly, 0);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ChangeDir:\r\n") + e.what());
  }
  return false;
}

void TfrmBapiOpslaggebieden::sbZendraClick() {
  if (USeZendradatabase) {
    KiesZendraInstantie();
    return;
  }
  std::string nieuw;
  if (ChangeDir("Opslaggebied Zendra", velden_[gData], nieuw, HaalBapiDir())) ToonDataMap(nieuw);
}

void TfrmBapiOpslaggebieden::KiesZendraInstantie() {
  TdlgComboKeuze* dlg = nullptr;
  try {
    TStringList instanties;
    // Without a readable list of instances the user picks a folder in the ordinary way. dlg is
    // still null here, so returning early leaves nothing to free.
    if (!IniReadZendrainstanties(instanties)) {
      std::string nieuw;
      if (ChangeDir("Opslaggebied Zendra", velden_[gData], nieuw, HaalBapiDir())) ToonDataMap(nieuw);
      return;
    }
    dlg = Create<TdlgComboKeuze>(this);
    dlg->SetCaption("Wijzigen instantie Zendra (database versie)");
    dlg->ZetTitel("Opslaggebied instantie:");
    dlg->ZetToelichting("Om het opslaggebied van een instantie te wijzigen,\r\nopen Zendra,\r\nga naar Instantie -> "
                        "aanpassen huidige instantie...,\r\nen wijzig het Opslaggebied gegevens. ");
    for (int i = 0; i < instanties.Count(); ++i) dlg->Keuzes.Add(instanties[i]);
    // The entry is in UNC form, so it is converted to the display form with a closing backslash
    // before it is looked up among the choices.
    dlg->ZetKeuze(MetBackslash(DisplayPath(velden_[gData])));
    if (dlg->ShowModal() == mrOk && dlg->ComboBox1->ItemIndex() >= 0) {
      std::string keuze;
      dlg->GeefKeuze(keuze);
      gekozen_ = true;
      ToonDataMap(keuze);
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in KiesZendraInstantie: \r\n") + e.what());
  }
  // Also reached after a caught error; dlg is null when the failure came before the dialog was
  // created.
  if (dlg) platform::Free(dlg);
}

void TfrmBapiOpslaggebieden::sbProgsClick() {
  const std::string vorige = velden_[gProg];
  std::string nieuw;
  if (!ChangeDir("Opslaggebied programmabestanden Zendra", vorige, nieuw, HaalBapiDirProg())) return;
  // The new folder is shown first so that the test below works on the converted and accepted
  // entry. If the program file is not in it, the previous folder is put back.
  ToonMap(nieuw, gProg);
  const std::string programma = ZendraPad(velden_[gProg], ZendraProgrammaNaam());
  if (velden_[gProg].empty() || !BestaatBestand(programma)) {
    ToonMelding("Bestand niet gevonden:\r\n" + (velden_[gProg].empty() ? ZendraProgrammaNaam() : programma), mtError,
                mbOKOnly, 0);
    ToonMap(vorige, gProg);
  }
}

// Shared by four of the change buttons. Choosing the root of a drive or share gives a message,
// after which the previous folder is shown again.
void TfrmBapiOpslaggebieden::KiesMapBuitenRoot(Gebied g, const std::string& titel, const std::string& standaard) {
  const std::string vorige = velden_[g];
  std::string nieuw;
  if (!ChangeDir(titel, vorige, nieuw, standaard)) return;
  if (IsStationsRoot(nieuw)) {
    ToonMelding("U kunt niet de root kiezen als opslaggebied", mtWarning, mbOKOnly, 0);
    nieuw = vorige;
  }
  // The send area needs ToonUitMap so that a web area without its own folder changes with it.
  if (g == gUit) ToonUitMap(nieuw);
  else ToonMap(nieuw, g);
}

void TfrmBapiOpslaggebieden::sbVerzBestClick() {
  KiesMapBuitenRoot(gUit, "Opslaggebied met Zendra te verzenden bestanden", HaalTeVerzendenDir());
}
void TfrmBapiOpslaggebieden::sbVerzVersClick() {
  KiesMapBuitenRoot(gVerslag, "Opslaggebied verzendverslagen tbv Zendra", HaalTeVerzendenDir());
}
void TfrmBapiOpslaggebieden::sbWebbestClick() {
  KiesMapBuitenRoot(gWeb, "Opslaggebied verzenden bestanden via Webservice", HaalWebDir());
}
void TfrmBapiOpslaggebieden::sbOntvBestClick() {
  KiesMapBuitenRoot(gIn, "Opslaggebied met Zendra ontvangen bestanden", HaalInDir());
}

void TfrmBapiOpslaggebieden::sbZoekDirProgClick() {
  auto* zoek = Create<TfrmZoekDirs>(this);
  try {
    zoek->SetCaption("Zoeken programmabestanden Zendra");
    zoek->ZetZoekBestand(ZendraProgrammaNaam());
    zoek->ZoekOmschrijving = "Zendra";
    std::string map;
    if (zoek->ShowModal() == mrOk) zoek->GeefGekozenMap(map);
    // map stays empty when the search is cancelled, and then the current folder is left as it was.
    if (!map.empty()) {
      gekozen_ = true;
      ToonMap(map, gProg);
    }
  } catch (...) {
    // The search form is freed on the error path as well, before the exception goes on.
    platform::Free(zoek);
    throw;
  }
  platform::Free(zoek);
}

void TfrmBapiOpslaggebieden::sbZoekDirZendraClick() {
  auto* zoek = Create<TfrmZoekDirs>(this);
  try {
    zoek->SetCaption("Zoeken instantie Zendra (Veltra)");
    zoek->ZetZoekBestand("Params.bpi");
    zoek->ZoekOmschrijving = "Zendra";
    std::string map;
    if (zoek->ShowModal() == mrOk) zoek->GeefGekozenMap(map);
    // The parameter file lies in a folder of the data area.
    if (!map.empty()) {
      gekozen_ = true;
      // The search returns the folder holding the parameter file. With its closing backslash
      // removed that folder is the last part of the path, so MapVanPad gives the folder above it,
      // which is the data area.
      ToonDataMap(MapVanPad(ZonderBackslash(NaarUNCPad(map))));
    }
  } catch (...) {
    platform::Free(zoek);
    throw;
  }
  platform::Free(zoek);
}

void TfrmBapiOpslaggebieden::cbxUitDirClick() {
  if (!getoond_) return;
  // Switching the separate folder off returns the send area to its default below the data area.
  // Switching it on keeps the present folder as a starting point.
  if (!cbxUitDir->Checked() && !velden_[gData].empty()) ToonUitMap(EdifactVan(velden_[gData]));
  ZetControls();
}

void TfrmBapiOpslaggebieden::cbxWebDirClick() {
  if (!getoond_) return;
  // Switching it off makes the web area equal to the send area again, or to the send folder from
  // the settings when that entry is empty.
  if (!cbxWebDir->Checked()) ToonMap(velden_[gUit].empty() ? HaalTeVerzendenDir() : velden_[gUit], gWeb);
  ZetControls();
}

void TfrmBapiOpslaggebieden::cbxZendraClick() { ToonPrive(gData); }

void TfrmBapiOpslaggebieden::cbxVoorAlleClick(Gebied g) { ToonPrive(g); }

// Refuses at the first shortcoming with one message. The program folder is required only when
// Zendra may be started from here, the received-files folder only without the Zendra database, and
// the send and web folders only when their own box is ticked. The data area is required in every
// case.
bool TfrmBapiOpslaggebieden::OkControles() {
  auto weiger = [](const char* tekst) {
    ToonMelding(tekst, mtWarning, mbOKOnly, 0);
    return false;
  };
  if (velden_[gProg].empty() && cbxOpstarten->Checked())
    return weiger("Opslaggebied programmabestanden Zendra niet opgegeven");
  if (velden_[gData].empty()) return weiger("Opslaggebied gegevens Zendra niet opgegeven");
  if (velden_[gIn].empty() && !USeZendradatabase) return weiger("Opslaggebied ontvangen bestanden niet opgegeven");
  if ((velden_[gUit].empty() && cbxUitDir->Checked()) || (velden_[gWeb].empty() && cbxWebDir->Checked()))
    return weiger("Opslaggebied te verzenden bestanden niet opgegeven");
  return true;
}

// Checks first, then writes area by area, makes the folders that are needed and reloads the
// settings. The dialog closes with mrOk only at the end of that chain; a refusal or error leaves
// it open.
void TfrmBapiOpslaggebieden::bbOkClick() {
  try {
    if (!OkControles()) return;
    // An area set by the network file is written only when that file can be written; areas from
    // the user's own settings are written regardless.
    auto schrijven = [this](Gebied g) { return !VanNetwerk(g) || netSchrijfbaar_; };
    if (schrijven(gData)) {
      if (cbxZendralocal->Visible() && cbxZendralocal->Checked()) {
        TIniHouder ini = HaalIniBestand();
        ini->WriteString(kSectieBapi, "Bapi_DIR", NaarUNCPadZonderBackslash(velden_[gData]));
        ini->WriteBool(kSectieBapi, "LocalSettingsBapiDir", true);
        // The setting in memory is updated by hand here, because this branch writes the settings
        // file directly and HaalBapiDir is consulted further down.
        ZendraOpslag().BapiDir = NaarUNCPadZonderBackslash(velden_[gData]);
      } else {
        ZetBapiDir(velden_[gData], cbxZendra->Checked());
        TIniHouder ini = HaalIniBestand();
        // Removes the marker that the other branch writes, so the data area is no longer taken as
        // a setting for this user alone.
        ini->DeleteKey(kSectieBapi, "LocalSettingsBapiDir");
      }
    }
    if (schrijven(gProg)) ZetBapiDirProg(velden_[gProg], cbxProgs->Checked());
    // An unticked box stores an empty folder, meaning there is no separate one, even though the
    // screen shows the folder derived from another area. The web area below works the same way.
    if (schrijven(gUit)) ZetUitDir(cbxUitDir->Checked() ? velden_[gUit] : "", cbxVerzBest->Checked());
    if (schrijven(gWeb)) ZetWebDir(cbxWebDir->Checked() ? velden_[gWeb] : "", cbxWebBest->Checked());
    if (schrijven(gIn)) ZetInDir(velden_[gIn], cbxOntvBest->Checked());
    if (schrijven(gVerslag)) ZetDirVerzendverslag(velden_[gVerslag], cbxVerzVers->Checked());

    if (HaalBapiDir().empty()) throw Exception("Opslaggebied Zendra niet aangegeven.");
    std::string fout;
    // Folders that already exist are skipped; the first one that cannot be made ends the saving
    // with a message naming it.
    for (const std::string& map : {HaalTeVerzendenDir(), ZendraPad(HaalBapiDir(), "Status/")})
      if (!BestaatMap(map) && !MaakMappen(map, fout)) throw Exception("Kon opslaggebied niet maken:\r\n" + map + "\r\n" + fout);
    {
      TIniHouder ini = HaalIniBestand();
      if (ini.VanHoofdvenster()) ini->WriteBool(ini->pc_SectieNaam, "StartZendra", GetOpstarten());
    }
    std::string melding;
    // Reading everything back brings the settings in memory in line with what was written; if that
    // fails the user sees why and stays in the dialog.
    if (HaalZendradirsUitINI(melding)) SetModalResult(mrOk);
    else MeldFout(melding);
  } catch (const std::exception& e) {
    MeldFout(e.what());
  }
}

void TfrmBapiOpslaggebieden::bbCancelClick() {
  // The question comes only after a folder was picked in this dialog; answering no keeps it open.
  if (gekozen_ && ToonMelding("Wilt u dit scherm verlaten zonder de opslaggebieden te wijzigen?", mtConfirmation,
                              mbYesNo, 0) == mrNo)
    return;
  SetModalResult(mrCancel);
}

void TfrmBapiOpslaggebieden::bbHelpClick() { HelpTrefwoord("OpslaggebiedenZendra"); }

void InstalleerZendraOpslaggebieden() {
  // Puts the dialog behind a hook, so the caller needs no knowledge of the form class. opstarten
  // sets the start box beforehand and is changed only after OK. The form is freed on both the
  // normal and the error path and does not wait for its owner.
  HoofdvensterHaken().ZendraOpslaggebieden = [](TComponent* eigenaar, bool& opstarten) {
    auto* form = Create<TfrmBapiOpslaggebieden>(eigenaar);
    bool ok = false;
    try {
      form->SetOpstarten(opstarten);
      ok = form->ShowModal() == mrOk;
      if (ok) opstarten = form->GetOpstarten();
    } catch (...) {
      Free(form);
      throw;
    }
    Free(form);
    return ok;
  };
}
