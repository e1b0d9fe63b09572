/*
 * Manages the life of two global variable sets and answers simple questions about their contents.
 * TQebReservering ties both sets to its own lifetime: its constructor calls Reserveer on each and
 * its destructor GeefVrij. Reserveer allocates the arrays and ends in Reset, which empties them
 * and makes the schedule objects anew. The sums, memo tests and share lookup read those arrays and
 * therefore work only between the two calls.
 */
#include "import/solmer/QebVariabelen.h"

#include <cstdint>

#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"

TQebVariabelen QebHuidig(true);
TQebVariabelen QebVorig(false);

// On a set that is already reserved no new storage is made, but the contents are still lost,
// because Reset runs each time. Reset writes to all the arrays and so has to come last.
void TQebVariabelen::Reserveer() {
  Strings.Reserveer();
  ExtraStrings.Reserveer();
  JaNee.Reserveer();
  VpArray.Reserveer();
  VpVjArray.Reserveer();
  GwwArray.Reserveer();
  GwwVjArray.Reserveer();
  BiljetArray.Reserveer();
  InvestTotal.Reserveer();
  MemoRegels.Reserveer();
  LaatsteRegel.Reserveer();
  EngelsTeksten1.Reserveer();
  EngelsTeksten2.Reserveer();
  VrijeBijlage.Reserveer();
  BestuurderEVC.Reserveer();
  ABEVC.Reserveer();
  OndEVC.Reserveer();
  Reset();
}

// Places that hold nothing are simply left empty, so this also works on a set that was reserved
// only halfway; the constructor of TQebReservering relies on that.
void TQebVariabelen::GeefVrij() {
  Strings.GeefVrij();
  ExtraStrings.GeefVrij();
  JaNee.GeefVrij();
  VpArray.GeefVrij();
  VpVjArray.GeefVrij();
  GwwArray.GeefVrij();
  GwwVjArray.GeefVrij();
  BiljetArray.GeefVrij();
  InvestTotal.GeefVrij();
  MemoRegels.GeefVrij();
  LaatsteRegel.GeefVrij();
  EngelsTeksten1.GeefVrij();
  EngelsTeksten2.GeefVrij();
  VrijeBijlage.GeefVrij();
  BestuurderEVC.GeefVrij();
  ABEVC.GeefVrij();
  OndEVC.GeefVrij();
  GeefSchemasVrij();
}

// Keeps the arrays but replaces the schedule objects, so a reference to a schedule or one of its
// rows does not survive a Reset. With huidig_ set, LaatsteRegel afterwards describes the memo
// lines as they were before they were emptied.
void TQebVariabelen::Reset() {
  // The last-line numbers are taken from the memo lines before they are cleared.
  if (huidig_) BerekenLaatsteRegels();

  (*VpArray).Vul(0);
  (*GwwArray).Vul(0);
  (*GwwVjArray).Vul(0);
  (*VpVjArray).Vul(0);
  (*BiljetArray).Vul(0);
  for (int k = 0; k <= 2; ++k) InvestTotal[k].Vul(0);
  (*JaNee).Vul({});
  (*ExtraStrings).Vul({});
  (*Strings).Vul({});

  // Has to follow the emptying of Strings, which would wipe these dates. The other set keeps an
  // empty book year, and its English texts are not touched here.
  if (huidig_) {
    Strings[7] = "01012021";
    Strings[8] = "31122021";
    (*EngelsTeksten1).Vul({});
    (*EngelsTeksten2).Vul({});
    ABEVCIndex = 1;
  }
  (*ABEVC).Vul({});
  (*OndEVC).Vul({});

  for (int taal = QebTaalNL; taal <= QebTaalEN; ++taal)
    for (int blok = 1; blok <= 200; ++blok) MemoRegels[taal][blok].Vul({});
  (*VrijeBijlage).Vul({});

  BestuurderControle.Vul({});
  for (int i = 1; i <= 39; ++i) {
    BestuurderEVC[i].Wis();
    // Numbered after Wis, so that emptying the record cannot take the number away.
    BestuurderEVC[i].ZetNummer(static_cast<uint8_t>(i));
  }

  // This order is required: LeegSchemas reaches into the objects, and a place without one raises
  // an exception.
  MaakSchemas();
  LeegSchemas();

  KopWaarde1 = -1;
  KopWaarde2 = -1;
}

void TQebVariabelen::MaakSchemas() {
  // Made again, in the order of the body.
  InvList.Maak();
  DesList.Maak();
  IVJList.Maak();
  AandeelList.Maak();
  Deelneming.Maak();
  // The one schedule whose constructor is given the variable set; the others are made without
  // arguments.
  Innovatiebox.Maak(*this);
  ModelB.Maak();
  ModelC.Maak();
  BuitOvergang.Maak();
  BuitenBelast.Maak();
  BuitLaag.Maak();
  ObjVrij.Maak();
  WillekList.Maak();
  BoeteLijst.Maak();
  NietAfLijst.Maak();
  DivTaxList.Maak();
  CarryBackList.Maak();
  CFDochterList.Maak();
  CFMoederList.Maak();
  BuitControlled.Maak();
  CarryForwardFeRabList.Maak();
  Apv.Maak();
}

// Leaves the row lists without the rows their constructors may have put in. The four loss lists
// are filled again by VulAan, which must follow Clear or its rows would be lost. AandeelList,
// Deelneming, Innovatiebox, ModelB, ModelC and Apv are not touched and stay as constructed.
void TQebVariabelen::LeegSchemas() {
  BuitOvergang->Clear();
  BuitenBelast->ExInnov().Clear();
  BuitenBelast->Innov().Clear();
  BuitLaag->Clear();
  BuitControlled->Clear();
  ObjVrij->Clear();
  WillekList->Clear();
  BoeteLijst->Clear();
  NietAfLijst->Clear();
  InvList->Clear();
  DesList->Clear();
  DivTaxList->Clear();
  CarryBackList->Clear();
  CarryBackList->VulAan();
  CFDochterList->Clear();
  CFDochterList->VulAan();
  CFMoederList->Clear();
  CFMoederList->VulAan();
  CarryForwardFeRabList->Clear();
  CarryForwardFeRabList->VulAan();
  IVJList->Clear();
}

// From here until the next MaakSchemas, using one of these places raises an exception.
void TQebVariabelen::GeefSchemasVrij() {
  InvList.GeefVrij();
  DesList.GeefVrij();
  IVJList.GeefVrij();
  AandeelList.GeefVrij();
  Deelneming.GeefVrij();
  Innovatiebox.GeefVrij();
  ModelB.GeefVrij();
  ModelC.GeefVrij();
  BuitOvergang.GeefVrij();
  BuitenBelast.GeefVrij();
  BuitLaag.GeefVrij();
  ObjVrij.GeefVrij();
  WillekList.GeefVrij();
  BoeteLijst.GeefVrij();
  NietAfLijst.GeefVrij();
  DivTaxList.GeefVrij();
  CarryBackList.GeefVrij();
  CFDochterList.GeefVrij();
  CFMoederList.GeefVrij();
  BuitControlled.GeefVrij();
  CarryForwardFeRabList.GeefVrij();
  Apv.GeefVrij();
}

void TQebVariabelen::BerekenLaatsteRegels() {
  for (int blok = 1; blok <= 200; ++blok)
    for (int taal = QebTaalNL; taal <= QebTaalEN; ++taal)
      LaatsteRegel[taal][blok] = static_cast<int16_t>(LaatsteRegelVan(taal, blok));
}

int TQebVariabelen::LaatsteRegelVan(int taal, int blok) const {
  const TQebMemoBlok& regels = MemoRegels[taal][blok];
  for (int regel = 20; regel >= 1; --regel)
    if (regels[regel].lengte > 0) return regel;
  return 0;
}

bool TQebVariabelen::HeeftMemoTekst(int taal, int blok) const {
  const TQebMemoBlok& regels = MemoRegels[taal][blok];
  for (int regel = 1; regel <= 20; ++regel)
    if (regels[regel].Str().find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

namespace {

// The second number is a count, not an end: van 10 and aantal 3 add items 10, 11 and 12. A count
// of 0 or less gives 0. The 64-bit counter keeps van + aantal from overflowing an int.
template <typename Reeks>
long double Som(const Reeks& reeks, int van, int aantal) {
  long double som = 0;
  for (int64_t i = van; i < static_cast<int64_t>(van) + aantal; ++i) {
    // Tested before the index is narrowed to int; an index below the first item is caught by the
    // array itself.
    if (i > Reeks::Laatste) platform::RaiseRangeError();
    som += reeks[static_cast<int>(i)];
  }
  return som;
}

// An item named twice is added twice, and an empty list gives 0.
template <typename Reeks>
long double SomItems(const Reeks& reeks, std::initializer_list<int> items) {
  long double som = 0;
  for (int i : items) som += reeks[i];
  return som;
}

}  // namespace

long double TQebVariabelen::SomVp(int van, int aantal) const { return Som(*VpArray, van, aantal); }
long double TQebVariabelen::SomVpVj(int van, int aantal) const { return Som(*VpVjArray, van, aantal); }
long double TQebVariabelen::SomVpItems(std::initializer_list<int> items) const { return SomItems(*VpArray, items); }
long double TQebVariabelen::SomVpVjItems(std::initializer_list<int> items) const {
  return SomItems(*VpVjArray, items);
}

long double TQebVariabelen::AandeelOnderneming(int n) const {
  // Answers with a marker instead of raising an error, so a caller must keep n within 1..9 or test
  // for it. Within the range, n = 1 reads VpArray[230] and n = 9 reads VpArray[238].
  if (n < 1 || n > 9) return -9999999;
  return VpArray[229 + n];
}

// Drops everything but digits and pads with zeros in front to nine: "12.34.567" becomes
// "001234567". A longer number is not cut.
std::string NormaliseerFiscaalNummer(const std::string& tekst) {
  std::string cijfers;
  for (char c : tekst)
    if (c >= '0' && c <= '9') cijfers += c;
  // Without digits there is no number: no key that every such company shares.
  if (cijfers.empty()) return "";
  while (cijfers.size() <= 8) cijfers.insert(cijfers.begin(), '0');
  return cijfers;
}

TQebReservering::TQebReservering() {
  try {
    QebHuidig.Reserveer();
    QebVorig.Reserveer();
  } catch (...) {
    // When a constructor throws, the destructor does not run, so whatever was reserved has to be
    // released here before the exception goes on.
    QebVorig.GeefVrij();
    QebHuidig.GeefVrij();
    throw;
  }
}

// Nothing counts the reservations: the end of one instance empties both global sets, so two
// instances must not overlap.
TQebReservering::~TQebReservering() {
  QebVorig.GeefVrij();
  QebHuidig.GeefVrij();
}
