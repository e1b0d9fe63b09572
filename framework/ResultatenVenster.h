// The results window: a read-only list of lines, sized to its text within the
// screen, shown modally with print and copy. It fills the framework's hook
// ResultatenVenster, so the windowless layers' results reach it.
#pragma once
#include <string>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

class TfrmResults : public platform::TForm {
 public:
  explicit TfrmResults(platform::TComponent* owner);
  platform::TMemo* mResults = nullptr;
  platform::TPanel* pOnder = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbPrinten = nullptr;
  platform::TButton* bbKopieeren = nullptr;

  // The shown lines: the two heading lines when not empty, then every line
  // with only CR and the characters from blank up kept, cut at each CR.
  static void MaakRegels(const platform::TStringList& regels, const std::string& regel1, const std::string& regel2,
                         platform::TStringList& uit);
  // Sizes and places the window for the lines within the screen.
  void PasAan(const platform::TStringList& regels);

  void Afdrukken();
  void KopieerNaarKlembord();
};

// Shows the lines modally under the caption, with two heading lines.
void ToonResultatenMetKop(const platform::TStringList& regels, const std::string& titel, const std::string& regel1,
                          const std::string& regel2);
void ToonResultatenVenster(const platform::TStringList& regels, const std::string& titel);
// Shows a text file's lines; an unreadable file shows an empty list.
void ToonBestandResultaten(const std::string& bestandsNaam, const std::string& titel);
// The framework's hook ResultatenVenster := this window.
void InstalleerResultatenVenster();
