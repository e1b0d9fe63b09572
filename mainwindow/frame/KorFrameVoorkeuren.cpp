// The frame's preferences action: the dialog, and on OK the preferences
// record that the main window applies and stores.
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/SchermHulp.h"
#include "framework/Voorkeuren.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/frame/FrmInstellingen.h"
#include "mainwindow/frame/KorFrame.h"
#include "platform/Application.h"
#include "platform/core/MsgDlgTypes.h"

using namespace platform;

namespace {

// The preferences as the dialog shows them.
TVoorkeurenRec LeesDialoog(const TfrmInstellingen& d, TKorHoofdForm& h) {
  TVoorkeurenRec v{};
  // With the size slider hidden, the window's current font size is taken, so the test further down
  // finds equal sizes and copies the window's own bounds.
  v.FormGrootte = d.TrackBarSize->Visible() ? d.TrackBarSize->Position() : h.HuidigeFontGrootte;
  v.Hintpauze = d.cxSpinEdit1->Value();
  v.Afdrukwijze = d.rgAfdrukken->ItemIndex();
  v.RssModus = d.GeefRssModus();
  v.DisplayPathMode = d.rgOpslag->ItemIndex();
  v.Vensterstatus = h.WindowState() == wsMaximized ? "Maximaal" : "Normaal";
  // An ItemIndex of -1 means no colour is chosen; Kleur then keeps the value v{} gave it.
  if (d.rgKleurNw->ItemIndex() >= 0) v.Kleur = std::string(1, TfrmInstellingen::KleurLetter(d.rgKleurNw->ItemIndex()));
  v.Font = d.FontDialog1->Font().Name();
  v.AutomatischeOpslag = d.cbxAutoOpslag->Checked();
  v.Hints = d.cbxHint->Checked();
  v.EenvoudigValutaSymbool = d.cbxValutateken->Checked();
  v.Overstrike = d.cbxOverstrikeMode->Checked();
  v.GebruikWord = d.cbxGebruikWord->Checked();
  v.MetPDF = d.cbxMetPdf->Checked();
  if (v.FormGrootte == h.HuidigeFontGrootte) {
    v.Left = h.Left();
    v.Top = h.Top();
    v.Width = h.Width();
    v.Height = h.Height();
  } else {
    // A new font size gets a window in proportion: size 10 asks for 950 by 710 before
    // SchaalPixels. Left and Top come after Width and Height because they use them to find the
    // room left on the screen.
    v.Width = SchaalPixels(v.FormGrootte * 95);
    v.Height = SchaalPixels(v.FormGrootte * 71);
    v.Left = Kleinste(h.Left(), PositiefDeel(Screen().Width() - v.Width));
    v.Top = Kleinste(h.Top(), PositiefDeel(Screen().Height() - v.Height));
  }
  return v;
}

}  // namespace

void TKorHoofdFrame::axVoorkeurenExecute(TObject*) {
  if (!EigenaarForm || !PaginaAccepteert()) return;
  PaginaGewijzigd();
  Application().ProcessMessages();
  auto* dialoog = Create<TfrmInstellingen>(this);
  // Frees the dialog on Cancel, on OK and on an exception. It holds a reference, so FreeAndNil
  // clears the pointer dialoog itself.
  struct Vrij {
    TfrmInstellingen*& d;
    ~Vrij() { FreeAndNil(d); }
  } vrij{dialoog};
  dialoog->Hoofd = EigenaarForm;
  if (dialoog->ShowModal() != mrOk) return;
  // The record is built by value while the dialog still exists; the guard frees the dialog only
  // when the method ends.
  EigenaarForm->PasVoorkeurenToeEnBewaar(LeesDialoog(*dialoog, *EigenaarForm));
}
