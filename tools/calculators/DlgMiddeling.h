// The averaging calculator's dialog: name, birth date and period, the
// incomes and levied taxes of the period's three years, the figures after
// averaging and the refund; it prints the report on paper or in its preview.
#pragma once
#include <array>
#include <cstdint>

#include "framework/KorDlgForm.h"

class TKolomGrid;
class TCalcLabel;
class TKorRadioGroup;
class TKorSpeedButton;
class TKorButton;
class TNewLabel;
class TKorHoofdForm;

class TdlgMiddeling : public TKorDlgForm {
 public:
  explicit TdlgMiddeling(platform::TComponent* owner);

  TNewLabel* lblMiddelingjaren;
  TKorRadioGroup* rgPeriode;
  TKolomGrid *kgNaam, *KgGeboortedatum;
  TNewLabel *lblBerekeningstarief, *lblWisselingBerekening;
  TNewLabel *lblJaar1Voor, *lblJaar2Voor, *lblJaar3Voor, *lblJaar1Na, *lblJaar2Na, *lblJaar3Na;
  TKolomGrid *kgBel_InkomenBox1Jaar1, *kgBel_InkomenBox1Jaar2, *kgBel_InkomenBox1Jaar3;
  TKolomGrid *kgBel_GehevenBox1Jaar1, *kgBel_GehevenBox1Jaar2, *kgBel_GehevenBox1Jaar3;
  TKorSpeedButton *sbGehevenBelastingJaar1, *sbGehevenBelastingJaar2, *sbGehevenBelastingJaar3;
  TCalcLabel *clE_InkomBelJaar1, *clE_InkomBelJaar2, *clE_InkomBelJaar3;
  TCalcLabel *clE_PremieJaar1, *clE_PremieJaar2, *clE_PremieJaar3;
  TCalcLabel *clE_HerrekendJaar1, *clE_HerrekendJaar2, *clE_HerrekendJaar3;
  TCalcLabel *clBel_InkomenBox1Tot, *clBel_GehevenBox1Tot, *clE_InkomBelTot, *clE_PremieTot, *clE_HerrekendTot;
  TCalcLabel *clE_GemBelSom, *clE_Teruggaaf;
  TKorButton *btnLeegmaken, *btnAfdrukken, *btnVoorbeeld, *btnHelp, *btnSluiten;

  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override;

  // The recompute button of the period's year n (1..3).
  void HerberekenJaar(int32_t n);
  void Leegmaken();
  void Afdrukken();
  void Afdrukvoorbeeld();

 private:
  // The period the bindings point at; 0 before the first binding.
  int32_t gebondenPeriode_ = 0;
};

// The main window's action "Middeling": the dialog modally over the main
// window; without a main window over nothing.
void ToonMiddeling(TKorHoofdForm* hoofd);
