// The date dialog of the column grid: a month calendar driven by the keyboard
// (a day, a week or a month at a time).
#pragma once
#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

// The days a month step moves from day `dag` of month `maand` (1 to 12), with
// February always 28 days: forward to the same day of the next month or its
// last day, backward likewise.
int MaandStap(int maand, int dag, bool vooruit);

class TdlgKiesDatum : public platform::TForm {
 public:
  explicit TdlgKiesDatum(platform::TComponent* owner);
  platform::TMonthCalendar* MonthCalendar1 = nullptr;
  platform::TPanel* Paneel = nullptr;
  platform::TButton* Ok = nullptr;
  platform::TButton* Annuleren = nullptr;

 protected:
  void DoShow() override;

 private:
  void ToetsNeer(uint16_t& key);
  void ToetsLos(uint16_t& key);
  void Verschuif(int dagen);
};

// Shows the dialog on the date ("ddmmyyyy" or "ddmmyy"; today when it is none).
// OK: the date becomes the chosen one as "DDMMYYYY", cut to maxLengte, and the
// result is true. Cancel: the date stays and the result is false.
bool KiesDatum(std::string& datum, int maxLengte);
