// The list-production dialog "Produceren van lijsten": one page per list kind
// (lists, labels, exports, the work overview, the estimate status), the
// selection of clients and the column choice that the jobs share, and the
// jobs of the client list and the labels through the report engine.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "printing/printouts/LijstSelectie.h"

class TKorHoofdForm;

// The list kinds, the notebook's page numbers.
enum : int32_t { lsLijsten = 0, lsEtiketten = 1, lsExporteren = 2, lsWerkoverzicht = 3, lsSchattingstatus = 4 };
constexpr int LijstPaginas = 5;
constexpr int WerkCriteria = 7;
// A work-overview criterion without answer.
constexpr int32_t WerkNvt = 2;

// The page captions and help topics by kind.
extern const std::array<const char*, LijstPaginas> LijstPaginaTitels;
extern const std::array<const char*, LijstPaginas> LijstHelpOnderwerpen;

// Sets back every work-overview criterion when more than two have an answer;
// true when that happened. `aantal` gets the number that had one.
bool BeperkWerkCriteria(std::array<int32_t, WerkCriteria>& criteria, int& aantal);

class TdlgLijst : public TKorDlgForm {
 public:
  explicit TdlgLijst(platform::TComponent* owner);

  std::array<TKorPanel*, LijstPaginas> Paginas{};
  TKorPanel* pnlSelectie = nullptr;   // the criteria
  TKorPanel* pnlKolommen = nullptr;   // "Af te drukken gegevens: "
  TNewLabel *lblKantoor = nullptr, *lblKantoorNaam = nullptr;
  TKolomGrid *kgInspectie = nullptr, *kgAssistent = nullptr, *kgVanRecord = nullptr, *kgTotRecord = nullptr;
  TKolomGrid *kgPlanMaand = nullptr, *kgUitstelMaand = nullptr;
  TKorRadioGroup *ergUitstelOfAlles = nullptr, *ergVerzonden = nullptr;
  TKorCheckBox *chkbxParticulier = nullptr, *chkbxOndernemer = nullptr, *chkbxDga = nullptr,
               *chkbxVennootschap = nullptr;
  std::array<TKorCheckBox*, LijstKolommen> KolomBoxen{};
  TKorRadioGroup *ergLijstPrBest = nullptr, *rgVolgOrde = nullptr, *rgAfdrukRichting = nullptr,
                 *rgLetterGrootte = nullptr;
  TNewLabel *lblBestandsNaam = nullptr, *lblOpslagLijstBestand = nullptr;
  TKolomGrid* kgBestandsNaam = nullptr;
  TKorBitBtn* btnLijstMaken = nullptr;
  TKolomGrid *kgEtiketmarge = nullptr, *kgEtikethoogte = nullptr, *kgEtiketPerpagina = nullptr;
  TKorBitBtn* btnEtiPrint = nullptr;
  TKorRadioGroup* rgSelMergeType = nullptr;
  TNewLabel* lblOpslagGebied = nullptr;
  TKorBitBtn* btnExpOpslaggebied = nullptr;
  TNewLabel* lblMaxRegels = nullptr;
  TKorListBox* lbInspectie = nullptr;
  TKorPanel* pnlVoortGang = nullptr;
  TNewLabel* lblVoortGang = nullptr;
  TKorBitBtn *bbHelp = nullptr, *bbSluiten = nullptr;

  int32_t LijstSoort() const { return soort_; }
  bool MagSluiten() const { return magSluiten_; }
  int32_t RegelingIndex = -1, VerzondenIndex = -1;
  ShortString<255> BestandsNaam;
  int32_t ExportIndex = 0;
  std::array<int32_t, WerkCriteria> WerkCriterium{};

  void btnLijstMakenClick();
  void btnEtiPrintClick();
  void bbHelpClick();
  void btnExpOpslaggebiedClick();
  // The job of the dialog's kind: the client list, the labels (the others are
  // their own pages' affair).
  void VoerLijstSoortUit();
  void MaakLijst();
  void MaakEtiketten();
  // The tax-office pick list (F9 or a double click on the grid).
  void OpenInspectieLijst();
  void InspectieLijstToets(uint16_t& key);
  void InspectieLijstTeken(char& teken);
  void KiesInspectie();
  void ToonVoortgang(int32_t positie);
  void VoortgangAan();
  void VoortgangUit();

 protected:
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override;
  void ToonHelp() override { bbHelpClick(); }
  bool CloseQuery() override;
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void ZetUitvoer();
  void ToonInPreview();
  void HerleesHuidigeKlant();
  int32_t soort_ = lsLijsten;
  bool magSluiten_ = true;
  bool toonAantal_ = false;
  platform::TCursor oudeCursor_ = platform::crDefault;
};

// Opens the dialog of the list kind modally over the main window (the kind
// is the action's Tag minus 1); the modal result, 0 when it was refused.
int ToonLijstDialoog(TKorHoofdForm& hoofd, int32_t soort);
