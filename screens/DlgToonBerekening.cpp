/*
 * Builds two dialogs on a shared base that lays out lines of text and amount and can print them.
 * The derived initialiseer makes the lines and hands them to ToonRegels, which keeps them in
 * regels_, fills both columns and sizes the form around them. The print button later reaches the
 * derived PrintRegels, which works from those kept lines, so paper and screen agree without a
 * second computation.
 */
#include "screens/DlgToonBerekening.h"

#include <algorithm>
#include <utility>

#include "controls/ControlBouw.h"
#include "printing/AfdrukTaak.h"
#include "printing/RapportStatus.h"
#include "store/record/KadRecord.h"
#include "store/va/VaIbRekenVariabelen.h"

using namespace platform;

namespace {

TKorEtiket* Kolom(TdlgToonVaBerekening* dlg, const char* naam, int x, TAlignment uitlijning) {
  auto* e = Plaats<TKorEtiket>(dlg, naam);
  e->SetAlignment(uitlijning);
  e->SetBounds(x, 16, 120, 16);
  return e;
}

TKorBitBtn* Knop(TdlgToonVaBerekening* dlg, const char* naam, const char* tekst) {
  // Place and width are provisional: ToonRegels sets the final bounds once it knows the size of
  // the columns.
  return MaakMetTekst<TKorBitBtn>(dlg, naam, tekst, 0, 0, 96, 26);
}

}  // namespace

TdlgToonVaBerekening::TdlgToonVaBerekening(TComponent* owner) : TKorDlgForm(owner) {
  SetBorderStyle(bsDialog);
  SetClientWidth(480);
  SetClientHeight(420);
  etiTxt = Kolom(this, "etiTxt", 16, taLeftJustify);
  etiBed = Kolom(this, "etiBed", 340, taRightJustify);
  btnAfdrukken = Knop(this, "btnAfdrukken", "Afdrukken");
  btnAfdrukken->SetGlyphSoort(gsAfdrukken);
  btnAfdrukken->OnClick = [this](TObject*) { btnAfdrukkenClick(); };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten");
  bbSluiten->ModalResult = mrOk;
}

void TdlgToonVaBerekening::ToonRegels(std::vector<TToonRegel> regels) {
  regels_ = std::move(regels);
  TStringList teksten, bedragen;
  etiTxt->SetLines(teksten);
  etiBed->SetLines(bedragen);
  // The parameter has been moved from, so the loop must read regels_.
  for (const TToonRegel& r : regels_) {
    teksten.Add(r.Tekst);
    bedragen.Add(r.Bedrag);
  }
  etiTxt->SetLines(teksten);
  etiBed->SetLines(bedragen);
  etiTxt->SetBestFit(true);
  etiBed->SetBestFit(true);
  // The amounts stand right of the widest text; the buttons under both.
  const int rechts = etiTxt->Left() + etiTxt->Width() + 24 + etiBed->Width();
  etiBed->SetEind(rechts);
  const int onder = std::max(etiTxt->Top() + etiTxt->Height(), etiBed->Top() + etiBed->Height()) + 16;
  // A button holds its picture and caption.
  constexpr int knop = 104;
  // With texts 200 wide from 16 and amounts 80 wide, rechts is 320 and the width 336, so bbSluiten
  // starts at 216 and btnAfdrukken at 104. The minimum, 248, holds two buttons with 16 on either
  // side and 8 between them.
  SetClientWidth(std::max(rechts + 16, 2 * knop + 40));
  bbSluiten->SetBounds(ClientWidth() - knop - 16, onder, knop, 26);
  btnAfdrukken->SetBounds(bbSluiten->Left() - knop - 8, onder, knop, 26);
  SetClientHeight(onder + 26 + 12);
}

void TdlgToonVaBerekening::btnAfdrukkenClick() {
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit([this] { PrintRegels(); });
}

TdlgToonHK::TdlgToonHK(TComponent* owner) : TdlgToonVaBerekening(owner) {
  SetName("dlgToonHK");
  SetCaption("Berekening van de heffingskortingen");
  etiTxt->SetName("etiHKTxt");
  etiBed->SetName("etiHKBed");
}

void TdlgToonHK::initialiseer(void*) {
  // Extends the caption set by the constructor, so each further call on the same object would add
  // the year again.
  SetCaption(Caption() + " 2022");
  ToonRegels(HeffingskortingRegels(Kad, VaIbRekenVariabelen.Uitkomst));
}

void TdlgToonHK::PrintRegels() { PrintHeffingskortingRegels(Kad, Regels()); }

TdlgToonBelCalc::TdlgToonBelCalc(TComponent* owner) : TdlgToonVaBerekening(owner) {
  SetName("dlgToonBelCalc");
  SetCaption("Te verwachten aanslag");
  etiTxt->SetName("etiBelTxt");
  etiBed->SetName("etiBelBed");
}

void TdlgToonBelCalc::initialiseer(void*) {
  SetCaption(Caption() + " 2022");
  ToonRegels(TeVerwachtenAanslagRegels(Kad));
}

void TdlgToonBelCalc::PrintRegels() { PrintTeVerwachtenAanslagRegels(Kad, Regels()); }
