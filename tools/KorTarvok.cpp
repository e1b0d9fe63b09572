/*
 * Ties the installed almanacs to the one PDF reader and the topic dialog. AfterConstruction
 * creates the reader and then fills the list; ToonOnderwerpen creates the dialog when first
 * needed. Neither window is owned by this component, so free notifications in both directions keep
 * its pointers valid.
 */
#include "tools/KorTarvok.h"

#include "framework/KorBasis.h"
#include "framework/KorForm.h"
#include "framework/KorHoofdForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/core/SpecialFolders.h"
#include "tools/KorPdfReader.h"
#include "tools/TarvokRuvDlg.h"

TKorTarvok::TKorTarvok(platform::TComponent* owner, const std::string& programmaPad)
    : platform::TComponent(owner), programmaPad_(programmaPad.empty() ? platform::ProgrammaPad() : programmaPad) {}

void TKorTarvok::AfterConstruction() {
  platform::TComponent::AfterConstruction();
  // Must exist before LeesAlles, which passes it to ZoekLezers.
  pdf_ = platform::Create<TPDFReaderDlg>(Owner());
  pdf_->FreeNotification(this);
  sleutel_ = ::ProgrammaSleutel(programmaPad_);
  LeesAlles();
}

void TKorTarvok::BeforeDestruction() {
  // A dialog that outlives this component is told to let go of it, and its later removal is no
  // longer reported here.
  if (dialoog_) {
    dialoog_->RemoveFreeNotification(this);
    dialoog_->ZetTarvok(nullptr, std::string());
  }
  if (pdf_) pdf_->RemoveFreeNotification(this);
  for (auto& a : lijst_) a.Info->PdfLezer = nullptr;
  lijst_.clear();
  platform::TComponent::BeforeDestruction();
}

void TKorTarvok::Notification(platform::TComponent* component, platform::TOperation operatie) {
  platform::TComponent::Notification(component, operatie);
  if (operatie != platform::opRemove) return;
  if (component == pdf_) {
    pdf_ = nullptr;
    // The almanacs hold the same reader pointer, so it is cleared there too.
    for (auto& a : lijst_) a.Info->PdfLezer = nullptr;
  }
  if (component == dialoog_) dialoog_ = nullptr;
}

void TKorTarvok::LeesAlles() {
  // "/opt/app/prog" searches "/opt/app"; a path without a slash searches the current folder.
  size_t slash = programmaPad_.find_last_of('/');
  ZoekLinkBestanden(slash == std::string::npos ? std::string(".") : programmaPad_.substr(0, slash), lijst_);
  ZoekNieuwereLinkBestanden(lijst_);
  ZoekLezers(lijst_, pdf_);
}

bool TKorTarvok::HeeftPdf() const {
  for (const auto& a : lijst_)
    if (a.Info->HeeftPdf) return true;
  return false;
}

void TKorTarvok::ToonOnderwerpen() {
  auto* hoofd = dynamic_cast<TKorHoofdForm*>(HoofdForm);
  if (!hoofd) {
    DebugMelding("TarvokLink component should be put on the KorHoofdForm");
    return;
  }
  if (!dialoog_) {
    dialoog_ = platform::Create<TTarvokSelectDlg>(hoofd);
    dialoog_->FreeNotification(this);
  }
  if (dialoog_->Visible()) return;
  dialoog_->ZetTarvok(this, TarvokOnderwerp);
  // With a dialog active, the topics open over that dialog; otherwise the main window activates
  // them.
  if (hoofd->ActieveDialoog) {
    hoofd->ActieveDialoog->ActiveerDialoogZonderData(dialoog_, false);
  } else {
    TKorDlgForm* d = dialoog_;
    hoofd->ActiveerDialoogZonderData(
        d, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<TTarvokSelectDlg>(o); }, false);
  }
}

void InstalleerTarvok() {
  HoofdvensterHaken().MaakTarvok = [](platform::TComponent* eigenaar) -> TKorTarvokKoppeling* {
    return platform::Create<TKorTarvok>(eigenaar);
  };
}
