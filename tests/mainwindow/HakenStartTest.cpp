/*
 * Checks that start-up and shut-down are each other's mirror: VulHaken connects the hooks through
 * which lower layers reach dialogs, ini file, progress window and import buffers, and LeegHaken
 * empties them again. Both work on globals, so a hook left behind would be seen by later tests.
 * The settings object must be complete before VulHaken and stay alive until LeegHaken, because a
 * hook hands out its ini file by reference.
 */
#include <gtest/gtest.h>

#include "controls/ControlsHaken.h"
#include "framework/HoofdInstellingen.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/core/Editie.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "import/dravik/DravGebieden.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "mainwindow/start/HakenStart.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "store/tables/LandenLijst.h"
#include "store/clientfile/KadToegang.h"

TEST(HakenStart, StartUpFillsTheHooksAndShutDownEmptiesThem) {
  // VulHaken replaces the current feedback object, so the old one is kept here and put back at the
  // end of the test.
  TTerugkoppeling* voor = Terugkoppeling();
  TKorHoofdInstellingen instellingen;
  instellingen.Toepassing = ToepassingsNaam;
  // Must come after the application name is set and before VulHaken, whose ini hook refers to the
  // files made here.
  instellingen.CreateIniBestanden();
  VulHaken(instellingen);
  EXPECT_EQ(ControlsHaken().LandenlijstVuller, &VulLandenlijst);
  ASSERT_TRUE(HoofdvensterHaken().IniBestand);
  // Compares addresses: the hook must give the ini file of these very settings, not a copy, or
  // changes made through it would be lost.
  EXPECT_EQ(HoofdvensterHaken().IniBestand(), &instellingen.IniBestand());
  EXPECT_TRUE(HoofdvensterHaken().Rekenmachine);
  EXPECT_TRUE(HoofdvensterHaken().ZendraOpslaggebieden);
  ASSERT_TRUE(HoofdvensterHaken().MaakKantoorDialoog);
  // Calling the hook and looking at the class of the result proves more than that it is filled.
  // The dialog has no owner, so the test frees it.
  TKorDlgForm* kantoor = HoofdvensterHaken().MaakKantoorDialoog(nullptr);
  EXPECT_NE(dynamic_cast<TdlgKantoor*>(kantoor), nullptr);
  platform::Free(kantoor);
  EXPECT_TRUE(VoortgangsHaken().MaakVenster);
  ASSERT_TRUE(SchermHaken().MaakInfoVenster);
  platform::TForm* info = SchermHaken().MaakInfoVenster(nullptr, false);
  EXPECT_NE(dynamic_cast<TfrmAbout*>(info), nullptr);
  platform::Free(info);
  EXPECT_NE(dynamic_cast<TSchermTerugkoppeling*>(Terugkoppeling()), nullptr);
  // The client list's buffers of the return import.
  ASSERT_TRUE(DravBufferRegistratie().Reserveer);
  // Reserveer and GeefVrij belong together: the pointer is set after the first and null again
  // after the second. Both are called before LeegHaken, which removes them.
  DravBufferRegistratie().Reserveer();
  EXPECT_NE(DravGebieden(), nullptr);
  DravBufferRegistratie().GeefVrij();
  EXPECT_EQ(DravGebieden(), nullptr);
  LeegHaken();
  EXPECT_EQ(ControlsHaken().LandenlijstVuller, nullptr);
  EXPECT_FALSE(HoofdvensterHaken().IniBestand);
  EXPECT_FALSE(HoofdvensterHaken().Rekenmachine);
  EXPECT_FALSE(HoofdvensterHaken().MaakKantoorDialoog);
  EXPECT_FALSE(HoofdvensterHaken().ZendraOpslaggebieden);
  EXPECT_FALSE(VoortgangsHaken().MaakVenster);
  EXPECT_FALSE(SchermHaken().MaakInfoVenster);
  EXPECT_FALSE(DravBufferRegistratie().Reserveer);
  EXPECT_FALSE(DravBufferRegistratie().GeefVrij);
  ZetTerugkoppeling(voor);
}

TEST(HakenStart, TheSavingsCalculatorIsFilledAndEmptied) {
  TTerugkoppeling* voor = Terugkoppeling();
  TKorHoofdInstellingen instellingen;
  instellingen.Toepassing = ToepassingsNaam;
  instellingen.CreateIniBestanden();
  VulHaken(instellingen);
  // The same round for one more hook: filled after VulHaken, empty after LeegHaken.
  EXPECT_TRUE(HoofdvensterHaken().ToonSpaarRekenmachine);
  LeegHaken();
  EXPECT_FALSE(HoofdvensterHaken().ToonSpaarRekenmachine);
  ZetTerugkoppeling(voor);
}
