// The note window "Aantekening": the free-text note of one page, edited in a
// memo of at most 4000 characters. An extended note adds a title, dates and
// a deadline; an own marking turns a note into a page warning with a status.
// Both are switched off in this system (the main window's UitgebreideNotities
// and EigenMarkeringen).
#pragma once
#include <cstdint>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorMemo.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/ShortString.h"

// What the entry routine and the dialog exchange.
struct TNoteRec {
  platform::ShortString<255> Titel;  // the page name when the dialog opens
  std::string Tekst;                 // lines separated by CR LF
  int32_t Status = 0;                // 0 none, 6 to 9 the warning levels
  platform::ShortString<255> Deadline;
  platform::TDateTime DatumInvoer = 0;
  platform::TDateTime DatumWijziging = 0;
  bool EigenMarkering = false;
  bool Uitgebreid = false;
};

// The longest note.
constexpr int MaxNotitieLengte = 4000;

// The status of a radio index (1 to 4: 6 to 9, else 0) and back.
int32_t NotitieStatus(int32_t index);
int32_t NotitieStatusIndex(int32_t status);
// The close check: false when a status other than "(geen)" goes with a memo of blanks only.
bool NotitieMagSluiten(const std::string& memoTekst, int32_t statusIndex);
// The close rules: trailing blank lines dropped (and form feeds, which would
// break the notes file), the status from the index, Tekst from the memo,
// status 0 empties the deadline, an empty title becomes the first 35
// characters of the text, a status without text gets the title as text.
void SluitNotitie(TNoteRec& rec, const std::string& memoTekst, int32_t statusIndex);

class TfrmNotitie : public TKorDlgForm {
 public:
  explicit TfrmNotitie(platform::TComponent* owner);

  TNewLabel* NewLabel1 = nullptr;
  TKorMemo* Memo1 = nullptr;
  platform::TGroupBox* GroupBox1 = nullptr;
  TKorRadioGroupExt* rgStatus = nullptr;
  TKorSpeedButton *sbTeBeoordelen = nullptr, *sbKomtOvereen = nullptr, *sbWijktAf = nullptr, *sbInBezwaar = nullptr,
                  *sbFout = nullptr;
  TNewLabel* LTitel = nullptr;
  TKolomGrid* kgTitel = nullptr;
  TNewLabel* LDeadline = nullptr;
  TKolomGrid* kgDeadLine = nullptr;
  TNewLabel *LtxtDatumInvoer = nullptr, *LDatumInvoer = nullptr;
  TNewLabel *LtxtDatumGewijzigd = nullptr, *LDatumMutatie = nullptr;
  platform::TButton* bbOk = nullptr;

  // Raises an error without a record.
  void initialiseer(void* data) override;
  void VulVarList() override;
  bool CloseQuery() override;
  TNoteRec* Record() const { return rec_; }
  int32_t StatusIndex() const { return statusIndex_; }

 protected:
  void DoClose(platform::TCloseAction& actie) override;
  // The update cycle after a bound change: the deadline row follows the status.
  void ZetZichtbaarheid() override { ZetDeadlineZichtbaar(); }

 private:
  void ZetDeadlineZichtbaar();
  void StatusGewijzigd();
  TNoteRec* rec_ = nullptr;
  int32_t statusIndex_ = 0;
  bool vullen_ = false;  // initialiseer fills the controls
};

// Opens the note of the page in the note window over the main window and
// stores it on the page when that page is still current afterwards.
void BewerkNotitie(bool uitgebreid, const std::string& subFormNaam, const std::string& paginaNaam);
// The framework's hook BewerkNotitie := this routine.
void InstalleerNotitieScherm();
