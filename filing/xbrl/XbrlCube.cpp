/*
 * Turns the values a cube's Build supplies into nodes of a fact tree. Typed writers replace the
 * no-value markers, convert to XBRL text and decide whether an empty value is written; AddFact
 * then checks the value and hangs it under the open tuple. Push and Pull move that position,
 * ActiveTreeNode, down and up, and have to be paired. The writers need a builder for parameters
 * and fact numbers, so a cube must be added to one before Build.
 */
#include "filing/xbrl/XbrlCube.h"

#include <stdexcept>

#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlTekst.h"
#include "filing/xbrl/XbrlVerifier.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

TTaxData& THolder::TaxData() const {
  if (taxData_ == nullptr) throw std::logic_error("THolder: cube has no element source");
  return *taxData_;
}

TXBRL_Custom::TXBRL_Custom(char letter) : letter_(letter), taxoRoot_(std::make_unique<TTaxoNode>()) {}

// The taxonomy tree goes first, the element source with the holder after it.
TXBRL_Custom::~TXBRL_Custom() = default;

// Separate from the constructor because a virtual call there would not reach the derived class's
// DefineTaxData. The letter is passed on before NaAanmaken, so that step can rely on it.
void TXBRL_Custom::Aanmaken() {
  DefineTaxData();
  if (!HeeftTaxData())
    throw platform::Exception(std::string("TXBRL_Custom.Create: Zie DefineTaxData. Cube is onbekend =[") + letter_ +
                              "].");
  TaxData().ZetCube(this, letter_);
  NaAanmaken();
}

void TXBRL_Custom::NaAanmaken() {}

bool TXBRL_Custom::LoadTaxonomy(std::span<const TTaxoRecordCsv> records, int lastIndex, bool) {
  taxoRoot_->LoadRecords(records, lastIndex);
  return true;
}

void TXBRL_Custom::VerifieerWaarde(const TDataTypeRec& type, const std::string& value, const std::string& label) {
  TVerifier verifier(TaxData(), type);
  verifier.Check(value, label);
}

void TXBRL_Custom::FoutBijSchrijven(int) {}

TXBuilderCust& TXBRL_Custom::BuilderVanCube() const {
  if (Builder() == nullptr) throw std::logic_error("TXBRL_Custom: cube is not added to a builder");
  return *Builder();
}

// Lets a writer end in one return: the result passes through unchanged and the hook runs on
// failure.
bool TXBRL_Custom::Afloop(bool ok, int elementId) {
  if (!ok) FoutBijSchrijven(elementId);
  return ok;
}

// Adds a notice of severity 0, and only when the parameters ask for it; the writer carries on.
void TXBRL_Custom::MeldLeeg(int elementId) {
  if (BuilderVanCube().Params().CheckIngevuld) TaxData().AddMessage(0, TaxData().GetLabel(elementId) + "is niet ingevuld.");
}

bool TXBRL_Custom::AddFact(int elementId, const std::string& value, bool) {
  TXBuilderCust& builder = BuilderVanCube();
  TTaxData& td = TaxData();
  std::string v = Trim(value);
  // With no position set, facts go directly under the root.
  if (td.ActiveTreeNode == nullptr) td.ActiveTreeNode = &td.Root();
  if (!NoVerify) {
    int type = td.GetDataType(elementId);
    // Refused without a message. NoVerify skips this test along with the value check.
    if (type == 0) return false;
    VerifieerWaarde(td.GetDataTypeRec(type), v, td.GetLabel(elementId));
  }
  TXContext* context = td.GetContext(elementId);
  td.ActiveTreeNode->AddChild(elementId, v, context, builder.VolgendFeitNummer());
  // Without this count the builder would leave the context out. It is raised on the element's own
  // context, even a merged one; WriteContexts carries it over to the first of its kind.
  ++context->UseCount;
  return true;
}

// Element 0 is ignored only while AllItems is on; otherwise it opens a real node. The context's
// use is not counted here, as a tuple's tag carries no attributes.
bool TXBRL_Custom::Push(int elementId, const std::string& value) {
  if (elementId == 0 && AllItems) return true;
  TXBuilderCust& builder = BuilderVanCube();
  TTaxData& td = TaxData();
  if (td.ActiveTreeNode == nullptr) td.ActiveTreeNode = &td.Root();
  td.ActiveTreeNode =
      &td.ActiveTreeNode->AddChild(elementId, value, td.GetContext(elementId), builder.VolgendFeitNummer());
  return true;
}

bool TXBRL_Custom::Pull(int elementId) {
  if (elementId == 0 && AllItems) return true;
  TTaxData& td = TaxData();
  if (td.ActiveTreeNode == nullptr) {
    td.AddMessage(1, "Pull met lege ActiveTreeNode.");
    return Afloop(false, elementId);
  }
  // Tuples close innermost first: after Push(10) and Push(20), Pull(10) fails and the position
  // stays at 20.
  if (td.ActiveTreeNode->ElementId != elementId) {
    td.AddMessage(1, "Pull van Name=" + td.GetName(td.ActiveTreeNode->ElementId) + " door Name=" + td.GetName(elementId));
    return Afloop(false, elementId);
  }
  td.ActiveTreeNode = td.ActiveTreeNode->Parent;
  return true;
}

bool TXBRL_Custom::WriteDate(const std::string& value, bool enabled, int elementId) {
  if (!enabled) return true;
  std::string v = MakeXBRLDate(value);
  if (v == GeenWaardeDatum) v.clear();
  // Eight digits that are not a day of the calendar (31 February) fail the
  // build with a message, never reach the instance.
  if (!v.empty() && !IsGeldigeDatum(Trim(value))) {
    TaxData().AddMessage(1, "Bij " + TaxData().GetLabel(elementId) + ": ongeldige datum [" + Trim(value) + "]");
    return Afloop(false, elementId);
  }
  if (v.empty()) MeldLeeg(elementId);
  // An empty optional date is left out; a mandatory one goes on to AddFact with empty text.
  if (!TaxData().IsMandatory(elementId) && v.empty()) return true;
  return Afloop(AddFact(elementId, v, TaxData().IsMandatory(elementId)), elementId);
}

// Shared by the amount, percentage and integer writers; geheel selects rounding to a whole number.
bool TXBRL_Custom::SchrijfGetal(bool enabled, int elementId, bool force, long double value, bool geheel) {
  if (!enabled) return true;
  if (value == GeenWaardeGetal) value = 0;
  std::string tekst;
  bool nul;
  if (geheel) {
    int64_t n = XbrlAfgerond(value);
    tekst = platform::IntToStr(n);
    // Whole numbers are tested after rounding, so a value that rounds to 0 counts as not filled
    // in. Amounts are tested unrounded, so 0.001 is not zero.
    nul = n == 0;
  } else {
    tekst = XbrlBedragTekst(value);
    nul = value == 0;
  }
  if (nul) MeldLeeg(elementId);
  bool verplicht = TaxData().IsMandatory(elementId);
  // A zero is still written when the element is mandatory or the caller forces it.
  if (!verplicht && nul && !force) return true;
  return Afloop(AddFact(elementId, tekst, verplicht), elementId);
}

bool TXBRL_Custom::WriteAmount(bool enabled, int elementId, bool force, long double value) {
  return SchrijfGetal(enabled, elementId, force, value, false);
}

bool TXBRL_Custom::WritePercentage(bool enabled, int elementId, bool force, long double value) {
  return SchrijfGetal(enabled, elementId, force, value, false);
}

bool TXBRL_Custom::WriteInteger(bool enabled, int elementId, bool force, long double value) {
  return SchrijfGetal(enabled, elementId, force, value, true);
}

bool TXBRL_Custom::WriteJN(const std::string& value, bool enabled, bool force, int elementId) {
  if (!enabled) return true;
  std::string v = Trim(value);
  if (v == GeenWaardeJN) v.clear();
  bool verplicht = TaxData().IsMandatory(elementId);
  std::string tekst;
  if (v == "j") {
    tekst = "true";
  } else if (v == "n") {
    tekst = "false";
  } else if (v.empty()) {
    // No answer becomes "false" only for a mandatory or forced element. Anything but a lower-case
    // j or n, such as "J", fails.
    if (!force && !verplicht) return true;
    tekst = "false";
  } else {
    TaxData().AddMessage(1, "TXbrlBase.WriteJN met waarde = [" + value + "]");
    return Afloop(false, elementId);
  }
  return Afloop(AddFact(elementId, tekst, verplicht), elementId);
}

// The force argument is ignored: an empty text is written for mandatory elements alone.
bool TXBRL_Custom::WriteString(const std::string& value, bool enabled, bool, int elementId) {
  if (!enabled) return true;
  std::string v = Trim(value) == GeenWaardeTekst ? std::string() : value;
  if (Trim(v).empty()) MeldLeeg(elementId);
  std::string schoon = CleanText(v);
  bool verplicht = TaxData().IsMandatory(elementId);
  // Tests the cleaned text, so a value of which CleanText leaves nothing is treated as empty.
  if (!verplicht && schoon.empty()) return true;
  return Afloop(AddFact(elementId, schoon, verplicht), elementId);
}
