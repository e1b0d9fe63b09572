// The cube base classes: THolder, one group of facts with its element source,
// and TXBRL_Custom, a cube with a letter (party, fiscal number, context), a
// taxonomy tree and the typed fact writers that its Build calls.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlTaxData.h"

class TXBuilderCust;

class THolder {
 public:
  THolder() = default;
  virtual ~THolder() = default;
  THolder(const THolder&) = delete;
  THolder& operator=(const THolder&) = delete;

  // Writes the cube's facts; false when a writer failed.
  virtual bool Build() = 0;

  // Raises std::logic_error when the cube has no element source.
  TTaxData& TaxData() const;
  bool HeeftTaxData() const { return taxData_ != nullptr; }
  TXBuilderCust* Builder() const { return builder_; }
  void ZetBuilder(TXBuilderCust* builder) { builder_ = builder; }

  bool NoVerify = false;  // values are not checked against their data types
  bool AllItems = true;   // every top-level item is written; Push/Pull of 0 do nothing

 protected:
  // The cube owns its element source.
  void ZetTaxData(std::unique_ptr<TTaxData> taxData) { taxData_ = std::move(taxData); }

 private:
  std::unique_ptr<TTaxData> taxData_;
  TXBuilderCust* builder_ = nullptr;
};

class TXBRL_Custom : public THolder {
 public:
  explicit TXBRL_Custom(char letter);
  ~TXBRL_Custom() override;

  // The construction steps after the constructors (MaakCube runs them): calls
  // DefineTaxData, raises platform::Exception "TXBRL_Custom.Create: Zie
  // DefineTaxData. Cube is onbekend =[" + letter + "]." when it made no element
  // source, tells the element source its cube and letter, then runs NaAanmaken.
  void Aanmaken();

  char Letter() const { return letter_; }
  TTaxoNode& TaxoRoot() { return *taxoRoot_; }

  // Rebuilds the taxonomy tree from records 0..lastIndex by their levels; the
  // tree keeps every record (squash is accepted and changes nothing). Raises
  // platform::ERangeError when lastIndex is beyond the records.
  bool LoadTaxonomy(std::span<const TTaxoRecordCsv> records, int lastIndex, bool squash);

  // The typed fact writers. Each returns false when the fact or tuple operation
  // failed (with a severity-1 message, except a refused fact of an element
  // without data type); enabled false writes nothing and returns true.
  bool Push(int elementId, const std::string& value);
  bool Pull(int elementId);
  bool WriteDate(const std::string& value, bool enabled, int elementId);
  bool WriteAmount(bool enabled, int elementId, bool force, long double value);
  bool WriteInteger(bool enabled, int elementId, bool force, long double value);
  bool WriteJN(const std::string& value, bool enabled, bool force, int elementId);
  bool WritePercentage(bool enabled, int elementId, bool force, long double value);
  bool WriteString(const std::string& value, bool enabled, bool force, int elementId);

  // Adds a fact under the open tuple; false when refused (an element without
  // data type in a verified cube).
  bool AddFact(int elementId, const std::string& value, bool mandatory);

 protected:
  // Must create the element source (ZetTaxData).
  virtual void DefineTaxData() = 0;
  // A cube's own set-up that needs its element source (context name, taxonomy).
  virtual void NaAanmaken();
  // Checks a value against its element's data-type record before it is added,
  // adding notices to Meldingen; it never refuses the fact. Called only for
  // cubes without NoVerify whose element has a data type; here TVerifier.
  virtual void VerifieerWaarde(const TDataTypeRec& type, const std::string& value, const std::string& label);
  // Called after a writer failed; empty here.
  virtual void FoutBijSchrijven(int elementId);

 private:
  bool Afloop(bool ok, int elementId);
  void MeldLeeg(int elementId);
  bool SchrijfGetal(bool enabled, int elementId, bool force, long double value, bool geheel);
  TXBuilderCust& BuilderVanCube() const;

  char letter_;
  std::unique_ptr<TTaxoNode> taxoRoot_;
};

// Creates a cube and runs its construction step; the way every cube is made.
template <class T, class... A>
std::unique_ptr<T> MaakCube(A&&... args) {
  auto cube = std::make_unique<T>(std::forward<A>(args)...);
  cube->Aanmaken();
  return cube;
}
