/*
 * Stores cards as packed bytes and shows them as grid rows whose cells are bound to those bytes. A
 * new card is claimed from the pool by NieuweKaart, listed by VoegKaartToe and bound column by
 * column by KoppelKaart; the grid asks for one itself when the user moves forward out of it or
 * fills it past the last row. The bindings refer to addresses inside the cards, so a card must
 * stay in place while it is bound. The totals and lines hang under the grid and move whenever it
 * is resized.
 */
#include "controls/DoosBase.h"

#include <cstring>

#include "framework/KorForm.h"
#include "framework/core/StrTypes.h"
#include "platform/MessageDlg.h"

using namespace platform;

// ---- Cards -----------------------------------------------------------------------------

namespace {

// Each text takes one length byte plus its capacity: the main text at 11 with capacity 80 fills 11
// to 91, so the next starts at 92.
struct TTekstVeld {
  int offset;  // in the data
  int capaciteit;
};

// The text fields of a card's data, by TKaartTekst; the amounts follow them.
constexpr TTekstVeld KaartTeksten[] = {{0, 7}, {9, 1}, {11, 80}, {92, 35}, {128, 35}, {164, 74}};
// The last text fills 164 to 238, so the amounts start at 239; 18 amounts of 4 bytes end exactly
// at 311, which the assertion checks.
constexpr int BedragOffset = 239;
static_assert(BedragOffset + 4 * TKaart::AantalBedragen == TKaart::DataGrootte);

}  // namespace

// Low byte first, whatever the byte order of the machine.
int16_t TKaart::Staat() const { return static_cast<int16_t>(Bytes[0] | (Bytes[1] << 8)); }

void TKaart::SetStaat(int16_t staat) {
  Bytes[0] = static_cast<uint8_t>(staat & 0xFF);
  Bytes[1] = static_cast<uint8_t>((staat >> 8) & 0xFF);
}

std::string TKaart::Tekst(TKaartTekst veld) const {
  const TTekstVeld& v = KaartTeksten[veld];
  return LeesShortString(Bytes + 2 + v.offset, static_cast<size_t>(v.capaciteit));
}

void TKaart::SetTekst(TKaartTekst veld, const std::string& tekst) {
  const TTekstVeld& v = KaartTeksten[veld];
  SchrijfShortString(Bytes + 2 + v.offset, static_cast<size_t>(v.capaciteit), tekst);
}

// The slot is not checked and must be 0 to 17. The bytes are joined unsigned, so the top one does
// not shift into a sign bit; the cast then restores negative amounts.
int32_t TKaart::Bedrag(int slot) const {
  const uint8_t* p = Bytes + 2 + BedragOffset + 4 * slot;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

void TKaart::SetBedrag(int slot, int32_t waarde) {
  uint8_t* p = Bytes + 2 + BedragOffset + 4 * slot;
  const auto w = static_cast<uint32_t>(waarde);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((w >> (8 * i)) & 0xFF);
}

// Refers to the card's own bytes, with the capacity as the limit for what is written there.
TVarRef TKaart::TekstRef(TKaartTekst veld) {
  const TTekstVeld& v = KaartTeksten[veld];
  return TVarRef::RecordTekst(Bytes + 2 + v.offset, v.capaciteit);
}

TVarRef TKaart::BedragRef(int slot) { return TVarRef::RecordInt(Bytes + 2 + BedragOffset + 4 * slot); }

// ---- The card grid ---------------------------------------------------------------------

TDsGrid::TDsGrid(TComponent* owner, TDoos* doos) : TKolomGrid(owner), doos_(doos) {}

void TDsGrid::KeyDown(uint16_t& key, TShiftState shift) {
  // The mask demands Shift alone; Ctrl+Shift+F1 goes on to the base grid.
  if (key == VK_F1 && (shift & (ssShift | ssCtrl | ssAlt)) == ssShift) {
    MessageBeep(0);
    key = 0;
    return;
  }
  TKolomGrid::KeyDown(key, shift);
}

bool TDsGrid::VerlaatGrid(uint8_t richting) {
  // Returning false keeps the focus here. When the pool is full no row is added, but the grid is
  // still not left.
  if (richting == FocusVooruit && doos_ && doos_->LaatsteKaartenGevuld()) {
    doos_->VoegKaartToe(doos_->NieuweKaart());
    if (CanFocus()) SetFocus();
    return false;
  }
  return TKolomGrid::VerlaatGrid(richting);
}

void TDsGrid::RijenVol() {
  if (doos_) doos_->VoegKaartToe(doos_->NieuweKaart());
}

void TDsGrid::SetSizeGridGoed() {
  TKolomGrid::SetSizeGridGoed();
  if (!doos_ || Destroying()) return;
  if (doos_->Align() == alNone)
    doos_->SetBounds(doos_->Left(), doos_->Top(), 2 * doos_->LeftMargin() + Width(),
                     doos_->TopMargin() + Height() + 3 * DefaultRowHeight());
  const int onder = Top() + Height();
  // Lijn and Totaal use at(), so the box must have made all its totals and lines before this runs.
  // Each line comes 1 below the grid and its total 2 below that line.
  for (int i = 0; i < TDoos::AantalTotalen; ++i) {
    TDsLijn* lijn = doos_->Lijn(i);
    lijn->SetTop(onder + 1);
    TDsCalc* totaal = doos_->Totaal(i);
    totaal->SetTop(lijn->Top() + lijn->Hoogte() + 2);
  }
}

// ---- Totals and lines ------------------------------------------------------------------

TDsCalc::TDsCalc(TComponent* owner) : TCalcLabel(owner) {
  SetVisible(false);
  SetKolomGrid(nullptr);
  SetLabelOpmaak(loGetal);
}

TDsLijn::TDsLijn(TComponent* owner) : TKorLijn(owner) {
  SetVisible(false);
  SetKolomGrid(nullptr);
}

// ---- The box ---------------------------------------------------------------------------

TDoos::TDoos(TComponent* owner) : TCustomPanel(owner) {
  SetBevelOuter(bvNone);
  SetCaption("");
  InitCode(Code);
  for (size_t i = 0; i < BedragVolgorde.size(); ++i) BedragVolgorde[i] = static_cast<uint8_t>(i);
  grid_ = Create<TDsGrid>(this, this);
  grid_->SetName("DsGrid");
  grid_->SetParent(this);
  grid_->SetLeft(leftMargin_);
  grid_->SetTop(topMargin_);
  grid_->SetRijen(maxRijCount_, maxRijCount_);
  for (int i = 0; i < AantalTotalen; ++i) {
    auto* t = Create<TDsCalc>(this);
    t->SetName("DsCalc" + std::to_string(i));
    t->SetParent(this);
    totalen_.push_back(t);
    auto* l = Create<TDsLijn>(this);
    l->SetName("DsLijn" + std::to_string(i));
    l->SetParent(this);
    lijnen_.push_back(l);
  }
  // Leeg walks all totals and lines by index, so it can run only after the loop above.
  Leeg();
}

void TDoos::Leeg() {
  HuidigeKaart = -1;
  for (int i = 0; i < AantalTotalen; ++i) {
    totalen_[static_cast<size_t>(i)]->SetVisible(false);
    totalen_[static_cast<size_t>(i)]->SetKolomGrid(nullptr);
    lijnen_[static_cast<size_t>(i)]->SetVisible(false);
    lijnen_[static_cast<size_t>(i)]->SetKolomGrid(nullptr);
  }
  kaarten_.clear();
  // The bindings go together with the cards, or cells would stay bound to cards the box no longer
  // lists. The cards keep their state, so this does not make them free in the pool.
  VarList->Reset();
}

TKaart* TDoos::NieuweKaart() {
  if (!Pool) return nullptr;
  // The counter is from 1 and the index below is one less, so a value under 1 would index before
  // the array.
  if (Pool->Teller < 1) Pool->Teller = 1;
  TKaart* kaart = nullptr;
  do {
    if (Pool->Teller >= KaartPoolGrootte) {
      ToonMelding("De kaartenbak is vol. Er kunnen geen nieuwe kaarten meer toegevoegd worden.", mtWarning,
                  mbOKOnly, 0);
      return nullptr;
    }
    kaart = Pool->Kaarten[static_cast<size_t>(Pool->Teller - 1)];
    // Counts on past empty places and cards in use as well. It does not turn back, so a card freed
    // behind the counter is not offered again until the counter is lowered.
    ++Pool->Teller;
  } while (!kaart || kaart->Staat() != ksVrij);
  // Clears the data only; the state lies in the two bytes before it and is set next.
  std::memset(kaart->Data(), 0, TKaart::DataGrootte);
  kaart->SetStaat(ksNieuw);
  kaart->SetTekst(ktCode, KaartCode.Str());
  kaart->SetTekst(ktKarakter, Karakter.Str());
  kaart->SetByte(0);
  return kaart;
}

void TDoos::VoegKaartToe(TKaart* kaart) {
  if (!kaart) {
    ToonMelding("Kaartenbak is vol...", mtWarning, mbOKOnly, 0);
    return;
  }
  const int aantal = static_cast<int>(kaarten_.size());
  // With MaxRijCount 4 the first four cards fill rows that exist. The fifth finds 4 cards in 4
  // rows, so a fifth row is made and the grid is sized again.
  if (aantal >= grid_->RijCount()) {
    grid_->SetRijen(aantal + 1, maxRijCount_);
    if (aantal + 1 > maxRijCount_) grid_->SetSizeGridGoed();
  }
  kaarten_.push_back(kaart);
  KoppelKaart(kaart, aantal, true);
}

// The column number advances only for shown fields, so hidden ones leave no gap, and the grid's
// columns must stand in this same order. With zetWaarden each cell gets its value before it is
// bound.
void TDoos::KoppelKaart(TKaart* kaart, int rij, bool zetWaarden) {
  int kol = 0;
  auto tekst = [&](TKaartTekst veld) {
    if (zetWaarden) grid_->ZetTekst(kol, rij, kaart->Tekst(veld));
    KoppelGridCelString(kol, rij, *grid_, kaart->TekstRef(veld));
    ++kol;
  };
  tekst(ktHoofdtekst);
  if (Code.ToonTekst1) tekst(ktTekst2);
  if (Code.ToonTekst2) tekst(ktTekst3);
  if (Code.ToonTekst3) tekst(ktTekst4);
  for (int i = 0; i < TKaart::AantalBedragen; ++i) {
    // The remainder keeps any stored order value within the 18 slots: 20 gives slot 2.
    const int slot = Code.Soort == 3 ? i : BedragVolgorde[static_cast<size_t>(i)] % TKaart::AantalBedragen;
    if (!Code.ToonBedrag[static_cast<size_t>(slot)]) continue;
    if (zetWaarden) grid_->ZetGetal(kol, rij, kaart->Bedrag(slot));
    KoppelGridCelInteger(kol, rij, *grid_, kaart->BedragRef(slot));
    ++kol;
  }
  if (Code.ToonKarakter) {
    if (zetWaarden) grid_->ZetKarakter(kol, rij, kaart->Tekst(ktKarakter));
    KoppelGridCelString(kol, rij, *grid_, kaart->TekstRef(ktKarakter));
  }
}

bool TDoos::LaatsteKaartenGevuld() const {
  const int aantal = static_cast<int>(kaarten_.size());
  // With MaxRijCount 4 this is 3: two cards give true at once, five cards are judged by the last
  // three. New cards do not count as filled, so moving forward stops adding rows once those three
  // are all unfilled.
  const int laatste = maxRijCount_ - 1;
  if (aantal < laatste) return true;
  for (int i = aantal - laatste; i < aantal; ++i)
    if (i >= 0 && kaarten_[static_cast<size_t>(i)]->Staat() == ksGevuld) return true;
  return false;
}

void TDoos::SetFocus() {
  // Without a current card, -1, this goes to row 0.
  grid_->GaNaarCel(0, HuidigeKaart + 1);
  grid_->SetFocus();
}

void TDoos::SetMaxRijCount(int n) {
  maxRijCount_ = n;
  // The rows a new box gets; cards once added keep theirs.
  if (kaarten_.empty()) {
    grid_->SetRijen(n, n);
    grid_->SetSizeGridGoed();
  }
}

void TDoos::SetLeftMargin(int m) {
  leftMargin_ = m;
  grid_->SetLeft(m);
}

void TDoos::SetTopMargin(int m) {
  topMargin_ = m;
  grid_->SetTop(m);
}

void TDoos::SetTekstKleur(TColor kleur) {
  for (TDsLijn* l : lijnen_) l->SetColor(kleur);
  for (TDsCalc* t : totalen_) {
    // The number style comes first and the colour last, on a copy of the font as the style left
    // it.
    t->PasOpmaakToe(loGetal, grid_->Font().Size(), t->Font().Name());
    TFont f = t->Font();
    f.SetColor(kleur);
    t->SetFont(f);
  }
  tekstKleur_ = kleur;
}

void TDoos::SetColor(TColor kleur) {
  grid_->SetColor(kleur);
  TCustomPanel::SetColor(kleur);
}

void TDoos::ZetAlleenLezen(bool aan) { grid_->ZetAlleenLezen(aan); }

void TDoos::ZetOverschrijfModus(bool aan) { grid_->ZetOverschrijfModus(aan); }
