// The program: creates the application and its main window, opens the client
// store and runs the loop.
#include "controls/KorImages.h"
#include "filing/xbrl/XbrlInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/EnkeleInstantie.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/Editie.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "framework/frame/KorFrame.h"
#include "framework/KorHoofdForm.h"
#include "mainwindow/HakenStart.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/ui/FrmPrIns.h"
#include "screens/Controles.h"

namespace {

// The main window until the program's own exists: the main-window base with
// the frame's header, tree list, page panel, button bar and information bar.
class TVoorlopigHoofdvenster : public TKorHoofdForm {
 public:
  explicit TVoorlopigHoofdvenster(platform::TComponent* owner) : TKorHoofdForm(owner) {
    SetBounds(100, 100, 1024, 700);
    VraagMap = VraagDir;
    frame = platform::Create<TKorHoofdFrame>(this);
    frame->SetParent(this);
    frame->SetBounds(0, 0, ClientWidth(), ClientHeight());
    frame->SetAlign(platform::alClient);
    frame->ZetLijstVolledig(false);
  }
  void InitIniConst() override {
    TKorHoofdForm::InitIniConst();
    Toepassing = ToepassingsNaam;
    IniBestand().pc_DisplayNaam = "Quilor2022 Veltra";
  }
  void ConverteerDocument() override {}
  void Bestandsbeheer(platform::TObject*) override {}
  void ImporteerDocument(platform::TObject*) override {}
  void Info() override {}
  TKorHoofdFrame* frame = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  // A second start brings the first copy to the front and ends here.
  if (!ControleerEnkeleInstantie(EnkeleInstantieNaam)) return 0;
  app.SetTitle("Quilor2022 Veltra");
  MaakKorImages();

  TKorHoofdInstellingen instellingen;
  instellingen.Toepassing = ToepassingsNaam;
  instellingen.VraagMap = VraagDir;
  instellingen.CreateIniBestanden();
  TTressomaINI& ini = instellingen.IniBestand();
  VulHaken(instellingen);
  // The screens sit above the main window: their checks fill the store's hook here.
  InstalleerVaControles();
  // Printing sits above the framework too: the main window's print-settings action.
  HoofdvensterHaken().AfdrukinstellingenDialoog = [] {
    WinPrinterLees();
    auto* dialoog = platform::Create<TfrmPrIns>(HoofdForm);
    dialoog->ShowModal();
    dialoog->Free();
  };
  // The report column layout of every report, and the VA printouts' selections.
  StartVaAfdrukken();
  LeesXbrlInstellingen(ini);
  bool opslag = StartKlantOpslag(ini);

  auto* hoofd = platform::Create<TVoorlopigHoofdvenster>(nullptr);
  app.SetMainForm(hoofd);
  hoofd->Show();
  int rc = app.Run();
  platform::Free(hoofd);
  // The main window's settings objects went with it: the hooks take the program's again.
  instellingen.KoppelHaken();
  if (opslag) StopKlantOpslag();
  LeegHaken();
  platform::GeefInstantieVrij();
  VrijKorImages();
  return rc;
}
