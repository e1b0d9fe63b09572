/*
 * Shows one page at a time, each inside a scrolling area that sizes it. Pas measures the page's
 * controls, sets the scroll ranges and places the page; it runs when a control moves, when the
 * area resizes and before a page is shown. A focus change inside a page scrolls the focused
 * control into view.
 */
#include "controls/KorNb.h"

#include <algorithm>

#include "platform/Messages.h"

using namespace platform;

TKorNbVlak::TKorNbVlak(TComponent* owner) : TScrollingWinControl(owner) {
  SetBorderStyle(bsNone);
  VertScrollBar().Increment = 20;
  HorzScrollBar().Increment = 20;
}

void TKorNbPagina::KindVerplaatst(TControl& kind) {
  TPanel::KindVerplaatst(kind);
  if (Vlak && kind.Parent() == this) Vlak->Pas();
}

void TKorNbVlak::Pas() {
  // Setting ranges and bounds can cause a resize that calls Pas again; passen_ stops that
  // recursion.
  if (!pagina_ || passen_) return;
  passen_ = true;
  // The controls shown count; one held only to the right (bottom) edge
  // follows that edge and needs none.
  int breedte = 0, hoogte = 0;
  for (int i = 0; i < pagina_->ControlCount(); ++i) {
    const TControl* c = pagina_->Controls(i);
    if (!c->Visible()) continue;
    const TAnchors a = c->Anchors();
    // A control held only to the right is skipped, as it would otherwise keep the page from
    // shrinking. One at 10 that is 100 wide needs 110, and 112 with the margin added below.
    if ((a & akLeft) || !(a & akRight)) breedte = std::max(breedte, c->Left() + c->Width());
    if ((a & akTop) || !(a & akBottom)) hoogte = std::max(hoogte, c->Top() + c->Height());
  }
  if (breedte > 0) breedte += 2;
  if (hoogte > 0) hoogte += 2;
  HorzScrollBar().SetRange(breedte);
  VertScrollBar().SetRange(hoogte);
  // The page moves against the scroll position and at least fills the visible area.
  pagina_->SetBounds(-HorzScrollBar().Position(), -VertScrollBar().Position(), std::max(ClientWidth(), breedte),
                     std::max(ClientHeight(), hoogte));
  passen_ = false;
}

void TKorNbVlak::ToonControl(const TControl& c) {
  if (!pagina_) return;
  int x = 0, y = 0;
  const TControl* d = &c;
  // Adds up the offsets of nested parents to get page coordinates; a control outside this page
  // ends at null and is ignored.
  for (; d && d != pagina_; d = d->Parent()) {
    x += d->Left();
    y += d->Top();
  }
  if (d != pagina_) return;
  auto zicht = [](TControlScrollBar& balk, int begin, int maat, int ruimte) {
    // Scrolls no further than needed: in a view of 200 at position 0, a control at 300 that is 50
    // high gives 150. One of 250 gives 300, so its start stays visible.
    if (begin < balk.Position()) balk.SetPosition(begin);
    else if (begin + maat > balk.Position() + ruimte) balk.SetPosition(std::min(begin, begin + maat - ruimte));
  };
  zicht(VertScrollBar(), y, c.Height(), ClientHeight());
  zicht(HorzScrollBar(), x, c.Width(), ClientWidth());
}

void TKorNbVlak::WndProc(TMessage& m) {
  if (m.Msg == CM_FOCUSCHANGED)
    if (auto* c = reinterpret_cast<TWinControl*>(m.LParam); c && pagina_ && pagina_->ContainsControl(c) && c != pagina_)
      ToonControl(*c);
  TScrollingWinControl::WndProc(m);
}

void TKorNbVlak::Resize() {
  TScrollingWinControl::Resize();
  Pas();
}

TKorNb::TKorNb(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetCaption("");
}

TPanel* TKorNb::VoegPaginaToe(const std::string& naam) {
  // Area and page share the notebook's owner, or belong to the notebook itself when it has none.
  auto* vlak = Create<TKorNbVlak>(Owner() ? Owner() : this);
  vlak->SetParent(this);
  vlak->SetAlign(alClient);
  vlak->SetVisible(false);
  auto* p = Create<TKorNbPagina>(Owner() ? Owner() : this);
  p->SetParent(vlak);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetVisible(false);
  vlak->SetPagina(p);
  paginas_.push_back({naam, p, vlak});
  vlak->Pas();
  return p;
}

TPanel* TKorNb::Pagina(int index) const {
  if (index < 0 || index >= PaginaAantal()) return nullptr;
  return paginas_[static_cast<size_t>(index)].paneel;
}

TKorNbVlak* TKorNb::Vlak(int index) const {
  if (index < 0 || index >= PaginaAantal()) return nullptr;
  return paginas_[static_cast<size_t>(index)].vlak;
}

void TKorNb::SetPageIndex(int index) {
  // An index out of range becomes -1, which hides all pages.
  if (index < 0 || index >= PaginaAantal()) index = -1;
  index_ = index;
  for (int i = 0; i < PaginaAantal(); ++i) {
    const TPagina& p = paginas_[static_cast<size_t>(i)];
    // Fitted before it becomes visible, so the page appears at its right size.
    if (i == index) p.vlak->Pas();
    p.vlak->SetVisible(i == index);
    p.paneel->SetVisible(i == index);
  }
}

void TKorNb::GeefPaginaNamen(TStringList& namen) const {
  for (const TPagina& p : paginas_) namen.Add(p.naam);
}

void TKorNb::ToonPaginaOpNaam(const std::string& naam) {
  // The first page with exactly this name is shown; an unknown name leaves the current page.
  for (int i = 0; i < PaginaAantal(); ++i)
    if (paginas_[static_cast<size_t>(i)].naam == naam) {
      SetPageIndex(i);
      return;
    }
}
