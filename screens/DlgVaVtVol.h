// "Voorlopige aangifte/voorlopige teruggave": the detail dialog behind the "="
// buttons of the VA IB screen, one page per detail table of the current
// client Kad (employers, benefit payers, annuity buy-outs, the exempt and
// foreign income groups, the own home, the income taxed elsewhere and the
// alimony recipient). Only the page it was opened on is shown and bound; the
// totals are recomputed after every change.
#pragma once
#include <cstdint>
#include <map>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorLijn.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"

class TdlgVaVtVol : public TKorDlgForm {
 public:
  explicit TdlgVaVtVol(platform::TComponent* owner);

  int32_t Pagina() const { return pagina_; }
  // The page's panel; nullptr for a page that is never opened.
  platform::TPanel* PaginaPaneel(int32_t pagina) const;

  TNewLabel* lblNaam = nullptr;
  TKorBitBtn* bbhelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  // The designed headings of pages 0 to 6 (hidden: the caption holds the title).
  TNewLabel* lblKop[7] = {};

  // Pages 0 and 1: the payroll tables, their notes and year totals.
  TKolomGrid* kgWerkgevers = nullptr;
  TKolomGrid* KGProtoHKta = nullptr;
  TNewLabel* lblVoorspelling0 = nullptr;
  TNewLabel* lblDienstbetrekking = nullptr;
  TNewLabel* lblJaarTotalen0 = nullptr;
  TCalcLabel* ClJaarLoonEnUikering = nullptr;
  TCalcLabel* ClTestTotaalIIBPH = nullptr;
  TCalcLabel* ClTestTotaalHKta = nullptr;
  TKolomGrid* kgPensioen = nullptr;
  TKolomGrid* KGBejaarde = nullptr;
  TKolomGrid* KgProtoHKva = nullptr;
  TNewLabel* lblBejaardeKop = nullptr;
  TNewLabel* lblVoorspelling1 = nullptr;
  TNewLabel* lblUitkering = nullptr;
  TNewLabel* lblKolommen = nullptr;
  TNewLabel* lblJaarTotalen1 = nullptr;
  TCalcLabel* ClJaarLoonEnUikering2 = nullptr;
  TCalcLabel* ClTestTotaalIIBPH2 = nullptr;
  TCalcLabel* ClTestTotaalHKtaVa = nullptr;

  // Pages 2 to 6.
  TKolomGrid* kgSpecsAfkooplijfrente = nullptr;
  TKolomGrid* kgSpecsHuidigIntOrg = nullptr;
  TKolomGrid* kgSpecsVroegerIntOrg = nullptr;
  TKolomGrid* kgSpecsHuidigBuiten = nullptr;
  TKolomGrid* kgSpecsVroegerBuiten = nullptr;

  // Page 7, the own home.
  TKolomGrid* kgEW_Waarde = nullptr;
  TCalcLabel* ClForfait = nullptr;
  TKolomGrid* kgEW_Inkomsten = nullptr;
  TCalcLabel* clEW_TotInkomsten = nullptr;
  TKolomGrid* kgEW_AftrekPosten = nullptr;
  TCalcLabel* clEW_TotAftrekPosten = nullptr;
  TCalcLabel* clEW_Saldo = nullptr;
  TNewLabel* lblEW_SaldoSchuld = nullptr;
  TKolomGrid* kgEW_SaldoSchuld = nullptr;
  TKorLijn* lnEW_SaldoSchuld = nullptr;
  TNewLabel* lblWoningZelf = nullptr;
  TCalcLabel* ClWoningZelf = nullptr;
  TCalcLabel* ClWsZelf = nullptr;
  TKolomGrid* KgvOORuitbetaald = nullptr;

  // Pages 9 to 22, the income taxed elsewhere.
  TKolomGrid* kgBox1_LoonPensioen1 = nullptr;
  TKolomGrid* kgBox1_LoonPensioen2Bron = nullptr;
  TKolomGrid* kgBox1_SporTiest = nullptr;
  TKolomGrid* kgBox1_RoyRenteDivi = nullptr;
  TKolomGrid* kgBox1_OverigInkomen = nullptr;
  TKolomGrid* kgBox1_NietOpt = nullptr;
  TKolomGrid* kgBox2_Gewoon = nullptr;
  TKolomGrid* kgBox2_NietOpt = nullptr;
  TKolomGrid* kgBox3_Geld_Gewoon = nullptr;
  TKolomGrid* kgBox3_OZ_Gewoon = nullptr;
  TKolomGrid* kgEldersVerlTarief = nullptr;

  // Page 23, the alimony recipient.
  TKolomGrid* kgAliOntVoorletters = nullptr;
  TKolomGrid* kgAliOntTussenvoegsels = nullptr;
  TKolomGrid* kgAliOntAchternaam = nullptr;
  TKolomGrid* kgAliOntGebDatum = nullptr;
  TKolomGrid* kgAliOntSoFi = nullptr;
  TKolomGrid* kgAliOntWoonLand = nullptr;
  TKolomGrid* kgAliOntStraat = nullptr;
  TKolomGrid* kgAliOntHuisNrBINN = nullptr;
  TKolomGrid* kgAliOntHuisNrExt = nullptr;
  TKolomGrid* kgAliOntPostCode = nullptr;
  TKolomGrid* kgAliOntPlaats = nullptr;
  TNewLabel* lblLeeftijd = nullptr;
  TNewLabel* lblOnjuistBSN = nullptr;
  TNewLabel* lblPostcodeNLD = nullptr;
  TNewLabel* lblLandcodeOnjuist = nullptr;

  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void BepaalHelpOnderwerp() override;
  void bbhelpClick();

 protected:
  void NaLaden() override;

 private:
  platform::TPanel* MaakPagina(int32_t pagina);
  void BouwLoonPaginas();
  void BouwGroepPaginas();
  void BouwEigenWoning();
  void BouwEldersBelast();
  void BouwAlimentatie();

  int32_t pagina_ = -1;
  std::map<int32_t, platform::TPanel*> paginas_;
};
