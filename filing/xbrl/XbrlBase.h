// TXBuilderCust: the XBRL instance builder. A sender starts it on an output list
// with a TXParams, adds its cubes and calls Finish, which lets every cube write
// its facts, derives the contexts they need and appends the instance text:
// declaration, root tag and schema reference, contexts, units, facts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "filing/xbrl/XbrlInstellingen.h"
#include "filing/xbrl/XbrlMeldingen.h"
#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"

class THolder;
class TTaxData;
class TXContext;
class TXTree;

struct TXUnit {
  std::string Id;       // "EUR", "pure" or the alternative currency
  std::string Measure;  // "iso4217:EUR", "xbrli:pure"
  int UseCount = 0;
};

class TXBuilderCust {
 public:
  TXBuilderCust() = default;
  virtual ~TXBuilderCust();
  TXBuilderCust(const TXBuilderCust&) = delete;
  TXBuilderCust& operator=(const TXBuilderCust&) = delete;

  // Keeps the output list and the parameters (both stay the sender's), checks
  // the years and the kind, releases the cubes and units of an earlier run and
  // registers the units. Raises platform::Exception on those errors. The output
  // list is not cleared: the instance is appended.
  bool Start(platform::TStringList& uitvoer, TXParams& params);
  // Takes the cube over, gives its element source Meldingen, the fiscal number
  // (empty: the cube letter's) and the serial.
  bool AddCube(std::unique_ptr<THolder> cube, const std::string& finum, int serial);
  // True when the instance was written; false when a cube's Build failed or the
  // kind has no instance text. Raises platform::Exception on build errors.
  bool Finish();

  TXMeldingen Meldingen;

  const TXParams& Params() const;
  const TXbrlInstellingen& Instellingen() const { return instellingen_; }
  // Whether a monetary fact of the element is in the alternative currency.
  virtual bool IsAltValuta(int elementId) const;
  // The next running fact number.
  int VolgendFeitNummer() { return ++feitNummer_; }
  // The registered unit, its use count raised by one.
  TXUnit& GebruikUnit(const std::string& id);
  const std::vector<TXUnit>& Units() const { return units_; }
  int CubeCount() const { return static_cast<int>(cubes_.size()); }
  THolder& Cube(int i) { return *cubes_.at(static_cast<size_t>(i)); }

 protected:
  // The header writers: root start tag and schema reference of the kinds that
  // use them; false when the kind has no instance text.
  virtual bool Header1() = 0;   // kinds 1, 2, 4, 5, 6, 7 (generation 2, 3)
  virtual bool Header2() = 0;   // kind 7, generation 1
  virtual bool Header3() = 0;   // kind 8
  virtual bool Header4() = 0;   // kinds 13, 14
  virtual bool Header5() = 0;   // kinds 9, 10, 11
  virtual bool Header6() = 0;   // kind 15
  virtual bool Header7() = 0;   // kind 16
  virtual bool Header8() = 0;   // kind 17
  virtual bool Header9() = 0;   // kind 18
  virtual bool Header10() = 0;  // kind 20
  virtual bool Header11() = 0;  // kind 21
  virtual bool CubeAdded(TTaxData& taxData, const std::string& finum, int serial);

  // Trims the text (blanks and control characters) and appends it when not empty.
  void WriteLine(const std::string& tekst);
  // The entry-point file name that Start stored for the kind.
  const std::string& EntryPointFile() const { return entryPointFile_; }
  // The years as Start trimmed them.
  const std::string& DitJaar() const { return ditJaar_; }
  const std::string& VolgJaar() const { return volgJaar_; }

 private:
  void PrepareContexts();
  bool WriteXML();
  bool WriteHeader();
  void WriteContexts();
  void WriteUnits();
  void WriteFacts(platform::TStringList& regels);
  void WriteNode(TTaxData& taxData, const TXTree& node, int depth, platform::TStringList& regels);
  void ControleerPrefix(const std::string& qname);

  platform::TStringList* uitvoer_ = nullptr;
  TXParams* params_ = nullptr;
  TXbrlInstellingen instellingen_;
  std::vector<std::unique_ptr<THolder>> cubes_;
  std::vector<TXUnit> units_;
  std::vector<TXContext*> alleContexten_;
  std::vector<std::string> prefixen_;  // declared by the header
  std::string entryPointFile_, ditJaar_, volgJaar_;
  int feitNummer_ = 0;
};
