/*
 * Derives what two screen pages show and allow from one company record. VaVpbIndeling gathers
 * error texts, send status and currency state into one struct, taking the cell rights from
 * VaVpbValutaCellen. The functions that build the layout only read the record;
 * WisValutaZonderRegeling and KiesValuta write the currency code and factor to it, so a layout
 * built earlier has to be built again after either of them.
 */
#include "screens/core/VaVpbIndeling.h"

#include "framework/core/StrTypes.h"
#include "framework/core/Wijzigvlaggen.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/UitstelFouten.h"
#include "store/va/ValutaLijst.h"
#include "store/va/VaHulpfuncties.h"

namespace {

std::vector<std::string> FoutTeksten(const TUitstelFoutSet& fouten, int32_t jaar) {
  std::vector<std::string> teksten;
  for (int32_t code : fouten.Codes()) teksten.push_back(UitstelFoutTekst(code, jaar));
  return teksten;
}

// An empty code is ruled out before the lookup, so a currency not yet filled in does not count as
// "Andere".
bool IsAndere(const std::string& code) { return !code.empty() && ValutaIndex(code) == ValutaAndere; }

}  // namespace

std::string VaVpbStatusTekst(int32_t status) {
  switch (status) {
    case 1: return "Verzonden ";
    case 2: return "Wacht op ontvangstbevestiging ";
    case 3: return "Verzending niet gelukt ";
    default: return "Onbekend ";
  }
}

TValutaCellen VaVpbValutaCellen(const TKadConstView& r) {
  TValutaCellen c;
  const std::string code = r.VaTekst50(VaVpbValutaCode);
  const bool regeling = r.VaKeuze(VaVpbValutaVraag) == "j";
  const bool andere = IsAndere(code);
  // Under "j" a listed code leaves only the rate editable, "XXX" opens code, factor and rate, and
  // an empty code opens none.
  c.CodeBewerkbaar = regeling && andere;
  c.FactorBewerkbaar = regeling && andere;
  c.KoersBewerkbaar = regeling && !code.empty();
  c.Opmerking = regeling && !code.empty();
  c.HelpValuta = !regeling || andere;
  if (!code.empty()) c.Eenheid = "1 " + code + " = ";
  return c;
}

TVaVpbIndeling VaVpbIndeling(const TKadConstView& r) {
  TVaVpbIndeling l;
  const bool los = r.VaKeuze(VaVpbBoekjarenLos) == "j";
  l.UitstelBoekjaarZichtbaar = !los;
  TUitstelFoutSet fouten;
  if (!los) {
    ControleerBoekjaarUitstelVpb(r, false, fouten);
    l.UitstelFouten = FoutTeksten(fouten, UitstelFoutJaar);
  }
  ControleerBoekjaarVaVpb(r, fouten);
  l.VaFouten = FoutTeksten(fouten, 2022);
  if (los)
    l.BoekjaarNotitie = {"Boekjaren hoeven niet op elkaar aan te sluiten"};
  else if (r.BoekjaarBegin() != "01012021" || r.BoekjaarEinde() != "31122021")
    l.BoekjaarNotitie = {BoekjaarSoortTekst(r), "(zie ook Uitstel, pagina Vaste gegevens)"};

  const int32_t status = r.VaIbBedrag(VaStatusItem);
  const bool bekend = status >= 1 && status <= 3;
  l.StatusTekst = VaVpbStatusTekst(status);
  // A status outside 1 to 3, such as 0, still appears as "Onbekend " when VaVerzonden is filled.
  l.StatusZichtbaar = bekend || !r.VaVerzonden().empty();
  l.WisStatusKnop = status == 2 || status == 3;
  l.GebrokenBoekjaar = AndereJaartallen(r.VaBoekjaarBegin(), r.VaBoekjaarEinde());

  const std::string vraag = r.VaKeuze(VaVpbValutaVraag);
  // An unanswered question enables the labels but keeps the cells hidden; "n" turns both off.
  l.ValutaLabelsAan = vraag != "n";
  l.ValutaZichtbaar = vraag == "j";
  l.Cellen = VaVpbValutaCellen(r);
  if (l.ValutaZichtbaar) l.ValutaKeuze = ValutaIndex(r.VaTekst50(VaVpbValutaCode));

  l.Naam = r.Bedrijfsnaam();
  l.Aanvrager = l.Naam.substr(0, 35);
  l.Aangiften = AangifteSoortenTekst(r);
  l.GeenKlanttype = r.KlantSoort().empty();
  return l;
}

bool WisValutaZonderRegeling(TKadRecord& r) {
  if (r.VaKeuze(VaVpbValutaVraag) == "j") return false;
  const long double factor = r.VaVpbBedrag(VaVpbValutaFactor);
  // Leaves before any write, so a record with nothing to clear does not mark the document changed.
  if (r.VaTekst50(VaVpbValutaCode).Leeg() && factor == 0) return false;
  r.VaTekst50(VaVpbValutaCode) = "";
  r.VaVpbBedrag(VaVpbValutaFactor) = 0;
  BestandGewijzigd = true;
  return true;
}

void KiesValuta(TKadRecord& r, int32_t index) {
  // Must precede the cast: -1, no selection, would become a huge size_t.
  if (index < 0 || index >= AantalValutas) return;
  const TValuta& v = ValutaLijst()[static_cast<size_t>(index)];
  r.VaTekst50(VaVpbValutaCode) = v.Code;
  r.VaVpbBedrag(VaVpbValutaFactor) = v.Factor;
}
