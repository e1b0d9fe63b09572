/*
 * Lets a test write a tuple in one call, and runs the added cubes through the builder from Start
 * to Finish, collecting the text and the messages.
 */
#include "tests/filing/xbrl/VaIbTestSupport.h"

#include "filing/xbrl/XBuilder2022.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

bool TVaIbTestCube::Tuple(int tuple, const std::vector<std::pair<int, std::string>>& teksten,
                          const std::vector<std::pair<int, long double>>& getallen) {
  if (!Push(tuple, "")) return false;
  for (const auto& [id, tekst] : teksten)
    if (!WriteString(tekst, true, false, id)) return false;
  for (const auto& [id, getal] : getallen)
    if (!WriteInteger(true, id, false, getal)) return false;
  // A refused write returns earlier, with the tuple still open, so false tells the caller that the
  // cube is incomplete.
  return Pull(tuple);
}

TVaIbBouw::TVaIbBouw() = default;

void TVaIbBouw::Cube(char letter, const std::string& contextNaam, TVaIbTestCube::TBouw bouw) {
  Cubes.push_back(MaakCube<TVaIbTestCube>(letter, contextNaam, std::move(bouw)));
}

bool TVaIbBouw::Bouw() {
  TXParams params = TestParams(7);
  params.FinumPartner = "111222333";
  params.Generatie = 3;
  TXBuilder builder;
  builder.Start(Uit, params);
  for (auto& c : Cubes) builder.AddCube(std::move(c), "", -1);
  // The cubes were moved out above, so the empty pointers must go before another build.
  Cubes.clear();
  bool ok = builder.Finish();
  Tekst = Uit.Text();
  for (int i = 0; i < builder.Meldingen.Count(); ++i) Meldingen.emplace_back(builder.Meldingen.Ernst(i), builder.Meldingen[i]);
  return ok;
}
