/*
 * Builds the sender panel for the extension dialogs and ties it to the global KantoorGegevens.
 * Maak has to come first, because the other methods use the controls it creates without checking
 * them. Koppel then binds the three fields, while the warning marks and the contact lines are
 * refreshed only when ZetMarkeringen and ZetContact are called. PasUitstelContactAan stands apart
 * from the panel and can serve as the action behind its contact button.
 */
#include "mainwindow/bestand/UitstelKantoorPaneel.h"

#include <string>

#include "controls/ControlBouw.h"
#include "filing/uitstel/UitstelInzender.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/tables/NummerControles.h"

using namespace platform;

namespace {

// A cell sizes itself to the characters it shows: the number cells show a
// BECON number (6 digits) or a BSN/Fi-number (9) with room to spare, so the
// note beside them stays clear.
TKolomGrid* Cel(TWinControl* ouder, const char* naam, int x, int y, int breedte) {
  TKolomGrid* g = controlbouw::Cel(ouder, naam, x, y, breedte, 24, valTekst, 12);
  // It holds the 50 characters of the office data.
  g->Kolom(0).SetMaxIntikLengte(50);
  return g;
}

}  // namespace

void TUitstelKantoorPaneel::Maak(TWinControl* ouder, int x, int y, std::function<void()> contactAanpassen) {
  pnlKantoorUitstel = MaakMetTekst<TKorPanel>(ouder, "pnlKantoorUitstel", "", x, y, 560, 196);
  TKorPanel* p = pnlKantoorUitstel;
  controlbouw::LabelVast(p, "lblGegevensInzender", "Gegevens inzender (worden meegezonden)", 8, 4, 300);
  controlbouw::LabelVast(p, "lblKantoornaam", "Kantoornaam", 8, 28, 150);
  clUitstelKantoornaam = Plaats<TCalcLabel>(p, "clUitstelKantoornaam");
  clUitstelKantoornaam->SetHetType(valTekst);
  clUitstelKantoornaam->SetMaxLength(50);
  clUitstelKantoornaam->SetBounds(200, 28, 300, 16);
  controlbouw::LabelVast(p, "lblBeconnummer", "Beconnummer ", 8, 54, 150);
  kgUitstelBeconNrInzender = Cel(p, "kgUitstelBeconNrInzender", 200, 50, 100);
  lblBeconNietCorrect = controlbouw::LabelVast(p, "lblBeconNietCorrect", "<< BECON nummer niet correct ", 316, 54, 200);
  lblBeconNietCorrect->SetLabelOpmaak(loAlarm);
  controlbouw::LabelVast(p, "lblBsnInzender1", "BSN of Fi-nummer van de contact-", 8, 80, 186);
  controlbouw::LabelVast(p, "lblBsnInzender2", "persoon OF van uw bedrijf", 8, 96, 186);
  kgUitstelBSNInzender = Cel(p, "kgUitstelBSNInzender", 200, 80, 100);
  lblBsnNietCorrect = controlbouw::LabelVast(p, "lblBsnNietCorrect", "<< BSN of Fi-nummer niet correct ", 316, 84, 200);
  lblBsnNietCorrect->SetLabelOpmaak(loAlarm);
  controlbouw::LabelVast(p, "lblContact", "Contactpersoon", 8, 120, 150);
  lblContactNaam = controlbouw::LabelVast(p, "lblContactNaam", "", 200, 120, 350);
  controlbouw::LabelVast(p, "lblTelefoon", "Telefoon", 8, 140, 150);
  lblContactTelefoon = controlbouw::LabelVast(p, "lblContactTelefoon", "", 200, 140, 170);
  bbUitInstHuidiGebr =
      controlbouw::Knop(p, "bbUitInstHuidiGebr", "* Contact aanpassen", 380, 136, 160, std::move(contactAanpassen));
  controlbouw::LabelVast(p, "lblVerzendenVia", "Verzenden via", 8, 168, 150);
  controlbouw::LabelVast(p, "lblDigipoort", "DIGIPOORT", 200, 168, 150);
}

void TUitstelKantoorPaneel::Koppel() {
  // A reference, not a copy: the controls must be bound to the fields of the global record, which
  // ZetMarkeringen and ZetContact read as well.
  TKantoorGegevens& k = KantoorGegevens;
  KoppelCalcLabelString(*clUitstelKantoornaam, k.KantoorNaam1);
  KoppelGridCelString(0, 0, *kgUitstelBSNInzender, k.BsnOfFiUitstel);
  KoppelGridCelString(0, 0, *kgUitstelBeconNrInzender, k.ContactBecon);
}

void TUitstelKantoorPaneel::ZetMarkeringen() {
  // The Becon number is reduced to its digits before the test, so separators typed in it do not
  // raise the mark. The fiscal number below is tested as it stands.
  lblBeconNietCorrect->SetVisible(!IsGeldigBeconNummer(AlleenCijfers(KantoorGegevens.ContactBecon)));
  lblBsnNietCorrect->SetVisible(!IsGeldigFiNummer(KantoorGegevens.BsnOfFiUitstel));
}

void TUitstelKantoorPaneel::ZetContact() {
  lblContactNaam->SetCaption(UitstelContactNaamTekst());
  lblContactTelefoon->SetCaption(KantoorGegevens.ContactTelefoon);
}

bool PasUitstelContactAan(TKorDlgForm& dialoog) {
  // Written before the folder check and the dialog, so that changes held in KantoorGegevens are
  // handed over first.
  SchrijfKantoor();
  if (!BestaatOpslaggebied(KantoorMap, false)) {
    // The choice is made on a copy, and KantoorMap changes only once the result is not blank. The
    // settings hook may be absent or return null; the copy then keeps the present folder name, and
    // a name that is not blank still lets the dialog open.
    std::string map = KantoorMap;
    THoofdvensterHaken& h = HoofdvensterHaken();
    if (TKorHoofdInstellingen* inst = h.Instellingen ? h.Instellingen() : nullptr)
      inst->KiesMap(map, "Dir_Kantoor", "Opslaggebied kantoornaam");
    // A name of blanks only counts as empty, and false tells the caller that no dialog was opened.
    if (Trim(map).empty()) return false;
    KantoorMap = map;
  }
  TdlgKantoor* kantoor = nullptr;
  dialoog.DoeModaleDialoogZonderData(kantoor);
  // True says only that the dialog was shown; its modal result is not passed on.
  return true;
}
