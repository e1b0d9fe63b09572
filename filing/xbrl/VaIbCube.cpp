/*
 * Lets a cube name its facts and passes them to the typed writers of the base class, with VaIbId
 * turning each name into an element number. Build() is the way in: it asks Geschreven() and then
 * runs SchrijfFeiten() between Push and Pull. A skipped fact counts as success, so callers can
 * chain writers freely.
 */
#include "filing/xbrl/VaIbCube.h"

#include <utility>

#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/va/VaHulpfuncties.h"

TVaIbCube::TVaIbCube(char letter, std::string contextNaam, const TVaBerichtBron& bron)
    : TXBRL_IBVACust(letter), contextNaam_(std::move(contextNaam)), bron_(bron) {}

void TVaIbCube::NaAanmaken() { TaxData().SetContextName(contextNaam_); }

bool TVaIbCube::Build() {
  if (!Geschreven()) return true;
  return Push(0, "") && SchrijfFeiten() && Pull(0);
}

// The highest range is tested first, because 4005 would also pass the test for 3001. Item 3048
// goes to VaTekst35, and a number below 3001 to VaTekst50.
std::string TVaIbCube::T(int32_t item) const {
  if (item >= 4001) return R().VaTekst60(item);
  if (item >= 3001) return R().VaTekst35(item);
  return R().VaTekst50(item);
}

bool TVaIbCube::Buitenlands() const { return IsBuitenlandsBelastingplichtig(R()); }

bool TVaIbCube::KwalificerendePartner() const { return IsKwalificerendMetPartner(R()); }

bool TVaIbCube::S(std::string_view naam, const std::string& waarde, bool als) {
  return WriteString(waarde, als, false, VaIbId(naam));
}

// The flag after the element number is what separates this from IAltijd. WriteString and WriteJN
// take their arguments in another order, with two bools side by side that the compiler will not
// tell apart.
bool TVaIbCube::I(std::string_view naam, long double waarde, bool als) {
  return WriteInteger(als, VaIbId(naam), false, waarde);
}

bool TVaIbCube::IAltijd(std::string_view naam, long double waarde, bool als) {
  return WriteInteger(als, VaIbId(naam), true, waarde);
}

bool TVaIbCube::J(std::string_view naam, const std::string& waarde, bool als) {
  return WriteJN(waarde, als, false, VaIbId(naam));
}

bool TVaIbCube::JAltijd(std::string_view naam, const std::string& waarde, bool als) {
  return WriteJN(waarde, als, true, VaIbId(naam));
}

// A false test is an answer of "n", not an omission; leaving the fact out takes `als`.
bool TVaIbCube::JTest(std::string_view naam, bool test, bool als) { return J(naam, JaNeeLetter(test), als); }

bool TVaIbCube::JTestAltijd(std::string_view naam, bool test, bool als) {
  return JAltijd(naam, JaNeeLetter(test), als);
}

bool TVaIbCube::D(std::string_view naam, const std::string& datum, bool als) {
  // Comes before the check, so a bad date in a skipped fact does not fail the cube.
  if (!als) return true;
  const int id = VaIbId(naam);
  const std::string d = Trim(datum);
  // An empty date passes on to WriteDate; seven digits or a 31 February fail here.
  if (!d.empty() && (d.size() != 8 || !IsGeldigeDatum(d))) {
    TaxData().AddMessage(1, "Bij " + TaxData().GetLabel(id) + ": ongeldige datum [" + d + "]");
    FoutBijSchrijven(id);
    return false;
  }
  return WriteDate(d, true, id);
}

bool TVaIbCube::P(std::string_view naam, long double waarde, bool als) {
  return WritePercentage(als, VaIbId(naam), false, waarde);
}

bool TVaIbCube::Bedragen(std::initializer_list<TBedrag> bedragen, bool als) {
  if (!als) return true;
  for (const TBedrag& b : bedragen)
    if (!I(b.Naam, B(b.Item))) return false;
  return true;
}

bool TVaIbCube::Wereldcijfers(TWereldPersoon persoon, TWereldKolom kolom,
                              std::initializer_list<std::string_view> namen, bool als) {
  if (!als) return true;
  // The name is both the element and the key of the figure, so a changed spelling affects both
  // lookups.
  for (std::string_view naam : namen)
    if (!I(naam, Wereld(persoon, kolom, naam))) return false;
  return true;
}

// When the facts of a tuple fail, Tuple() does not reach Sluit() and the tuple stays open.
bool TVaIbCube::Open(std::string_view tuple) { return Push(VaIbId(tuple), ""); }

bool TVaIbCube::Sluit(std::string_view tuple) { return Pull(VaIbId(tuple)); }
