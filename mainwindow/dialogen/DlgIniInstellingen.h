// The dialog "Instellingenbestanden": where the settings come from (the
// central file D, the local files A and B, the old-style files C), choosing or
// creating the central file, moving the local settings root and connecting the
// known settings files to the central file.
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/InstellingenBestanden.h"
#include "framework/core/ProgrammaIni.h"
#include "platform/Buttons.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TdlgIniInstellingen : public platform::TForm {
 public:
  explicit TdlgIniInstellingen(platform::TComponent* owner);

  platform::TLabel *lblVoorrang = nullptr, *lblVolgorde = nullptr, *lblDbAdmin = nullptr;
  // D: the central file.
  platform::TGroupBox* gbNetwerk = nullptr;
  platform::TLabel *lblNetwerkIni = nullptr, *lblGeenSchrijfrechten = nullptr, *lblNieuwNetwerkIni = nullptr;
  platform::TButton *btnWijzigNetwerkIni = nullptr, *btnNieuwNetwerkIni = nullptr;
  platform::TCheckBox* cbxVerbindAlle = nullptr;
  platform::TLabel *lblProgrammaMapTitel = nullptr, *lblProgrammaMap = nullptr;
  platform::TButton* btnWijzigProgrammaMap = nullptr;
  // A: the current user's local file.
  platform::TGroupBox* gbLokaal = nullptr;
  platform::TLabel *lblLokaal = nullptr, *lblLokaalAlleenLezen = nullptr;
  platform::TButton* btnWijzigLokaal = nullptr;
  // B: the all-users file.
  platform::TGroupBox* gbGedeeld = nullptr;
  platform::TLabel* lblGedeeld = nullptr;
  // C: the old-style files, one a line.
  platform::TGroupBox* gbOud = nullptr;
  platform::TLabel* lblOud = nullptr;
  platform::TButton* btnBijwerken = nullptr;
  platform::TBitBtn *bbOk = nullptr, *bbAnnuleren = nullptr, *bbHelp = nullptr;

  // The choices: the central file (stored form), the one in use at creation,
  // whether it is to be made at OK, and the settings-root folder number.
  TIniKeuze Keuze;
  bool NetwerkIniBestaat = false;
  bool NetwerkIniSchrijfbaar = false;
  std::string ProgrammaMap;
  // After OK: the program is to end (central file or settings root changed).
  bool ProgrammaEinde() const { return programmaEinde_; }

  void ZetKnoppen();
  void KiesNetwerkIni(const std::string& pad);
  void btnWijzigNetwerkIniClick();
  void btnNieuwNetwerkIniClick();
  void btnWijzigLokaalClick();
  void btnWijzigProgrammaMapClick();
  void btnBijwerkenClick();
  void bbOkClick();
  void bbHelpClick();
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 protected:
  void DoShow() override;

 private:
  void VulGroepen();
  bool MagWijzigen();
  TIniHouder ini_;
  bool programmaEinde_ = false;
};

// The options of the settings-root choice and their folder numbers.
inline constexpr int kLokaalProfielCsidl = 28;
inline constexpr int kZwervendProfielCsidl = 26;
inline constexpr int kMijnDocumentenCsidl = 5;

// Shows the dialog modally and releases it; true when the program is to end.
bool ToonInstellingenBestanden(platform::TComponent* eigenaar);
