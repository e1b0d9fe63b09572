/*
 * Builds a dialog that holds both of its pages as hidden panels and shows the one its caller asks
 * for. The constructor makes the controls once; initialiseer then picks the page from the start
 * data, places and sizes the window and calls initzelfstandig. VulVarList links the grid cells and
 * total labels of that one page to amounts of the global record Kad, and Bereken runs the
 * computation. pagina_ ties these steps together, so it has to be set before VulVarList runs; at
 * its initial -1 nothing would be linked.
 */
#include "screens/DlgVaVtExtra.h"

#include <algorithm>
#include <string>

#include "controls/ControlBouw.h"
#include "framework/core/NaamAdres.h"
#include "screens/SchermBouw.h"
#include "screens/VaVtDialogen.h"
#include "screens/core/VaVtPlaatsing.h"
#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"

using namespace platform;
using namespace controlbouw;
using schermbouw::Veld;

namespace {

constexpr int kBreedte = 560;

struct TExtraPagina {
  const char* Titel;
  int Hoogte;
};
// Indexed by pagina_, so the order here must match the page numbers 0 and 1. Hoogte is the base
// height that initialiseer passes to VaVtHoogte with the font size and the screen resolution.
constexpr TExtraPagina kPaginas[] = {{"Ontvangen periodieke uitkeringen", 200},
                                     {"Uitgaven voor de inkomensvoorzieningen", 280}};

// The rows of the expenses grid, in row order.
constexpr int32_t kUitgaven[] = {1360, 1361, 1362, 1365, 1366, 1363, 1364};

// The panel starts at 28, below the name label at 6, and stays hidden until initialiseer shows it;
// the height of 200 is provisional, as initialiseer recomputes it.
TPanel* Paneel(TdlgVaVtExtra* dlg, const char* naam) {
  auto* p = MaakMetTekst<TPanel>(dlg, naam, "", 0, 28, kBreedte, 200);
  p->SetVisible(false);
  return p;
}

}  // namespace

TdlgVaVtExtra::TdlgVaVtExtra(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgVaVtExtra");
  SetCaption("Voorlopige aangifte/voorlopige teruggave");
  SetBorderStyle(bsDialog);
  SetClientWidth(kBreedte);
  SetClientHeight(200);
  lblNaam = LabelVast({this, this}, "lblNaam", "", 12, 6, 500);

  TPanel* p = pgPeriodiekeUitkeringen = Paneel(this, "pgPeriodiekeUitkeringen");
  LabelVast({this, p}, "lblPU1", "Periodieke bijdragen eigen woning", 12, 12, 380);
  LabelVast({this, p}, "lblPU2", "Overige periodieke uitkeringen", 12, 30, 380);
  kgPU = Grid({this, p}, "kgPU", 400, 10, 100, 24, 1, 2, 0, 0, 0);
  Kolom(*kgPU, 0, valPosInt, 9, "");
  Klaar(*kgPU);
  LabelVast({this, p}, "lblPUSubTotaal", "Subtotaal", 12, 56, 380);
  clPUSubTotaal = Bedrag({this, p}, "clPUSubTotaal", 420, 56, 90, valInt, 16, true);
  LabelVast({this, p}, "lblPUKosten", "Kosten voor periodieke uitkeringen", 12, 78, 380);
  kgPUKosten = Grid({this, p}, "kgPUKosten", 400, 76, 100, 24, 1, 1, 0, 0, 0);
  Kolom(*kgPUKosten, 0, valPosInt, 9, "");
  Klaar(*kgPUKosten);
  LabelVast({this, p}, "lblTotaalPU", "Totaal", 12, 102, 380);
  clTotaalPU = Bedrag({this, p}, "clTotaalPU", 420, 102, 90, valInt, 16, true);

  p = pgLijfEnInkVoorz = Paneel(this, "pgLijfEnInkVoorz");
  // These captions and kUitgaven run in parallel: row 3, the amount for stakingswinst, belongs to
  // field 1365, so moving a row means changing both lists.
  const char* uitgaven[] = {"Betaald aan lijfrente bij gebruik jaarruimte",
                            "Betaald aan lijfrente bij gebruik reserveringsruimte",
                            "Betaald i.v.m. afname oudedagsreserve (niet bij staking)",
                            "Bedrag aan afname oudedagsreserve i.v.m. stakingswinst",
                            "Betaald i.v.m. afwikkeling stakingswinst (niet afname OR)",
                            "Lijrentepremies voor meerderj. invalide (klein) kind",
                            "Premies voor arbeidsongeschiktheidsverzekeringen (incl. ANW)"};
  for (int r = 0; r < 7; ++r)
    LabelVast({this, p}, "lblUitgaven" + std::to_string(r), uitgaven[r], 12, 12 + 18 * r, 380);
  kgUitgavenInkVz = Grid({this, p}, "kgUitgavenInkVz", 400, 10, 100, 24, 1, 7, 0, 0, 0);
  Kolom(*kgUitgavenInkVz, 0, valPosInt, 9, "");
  Klaar(*kgUitgavenInkVz);
  LabelVast({this, p}, "lblTotaalUitgavenInkV", "Totaal", 12, 148, 380);
  clTotaalUitgavenInkV = Bedrag({this, p}, "clTotaalUitgavenInkV", 420, 148, 90, valInt, 16, true);

  bbSluiten = Create<TKorBitBtn>(this);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(this);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->ModalResult = mrOk;
}

void TdlgVaVtExtra::NaLaden() {
  TKorDlgForm::NaLaden();
  // initialiseer sets Left and Top itself, and a position such as screen centre would override
  // them.
  Position = poDesigned;
}

void TdlgVaVtExtra::initialiseer(void* data) {
  const TVaVtStart start = data ? *static_cast<const TVaVtStart*>(data) : TVaVtStart{};
  // The check comes before pagina_ changes, because the number indexes kPaginas; a null data gives
  // the defaults of TVaVtStart.
  if (start.Pagina != 0 && start.Pagina != 1)
    throw EInvalidOperation("Pagina " + std::to_string(start.Pagina) + " bestaat niet");
  pagina_ = start.Pagina;
  TPanel* paneel = pagina_ == 0 ? pgPeriodiekeUitkeringen : pgLijfEnInkVoorz;
  pgPeriodiekeUitkeringen->SetVisible(pagina_ == 0);
  pgLijfEnInkVoorz->SetVisible(pagina_ == 1);

  IDialoogHoofdvenster* h = HoofdvensterDialogen();
  const int font = h && h->FontGrootte() > 0 ? h->FontGrootte() : 9;
  SetHeight(VaVtHoogte(kPaginas[pagina_].Hoogte, font, Screen().PixelsPerInch()));
  SetLeft(start.Links);
  // The top depends on Height(), so SetHeight has to come first.
  SetTop(VaVtExtraBoven(pagina_, start.Boven, font, Height()));
  SetCaption(std::string("2022:  ") + kPaginas[pagina_].Titel);
  lblNaam->SetCaption(VoegNaamSamen(Kad.Voornaam(), Kad.Tussenvoegsel(), Kad.Achternaam()));

  const int knopBoven = ClientHeight() - bbSluiten->Height() - 8;
  // With a client height of 200 and a button 25 high, knopBoven is 167 and a panel at 28 gets 167
  // - 28 - 4 = 135; max keeps a very low window from giving a negative height.
  paneel->SetHeight(std::max(0, knopBoven - paneel->Top() - 4));
  bbSluiten->SetBounds(ClientWidth() - bbSluiten->Width() - 12, knopBoven, bbSluiten->Width(), bbSluiten->Height());
  initzelfstandig();
}

void TdlgVaVtExtra::VulVarList() {
  TKorDlgForm::VulVarList();
  if (pagina_ == 0) {
    KoppelGridCelInteger(0, 0, *kgPU, Veld(Kad.VaIbBedrag(1352)));
    KoppelGridCelInteger(0, 1, *kgPU, Veld(Kad.VaIbBedrag(1353)));
    KoppelCalcLabelInteger(*clPUSubTotaal, Veld(Kad.VaIbBedrag(1354)));
    KoppelGridCelInteger(0, 0, *kgPUKosten, Veld(Kad.VaIbBedrag(1355)));
    KoppelCalcLabelInteger(*clTotaalPU, Veld(Kad.VaIbBedrag(1009)));
  } else if (pagina_ == 1) {
    for (int32_t r = 0; r < 7; ++r) KoppelGridCelInteger(0, r, *kgUitgavenInkVz, Veld(Kad.VaIbBedrag(kUitgaven[r])));
    KoppelCalcLabelInteger(*clTotaalUitgavenInkV, Veld(Kad.VaIbBedrag(1081)));
  }
}

void TdlgVaVtExtra::Bereken() { BerekenVa(); }
