/*
 * Checks the delivery schedule, a global table of 25 slots with six 32-bit numbers each, from its
 * 600-byte file to the counting of client returns. The tests fill Inleverschema directly or
 * through LeesInleverschema, let the counting and target functions work on it, and read back the
 * slots and the report texts. The kind passed to TelInleverschema and BerekenInleverschema chooses
 * between returns received (0) and returns sent (1). Because the schedule and UitstelStation are
 * global, the fixture clears both before and after each test.
 */
#include "store/clientfile/Inleverschema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class InleverschemaTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    WisInleverschema();
    UitstelStation = "";
  }
  void TearDown() override {
    UitstelStation = "";
    WisInleverschema();
    UitstelTest::TearDown();
  }
  std::string Pad() const { return map_ + "/INLEVER.UB"; }

  // A schedule file whose 150 integers are 1000 x slot + field (field 0 - 5), little-endian.
  static std::string FixtureBytes() {
    std::string b;
    for (int32_t s = 1; s <= 25; ++s)
      for (int32_t v = 0; v < 6; ++v) {
        uint32_t w = static_cast<uint32_t>(s * 1000 + v);
        // Read as a signed number this is -2147483647, so the sign has to survive both reading and
        // writing.
        if (s == 25 && v == 5) w = 0x80000001u;  // a negative value
        // Shifting out the low byte first gives the same file bytes whatever the byte order of the
        // machine.
        for (int k = 0; k < 4; ++k) b += static_cast<char>((w >> (8 * k)) & 0xFF);
      }
    return b;
  }
};

// ---- The file ----

TEST_F(InleverschemaTest, TheFileLiesNextToTheClientFileWhateverTheDrive) {
  EXPECT_EQ(InleverPad(), Pad());
  UitstelStation = "X";
  EXPECT_EQ(InleverPad(), Pad());
  // The folder is set here without a closing slash, and the path still gets exactly one.
  UitstelMap = map_;
  EXPECT_EQ(InleverPad(), Pad());
}

TEST_F(InleverschemaTest, AFixtureFileReadAndWrittenBackByteForByte) {
  const std::string fixture = FixtureBytes();
  ASSERT_EQ(fixture.size(), 600u);
  testsupport::SchrijfBestand(Pad(), fixture);
  ASSERT_TRUE(LeesInleverschema());
  const TInleverSlot& s3 = Inleverschema.Slot(3);
  EXPECT_EQ(s3.AantalOntvangen, 3000);
  EXPECT_EQ(s3.DoelCumulatief, 3001);
  EXPECT_EQ(s3.AantalMetTerugkoppeling, 3002);
  EXPECT_EQ(s3.AantalVerzonden, 3003);
  EXPECT_EQ(s3.AchterstandTerugkoppeling, 3004);
  EXPECT_EQ(s3.Achterstand, 3005);
  EXPECT_EQ(Inleverschema.Slot(1).AantalOntvangen, 1000);
  EXPECT_EQ(Inleverschema.Slot(25).Achterstand, -2147483647);

  // With the old file gone, the bytes compared below can only come from the write.
  std::filesystem::remove(Pad());
  SchrijfInleverschema();
  EXPECT_EQ(testsupport::LeesBestand(Pad()), fixture);
  // An existing file is overwritten in place of being appended to.
  Inleverschema.Slot(2).DoelCumulatief = 77;
  SchrijfInleverschema();
  std::string verwacht = fixture;
  // Slot 2 starts at byte 24, after one slot of 6 x 4 bytes, and the target is its second field, 4
  // bytes on. The old value 2001 fills two bytes (0x07D1), so the second must become 0 as well.
  verwacht[24 + 4] = 77;
  verwacht[24 + 5] = 0;
  EXPECT_EQ(testsupport::LeesBestand(Pad()), verwacht);
}

TEST_F(InleverschemaTest, AMissingFileIsAnEmptySchedule) {
  // A leftover target shows that the read itself empties the table: a missing file gives true and
  // 600 zero bytes, not the previous contents.
  Inleverschema.Slot(4).DoelCumulatief = 9;
  EXPECT_TRUE(LeesInleverschema());
  EXPECT_EQ(Inleverschema.NaarBytes(), (std::array<uint8_t, 600>{}));
  EXPECT_TRUE(Getoond().empty());
}

TEST_F(InleverschemaTest, AnEmptyFileFailsSilentlyAndAFileOfAnotherSizeWithAMessage) {
  testsupport::SchrijfBestand(Pad(), "");
  // Set again so that the failed read has something to clear. An empty file differs from a missing
  // one in its answer, false, but leaves the same empty table.
  Inleverschema.Slot(4).DoelCumulatief = 9;
  EXPECT_FALSE(LeesInleverschema());
  EXPECT_EQ(Inleverschema.Slot(4).DoelCumulatief, 0);
  EXPECT_TRUE(Getoond().empty());

  // One byte short, one byte over and exactly twice the size: only 600 bytes will do, not a
  // multiple of it or a file that merely holds enough. The bytes are not zero, so a partly loaded
  // table would show in the last check.
  for (size_t grootte : {599u, 601u, 1200u}) {
    testsupport::SchrijfBestand(Pad(), std::string(grootte, '\x01'));
    // Each failed read shows a message of its own, so an answer has to be ready in every round.
    Antwoord(platform::mrOk);
    EXPECT_FALSE(LeesInleverschema()) << grootte;
    EXPECT_EQ(Getoond().back().tekst, "Kon inleverschema niet inlezen: Inleverbestand heeft onjuiste bestandsgroootte");
    EXPECT_EQ(Inleverschema.NaarBytes(), (std::array<uint8_t, 600>{}));
  }
}

TEST_F(InleverschemaTest, SavingMendsALongerDamagedFile) {
  std::string schade = FixtureBytes() + std::string(100, 'x');
  testsupport::SchrijfBestand(Pad(), schade);
  Antwoord(platform::mrOk);
  ASSERT_FALSE(LeesInleverschema());
  Inleverschema.Slot(1).DoelCumulatief = 5;
  SchrijfInleverschema();
  const auto bytes = Inleverschema.NaarBytes();
  // The file must shrink from 700 to 600 bytes. If the 100 bytes of damage stayed behind the new
  // data, the next read would refuse the file again for its size.
  EXPECT_EQ(testsupport::LeesBestand(Pad()), std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(LeesInleverschema());
  EXPECT_EQ(Inleverschema.Slot(1).DoelCumulatief, 5);
}

TEST_F(InleverschemaTest, AScheduleThatCannotBeWrittenRaises) {
  // This folder is never made. Saving passes the error on to its caller, whereas
  // KopieerInleverschema answers false for a target folder that does not exist.
  UitstelMap = map_ + "/ontbreekt/";
  EXPECT_THROW(SchrijfInleverschema(), platform::EInOutError);
}

TEST_F(InleverschemaTest, CopyingTheScheduleToAnotherFolder) {
  const std::string naar = testsupport::NieuweMap("naar");
  testsupport::SchrijfBestand(Pad(), FixtureBytes());
  // The source has no closing slash and the target has one; the next copy turns that round, and
  // both forms must lead to the same files.
  EXPECT_TRUE(KopieerInleverschema(map_, naar + "/"));
  EXPECT_EQ(testsupport::LeesBestand(naar + "/INLEVER.UB"), FixtureBytes());

  // A failed read writes nothing: the schedule there stays.
  testsupport::SchrijfBestand(Pad(), "kort");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(KopieerInleverschema(map_ + "/", naar));
  EXPECT_EQ(testsupport::LeesBestand(naar + "/INLEVER.UB"), FixtureBytes());
  // Nor does a missing one; a name in another case is found.
  std::filesystem::remove(Pad());
  Antwoord(platform::mrOk);
  // A missing source is a failure here, while LeesInleverschema takes it for an empty schedule.
  // Copying that empty schedule would wipe the one in the target folder.
  EXPECT_FALSE(KopieerInleverschema(map_, naar));
  EXPECT_EQ(testsupport::LeesBestand(naar + "/INLEVER.UB"), FixtureBytes());
  const std::string klein = testsupport::NieuweMap("klein");
  std::string anders = FixtureBytes();
  // Changes the low byte of slot 1's target, so this schedule differs from the one already in the
  // target folder and the check cannot pass on the old file.
  anders[4] = '\x11';
  testsupport::SchrijfBestand(klein + "/inlever.ub", anders);
  EXPECT_TRUE(KopieerInleverschema(klein, naar));
  EXPECT_EQ(testsupport::LeesBestand(naar + "/INLEVER.UB"), anders);
  // A folder that does not exist cannot be written.
  testsupport::SchrijfBestand(Pad(), FixtureBytes());
  EXPECT_FALSE(KopieerInleverschema(map_, naar + "/ontbreekt/"));
  // The copy passes through the global Inleverschema, so the source stays loaded even when the
  // write fails: slot 7, field 1 gives 7001.
  EXPECT_EQ(Inleverschema.Slot(7).DoelCumulatief, 7001);
}

// ---- Periods and targets ----

TEST_F(InleverschemaTest, TheSlotOfAMonth) {
  struct TGeval {
    int32_t jaar, maand, slot;
  };
  // January to August 2022 share slot 1, and from September 2022 each month has its own: December
  // 2022 is 12 - 7 = 5, December 2023 is 12 + 5 = 17. Months from 2024 on fall in slot 25.
  // Anything before 2022 or with a month outside 1 - 12 gives 0, and for {2024, 0} the bad month
  // outweighs the year.
  const TGeval gevallen[] = {{2021, 12, 0}, {2022, 0, 0}, {2022, 1, 1},  {2022, 8, 1},   {2022, 9, 2},
                             {2022, 10, 3}, {2022, 11, 4}, {2022, 12, 5}, {2023, 1, 6},  {2023, 12, 17},
                             {2023, 13, 0}, {2024, 1, 25}, {2030, 6, 25}, {2024, 0, 0}};
  for (const auto& g : gevallen) EXPECT_EQ(PlanSlot(g.jaar, g.maand), g.slot) << g.jaar << "-" << g.maand;
}

TEST_F(InleverschemaTest, TargetsAndBacklogs) {
  // Targets are running totals, so each slot holds everything due up to and including its period.
  const int32_t doelen[] = {10, 25, 40, 60};
  for (int32_t s = 1; s <= 4; ++s) {
    Inleverschema.Slot(s).DoelCumulatief = doelen[s - 1];
    Inleverschema.Slot(s).AantalOntvangen = 3;
    Inleverschema.Slot(s).AantalVerzonden = 4 * s;
    Inleverschema.Slot(s).AantalMetTerugkoppeling = s;
  }
  EXPECT_EQ(AantalInleverPeriodes(), 4);
  // Kind 1 sets the target against the returns sent and against those with feedback: for slot 2
  // that is 25 - 8 = 17 and 25 - 2 = 23. Kind 0, further on, uses the returns received.
  BerekenInleverschema(1);
  EXPECT_EQ(Inleverschema.Slot(2).Achterstand, 25 - 8);
  EXPECT_EQ(Inleverschema.Slot(2).AchterstandTerugkoppeling, 25 - 2);
  // DoelPerPeriode counts from 0 and holds the step from the previous target: 25 - 10 = 15 for
  // slot 2 and 60 - 40 = 20 for slot 4. Blank slot 5 counts as 0, which makes its step 0 - 60 =
  // -60.
  EXPECT_EQ(DoelPerPeriode[0], 10);
  EXPECT_EQ(DoelPerPeriode[1], 15);
  EXPECT_EQ(DoelPerPeriode[3], 20);
  EXPECT_EQ(DoelPerPeriode[4], -60);
  BerekenInleverschema(0);
  EXPECT_EQ(Inleverschema.Slot(3).Achterstand, 40 - 3);
  EXPECT_EQ(Inleverschema.Slot(3).AchterstandTerugkoppeling, 40 - 3);  // kept from kind 1
  // The step from 60 down to this target does not fit in 32 bits, and the calculation raises an
  // error in place of wrapping round.
  Inleverschema.Slot(5).DoelCumulatief = INT32_MIN;
  EXPECT_THROW(BerekenInleverschema(0), platform::ERangeError);

  // The number of periods is found from the first blank target. With all 25 filled there is no
  // blank and the answer is 0; with slot 1 blank it is 0 too, although 24 targets follow.
  for (int32_t s = 1; s <= 25; ++s) Inleverschema.Slot(s).DoelCumulatief = s;
  EXPECT_EQ(AantalInleverPeriodes(), 0);
  Inleverschema.Slot(1).DoelCumulatief = 0;
  EXPECT_EQ(AantalInleverPeriodes(), 0);
}

TEST_F(InleverschemaTest, TargetsAfterPeriodNineAndAscendingTargets) {
  EXPECT_FALSE(HeeftDoelenNaPeriode9());
  Inleverschema.Slot(9).DoelCumulatief = 1;
  Inleverschema.Slot(25).DoelCumulatief = 1;
  // Slot 9 and the closing slot 25 both lie outside the range looked at; slot 24 still belongs to
  // it.
  EXPECT_FALSE(HeeftDoelenNaPeriode9());
  Inleverschema.Slot(24).DoelCumulatief = 1;
  EXPECT_TRUE(HeeftDoelenNaPeriode9());

  WisInleverschema();
  EXPECT_EQ(InleverschemaOplopend(), 0);
  Inleverschema.Slot(1).DoelCumulatief = 10;
  Inleverschema.Slot(2).DoelCumulatief = 8;
  // Zero means ascending. Otherwise the answer is twice the number of the slot that falls below
  // its predecessor: slot 2 (8 after 10) gives 4, and slot 9 gives 18 further on.
  EXPECT_EQ(InleverschemaOplopend(), 4);
  for (int32_t s = 1; s <= 9; ++s) Inleverschema.Slot(s).DoelCumulatief = 10 * s;
  EXPECT_EQ(InleverschemaOplopend(), 0);
  Inleverschema.Slot(9).DoelCumulatief = 1;
  EXPECT_EQ(InleverschemaOplopend(), 18);
  // Slot 10 is not looked at.
  Inleverschema.Slot(9).DoelCumulatief = 90;
  Inleverschema.Slot(10).DoelCumulatief = 1;
  EXPECT_EQ(InleverschemaOplopend(), 0);
}

TEST_F(InleverschemaTest, BlankPeriodsAfterTheLastTargetAreNoDescent) {
  struct Geval {
    std::vector<int32_t> doelen;  // slots 1, 2, ...; the rest blank
    int32_t verwacht;
  } gevallen[] = {
      {{10, 20, 30}, 0},      // blank after the last target
      {{10}, 0},              // one target
      {{10, 20, 0, 40}, 6},   // a blank between targets is still a descent
      {{10, 8}, 4},           // a real descent
      {{10, 20, 15}, 6},
  };
  for (const Geval& g : gevallen) {
    // Without clearing, a short list would keep targets of an earlier case: {10, 8} would still
    // have the 40 in slot 4.
    WisInleverschema();
    for (size_t i = 0; i < g.doelen.size(); ++i) Inleverschema.Slot(static_cast<int32_t>(i + 1)).DoelCumulatief = g.doelen[i];
    EXPECT_EQ(InleverschemaOplopend(), g.verwacht) << g.doelen.size();
  }
}

TEST_F(InleverschemaTest, TheTextBeforeASlash) {
  // Without a slash the text comes back untouched, spaces included; only a text cut at its first
  // slash is trimmed.
  EXPECT_EQ(TekstVoorSlash(" Utrecht  "), " Utrecht  ");
  EXPECT_EQ(TekstVoorSlash(" Utrecht / kantoor"), "Utrecht");
  EXPECT_EQ(TekstVoorSlash("/x"), "");
  EXPECT_EQ(TekstVoorSlash("a/b/c"), "a");
}

// ---- Counting ----

// A client under the scheme.
void Klant(TKadRecord& r, const char* naam) {
  r.KlantSoort() = "p";
  r.Voornaam() = "J.";
  r.Achternaam() = naam;
  r.FiscaalNummer() = "111222333";
  // For a sent return to count, the scheme must be "e" and the dates filled. The tests take this
  // valid client and spoil one field at a time.
  r.UitstelRegeling() = "e";
  r.UitstelAangevraagd() = "01022022";
  r.UitstelTot() = "01052023";
}

// Gathers one field over all 25 slots, so that a whole column can be compared at once; element 0
// is slot 1.
std::vector<int32_t> Kolom(int32_t TInleverSlot::*veld) {
  std::vector<int32_t> v;
  for (int32_t s = 1; s <= 25; ++s) v.push_back(Inleverschema.Slot(s).*veld);
  return v;
}
// Builds the expected column: the value in slots eerste to laatste, both included, and 0
// elsewhere.
std::vector<int32_t> Van(int32_t eerste, int32_t laatste, int32_t waarde) {
  std::vector<int32_t> v(25, 0);
  for (int32_t s = eerste; s <= laatste; ++s) v[static_cast<size_t>(s - 1)] = waarde;
  return v;
}

TEST_F(InleverschemaTest, SentReturnsCountInTheirSlotAndTheLaterSlotsUpToNine) {
  struct TVerzonden {
    const char* naam;
    const char* verzonden;
    const char* terugkoppeling;
  };
  const TVerzonden klanten[] = {
      {"Maart", "15032022", "20032022"},     // slots 1 - 9
      {"December", "05122022", ""},          // slots 5 - 9
      {"November", "10112023", ""},          // no slot; the June text
      {"Mei", "10052023", ""},               // slot 10: not counted; May-September
      {"Vorigjaar", "31122021", ""},         // the January text
      {"Nulmaand", "10002022", ""},          // no month: not counted
  };
  Open(9, [&](int32_t i, TKadRecord& r) {
    if (i < 6) {
      Klant(r, klanten[i].naam);
      r.AangifteVerzondenOp() = klanten[i].verzonden;
      r.Terugkoppeling() = klanten[i].terugkoppeling;
    } else {
      Klant(r, "Nooit");
      // With this date each of the three would raise slots 1 - 9 if it were wrongly counted.
      r.AangifteVerzondenOp() = "15032022";
      if (i == 6) r.UitstelSoort() = 2;        // not under the scheme
      if (i == 7) r.UitstelRegeling() = "a";   // not "e"
      if (i == 8) r.UitstelTot() = "";         // not all dates filled
    }
  });
  // Kind 1 must start its own column afresh, so the 99s have to vanish, and must leave the
  // received column at 42.
  for (int32_t s = 1; s <= 25; ++s) {
    Inleverschema.Slot(s).AantalVerzonden = 99;
    Inleverschema.Slot(s).AantalOntvangen = 42;
  }
  TelInleverschema(1);

  std::vector<int32_t> verzonden = Van(1, 9, 1);
  // The March return counts in slots 1 - 9 and the December one joins it from slot 5, which makes
  // 2 there.
  for (int32_t s = 5; s <= 9; ++s) verzonden[static_cast<size_t>(s - 1)] = 2;
  EXPECT_EQ(Kolom(&TInleverSlot::AantalVerzonden), verzonden);
  // Of the returns that get a slot, only the March one has a feedback date.
  EXPECT_EQ(Kolom(&TInleverSlot::AantalMetTerugkoppeling), Van(1, 9, 1));
  EXPECT_EQ(Kolom(&TInleverSlot::AantalOntvangen), Van(1, 25, 42));

  EXPECT_EQ(InleverTekstJanuari, "1 januari 2022 : J.  Vorigjaar (31-12-2021)");
  EXPECT_EQ(InleverTekstJuni, "1 juni 2023 :       J.  November (10-11-2023)");
  EXPECT_EQ(InleverTekstMeiSeptember, " (mei 2023 t/m september 2023) :   2");
  // Only returns counted in slots 1 - 9 get a line; the others appear at most in the separate
  // texts.
  ASSERT_EQ(InleverRegels.Count(), 2);
  // The name is padded to 30 characters: "J. Maart" has 8, so 22 spaces follow.
  EXPECT_EQ(InleverRegels[0], "2022-03-15  e  01-02-2022  01-05-2023  111222333  J. Maart" + std::string(22, ' '));
  EXPECT_EQ(InleverRegels[1], "2022-12-05  e  01-02-2022  01-05-2023  111222333  J. December" + std::string(19, ' '));

  // With targets after period 9 the months from May 2023 on are not counted apart.
  Inleverschema.Slot(12).DoelCumulatief = 5;
  TelInleverschema(1);
  EXPECT_EQ(InleverTekstMeiSeptember, "");
  EXPECT_EQ(InleverRegels.Count(), 2);
}

TEST_F(InleverschemaTest, ReceivedReturnsCountByTheirReceiptDate) {
  Open(4, [](int32_t i, TKadRecord& r) {
    Klant(r, "Ontvangen");
    r.UitstelAangevraagd() = "";  // not needed for received returns
    if (i == 0) r.DatumOntvangst() = "01092022";
    if (i == 1) r.DatumOntvangst() = "01012023";
    if (i == 2) r.AangifteVerzondenOp() = "01092022";
    if (i == 3) {
      r.KlantSoort() = "v";
      r.Bedrijfsnaam() = "Een naam van een bedrijf die lang is";
      r.DatumOntvangst() = "02102022";
    }
  });
  Inleverschema.Slot(3).AantalVerzonden = 8;
  TelInleverschema(0);
  std::vector<int32_t> ontvangen = Van(2, 9, 1);
  // Indexes 2 - 4 are slots 3 - 5. September counts from slot 2, October from slot 3 and January
  // 2023 from slot 6, giving 1 in slot 2, 2 in slots 3 - 5 and 3 in slots 6 - 9.
  ontvangen[2] = ontvangen[3] = ontvangen[4] = 2;
  for (int32_t s = 6; s <= 9; ++s) ontvangen[static_cast<size_t>(s - 1)] = 3;
  EXPECT_EQ(Kolom(&TInleverSlot::AantalOntvangen), ontvangen);
  EXPECT_EQ(Inleverschema.Slot(3).AantalVerzonden, 8);
  // Record 2 has a sent date but no receipt date, so it gives neither a count nor a line.
  ASSERT_EQ(InleverRegels.Count(), 3);
  // The empty request date takes up no room: the two spaces on either side of it remain, four in a
  // row.
  EXPECT_EQ(InleverRegels[0], "2022-09-01  e    01-05-2023  111222333  J. Ontvangen" + std::string(18, ' '));
  // The company name, cut to 28 and padded to 30.
  EXPECT_EQ(InleverRegels[2], "2022-10-02  e    01-05-2023  111222333  Een naam van een bedrijf die  ");
}

TEST_F(InleverschemaTest, CountingGoesOverTheRecordsNotTheIndex) {
  Open(3, [](int32_t i, TKadRecord& r) {
    Klant(r, "Klant");
    r.AangifteVerzondenOp() = i == 2 ? "15122022" : "15032022";
  });
  // A damaged index that names the first record three times.
  ASSERT_EQ(Indexbestand.Seek(0), 0);
  const unsigned char nul[4] = {0, 0, 0, 0};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Indexbestand.Schrijf(nul), 0);
  TelInleverschema(1);
  // Two of the three records are from March and one is from December. Going by the damaged index
  // would count the first record three times and give 3 here.
  EXPECT_EQ(Inleverschema.Slot(1).AantalVerzonden, 2);
  EXPECT_EQ(Inleverschema.Slot(5).AantalVerzonden, 3);
}

TEST_F(InleverschemaTest, TheCountShowsItsProgressUnderTheHourglass) {
  Open(2, [](int32_t, TKadRecord& r) { Klant(r, "Klant"); });
  // The progress texts through the feedback service, each with the busy
  // passes open at that moment.
  struct TRecorder : TTerugkoppelingRecorder {
    std::vector<std::string> teksten;
    std::vector<int> bezigBijTekst;
    void VoortgangTekst(const std::string& t) override {
      teksten.push_back(t);
      bezigBijTekst.push_back(bezig);
    }
  } recorder;
  TelInleverschema(1);
  EXPECT_EQ(recorder.teksten, (std::vector<std::string>{"Bezig met klant: 1", "Bezig met klant: 2"}));
  EXPECT_EQ(recorder.bezigBijTekst, (std::vector<int>{1, 1}));
  // The busy pass must be closed again once the count is done.
  EXPECT_EQ(recorder.bezig, 0);
  // Kind 0 reports no progress texts, and clearing the list first keeps the two of kind 1 out of
  // that check.
  recorder.teksten.clear();
  TelInleverschema(0);
  EXPECT_TRUE(recorder.teksten.empty());
}

TEST_F(InleverschemaTest, AReadErrorEndsTheCountWithAMessage) {
  Open(2, [](int32_t, TKadRecord& r) {
    Klant(r, "Klant");
    r.AangifteVerzondenOp() = "15032022";
  });
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Lees, platform::ioLeesFout, 1);
  Antwoord(platform::mrOk);
  // The read error does not leave TelInleverschema as an exception: it becomes a message, and the
  // cursor must be back to normal although the count broke off.
  TelInleverschema(1);
  EXPECT_EQ(Getoond().back().tekst, "Fout in TelInleverschema: \r\nI/O-fout 100");
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
}

}  // namespace
