/*
 * Opens the group-printing dialog from two actions that differ only in name, caption and Tag. The
 * Tag travels from the action through GroepsgewijsPrinten into the dialog as its starting page, 1
 * for IB and 0 for VPB.
 */
#include "mainwindow/VaPrintActies.h"

#include <string>

#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "platform/ActnList.h"
#include "printing/ui/DlgPapier.h"

namespace {

constexpr const char* KlantenlijstScherm = "Klantenlijst";

platform::TAction* Actie(platform::TComponent* eigenaar, const char* naam, const std::string& tekst, int32_t tag) {
  auto* actie = platform::Create<platform::TAction>(eigenaar);
  actie->SetName(naam);
  actie->SetCaption(tekst);
  actie->Tag = tag;
  actie->OnExecute = [actie](platform::TObject*) {
    GroepsgewijsPrinten(HoofdVenster(), static_cast<int32_t>(actie->Tag));
  };
  return actie;
}

}  // namespace

platform::TAction* MaakActieVaIbPrinten(platform::TComponent* eigenaar) {
  return Actie(eigenaar, "acVaIbPrinten", "VA IB printen (groepsgewijs)", 1);
}

platform::TAction* MaakActieVaVpbPrinten(platform::TComponent* eigenaar) {
  return Actie(eigenaar, "acVaVpbPrinten", "VA VPB printen (groepsgewijs)", 0);
}

void GroepsgewijsPrinten(TKorHoofdForm* hoofd, int32_t tag) {
  int32_t pagina = tag;
  TdlgPapier* dialoog = nullptr;
  if (!hoofd) {
    dialoog = platform::Create<TdlgPapier>(nullptr);
    // The dialog gets the address of a local variable; that holds because ShowModal returns before
    // this function ends.
    dialoog->ZetGestart(nullptr, true, &pagina);
    try {
      dialoog->ShowModal();
    } catch (...) {
      // Without an owner the dialog has to be freed here, on an exception as well as after a
      // normal close.
      dialoog->Free();
      throw;
    }
    dialoog->Free();
    return;
  }
  TKorSubForm* lijst = hoofd->GeefSubForm(KlantenlijstScherm);
  // A refused switch to the client list cancels the printing; a missing list does not.
  if (lijst && hoofd->HuidigeSubForm != lijst && !hoofd->ActiveerSubForm(KlantenlijstScherm, "", -1)) return;
  hoofd->DoeModaleDialoog(dialoog, &pagina);
}
