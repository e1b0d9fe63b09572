/*
 * Covers the text side of the helpers: case and trimming, searching, matching, splitting into
 * words, URL encoding and the message dialog. Several look-alike functions differ in how they
 * treat blanks, empty parts or a failed search, and the cases set those differences side by side.
 * The split functions add to a list that the caller owns, while TcodeString holds its text and
 * hands out one part per call.
 */
#include <gtest/gtest.h>

#include "framework/core/StrTypes.h"
#include "platform/MessageDlg.h"

TEST(StrTypes, CaseAndTrimmingTouchOnlyAsciiAndSpaces) {
  EXPECT_EQ(HoofdLetters("abcé"), "ABCé");
  EXPECT_EQ(KleineLetters("ABCÉ"), "abcÉ");
  // TrimSpaties leaves the tab in place; Trim below removes tabs and line ends too.
  EXPECT_EQ(TrimSpaties("  a b\t"), "a b\t");
  EXPECT_EQ(TrimLinks("  a "), "a ");
  EXPECT_EQ(TrimRechts("  a "), "  a");
  EXPECT_EQ(Trim("\t a \r\n"), "a");
}

TEST(StrTypes, KeepingAndRemoving) {
  EXPECT_EQ(AlleenCijfers("1234 AB-5"), "12345");
  // Only the first match goes, whatever its case, and the spaces on both sides of it stay.
  EXPECT_EQ(VerwijderTekst("BV", "Jansen bv Holding bv"), "Jansen  Holding bv");
  EXPECT_EQ(VerwijderTekst("xyz", "abc"), "abc");
  EXPECT_EQ(OnderstreepNaarSpatie("a_b"), "a b");
  EXPECT_EQ(SpatieNaarOnderstreep("a b"), "a_b");
  EXPECT_EQ(Normaliseer("Köln-Süd, 12!"), "kolnsud12");
}

TEST(StrTypes, SearchingAndMatching) {
  EXPECT_EQ(PositieVan("b", "abcb"), 2);
  // Not found is -1 here but 0 from LaatstePositie, though both count positions from 1, so their
  // results need different tests.
  EXPECT_EQ(PositieVan("x", "abc"), -1);
  EXPECT_EQ(PositieVan("", "abc"), -1);
  EXPECT_EQ(LaatstePositie("b", "abcb"), 4);
  EXPECT_EQ(LaatstePositie("x", "abc"), 0);
  EXPECT_EQ(LaatstePositie("abcd", "abc"), 0);
  EXPECT_TRUE(BevatTekst(" ABC ", "xxabcxx"));
  EXPECT_FALSE(BevatTekst("  ", "abc"));
  // A star is a wildcard only at the end. In front it is an ordinary character, so "*abc" matches
  // "*ABC" but not "xabc", and a lone star refuses blank text.
  struct { const char* p; const char* t; bool ok; } patronen[] = {
      {"abc*", "ABCdef", true}, {"abc*", "abc", true}, {"*abc", "xabc", false},
      {"*abc", "*ABC", true},  {"*", "anything", true}, {"*", " ", false}, {"abc", "abcd", false}};
  for (auto& g : patronen) EXPECT_EQ(PastOpPatroon(g.p, g.t), g.ok) << g.p << " " << g.t;
  EXPECT_TRUE(BevatGenormaliseerd("Koln", "Stadt Köln-Süd"));
  EXPECT_TRUE(BevatGenormaliseerd("Koln", "KOLN"));
  EXPECT_TRUE(GelijkGenormaliseerd("De Vries", "de-vries"));
  EXPECT_TRUE(IsJa("ja"));
  EXPECT_EQ(JaNee("Jawel"), "Ja");
  EXPECT_EQ(JaNee(""), "Nee");
}

TEST(StrTypes, WordsAndTokens) {
  TTekenSet komma(",");
  // Words count from 1 and an empty stretch between separators is no word; a number out of range
  // gives an empty text.
  EXPECT_EQ(GeefWoord(2, "a,,b", komma), "b");
  EXPECT_EQ(GeefWoord(3, "a,,b", komma), "");
  EXPECT_EQ(GeefWoord(0, "a,,b", komma), "");
  TStringList lijst;
  lijst.Add("x");
  SplitsInWoorden(",a,,b,", lijst, komma);
  // The "x" is still there: splitting appends and does not clear the list.
  EXPECT_EQ(lijst.Text(), "x\r\na\r\nb\r\n");
  TStringList delen;
  SplitsTekst("a;;b;", ';', delen, TTekenSet::Bereik('a', 'z'));
  EXPECT_EQ(delen.Text(), "a\r\nb\r\n");
  TStringList gefilterd;
  // Characters outside the given set are dropped from a part, here the x, without ending it.
  SplitsTekst("1 2x;3", ';', gefilterd, TTekenSet("0123456789 "));
  EXPECT_EQ(gefilterd.Text(), "1 2\r\n3\r\n");

  TcodeString code;
  code.Scheider = ';';
  code.ZetTekst("a;;b");
  bool einde;
  std::string deel;
  std::vector<std::string> gezien;
  // Empty parts are kept here. einde turns true only on the call after the last part, so it must
  // be tested before deel is used.
  for (code.VolgendDeel(einde, deel); !einde; code.VolgendDeel(einde, deel)) gezien.push_back(deel);
  EXPECT_EQ(gezien, (std::vector<std::string>{"a", "", "b"}));

  TStringList leeg;
  leeg.Add(" \t");
  EXPECT_FALSE(HeeftTekst(leeg));
  leeg.Add(" x");
  EXPECT_TRUE(HeeftTekst(leeg));
}

TEST(StrTypes, UrlEncoding) {
  EXPECT_EQ(UrlCodeerTekens("a b"), "a%20b");
  EXPECT_EQ(UrlCodeerTekens("a/b"), "a%2Fb");
  EXPECT_EQ(UrlCodeerTekens("a\tb"), "ab");
  // Line ends are encoded, but the tab above and the é here are dropped.
  EXPECT_EQ(UrlCodeerTekens("é1\r\n"), "1%0D%0A");
  EXPECT_EQ(UrlCodeer("a&b", TTekenSet("&")), "a%26b");
}

TEST(StrTypes, ToonMeldingPassesThroughTheDialog) {
  // The answer has to be set before the call, since ToonMelding returns it as its result: 6 for
  // mrYes.
  platform::MeldingTest::Antwoord(platform::mrYes);
  EXPECT_EQ(ToonMelding("Klant verwijderen?", platform::mtConfirmation, platform::mbYesNo, 12), 6);
  EXPECT_EQ(platform::MeldingTest::Getoond().back().helpContext, 12);
}
