// The list-production dialog "Produceren van lijsten": one page per list kind
// (lists, labels, exports, the work overview, the estimate status), the
// selection of clients and the column choice that the jobs share, and the
// jobs of the client list, the labels, the exports, the work overview and the
// estimate status.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "platform/HeaderControl.h"
#include "platform/StringGrid.h"
#include "printing/printouts/LijstSelectie.h"
#include "printing/printouts/SchattingStatus.h"
#include "printing/printouts/Werkoverzicht.h"

class TKorHoofdForm;

// The list kinds, the notebook's page numbers.
enum : int32_t { lsLijsten = 0, lsEtiketten = 1, lsExporteren = 2, lsWerkoverzicht = 3, lsSchattingstatus = 4 };
constexpr int LijstPaginas = 5;

// The page captions and help topics by kind.
extern const std::array<const char*, LijstPaginas> LijstPaginaTitels;
extern const std::array<const char*, LijstPaginas> LijstHelpOnderwerpen;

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
  TKorBitBtn *btnExport = nullptr, *btnExcelNaw = nullptr;
  // The work overview.
  std::array<TKorRadioGroup*, WerkCriteria> WerkGroepen{};
  TNewLabel* lblMaxRegels = nullptr;
  TNewLabel* lblVoortgang = nullptr;
  TKorBitBtn *btnAfdrukVbldWorkFlow = nullptr, *btnExcelWerkOvrz = nullptr;
  // The estimate status.
  platform::THeaderControl* hcHeader = nullptr;
  platform::TStringGrid* sgVullingSchatDelen = nullptr;
  TNewLabel *lblGesort = nullptr, *lblSchatGevuldVoortgang = nullptr;
  TKorBitBtn *btnWeergevenIngevSchat = nullptr, *btnPrintSchatGevuld = nullptr, *btnSchatVulExcel = nullptr;
  TKorListBox* lbInspectie = nullptr;
  TKorPanel* pnlVoortGang = nullptr;
  TNewLabel* lblVoortGang = nullptr;
  TKorBitBtn *bbHelp = nullptr, *bbSluiten = nullptr;

  int32_t LijstSoort() const { return soort_; }
  bool MagSluiten() const { return magSluiten_; }
  int32_t RegelingIndex = -1, VerzondenIndex = -1;
  ShortString<255> BestandsNaam;
  int32_t ExportIndex = 0;
  TWerkAntwoorden WerkCriterium{};
  // The work overview's lines and records, the estimate status's rows.
  TWerkoverzicht WerkOverzicht;
  std::vector<TLeegVolRec> SchatRijen;

  void btnLijstMakenClick();
  void btnEtiPrintClick();
  void bbHelpClick();
  void btnExpOpslaggebiedClick();
  // "Exporteren": the export file of the chosen format.
  void btnExportClick();
  // The name-and-address workbook of the whole client list (the export
  // page's button) or of the work overview (that page's button).
  void btnExcelWerkOvrzClick(platform::TObject* knop);
  void btnAfdrukVbldWorkFlowClick();
  void DrukWerkoverzicht();
  void btnWeergevenIngevSchatClick();
  void hcHeaderSectionClick(int sectie);
  void hcHeaderResize();
  void btnPrintSchatGevuldClick();
  void btnSchatVulExcelClick();
  // The job of the dialog's kind: the client list, the labels, the work
  // overview (the export and the estimate status are their pages' affair).
  void VoerLijstSoortUit();
  void MaakLijst();
  void MaakEtiketten();
  // The tax-office pick list (F9 or a double click on the grid).
  void OpenInspectieLijst();
  void InspectieLijstToets(uint16_t& key);
  void InspectieLijstTeken(char& teken);
  void KiesInspectie();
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
  void VulSchatGrid();
  std::array<std::string, SchatKolommen> SchatKopTeksten() const;
  std::vector<TLeegVolRec> SchatGridRijen() const;
  int32_t soort_ = lsLijsten;
  bool magSluiten_ = true;
  bool toonAantal_ = false;
  platform::TCursor oudeCursor_ = platform::crDefault;
};

// Opens the dialog of the list kind modally over the main window (the kind
// is the action's Tag minus 1); the modal result, 0 when it was refused.
int ToonLijstDialoog(TKorHoofdForm& hoofd, int32_t soort);
