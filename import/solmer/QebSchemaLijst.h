// TQebSchemaLijst: the list of one corporate-tax schedule, holding its rows as
// plain values in file order. The list owns them; a reference from Regel
// holds until the list gains or loses a row. A list on the framework's owning
// list and one on the class library's object list differ only in the error
// Regel raises for an index outside the list. A row class gives Wis, IsLeeg,
// Lees and its field table Velden(); a row with a member Lijst gets the list
// it belongs to.
#pragma once
#include <cstdint>
#include <deque>
#include <typeinfo>

#include "framework/core/KorLijsten.h"
#include "import/solmer/QebReader.h"
#include "import/solmer/QebSchemaVelden.h"

enum class TQebLijstBasis {
  KorObjectList,  // Regel raises "TKorList Get: Fout op ..."
  ObjectList      // Regel raises the class library's list-index error
};

// Rows of a list of the 99-row shape.
constexpr int QebVasteRegels = 99;

// Reads a row count; a count of 0 or less is no rows. A count of more rows
// than the bytes left can hold (each at least `bytesPerRij`) raises
// platform::EReadError before any row is made.
int32_t QebLeesAantal(TQebReader& lezer, int64_t bytesPerRij);

template <class Rij, TQebLijstBasis Basis>
class TQebSchemaLijst {
 public:
  TQebSchemaLijst() = default;
  virtual ~TQebSchemaLijst() = default;
  TQebSchemaLijst(const TQebSchemaLijst&) = delete;
  TQebSchemaLijst& operator=(const TQebSchemaLijst&) = delete;

  int Count() const { return static_cast<int>(rijen_.size()); }
  // The row at index 0..Count-1; another index raises the list's error.
  Rij& Regel(int index) { return rijen_[Plaats(index)]; }
  const Rij& Regel(int index) const { return rijen_[Plaats(index)]; }

  // Appends a new empty row and returns it.
  Rij& NieuweRegel() {
    Rij& rij = rijen_.emplace_back();
    rij.Wis();
    if constexpr (requires { rij.Lijst; }) rij.Lijst = static_cast<decltype(rij.Lijst)>(this);
    return rij;
  }
  // Releases the rows, the last first.
  void Clear() {
    while (!rijen_.empty()) rijen_.pop_back();
  }
  // Removes every empty row, from the last to the first.
  void VerwijderLegeRegels() {
    for (int i = Count() - 1; i >= 0; --i)
      if (rijen_[static_cast<std::size_t>(i)].IsLeeg()) rijen_.erase(rijen_.begin() + i);
  }
  // Every row is empty.
  bool IsLeeg() const {
    for (const Rij& rij : rijen_)
      if (!rij.IsLeeg()) return false;
    return true;
  }

 protected:
  // Appends empty rows until the list has `aantal`.
  void VulAanTot(int aantal) {
    while (Count() < aantal) NieuweRegel();
  }
  // The count shape's body: n, then n rows each made by NieuweRegel and read.
  // False when a row gives false; the rows read so far stay.
  bool LeesRegels(TQebReader& lezer) {
    int32_t n = QebLeesAantal(lezer, QebMinsteBytes(Rij::Velden(), lezer.BestandVersie));
    for (int32_t i = 0; i < n; ++i)
      if (!NieuweRegel().Lees(lezer)) return false;
    return true;
  }

 private:
  std::size_t Plaats(int index) const {
    if (index < 0 || index >= Count()) {
      if constexpr (Basis == TQebLijstBasis::KorObjectList)
        KorListIndexFout(platform::KlasseNaam(typeid(*this)), index, Count());
      else
        platform::RaiseListIndexError(index);
    }
    return static_cast<std::size_t>(index);
  }

  std::deque<Rij> rijen_;
};
