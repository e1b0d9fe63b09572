/*
 * Shows the averaging calculation over three years and keeps its controls bound to the shared
 * record MiddelingGegevens. The constructor lays out the controls, initialiseer sets the period
 * choice from the record, and VulVarList ties each cell, result label and the radio group to a
 * field. Bereken then takes the chosen period, refreshes the captions, rebinds when the period has
 * changed, calculates and puts the results on screen. The "=" buttons, the wipe button and the
 * print buttons work on that same record, so the dialog holds no figures of its own besides the
 * period it is bound to.
 */
#include "tools/calculators/DlgMiddeling.h"

#include <string>

#include "controls/CalcLabel.h"
#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "store/clientfile/KadToegang.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "tools/calculators/FrmMiddSchermAf.h"
#include "tools/core/Middeling.h"
#include "tools/core/MiddelingAfdruk.h"
#include "tools/core/MiddelingTarief.h"

using namespace platform;
using namespace controlbouw;

namespace {

// The figures' columns: the label, the three years and the total.
constexpr int KolLabel = 10, Kol1 = 220, KolAfstand = 140, KolTotaal = Kol1 + 3 * KolAfstand;
// An amount cell sizes itself to eleven characters.
constexpr int CelBreedte = 115;

}  // namespace

TdlgMiddeling::TdlgMiddeling(TComponent* owner) : TKorDlgForm(owner) {
  StartMiddeling();
  SetName("dlgMiddeling");
  SetCaption("Middeling");
  SetBounds(0, 0, 780, 470);
  lblMiddelingjaren = Maak<TNewLabel>(this, KolLabel, 10, 300, 18);
  rgPeriode = Maak<TKorRadioGroup>(this, KolLabel, 32, 190, 64, "Periode");
  rgPeriode->Items().Assign(std::vector<std::string>{"2019-2021", "2020-2022"});
  Maak<TNewLabel>(this, 230, 38, 100, 18, "Naam");
  kgNaam = Cel(this, "kgNaam", 340, 36, 300, 22, valTekst, 40);
  Maak<TNewLabel>(this, 230, 64, 100, 18, "Geboortedatum");
  KgGeboortedatum = Cel(this, "KgGeboortedatum", 340, 62, 100, 22, valDatumEE);
  lblBerekeningstarief = Maak<TNewLabel>(this, KolLabel, 104, 600, 18);
  lblWisselingBerekening = Maak<TNewLabel>(this, KolLabel, 122, 600, 18);
  lblWisselingBerekening->SetCaption("Bij wisseling van periode moet geheven belasting worden herrekend !");

  auto jaarLabel = [this](int kolom, int y) {
    auto* l = Maak<TNewLabel>(this, Kol1 + kolom * KolAfstand, y, CelBreedte, 18);
    // Without a fixed width the label would shrink to its text, and right alignment above the
    // amounts would have no effect.
    l->SetAutoSize(false);
    l->SetAlignment(taRightJustify);
    return l;
  };
  auto totaalKop = [this](int y) {
    auto* l = Maak<TNewLabel>(this, KolTotaal, y, CelBreedte, 18);
    l->SetAutoSize(false);
    l->SetAlignment(taRightJustify);
    l->SetCaption("Totaal");
  };
  // Columns count from 0, so column 2 starts at 220 + 2 * 140 = 500.
  auto cel = [this](const std::string& naam, int kolom, int y) {
    return Cel(this, naam, Kol1 + kolom * KolAfstand, y, CelBreedte, 22, valInt, 11);
  };
  // Results sit two pixels lower than the cells of the same row, level with the row's label.
  // Column 3 is the total column: 220 + 3 * 140 = 640, equal to KolTotaal.
  auto uitkomst = [this](const std::string& naam, int kolom, int y) {
    return Bedrag(this, naam, Kol1 + kolom * KolAfstand, y + 2, CelBreedte, valInt, 18);
  };

  Maak<TNewLabel>(this, KolLabel, 150, 200, 18, "Voor middeling")->SetLabelOpmaak(loKleineKop);
  lblJaar1Voor = jaarLabel(0, 150);
  lblJaar2Voor = jaarLabel(1, 150);
  lblJaar3Voor = jaarLabel(2, 150);
  totaalKop(150);
  Maak<TNewLabel>(this, KolLabel, 174, 200, 18, "Belastbaar inkomen box 1");
  kgBel_InkomenBox1Jaar1 = cel("kgBel_InkomenBox1Jaar1", 0, 172);
  kgBel_InkomenBox1Jaar2 = cel("kgBel_InkomenBox1Jaar2", 1, 172);
  kgBel_InkomenBox1Jaar3 = cel("kgBel_InkomenBox1Jaar3", 2, 172);
  clBel_InkomenBox1Tot = uitkomst("clBel_InkomenBox1Tot", 3, 172);
  Maak<TNewLabel>(this, KolLabel, 200, 200, 18, "Geheven belasting box 1");
  kgBel_GehevenBox1Jaar1 = cel("kgBel_GehevenBox1Jaar1", 0, 198);
  kgBel_GehevenBox1Jaar2 = cel("kgBel_GehevenBox1Jaar2", 1, 198);
  kgBel_GehevenBox1Jaar3 = cel("kgBel_GehevenBox1Jaar3", 2, 198);
  clBel_GehevenBox1Tot = uitkomst("clBel_GehevenBox1Tot", 3, 198);
  // Pointers to the three member pointers, so that the loop can fill the members themselves.
  TKorSpeedButton** knoppen[3] = {&sbGehevenBelastingJaar1, &sbGehevenBelastingJaar2, &sbGehevenBelastingJaar3};
  for (int n = 0; n < 3; ++n) {
    TKolomGrid* geheven = n == 0 ? kgBel_GehevenBox1Jaar1 : n == 1 ? kgBel_GehevenBox1Jaar2 : kgBel_GehevenBox1Jaar3;
    // Placed by the cell's real width, because a cell sizes itself. At 115 wide the first button
    // runs from 337 to 357, just short of the next column at 360.
    auto* k = Maak<TKorSpeedButton>(this, geheven->Left() + geheven->Width() + 2, 198, 20, geheven->Height(), "=");
    k->SetName("sbGehevenBelastingJaar" + std::to_string(n + 1));
    k->SetHint("Herbereken belasting");
    // n is captured by value, since the loop variable is gone when the click comes; the years of
    // HerberekenJaar count from 1.
    k->OnClick = [this, n](TObject*) { HerberekenJaar(n + 1); };
    *knoppen[n] = k;
  }
  Maak<TNewLabel>(this, KolLabel, 232, 200, 18, "Gemiddeld belastbaar inkomen");
  clE_GemBelSom = uitkomst("clE_GemBelSom", 0, 230);

  Maak<TNewLabel>(this, KolLabel, 266, 200, 18, "Na middeling")->SetLabelOpmaak(loKleineKop);
  lblJaar1Na = jaarLabel(0, 266);
  lblJaar2Na = jaarLabel(1, 266);
  lblJaar3Na = jaarLabel(2, 266);
  totaalKop(266);
  Maak<TNewLabel>(this, KolLabel, 290, 200, 18, "Inkomstenbelasting");
  clE_InkomBelJaar1 = uitkomst("clE_InkomBelJaar1", 0, 288);
  clE_InkomBelJaar2 = uitkomst("clE_InkomBelJaar2", 1, 288);
  clE_InkomBelJaar3 = uitkomst("clE_InkomBelJaar3", 2, 288);
  clE_InkomBelTot = uitkomst("clE_InkomBelTot", 3, 288);
  Maak<TNewLabel>(this, KolLabel, 312, 200, 18, "Premie");
  clE_PremieJaar1 = uitkomst("clE_PremieJaar1", 0, 310);
  clE_PremieJaar2 = uitkomst("clE_PremieJaar2", 1, 310);
  clE_PremieJaar3 = uitkomst("clE_PremieJaar3", 2, 310);
  clE_PremieTot = uitkomst("clE_PremieTot", 3, 310);
  Maak<TNewLabel>(this, KolLabel, 334, 200, 18, "Herrekend");
  clE_HerrekendJaar1 = uitkomst("clE_HerrekendJaar1", 0, 332);
  clE_HerrekendJaar2 = uitkomst("clE_HerrekendJaar2", 1, 332);
  clE_HerrekendJaar3 = uitkomst("clE_HerrekendJaar3", 2, 332);
  clE_HerrekendTot = uitkomst("clE_HerrekendTot", 3, 332);
  Maak<TNewLabel>(this, KolLabel, 366, 200, 18, "Teruggaaf");
  clE_Teruggaaf = uitkomst("clE_Teruggaaf", 3, 364);

  btnLeegmaken = Maak<TKorButton>(this, KolLabel, 410, 90, 25, "Wissen");
  btnAfdrukken = Maak<TKorButton>(this, 150, 410, 100, 25, "Afdrukken");
  btnVoorbeeld = Maak<TKorButton>(this, 260, 410, 130, 25, "Afdruk&voorbeeld");
  btnHelp = Maak<TKorButton>(this, 560, 410, 90, 25, "&Help");
  btnSluiten = Maak<TKorButton>(this, 660, 410, 90, 25, "&Sluiten");
  // Escape presses this button too, so closing by key also gives mrOk.
  btnSluiten->ModalResult = mrOk;
  btnSluiten->Cancel = true;
  btnLeegmaken->OnClick = [this](TObject*) { Leegmaken(); };
  btnAfdrukken->OnClick = [this](TObject*) { Afdrukken(); };
  btnVoorbeeld->OnClick = [this](TObject*) { Afdrukvoorbeeld(); };
  btnHelp->OnClick = [](TObject*) {
    // The dialog can run without a main window, and then the button does nothing.
    if (TKorHoofdForm* hoofd = HoofdVenster()) hoofd->HelpBijScherm();
  };
}

void TdlgMiddeling::initialiseer(void*) {
  SchrijfEnUnlockKlant();
  // The radio group counts from 0 and Periode from 1: period 2 becomes choice 1. Bereken adds the
  // 1 again, so a choice left unset here would switch the period at the first calculation.
  MiddelingGegevens.PeriodeKeuze = MiddelingGegevens.Periode - 1;
  lblMiddelingjaren->SetCaption("Middeling 2019-2021 / 2020-2022");
}

// Binds the controls to the fields of the record, where Jaar(1) to Jaar(3) are the years of the
// current period. Bereken calls it again after a change of period, so it must stay repeatable.
// Each input grid is a single cell, hence row and column 0.
void TdlgMiddeling::VulVarList() {
  TKorDlgForm::VulVarList();
  TMiddelingGegevens& g = MiddelingGegevens;
  // Remembered so that Bereken can tell when the bindings belong to another period than the chosen
  // one.
  gebondenPeriode_ = g.Periode;
  KoppelGridCelString(0, 0, *kgNaam, g.Naam);
  KoppelGridCelString(0, 0, *KgGeboortedatum, g.Geboortedatum);
  KoppelRadioGroepInteger(*rgPeriode, g.PeriodeKeuze);
  KoppelGridCelInteger(0, 0, *kgBel_InkomenBox1Jaar1, g.Jaar(1).InkomenBox1);
  KoppelGridCelInteger(0, 0, *kgBel_InkomenBox1Jaar2, g.Jaar(2).InkomenBox1);
  KoppelGridCelInteger(0, 0, *kgBel_InkomenBox1Jaar3, g.Jaar(3).InkomenBox1);
  KoppelGridCelInteger(0, 0, *kgBel_GehevenBox1Jaar1, g.Jaar(1).GehevenBox1);
  KoppelGridCelInteger(0, 0, *kgBel_GehevenBox1Jaar2, g.Jaar(2).GehevenBox1);
  KoppelGridCelInteger(0, 0, *kgBel_GehevenBox1Jaar3, g.Jaar(3).GehevenBox1);
  KoppelCalcLabelInteger(*clE_InkomBelJaar1, g.Jaar(1).InkomBel);
  KoppelCalcLabelInteger(*clE_InkomBelJaar2, g.Jaar(2).InkomBel);
  KoppelCalcLabelInteger(*clE_InkomBelJaar3, g.Jaar(3).InkomBel);
  KoppelCalcLabelInteger(*clE_PremieJaar1, g.Jaar(1).Premie);
  KoppelCalcLabelInteger(*clE_PremieJaar2, g.Jaar(2).Premie);
  KoppelCalcLabelInteger(*clE_PremieJaar3, g.Jaar(3).Premie);
  KoppelCalcLabelInteger(*clE_HerrekendJaar1, g.Jaar(1).Herrekend);
  KoppelCalcLabelInteger(*clE_HerrekendJaar2, g.Jaar(2).Herrekend);
  KoppelCalcLabelInteger(*clE_HerrekendJaar3, g.Jaar(3).Herrekend);
  KoppelCalcLabelInteger(*clBel_InkomenBox1Tot, g.Totaal.InkomenBox1);
  KoppelCalcLabelInteger(*clBel_GehevenBox1Tot, g.Totaal.GehevenBox1);
  KoppelCalcLabelInteger(*clE_InkomBelTot, g.Totaal.InkomBel);
  KoppelCalcLabelInteger(*clE_PremieTot, g.Totaal.Premie);
  KoppelCalcLabelInteger(*clE_HerrekendTot, g.Totaal.Herrekend);
  KoppelCalcLabelInteger(*clE_GemBelSom, g.Gemiddeld);
  KoppelCalcLabelInteger(*clE_Teruggaaf, g.Teruggaaf);
}

// Runs in a fixed order: period, notices, year captions, bindings, calculation, screen. The base
// class's Bereken is not called; ZetAllesOpScherm at the end shows the results.
void TdlgMiddeling::Bereken() {
  TMiddelingGegevens& g = MiddelingGegevens;
  g.Periode = g.PeriodeKeuze + 1;
  // Both notices start hidden, so they stay away when the birth date is not complete.
  lblWisselingBerekening->SetVisible(false);
  lblBerekeningstarief->SetVisible(false);
  const std::string geboren = g.Geboortedatum.Str();
  if (geboren.size() == 8) {
    // The age in the first year of the period decides which tariff the text names, for the whole
    // period.
    const bool aow = MiddelingLeeftijd(geboren, MiddelingEersteJaarVan(g.Periode)) >= 65;
    lblBerekeningstarief->SetCaption(aow ? "Geheven belasting wordt berekend volgens tarief AOW-gerechtigden"
                                         : "Geheven belasting wordt berekend volgens tarief niet AOW-gerechtigden");
    lblBerekeningstarief->SetVisible(true);
    // The warning appears only when the limit of 65 is crossed between the first years of the two
    // periods. With ages 64 in 2019 and 65 in 2020 the tests differ and it shows; with 65 and 66,
    // or 50 and 51, they agree and it stays hidden.
    if ((MiddelingLeeftijd(geboren, 2019) >= 65) != (MiddelingLeeftijd(geboren, 2020) >= 65))
      lblWisselingBerekening->SetVisible(true);
  }
  const int32_t eerste = MiddelingEersteJaarVan(g.Periode);
  TNewLabel* voor[3] = {lblJaar1Voor, lblJaar2Voor, lblJaar3Voor};
  TNewLabel* na[3] = {lblJaar1Na, lblJaar2Na, lblJaar3Na};
  // The same three years head the columns before and after averaging; a first year of 2020 gives
  // 2020, 2021 and 2022.
  for (int n = 0; n < 3; ++n) {
    voor[n]->SetCaption(IntNaarStr(eerste + n));
    na[n]->SetCaption(IntNaarStr(eerste + n));
  }
  // Must come before the results go on screen, or the controls would still be tied to the fields
  // of the former period. The tab order is set again because the bindings were made anew.
  if (g.Periode != gebondenPeriode_) {
    VulVarList();
    if (VarList) VarList->ZetTabVolgorde();
  }
  BerekenMiddeling();
  ZetAllesOpScherm();
}

void TdlgMiddeling::BepaalHelpOnderwerp() { HelpOnderwerp = "Middeling"; }

void TdlgMiddeling::HerberekenJaar(int32_t n) {
  try {
    HerberekenGeheven(n);
    BerekenMiddeling();
  } catch (...) {
    // The screen is refreshed on failure as well, so it matches whatever the record holds by then;
    // the exception still goes on to the caller.
    ZetAllesOpScherm();
    throw;
  }
  ZetAllesOpScherm();
}

void TdlgMiddeling::Leegmaken() {
  WisMiddeling();
  ZetAllesOpScherm();
}

void TdlgMiddeling::Afdrukken() {
  // Set before the report runs, so that the output goes to the printer.
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit(PrintMiddeling);
}

void TdlgMiddeling::Afdrukvoorbeeld() {
  TfrmMiddSchermAf* voorbeeld = nullptr;
  DoeModaleDialoogZonderData(voorbeeld);
}

void ToonMiddeling(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgMiddeling>(hoofd); }
