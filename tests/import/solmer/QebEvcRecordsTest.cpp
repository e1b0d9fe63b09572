/*
 * Checks three fixed-size records whose fields are found through tables of offset and width. The
 * first test walks the tables and compares chosen fields with literal positions. The second writes
 * and reads through the accessors, and changes raw bytes to see how damaged content is handled.
 * Both need the tables and the byte positions to agree, because a shifted field would silently
 * read its neighbour.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebEvcRecords.h"
#include "platform/core/Stream.h"

namespace {

// Walks a table in its own order, remembering where the previous field ended. Gaps between fields
// are allowed, overlaps are not, and the last field must end within the record size.
template <typename Tabel>
void ControleerTabel(const Tabel& tabel, int grootte, const char* naam) {
  int eindeVorig = 0;
  for (const TQebRecordVeld& v : tabel) {
    EXPECT_GE(v.offset, eindeVorig) << naam << "." << v.naam << " overlaps";
    eindeVorig = v.offset + v.Breedte();
  }
  EXPECT_LE(eindeVorig, grootte) << naam;
}

}  // namespace

// The documented layouts: offset and width of each field, in order, inside
// the record.
TEST(QebEvcRecords, LayoutsAsTheFileHoldsThem) {
  ControleerTabel(BestuurderVelden, 597, "TBestuurderRec");
  ControleerTabel(ABEVCVelden, 338, "TABEVCRec");
  ControleerTabel(OndEVCVelden, 298, "TOndEVCRec");
  // A text field is one length byte plus its characters, so width 71 holds 70 characters; an
  // amount takes 10 bytes. Offsets follow from this: ModelAuto at 208 with width 41 ends where
  // woonland starts, at 249.
  const struct {
    const TQebRecordVeld& veld;
    int offset, breedte;
  } gevallen[] = {
      {BestuurderVelden[size_t(BestuurderVeld::AchterNaam)], 3, 41},
      {BestuurderVelden[size_t(BestuurderVeld::ModelAuto)], 208, 41},
      {BestuurderVelden[size_t(BestuurderVeld::woonland)], 249, 11},
      {BestuurderVelden[size_t(BestuurderVeld::Datumuitbetaling)], 337, 11},
      {BestuurderVelden[size_t(BestuurderVeld::SalarisMetTantieme)], 352, 10},
      {BestuurderVelden[size_t(BestuurderVeld::RenteVordering)], 462, 10},
      {ABEVCVelden[size_t(ABEVCVeld::NaamVennootschap)], 123, 71},
      {ABEVCVelden[size_t(ABEVCVeld::PostcodeAB)], 287, 11},
      {ABEVCVelden[size_t(ABEVCVeld::NominaleWaardeAB)], 298, 10},
      {ABEVCVelden[size_t(ABEVCVeld::OverigAB)], 328, 10},
      {OndEVCVelden[size_t(OndEVCVeld::PlaatsOnd)], 41, 41},
      {OndEVCVelden[size_t(OndEVCVeld::NaamOnd)], 123, 71},
      {OndEVCVelden[size_t(OndEVCVeld::PostcodeOnd)], 287, 11},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(g.veld.offset, g.offset) << g.veld.naam;
    EXPECT_EQ(g.veld.Breedte(), g.breedte) << g.veld.naam;
  }
}

// Texts are bounded by their field both ways; an amount that is no finite
// number is a read error, never a value.
TEST(QebEvcRecords, TextsBoundedByTheirFieldAmountsChecked) {
  TBestuurderRec rec;
  rec.ZetTekst(BestuurderVeld::Sofi, "123456782 en meer");
  EXPECT_EQ(rec.Tekst(BestuurderVeld::Sofi), "123456782 ");
  // The length byte sits at the start of the field. The text was cut to 10 characters, the space
  // after the number included.
  EXPECT_EQ(rec.bytes[304], 10);
  rec.bytes[304] = 255;  // a damaged length byte reads to the field's end only
  EXPECT_EQ(rec.Tekst(BestuurderVeld::Sofi).size(), 10u);
  EXPECT_EQ(rec.Tekst(BestuurderVeld::gebdat), "");

  rec.ZetBedrag(BestuurderVeld::Catalogusprijs, 45000.5L);
  EXPECT_EQ(rec.Bedrag(BestuurderVeld::Catalogusprijs), 45000.5L);
  // The two highest bytes of the ten-byte amount hold the sign and exponent. An exponent of all
  // ones means infinity or NaN, which Bedrag must refuse.
  rec.bytes[382 + 9] = 0x7F;
  rec.bytes[382 + 8] = 0xFF;
  EXPECT_THROW(rec.Bedrag(BestuurderVeld::Catalogusprijs), platform::EReadError);

  TOndEVCRec ond;
  ond.ZetTekst(OndEVCVeld::ActiviteitenOND, std::string(80, 'a'));
  EXPECT_EQ(ond.Tekst(OndEVCVeld::ActiviteitenOND), std::string(70, 'a'));
  // The field runs from 194 up to and including 264. Had all 80 characters been written, this
  // length byte would have been overwritten.
  EXPECT_EQ(ond.bytes[265], 0);  // the next field untouched
  TABEVCRec ab;
  ab.ZetBedrag(ABEVCVeld::AantalAB, 100);
  EXPECT_EQ(ab.Bedrag(ABEVCVeld::AantalAB), 100);
  // An amount never set reads as zero, so a new record starts out cleared.
  EXPECT_EQ(ab.Bedrag(ABEVCVeld::WinstAB), 0);
}
