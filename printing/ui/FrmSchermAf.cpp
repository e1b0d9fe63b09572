/*
 * Provides the frame of the print preview: a drawing area with a bar for paging, zooming and
 * printing. Buttons, keys and mouse wheel lead to the same few methods, which change TeTonenPagina
 * or the view and then call ToonNavigatie. Going past the first or last page moves to another
 * document if there is one. Printing uses the same window with the global UitvoerSoort switched to
 * the printer for the length of the job, and AfdrukBezig blocks paging, zooming and closing
 * meanwhile.
 */
#include "printing/ui/FrmSchermAf.h"

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/KleurSchema.h"
#include "framework/core/StrTypes.h"
#include "platform/ControlBouw.h"
#include "platform/core/Exceptions.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/ui/VoorbeeldVlak.h"

using namespace platform;

namespace {

TKorSpeedButton* Knop(TWinControl* ouder, int x, int y, int b, const std::string& tekst, const std::string& hint) {
  auto* k = Maak<TKorSpeedButton>(ouder, x, y, b, 25, tekst);
  // Hints are switched on only for buttons with a hint text; Printen2 passes an empty one.
  if (!hint.empty()) {
    k->SetHint(hint);
    k->ShowHint = true;
  }
  return k;
}

}  // namespace

TfrmSchermAf::TfrmSchermAf(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmSchermAf");
  SetCaption("Afdrukvoorbeeld");
  SetBounds(0, 0, 820, 640);
  KeyPreview = true;
  pOnder = Create<TKorPanel>(this);
  pOnder->SetParent(this);
  pOnder->SetAlign(alBottom);
  pOnder->SetHeight(40);
  pOnder->SetColor(PaneelKleur);
  lblHuidigePagina = Maak<TNewLabel>(pOnder, 8, 4, 100, 16, "Huidige pagina:");
  LHuidigNum = Maak<TNewLabel>(pOnder, 110, 4, 40, 16);
  lblLaatstePagina = Maak<TNewLabel>(pOnder, 8, 20, 100, 16, "Laatste pagina:");
  LLaatsteNum = Maak<TNewLabel>(pOnder, 110, 20, 40, 16);
  Printen1 = Knop(pOnder, 160, 7, 90, "&Afdrukken", "Afdrukken van het document");
  Printen2 = Knop(pOnder, 254, 7, 130, "&Document afdrukken", "");
  ButPrnAnnuleer = Knop(pOnder, 388, 7, 80, "&Terug", "Terug naar het printmenu");
  spbVerkleinen = Knop(pOnder, 480, 7, 28, "", "Verkleinen");
  spbVergroten = Knop(pOnder, 510, 7, 28, "", "Vergroten");
  spbSchaal100 = Knop(pOnder, 540, 7, 28, "", "Defaultgrootte");
  ZetZoomPlaatjes(*spbVerkleinen, *spbVergroten, *spbSchaal100);
  pBladeren = Maak<TKorPanel>(pOnder, 580, 4, 84, 32);
  pBladeren->SetBevelOuter(bvNone);
  spbVorige = Knop(pBladeren, 2, 3, 38, "<", "Vorige pagina (Pg Up)");
  spbVolgende = Knop(pBladeren, 42, 3, 38, ">", "Volgende pagina (Pg Dn)");
  // The drawing area must exist before the first handler can run, since paging, zooming and
  // scrolling use it without a test. It passes wheel movement back through Wiel.
  vlak_ = std::make_unique<TVoorbeeldVlak>(*this, [this](int delta) { Wiel(delta); });

  Printen1->OnClick = [this](TObject*) { Printen1Click(); };
  Printen2->OnClick = [this](TObject*) { Printen2Click(); };
  ButPrnAnnuleer->OnClick = [this](TObject*) { ButPrnAnnuleerClick(); };
  spbVolgende->OnClick = [this](TObject*) { spbVolgendeClick(); };
  spbVorige->OnClick = [this](TObject*) { spbVorigeClick(); };
  for (TKorSpeedButton* k : {spbSchaal100, spbVergroten, spbVerkleinen})
    k->OnClick = [this](TObject* knop) { ZoomKnop(knop); };
  // Every key that reaches the handler is used up; the zoom keys zoom.
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    // The order of the tests matters: the plus key with Shift enlarges, and without Shift it falls
    // through to the next test, which returns to the default size.
    if (key == VK_ADD || (key == VK_OEM_PLUS && (shift & ssShift))) ZoomKnop(spbVergroten);
    else if (key == VK_SPACE || key == VK_OEM_PLUS) ZoomKnop(spbSchaal100);
    else if (key == VK_SUBTRACT || key == VK_OEM_MINUS) ZoomKnop(spbVerkleinen);
    key = 0;
  };
  vlak_->WordSchermBeeld();
}

TfrmSchermAf::~TfrmSchermAf() {
  // The global handle is cleared only if it is still this window's own, because a preview shown
  // later may have replaced it.
  if (SchermAf == Handle()) SchermAf = 0;
}

// A derived class that reports a next or previous document has to override the matching method, or
// paging past the edge ends in this exception.
void TfrmSchermAf::VolgendDocument() { throw Exception("Abstracte fout: VolgendDocument"); }
void TfrmSchermAf::VorigDocument() { throw Exception("Abstracte fout: VorigDocument"); }

void TfrmSchermAf::ToonNavigatie() {
  // A button stays enabled at the edge of a document as long as there is a neighbouring one: on
  // page 3 of 3, next works only if HeeftVolgendDocument is true.
  spbVorige->SetEnabled(TeTonenPagina > 1 || HeeftVorigDocument());
  spbVolgende->SetEnabled(TeTonenPagina < AantalPaginas || HeeftVolgendDocument());
  LHuidigNum->SetCaption(IntNaarStr(TeTonenPagina));
  LLaatsteNum->SetCaption(IntNaarStr(AantalPaginas));
}

void TfrmSchermAf::DoShow() {
  TKorDlgForm::DoShow();
  // Output kind, window handle and page number are set before ToonNavigatie, so it starts with
  // this window's values and not those of an earlier preview or job.
  UitvoerSoort = uvScherm;
  SchermAf = Handle();
  TeTonenPagina = 1;
  ToonNavigatie();
}

void TfrmSchermAf::spbVolgendeClick() {
  if (AfdrukBezig) return;
  // The view returns to the top even when there is no next page. Within a document the page number
  // goes up by one; on a change of document it is left to VolgendDocument.
  vlak_->NaarBegin();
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
  vlak_->NaarBegin();
  if (TeTonenPagina > 1) {
    --TeTonenPagina;
    ToonNavigatie();
  } else if (HeeftVorigDocument()) {
    VorigDocument();
    ToonNavigatie();
  }
}

void TfrmSchermAf::Afdrukken(void (TfrmSchermAf::*actie)()) {
  // A click handled during a running job would change its output kind.
  if (AfdrukBezig) return;
  // The output kind goes back to the screen after a failure too; otherwise the next paging action
  // would still be aimed at the printer.
  UitvoerSoort = uvPrinter;
  try {
    (this->*actie)();
  } catch (...) {
    UitvoerSoort = uvScherm;
    throw;
  }
  UitvoerSoort = uvScherm;
}

// Printen1 runs the same ToonNavigatie that is used for paging, now with the printer as output,
// while Printen2 runs DocumentAfdrukken.
void TfrmSchermAf::Printen1Click() { Afdrukken(&TfrmSchermAf::ToonNavigatie); }
void TfrmSchermAf::Printen2Click() { Afdrukken(&TfrmSchermAf::DocumentAfdrukken); }

void TfrmSchermAf::ButPrnAnnuleerClick() { SetModalResult(mrOk); }

void TfrmSchermAf::ZoomKnop(TObject* knop) {
  if (AfdrukBezig) return;
  // Zero stands for the default size. The other two factors are nearly each other's inverse
  // (1.1111 x 0.9 = 0.99999), so enlarging and then reducing ends almost where it began.
  if (knop == spbSchaal100) vlak_->Zoom(0);
  else if (knop == spbVergroten) vlak_->Zoom(1.1111L);
  else if (knop == spbVerkleinen) vlak_->Zoom(0.9L);
  else return;
  ToonNavigatie();
}

void TfrmSchermAf::Wiel(int delta) {
  // The page is turned only when the area cannot scroll further. Going back ends at the bottom of
  // the previous page, so reading continues upwards. The page test is repeated here because
  // otherwise NaarEinde would jump to the bottom on the very first page.
  if (vlak_->Scroll(delta)) return;
  if (delta > 0 && (TeTonenPagina > 1 || HeeftVorigDocument())) {
    spbVorigeClick();
    vlak_->NaarEinde();
  } else if (delta < 0 && (TeTonenPagina < AantalPaginas || HeeftVolgendDocument())) {
    spbVolgendeClick();
  }
}

bool TfrmSchermAf::DoMouseWheel(TShiftState, int delta, TPoint) {
  Wiel(delta);
  return true;
}

// Paging and arrow keys are handled before the base class is called, because the OnKeyDown handler
// sets the key to 0.
void TfrmSchermAf::KeyDown(uint16_t& key, TShiftState shift) {
  switch (key) {
    case VK_PRIOR: spbVorigeClick(); break;
    case VK_NEXT: spbVolgendeClick(); break;
    case VK_LEFT: vlak_->Horizontaal(-1); break;
    case VK_RIGHT: vlak_->Horizontaal(1); break;
    case VK_UP: vlak_->Verticaal(-1); break;
    case VK_DOWN: vlak_->Verticaal(1); break;
    default: break;
  }
  TKorDlgForm::KeyDown(key, shift);
}

void TfrmSchermAf::PasVensterAan() { vlak_->PasVensterAan(*this, *pOnder, 0); }

void TfrmSchermAf::Activate() {
  TKorDlgForm::Activate();
  PasVensterAan();
}

// During a job the answer is no at once, and the base class is not asked.
bool TfrmSchermAf::CloseQuery() { return !AfdrukBezig && TKorDlgForm::CloseQuery(); }

void TfrmSchermAf::WndProc(TMessage& m) {
  // The two numbers of the page size travel in WParam and LParam. The message ends here and does
  // not reach the base class.
  if (m.Msg == SchermMaatBericht) {
    vlak_->PaginaMaat(static_cast<int>(m.WParam), static_cast<int>(m.LParam));
    return;
  }
  TKorDlgForm::WndProc(m);
}
