// The navigation tree at the left of the main window: the pages of the
// current screen from the table of contents, each with the icon of its highest
// warning level; it follows the page shown and jumps to a page on a click or
// Enter. It hooks itself into the main window through its callbacks.
#pragma once
#include <cstdint>
#include <string>

#include "framework/KorDlgForm.h"
#include "framework/Toc.h"
#include "platform/TreeList.h"

// Posted to the tree itself after a jump: the focus comes back to it.
constexpr platform::UINT WM_BOOMFOCUS = platform::WM_USER + 429;  // 1453

class TfrmTalTreeView : public TKorChildForm {
 public:
  explicit TfrmTalTreeView(platform::TComponent* owner);
  ~TfrmTalTreeView() override;

  platform::TTreeList* cxTreeHorizontalView = nullptr;
  static constexpr int KolomRubriek = 0, KolomNiveau = 1, KolomIndex = 2;
  // 11: the horizontal view (the only one of this edition); -1 at creation.
  int32_t PaginaIndex = -1;
  bool Geinitialiseerd = false;
  // The form itself changes the tree or the page: its selection events are ignored.
  bool Bezig = true;

  // The callbacks.
  void PasStijlenToe();
  void SetSelected(int32_t tocNr);
  void VernieuwWaarschuwingen();
  void BouwBoom(TTocList* lijst, int32_t schermNr);
  void ZetFocus();

  void SetPaginaIndex(int32_t index);
  void PasKolommenAan();
  int32_t HoogsteNiveau(platform::TTreeListNode* knoop, int kolom) const;
  // The row's index in the main window's table of contents (-1 when none).
  static int32_t TocIndex(const platform::TTreeListNode* knoop);

  // The tree's events.
  void SelectieGewijzigd();
  void Toets(uint16_t& key, platform::TShiftState shift);
  void MuisNeer();

  void WndProc(platform::TMessage& bericht) override;

 protected:
  void DoShow() override;
  void Resize() override;

 private:
  // The warning icons of all rows from their shown levels.
  void TekenNiveaus();
};

// The tree of the main window (set by the constructor; nullptr without one).
extern TfrmTalTreeView* frmTalTreeView;
