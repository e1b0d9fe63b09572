// What the client screens share besides their controls (those come from the
// control builder, controls/ControlBouw.h): the record fields as bindable
// variables, the top panel and the notebook of a screen, and the main
// window's info line and caption.
#pragma once
#include <initializer_list>
#include <string>

#include "controls/KorNb.h"
#include "framework/VarList.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/QhSubForm.h"
#include "platform/ControlBouw.h"
#include "store/record/KadRecord.h"

namespace schermbouw {

inline TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }
inline TVarRef Veld(KadInt i) { return TVarRef::RecordInt(i.Adres()); }
inline TVarRef Veld(KadExt e) { return TVarRef::RecordExt(e.Adres()); }

// The panel on top of every page of a screen.
inline platform::TWinControl* MaakKop(platform::TWinControl* scherm) {
  auto* kop = platform::Plaats<platform::TPanel>(scherm, "pnlKop");
  kop->SetBevelOuter(platform::bvNone);
  kop->SetAlign(platform::alTop);
  kop->SetHeight(28);
  return kop;
}

// The screen's notebook under the top panel with its pages, in order.
inline std::vector<platform::TWinControl*> MaakPaginas(platform::TWinControl* scherm,
                                                       std::initializer_list<const char*> namen) {
  auto* boek = platform::Plaats<TKorNb>(scherm, "nbPaginas");
  boek->SetAlign(platform::alClient);
  std::vector<platform::TWinControl*> paginas;
  for (const char* n : namen) paginas.push_back(boek->VoegPaginaToe(n));
  return paginas;
}

// The info bar's message.
inline void ZetInfoMelding(const std::string& tekst) {
  if (TqhHoofdForm* h = QhHoofdForm())
    if (h->KorHoofdFrame1 && h->KorHoofdFrame1->InfoBar) h->KorHoofdFrame1->InfoBar->SetMelding(tekst);
}

// The main window's caption and header with the current client's name.
inline void VerversHoofdvensterNaam() {
  if (TqhHoofdForm* h = QhHoofdForm()) h->VulCaption();
}

}  // namespace schermbouw
