// The frame that fills the main window: the page header on top, the tree list
// with its splitter, the page area with the warning and note buttons, the
// button bar with "Vorige" and "Volgende", the information bar, and the
// action list of every menu and tool-bar command. Made by the derived main
// window in its constructor; it hands the main window its panels and the
// callbacks through which the main window has it recolour, refresh its
// actions, fill the recent-files menu and start or show the sending module.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "controls/DlgZoeken.h"
#include "controls/InfoBar.h"
#include "controls/KorColorMap.h"
#include "controls/KorHeader.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/core/Naslag.h"
#include "platform/ActnList.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/ImgList.h"
#include "platform/Timer.h"

class TKorHoofdForm;
class TKorTarvokKoppeling;
class TKorUpdateKoppeling;
class TZendraFormDLL;

// The frame's actions by name.
struct TFrameActieOntwerp {
  const char* Naam;
  const char* Caption;  // empty: none
  platform::TShortCut Toets;
  const char* Pictogram;  // a theme icon name; nullptr for none
};
const std::vector<TFrameActieOntwerp>& FrameActieOntwerp();

// The module's version is out of date: below 12.7, compared at four decimals.
bool IsVerouderdeZendraVersie(long double versie);


class TKorHoofdFrame : public platform::TFrame {
 public:
  explicit TKorHoofdFrame(platform::TComponent* owner);
  ~TKorHoofdFrame() override;
  void AfterConstruction() override;

  // ---- Components ----
  TInfoBar* InfoBar = nullptr;
  TKorPanel* pBovenaan = nullptr;
  TKorPanel* pRandjeOnderToolBar = nullptr;
  TKorHeader* KorHeader1 = nullptr;
  TKorPanel* pBasisPanel = nullptr;
  TKorPanel* pWitRandjeBoven = nullptr;
  TKorPanel* pWitRandjeBeneden = nullptr;
  TKorPanel* pWitRandjeLinks = nullptr;
  TKorPanel* pTreeList = nullptr;
  platform::TSplitter* cxSplitter1 = nullptr;
  TKorPanel* pFormulier = nullptr;
  TKorSpeedButton* sbWarningLocaal = nullptr;
  TKorSpeedButton* sbNotitie = nullptr;
  TKorPanel* pKnoppenbalk = nullptr;
  TKorSpeedButton* sbVorige = nullptr;
  TKorSpeedButton* sbVolgende = nullptr;
  TNewLabel* LInfoTekst = nullptr;
  TKorSpeedButton* sbNieuweEKAs = nullptr;
  TKorSpeedButton* sbEKAtermijn = nullptr;
  platform::TActionList* ActieLijst = nullptr;
  platform::TImageList* ButtonGlyphs = nullptr;
  TKorColorMap* KorColorMap1 = nullptr;
  platform::TTimer* EkaTimer = nullptr;

  // The action by name (without regard to case); nullptr when there is none.
  platform::TAction* Actie(const std::string& naam) const;
  platform::TAction *axNieuw, *axOpenen, *axOpslaan, *axOpslaanAls, *axConverteren, *axBestandsbeheer,
      *axBestandsbeheerGroot, *axPrinterinstellingen, *axAfdrukken, *axAfdrukinstellingen, *axSchermafdruk,
      *axAfsluiten, *axOngedaanMaken, *axKopieren, *axKnippen, *axPlakken, *axTerug, *axVerder, *axZoeken,
      *axRekenmachine, *axWaarschuwingen, *axWarningLocaal, *axNotitie, *axNotitieBewerken, *axHelp,
      *axHelpOnderwerpen, *axTarvok, *axVolgende, *axVorige, *axAktiveerTree, *axImporteren, *axKantoorgegevens,
      *axBrievenBewerken, *axOpslaggebieden, *axOpslagZendra, *axVoorkeuren, *axWWWtressomaFiscaal,
      *axOnlineUpdateCheck, *axEmailAlertService, *axWWWTaxoria, *axNieuws, *axProductservice, *axEmailHelpDesk,
      *axLeesMij, *axInfo, *axStartZendra, *axSpaarCalculator, *axLokaleHelpMap, *axRefresh, *axShowErrorLog,
      *axDatabaseInfo, *axGebruiker, *axInstellingenPlanning, *axEKAalert, *axEkaAlertInst;
  platform::TAction* axReopen[10] = {};  // 1 .. 9

  // ---- State ----
  TKorTarvokKoppeling* Tarvok = nullptr;  // owned; nullptr without the almanac link
  TKorUpdateKoppeling* Update = nullptr;  // owned; nullptr without the update component
  bool LijstVolledig = true;
  TKorHoofdForm* EigenaarForm = nullptr;
  uint8_t VorigeVensterStatus = 0;
  bool ZendraGeladen = false;
  std::string WaarschuwingHint;
  long double ZendraVersie = 0;
  TzoekenRec ZoekRec;
  // The sending module's host; nullptr: missing (StartZendra reports it).
  TZendraFormDLL* ZendraHost = nullptr;

  // ---- Operations ----
  void ToonZendra();
  void StartZendra();
  bool LaadZendra();
  void SluitZendra();
  void ZetLijstVolledig(bool aan);
  void PasKleurenToe();
  void VulHeropenMenu(platform::TStringList& lijst);
  void BijVensterStatus(platform::TWindowState staat);
  void ZetActieStatus();
  void ZetHelpActies();
  void ZetAlleenLezen(bool aan);
  void ZetWaarschuwingKnop(int32_t index, const std::string& tekst);
  // The product site's address (a setting of the program section).
  std::string ProductSite() const;

  void axVoorkeurenExecute(platform::TObject* sender);
  void axPrinterinstellingenExecute(platform::TObject* sender);
  void axEKAalertExecute(platform::TObject* /*sender*/) {}
  void axZoekenExecute(platform::TObject* sender);
  void axWaarschuwingenExecute(platform::TObject* sender);
  void axKantoorgegevensExecute(platform::TObject* sender);
  void axTarvokExecute(platform::TObject* sender);
  void axLeesMijExecute(platform::TObject* sender);
  void axLokaleHelpMapExecute(platform::TObject* sender);
  void axOpslagZendraExecute(platform::TObject* sender);
  void axStartZendraExecute(platform::TObject* sender);
  void axSpaarCalculatorExecute(platform::TObject* sender);
  void axReopenExecute(int32_t n);

  void Loaded() override;
  // With a current page, its first bound control that can take the focus gets it.
  void SetFocus() override;

 protected:
  void Resize() override;

 private:
  void MaakComponenten();
  void MaakActies();
  void Registreer();
  void KoppelActies();
  void KnoppenbalkResize();
  void SplitterVerplaatst();
  // The current page accepts its input (true without a page).
  bool PaginaAccepteert();
  void PaginaGewijzigd();
};
