// The personal preferences: their defaults, their keys in a settings section,
// reading and writing them, fitting them to the screen, and the page panel's
// measures for a font size.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/IniFile.h"

struct TVoorkeurenRec {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t FormGrootte = 0;
  int32_t Hintpauze = 0;
  int32_t Afdrukwijze = 0;
  int32_t RssModus = 0;
  int32_t DisplayPathMode = 0;
  std::string Vensterstatus;  // "Normaal" or "Maximaal"
  std::string Kleur;          // the scheme letter; empty keeps the scheme in force
  std::string Font;
  bool AutomatischeOpslag = false;
  bool Hints = false;
  bool EenvoudigValutaSymbool = false;
  bool Overstrike = false;
  bool GebruikWord = false;
  bool MetPDF = false;
};

// Size 9, a window of 9 x 95 by 9 x 71 (96-dpi pixels, at most the screen)
// centred on the screen, scheme "W", "Arial", hints on, PDF on.
TVoorkeurenRec StandaardVoorkeuren();
// Every key of the section, each with the record's value as its default.
void LeesVoorkeuren(platform::TIniFile& ini, const std::string& sectie, TVoorkeurenRec& v);
// The preferences, without the window bounds, in their fixed key order.
void SchrijfVoorkeuren(platform::TIniFile& ini, const std::string& sectie, const TVoorkeurenRec& v);
// Kleur upper-cased; the font size at most the screen's scale (below 1 it
// counts as 9); the window at least the size's measures and at most the
// screen, moved onto the screen.
void KlemVoorkeuren(TVoorkeurenRec& v);

// 0 below size 10, else (size - 9) x 16.
int32_t ExtraFormulierWijdte(int32_t grootte);
// The page panel's width and minimum height for a font size.
int32_t FormulierWijdteVoor(int32_t grootte);
int32_t FormulierMinHoogteVoor(int32_t grootte);
