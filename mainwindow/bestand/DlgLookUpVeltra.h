// The dialog "Personen uit de klantenlijst": every person of the client list
// with the figures of the estimate, sortable on any column. From the VA
// income-tax screen (mode 0) or the allowances screen (mode 2) "Selecteren"
// copies the chosen person into the current client's partner fields; any
// mode prints the list ("Afdrukken") or hands it to the spreadsheet ("Excel").
#pragma once
#include <cstdint>
#include <vector>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/HeaderControl.h"
#include "platform/StringGrid.h"
#include "store/clientfile/PersonenLijst.h"

class TdlgLookUpVeltra : public TKorDlgForm {
 public:
  explicit TdlgLookUpVeltra(platform::TComponent* owner);

  platform::THeaderControl* hcHeader = nullptr;
  platform::TStringGrid* sgLookUp = nullptr;
  TNewLabel* lblGesort = nullptr;
  TNewLabel* lblSchatGevuldVoortgang = nullptr;
  TKorBitBtn* btnPrintSchatGevuld = nullptr;
  TKorBitBtn* btnSchatVulExcel = nullptr;
  TKorBitBtn* bbSelecteren = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbAnnuleren = nullptr;

  int32_t Modus() const { return modus_; }
  // The persons in list order, and the one in a grid row (nullptr for the
  // empty row of an empty grid).
  const std::vector<TNAWRec>& Personen() const { return personen_; }
  const TNAWRec* PersoonOpRij(int rij) const;

  // Sorts on the section (0 to 8).
  void hcHeaderSectionClick(int sectie);
  // Copies the current row into Kad by mode and closes; nothing without persons.
  void bbSelecterenClick();
  // "Afdrukken": the grid on the printer, landscape.
  void btnPrintSchatGevuldClick();
  // "Excel": the header and the grid's rows as texts in a new workbook.
  void btnSchatVulExcelClick();
  // The grid's column widths from the sections.
  void hcHeaderResize();
  // The print job's routine (the page header and the grid's lines).
  void PrintPersonen();
  void bbHelpClick();

 protected:
  // The mode from the data (a pointer to a 32-bit integer; none lists only),
  // the persons collected and sorted on "Naam".
  void initialiseer(void* data) override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void ToonHelp() override { bbHelpClick(); }

 private:
  void VulGrid();
  int32_t modus_ = -1;
  std::vector<TNAWRec> personen_;
  // The person of each grid row.
  std::vector<size_t> volgorde_;
};

// Opens the dialog modally over the main window with the mode; the modal
// result (mrOk after a copy), 0 when it could not be opened.
int ToonPersonenUitKlantenlijst(int32_t modus);
