/*
 * Connects the facts of a cube to their contexts and units. ZetCube must have set the letter
 * before GetContext is used, since the letter decides the context. ZetToevoeging must have passed
 * the builder's message list before AddMessage, which otherwise raises std::logic_error.
 */
#include "filing/xbrl/XbrlTaxData.h"

#include <stdexcept>

#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlMeldingen.h"
#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"

TTaxData::TTaxData() : root_(nullptr, 0, std::string(), nullptr, 0) {}

void TTaxData::AddMessage(int ernst, const std::string& tekst) {
  if (meldingen_ == nullptr) throw std::logic_error("TTaxData.AddMessage: cube is not added to a builder");
  meldingen_->AddMessage(ernst, tekst);
}

TXContext* TTaxData::GetContext(int id) {
  static const std::string kJaarLetters = "acegikmo";
  static const std::string kEigenContext = "1234XYWwVvUuTtRrM";
  // The letter is tested before the element: 'a' gives "GJ" and 'T' gives "T" whatever the id. For
  // a letter in neither list, such as 'A', the element decides between "DJI" for an instant and
  // "DJ".
  if (kJaarLetters.find(cubeLetter_) != std::string::npos) return contexts_.Zoek("GJ");
  if (kEigenContext.find(cubeLetter_) != std::string::npos) return contexts_.Zoek(std::string(1, cubeLetter_));
  return contexts_.Zoek(IsInstant(id) ? "DJI" : "DJ");
}

std::string TTaxData::MakeAttribute(const TXTree& node, TXBuilderCust& builder) const {
  // An element without a data type, such as a tuple, gets no attributes, and its context is not
  // touched.
  if (GetDataType(node.ElementId) == 0) return std::string();
  std::string a = " contextRef=\"" + XmlTekst(node.Context->Eerste().GetNameStr()) + "\"";
  std::string unit;
  switch (GetDataKind(node.ElementId)) {
    case dkBedrag:
      // The other currency needs both a filled Valuta and an element the builder marks for it;
      // otherwise the amount is in EUR.
      unit = !builder.Params().Valuta.empty() && builder.IsAltValuta(node.ElementId) ? builder.Params().Valuta
                                                                                      : std::string("EUR");
      break;
    case dkGetal:
    case dkPercentage:
    case dkDecimaal:
      unit = "pure";
      break;
    case dkTekst:
    case dkJaNee:
    case dkDatum:
      // Text, yes/no and date facts return here, before a unit is asked of the builder.
      return a;
    default:
      throw platform::Exception("TTaxData.MakeAttribute: Onbekend DataKind");
  }
  TXUnit& u = builder.GebruikUnit(unit);
  return a + " unitRef=\"" + XmlTekst(u.Id) + "\" decimals=\"INF\"";
}

void TTaxData::ZetCube(THolder* cube, char letter) {
  cube_ = cube;
  cubeLetter_ = letter;
}

void TTaxData::ZetToevoeging(TXMeldingen* meldingen, const std::string& finum, int serial) {
  meldingen_ = meldingen;
  finum_ = finum;
  serial_ = serial;
}
