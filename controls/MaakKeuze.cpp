/*
 * Builds two modal choice dialogs in code and fits them to the texts they receive. MaakKeuze
 * creates the radio-button form, lets Richt size and fill it, shows it and reads the index back
 * before the form is freed. Richt works with differences: it measures the new texts against the
 * design-time ones and adds the result to the present bounds. The combo-box dialog is driven by
 * its caller, who fills Keuzes first, then sets the texts and the selection, and reads the choice
 * after closing.
 */
#include "controls/MaakKeuze.h"

#include <algorithm>
#include <vector>

#include "framework/KorDlgForm.h"
#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"

namespace {

const TTekenSet& Afdrukbaar() {
  static const TTekenSet set = TTekenSet::Bereik(' ', '~');
  return set;
}

std::vector<std::string> Regels(const std::string& tekst) {
  platform::TStringList lijst;
  SplitsTekst(tekst, '\r', lijst, Afdrukbaar());
  return lijst.Lines();
}

// The design-time texts the sizes are measured against.
const std::vector<std::string> OntwerpRegels = {"Toelichting bij de keuze,", "over twee regels."};
// Two entries, matching the room RadioGroup1 has at its design height; Richt counts extra lines
// from this number.
const std::vector<std::string> OntwerpItems = {"Eerste mogelijkheid", "Tweede mogelijkheid"};

}  // namespace

TfrmMaakKeuze::TfrmMaakKeuze(platform::TComponent* owner) : platform::TForm(owner) {
  SetCaption("Maak keuze");
  SetBorderStyle(platform::bsDialog);
  Position = platform::poOwnerFormCenter;
  SetBounds(0, 0, OntwerpBreedte, OntwerpHoogte);
  KorEtiket1 = platform::Create<TKorEtiket>(this);
  KorEtiket1->SetParent(this);
  KorEtiket1->SetBounds(12, 8, 330, 36);
  platform::TStringList ontwerp;
  for (const std::string& r : OntwerpRegels) ontwerp.Add(r);
  KorEtiket1->SetLines(ontwerp);
  RadioGroup1 = platform::Create<platform::TRadioGroup>(this);
  RadioGroup1->SetParent(this);
  RadioGroup1->SetBounds(12, 52, 330, 100);
  for (const std::string& r : OntwerpItems) RadioGroup1->Items().Add(r);
  // The handler looks up bbOk when it runs, so it can be attached before the button is created. OK
  // becomes available once an item is selected.
  RadioGroup1->OnClick = [this](platform::TObject*) { bbOk->SetEnabled(RadioGroup1->ItemIndex() >= 0); };
  bbOk = platform::Create<platform::TButton>(this);
  bbOk->SetParent(this);
  bbOk->SetCaption("Ok");
  bbOk->SetBounds(12, 165, 90, 25);
  bbOk->SetEnabled(false);
  bbOk->SetDefault(true);
  bbOk->ModalResult = platform::mrOk;
  bbAnnuleren = platform::Create<platform::TButton>(this);
  bbAnnuleren->SetParent(this);
  bbAnnuleren->SetCaption("Annuleren");
  bbAnnuleren->SetBounds(110, 165, 90, 25);
  bbAnnuleren->Cancel = true;
  bbAnnuleren->ModalResult = platform::mrCancel;
}

void TfrmMaakKeuze::Richt(const std::string& toelichting, const std::string& groepTitel,
                          platform::TStringList& opties, bool moetKiezen, int32_t standaardIndex) {
  // The layout is drawn for font size 9, which also stands in when there is no main window or it
  // reports no size. At size 12 the width of 360 becomes 480. Call Richt once per form: a second
  // call would add its differences to bounds that have already grown.
  int fs = 9;
  if (IDialoogHoofdvenster* h = HoofdvensterDialogen()) {
    fs = h->FontGrootte() > 0 ? h->FontGrootte() : 9;
    if (fs != 9) {
      SetBounds(Left(), Top(), platform::MulDiv(Width(), fs, 9), platform::MulDiv(Height(), fs, 9));
      SchaalControls(*this, fs, 9);
    }
    h->ZetKleurEnFont(*this);
  }
  // Taken after ZetKleurEnFont, so the texts are measured in the font the label has by then.
  const platform::TFont& font = KorEtiket1->Font();
  int dH1 = 0, dW1 = 0;
  if (!toelichting.empty()) {
    std::vector<std::string> nieuw = Regels(toelichting);
    platform::TStringList lijst;
    for (const std::string& r : nieuw) lijst.Add(r);
    KorEtiket1->SetLines(lijst);
    KorEtiket1->SetVisible(true);
    // Four lines at size 9 give (4 - 2) * 18 + 9 = 45: the label grows by 36 and the remaining 9
    // is room for the gap above the radio group.
    dH1 = (static_cast<int>(nieuw.size()) - static_cast<int>(OntwerpRegels.size())) * (2 * fs) + fs;
    dW1 = MaxTekstPixels(nieuw, font) - MaxTekstPixels(OntwerpRegels, font);
    KorEtiket1->SetBounds(KorEtiket1->Left(), KorEtiket1->Top(), KorEtiket1->Width() + std::max(0, dW1),
                          KorEtiket1->Height() + dH1 - fs);
    RadioGroup1->SetTop(KorEtiket1->Top() + KorEtiket1->Height() + fs);
  } else {
    KorEtiket1->SetVisible(false);
    // Without an explanation the form loses the label's height, the group takes its place, and dW1
    // stays 0.
    dH1 = -KorEtiket1->Height();
    RadioGroup1->SetTop(KorEtiket1->Top());
  }
  std::vector<std::string> meting;
  for (int i = 0; i < opties.Count(); ++i) {
    // This changes the caller's list, so MaakKeuze also returns this text as the chosen one.
    if (opties[i].empty()) opties[i] = "(niet gekozen)";
    meting.push_back(opties[i]);
  }
  // The title is measured with the options, so a long title widens the form, and it counts as one
  // line of height. Three options and a title at size 9 add (4 - 2) * 21 = 42.
  meting.push_back(groepTitel);
  int dH2 = (static_cast<int>(meting.size()) - static_cast<int>(OntwerpItems.size())) * (fs * 7 / 3);
  int dW2 = MaxTekstPixels(meting, RadioGroup1->Font()) - MaxTekstPixels(OntwerpItems, RadioGroup1->Font());
  RadioGroup1->Items().Assign(opties);
  RadioGroup1->SetCaption(groepTitel);
  const int dW = std::max(dW1, dW2);
  // The lower bound keeps room for both buttons with a margin left, between and right of them: 3 *
  // 12 + 90 + 90 = 216 at design size.
  const int breedte = std::max(Width() + dW, bbOk->Left() * 3 + bbOk->Width() + bbAnnuleren->Width());
  // Measured before the form is resized, so the buttons keep their distance to the bottom edge, 65
  // at design size.
  const int knoppenAfstand = Height() - bbOk->Top();
  SetBounds(Left(), Top(), breedte, Height() + dH1 + dH2);
  RadioGroup1->SetBounds(RadioGroup1->Left(), RadioGroup1->Top(), RadioGroup1->Width() + dW,
                         RadioGroup1->Height() + dH2);
  for (platform::TButton* b : {bbOk, bbAnnuleren}) b->SetTop(Height() - knoppenAfstand);
  if (moetKiezen) {
    bbAnnuleren->SetVisible(false);
    // A forced choice without a preselection starts at the first option, so there is an index to
    // return.
    RadioGroup1->SetItemIndex(standaardIndex == -1 ? 0 : standaardIndex);
  } else {
    RadioGroup1->SetItemIndex(standaardIndex);
  }
}

int32_t MaakKeuze(const std::string& toelichting, const std::string& groepTitel, platform::TStringList& opties,
                  bool moetKiezen, int32_t standaardIndex, std::string& gekozen) {
  auto* f = platform::Create<TfrmMaakKeuze>(nullptr);
  // Frees the form on every way out, exceptions included, and only after the index has been read.
  struct Vrij {
    TfrmMaakKeuze* f;
    ~Vrij() { f->Free(); }
  } vrij{f};
  f->Richt(toelichting, groepTitel, opties, moetKiezen, standaardIndex);
  int resultaat = f->ShowModal();
  if (resultaat != platform::mrOk && !moetKiezen) return -1;
  int32_t index = f->RadioGroup1->ItemIndex();
  if (index >= 0 && index < opties.Count()) gekozen = opties[index];
  return index;
}

int32_t MaakKeuzeUitTekst(const std::string& toelichting, const std::string& groepTitel,
                          const std::string& optiesTekst, bool moetKiezen) {
  platform::TStringList opties;
  SplitsTekst(optiesTekst, '\r', opties, Afdrukbaar());
  std::string gekozen;
  // Nothing is preselected, unless moetKiezen makes Richt take the first option. The chosen text
  // is dropped; the caller gets the index.
  return MaakKeuze(toelichting, groepTitel, opties, moetKiezen, -1, gekozen);
}

// ---- The combo-box choice ------------------------------------------------------------------

TdlgComboKeuze::TdlgComboKeuze(platform::TComponent* owner) : platform::TForm(owner) {
  SetBorderStyle(platform::bsDialog);
  Position = platform::poOwnerFormCenter;
  SetBounds(0, 0, 340, 170);
  Keuzes.CaseSensitive = false;
  LTitel = platform::Create<platform::TLabel>(this);
  LTitel->SetParent(this);
  LTitel->SetBounds(12, 8, 300, 16);
  eeToelichting = platform::Create<TKorEtiket>(this);
  eeToelichting->SetParent(this);
  eeToelichting->SetBounds(12, 28, 310, 18);
  ComboBox1 = platform::Create<platform::TComboBox>(this);
  ComboBox1->SetParent(this);
  ComboBox1->SetBounds(12, 56, 310, 22);
  bbOk = platform::Create<platform::TButton>(this);
  bbOk->SetParent(this);
  bbOk->SetCaption("OK");
  bbOk->SetBounds(12, 100, 90, 25);
  bbOk->SetDefault(true);
  bbOk->ModalResult = platform::mrOk;
  bbCancel = platform::Create<platform::TButton>(this);
  bbCancel->SetParent(this);
  bbCancel->SetCaption("Annuleren");
  bbCancel->SetBounds(110, 100, 90, 25);
  bbCancel->Cancel = true;
  bbCancel->ModalResult = platform::mrCancel;
}

void TdlgComboKeuze::ZetTitel(const std::string& tekst) { LTitel->SetCaption(tekst); }

void TdlgComboKeuze::ZetToelichting(const std::string& tekst) {
  const int oud = eeToelichting->Height();
  platform::TStringList regels;
  for (const std::string& r : Regels(tekst)) regels.Add(r);
  eeToelichting->SetLines(regels);
  const int regelHoogte = std::max(1, eeToelichting->RegelHoogte());
  const int nieuw = std::max(regelHoogte, regels.Count() * regelHoogte);
  // The difference is taken from the label's present height, so the method can be called
  // repeatedly. From 18 to three lines of 15 the combo box and buttons move down 27 and the form
  // grows by 27.
  const int d = nieuw - oud;
  eeToelichting->SetHeight(nieuw);
  for (platform::TControl* c : std::vector<platform::TControl*>{ComboBox1, bbOk, bbCancel}) c->SetTop(c->Top() + d);
  SetHeight(Height() + d);
}

void TdlgComboKeuze::ZetKeuze(const std::string& tekst) {
  ComboBox1->Items().Assign(Keuzes);
  // Tells DoShow to leave the list alone. A later change to Keuzes reaches the combo box only
  // through another call of ZetKeuze.
  gevuld_ = true;
  ComboBox1->SetItemIndex(Keuzes.IndexOf(tekst));
  ComboBox1->SetSelLength(0);
}

// The combo box's index is used directly in Keuzes, so the order of Keuzes must not change once
// the box is filled.
void TdlgComboKeuze::GeefKeuze(std::string& tekst) const { tekst = Keuzes[ComboBox1->ItemIndex()]; }

void TdlgComboKeuze::DoShow() {
  // Covers a caller that filled Keuzes but never called ZetKeuze: the list is there, with no entry
  // selected by this class.
  if (!gevuld_) {
    ComboBox1->Items().Assign(Keuzes);
    gevuld_ = true;
  }
  platform::TForm::DoShow();
}
