// The control makers of the VA IB detail dialogs: labels, calculated labels
// and column grids placed on a page and owned by the dialog, and the record
// fields of Kad as bindable variables.
#pragma once
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorLabel.h"
#include "framework/VarList.h"
#include "store/record/KadRecord.h"

namespace vavt {

inline TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }
inline TVarRef Veld(KadInt i) { return TVarRef::RecordInt(i.Adres()); }
inline TVarRef Veld(KadExt e) { return TVarRef::RecordExt(e.Adres()); }

TNewLabel* Label(platform::TComponent* eigenaar, platform::TWinControl* ouder, const std::string& naam,
                 const std::string& tekst, int x, int y, int breedte);
// An amount the computation writes (an integer shown with thousands points).
TCalcLabel* Bedrag(platform::TComponent* eigenaar, platform::TWinControl* ouder, const std::string& naam, int x,
                   int y);
// A grid of `kolommen` columns and `rijen` rows with a heading row when `kop`;
// the caller sets the columns, then Klaar. No country list unless set.
TKolomGrid* Grid(platform::TComponent* eigenaar, platform::TWinControl* ouder, const std::string& naam, int x, int y,
                 int kolommen, int rijen, bool kop);
void Kolom(TKolomGrid& grid, int kol, TvalType type, int kars, const std::string& kop, bool alleenLezen = false,
           int decimalen = 0);
void Klaar(TKolomGrid& grid);

}  // namespace vavt
