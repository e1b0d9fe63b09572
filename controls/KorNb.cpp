#include "controls/KorNb.h"

using namespace platform;

TKorNb::TKorNb(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetCaption("");
}

TPanel* TKorNb::VoegPaginaToe(const std::string& naam) {
  auto* p = Create<TPanel>(Owner() ? Owner() : this);
  p->SetParent(this);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetAlign(alClient);
  p->SetVisible(false);
  paginas_.push_back({naam, p});
  return p;
}

TPanel* TKorNb::Pagina(int index) const {
  if (index < 0 || index >= PaginaAantal()) return nullptr;
  return paginas_[static_cast<size_t>(index)].paneel;
}

void TKorNb::SetPageIndex(int index) {
  if (index < 0 || index >= PaginaAantal()) index = -1;
  index_ = index;
  for (int i = 0; i < PaginaAantal(); ++i) paginas_[static_cast<size_t>(i)].paneel->SetVisible(i == index);
}

void TKorNb::GeefPaginaNamen(TStringList& namen) const {
  for (const TPagina& p : paginas_) namen.Add(p.naam);
}

void TKorNb::ToonPaginaOpNaam(const std::string& naam) {
  for (int i = 0; i < PaginaAantal(); ++i)
    if (paginas_[static_cast<size_t>(i)].naam == naam) {
      SetPageIndex(i);
      return;
    }
}
