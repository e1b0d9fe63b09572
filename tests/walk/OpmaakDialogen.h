// The dialogs the menus and client screens open, each made over the running
// main window (so it takes the window's font size and colours), shown, handed
// to `bezoek` and closed again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/DlgLand.h"
#include "controls/DlgZoeken.h"
#include "controls/DlgWaarschuwingen.h"
#include "framework/KorHoofdForm.h"
#include "mainwindow/frame/FrmInstellingen.h"
#include "mainwindow/dialogen/BapiOpslaggebieden.h"
#include "mainwindow/bestand/DlgAlleInspecties.h"
#include "mainwindow/bestand/DlgChkUitTot.h"
#include "mainwindow/dialogen/DlgContrInlev.h"
#include "mainwindow/bestand/DlgConv.h"
#include "mainwindow/bestand/DlgDisk.h"
#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/bestand/DlgInspAan.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/bestand/DlgLijst.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/dialogen/DlgOpties.h"
#include "mainwindow/bestand/DlgRepVeltra.h"
#include "mainwindow/bestand/DlgSofiVeltra.h"
#include "mainwindow/bestand/DlgUitstelTot.h"
#include "mainwindow/dialogen/DlgVeltraMappen.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "mainwindow/lijst/FrmKlantNaam.h"
#include "mainwindow/lijst/FrmMultiSelect.h"
#include "mainwindow/lijst/FrmZoekInKLijst.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "printing/ui/DlgPapier.h"
#include "printing/ui/FrmPrIns.h"
#include "screens/DlgInlev.h"
#include "screens/DlgToonBerekening.h"
#include "screens/DlgUitstel.h"
#include "screens/DlgVaVtExtra.h"
#include "screens/DlgVaVtVol.h"
#include "tools/DlgBelastingRente.h"
#include "tools/DlgHefRente.h"
#include "tools/RSSReaderDlg.h"
#include "tools/calculators/DlgMiddeling.h"
#include "tools/calculators/FrmSparen.h"

namespace wandeling {

// Each entry is a factory and not a dialog: a call makes a new form, which the caller owns and has
// to free. That lets LoopDialogen create every dialog only when its turn comes, over the main
// window that is running at that moment. A dialog added to the list is picked up by the layout
// check without further work.
inline const std::vector<std::function<platform::TCustomForm*()>>& OpmaakDialogMakers() {
  using platform::Create;
  // Built at the first call and kept for the rest of the process. The entries capture nothing, so
  // the same list stays usable after the program is stopped and started again at another font
  // size.
  static const std::vector<std::function<platform::TCustomForm*()>> makers = {
      [] { return Create<TdlgLijst>(nullptr); },          [] { return Create<TdlgConv>(nullptr); },
      [] { return Create<TfrmMultiSelect>(nullptr); },    [] { return Create<TdlgUitstelTot>(nullptr); },
      [] { return Create<TfrmKlantNaam>(nullptr); },      [] { return Create<TfrmZoekInKLijst>(nullptr); },
      [] { return Create<TdlgBelastingRente>(nullptr); }, [] { return Create<TdlgMiddeling>(nullptr); },
      [] { return Create<TdlgUitstel>(nullptr); },        [] { return Create<TdlgAlleInspecties>(nullptr); },
      [] { return Create<TdlgChkUitTot>(nullptr); },      [] { return Create<TdlgContrInlev>(nullptr); },
      [] { return Create<TdlgDisk>(nullptr); },           [] { return Create<TdlgInspAan>(nullptr); },
      [] { return Create<TdlgKantoor>(nullptr); },        [] { return Create<TdlgLookUpVeltra>(nullptr); },
      [] { return Create<TdlgMultiUitstelAanvraag>(nullptr); },
      [] { return Create<TdlgOpties>(nullptr); },         [] { return Create<TdlgRepVeltra>(nullptr); },
      [] { return Create<TdlgSofiVeltra>(nullptr); },     [] { return Create<TdlgVeltraMappen>(nullptr); },
      [] { return Create<TfrmAbout>(nullptr); },          [] { return Create<TdlgInlev>(nullptr); },
      [] { return Create<TdlgToonHK>(nullptr); },         [] { return Create<TdlgToonBelCalc>(nullptr); },
      [] { return Create<TdlgVaVtExtra>(nullptr); },
      [] { return Create<TdlgVaVtVol>(nullptr); },        [] { return Create<TdlgHefRente>(nullptr); },
      [] { return Create<TfrmSparen>(nullptr); },         [] { return Create<TfrmQhPrIns>(nullptr); },
      [] { return Create<TdlgIniInstellingen>(nullptr); },
      // Without the sending module's storage area it tells so on opening.
      [] {
        // Set before the form is created, so that the answer is ready whether the message comes
        // while the form is being made or later at its Show.
        platform::MeldingTest::Antwoord(platform::mrOk);
        return Create<TfrmBapiOpslaggebieden>(nullptr);
      },
      [] { return Create<TdlgZoeken>(nullptr); },         [] { return Create<TdlgWaarschuwingen>(nullptr); },
      [] { return Create<TdlgPapier>(nullptr); },         [] {
        // Filled as a grid's country list fills it: the treaty countries.
        auto* d = Create<TdlgLand>(nullptr);
        d->ZetLijst(4);
        return d;
      },
      [] { return Create<TRSSReaderDlg>(nullptr); },
      // The preferences, over the main window as the frame opens them.
      [] {
        auto* d = Create<TfrmInstellingen>(nullptr);
        // HoofdForm is read when the entry is called, not when the list is built, so the dialog
        // gets the main window of the current start. The cast gives null if that window is of
        // another type.
        d->Hoofd = dynamic_cast<TKorHoofdForm*>(HoofdForm);
        return d;
      },
  };
  return makers;
}

// Each dialog shown over the main window, visited, and freed; the dialogs of
// several pages once for each page, started with its number as their data.
inline void LoopDialogen(const std::function<void(platform::TCustomForm&, const std::string& pagina)>& bezoek) {
  using platform::Create;
  // A round is a maker with a page number; -1 means the dialog is shown plainly, without being
  // started on a page. TdlgLijst thus has five rounds, one with -1 and then 1 to 4, and TdlgDisk
  // three, with -1, 1 and 2.
  std::vector<std::pair<std::function<platform::TCustomForm*()>, int32_t>> rondes;
  for (const auto& maak : OpmaakDialogMakers()) rondes.push_back({maak, -1});
  // Counted from 1, as the plain round from the list above already shows the dialog without a page
  // number. A dialog that gains a page needs its upper bound raised here.
  for (int32_t p = 1; p < 5; ++p) rondes.push_back({[] { return Create<TdlgLijst>(nullptr); }, p});
  for (int32_t p = 1; p < 3; ++p) rondes.push_back({[] { return Create<TdlgDisk>(nullptr); }, p});
  for (auto& [maak, pagina] : rondes) {
    // Made inside the loop, so the dialog of the round before is already freed and the visitor
    // meets one dialog at a time.
    platform::TCustomForm* d = maak();
    // A local copy whose address goes to the dialog. It lives until the end of the round, past the
    // Free, so the pointer stays valid for as long as the dialog exists.
    int32_t data = pagina;
    // Comes before Show, so the dialog knows its page by the time it appears. Rounds with -1 and
    // forms that are not a TKorDlgForm skip this step.
    if (auto* dlg = dynamic_cast<TKorDlgForm*>(d); dlg && pagina >= 0)
      dlg->ZetGestart(HoofdForm, false, &data);
    // Show and not a modal call, so control returns here with the dialog still open. The messages
    // waiting are then handled before the visit, which would otherwise see a form that has not
    // finished appearing.
    d->Show();
    platform::Application().ProcessAlleBerichten();
    // Page 2 is passed as "pagina 2", a plain round as an empty string.
    bezoek(*d, pagina >= 0 ? "pagina " + std::to_string(pagina) : std::string());
    // Hidden first and the messages handled once more, so that what hiding sets off is dealt with
    // while the form still exists.
    d->Hide();
    platform::Application().ProcessAlleBerichten();
    d->Free();
  }
}

}  // namespace wandeling
