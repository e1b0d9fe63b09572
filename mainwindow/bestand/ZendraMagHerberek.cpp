/*
 * Runs a recalculation over all client records from a small dialog with one button for both start
 * and stop. ZetKnop keeps the button and the global HerberekenLoopt in step, and a click reads
 * that flag to decide which of the two is meant. Stopping is a request: the click sets
 * StopGevraagd, and the pass asks for it through a callback. HerberekenAlleRecords saves the held
 * client first and restores the dialog afterwards, also after an error.
 */
#include "mainwindow/bestand/ZendraMagHerberek.h"

#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/VoortgangsVenster.h"
#include "platform/core/StringList.h"
#include "screens/core/Controles.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/StatusHerberekening.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/record/KadRecord.h"

using namespace platform;

bool HerberekenLoopt = false;

TfrmZendraMagHerberek::TfrmZendraMagHerberek(TComponent* owner) : TForm(owner) {
  SetName("frmZendraMagHerberek");
  SetCaption("Herberekenen Uitstel- en VA status kolommen voor dit tabblad");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(190);

  etiToeli = Create<TKorEtiket>(this);
  etiToeli->SetName("etiToeli");
  etiToeli->SetParent(this);
  etiToeli->SetBounds(16, 12, 488, 48);

  lblAantHerBerek = Create<TNewLabel>(this);
  lblAantHerBerek->SetName("lblAantHerBerek");
  lblAantHerBerek->SetParent(this);
  lblAantHerBerek->SetCaption("Aantal herberekende klanten: ");
  lblAantHerBerek->SetBounds(16, 72, 488, 16);

  Gauge1 = Create<TProgressBar>(this);
  Gauge1->SetName("Gauge1");
  Gauge1->SetParent(this);
  Gauge1->SetBounds(16, 100, 488, 20);
  Gauge1->SetVisible(false);

  bbStartStop = Create<TKorBitBtn>(this);
  bbStartStop->SetName("bbStartStop");
  bbStartStop->SetParent(this);
  bbStartStop->SetCaption("Start");
  bbStartStop->SetBounds(16, 148, 100, 28);
  bbStartStop->OnClick = [this](TObject*) { bbStartStopClick(); };

  bbSluiten = Create<TKorBitBtn>(this);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(this);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->SetHint("Sluiten");
  bbSluiten->SetBounds(404, 148, 100, 28);
  bbSluiten->OnClick = [this](TObject*) { Close(); };

  OnActivate = [this](TObject*) { FormActivate(); };
}

// The only place here that changes HerberekenLoopt after its start value, so caption, glyph and
// flag cannot drift apart.
void TfrmZendraMagHerberek::ZetKnop(bool loopt) {
  bbStartStop->SetCaption(loopt ? "Stop" : "Start");
  bbStartStop->SetGlyphSoort(loopt ? gsStoppen : gsBerekenen);
  HerberekenLoopt = loopt;
}

void TfrmZendraMagHerberek::FormActivate() {
  // Each activation puts the button back to Start and replaces the caption given in the
  // constructor.
  ZetKnop(false);
  SetCaption("Herberekenen 'Geschikt voor Zendra' (\xA6 in kolom Status) voor alle records)");
  TStringList regels;
  regels.Add("Kan hier groepsgewijs voor ALLE klanten.");
  regels.Add("De waarde van dit veld wordt ook per klant berekend in het klantscherm.");
  etiToeli->SetLines(regels);
}

void TfrmZendraMagHerberek::bbStartStopClick() {
  if (HerberekenLoopt) {
    ZetKnop(false);
    StopGevraagd = true;
    return;
  }
  ZetKnop(true);
  // Cleared before the pass starts, otherwise a stop request from an earlier run would end the new
  // one.
  StopGevraagd = false;
  HerberekenAlleRecords();
}

void TfrmZendraMagHerberek::HerberekenAlleRecords() {
  // The held client's edits go to disk first, so that the pass neither wipes
  // them nor finds its own lock.
  TKorHoofdForm* hoofd = HoofdVenster();
  // Pending input is processed before the record is written, so that the write below includes it.
  if (hoofd && hoofd->HuidigeSubForm) hoofd->HuidigeSubForm->VerwerkInvoer();
  // The record number is the row plus one: row 0 writes record 1. The lock flag is cleared only
  // when the write succeeds, and without a lock or without records nothing is written.
  if (KlantGelocked && AantalKlantRecords > 0 && SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true))
    KlantGelocked = false;

  // Hidden during the pass, so the user cannot close the dialog with this button while its
  // controls are in use; sluit shows it again.
  bbSluiten->SetVisible(false);
  lblAantHerBerek->SetVisible(true);
  AantalGewijzigdeVelden = 0;
  THerberekening pass;
  pass.Controles = VaControles();
  // Reads the member at each call, so a click made during the pass is seen.
  pass.StopGevraagd = [this] { return StopGevraagd; };
  pass.ToonTelling = [this](const std::string& t) { lblAantHerBerek->SetCaption(t); };
  RegistreerVoortgang(Gauge1, nullptr, nullptr);
  // Runs after a normal end and before an exception goes on. It copies the count while pass still
  // exists, drops the progress registration of Gauge1 and returns the buttons to their idle state.
  auto sluit = [&] {
    AantalGewijzigdeVelden = pass.AantalGewijzigdeVelden;
    VergeetVoortgang();
    Gauge1->SetVisible(false);
    // The list columns read the stored status fields.
    if (hoofd && hoofd->HuidigeSubForm) hoofd->HuidigeSubForm->Invalidate();
    ZetKnop(false);
    bbSluiten->SetVisible(true);
  };
  try {
    pass.HerberekenAlleRecords();
  } catch (...) {
    sluit();
    throw;
  }
  sluit();
}
