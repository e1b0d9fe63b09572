// The card box: a panel that shows a box of cards (fixed-size records of the
// owner's card pool) as the rows of a column grid, each card's fields bound
// into its row through the binding list, with a total and a line under each
// column. The box lists and binds cards; they belong to the pool.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCode.h"
#include "controls/KorLijn.h"
#include "framework/GebondenControls.h"
#include "framework/VarList.h"
#include "platform/core/ShortString.h"
#include "platform/StdCtrls.h"

// The state of a card.
enum : int16_t { ksVrij = 0, ksGevuld = 1, ksNieuw = 2 };

// The text fields of a card's data.
enum TKaartTekst { ktCode, ktKarakter, ktHoofdtekst, ktTekst2, ktTekst3, ktTekst4 };

// A card: a 16-bit state followed by 311 bytes of data. The data start with
// the 7-character code, a byte and the 1-character text; then the main text,
// three further texts and 18 32-bit amounts (little-endian).
struct TKaart {
  static constexpr int DataGrootte = 311;
  static constexpr int AantalBedragen = 18;
  uint8_t Bytes[2 + DataGrootte] = {};

  int16_t Staat() const;
  void SetStaat(int16_t staat);
  uint8_t* Data() { return Bytes + 2; }
  uint8_t Byte() const { return Bytes[2 + 8]; }
  void SetByte(uint8_t b) { Bytes[2 + 8] = b; }
  std::string Tekst(TKaartTekst veld) const;
  void SetTekst(TKaartTekst veld, const std::string& tekst);
  int32_t Bedrag(int slot) const;
  void SetBedrag(int slot, int32_t waarde);
  // The fields as the binding list binds them.
  TVarRef TekstRef(TKaartTekst veld);
  TVarRef BedragRef(int slot);
};

// The owner's card pool: the cards and the counter of the next one to offer
// (from 1; the card at counter - 1 is offered next).
constexpr int KaartPoolGrootte = 1600;
struct TKaartPool {
  std::array<TKaart*, KaartPoolGrootte> Kaarten{};
  int32_t Teller = 1;
};

class TDoos;

// The card grid.
class TDsGrid : public TKolomGrid {
 public:
  TDsGrid(platform::TComponent* owner, TDoos* doos);
  TDoos* Doos() const { return doos_; }
  // The normal sizing; then the box takes the grid's size (unless aligned)
  // and the totals and lines are placed under the grid.
  void SetSizeGridGoed() override;
  // Pasting or inserting ran past the last row: a new card.
  void RijenVol() override;
  // Forward, with the last cards filled: a new card, and the grid is not left.
  bool VerlaatGrid(uint8_t richting) override;

 protected:
  // Shift+F1 beeps and goes no further.
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  TDoos* doos_;
};

// A column total: invisible, column -1, no grid, number style at size 9.
class TDsCalc : public TCalcLabel {
 public:
  explicit TDsCalc(platform::TComponent* owner);
};

// The line above a total: invisible, column -1, no grid.
class TDsLijn : public TKorLijn {
 public:
  explicit TDsLijn(platform::TComponent* owner);
};

class TDoos : public platform::TCustomPanel, public IAlleenLezenControl, public IOverschrijfControl {
 public:
  static constexpr int AantalTotalen = 19;
  explicit TDoos(platform::TComponent* owner);

  // The colour of the totals and lines.
  platform::TColor TekstKleur() const { return tekstKleur_; }
  void SetTekstKleur(platform::TColor kleur);
  // The colour for the cards' background; only kept.
  platform::TColor AchtergrondKleur() const { return achtergrondKleur_; }
  void SetAchtergrondKleur(platform::TColor kleur) { achtergrondKleur_ = kleur; }
  int TopMargin() const { return topMargin_; }
  void SetTopMargin(int m);
  int LeftMargin() const { return leftMargin_; }
  void SetLeftMargin(int m);
  // The card rows shown. While the box holds no cards the grid's rows follow.
  int MaxRijCount() const { return maxRijCount_; }
  void SetMaxRijCount(int n);
  TDsGrid* Grid() const { return grid_; }
  TDsCalc* Totaal(int i) const { return totalen_.at(static_cast<size_t>(i)); }
  TDsLijn* Lijn(int i) const { return lijnen_.at(static_cast<size_t>(i)); }

  // Which of a card's fields are columns.
  TCode Code;
  // Copied into every new card.
  platform::ShortString<1> Karakter;
  platform::ShortString<7> KaartCode;
  // The order of the amount slots when Code.Soort is not 3 (identity until set).
  std::array<uint8_t, TKaart::AantalBedragen> BedragVolgorde{};
  // The owner's pool; not owned.
  TKaartPool* Pool = nullptr;
  const std::vector<TKaart*>& Kaarten() const { return kaarten_; }
  int HuidigeKaart = -1;

  // No current card, totals and lines reset, no cards, the binding list reset.
  void Leeg();
  // The next free card of the pool, cleared and marked new; nullptr (after
  // the full-box warning) when the pool has none left.
  TKaart* NieuweKaart();
  // Appends the card (a row more when needed) and binds it with its values;
  // nullptr gives the full-box warning.
  void VoegKaartToe(TKaart* kaart);
  // Binds the card's shown fields into the row, one column each, from column 0.
  void KoppelKaart(TKaart* kaart, int rij, bool zetWaarden);
  // Fewer cards than MaxRijCount - 1, or one of the last MaxRijCount - 1 filled.
  bool LaatsteKaartenGevuld() const;

  void SetFocus() override;
  void SetColor(platform::TColor kleur) override;
  void ZetAlleenLezen(bool aan) override;
  void ZetOverschrijfModus(bool aan) override;

 private:
  platform::TColor tekstKleur_ = platform::clBlack;
  platform::TColor achtergrondKleur_ = platform::clWhite;
  int topMargin_ = 24;
  int leftMargin_ = 10;
  int maxRijCount_ = 4;
  TDsGrid* grid_ = nullptr;
  std::vector<TDsCalc*> totalen_;
  std::vector<TDsLijn*> lijnen_;
  std::vector<TKaart*> kaarten_;
};
