#include "printing/ui/FrmSchermAf.h"

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/ui/VoorbeeldVlak.h"

using namespace platform;

namespace {

const TVoorbeeldSoort PaginaVoorbeeld{"frmSchermAf", "Afdrukvoorbeeld", 40, 1.1111L, 0};

}  // namespace

TfrmSchermAf::TfrmSchermAf(TComponent* owner) : TVoorbeeldForm(owner, PaginaVoorbeeld) {
  MaakPaginaNummers(pOnder, 8, 4, 16, 16);
  MaakAfdrukKnop(160, 7, 90, "Afdrukken van het document");
  Printen1 = AfdrukKnop();
  Printen2 = Knop(pOnder, 254, 7, 130, "&Document afdrukken", "");
  ButPrnAnnuleer = Knop(pOnder, 388, 7, 80, "&Terug", "Terug naar het printmenu");
  MaakZoomKnoppen(pOnder, 7, 480, 510, 540, "Defaultgrootte");
  MaakBladerPaneel(580, 4, 84, 32);
  MaakPaginaKnoppen(2, 42, 3, 38);
  spbVorige = VorigeKnop();
  spbVolgende = VolgendeKnop();

  Printen2->OnClick = [this](TObject*) { Printen2Click(); };
  ButPrnAnnuleer->OnClick = [this](TObject*) { ButPrnAnnuleerClick(); };
  // Every key that reaches the handler is used up; the zoom keys zoom.
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    ZoomToets(key, shift);
    key = 0;
  };
}

void TfrmSchermAf::VolgendDocument() { throw Exception("Abstracte fout: VolgendDocument"); }
void TfrmSchermAf::VorigDocument() { throw Exception("Abstracte fout: VorigDocument"); }

bool TfrmSchermAf::HeeftVorigePagina() { return TeTonenPagina > 1 || HeeftVorigDocument(); }
bool TfrmSchermAf::HeeftVolgendePagina() { return TeTonenPagina < AantalPaginas || HeeftVolgendDocument(); }

void TfrmSchermAf::ToonNavigatie() {
  spbVorige->SetEnabled(HeeftVorigePagina());
  spbVolgende->SetEnabled(HeeftVolgendePagina());
  LHuidigNum->SetCaption(IntNaarStr(TeTonenPagina));
  LLaatsteNum->SetCaption(IntNaarStr(AantalPaginas));
}

void TfrmSchermAf::FormShow() {
  TVoorbeeldForm::FormShow();
  ToonNavigatie();
}

void TfrmSchermAf::spbVolgendeClick() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (TeTonenPagina < AantalPaginas) {
    ++TeTonenPagina;
    ToonNavigatie();
  } else if (HeeftVolgendDocument()) {
    VolgendDocument();
    ToonNavigatie();
  }
}

void TfrmSchermAf::spbVorigeClick() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (TeTonenPagina > 1) {
    --TeTonenPagina;
    ToonNavigatie();
  } else if (HeeftVorigDocument()) {
    VorigDocument();
    ToonNavigatie();
  }
}

void TfrmSchermAf::OpPrinter(void (TfrmSchermAf::*actie)()) {
  // A click handled during a running job would change its output kind.
  if (AfdrukBezig) return;
  UitvoerSoort = uvPrinter;
  try {
    (this->*actie)();
  } catch (...) {
    UitvoerSoort = uvScherm;
    throw;
  }
  UitvoerSoort = uvScherm;
}

void TfrmSchermAf::Printen1Click() { OpPrinter(&TfrmSchermAf::ToonNavigatie); }
void TfrmSchermAf::Printen2Click() { OpPrinter(&TfrmSchermAf::DocumentAfdrukken); }

void TfrmSchermAf::ButPrnAnnuleerClick() { SetModalResult(mrOk); }

void TfrmSchermAf::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_UP) Vlak().Verticaal(-1);
  else if (key == VK_DOWN) Vlak().Verticaal(1);
  TVoorbeeldForm::KeyDown(key, shift);
}
