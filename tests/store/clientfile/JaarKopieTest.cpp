/*
 * Checks how VA and allowance data pass from one client record to another for a new year.
 * VolleBron fills a source with recognisable values, and each test copies it into a destination
 * and looks at what arrived, what was cleared and what the destination kept. KopieerVaGegevens
 * decides item by item and also moves book years on, while KopieerToeslagGegevens takes one
 * stretch of the record byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/core/Exceptions.h"
#include "store/clientfile/JaarKopie.h"
#include "store/clientfile/UzgbVelden.h"

namespace {

// A source record with every VA and allowance field filled.
std::unique_ptr<TKadRecord> VolleBron() {
  auto r = std::make_unique<TKadRecord>();
  // Each amount is its own item number, so a copy that lands one item off shows at once.
  for (int32_t n = 1001; n <= 1520; ++n) r->VaIbBedrag(n) = n;
  for (int32_t n = 6001; n <= 6040; ++n) r->VaVpbBedrag(n) = n + 0.5L;
  for (int32_t n = 5001; n <= 5060; ++n) r->VaKeuze(n) = "j";
  for (int32_t n = 3001; n <= 3105; ++n) r->VaTekst35(n) = "t" + std::to_string(n);
  r->VaBedragX(3) = 1.25L;
  r->WerkgeversOmschrijving(9) = "Werkgever";
  r->WerkgeversBedrag(9, 1) = 40000;
  r->AfkooplijfrentenOmschrijving(3) = "Afkoop 3";
  r->AfkooplijfrentenOmschrijving(4) = "Afkoop 4";
  r->Periode(12) = "0101-3112";
  r->VaVerzonden() = "01022021";
  r->OverigeDatum6() = "01022021";
  r->VaDatum12() = "01022021";
  r->DatumScheiding() = "01062020";
  r->AliOntAchternaam() = "Jansen";
  r->PartnerFiscaalNummer() = "123456782";
  r->InkomensgridOmschrijving(15, 10) = "Rente";
  r->InkomensgridBedrag(15, 10, 4) = 77;
  r->Wereldinkomen(2, 43, 140) = 5;
  r->ToeslagKeuze(1) = "l";
  r->ToeslagTekst(8008) = "Geen actie";
  r->ToeslagBedragX(7001) = 550.0L;
  r->KinderenNaam(8) = "Kind";
  r->OpvangDatum(14, 5) = "31122021";
  r->MedebewonersInkomen(5) = 1234;
  r->InstellingenToevoeging(3) = "bis";
  r->ToeslagKeuze(18) = "x";
  return r;
}

}  // namespace

TEST(JaarKopie, VaDataCopiedAndDerivedItemsCleared) {
  auto bron = VolleBron();
  auto doel = std::make_unique<TKadRecord>();
  // The name is not part of the VA data, so the destination must keep its own.
  doel->Achternaam() = "Blijft";
  KopieerVaGegevens(*bron, *doel);
  EXPECT_EQ(doel->Achternaam(), "Blijft");
  // Kept items lie right beside cleared ones, such as 1151 and 1153 around 1152, or 1231 between
  // 1230 and 1232. A cleared range that runs one too far fails here.
  for (int32_t n : {1001, 1151, 1153, 1231, 1239, 1341, 1520}) EXPECT_EQ(doel->VaIbBedrag(n), n) << n;
  for (int32_t n : {1152, 1187, 1223, 1230, 1232, 1238, 1242, 1248, 1265, 1267, 1298, 1306, 1307, 1321, 1340})
    EXPECT_EQ(doel->VaIbBedrag(n), 0) << n;
  EXPECT_EQ(doel->VaVpbBedrag(6040), 6040.5L);
  EXPECT_EQ(doel->VaKeuze(5005), "j");
  EXPECT_EQ(doel->VaKeuze(5006), "");
  EXPECT_EQ(doel->VaKeuze(5056), "");
  EXPECT_EQ(doel->VaTekst35(3054), "t3054");
  EXPECT_EQ(doel->VaTekst35(3055), "");
  EXPECT_EQ(doel->VaBedragX(3), 1.25L);
  EXPECT_EQ(doel->WerkgeversBedrag(9, 1), 40000);
  EXPECT_EQ(doel->AfkooplijfrentenOmschrijving(3), "Afkoop 3");
  EXPECT_EQ(doel->AfkooplijfrentenOmschrijving(4), "");  // rows 0 - 3 only
  EXPECT_EQ(doel->Periode(12), "0101-3112");
  EXPECT_EQ(doel->VaVerzonden(), "");
  EXPECT_EQ(doel->OverigeDatum6(), "");
  EXPECT_EQ(doel->VaDatum12(), "");
  // Dates are not cleared as a group: the three above go, but the divorce date comes along.
  EXPECT_EQ(doel->DatumScheiding(), "01062020");
  EXPECT_EQ(doel->AliOntAchternaam(), "Jansen");
  EXPECT_EQ(doel->PartnerFiscaalNummer(), "123456782");
  EXPECT_EQ(doel->InkomensgridOmschrijving(15, 10), "Rente");
  EXPECT_EQ(doel->InkomensgridBedrag(15, 10, 4), 77);

  // Last year's world income in the destination is cleared too.
  doel->Wereldinkomen(0, 41, 101) = 9;
  KopieerVaGegevens(*bron, *doel);
  EXPECT_EQ(doel->Wereldinkomen(0, 41, 101), 0);
  EXPECT_EQ(doel->Wereldinkomen(2, 43, 140), 0);
}

TEST(JaarKopie, TheVanDeclarationsSendStateStaysBehind) {
  // Run number, status "waiting for acknowledgement" and message id of last
  // year's van message; the VA items around them still come along.
  auto bron = VolleBron();
  UzgbRunnummer(*bron) = 3;
  UzgbStatus(*bron) = 2;
  UzgbBerichtId(*bron) = "123456782Z220003";
  bron->VaTekst50(2009) = "Duitse";
  auto doel = std::make_unique<TKadRecord>();
  KopieerVaGegevens(*bron, *doel);
  EXPECT_EQ(UzgbRunnummer(TKadConstView(*doel)), 0);
  EXPECT_EQ(UzgbStatus(TKadConstView(*doel)), 0);
  EXPECT_EQ(UzgbBerichtId(TKadConstView(*doel)), "");
  // Clearing the send state must not spread to these amounts, which keep the values VolleBron gave
  // them.
  EXPECT_EQ(doel->VaIbBedrag(1517), 1517);
  EXPECT_EQ(doel->VaIbBedrag(1520), 1520);
  EXPECT_EQ(doel->VaTekst50(2009), "Duitse");
}

TEST(JaarKopie, YoungestChildAndCompanyBookYear) {
  // Source and destination hold the same birth date, so the outcome depends on the date alone: the
  // child born in June 2008 stays and the one a year older is cleared.
  struct { const char* geboren; const char* blijft; } kinderen[] = {{"01062008", "01062008"}, {"01062007", ""}};
  for (auto& k : kinderen) {
    auto bron = VolleBron();
    auto doel = std::make_unique<TKadRecord>();
    bron->GeboorteDatumJongsteKind() = k.geboren;
    doel->GeboorteDatumJongsteKind() = k.geboren;
    KopieerVaGegevens(*bron, *doel);
    EXPECT_EQ(doel->GeboorteDatumJongsteKind(), k.blijft) << k.geboren;
  }

  auto bron = VolleBron();
  auto doel = std::make_unique<TKadRecord>();
  doel->KlantSoort() = "v";
  // The VA book year follows on from the extension book year: it begins the day after 30062022 and
  // ends a year after it, on 30062023.
  doel->BoekjaarEinde() = "30062022";
  KopieerVaGegevens(*bron, *doel);
  EXPECT_EQ(doel->VaBoekjaarBegin(), "01072022");
  EXPECT_EQ(doel->VaBoekjaarEinde(), "30062023");

  // Without an extension book year, last year's VA book year moves on.
  auto doel2 = std::make_unique<TKadRecord>();
  doel2->KlantSoort() = "v";
  // The destination has no book year of its own here. It takes the source's VA year 2021 unchanged
  // as its extension book year, and its VA book year becomes that same period one year later.
  bron->VaBoekjaarBegin() = "01012021";
  bron->VaBoekjaarEinde() = "31122021";
  KopieerVaGegevens(*bron, *doel2);
  EXPECT_EQ(doel2->BoekjaarBegin(), "01012021");
  EXPECT_EQ(doel2->BoekjaarEinde(), "31122021");
  EXPECT_EQ(doel2->VaBoekjaarBegin(), "01012022");
  EXPECT_EQ(doel2->VaBoekjaarEinde(), "31122022");

  // A person keeps an empty VA book year.
  auto doel3 = std::make_unique<TKadRecord>();
  doel3->KlantSoort() = "p";
  // The source still holds the VA book year set above and this record has a book year end, yet
  // type "p" gets no VA book year from either.
  doel3->BoekjaarEinde() = "30062022";
  KopieerVaGegevens(*bron, *doel3);
  EXPECT_EQ(doel3->VaBoekjaarBegin(), "");
}

TEST(JaarKopie, SingleItemCopyChecksItsRange) {
  // The range is 1001 - 1520 with both ends included. Item 1001 passes that check and then fails
  // because a single item can only be copied while a copy is running.
  EXPECT_THROW(KopieerVaIbBedrag(1521), platform::ERangeError);
  EXPECT_THROW(KopieerVaIbBedrag(1000), platform::ERangeError);
  EXPECT_THROW(KopieerVaIbBedrag(1001), platform::Exception);  // no copy running
}

TEST(JaarKopie, AllowanceRegionIsAnExactCopy) {
  auto bron = VolleBron();
  auto doel = std::make_unique<TKadRecord>();
  doel->Achternaam() = "Blijft";
  // The source has nothing in this item, so the old text must give way to a blank: the copy
  // replaces the region and does not merely fill it in.
  doel->ToeslagKeuze(2) = "weg";
  KopieerToeslagGegevens(*bron, *doel);
  const int32_t begin = KadVelden::ToeslagTekst.offset;
  // The region runs from ToeslagTekst to the end of the record, so it depends on the field layout:
  // whatever lies behind that offset is copied along.
  EXPECT_EQ(std::memcmp(doel->Data() + begin, bron->Data() + begin, KadRecordGrootte - begin), 0);
  EXPECT_EQ(doel->Achternaam(), "Blijft");
  EXPECT_EQ(doel->InstellingenToevoeging(3), "bis");
  EXPECT_EQ(doel->ToeslagKeuze(18), "x");
}
