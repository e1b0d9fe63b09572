/*
 * Shows a line report page by page and prints or saves the document in view. FormShow lets
 * VulVoorbeeld fill SchermRegels with lines and SchermPaginas with pages; later drawing reads
 * those lists, so the print job is not run again. Page entries count from 1: the text of an entry
 * is its document number, and its object, when present, holds the first line, title width and
 * font. Paging changes TeTonenPagina and HuidigDocument together, then calls ToonPagina to draw
 * and ZetNavigatie to update buttons and numbers. The commands that page, zoom and print do
 * nothing while AfdrukBezig is set.
 */
#include "printing/ui/FrmSchermPrtStrList.h"

#include <algorithm>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KleurSchema.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/ControlBouw.h"
#include "platform/core/Printers.h"
#include "printing/PaginaMotor.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "printing/ui/VoorbeeldVlak.h"

using namespace platform;

namespace {

TKorSpeedButton* Knop(TWinControl* ouder, int x, int y, int b, const std::string& tekst, const std::string& hint) {
  auto* k = Maak<TKorSpeedButton>(ouder, x, y, b, 25, tekst);
  k->SetHint(hint);
  k->ShowHint = true;
  return k;
}

// A button shows its hint only while it is enabled.
void ZetKnop(TKorSpeedButton* knop, bool aan, const std::string& hint) {
  knop->SetEnabled(aan);
  knop->SetHint(aan ? hint : "");
}

// Posted to close the form once its showing has ended.
constexpr UINT WM_SLUITVOORBEELD = WM_USER + 440;

// ZetKnop empties the hint of a disabled button, so ZetNavigatie needs these texts again when it
// enables one.
const char* const HintVorigePag = "Vorige pagina (Pg Up)";
const char* const HintVolgendePag = "Volgende pagina (Pg Dn)";
const char* const HintVorigDoc = "Vorig document (Ctrl Pg Up)";
const char* const HintVolgendDoc = "Volgend document (Ctrl Pg Dn)";

// Portrait is set explicitly when bit 8 is off, because the shared printer may still stand on
// landscape from an earlier job. Opties 10 (2 + 8) gives landscape with the small font.
void ZetOrientatie(uint8_t opties) {
  TPrinter& pr = Printer();
  if (pr.KanOrientatie()) pr.SetOrientatie((opties & 8) ? poLandscape : poPortrait);
}

}  // namespace

TfrmSchermPrtStrList::TfrmSchermPrtStrList(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmSchermPrtStrList");
  SetCaption("Afdrukvoorbeeld op het scherm");
  SetBounds(0, 0, 820, 640);
  // The form must see keys before the focused control does, or paging and zooming by keyboard
  // would depend on the focus.
  KeyPreview = true;
  pOnder = Create<TKorPanel>(this);
  pOnder->SetParent(this);
  pOnder->SetAlign(alBottom);
  pOnder->SetHeight(64);
  btnPrinten = Knop(pOnder, 8, 8, 90, "&Afdrukken", "Afdrukken van het huidig document");
  btnPdf = Knop(pOnder, 8, 35, 90, "&Pdf-bestand", "Huidig document als Pdf-bestand opslaan");
  pBladeren = Maak<TKorPanel>(pOnder, 104, 4, 300, 56);
  pBladeren->SetBevelOuter(bvNone);
  spbVorigFormulier = Knop(pBladeren, 4, 16, 36, "<<", HintVorigDoc);
  spbVorigePag = Knop(pBladeren, 42, 16, 36, "<", HintVorigePag);
  spbVolgendePag = Knop(pBladeren, 80, 16, 36, ">", HintVolgendePag);
  spbVolgendFormulier = Knop(pBladeren, 118, 16, 36, ">>", HintVolgendDoc);
  bbSluiten = Maak<TKorBitBtn>(pBladeren, 170, 14, 100, 28, "&Sluiten");
  pnlNummering = Maak<TKorPanel>(pOnder, 410, 4, 400, 56);
  pnlNummering->SetBevelOuter(bvNone);
  lblHuidigePagina = Maak<TNewLabel>(pnlNummering, 4, 6, 100, 18, "Huidige pagina:");
  LHuidigNum = Maak<TNewLabel>(pnlNummering, 106, 6, 40, 18);
  lblLaatstePagina = Maak<TNewLabel>(pnlNummering, 4, 30, 100, 18, "Laatste pagina:");
  LLaatsteNum = Maak<TNewLabel>(pnlNummering, 106, 30, 40, 18);
  lblHuidigDocument = Maak<TNewLabel>(pnlNummering, 150, 6, 110, 18, "Huidig document:");
  LHuidigBil = Maak<TNewLabel>(pnlNummering, 262, 6, 40, 18);
  lblLaatsteDocument = Maak<TNewLabel>(pnlNummering, 150, 30, 110, 18, "Laatste document:");
  LLaatsteBil = Maak<TNewLabel>(pnlNummering, 262, 30, 40, 18);
  spbSchaal100 = Knop(pnlNummering, 310, 16, 28, "", "Originele grootte");
  spbVergroten = Knop(pnlNummering, 340, 16, 28, "", "Vergroten");
  spbVerkleinen = Knop(pnlNummering, 370, 16, 28, "", "Verkleinen");
  ZetZoomPlaatjes(*spbVerkleinen, *spbVergroten, *spbSchaal100);
  vlak_ = std::make_unique<TVoorbeeldVlak>(*this, [this](int delta) { Scroll(delta); });

  btnPrinten->OnClick = [this](TObject*) { AfdrukkenHuidigDocument(uvPrinter); };
  btnPdf->OnClick = [this](TObject*) { PdfBestand(); };
  bbSluiten->OnClick = [this](TObject*) { Close(); };
  spbVorigePag->OnClick = [this](TObject*) { VorigePagina(); };
  spbVolgendePag->OnClick = [this](TObject*) { VolgendePagina(); };
  spbVorigFormulier->OnClick = [this](TObject*) { VorigDocument(); };
  spbVolgendFormulier->OnClick = [this](TObject*) { VolgendDocument(); };
  for (TKorSpeedButton* k : {spbSchaal100, spbVergroten, spbVerkleinen})
    k->OnClick = [this](TObject* knop) { ZoomKnop(knop); };
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { FormKeyDown(key, shift); };

  // FormCreate
  for (TNewLabel* l : {LHuidigNum, LLaatsteNum, LHuidigBil, LLaatsteBil}) l->SetCaption("");
  vlak_->WordSchermBeeld();
}

TfrmSchermPrtStrList::~TfrmSchermPrtStrList() {
  // Another preview may have put its own window in SchermAf meanwhile; that value is left alone.
  if (SchermAf == Handle()) SchermAf = 0;
}

// Entry 0 of the list is not a page. Text that is not a number also gives 0, which is no
// document's number, as documents count from 1.
int TfrmSchermPrtStrList::DocumentVanPagina(int n) const {
  if (n < 1 || n >= SchermPaginas.Count()) return 0;
  int32_t d = 0;
  return ProbeerStrNaarInt(SchermPaginas.Strings(n), d) ? d : 0;
}

// Compares as text, so the list must hold the number exactly as IntNaarStr writes it.
int TfrmSchermPrtStrList::EerstePaginaVan(int document) const {
  const std::string tekst = IntNaarStr(document);
  for (int i = 1; i < SchermPaginas.Count(); ++i)
    if (SchermPaginas.Strings(i) == tekst) return i;
  return 0;
}

void TfrmSchermPrtStrList::DoShow() {
  TKorDlgForm::DoShow();
  FormShow();
}

void TfrmSchermPrtStrList::FormShow() {
  pOnder->SetColor(PaneelKleur);
  btnPdf->SetVisible(KanPdfPrinten());
  UitvoerSoort = uvScherm;
  SchermAf = Handle();
  TeTonenPagina = 1;
  VulVoorbeeld();
  ZetOrientatie(Opties);
  // Set again after the job, so that showing starts at page 1 whatever the job did with it.
  TeTonenPagina = 1;
  HuidigDocument = 1;
  // The list has one entry more than there are pages: 6 entries mean pages 1 to 5.
  LaatstePagina = SchermPaginas.Count() - 1;
  if (SchermRegels.Count() < 2) {
    ToonMelding("Er zijn geen gegevens om te tonen", mtInformation, mbOKOnly, 0);
    PostMessage(Handle(), WM_SLUITVOORBEELD, 0, 0);
    return;
  }
  ToonPagina();
  EenDocument = true;
  // Comparing neighbours is enough to find a second document. With pages in documents 1, 1, 2 the
  // comparison of pages 2 and 3 clears EenDocument.
  for (int i = 1; i < SchermPaginas.Count() - 1 && EenDocument; ++i)
    if (SchermPaginas.Strings(i) != SchermPaginas.Strings(i + 1)) EenDocument = false;
  ZetNavigatie();
}

// Besides giving the range this changes shared state: TitelWijdte and the font follow the page.
// The caller must undo both, as TekenPagina does; BewaardeTitelWijdte is saved first for that
// purpose.
void TfrmSchermPrtStrList::PaginaBereik(int n, int& eerste, int& laatste) {
  BewaardeTitelWijdte = TitelWijdte;
  const TAfdrukProps* props = n >= 1 && n < SchermPaginas.Count() ? SchermPaginas.Objects(n) : nullptr;
  if (props) {
    eerste = props->EersteRegel;
    const TAfdrukProps* volgende = n + 1 < SchermPaginas.Count() ? SchermPaginas.Objects(n + 1) : nullptr;
    laatste = volgende ? volgende->EersteRegel - 1 : SchermRegels.Count() - 1;
    TitelWijdte = props->TitelWijdte;
    if (props->KleinLetter || (Opties & 2)) KleinLettertype();
  } else {
    eerste = (n - 1) * RegelsPerPagina;
    laatste = eerste + RegelsPerPagina - 1;
  }
  // A range beyond the list draws what the list holds.
  eerste = std::max(eerste, 0);
  laatste = std::min(laatste, SchermRegels.Count() - 1);
}

// Draws on the output that is already open; the caller opens and closes it. When laatste is below
// eerste no line is drawn.
void TfrmSchermPrtStrList::TekenPagina(int n) {
  int eerste = 0, laatste = -1;
  const TAfdrukProps* props = n >= 1 && n < SchermPaginas.Count() ? SchermPaginas.Objects(n) : nullptr;
  const bool klein = (props && props->KleinLetter) || (Opties & 2);
  // Runs after success and after an exception, so that the next page does not inherit this page's
  // font or title width.
  auto herstel = [&] {
    if (klein) NormaalLettertype();
    TitelWijdte = BewaardeTitelWijdte;
  };
  try {
    PaginaBereik(n, eerste, laatste);
    if (UitvoerSoort == uvScherm && OutputCanvas) WisPagina();
    for (int i = eerste; i <= laatste; ++i) Uitvoer(SchermRegels[i]);
  } catch (...) {
    herstel();
    throw;
  }
  herstel();
}

// Takes the file name stored with the page, or else the program name from the settings. The hook
// may be unset or give null; PrinterTitel then keeps its value.
void TfrmSchermPrtStrList::ZetDocumentNaam(int n) {
  if (n >= 1 && n < SchermPaginas.Count() && SchermPaginas.Objects(n)) {
    PrinterTitel = SchermPaginas.Objects(n)->Bestand;
  } else if (TKorHoofdInstellingen* i = HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr) {
    PrinterTitel = i->Toepassing;
  }
}

// Setting uvScherm here is also what brings the form back to the screen after
// AfdrukkenHuidigDocument. When OpenUitvoer fails nothing is drawn and SluitUitvoer is not called.
void TfrmSchermPrtStrList::ToonPagina() {
  TTekenBezig bezig;
  ZetDocumentNaam(TeTonenPagina);
  UitvoerSoort = uvScherm;
  if (!OpenUitvoer()) return;
  try {
    TekenPagina(TeTonenPagina);
  } catch (...) {
    SluitUitvoer();
    throw;
  }
  SluitUitvoer();
}

// Holds a TTekenBezig while ToonPagina makes its own, so that type has to allow two at once.
// Whether printing succeeds or throws, ToonPagina runs last to put output kind and image back on
// the screen; an exception then goes on to the caller.
void TfrmSchermPrtStrList::AfdrukkenHuidigDocument(int soort) {
  if (AfdrukBezig) return;
  TTekenBezig bezig;
  try {
    ZetOrientatie(Opties);
    UitvoerSoort = soort;
    const int eerste = EerstePaginaVan(HuidigDocument);
    int laatste = eerste;
    // The pages of a document stand together, so the run ends at the first other number. With
    // documents 1, 1, 2, 2, 2, 3 and HuidigDocument 2, eerste is 3 and laatste becomes 5.
    while (eerste > 0 && laatste + 1 < SchermPaginas.Count() && DocumentVanPagina(laatste + 1) == HuidigDocument)
      ++laatste;
    if (eerste > 0) {
      ZetDocumentNaam(eerste);
      if (OpenUitvoer()) {
        try {
          TekenPagina(eerste);
          // Page breaks go between pages: three pages get two calls of EindePagina.
          for (int p = eerste + 1; p <= laatste; ++p) {
            EindePagina();
            TekenPagina(p);
          }
        } catch (...) {
          SluitUitvoer();
          throw;
        }
        SluitUitvoer();
      }
    }
  } catch (...) {
    ToonPagina();
    throw;
  }
  ToonPagina();
}

void TfrmSchermPrtStrList::PdfBestand() {
  if (AfdrukBezig) return;
  SaveDialog1.Filter = "Pdf-bestand|*.pdf";
  SaveDialog1.FileName = PrinterTitel;
  if (!SaveDialog1.Execute()) return;
  // The file name must be known before AfdrukkenHuidigDocument opens the output.
  UitvoerBestand = SaveDialog1.FileName;
  AfdrukkenHuidigDocument(uvPdf);
}

// The document number of the last page serves as the highest one, so the list must hold the
// documents in rising order.
void TfrmSchermPrtStrList::ZetNavigatie() {
  const bool paginas = LaatstePagina >= 2;
  spbVorigePag->SetVisible(paginas);
  spbVolgendePag->SetVisible(paginas);
  if (paginas) {
    ZetKnop(spbVorigePag, TeTonenPagina > 1, HintVorigePag);
    ZetKnop(spbVolgendePag, TeTonenPagina < LaatstePagina, HintVolgendePag);
  }
  for (TControl* c : std::initializer_list<TControl*>{spbVorigFormulier, spbVolgendFormulier, lblHuidigDocument,
                                                       LHuidigBil, lblLaatsteDocument, LLaatsteBil})
    c->SetVisible(!EenDocument);
  if (!EenDocument) {
    ZetKnop(spbVorigFormulier, HuidigDocument > 1, HintVorigDoc);
    ZetKnop(spbVolgendFormulier, HuidigDocument < DocumentVanPagina(LaatstePagina), HintVolgendDoc);
  }
  LHuidigNum->SetCaption(IntNaarStr(TeTonenPagina));
  LLaatsteNum->SetCaption(IntNaarStr(LaatstePagina));
  LHuidigBil->SetCaption(IntNaarStr(DocumentVanPagina(TeTonenPagina)));
  LLaatsteBil->SetCaption(IntNaarStr(DocumentVanPagina(LaatstePagina)));
  vlak_->NaarBegin();
}

// On page 1 the same page is drawn again. HuidigDocument follows the page, so that printing takes
// the document in view.
void TfrmSchermPrtStrList::VorigePagina() {
  if (AfdrukBezig) return;
  vlak_->NaarBegin();
  if (TeTonenPagina > 1) {
    --TeTonenPagina;
    HuidigDocument = DocumentVanPagina(TeTonenPagina);
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::VolgendePagina() {
  if (AfdrukBezig) return;
  vlak_->NaarBegin();
  if (TeTonenPagina < LaatstePagina) {
    ++TeTonenPagina;
    HuidigDocument = DocumentVanPagina(TeTonenPagina);
  }
  ToonPagina();
  ZetNavigatie();
}

// Goes to the first page of the document before, also from the middle of the current one: with
// pages in documents 1, 1, 2, 2, page 4 leads to page 1.
void TfrmSchermPrtStrList::VorigDocument() {
  if (AfdrukBezig) return;
  vlak_->NaarBegin();
  if (HuidigDocument > 1) {
    --HuidigDocument;
    TeTonenPagina = std::max(EerstePaginaVan(HuidigDocument), 1);
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::VolgendDocument() {
  if (AfdrukBezig) return;
  vlak_->NaarBegin();
  if (HuidigDocument < DocumentVanPagina(LaatstePagina)) {
    ++HuidigDocument;
    const int eerste = EerstePaginaVan(HuidigDocument);
    // A document number missing from the list leads to the last page.
    TeTonenPagina = eerste > 0 ? eerste : LaatstePagina;
  }
  ToonPagina();
  ZetNavigatie();
}

// A positive delta moves up. The page area scrolls first; the page is turned only when that
// returns false.
void TfrmSchermPrtStrList::Scroll(int delta) {
  if (vlak_->Scroll(delta)) return;
  if (delta > 0 && TeTonenPagina > 1) {
    VorigePagina();
    // VorigePagina puts the view at the top, so the jump to the bottom must follow it; reading
    // upwards then goes on from the end of that page.
    vlak_->NaarEinde();
  } else if (delta < 0 && TeTonenPagina < LaatstePagina) {
    VolgendePagina();
  }
}

bool TfrmSchermPrtStrList::DoMouseWheel(TShiftState, int delta, TPoint) {
  Scroll(delta);
  return true;
}

void TfrmSchermPrtStrList::ZoomKnop(TObject* knop) {
  if (AfdrukBezig) return;
  if (knop == spbSchaal100) vlak_->Zoom(0);
  else if (knop == spbVergroten) vlak_->Zoom(1.1L);
  else if (knop == spbVerkleinen) vlak_->Zoom(0.9L);
  else return;
  ToonPagina();
}

void TfrmSchermPrtStrList::KeyDown(uint16_t& key, TShiftState shift) {
  // The mask leaves out other bits a shift state can hold, such as mouse buttons. Ctrl together
  // with Shift or Alt turns pages, not documents.
  const bool alleenCtrl = (shift & (ssShift | ssAlt | ssCtrl)) == ssCtrl;
  if (key == VK_PRIOR) {
    if (alleenCtrl) VorigDocument();
    else VorigePagina();
  } else if (key == VK_NEXT) {
    if (alleenCtrl) VolgendDocument();
    else VolgendePagina();
  } else if (key == VK_LEFT) {
    vlak_->Horizontaal(-1);
  } else if (key == VK_RIGHT) {
    vlak_->Horizontaal(1);
  }
  TKorDlgForm::KeyDown(key, shift);
}

void TfrmSchermPrtStrList::FormKeyDown(uint16_t& key, TShiftState shift) {
  // The shifted plus key must be tested first: the next test takes VK_OEM_PLUS with or without
  // Shift and resets the zoom.
  if (key == VK_ADD || (key == VK_OEM_PLUS && (shift & ssShift))) {
    ZoomKnop(spbVergroten);
  } else if (key == VK_SPACE || key == VK_OEM_PLUS) {
    ZoomKnop(spbSchaal100);
  } else if (key == VK_SUBTRACT || key == VK_OEM_MINUS) {
    ZoomKnop(spbVerkleinen);
  } else {
    if (key == VK_UP) Scroll(200);
    else if (key == VK_DOWN) Scroll(-200);
    // Clearing the key keeps the focused control from acting on it as well.
    key = 0;
  }
}

void TfrmSchermPrtStrList::PasVensterAan() { vlak_->PasVensterAan(*this, *pOnder, 15); }

void TfrmSchermPrtStrList::Activate() {
  TKorDlgForm::Activate();
  PasVensterAan();
}

// Puts the shared printer back to portrait for later jobs. A printer error is swallowed here, so
// that it cannot keep the window open.
void TfrmSchermPrtStrList::DoClose(TCloseAction& actie) {
  try {
    TPrinter& pr = Printer();
    if (pr.KanOrientatie()) pr.SetOrientatie(poPortrait);
  } catch (const std::exception&) {
  }
  TKorDlgForm::DoClose(actie);
}

// Refuses to close while drawing or printing is under way, as the running method still uses the
// form.
bool TfrmSchermPrtStrList::CloseQuery() { return !AfdrukBezig && TKorDlgForm::CloseQuery(); }

void TfrmSchermPrtStrList::WndProc(TMessage& m) {
  // TPaginaBeeld::StuurMaat sends this with the width in WParam and the height in LParam.
  if (m.Msg == SchermMaatBericht) {
    vlak_->PaginaMaat(static_cast<int>(m.WParam), static_cast<int>(m.LParam));
    return;
  }
  if (m.Msg == WM_SLUITVOORBEELD) {
    Close();
    return;
  }
  TKorDlgForm::WndProc(m);
}
