/*
 * Shows a box 1 tax calculation for five successive years from one set of inputs. The inputs and
 * the results live in the shared record BelastingplanGegevens: initialiseer fills it from Kad,
 * VulVarList binds the controls to it, and Bereken recalculates it. Showing the dialog saves the
 * flag BestandGewijzigd and hiding it puts the flag back, so work in this dialog does not count as
 * a change to the file. The colours follow the scheme letter of the main settings found through
 * the owner.
 */
#include "tools/calculators/FBelastingPlan2019.h"

#include <string>

#include "controls/CalcLabel.h"
#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/Wijzigvlaggen.h"
#include "store/record/KadRecord.h"
#include "tools/core/Belastingplan.h"

using namespace platform;
using namespace controlbouw;

namespace {

// Five result columns fit the width of 720: the last starts at 200 + 4 * 100 = 600 and ends at
// 686.
constexpr int KolLabel = 10, KolInvoer = 330, Kol1 = 200, KolAfstand = 100, CelBreedte = 86;

}  // namespace

// Gives the form and panel colours for a scheme letter. An unknown letter returns false and leaves
// both arguments untouched; the letters are capitals only.
bool BelastingplanKleuren(char letter, TColor& form, TColor& paneel) {
  switch (letter) {
    case 'A': form = RGB(0, 255, 255), paneel = RGB(0, 128, 128); return true;
    case 'B': form = RGB(0, 0, 128), paneel = RGB(192, 192, 192); return true;
    case 'C': form = RGB(240, 240, 224), paneel = RGB(112, 128, 112); return true;
    case 'G': form = RGB(192, 192, 192), paneel = RGB(0, 128, 128); return true;
    case 'N': form = RGB(246, 246, 246), paneel = RGB(0, 0, 80); return true;
    case 'S': form = clWindow, paneel = clBackground; return true;
    case 'T': form = RGB(0, 128, 128), paneel = RGB(192, 192, 192); return true;
    case 'W': form = RGB(255, 255, 255), paneel = RGB(128, 128, 128); return true;
    default: return false;
  }
}

TfBelastingPlan2019::TfBelastingPlan2019(TComponent* owner) : TKorDlgForm(owner) {
  SetName("fBelastingPlan2019");
  SetCaption("Belastingplan 2019 / 2020");
  SetBounds(0, 0, 720, 420);
  Maak<TNewLabel>(this, KolLabel, 10, 690, 18,
                  "Belastingberekening volgens Belastingplan 2019 / 2020 voor niet-AOW-gerechtigden")
      ->SetLabelOpmaak(loKleineKop);
  Maak<TNewLabel>(this, KolLabel, 30, 690, 18, "In deze tool wordt geen rekening gehouden met heffingskortingen");
  auto invoer = [this](const std::string& naam, const std::string& tekst, int y) {
    Maak<TNewLabel>(this, KolLabel, y + 2, 310, 18, tekst);
    return Cel(this, naam, KolInvoer, y, CelBreedte, 22, valInt, 11);
  };
  kgInkomenbox1 = invoer("kgInkomenbox1", "Inkomen box 1", 60);
  kgWOZwaarde = invoer("kgWOZwaarde", "WOZ-waarde, of", 86);
  kgEwf = invoer("kgEwf", "Eigenwoningforfait", 112);
  kgHypotheekrente = invoer("kgHypotheekrente", "Af te trekken hypotheekrente", 138);
  kgPersoonsgebondenAftrek = invoer("kgPersoonsgebondenAftrek", "Andere grondslagverminderende posten", 164);
  Maak<TNewLabel>(this, KolLabel, 186, 500, 18,
                  "(w.o. ondernemersaftrek, MKB-winstvrijstelling, persoonsgebonden aftrek)");
  for (int j = 0; j < 5; ++j) {
    auto* kop = Maak<TNewLabel>(this, Kol1 + j * KolAfstand, 220, CelBreedte, 18);
    kop->SetAutoSize(false);
    kop->SetAlignment(taRightJustify);
    kop->SetCaption(std::to_string(BPEersteJaar + j));
  }
  // Makes one row of five results and stores them in the array by year index. The names get the
  // suffixes 19 to 23, so index 2 of clInkomenBox1 is named "clInkomenBox121".
  auto rij = [this](std::array<TCalcLabel*, 5>& labels, const std::string& naam, const std::string& tekst, int y) {
    Maak<TNewLabel>(this, KolLabel, y, 210, 18, tekst);
    for (int j = 0; j < 5; ++j)
      labels[static_cast<size_t>(j)] =
          Bedrag(this, naam + std::to_string(19 + j), Kol1 + j * KolAfstand, y, CelBreedte, valInt, 18);
  };
  rij(clInkomenBox1, "clInkomenBox1", "Belastbaar inkomen box 1", 244);
  rij(clBelastingBox1Puur, "clBelastingBox1Puur", "IB / PH  box 1", 268);
  rij(clTariefsaanpassing, "clTariefsaanpassing", "Tariefsaanpassing", 292);
  rij(clBelastingNaAanpassing, "clBelastingNaAanpassing", "Belasting na tariefsaanpassing", 316);
  pnlKnop = Maak<TKorPanel>(this, 0, 350, 720, 70);
  pnlKnop->SetName("pnlKnop");
  pnlKnop->SetAlign(alBottom);
  spbTerug = Maak<TKorSpeedButton>(pnlKnop, 600, 20, 100, 28, "Terug");
  spbTerug->SetName("spbTerug");
  spbTerug->SetHint("Deze dialoog sluiten");
  spbTerug->OnClick = [this](TObject*) { Close(); };
}

void TfBelastingPlan2019::initialiseer(void*) {
  InitBelastingplan(Kad);
}

void TfBelastingPlan2019::VulVarList() {
  TKorDlgForm::VulVarList();
  TBelastingplanGegevens& g = BelastingplanGegevens;
  KoppelGridCelInteger(0, 0, *kgInkomenbox1, g.InkomenBox1);
  KoppelGridCelInteger(0, 0, *kgWOZwaarde, g.WOZWaarde);
  KoppelGridCelInteger(0, 0, *kgEwf, g.Eigenwoningforfait);
  KoppelGridCelInteger(0, 0, *kgHypotheekrente, g.Hypotheekrente);
  KoppelGridCelInteger(0, 0, *kgPersoonsgebondenAftrek, g.AndereAftrek);
  // Index j means the same year in the label arrays, in Jaren and in the column headings, so the
  // three must keep one order and length.
  for (size_t j = 0; j < 5; ++j) {
    KoppelCalcLabelInteger(*clInkomenBox1[j], g.Jaren[j].Belastbaar);
    KoppelCalcLabelInteger(*clBelastingBox1Puur[j], g.Jaren[j].BelastingPuur);
    KoppelCalcLabelInteger(*clTariefsaanpassing[j], g.Jaren[j].Tariefsaanpassing);
    KoppelCalcLabelInteger(*clBelastingNaAanpassing[j], g.Jaren[j].NaAanpassing);
  }
}

void TfBelastingPlan2019::Bereken() {
  // The figures are calculated before the base class does its part, so that it finds the new
  // results in the bound fields.
  BerekenBelastingplan();
  TKorDlgForm::Bereken();
}

// Looks for the settings at the owner, or one step higher when the owner is itself a dialog. When
// neither gives them, the result is a space, which BelastingplanKleuren does not know, so the
// colours stay as they are.
char TfBelastingPlan2019::SchemaLetter() const {
  TComponent* eigenaar = Owner();
  if (dynamic_cast<TKorDlgForm*>(eigenaar)) eigenaar = eigenaar->Owner();
  auto* hoofd = dynamic_cast<TKorHoofdInstellingen*>(eigenaar);
  return hoofd ? hoofd->KleurSchema : ' ';
}

void TfBelastingPlan2019::DoShow() {
  // Saved before the base class shows the dialog, so that a change of the flag during showing is
  // undone too.
  bewaardGewijzigd_ = BestandGewijzigd;
  TKorDlgForm::DoShow();
  // Handles the inputs once at opening, after the base class has shown the dialog, without waiting
  // for a first edit.
  VerwerkWijziging();
  TColor form = clNone, paneel = clNone;
  if (BelastingplanKleuren(SchemaLetter(), form, paneel)) {
    SetColor(form);
    pnlKnop->SetColor(paneel);
  }
}

void TfBelastingPlan2019::DoHide() {
  // Puts back the saved value whatever set the flag meanwhile, so a real change to the file made
  // while this dialog is open would lose its mark. DoShow must have run first, as it does the
  // saving.
  BestandGewijzigd = bewaardGewijzigd_;
  TKorDlgForm::DoHide();
}

void ToonBelastingplan(TComponent* eigenaar) { ToonModaleDialoog<TfBelastingPlan2019>(HoofdVenster(), eigenaar); }
