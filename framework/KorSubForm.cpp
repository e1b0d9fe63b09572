/*
 * Runs one subform inside the main window: its pages, notes, entries in the table of contents,
 * keys and printing. InstalleerInHouder finds the page book and builds the page list, on which the
 * notes, addresses and contents depend; StartSubForm then shows the form and opens a page.
 * UpdateStatus guards the page changes: VerlaatPagOk checks the input and sets a status that
 * ZetPagina accepts, and ZetPagina ignores calls in other states. Keys enter through KeyDown and
 * PaginaToets, which lead to these same steps or to the main window.
 */
#include "framework/KorSubForm.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "framework/BitmapAfdruk.h"
#include "framework/DebugDlg.h"
#include "framework/core/Foutmelding.h"
#include "framework/GebondenControls.h"
#include "framework/JaarTokens.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/SchermAfdruk.h"
#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/PrinterAfbeelding.h"

using platform::TShiftState;
using platform::TWinControl;

namespace {

std::string MetSpaties(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// The cursor is busy while the object lives.
struct BezigeCursor {
  // The initialiser runs before the constructor body, so it catches the cursor from before the
  // busy one. Nested objects therefore restore in the right order.
  platform::TCursor oud = platform::Screen().Cursor();
  BezigeCursor() { platform::Screen().SetCursor(platform::crBezig); }
  ~BezigeCursor() { platform::Screen().SetCursor(oud); }
};

// Spaces and control characters count as blank, and so does an empty list. The unsigned char
// matters: where char is signed, a byte such as 0xEB would be negative and pass for a blank.
bool AlleenSpaties(const platform::TStringList& regels) {
  for (const std::string& r : regels.Lines())
    for (unsigned char c : r)
      if (c > ' ') return false;
  return true;
}

}  // namespace

TKorSubForm::TKorSubForm(platform::TComponent* owner) : TKorChildForm(owner) {}

TKorSubForm::~TKorSubForm() = default;

// ---- Pages ---------------------------------------------------------------------------

void TKorSubForm::VulPaginaLijst() {
  paginaLijst_.Clear();
  if (boek_) boek_->GeefPaginaNamen(paginaLijst_);
  else paginaLijst_.Add(MetSpaties(Name()));
  // Clearing before resizing drops the old notes, so there is one empty slot for each page in the
  // new list.
  notities_.clear();
  notities_.resize(static_cast<size_t>(paginaLijst_.Count()));
}

void TKorSubForm::InitPaginaAdressen() {
  paginaAdressen_.Clear();
  for (int i = 0; i < paginaLijst_.Count(); ++i) paginaAdressen_.Add("");
}

void TKorSubForm::GeefPaginaNaam(std::string& naam) const {
  // A page number outside the list gives an empty name, so callers need no range check of their
  // own.
  naam = huidigePagina_ >= 0 && huidigePagina_ < paginaLijst_.Count() ? paginaLijst_[huidigePagina_] : std::string();
}

void TKorSubForm::ToonPagina() {
  if (!boek_) return;
  std::string naam;
  GeefPaginaNaam(naam);
  boek_->ToonPaginaOpNaam(naam);
}

TWinControl* TKorSubForm::GeefPaginaHouder() {
  TWinControl* pagina = boek_ ? boek_->GetoondePagina() : nullptr;
  return pagina ? pagina : this;
}

void TKorSubForm::ZetPagina(int32_t pagina) {
  // A page change is only taken after VerlaatPagOk has approved the old page, or on a newly
  // created or specially started form. In other states the call does nothing.
  if (UpdateStatus != usInvoerGeldig && UpdateStatus != usAangemaakt && UpdateStatus != usSpeciaal) return;
  uint8_t oud = UpdateStatus;
  // The new status must be in place before the page is shown and BouwVarList runs. A special start
  // gets its own status, so it does not follow the usNaarEerste route.
  UpdateStatus = oud == usSpeciaal ? usDataGewijzigd : usNaarEerste;
  huidigePagina_ = pagina;
  try {
    if (TKorHoofdForm* h = HoofdVenster()) h->SynchroniseerToc();
    ToonPagina();
  } catch (...) {
    // The variable list is rebuilt on the error path too, because huidigePagina_ has already moved
    // to the new page.
    BouwVarList();
    throw;
  }
  BouwVarList();
  if (oud == usInvoerGeldig) NaPaginaWissel();
}

// Turns a request into a usable page number: -1 asks for the first valid page, INT32_MAX for the
// last, -2 for the current one. If only pages 1 and 3 of 0 to 3 are valid, these give 1 and 3 for
// the first two, and a request for page 2 falls back to 1. The result is -1 when no page is valid
// or when a check throws.
int32_t TKorSubForm::GeldigePagina(int32_t pagina) {
  try {
    int32_t n = AantalPaginas();
    auto eerste = [&]() -> int32_t {
      for (int32_t i = 0; i < n; ++i)
        if (PaginaGeldig(i)) return i;
      return -1;
    };
    if (pagina == -1) return eerste();
    if (pagina == INT32_MAX) {
      for (int32_t i = n - 1; i >= 0; --i)
        if (PaginaGeldig(i)) return i;
      return -1;
    }
    if (pagina == -2) pagina = huidigePagina_;
    if (pagina >= 0 && PaginaGeldig(pagina)) return pagina;
    return eerste();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in GeldigePagina: \r\n") + e.what());
    return -1;
  }
}

// Does not translate -1, -2 or INT32_MAX as GeldigePagina does. True says that the page is valid;
// ZetPagina may still ignore it because of UpdateStatus.
bool TKorSubForm::ZetGeldigePagina(int32_t pagina) {
  if (!PaginaGeldig(pagina)) return false;
  ZetPagina(pagina);
  return true;
}

TWinControl* TKorSubForm::ActieveControlHier() const {
  platform::TCustomForm* f = platform::GetParentForm(this);
  TWinControl* a = f ? f->ActiveControl() : ActiveControl();
  // Walks up the parents from the focused control, so the result is non-null only when the focus
  // lies on this subform or somewhere inside it.
  for (platform::TControl* c = a; c; c = c->Parent())
    if (c == this) return a;
  return nullptr;
}

bool TKorSubForm::VerlaatPagOk() {
  ZetFocusOpen(false);
  switch (UpdateStatus) {
    case usRust: {
      // The input is processed first, and MagPaginaVerlaten is asked only if that succeeds, so it
      // can count on processed values. Success sets usInvoerGeldig, which ZetPagina needs to
      // accept the next page.
      if (VerwerkInvoer() && MagPaginaVerlaten()) {
        UpdateStatus = usInvoerGeldig;
        if (auto* grid = dynamic_cast<IGebondenGrid*>(ActieveControlHier())) grid->GaNaarCel(0, 0);
        return true;
      }
      UpdateStatus = usNietVerlaten;
      UpdateScherm();
      // The move was refused, so the contents list is brought back in line with the page that is
      // still showing.
      if (TKorHoofdForm* h = HoofdVenster()) h->SynchroniseerToc();
      return false;
    }
    case usInvoerGeldig:
    case usNaarEerste:
    case usFocusBlijft:
    case usAangemaakt:
    case usSpeciaal: return true;
    default: UpdateStatus = usRust; return true;
  }
}

void TKorSubForm::DataGewijzigd() {
  if (UpdateStatus == usInvoerGeldig && huidigePagina_ >= 0 && huidigePagina_ < AantalPaginas()) {
    // A change that arrives between approval and the page switch is handled here, without the base
    // class, by rebuilding the variable list.
    UpdateStatus = usFocusBlijft;
    BouwVarList();
    return;
  }
  TKorChildForm::DataGewijzigd();
}

void TKorSubForm::VolgendePagina() {
  if (!VerlaatPagOk()) return;
  // Invalid pages are skipped. When none is left, the next subform takes over; without one the
  // status returns to usRust, because VerlaatPagOk may have left it on usInvoerGeldig and the next
  // attempt would then skip the input check.
  for (int32_t p = huidigePagina_ + 1; p < AantalPaginas(); ++p)
    if (ZetGeldigePagina(p)) return;
  TKorHoofdForm* h = HoofdVenster();
  if (h && h->HeeftVolgendeSubForm()) h->VolgendeSubForm();
  else UpdateStatus = usRust;
}

void TKorSubForm::VorigePagina() {
  if (!VerlaatPagOk()) return;
  for (int32_t p = huidigePagina_ - 1; p >= 0; --p)
    if (ZetGeldigePagina(p)) return;
  TKorHoofdForm* h = HoofdVenster();
  if (h && h->HeeftVorigeSubForm()) h->VorigeSubForm();
  else UpdateStatus = usRust;
}

// ---- Installing and starting ---------------------------------------------------------

void TKorSubForm::InstalleerInHouder(platform::TControl* houder) {
  TKorHoofdForm* h = HoofdVenster();
  if (auto* w = dynamic_cast<TWinControl*>(houder)) SetTabOrder(w->TabOrder());
  boek_ = nullptr;
  // Without a page book boek_ stays null, and the form counts as a single page named after itself.
  // This must be settled before VulPaginaLijst, which reads boek_.
  if (platform::TControl* c =
          ZoekControl(this, [](const platform::TControl* x) { return dynamic_cast<const IPaginaBoek*>(x) != nullptr; }))
    boek_ = dynamic_cast<IPaginaBoek*>(c);
  alleenLezen_ = false;
  PasInHouder(houder, h ? h->FormulierMinHoogte : Height(), h ? h->FormulierWijdte : Width());
  VulPaginaLijst();
  InitPaginaAdressen();
  WisPaginaNotities();
  ResetScherm();
  VervangJaarTokensInControls(this);
  RegistreerToc();
  if (h && !HuidigBestand.empty()) {
    try {
      NaOpenen();
    } catch (const EOpenFout&) {
      // A file that cannot be opened leaves an empty form and no current file name, so the
      // installation itself still completes.
      ResetScherm();
      HuidigBestand.clear();
    }
  }
}

void TKorSubForm::StartSubForm(int32_t pagina) {
  TKorHoofdForm* h = HoofdVenster();
  Show();
  if (FocusPut()) FocusPut()->SetEnabled(true);
  if (h && h->SwitchVanuitBoom) {
    // Coming from the tree, the special status is set before the page is opened, and the start
    // handler and the active tab are left alone.
    UpdateStatus = usSpeciaal;
  } else if (h) {
    if (h->OpSubFormGestart) h->OpSubFormGestart(h->TocLijst.get(), subFormIndex_);
    if (h->Koptekst) {
      std::string tab;
      GeefTabNaam(tab);
      h->Koptekst->ZetActieveTab(tab);
    }
  }
  BijActiveren();
  SetColor(KleurAchtergrond);
  if (!ZetGeldigePagina(pagina))
    throw EOngeldigePagina("Kon SubForm niet starten.. geen geldige pagina (PagNr = " + IntNaarStr(pagina) +
                           ") gevonden");
}

void TKorSubForm::Verlaatsubform() {
  NaVulVarList();
  Hide();
}

void TKorSubForm::FocusStartItem() {
  if (StartItem) FocusRichting = FocusVooruit;
}

void TKorSubForm::ZetAlleenLezen(bool aan) {
  if (aan == alleenLezen_) return;
  alleenLezen_ = aan;
  ZetAlleenLezenInControls(this, aan);
  TKorHoofdForm* h = HoofdVenster();
  // The colour scheme belongs to the whole main window, so only the subform now in front may
  // change it.
  if (h && h->HuidigeSubForm == this) h->ZetKleurSchema(aan ? 'R' : h->VoorkeurKleurSchema);
}

void TKorSubForm::GeefTabNaam(std::string& tekst) { tekst = MetSpaties(Name()); }

void TKorSubForm::VoegTabToe(platform::TStringList& lijst) {
  std::string tekst;
  GeefTabNaam(tekst);
  lijst.Add(Enabled() ? tekst : "#" + tekst);
}

// ---- Contents --------------------------------------------------------------------------

void TKorSubForm::VulTocLijst() {
  eigenToc_.Clear();
  TTocRec eigen;
  eigen.Titel = MetSpaties(Name());
  eigen.Niveau = 1;
  // Page -1 marks a heading without a page of its own; the contents navigation skips it or treats
  // it as a boundary.
  eigen.Pagina = -1;
  eigenToc_.VoegToe(eigen);
  for (int i = 0; i < paginaLijst_.Count(); ++i) {
    std::string titel = Trim(MetSpaties(paginaLijst_[i]));
    // An unnamed page gets no entry, but the others keep their real index: names "A_1", "" and "B"
    // give "A 1" with page 0 and "B" with page 2.
    if (titel.empty()) continue;
    TTocRec p;
    p.Titel = titel;
    p.Niveau = 2;
    p.Pagina = i;
    p.Adres = i < paginaAdressen_.Count() ? paginaAdressen_[i] : std::string();
    eigenToc_.VoegToe(p);
  }
}

void TKorSubForm::RegistreerToc() {
  VulTocLijst();
  TKorHoofdForm* h = HoofdVenster();
  subFormIndex_ = -1;
  if (!h) return;
  std::string naam = MetSpaties(Name());
  for (size_t i = 0; i < h->SubFormNamen.size(); ++i)
    if (HoofdLetters(h->SubFormNamen[i].first) == HoofdLetters(naam)) {
      subFormIndex_ = static_cast<int32_t>(i);
      break;
    }
  for (int i = 0; i < eigenToc_.Count(); ++i) h->VoegTocToe(*eigenToc_.GetTocRec(i), subFormIndex_);
}

void TKorSubForm::VolgendeTocItem() {
  if (!VerlaatPagOk()) return;
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->TocLijst) return;
  TTocRec* huidig = h->TocLijst->GetTocRec(h->HuidigeToc);
  if (!huidig) return;
  for (int i = h->HuidigeToc + 1; i < h->TocLijst->Count(); ++i) {
    TTocRec* r = h->TocLijst->GetTocRec(i);
    // Looks for the next real page at the same level or higher up, so deeper entries and headings
    // are passed over. From level 2, an entry at level 3 is skipped.
    if (r->Niveau <= huidig->Niveau && r->Pagina != -1) {
      h->GaNaarToc(r);
      return;
    }
  }
}

void TKorSubForm::VorigeTocItem() {
  if (!VerlaatPagOk()) return;
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->TocLijst) return;
  TTocRec* huidig = h->TocLijst->GetTocRec(h->HuidigeToc);
  if (!huidig) return;
  for (int i = h->HuidigeToc - 1; i >= 0; --i) {
    TTocRec* r = h->TocLijst->GetTocRec(i);
    if (r->Niveau <= huidig->Niveau && r->Pagina != -1) {
      h->GaNaarToc(r);
      return;
    }
  }
}

void TKorSubForm::Escape() {
  if (!VerlaatPagOk()) return;
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->TocLijst) return;
  TTocRec* huidig = h->TocLijst->GetTocRec(h->HuidigeToc);
  if (!huidig) return;
  for (int i = h->HuidigeToc - 1; i >= 0; --i) {
    TTocRec* r = h->TocLijst->GetTocRec(i);
    // Searches back past pages at the same or a deeper level until it meets a heading or a page at
    // a higher level. Take a heading at 0 and pages of one level at 1, 2 and 3: from 3 the search
    // stops at 0 and goes to entry 1, the first page below the heading. From 1 the heading lies
    // directly above, so BovensteNiveau is called.
    if (r->Niveau >= huidig->Niveau && r->Pagina != -1) continue;
    if (r->Pagina != -1) {
      h->GaNaarToc(r);
    } else if (i == h->HuidigeToc - 1) {
      BovensteNiveau();
    } else if (TTocRec* na = h->TocLijst->GetTocRec(i + 1)) {
      h->GaNaarToc(na);
    }
    return;
  }
}

void TKorSubForm::VorigeSubForm() {
  TKorHoofdForm* h = HoofdVenster();
  if (h && h->HeeftVorigeSubForm()) h->VorigeSubForm();
}

void TKorSubForm::VolgendeSubForm() {
  TKorHoofdForm* h = HoofdVenster();
  if (h && h->HeeftVolgendeSubForm()) h->VolgendeSubForm();
}

// ---- Warnings, page status, notes -----------------------------------------------------

void TKorSubForm::VerwerkWaarschuwingen() {
  TKorHoofdForm* h = HoofdVenster();
  if (!h) {
    Ververs();
    return;
  }
  // Old warnings and the levels in the contents are cleared before collecting, or results of an
  // earlier round would linger. The page markings are added after the collecting, and the main
  // window processes the list only when it is complete.
  h->PaginaWaarschuwingen->Wis();
  if (h->TocLijst)
    for (int i = 0; i < h->TocLijst->Count(); ++i) {
      h->TocLijst->GetTocRec(i)->PaginaNiveau = 0;
      h->TocLijst->GetTocRec(i)->ItemNiveau = 0;
    }
  h->VerzamelWaarschuwingen();
  Ververs();
  for (int i = 0; i < h->PaginaMarkeringen->Count(); ++i) {
    TWaarschuwing* m = h->PaginaMarkeringen->GetWaarschuwing(i);
    h->PaginaWaarschuwingen->VoegToe(m->Niveau, m->Tekst, m->TocNr, m->PaginaNaam, m->ItemNr, 1, m->HelpOnderwerp);
  }
  h->VerwerkWaarschuwingen();
  h->Gebeurtenis(0, 0);
}

void TKorSubForm::ToonPaginaStatus() {
  ToonNotitieKnop();
  TKorHoofdForm* h = HoofdVenster();
  if (h) {
    h->ToonWaarschuwingKnop(0);
    if (h->OpActieStatus) h->OpActieStatus();
    h->ZetKleurSchema(IsAlleenLezen() ? 'R' : h->VoorkeurKleurSchema);
  }
  NaToonPagina();
}

void TKorSubForm::ToonNotitieKnop() {
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->NotitieKnop) return;
  platform::TStringList regels;
  bool heeft = GeefPaginaNotitie(huidigePagina_, regels);
  if (heeft) {
    platform::TWinControl* pagina = GeefPaginaHouder();
    // The main window has one note button, which moves to whichever page has a note. With a page
    // 300 wide and a button of 24, a left position of 400 becomes 276; a page narrower than the
    // button gives 0.
    h->NotitieKnop->SetParent(pagina);
    // Inside the page it now lies on.
    const int rechts = pagina->ClientWidth() - h->NotitieKnop->Width();
    if (h->NotitieKnop->Left() > rechts) h->NotitieKnop->SetLeft(std::max(0, rechts));
  }
  h->NotitieKnop->SetVisible(heeft);
}

void TKorSubForm::ZetPaginaNotitie(const platform::TStringList& regels) {
  if (huidigePagina_ < 0 || huidigePagina_ >= AantalPaginas()) return;
  auto& notitie = notities_[static_cast<size_t>(huidigePagina_)];
  if (AlleenSpaties(regels)) {
    notitie.reset();
  } else if (!notitie || notitie->Text() != regels.Text()) {
    if (!notitie) notitie = std::make_unique<platform::TStringList>();
    notitie->Clear();
    notitie->AddStrings(regels);
    // Reached only when the text differs, so storing the same note again does not mark the file as
    // changed.
    BestandGewijzigd = true;
  }
  ToonNotitieKnop();
}

bool TKorSubForm::GeefPaginaNotitie(int32_t pagina, platform::TStringList& regels) const {
  // Cleared first, so the caller gets an empty list whenever the result is false.
  regels.Clear();
  if (pagina < 0 || pagina >= static_cast<int32_t>(notities_.size())) return false;
  const auto& notitie = notities_[static_cast<size_t>(pagina)];
  if (!notitie) return false;
  regels.AddStrings(*notitie);
  return true;
}

bool TKorSubForm::GeefPaginaNotitieOpNaam(const std::string& paginaNaam, platform::TStringList& regels) const {
  for (int i = 0; i < paginaLijst_.Count(); ++i)
    if (HoofdLetters(paginaLijst_[i]) == HoofdLetters(paginaNaam)) return GeefPaginaNotitie(i, regels);
  regels.Clear();
  return false;
}

void TKorSubForm::WisPaginaNotities() {
  for (auto& n : notities_) n.reset();
}

// Attaches a note as given, without setting BestandGewijzigd and without dropping blank text as
// ZetPaginaNotitie does. A page number out of range is ignored.
void TKorSubForm::KoppelPaginaNotitie(int32_t pagina, const platform::TStringList& regels) {
  if (pagina < 0 || pagina >= static_cast<int32_t>(notities_.size())) return;
  auto notitie = std::make_unique<platform::TStringList>();
  notitie->AddStrings(regels);
  notities_[static_cast<size_t>(pagina)] = std::move(notitie);
  if (pagina == huidigePagina_) ToonNotitieKnop();
}

void TKorSubForm::VulVarList() {
  if (TKorHoofdForm* h = HoofdVenster()) HuidigKorForm = h;
  else HuidigKorForm = this;
  if (VarList) VarList->Reset();
}

// ---- Focus and activation --------------------------------------------------------------

void TKorSubForm::SetFocus() {
  TKorChildForm::SetFocus();
  // Waiting messages are handled first, so a focus change still under way counts before the check
  // below. Only if no control on this form has the focus is WM_PLAATSFOCUS sent.
  platform::Application().ProcessMessages();
  if (!ActieveControlHier()) {
    SetTeFocussenControl(nullptr);
    ZetFocusOpen(true);
    platform::SendMessage(Handle(), WM_PLAATSFOCUS, 0, 0);
  }
}

void TKorSubForm::DoApplicationActivate() {
  // The key release may have gone to another application; without this reset the first key after
  // returning would be swallowed as a repeat.
  ToetsHerhaling = false;
  try {
    TKorHoofdForm* h = HoofdVenster();
    try {
      if (h && (!h->Visible() || !Visible())) {
        h->Show();
        Show();
        platform::Application().ProcessMessages();
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout in DoApplicationActivate - show form: \r\n") + e.what());
    }
    try {
      if (h && h->WindowState() == platform::wsMinimized) {
        h->SetWindowState(platform::wsNormal);
        platform::Application().ProcessMessages();
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout in DoApplicationActivate - restore: \r\n") + e.what());
    }
    TWinControl* onthouden = nullptr;
    int32_t kol = 0, rij = 0;
    try {
      if (h && HuidigKorForm == h && !h->ActieveDialoog) {
        // The focused control and its grid cell are noted before initzelfstandig and put back
        // after the messages are handled. Each step has its own try block, so a failure is
        // reported and the later steps still run.
        onthouden = platform::Screen().ActiveControl();
        if (auto* g = dynamic_cast<IGebondenGrid*>(onthouden)) g->HuidigeCel(kol, rij);
        initzelfstandig();
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout in DoApplicationActivate - initzelfstandig: \r\n") + e.what());
    }
    platform::Application().ProcessMessages();
    try {
      if (onthouden && onthouden->CanFocus()) {
        if (auto* g = dynamic_cast<IGebondenGrid*>(onthouden)) g->GaNaarCel(kol, rij);
        onthouden->SetFocus();
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout in DoApplicationActivate - Setfocus: \r\n") + e.what());
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in DoApplicationActivate: \r\n") + e.what());
  }
}

// ---- Printing --------------------------------------------------------------------------

void TKorSubForm::DrukBitmapAf(const platform::TBitmap& beeld) {
  BezigeCursor bezig;
  int pb = 0, ph = 0;
  try {
    platform::PrinterPaginaMaat(pb, ph);
  } catch (const std::exception&) {
    // Whatever goes wrong while asking for the page size reaches the caller as one kind of error,
    // EKorFouten.
    throw EKorFouten("Fout bij Afdrukken");
  }
  DrukBitmapAfOp(beeld, 0, 0, AfdrukSchaal(pb, ph, beeld.Width(), beeld.Height(), 100));
}

void TKorSubForm::AfdrukkenScherm() {
  if (Width() <= 0 || Height() <= 0) return;
  platform::TBitmap beeld(Width(), Height());
  PaintTo(beeld.Canvas(), 0, 0);
  DrukBitmapAf(beeld);
}

void TKorSubForm::ToetsF8() {
  if (TKorHoofdForm* h = HoofdVenster()) h->Notitie();
}

// ---- Keys ------------------------------------------------------------------------------

void TKorSubForm::KeyDown(uint16_t& key, TShiftState shift) {
  bool alleenWissel = key == platform::VK_SHIFT || key == platform::VK_CONTROL || key == platform::VK_MENU;
  // A second key press without a release in between is dropped, which stops auto-repeat. Shift,
  // Ctrl and Alt do not set the flag, or Ctrl followed by Tab would lose the Tab.
  if (ToetsHerhaling) {
    key = 0;
    return;
  }
  if (!alleenWissel) ToetsHerhaling = true;
  PaginaToets(key, shift);
  if (key != 0) TKorChildForm::KeyDown(key, shift);
}

void TKorSubForm::KeyUp(uint16_t& key, TShiftState shift) {
  ToetsHerhaling = false;
  TKorChildForm::KeyUp(key, shift);
}

void TKorSubForm::PaginaToets(uint16_t& key, TShiftState shift) {
  using namespace platform;
  // Function keys can save, open or print, so what was typed in the active control is processed
  // before they act.
  if (key >= VK_F1 && key <= VK_F12) VerwerkActieveControl();
  TKorHoofdForm* h = HoofdVenster();
  // Other bits, such as mouse buttons, are masked out so that the switch can compare exact
  // combinations.
  const TShiftState s = shift & (ssShift | ssAlt | ssCtrl);
  switch (s) {
    case 0:
      switch (key) {
        case VK_ESCAPE: Escape(); break;
        case VK_PRIOR: VorigePagina(); break;
        case VK_NEXT: VolgendePagina(); break;
        // Zeroing the key keeps it from the base class, since KeyDown passes on only a key that is
        // not 0.
        case VK_F1: key = 0; break;
        case VK_F2: ToetsF2(); break;
        case VK_F3: ToetsF3(); break;
        case VK_F4: ToetsF4(); break;
        case VK_F5: TKorBasisForm::Rekenmachine(); break;
        case VK_F6: ToetsF6(); break;
        case VK_F7: ToetsF7(); break;
        case VK_F8: ToetsF8(); break;
        case VK_F9: ToetsF9(); break;
        case VK_F11: ToetsF11(); break;
        case VK_F12:
          if (h) h->OpslaanAls();
          break;
        default: break;
      }
      break;
    case ssShift:
      if (key == VK_F5) ShiftF5();
      else if (key == VK_F12 && h) h->Opslaan();
      break;
    case ssAlt:
      switch (key) {
        case VK_PRIOR: VorigeSubForm(); break;
        case VK_NEXT: VolgendeSubForm(); break;
        case VK_LEFT:
          if (h) h->Terug();
          break;
        case VK_RIGHT:
          if (h) h->Verder();
          break;
        case VK_F12:
          if (h) AfdrukScherm(h);
          break;
        default: break;
      }
      break;
    case ssCtrl:
      switch (key) {
        case VK_TAB:
          VolgendeTocItem();
          key = 0;
          break;
        case VK_PRIOR: VorigeTocItem(); break;
        case VK_NEXT: VolgendeTocItem(); break;
        case VK_F12:
          if (h) h->Openen();
          break;
        default: break;
      }
      break;
    case ssShift | ssCtrl:
      switch (key) {
        case VK_TAB:
          VorigeTocItem();
          key = 0;
          break;
        case VK_F5: ToonDebugHoofd(); break;
        case VK_F12:
          if (h) h->Afdrukken();
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// ---- Messages --------------------------------------------------------------------------

void TKorSubForm::WndProc(platform::TMessage& m) {
  switch (m.Msg) {
    case WM_ONTGRENDEL: OntgrendelScherm(this); return;
    case WM_CALCLABELACTIE: {
      // LParam carries a pointer to the sender's record, which must stay valid during the call; a
      // null pointer gives result 0.
      auto* rec = reinterpret_cast<TCalcLabelActieRec*>(m.LParam);
      m.Result = rec ? CalcLabelActie(rec->Label, rec->Waarde, rec->Soort) : 0;
      return;
    }
    default: TKorChildForm::WndProc(m);
  }
}
