/*
 * Takes the client record in Kad through its life on a screen: StartSubForm reads it, StapKlant
 * swaps it for a neighbour, Verlaatsubform writes it back. The private member genomen_ ties these
 * together by telling the leaving code whether there is a client to write. Differences between
 * screens are read from the Regel() row. HuidigeRij counts from 0 and the disk routines from 1,
 * hence the + 1 at each read and write.
 */
#include "screens/KlantSchermBasis.h"

#include "framework/VarList.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/Application.h"
#include "screens/core/Controles.h"
#include "screens/core/VaIbScherm.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

bool NotitieKnopZichtbaar(TqhHoofdForm& h) { return h.NotitieKnop && h.NotitieKnop->Visible(); }

}  // namespace

// Remembers the type as it now stands in Kad, so that TypeKlantVerlaten compares later edits with
// this value.
void TKlantSchermBasis::ResetScherm() {
  TQhSubForm::ResetScherm();
  if (Regel().OnthoudtSoort) onthoudenSoort_ = Kad.KlantSoort().Str();
}

void TKlantSchermBasis::ZetPagina(int32_t pagina) {
  TQhSubForm::ZetPagina(pagina);
  if (Regel().HertekenNaZetPagina && PaginaBoek()) PaginaBoek()->AlsBoek().Invalidate();
}

bool TKlantSchermBasis::PaginaGeldig(int32_t pagina) {
  // The table's rule on the client type comes first; the page base is asked only when that rule
  // allows the page.
  return PaginaToegestaan(Regel().Geldig, Kad.KlantSoort().Str()) && TQhSubForm::PaginaGeldig(pagina);
}

void TKlantSchermBasis::NaToonPagina() {
  TQhSubForm::NaToonPagina();
  if (!Regel().Sleutelhulp) return;
  if (TqhHoofdForm* h = QhHoofdForm()) h->ZetInfoLabel(0, KlantSchermSleutelhulp);
}

void TKlantSchermBasis::VoegTabToe(TStringList& lijst) {
  TqhHoofdForm* h = QhHoofdForm();
  if (!h || h->KlantSchermModus != 1 || !TabToegestaan(Regel().Tab, Kad.KlantSoort().Str())) return;
  TQhSubForm::VoegTabToe(lijst);
}

void TKlantSchermBasis::ToetsF7() {
  const TKlantSchermRegel& r = Regel();
  if (r.F7Scherm == TKlantScherm::Geen) return;
  if (TqhHoofdForm* h = QhHoofdForm()) h->NaarScherm(r.F7Scherm, r.F7Pagina);
}

// Both callers have checked the main window and obtained the lock before they come here. The notes
// file name follows from Kad, so the new client must already be read. StapKlant passes false
// because it has wiped the notes itself.
void TKlantSchermBasis::KlantGenomen(bool nieuweNotities) {
  TqhHoofdForm* h = QhHoofdForm();
  h->ZetLockStatus(true);
  HuidigBestand = KlantNotitieBestand(UitstelMap.Str(), Kad.FiscaalNummer().Str());
  if (nieuweNotities) h->WisNotities();
  h->NaOpenenSubForms();
}

void TKlantSchermBasis::StartSubForm(int32_t pagina) {
  TqhHoofdForm* h = QhHoofdForm();
  const TKlantSchermRegel& r = Regel();
  // Cleared first, so that every early return below leaves the screen marked as holding no client.
  genomen_ = false;
  if (r.VaIbOpen) VaIbSchermOpen = true;
  VoorStart();
  if (!h) {
    TQhSubForm::StartSubForm(pagina);
    return;
  }
  if (AantalKlantRecords == 0) {
    h->NaarScherm(TKlantScherm::Klantenlijst);
    return;
  }
  bool houden = false;
  // A one-time request: it is cleared as soon as it is seen, and honoured only while the lock is
  // still held. Otherwise the client is read again below.
  if (BehoudHuidigeKlant) {
    BehoudHuidigeKlant = false;
    houden = KlantGelocked;
  }
  if (!houden) {
    // The client still in Kad must be written before the next read overwrites it.
    h->SchrijfEnUnlockKlant();
    if (!LeesKadVanDisk(Kad, HuidigeRij + 1, true)) {
      h->ZetLockStatus(false);
      h->NaarScherm(TKlantScherm::Klantenlijst);
      ToonMelding(KlantInGebruikMelding, mtInformation, mbOKOnly, 0);
      return;
    }
    KlantGenomen(true);
  }
  genomen_ = true;
  if (r.OnthoudtSoort) onthoudenSoort_ = Kad.KlantSoort().Str();
  TQhSubForm::StartSubForm(pagina);
  NaStart();
  Application().HintHidePause = 10000;
  for (TAction* a : {h->AcVorigeKlant, h->acVolgendeklant}) a->SetVisible(true);
}

void TKlantSchermBasis::Verlaatsubform() {
  const TKlantSchermRegel& r = Regel();
  if (r.VaIbOpen) VaIbSchermOpen = false;
  TQhSubForm::Verlaatsubform();
  Application().HintHidePause = 2500;
  TqhHoofdForm* h = QhHoofdForm();
  // A screen whose entering was refused holds no client.
  if (!genomen_ || !h) return;
  // Cleared before the write, so that a second call does not write the client again.
  genomen_ = false;
  // The status is computed before SchrijfEnUnlockKlant, so that it goes to disk with the record.
  if (r.Status == TVerlaatStatus::StatusVelden) {
    TUitstelFoutSet fouten;
    BepaalStatusVelden(true, fouten);
  } else if (r.Status == TVerlaatStatus::VaStatus) {
    BepaalVaStatus(VaControles());
  }
  h->SchrijfEnUnlockKlant();
  if (NotitieKnopZichtbaar(*h)) h->VoorOpslaanSubForms();
  h->WisNotities();
}

void TKlantSchermBasis::NaKlantWissel() {
  VernieuwAfgeleid();
  DataGewijzigd();
}

// Moves one row and then past the types this screen skips. With five records, stepping forward
// from row 2 when row 3 is skipped ends on row 4, record 5. If row 4 is skipped too, the button
// goes off and row 2 is taken again.
void TKlantSchermBasis::StapKlant(int richting) {
  TqhHoofdForm* h = QhHoofdForm();
  if (!h || !MagKlantWisselen()) return;
  const TKlantSchermRegel& r = Regel();
  TAction* vorige = h->AcVorigeKlant;
  TAction* volgende = h->acVolgendeklant;
  vorige->SetEnabled(true);
  volgende->SetEnabled(true);
  if (NotitieKnopZichtbaar(*h)) h->VoorOpslaanSubForms();
  h->WisNotities();
  SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true);
  h->ZetLockStatus(false);
  const int32_t onthoudenRij = HuidigeRij;
  const int32_t laatste = AantalKlantRecords - 1;
  TAction* richtingActie = richting < 0 ? vorige : volgende;
  auto aanRand = [&] { return richting < 0 ? HuidigeRij <= 0 : HuidigeRij >= laatste; };
  if (!aanRand()) HuidigeRij += richting;
  if (aanRand()) richtingActie->SetEnabled(false);
  if (r.Overslaan != TOverslaRegel::Niets) {
    // Candidates are read without lock, so that clients merely passed over stay free for other
    // workstations.
    LeesKadVanDisk(Kad, HuidigeRij + 1, false);
    while (SlaKlantOver(r.Overslaan, Kad.KlantSoort().Str())) {
      if (aanRand()) {
        richtingActie->SetEnabled(false);
        HuidigeRij = onthoudenRij;
        break;
      }
      HuidigeRij += richting;
      LeesKadVanDisk(Kad, HuidigeRij + 1, false);
    }
  }
  if (LeesKadVanDisk(Kad, HuidigeRij + 1, true)) {
    KlantGenomen(false);
    if (r.OnthoudtSoort) onthoudenSoort_ = Kad.KlantSoort().Str();
    NaKlantWissel();
    return;
  }
  ToonMelding(KlantInGebruikMelding, mtInformation, mbOKOnly, 0);
  h->ZetLockStatus(false);
  HuidigeRij = onthoudenRij;
  // Kad still has to match the restored row, but the lock is gone, so this read is without lock
  // and genomen_ goes false to keep leaving from writing.
  LeesKadVanDisk(Kad, HuidigeRij + 1, false);
  if (r.OnthoudtSoort) onthoudenSoort_ = Kad.KlantSoort().Str();
  genomen_ = false;
  h->NaarScherm(TKlantScherm::Klantenlijst);
}

void TKlantSchermBasis::TypeKlantVerlaten() {
  const std::string nieuw = Kad.KlantSoort().Str();
  if (nieuw == onthoudenSoort_) return;
  if (ToonMelding(TypeKlantVeranderdVraag, mtConfirmation, mbYesNo, 0) != mrYes) {
    // The old type goes into Kad first; the screen and the derived texts are then refreshed from
    // it.
    Kad.KlantSoort() = onthoudenSoort_;
    ZetAllesOpScherm();
    VernieuwAfgeleid();
    return;
  }
  if (nieuw == "v" && Scherm() != TKlantScherm::VaVpb) {
    // The new type is put on disk before the other screen is opened; the lock is kept.
    SchrijfKadNaarDisk(Kad, HuidigeRij + 1, false);
    if (TqhHoofdForm* h = QhHoofdForm()) h->NaarScherm(TKlantScherm::VaVpb);
    return;
  }
  onthoudenSoort_ = nieuw;
  VernieuwAfgeleid();
}
