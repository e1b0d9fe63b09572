// Test support for the XBRL builder: a cube whose facts a test writes with a
// lambda over a small taxonomy table, and the structural check of a built
// instance.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "filing/xbrl/TaxDataCsv.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"
#include "platform/core/StringList.h"

// A taxonomy-tree element source in which chosen elements are mandatory or instant.
class TTestTaxData : public TTaxdataCsv {
 public:
  TTestTaxData(const TTaxoNode& root, std::set<int> verplicht, std::set<int> instant)
      : TTaxdataCsv(root), verplicht_(std::move(verplicht)), instant_(std::move(instant)) {}
  bool IsMandatory(int id) const override { return verplicht_.count(id) > 0; }
  bool IsInstant(int id) const override { return instant_.count(id) > 0; }

 private:
  std::set<int> verplicht_, instant_;
};

class TTestCube : public TXBRL_Custom {
 public:
  using TBouw = std::function<bool(TTestCube&)>;
  TTestCube(char letter, std::span<const TTaxoRecordCsv> tabel, std::string contextNaam, TBouw bouw,
            std::set<int> verplicht, std::set<int> instant)
      : TXBRL_Custom(letter),
        tabel_(tabel),
        contextNaam_(std::move(contextNaam)),
        bouw_(std::move(bouw)),
        verplicht_(std::move(verplicht)),
        instant_(std::move(instant)) {
    NoVerify = true;
  }
  bool Build() override { return bouw_ ? bouw_(*this) : true; }
  int Fouten = 0;  // calls of the failed-writer hook

 protected:
  void DefineTaxData() override { ZetTaxData(std::make_unique<TTestTaxData>(TaxoRoot(), verplicht_, instant_)); }
  void NaAanmaken() override {
    if (!tabel_.empty()) LoadTaxonomy(tabel_, static_cast<int>(tabel_.size()) - 1, false);
    if (!contextNaam_.empty()) TaxData().SetContextName(contextNaam_);
  }
  void FoutBijSchrijven(int) override { ++Fouten; }

 private:
  std::span<const TTaxoRecordCsv> tabel_;
  std::string contextNaam_;
  TBouw bouw_;
  std::set<int> verplicht_, instant_;
};

std::unique_ptr<TTestCube> TestCube(char letter, std::span<const TTaxoRecordCsv> tabel, const std::string& naam,
                                    TTestCube::TBouw bouw, std::set<int> verplicht = {}, std::set<int> instant = {});

// A record of a test table.
constexpr TTaxoRecordCsv Rec(int16_t id, int16_t level, std::string_view naam, std::string_view label,
                             uint8_t kind) {
  return {id, 0, level, naam, label, 0, 0, "", 0, "", kind};
}

// Parameters as the senders set them: period 2022, years 2021/2022.
TXParams TestParams(uint8_t soort);

// The instance as a saved message: the items joined with CR LF.
std::string InstantieTekst(const platform::TStringList& uitvoer);

// The findings of the structural check; empty when the instance is sound:
// well-formed XML for xmllint, ASCII only, every prefix used declared, every
// contextRef and unitRef naming a written context or unit, no duplicate ids,
// numeric facts with decimals.
std::vector<std::string> StructuurFouten(const std::string& instantie);

// Compares with tests/filing/golden/<naam> of the source tree; with QUILOR_GOLDEN_SCHRIJVEN=1 in
// the environment the file is written instead. Empty when equal.
std::string VergelijkGolden(const std::string& naam, const std::string& instantie);

// The elements of the builder tests.
enum TTestElement : int16_t {
  eNaam = 2000, eBedrag, eAantal, eVlag, ePerc, eDatum, eRatio,
  eSpec = 2010, eSpecNaam, eSpecBedrag, eSpecVlag,
  eAlt = 2014, eAlt2, eAlt3, eAlt4,
  eZAchter = 2020, eA, eBbbbbbbbb,
};
std::span<const TTaxoRecordCsv> TestTabel();

// A builder with its output list and parameters, as a sender holds them.
struct TTestBouw {
  explicit TTestBouw(TXParams params, std::unique_ptr<TXBuilderCust> builder = std::make_unique<TXBuilder>());
  TXParams Params;
  std::unique_ptr<TXBuilderCust> Builder;
  platform::TStringList Uit;

  // Start, the cubes, Finish.
  bool Bouw(std::vector<std::unique_ptr<TTestCube>> cubes);
  std::string Tekst() const { return Uit.Text(); }
  // The facts item (the item before the closing tag).
  std::string Feiten() const;
};

// One cube of letter A over the test table in a vector, for TTestBouw::Bouw.
std::vector<std::unique_ptr<TTestCube>> EenCube(char letter, const std::string& naam, TTestCube::TBouw bouw,
                                                std::set<int> verplicht = {}, std::set<int> instant = {});
