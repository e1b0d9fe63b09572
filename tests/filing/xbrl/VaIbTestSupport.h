// Test support for the VA income-tax cubes: a cube of a letter whose facts a
// test writes with a lambda, and the build of a kind-7 instance from such cubes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing/xbrl/XbrlIbVACust.h"
#include "platform/core/StringList.h"

class TVaIbTestCube : public TXBRL_IBVACust {
 public:
  using TBouw = std::function<bool(TVaIbTestCube&)>;
  TVaIbTestCube(char letter, std::string contextNaam, TBouw bouw)
      : TXBRL_IBVACust(letter), contextNaam_(std::move(contextNaam)), bouw_(std::move(bouw)) {}
  bool Build() override { return bouw_ ? bouw_(*this) : true; }

  // A tuple with the given text and whole-number children, written in order.
  bool Tuple(int tuple, const std::vector<std::pair<int, std::string>>& teksten,
             const std::vector<std::pair<int, long double>>& getallen = {});

 protected:
  void NaAanmaken() override { TaxData().SetContextName(contextNaam_); }

 private:
  std::string contextNaam_;
  TBouw bouw_;
};

struct TVaIbBouw {
  TVaIbBouw();
  // Adds a cube of the letter with its context name.
  void Cube(char letter, const std::string& contextNaam, TVaIbTestCube::TBouw bouw);
  // Start, the cubes, Finish; the instance text in Tekst.
  bool Bouw();
  std::vector<std::unique_ptr<TVaIbTestCube>> Cubes;
  platform::TStringList Uit;
  std::string Tekst;
  std::vector<std::pair<int, std::string>> Meldingen;  // severity, text
};
