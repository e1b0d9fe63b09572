/*
 * Registers the menu dialogs and expects the four listed to be present, with HerstelMenuDialogen
 * before and after to keep tests apart.
 */
#include <gtest/gtest.h>

#include "mainwindow/MenuDialogen.h"
#include "screens/KlantSchermen.h"

TEST(MenuDialogen, TheProgramRegistersEveryDialogItsMenuOpens) {
  HerstelMenuDialogen();
  RegistreerMenuDialogen();
  for (auto d : {TMenuDialoog::UitstelAlleKlanten, TMenuDialoog::UitstelSelectie, TMenuDialoog::Inleverschema,
                 TMenuDialoog::Instellingenbestanden})
    EXPECT_TRUE(MenuDialoogAanwezig(d)) << static_cast<int>(d);
  HerstelMenuDialogen();
}
