/*
 * Builds a one-page dialog in code and fills it from the client record Kad. initialiseer takes the
 * page and the position from its data and derives the caption, the headings and the client's name,
 * while VulVarList ties the grid rows to text fields of the record. Texts and rows are handled
 * only on page 0; on another page the constructor's texts stay and no row is tied.
 */
#include "screens/DlgUitstel.h"

#include <cctype>

#include "framework/VarList.h"
#include "framework/core/NaamAdres.h"
#include "platform/ControlBouw.h"
#include "screens/core/UitstelRegels.h"
#include "store/record/KadRecord.h"

using namespace platform;

TdlgUitstel::TdlgUitstel(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgUitstel");
  SetCaption("Uitstelregeling belastingconsulenten");
  SetBorderStyle(bsDialog);
  SetClientWidth(420);
  SetClientHeight(210);
  nbUitstelSpecialiteiten = Create<TKorNb>(this);
  nbUitstelSpecialiteiten->SetName("nbUitstelSpecialiteiten");
  nbUitstelSpecialiteiten->SetParent(this);
  nbUitstelSpecialiteiten->SetBounds(0, 0, 420, 170);
  TPanel* pagina = nbUitstelSpecialiteiten->VoegPaginaToe("Motivering");
  auto label = [this, pagina](const char* naam, int y, int w) {
    return Maak<TNewLabel>({this, pagina}, naam, 8, y, w, 16);
  };
  LKop = label("LKop", 6, 400);
  LKop->SetLabelOpmaak(loSubKop);
  lblNaam = label("lblNaam", 26, 400);
  LInfo = label("LInfo", 46, 400);
  kgMotivering = Create<TKolomGrid>(this);
  kgMotivering->SetName("kgMotivering");
  kgMotivering->SetParent(pagina);
  kgMotivering->SetKolomCount(1);
  kgMotivering->SetFixedRows(0);
  // Four rows, one for each field that VulVarList ties; the two counts must change together.
  kgMotivering->SetRijen(4, 4);
  kgMotivering->Kolom(0).SetValidatie(valTekstMetAcc);
  kgMotivering->Kolom(0).SetMaxKars(35);
  kgMotivering->SetColWidths(0, 260);
  kgMotivering->SetBounds(8, 70, 266, 84);
  kgMotivering->Loaded();
  nbUitstelSpecialiteiten->SetPageIndex(0);
  bbSluiten = Create<TKorBitBtn>(this);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(this);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->ModalResult = mrOk;
  bbSluiten->SetBounds(8, 176, 90, 26);
}

void TdlgUitstel::initialiseer(void* data) {
  // Without data all three values are zero: page 0, left edge 0 and bottom edge 0.
  const TDlgUitstelGegevens g = data ? *static_cast<const TDlgUitstelGegevens*>(data) : TDlgUitstelGegevens{};
  SetLeft(g.Links);
  nbUitstelSpecialiteiten->SetPageIndex(g.Pagina);
  if (g.Pagina == 0) {
    // The data give the bottom edge, so the top follows from the client height: 600 - 210 = 390.
    SetTop(g.Onder - ClientHeight());
    std::string kop = Kad.OverigUitstel().Str();
    // Only a lone "a" or "A" takes this branch; an empty or longer text takes the other. The cast
    // is needed because tolower is undefined for negative char values.
    if (kop.size() == 1 && std::tolower(static_cast<unsigned char>(kop[0])) == 'a') {
      SetCaption("Aanvullend uitstel");
      LKop->SetCaption("Motivering aanvullend uitstel");
      LInfo->SetCaption("Aanvullend uitstel: overmacht ivm uitblijven informatie uit buitenland (par. 4.3.1 brochure) ");
    } else {
      SetCaption("Motivering Aanvullend uitstel");
      LKop->SetCaption("Motivering");
      LInfo->SetCaption("Motivering alleen nodig bij Aanvullend uitstel");
    }
    // Must follow both branches, as it puts the prefix before the caption they have just set.
    SetCaption("Uitstelregeling becon 2022:  " + Caption());
    lblNaam->SetCaption(IsVpbNaw(Kad.KlantSoort().Str())
                            ? Kad.Bedrijfsnaam().Str()
                            : VoegNaamSamen(Kad.Voornaam().Str(), Kad.Tussenvoegsel().Str(), Kad.Achternaam().Str()));
  }
}

void TdlgUitstel::VulVarList() {
  TKorDlgForm::VulVarList();
  if (nbUitstelSpecialiteiten->PageIndex() != 0) return;
  for (int i = 0; i < 4; ++i) {
    // Row i gets text 3086 + i, so the rows run from 3086 to 3089.
    KadTekst regel = Kad.VaTekst35(3086 + i);
    KoppelGridCelString(0, i, *kgMotivering, TVarRef::RecordTekst(regel.Adres(), regel.Capaciteit()));
  }
}
