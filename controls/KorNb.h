// The system's page notebook: named pages of which one is shown at a time.
// The page base of the main window's pages names its pages after it and shows
// them by name.
#pragma once
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "platform/StdCtrls.h"

class TKorNb : public platform::TPanel, public IPaginaBoek, public IControlHouder {
 public:
  explicit TKorNb(platform::TComponent* owner);

  // Appends a page filling the notebook; hidden until it is shown.
  platform::TPanel* VoegPaginaToe(const std::string& naam);
  int PaginaAantal() const { return static_cast<int>(paginas_.size()); }
  // nullptr outside 0 .. PaginaAantal() - 1.
  platform::TPanel* Pagina(int index) const;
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
  };
  std::vector<TPagina> paginas_;
  int index_ = -1;
};
