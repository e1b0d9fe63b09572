#include "printing/ui/FrmSchermPrtStrList.h"

#include <algorithm>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "printing/ui/VoorbeeldVlak.h"

using namespace platform;

namespace {

const TVoorbeeldSoort LijstVoorbeeld{"frmSchermPrtStrList", "Afdrukvoorbeeld op het scherm", 64, 1.1L, 15};

// A button shows its hint only while it is enabled.
void ZetKnop(TKorSpeedButton* knop, bool aan, const std::string& hint) {
  knop->SetEnabled(aan);
  knop->SetHint(aan ? hint : "");
}

// Posted to close the form once its showing has ended.
constexpr UINT WM_SLUITVOORBEELD = WM_USER + 440;

const char* const HintVorigePag = "Vorige pagina (Pg Up)";
const char* const HintVolgendePag = "Volgende pagina (Pg Dn)";
const char* const HintVorigDoc = "Vorig document (Ctrl Pg Up)";
const char* const HintVolgendDoc = "Volgend document (Ctrl Pg Dn)";

}  // namespace

TfrmSchermPrtStrList::TfrmSchermPrtStrList(TComponent* owner) : TVoorbeeldForm(owner, LijstVoorbeeld) {
  MaakAfdrukKnop(8, 8, 90, "Afdrukken van het huidig document");
  btnPrinten = AfdrukKnop();
  btnPdf = Knop(pOnder, 8, 35, 90, "&Pdf-bestand", "Huidig document als Pdf-bestand opslaan");
  MaakBladerPaneel(104, 4, 300, 56);
  spbVorigFormulier = Knop(pBladeren, 4, 16, 36, "<<", HintVorigDoc);
  MaakPaginaKnoppen(42, 80, 16, 36);
  spbVorigePag = VorigeKnop();
  spbVolgendePag = VolgendeKnop();
  spbVolgendFormulier = Knop(pBladeren, 118, 16, 36, ">>", HintVolgendDoc);
  bbSluiten = Maak<TKorBitBtn>(pBladeren, 170, 14, 100, 28, "&Sluiten");
  pnlNummering = Maak<TKorPanel>(pOnder, 410, 4, 400, 56);
  pnlNummering->SetBevelOuter(bvNone);
  MaakPaginaNummers(pnlNummering, 4, 6, 24, 18);
  lblHuidigDocument = Maak<TNewLabel>(pnlNummering, 150, 6, 110, 18, "Huidig document:");
  LHuidigBil = Maak<TNewLabel>(pnlNummering, 262, 6, 40, 18);
  lblLaatsteDocument = Maak<TNewLabel>(pnlNummering, 150, 30, 110, 18, "Laatste document:");
  LLaatsteBil = Maak<TNewLabel>(pnlNummering, 262, 30, 40, 18);
  MaakZoomKnoppen(pnlNummering, 16, 370, 340, 310, "Originele grootte");

  btnPdf->OnClick = [this](TObject*) { PdfBestand(); };
  bbSluiten->OnClick = [this](TObject*) { Close(); };
  spbVorigFormulier->OnClick = [this](TObject*) { VorigDocument(); };
  spbVolgendFormulier->OnClick = [this](TObject*) { VolgendDocument(); };
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { FormKeyDown(key, shift); };

  // FormCreate
  for (TNewLabel* l : {LHuidigNum, LLaatsteNum, LHuidigBil, LLaatsteBil}) l->SetCaption("");
}

void TfrmSchermPrtStrList::StartLijst() {
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
}

void TfrmSchermPrtStrList::VulMetAfdruk(const std::function<void()>& afdruk) {
  WinPrinterLees();
  WinPrinterCalc();
  StartLijst();
  if (afdruk) VoerAfdrukUit(afdruk);
}

int TfrmSchermPrtStrList::DocumentVanPagina(int n) const {
  if (n < 1 || n >= SchermPaginas.Count()) return 0;
  int32_t d = 0;
  return ProbeerStrNaarInt(SchermPaginas.Strings(n), d) ? d : 0;
}

int TfrmSchermPrtStrList::EerstePaginaVan(int document) const {
  const std::string tekst = IntNaarStr(document);
  for (int i = 1; i < SchermPaginas.Count(); ++i)
    if (SchermPaginas.Strings(i) == tekst) return i;
  return 0;
}

void TfrmSchermPrtStrList::FormShow() {
  btnPdf->SetVisible(KanPdfPrinten());
  TVoorbeeldForm::FormShow();
  VulVoorbeeld();
  ZetOrientatie(Opties & 8);
  TeTonenPagina = 1;
  HuidigDocument = 1;
  LaatstePagina = SchermPaginas.Count() - 1;
  if (SchermRegels.Count() < 2) {
    ToonMelding("Er zijn geen gegevens om te tonen", mtInformation, mbOKOnly, 0);
    PostMessage(Handle(), WM_SLUITVOORBEELD, 0, 0);
    return;
  }
  ToonPagina();
  EenDocument = true;
  for (int i = 1; i < SchermPaginas.Count() - 1 && EenDocument; ++i)
    if (SchermPaginas.Strings(i) != SchermPaginas.Strings(i + 1)) EenDocument = false;
  ZetNavigatie();
}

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

void TfrmSchermPrtStrList::TekenPagina(int n) {
  int eerste = 0, laatste = -1;
  const TAfdrukProps* props = n >= 1 && n < SchermPaginas.Count() ? SchermPaginas.Objects(n) : nullptr;
  const bool klein = (props && props->KleinLetter) || (Opties & 2);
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

void TfrmSchermPrtStrList::ZetDocumentNaam(int n) {
  if (n >= 1 && n < SchermPaginas.Count() && SchermPaginas.Objects(n)) {
    PrinterTitel = SchermPaginas.Objects(n)->Bestand;
  } else if (TKorHoofdInstellingen* i = HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr) {
    PrinterTitel = i->Toepassing;
  }
}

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

bool TfrmSchermPrtStrList::HeeftVorigePagina() { return TeTonenPagina > 1; }
bool TfrmSchermPrtStrList::HeeftVolgendePagina() { return TeTonenPagina < LaatstePagina; }

void TfrmSchermPrtStrList::Afdrukken() { AfdrukkenHuidigDocument(uvPrinter); }

void TfrmSchermPrtStrList::AfdrukkenHuidigDocument(int soort) {
  if (AfdrukBezig) return;
  TTekenBezig bezig;
  try {
    ZetOrientatie(Opties & 8);
    UitvoerSoort = soort;
    const int eerste = EerstePaginaVan(HuidigDocument);
    int laatste = eerste;
    while (eerste > 0 && laatste + 1 < SchermPaginas.Count() && DocumentVanPagina(laatste + 1) == HuidigDocument)
      ++laatste;
    if (eerste > 0) {
      ZetDocumentNaam(eerste);
      if (OpenUitvoer()) {
        try {
          TekenPagina(eerste);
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
  UitvoerBestand = SaveDialog1.FileName;
  AfdrukkenHuidigDocument(uvPdf);
}

void TfrmSchermPrtStrList::ZetNavigatie() {
  const bool paginas = LaatstePagina >= 2;
  spbVorigePag->SetVisible(paginas);
  spbVolgendePag->SetVisible(paginas);
  if (paginas) {
    ZetKnop(spbVorigePag, HeeftVorigePagina(), HintVorigePag);
    ZetKnop(spbVolgendePag, HeeftVolgendePagina(), HintVolgendePag);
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
  Vlak().NaarBegin();
}

void TfrmSchermPrtStrList::VorigePagina() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (TeTonenPagina > 1) {
    --TeTonenPagina;
    HuidigDocument = DocumentVanPagina(TeTonenPagina);
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::VolgendePagina() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (TeTonenPagina < LaatstePagina) {
    ++TeTonenPagina;
    HuidigDocument = DocumentVanPagina(TeTonenPagina);
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::VorigDocument() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (HuidigDocument > 1) {
    --HuidigDocument;
    TeTonenPagina = std::max(EerstePaginaVan(HuidigDocument), 1);
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::VolgendDocument() {
  if (AfdrukBezig) return;
  Vlak().NaarBegin();
  if (HuidigDocument < DocumentVanPagina(LaatstePagina)) {
    ++HuidigDocument;
    const int eerste = EerstePaginaVan(HuidigDocument);
    TeTonenPagina = eerste > 0 ? eerste : LaatstePagina;
  }
  ToonPagina();
  ZetNavigatie();
}

void TfrmSchermPrtStrList::Bladeren(bool vooruit, TShiftState shift) {
  if ((shift & (ssShift | ssAlt | ssCtrl)) != ssCtrl) TVoorbeeldForm::Bladeren(vooruit, shift);
  else if (vooruit) VolgendDocument();
  else VorigDocument();
}

void TfrmSchermPrtStrList::FormKeyDown(uint16_t& key, TShiftState shift) {
  if (ZoomToets(key, shift)) return;
  if (key == VK_UP) Scroll(200);
  else if (key == VK_DOWN) Scroll(-200);
  key = 0;
}

void TfrmSchermPrtStrList::DoClose(TCloseAction& actie) {
  try {
    ZetOrientatie(false);
  } catch (const std::exception&) {
  }
  TVoorbeeldForm::DoClose(actie);
}

void TfrmSchermPrtStrList::WndProc(TMessage& m) {
  if (m.Msg == WM_SLUITVOORBEELD) {
    Close();
    return;
  }
  TVoorbeeldForm::WndProc(m);
}
