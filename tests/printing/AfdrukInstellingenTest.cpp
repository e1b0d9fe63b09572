/*
 * Pins down the default print settings and the length limit of their text fields. Both tests work
 * on the global AfdrukInstellingen, which AfdrukinstellingenStandaard refills, so that call serves
 * as the subject of the first test and the clean-up of the second.
 */
#include <gtest/gtest.h>

#include "printing/AfdrukInstellingen.h"

namespace {

TEST(AfdrukInstellingen, Standaardwaarden) {
  // Two fields are spoiled first, so the defaults must really be assigned and not just be left
  // over from start-up.
  AfdrukInstellingen.HetFont = "Courier";
  AfdrukInstellingen.LinkerM = 0;
  AfdrukinstellingenStandaard();
  const TAfdrukInstellingen& a = AfdrukInstellingen;
  EXPECT_EQ(a.HetFont.Str(), "Arial");
  EXPECT_EQ(DefRKopIB.Str(), "Toelichting inkomen 2021");
  EXPECT_EQ(a.RKopIB.Str(), "Toelichting inkomen 2021");
  EXPECT_EQ(a.RKopVB.Str(), "");
  EXPECT_EQ(a.EuroSymbool.Str(), "€");
  EXPECT_EQ(a.GuldenSymbool.Str(), "ƒ");
  const int32_t getallen[] = {a.Wysiwyg, a.Nihilprint, a.RasterZ, a.LinkerM, a.BovenM, a.OnderM,
                              a.StandaardGr, a.Kop1Gr, a.Kop2Gr, a.SubKopGr, a.PaginaKopGr, a.LijnSoort,
                              a.LijnOnderGetal, a.ValSymAfdruk, a.NulAfdruk, a.KantNaamErboven};
  // Matched by position with the list above; both must change together. The index in a failure
  // message identifies the field.
  const int32_t verwacht[] = {1, 1, 2, 8, 4, 4, 10, 10, 10, 12, 10, 1, 1, 2, 1, 1};
  for (size_t i = 0; i < std::size(verwacht); ++i) EXPECT_EQ(getallen[i], verwacht[i]) << i;
  const int32_t stijlen[] = {a.Kop1Vet, a.Kop2Vet, a.SubKopVet, a.PaginaKopVet,
                             a.Kop1Cursief, a.Kop2Cursief, a.SubKopCursief, a.PaginaKopCursief,
                             a.Kop1Onderstreept, a.Kop2Onderstreept, a.SubKopOnderstreept, a.PaginaKopOnderstreept,
                             a.SubKopRechts, a.SubKopKapitaal};
  // Four values each for bold, italic and underlined, in the order Kop1, Kop2, SubKop, PaginaKop,
  // then the two extra subheading flags.
  const int32_t stijlVerwacht[] = {1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0};
  for (size_t i = 0; i < std::size(stijlVerwacht); ++i) EXPECT_EQ(stijlen[i], stijlVerwacht[i]) << i;
}

TEST(AfdrukInstellingen, TekstenWordenOpLengteGeknipt) {
  AfdrukInstellingen.HetFont = std::string(50, 'x');
  EXPECT_EQ(AfdrukInstellingen.HetFont.Str().size(), 40u);
  AfdrukinstellingenStandaard();
}

}  // namespace
