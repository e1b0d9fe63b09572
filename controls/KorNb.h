// The system's page notebook: named pages of which one is shown at a time.
// The page base of the main window's pages names its pages after it and shows
// them by name. Each page lies in a scrolling holder that fills the notebook:
// a page whose controls reach past the notebook's room scrolls.
#pragma once
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "platform/ScrollingWinControl.h"
#include "platform/StdCtrls.h"

class TKorNbVlak;

// A page: a control placed on it or moved later finds its room in the holder.
class TKorNbPagina : public platform::TPanel {
 public:
  explicit TKorNbPagina(platform::TComponent* owner) : TPanel(owner) {}
  void KindVerplaatst(platform::TControl& kind) override;
  TKorNbVlak* Vlak = nullptr;
};

// The scrolling holder of one page: the page takes the holder's room or the
// room its controls reach, whichever is larger, and the holder's bars scroll it.
class TKorNbVlak : public platform::TScrollingWinControl, public IControlHouder {
 public:
  explicit TKorNbVlak(platform::TComponent* owner);
  Soort HouderSoort() const override { return Soort::Pagina; }
  void SetPagina(TKorNbPagina* pagina) {
    pagina_ = pagina;
    pagina->Vlak = this;
  }
  // The page resized to its controls' reach and the bars' ranges set.
  void Pas();
  // Scrolls so that the control (on the page) is in view.
  void ToonControl(const platform::TControl& c);
  // A control on the page that takes the focus is scrolled into view.
  void WndProc(platform::TMessage& m) override;

 protected:
  void Resize() override;

 private:
  TKorNbPagina* pagina_ = nullptr;
  bool passen_ = false;
};

class TKorNb : public platform::TPanel, public IPaginaBoek, public IControlHouder {
 public:
  explicit TKorNb(platform::TComponent* owner);

  // Appends a page filling the notebook (or the room its controls reach);
  // hidden until it is shown.
  platform::TPanel* VoegPaginaToe(const std::string& naam);
  int PaginaAantal() const { return static_cast<int>(paginas_.size()); }
  // nullptr outside 0 .. PaginaAantal() - 1.
  platform::TPanel* Pagina(int index) const;
  // The scrolling holder of the page; nullptr outside the pages.
  TKorNbVlak* Vlak(int index) const;
  const std::string& PaginaNaam(int index) const { return paginas_.at(static_cast<size_t>(index)).naam; }
  // The shown page's index; -1 while none is shown.
  int PageIndex() const { return index_; }
  // Shows that page and hides the others; -1 or an index out of range hides all.
  void SetPageIndex(int index);

  platform::TWinControl& AlsBoek() override { return *this; }
  void GeefPaginaNamen(platform::TStringList& namen) const override;
  void ToonPaginaOpNaam(const std::string& naam) override;
  platform::TWinControl* GetoondePagina() override { return Pagina(index_); }
  Soort HouderSoort() const override { return Soort::Notitieboek; }

 private:
  struct TPagina {
    std::string naam;
    platform::TPanel* paneel;
    TKorNbVlak* vlak;
  };
  std::vector<TPagina> paginas_;
  int index_ = -1;
};
