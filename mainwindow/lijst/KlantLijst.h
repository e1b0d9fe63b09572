// The client list: the first page of the main window and the one it returns
// to between clients. One row per entry of the list index, each read without
// lock when it is drawn; a click makes the row's client the current one (read
// without lock into Kad), a header click sorts the index, a double click,
// Enter or "Openen" opens the client's screens. Nothing is locked here.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/core/KlantLijstBron.h"
#include "mainwindow/core/KlantLijstTeksten.h"
#include "mainwindow/QhSubForm.h"
#include "platform/ComCtrls.h"
#include "platform/DrawGrid.h"
#include "platform/HeaderControl.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

class TKorArrow;

// The sort of the last header click, for the run: "ASC" or "DESC", and the section.
extern std::string SorteerRichting;
extern uint8_t LaatsteSorteerSectie;
// The first and last selected row, for the group change.
extern int32_t SelectieBoven;
extern int32_t SelectieOnder;

// The search of the list, remembered for the run: kind (0 row number, 1 BSN
// part, 2 surname part), text, and whether the search dialog was cancelled.
extern int32_t ZoekWat;
extern std::string ZoekTekst;
extern bool ZoekGeannuleerd;

extern const char* const KlantLijstInfoTekst;
extern const char* const KlantLijstVerversHint;

class TsubFrmKlantLijst : public TQhSubForm {
 public:
  explicit TsubFrmKlantLijst(platform::TComponent* owner);

  platform::THeaderControl* hcLijst = nullptr;
  platform::TPopupMenu* pmKop = nullptr;
  platform::TDrawGrid* sgLijstOverzicht = nullptr;
  platform::TPanel* HintPanel = nullptr;
  platform::TPanel* pnlStatus = nullptr;
  std::array<platform::TLabel*, 8> lblStatus{};
  TKorArrow* pijlStatus = nullptr;
  platform::TPanel* pnlKnoppen = nullptr;
  platform::TButton* btnVerwijGemark = nullptr;
  platform::TButton* btnToevoegen = nullptr;
  platform::TButton* btnOpenen = nullptr;
  platform::TButton* btnSelPasAan = nullptr;
  platform::TProgressBar* pbVoortgang = nullptr;

  // The one-record cache of the drawn rows (RijRecord, RijInBuffer).
  TKlantLijstBron Rijen;
  std::string CelTekst;
  std::string StatusTeken;
  bool TekenenUit = true;
  bool StatusHintActief = false;

  // ---- The page base ----
  void NaAanmaken() override;
  void VoorVernietigen() override;
  void VulVarList() override;
  void Bereken() override { VernieuwAantalRecords(); }
  void ResetScherm() override;
  void NaVulVarList() override {}
  void VulPaginaLijst() override;
  bool MagPaginaVerlaten() override;
  void VoegTabToe(platform::TStringList& lijst) override;
  void GeefTabNaam(std::string& tekst) override { tekst.clear(); }
  void NaOpenen() override {}
  void VoorOpslaan() override {}
  void StartSubForm(int32_t pagina) override;
  void VolgendePagina() override {}

  // ---- The list ----
  void En_DisableKlantNav();
  void VorigeKlant() override;
  void VolgendeKlant() override;
  void ZetStandaardBreedtes();
  void VernieuwAantalRecords();
  void ToonStatusUitleg();
  // Double click, Enter, "Openen" and the main window's "Klantschermen".
  void OpenKlant();
  // A click on a header section (1 to 15).
  void SorteerOpSectie(int32_t sectie);
  // "Snelknop Uitstelregeling" and the right mouse button.
  void GroepsWijziging();
  // The current row read again without lock after a pass over other rows:
  // Kad, the status panel and the caption show that client again, the list
  // its changed rows.
  void HuidigeKlantTerug();
  // The grid's current row became the current client (a click, a key, code).
  void RijGekozen();

  // Insert/F2 and "Toevoegen": a new client through "Klant toevoegen".
  virtual void VoegToe();
  // Delete/F6: toggles the deletion mark of the selected rows, each under its lock.
  virtual void Markeer();
  // "Verwijder gemarkeerd": after the question and a back-up, the file without the marked records.
  virtual void VerwijderGemarkeerd();
  // The search with ZoekWat and ZoekTekst, from the first row.
  void ZoekMetDialoogWaarden() { ZoekInLijst(ZoekWat, ZoekTekst); }
  void ZoekInLijst(int32_t soort, const std::string& tekst);

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  void TekenCel(int col, int row, const platform::TRect& r, platform::TGridDrawState state);
  void TekenSectie(int sectie, const platform::TRect& r);
  void SectieVerbreed(int sectie);
  void GridToets(uint16_t& key, platform::TShiftState shift);
  void GridMuisLos(platform::TMouseButton knop, int x, int y);
  void GridMuisBeweeg(int x);
  void KopMuisBeweeg(int x);
  void ZetKolomBreedtes(const TKolomBreedtes& k);
  TKolomBreedtes kolommen_{};
  bool eersteKeer_ = true;
};
