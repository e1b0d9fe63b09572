// The dialog "Inleverschema": the office's filing schedule under the
// consultants' extension scheme for the nine periods from April 2022 to April
// 2023, the cumulative targets the user enters, the target per period, and
// the returns filed and behind for clients with an extension requested and
// with one confirmed. It counts the clients when it opens, lists the counted
// clients on request, prints the schedule and writes the targets back to the
// schedule file when it closes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/core/ShortString.h"
#include "platform/core/StringList.h"
#include "screens/core/InleverRegels.h"

class TKorHoofdForm;

constexpr int InlevRijen = 9;


class TdlgInlev : public TKorDlgForm {
 public:
  explicit TdlgInlev(platform::TComponent* owner);

  TKolomGrid *kgTotEnMetTxt = nullptr, *kgPercentageTxt = nullptr, *kgHaakRechts = nullptr, *kgInTeLevCum = nullptr,
             *kgInTeLevPer = nullptr, *kgInGeLevUitAan = nullptr, *kgAchterStandUitAan = nullptr,
             *kgInGeLevUitToe = nullptr, *kgAchterStandUitToe = nullptr;
  TNewLabel *lblTeLaatAantal = nullptr, *lblTeVroegWie = nullptr, *lblTeLaatWie = nullptr, *lblNietMeegeteld = nullptr;
  TNewLabel *lblKantoor = nullptr, *lblKlikTellen = nullptr;
  TKorBitBtn *btnTellen = nullptr, *btnGeteldeKlanten = nullptr, *btnAfdrukVrbld = nullptr,
             *btnDrukVoortgangAf = nullptr, *bbSluiten = nullptr, *bbHelp = nullptr;

  // The texts the dialog holds for its rows.
  std::array<platform::ShortString<2>, InlevRijen> Markering{}, HaakRechts{};
  std::array<platform::ShortString<22>, InlevRijen> Periode{};
  std::array<long double, InlevRijen> Percentage{};

  // Reads the schedule, counts the sent returns and shows the result.
  void Tellen();
  void btnGeteldeKlantenClick();
  void btnAfdrukVrbldClick();
  void btnDrukVoortgangAfClick();
  void bbHelpClick();
  // A falling cumulative target asks whether to correct it (Yes keeps the
  // dialog open, No closes it without writing); otherwise the schedule is
  // written.
  bool CloseQuery() override;

 protected:
  void NaLaden() override;
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override { HelpOnderwerp = "Inleverschema"; }
  void ToonHelp() override { bbHelpClick(); }

 private:
  void ZetMarkeringen();
  // Each column caption with the grid it stands over and its line.
  struct TKolomKop {
    platform::TControl* label;
    TKolomGrid* grid;
    int regel;
  };
  std::vector<TKolomKop> kolomKoppen_;
};

// Opens the dialog modally over the main window; its modal result, 0 when
// it could not be opened.
int ToonInleverschema(TKorHoofdForm* hoofd);
