/*
 * Builds a small modal form in code that lists the printers and, after OK, makes the chosen one
 * current in the given TPrinter. Cancelling leaves the printer as it was.
 */
#include "platform/PrinterSetup.h"

#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/core/MsgDlgTypes.h"

namespace platform {

bool PrinterSetupDialoog(TPrinter& printer) {
  // The names are copied once, so the list's indexes and the range check below refer to the same
  // set.
  const std::vector<std::string> namen = printer.Printers();
  auto* form = Create<TForm>(nullptr);
  form->SetName("PrinterSetup");
  form->SetCaption("Printerinstellingen");
  form->SetBounds(0, 0, 420, 130);
  auto* label = Create<TLabel>(form);
  label->SetParent(form);
  label->SetBounds(10, 12, 80, 20);
  label->SetCaption("Printer:");
  auto* lijst = Create<TComboBox>(form);
  lijst->SetName("Printer");
  lijst->SetParent(form);
  lijst->SetBounds(90, 10, 320, 22);
  for (const std::string& n : namen) lijst->Items().Add(n);
  lijst->SetItemIndex(printer.PrinterIndex());
  auto* ok = Create<TButton>(form);
  ok->SetParent(form);
  ok->SetBounds(230, 60, 85, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->ModalResult = mrOk;
  auto* annuleer = Create<TButton>(form);
  annuleer->SetParent(form);
  annuleer->SetBounds(325, 60, 85, 25);
  annuleer->SetCaption("Annuleren");
  annuleer->Cancel = true;
  annuleer->ModalResult = mrCancel;
  const bool gekozen = form->ShowModal() == mrOk;
  // Read before Free, because the combo box belongs to the form and goes with it.
  const int index = lijst->ItemIndex();
  form->Free();
  // OK without a selected printer changes nothing but still returns true.
  if (gekozen && index >= 0 && index < static_cast<int>(namen.size())) printer.SetPrinterIndex(index);
  return gekozen;
}

}  // namespace platform
