/*
 * Lets the user pick a date and gives it back as text. KiesDatum puts the starting date in the
 * calendar, shows the dialog modally and reads the calendar again after mrOk. Return, Escape and
 * the month steps of Page Up and Page Down act on key down, the arrow keys on key up. The steps go
 * through Verschuif, which adds a number of days to the calendar's date.
 */
#include "controls/KiesDatum.h"

#include "framework/core/Datum.h"
#include "platform/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/MessageDlg.h"

using namespace platform;

// Forward from 31 January, February's 28 is below 31, so 28 days lead to 28 February. Back from 31
// March, 28 is again below 31, so the day number itself, 31, leads to the last day of February.
// Back from 15 May, April's 30 days lead to 15 April.
int MaandStap(int maand, int dag, bool vooruit) {
  auto lengte = [](int m) { return DagenInMaand[static_cast<size_t>(m)]; };
  if (vooruit) {
    int volgende = maand == 12 ? 1 : maand + 1;
    return lengte(volgende) < dag ? lengte(volgende) : lengte(maand);
  }
  int vorige = maand == 1 ? 12 : maand - 1;
  return lengte(vorige) < dag ? dag : lengte(vorige);
}

TdlgKiesDatum::TdlgKiesDatum(TComponent* owner) : TForm(owner) {
  SetCaption("Kies datum");
  SetBorderStyle(bsToolWindow);
  SetBorderIcons(0);
  KeyPreview = true;
  Position = poOwnerFormCenter;
  Paneel = Create<TPanel>(this);
  Paneel->SetParent(this);
  Paneel->SetAlign(alBottom);
  Paneel->SetHeight(37);
  Paneel->SetBevelOuter(bvNone);
  Ok = Create<TButton>(this);
  Ok->SetParent(Paneel);
  Ok->SetCaption("Ok");
  Ok->SetBounds(8, 6, 75, 25);
  Ok->ModalResult = mrOk;
  Annuleren = Create<TButton>(this);
  Annuleren->SetParent(Paneel);
  Annuleren->SetCaption("Annuleren");
  Annuleren->SetBounds(90, 6, 75, 25);
  Annuleren->ModalResult = mrCancel;
  MonthCalendar1 = Create<TMonthCalendar>(this);
  MonthCalendar1->SetParent(this);
  MonthCalendar1->SetAlign(alClient);
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { ToetsNeer(key); };
  OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) { ToetsLos(key); };
}

void TdlgKiesDatum::DoShow() {
  if (TCustomForm* hoofd = Application().MainForm(); hoofd && hoofd != this) SetFont(hoofd->Font());
  // The calendar has to leave alClient before it can take its own size for the font; the form is
  // then fitted to it, with 37 for the button panel.
  MonthCalendar1->SetAlign(alNone);
  MonthCalendar1->SetFont(Font());
  MonthCalendar1->PasGrootteAan();
  Application().ProcessMessages();
  SetClientWidth(MonthCalendar1->Width());
  SetClientHeight(MonthCalendar1->Height() + 37);
  MonthCalendar1->SetBounds(0, 0, MonthCalendar1->Width(), MonthCalendar1->Height());
  TForm::DoShow();
  SetActiveControl(MonthCalendar1);
}

void TdlgKiesDatum::Verschuif(int dagen) { MonthCalendar1->SetDate(MonthCalendar1->Date() + dagen); }

void TdlgKiesDatum::ToetsNeer(uint16_t& key) {
  int jaar = 0, maand = 0, dag = 0;
  DecodeDate(MonthCalendar1->Date(), jaar, maand, dag);
  switch (key) {
    case VK_RETURN: SetModalResult(mrOk); break;
    case VK_ESCAPE: SetModalResult(mrCancel); break;
    case VK_PRIOR: Verschuif(-MaandStap(maand, dag, false)); break;
    case VK_NEXT: Verschuif(MaandStap(maand, dag, true)); break;
    // Other keys keep their code and so still reach the focused control.
    default: return;
  }
  key = 0;
}

void TdlgKiesDatum::ToetsLos(uint16_t& key) {
  switch (key) {
    case VK_LEFT: Verschuif(-1); break;
    case VK_UP: Verschuif(-7); break;
    case VK_RIGHT: Verschuif(1); break;
    case VK_DOWN: Verschuif(7); break;
    default: return;
  }
  key = 0;
}

bool KiesDatum(std::string& datum, int maxLengte) {
  auto* dlg = Create<TdlgKiesDatum>(Application().MainForm());
  bool ok = false;
  try {
    TDateTime begin = Date();
    try {
      if (!datum.empty()) begin = StrNaarDatumTijd(datum, "");
    } catch (const Exception&) {
      // Not a date: the calendar opens on today.
    }
    dlg->MonthCalendar1->SetDate(begin);
    if (dlg->ShowModal() == mrOk) {
      // A negative maxLengte counts as 0, since the cast to size_t would turn it into a huge
      // length.
      datum = DatumTijdTekst("DDMMYYYY", dlg->MonthCalendar1->Date()).substr(0, static_cast<size_t>(std::max(maxLengte, 0)));
      ok = true;
    }
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  return ok;
}
