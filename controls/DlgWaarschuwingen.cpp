/*
 * Shows a list of warnings and lets the user jump to the page of one, print them, or answer
 * whether to go on. The constructor builds the controls; initialiseer then fills the list, chooses
 * the buttons by Modus and fits the height. Clicking a link moves the main window to the page and
 * closes the dialog as cancelled.
 */
#include "controls/DlgWaarschuwingen.h"

#include <algorithm>

#include "controls/KorImages.h"
#include "framework/KorHoofdForm.h"
#include "framework/PrintStrings.h"
#include "platform/ControlBouw.h"

TdlgWaarschuwingen::TdlgWaarschuwingen(platform::TComponent* owner) : TKorDlgForm(owner) {
  SetCaption("Waarschuwingen");
  KeyPreview = true;
  SetBounds(0, 0, 520, 300);
  SetMinimaleGrootte(300, 160);
  pOnder = platform::Create<platform::TPanel>(this);
  pOnder->SetParent(this);
  pOnder->SetHeight(41);
  pOnder->SetAlign(platform::alBottom);
  KorCheckList1 = platform::Create<TKorCheckList>(this);
  KorCheckList1->SetParent(this);
  KorCheckList1->SetAlign(platform::alClient);
  KorCheckList1->HighlightedFontColor = platform::RGB(0, 0, 255);
  KorCheckList1->OnHyperLinkCall = [this](int32_t nr, const std::string& link) { LinkGeklikt(nr, link); };
  // A button with result 0 leaves the dialog open, which printing and help rely on.
  auto knop = [this](const std::string& tekst, int links, int resultaat) {
    auto* b = platform::MaakMetTekst<platform::TButton>({this, pOnder}, "", tekst, links, 8, 90, 25);
    b->ModalResult = resultaat;
    return b;
  };
  sbPrint = knop("Afdrukken", 8, 0);
  sbPrint->OnClick = [this](platform::TObject*) { Afdrukken(); };
  bbTerug = knop("&Sluiten", 120, platform::mrCancel);
  bbTerug->Cancel = true;
  bbOk = knop("Doorgaan", 216, platform::mrOk);
  bbCancel = knop("Annuleren", 312, platform::mrCancel);
  bbHelp = knop("Help", 416, 0);
  bbHelp->HelpContext = 1006;
  bbHelp->OnClick = [this](platform::TObject*) { ToonHelp(); };
}

// The pointer is cast unchecked, so data must be a TWarningList or null. With null the list is
// emptied and the buttons stay as they were.
void TdlgWaarschuwingen::initialiseer(void* data) {
  lijst_ = static_cast<TWarningList*>(data);
  if (dmKorImages) KorCheckList1->Images = dmKorImages->imlWaarschuwingen;
  KorCheckList1->MaakLeeg();
  if (lijst_) {
    const TKorHoofdForm* h = HoofdVenster();
    // Without a main window -1 stands for the current page, so warnings with TocNr -1 then come
    // first.
    const int32_t huidig = h ? h->HuidigeToc : -1;
    auto voeg = [this](const TWaarschuwing& w, bool alsLink) {
      const auto beeld = static_cast<int16_t>(w.Niveau);
      if (alsLink) KorCheckList1->VoegHyperlinkToe(w.Tekst, w.PaginaNaam, w.HelpOnderwerp, w.Markeren != 0, beeld);
      else KorCheckList1->VoegItemToe(w.Tekst, w.TocNr, w.HelpOnderwerp, w.Markeren != 0, beeld);
    };
    // Two passes put the current page's warnings on top. With page 3 current, the numbers 5, 3, -1
    // appear as 3, 5, -1; 3 and -1 become links by page name, 5 an item that carries its number.
    for (int i = 0; i < lijst_->Count(); ++i)
      if (const TWaarschuwing* w = lijst_->GetWaarschuwing(i); w->TocNr == huidig) voeg(*w, true);
    for (int i = 0; i < lijst_->Count(); ++i)
      if (const TWaarschuwing* w = lijst_->GetWaarschuwing(i); w->TocNr != huidig) voeg(*w, w->TocNr < 0);
    const bool keuze = lijst_->Modus == 0;
    bbOk->SetVisible(keuze);
    bbCancel->SetVisible(keuze);
    bbTerug->SetVisible(!keuze);
    bbOk->SetEnabled(lijst_->AllesGoed);
    // The Cancel role moves along with visibility, so Escape acts on the button that is shown.
    bbCancel->Cancel = keuze;
    bbTerug->Cancel = !keuze;
  }
  PasHoogteAan();
}

void TdlgWaarschuwingen::LinkGeklikt(int32_t nummer, const std::string& paginaNaam) {
  if (TKorHoofdForm* h = HoofdVenster()) {
    // A negative number means the page is looked up by name, otherwise the number itself is the
    // destination.
    if (nummer < 0) h->ZoekToc(paginaNaam);
    else h->GaNaarTocIndex(nummer);
  }
  SetModalResult(platform::mrCancel);
}

void TdlgWaarschuwingen::PasHoogteAan() {
  // SetBounds below can bring control back here through Resize; the flag ends that second call.
  if (aanpassen_) return;
  aanpassen_ = true;
  const int werk = platform::Screen().Height();
  // The form's height less the list's is the room for the rest: content 400, form 300 and list 230
  // give 470. The limit of the screen is applied last and so wins over the minimum of 160.
  int hoogte = KorCheckList1->InhoudHoogte() + Height() - KorCheckList1->Height();
  hoogte = std::min(std::max(hoogte, 160), werk);
  SetBounds(Left(), (werk - hoogte) / 2, Width(), hoogte);
  aanpassen_ = false;
}

void TdlgWaarschuwingen::Resize() {
  TKorDlgForm::Resize();
  // The constructor sets the bounds before it makes the list, so a resize may arrive while there
  // is none.
  if (KorCheckList1) PasHoogteAan();
}

// Prints the text form of what the list control holds, thus in the order shown.
void TdlgWaarschuwingen::Afdrukken() {
  platform::TStringList regels;
  KorCheckList1->AlsTekst(regels);
  PrintStrings(regels);
}
