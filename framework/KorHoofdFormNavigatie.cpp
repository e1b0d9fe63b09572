// The main window's subforms, contents, history, dialogs and the routing of
// keys and edit commands to the focused window.
#include <algorithm>
#include <climits>
#include <exception>

#include "framework/GebondenControls.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/Help.h"

using platform::TWinControl;

namespace {

// Registered names are kept with blanks, component names with underscores. This and
// MetOnderstrepen convert between the two, and lookups by Name() depend on it.
std::string MetSpaties(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

std::string MetOnderstrepen(std::string s) {
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

// Shows the busy cursor for the length of a scope. The destructor also runs on an early return or
// an exception, and it sets crDefault rather than whatever cursor was there before.
struct BezigeCursor {
  BezigeCursor() { platform::Screen().SetCursor(platform::crBezig); }
  ~BezigeCursor() { platform::Screen().SetCursor(platform::crDefault); }
};

// The control that has the keyboard focus, application-wide.
TWinControl* ControlMetFocus() { return platform::Screen().ActiveControl(); }

}  // namespace

// ---- Registration and creation -----------------------------------------------------------

void TKorHoofdForm::RegistreerSubForm(const std::string& naam, std::function<TKorSubForm*(platform::TComponent*)> klasse) {
  // The order of registration matters: VolgendeSubForm and VorigeSubForm walk through it,
  // StartEersteSubForm takes the front one, and GaNaarToc uses the SubFormIndex of a contents
  // entry as an index in this list.
  auto* rec = new TsfParamRec;
  rec->Houder = FormulierPaneel;
  rec->SubFormKlasse = std::move(klasse);
  SubFormNamen.push_back({MetSpaties(naam), rec});
}

// Returns the index of the new entry in SubForms, or -1 when the name is not registered, has no
// creator function or the creator gives null. The comparison is exact, so the name must have
// blanks and the same case as the registration.
int32_t TKorHoofdForm::CreateSubForm(const std::string& naam) {
  LogOpstart("TKorHoofdForm.CreateSubForm: " + naam);
  BezigeCursor bezig;
  TsfParamRec* rec = nullptr;
  for (const auto& [n, r] : SubFormNamen)
    if (n == naam) rec = r;
  if (!rec || !rec->SubFormKlasse) return -1;
  TKorSubForm* sub = rec->SubFormKlasse(this);
  if (!sub) return -1;
  // Has to come before VoorzieVanNotities, which finds the subform by its name in SubForms;
  // otherwise its waiting notes would be passed over.
  SubForms.push_back({naam, sub});
  sub->SetName(MetOnderstrepen(naam));
  sub->InstalleerInHouder(rec->Houder);
  VoorzieVanNotities(naam);
  return static_cast<int32_t>(SubForms.size()) - 1;
}

// Call this after the subforms have been created: only those already in SubForms add their tabs,
// in order of creation.
void TKorHoofdForm::CreateTabSet() {
  LogOpstart("TKorHoofdForm.CreateTabSet");
  platform::TStringList tabs;
  for (const auto& [naam, sub] : SubForms)
    if (sub) sub->VoegTabToe(tabs);
  if (Koptekst) Koptekst->ZetTabs(&tabs);
}

// ---- The subform switch ------------------------------------------------------------------

bool TKorHoofdForm::ActiveerSubForm(const std::string& naam, const std::string& paginaNaam, int32_t pagina) {
  bool gestart = false;
  try {
    // The page now on screen may refuse to be left; at this point nothing has changed yet.
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
    TKorSubForm* sub = GeefSubForm(naam);
    if (!sub) throw EKorFouten("Subform is niet aanwezig: " + naam);
    int32_t start = 0;
    // The number has two meanings. With a page name, the name decides the page and the number is
    // passed on as start parameter: a name plus 7 opens the named page with start 7. Without a
    // name, the number is the page and the subform supplies its own start parameter.
    if (!paginaNaam.empty()) {
      start = pagina;
      pagina = sub->PaginaLijst().IndexOf(paginaNaam);
    } else {
      start = sub->GeefStartParameter();
    }
    // Callers pass -1 or INT32_MAX as well as real page numbers, so the number must go through
    // GeldigePagina before use. A negative result stops the switch while the old subform is still
    // current.
    pagina = sub->GeldigePagina(pagina);
    if (pagina < 0) return false;
    // These steps run only when another subform takes over, not for a page change within the same
    // one. Each has its own try, so an error in one is reported and the switch still goes on.
    if (HuidigeSubForm && HuidigeSubForm != sub) {
      try {
        HuidigeSubForm->Verlaatsubform();
      } catch (const std::exception& e) {
        MeldFout(std::string("Verlaatsubform: ") + e.what());
      }
      try {
        Calchoofdform();
      } catch (const std::exception& e) {
        MeldFout(std::string("Calchoofdform: ") + e.what());
      }
    }
    HuidigeSubForm = sub;
    try {
      if (sub->VerlaatPagOk()) {
        sub->ZetStartParameter(start);
        try {
          sub->StartSubForm(pagina);
        } catch (const std::exception& e) {
          MeldFout(std::string("StartSubForm: ") + e.what());
        }
        // Also reached when StartSubForm threw, as that error has already been reported; the
        // result therefore says that the start was attempted.
        gestart = true;
        // A modal dialog would otherwise stay over the new subform. The modal result asks it to
        // close, and processing the messages gives it the chance to act on that.
        if (ActieveDialoog && ActieveDialoog->Modaal()) {
          ActieveDialoog->SetModalResult(platform::mrOk);
          try {
            platform::Application().ProcessMessages();
          } catch (const std::exception& e) {
            MeldFout(std::string("Application.ProcessMessages: ") + e.what());
          }
        }
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("VerlaatPagOk: ") + e.what());
    }
  } catch (const std::exception& e) {
    // OK goes back to the first subform, Abort leaves things as they are. StartEersteSubForm comes
    // through this method again, so if the first subform fails too, the question returns and each
    // new attempt needs another OK.
    if (ErrorMessage(std::string("Fout bij aktiveren subform:\r\n\r\n") + e.what(), platform::mtError,
                     platform::Knoppen({platform::mbOK, platform::mbAbort}), 0, 0) == platform::mrOk)
      StartEersteSubForm();
  }
  return gestart;
}

void TKorHoofdForm::StartEersteSubForm() {
  if (!SubFormNamen.empty()) ActiveerSubForm(SubFormNamen.front().first, "", -1);
}

void TKorHoofdForm::TabKlik(const std::string& naam) { ActiveerSubForm(naam, "", -1); }

namespace {

// The index of the current subform among the registrations; -1 when none.
int RegistratieVan(const TKorHoofdForm& h) {
  if (!h.HuidigeSubForm) return -1;
  // CreateSubForm gave the subform a name with underscores, so it is turned back to blanks before
  // it is compared, without regard to case, with the registrations.
  std::string naam = HoofdLetters(MetSpaties(h.HuidigeSubForm->Name()));
  for (size_t i = 0; i < h.SubFormNamen.size(); ++i)
    if (HoofdLetters(h.SubFormNamen[i].first) == naam) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Goes round: with three registrations, index 2 becomes 3 and then 0. With no current subform
// RegistratieVan gives -1, so the first one is started.
void TKorHoofdForm::VolgendeSubForm() {
  if (SubFormNamen.empty()) return;
  int i = RegistratieVan(*this) + 1;
  if (i >= static_cast<int>(SubFormNamen.size())) i = 0;
  ActiveerSubForm(SubFormNamen[static_cast<size_t>(i)].first, "", -1);
}

// Goes round the other way: index 0 becomes -1 and then the last one, and so does -2 when nothing
// is current. INT32_MAX asks for a page beyond the end and leaves the choice of a valid one to
// GeldigePagina.
void TKorHoofdForm::VorigeSubForm() {
  if (SubFormNamen.empty()) return;
  int i = RegistratieVan(*this) - 1;
  if (i < 0) i = static_cast<int>(SubFormNamen.size()) - 1;
  ActiveerSubForm(SubFormNamen[static_cast<size_t>(i)].first, "", INT32_MAX);
}

// Unlike VorigeSubForm this does not go round: at registration 0 the answer is no. A current
// subform that is not registered has index -1 and so gives yes.
bool TKorHoofdForm::HeeftVorigeSubForm() { return HuidigeSubForm && RegistratieVan(*this) != 0; }

// At the last registration the answer is no, although VolgendeSubForm would go on to the first: of
// three registrations, index 2 equals 3 - 1.
bool TKorHoofdForm::HeeftVolgendeSubForm() {
  return HuidigeSubForm && RegistratieVan(*this) != static_cast<int>(SubFormNamen.size()) - 1;
}

// Another subform before this one is enough. Only within the first subform are the lower pages
// searched for one that is valid, since invalid pages are passed over.
bool TKorHoofdForm::HeeftVorigePagina() {
  if (HeeftVorigeSubForm()) return true;
  if (!HuidigeSubForm) return false;
  for (int32_t p = HuidigeSubForm->HuidigePagina() - 1; p >= 0; --p)
    if (HuidigeSubForm->PaginaGeldig(p)) return true;
  return false;
}

bool TKorHoofdForm::HeeftVolgendePagina() {
  if (HeeftVolgendeSubForm()) return true;
  if (!HuidigeSubForm) return false;
  for (int32_t p = HuidigeSubForm->HuidigePagina() + 1; p < HuidigeSubForm->AantalPaginas(); ++p)
    if (HuidigeSubForm->PaginaGeldig(p)) return true;
  return false;
}

// Takes the first that applies: the holder of the current subform, the panel of the first
// registration when nothing is current, the holder of the first created subform when nothing is
// registered, and else the main window itself. The result is therefore not null.
TWinControl* TKorHoofdForm::GeefSubFormHouder() {
  if (HuidigeSubForm) {
    if (auto* w = dynamic_cast<TWinControl*>(HuidigeSubForm->Houder())) return w;
  }
  if (!HuidigeSubForm && !SubFormNamen.empty() && SubFormNamen.front().second->Houder)
    return SubFormNamen.front().second->Houder;
  if (SubFormNamen.empty() && !SubForms.empty() && SubForms.front().second)
    if (auto* w = dynamic_cast<TWinControl*>(SubForms.front().second->Houder())) return w;
  return this;
}

void TKorHoofdForm::HerbouwHuidigeSubForm(bool focusBlijft) {
  if (HuidigeSubForm) HuidigeSubForm->HerbouwScherm(!focusBlijft);
}

// ---- Contents ------------------------------------------------------------------------------

void TKorHoofdForm::VoegTocToe(TTocRec& rec, int32_t subFormIndex) {
  // Entries must arrive in reading order, as TocPad1 to TocPad5 remember the last title of each
  // level. Level 1 "A", level 2 "B" and level 2 "C" give the paths "\A", "\A\B" and "\A\C".
  rec.SubFormIndex = subFormIndex;
  std::string* paden[] = {&TocPad1, &TocPad2, &TocPad3, &TocPad4, &TocPad5};
  if (rec.Niveau >= 1 && rec.Niveau <= 5) {
    *paden[rec.Niveau - 1] = "\\" + rec.Titel;
    std::string pad;
    for (int n = 0; n < rec.Niveau; ++n) pad += *paden[n];
    // An entry without a page is only a heading: its title counts in the paths of the entries
    // below it, but its own path stays empty.
    rec.Pad = rec.Pagina >= 0 ? pad : std::string();
  }
  // When the entry has a copy, the copy goes into the list instead, so it needs the index and path
  // worked out here.
  TTocRec* doel = rec.Kopie ? rec.Kopie : &rec;
  if (doel != &rec) {
    doel->SubFormIndex = rec.SubFormIndex;
    doel->Pad = rec.Pad;
  }
  TocLijst->Add(doel);
}

// Brings the contents in line with the page and item now on screen. The first entry that matches
// subform, page and item wins; when none does, HuidigeToc keeps its old value.
void TKorHoofdForm::SynchroniseerToc() {
  if (!TocLijst || !HuidigeSubForm) return;
  const int32_t sub = HuidigeSubForm->SubFormIndex();
  const int32_t pagina = HuidigeSubForm->HuidigePagina();
  const int32_t item = HuidigeSubForm->StartItem;
  auto past = [&](const TTocRec* r) { return r && r->SubFormIndex == sub && r->Pagina == pagina && r->Item == item; };
  // When the current entry already matches, nothing is passed on. Repeated calls for the same page
  // thus do not reach the callback, the header or the history.
  if (past(TocLijst->GetTocRec(HuidigeToc))) return;
  for (int i = 0; i < TocLijst->Count(); ++i) {
    TTocRec* r = TocLijst->GetTocRec(i);
    if (!past(r)) continue;
    HuidigeToc = i;
    if (OpTocWissel) OpTocWissel(i);
    if (Koptekst) {
      std::string pad, tab;
      GeefTocTitel(pad);
      Koptekst->ZetKruimelpad(pad);
      HuidigeSubForm->GeefTabNaam(tab);
      Koptekst->ZetActieveTab(tab);
    }
    TTocGeschiedenis(*TerugLijst, *VerderLijst).Bezocht(r);
    return;
  }
}

void TKorHoofdForm::GeefTocTitel(std::string& pad) {
  const TTocRec* r = TocLijst ? TocLijst->GetTocRec(HuidigeToc) : nullptr;
  pad = r ? r->Pad : std::string();
}

// Returns false for a null entry, a subform index outside the registrations or a refused switch.
// The item is set after the switch, on the subform that has then become current; below 1 it means
// that the entry points to no item.
bool TKorHoofdForm::GaNaarToc(TTocRec* rec) {
  if (!rec || rec->SubFormIndex < 0 || rec->SubFormIndex >= static_cast<int32_t>(SubFormNamen.size())) return false;
  if (!ActiveerSubForm(SubFormNamen[static_cast<size_t>(rec->SubFormIndex)].first, "", rec->Pagina)) return false;
  if (HuidigeSubForm) {
    if (rec->Item < 1) {
      HuidigeSubForm->StartItem = 0;
    } else {
      HuidigeSubForm->StartItem = rec->Item;
      HuidigeSubForm->FocusStartItem();
    }
  }
  return true;
}

void TKorHoofdForm::GaNaarTocIndex(int32_t index) {
  if (TocLijst) GaNaarToc(TocLijst->GetTocRec(index));
}

void TKorHoofdForm::GaNaarTocNr(int32_t tocNr) {
  if (tocNr != HuidigeToc) GaNaarTocIndex(tocNr);
}

// Expects TocLijst to exist, as does ZoekTocOpSleutel; neither tests for it.
bool TKorHoofdForm::ZoekTocOpTitel(const std::string& tekst, int32_t& index) {
  return ::ZoekTocOpPad(*TocLijst, tekst, index);
}

bool TKorHoofdForm::ZoekTocOpSleutel(const std::string& tekst, int32_t& index) {
  // The leading colons are needed: without them the name would mean this member and not the free
  // function.
  return ::ZoekTocOpSleutel(*TocLijst, tekst, index);
}

// The key is tried only when the path gives no hit, so a title match comes first. Text of blanks
// only is ignored.
void TKorHoofdForm::ZoekToc(const std::string& tekst) {
  if (Trim(tekst).empty()) return;
  int32_t index = -1;
  if (ZoekTocOpTitel(tekst, index) || ZoekTocOpSleutel(tekst, index)) GaNaarTocIndex(index);
}

// An empty address only asks whether the current page may be left, and a single backslash starts
// the first subform. Any other text must be found by ZoekTocOpTitel, otherwise the result is
// false.
bool TKorHoofdForm::GaNaarAdres(const std::string& adres) {
  if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
  if (adres.empty()) return true;
  if (adres == "\\") {
    StartEersteSubForm();
    return true;
  }
  int32_t index = -1;
  if (!ZoekTocOpTitel(adres, index)) return false;
  // Arriving is not enough: the contents must also stand on the entry that was found, so ending up
  // on another page counts as a failure.
  return GaNaarToc(TocLijst->GetTocRec(index)) && HuidigeToc == index;
}

// A null target means there is nowhere to go back to. When the target exists but cannot be
// reached, Herstel is called so that the two history lists do not record a step that was not made.
// Verder works the same way in the other direction.
void TKorHoofdForm::Terug() {
  TTocGeschiedenis geschiedenis(*TerugLijst, *VerderLijst);
  TTocRec* doel = geschiedenis.BeginTerug();
  if (doel && !GaNaarToc(doel)) geschiedenis.Herstel();
}

void TKorHoofdForm::Verder() {
  TTocGeschiedenis geschiedenis(*TerugLijst, *VerderLijst);
  TTocRec* doel = geschiedenis.BeginVerder();
  if (doel && !GaNaarToc(doel)) geschiedenis.Herstel();
}

// ---- Dialogs over the main window ------------------------------------------------------

bool TKorHoofdForm::ActiveerDialoog(TKorDlgForm*& dialoog,
                                    const std::function<TKorDlgForm*(platform::TComponent*)>& klasse, bool modaal,
                                    void* data) {
  if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
  // The variable belongs to the caller and keeps the dialog, so klasse is called only while it is
  // null and a later call shows the same dialog again.
  if (!dialoog) {
    BezigeCursor bezig;
    dialoog = klasse(this);
  }
  if (!dialoog) return false;
  dialoog->ZetGestart(this, modaal, data);
  if (modaal) dialoog->ShowModal();
  else dialoog->Show();
  return true;
}

bool TKorHoofdForm::ActiveerDialoogZonderData(TKorDlgForm*& dialoog,
                                              const std::function<TKorDlgForm*(platform::TComponent*)>& klasse,
                                              bool modaal) {
  return ActiveerDialoog(dialoog, klasse, modaal, nullptr);
}

// Makes a new dialog for every call and frees it afterwards, unlike ActiveerDialoog. The result is
// 0 when the page may not be left or no dialog was made; otherwise it is the modal result.
int TKorHoofdForm::DoeModaleDialoogMet(const std::function<TKorDlgForm*(platform::TComponent*)>& klasse,
                                       const std::function<void(TKorDlgForm*)>& zet, void* data) {
  if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return 0;
  TKorDlgForm* d = nullptr;
  // Cleans up on every way out, exceptions included. It holds a reference to d, so it sees the
  // dialog that is assigned later. The caller's pointer is set to null before the dialog is freed,
  // so that it does not point to a freed object.
  struct Opruimen {
    TKorDlgForm*& d;
    const std::function<void(TKorDlgForm*)>& zet;
    ~Opruimen() {
      zet(nullptr);
      platform::FreeAndNil(d);
    }
  } opruimen{d, zet};
  {
    // The inner block ends before ShowModal, which gives the user the normal cursor while the
    // dialog is open.
    BezigeCursor bezig;
    d = klasse(this);
    zet(d);
    if (!d) return 0;
    d->ZetGestart(this, true, data);
  }
  int resultaat = d->ShowModal();
  platform::Application().ProcessMessages();
  return resultaat;
}

// With nothing active, a dialog starts a new round and clears the page to go to. While one is
// active, another dialog simply takes its place, and null means closing, which goes through
// SluitDialogen. Null with nothing active changes nothing.
void TKorHoofdForm::RegistreerActieveDialoog(TKorDlgForm* dialoog) {
  if (!ActieveDialoog && dialoog) {
    PaginaNaDialoog = -1;
    ActieveDialoog = dialoog;
    if (InfoBalk) InfoBalk->ZetSpeciaal("Esc - sluit venster");
  } else if (!ActieveDialoog || dialoog) {
    ActieveDialoog = dialoog;
  } else {
    SluitDialogen();
  }
}

void TKorHoofdForm::SluitDialogen() {
  // A child dialog that will not close stops everything here, and ActieveDialoog stays set.
  if (!HuidigeSubForm || !ActieveDialoog || !ActieveDialoog->SluitKindDialogen()) return;
  ActieveDialoog = nullptr;
  if (InfoBalk) InfoBalk->ZetSpeciaal("");
  HuidigeSubForm->BijActiveren();
  // PaginaNaDialoog is the page to go to after the dialog, with -1 for none. When it is -1 or the
  // page already shown, passing on the changed data is enough; otherwise the page is switched and
  // the field goes back to -1.
  if (PaginaNaDialoog == -1 || PaginaNaDialoog == HuidigeSubForm->HuidigePagina()) {
    HuidigeSubForm->DataGewijzigd();
  } else {
    HuidigeSubForm->ZetGeldigePagina(PaginaNaDialoog);
    PaginaNaDialoog = -1;
  }
}

void TKorHoofdForm::HeractiveerNaDialoog() {
  if (ActieveDialoog) {
    SluitDialogen();
  } else if (HuidigeSubForm && platform::Application().MainForm()) {
    HuidigeSubForm->Show();
    if (HuidigeSubForm->CanFocus()) HuidigeSubForm->SetFocus();
  }
}

// ---- Edit commands, calculator and help ------------------------------------------------

void TKorHoofdForm::Knippen() {
  // The edit commands go as window messages to the control that has the focus, so this window
  // needs no knowledge of its kind. Without a focused control nothing happens.
  if (TWinControl* c = ControlMetFocus()) c->Perform(platform::WM_CUT, 0, 0);
}

void TKorHoofdForm::Kopieren() {
  if (TWinControl* c = ControlMetFocus()) c->Perform(platform::WM_COPY, 0, 0);
}

void TKorHoofdForm::Plakken() {
  if (TWinControl* c = ControlMetFocus()) c->Perform(platform::WM_PASTE, 0, 0);
}

void TKorHoofdForm::OngedaanMaken() {
  if (TWinControl* c = ControlMetFocus()) c->Perform(platform::WM_UNDO, 0, 0);
}

bool TKorHoofdForm::KanOngedaanMaken() {
  TWinControl* c = ControlMetFocus();
  if (!c) return false;
  // The answer comes back through this variable, whose address travels as the last argument. A
  // control that does not fill it in leaves 0, which means that there is nothing to undo.
  uint16_t vlag = 0;
  c->Perform(platform::EM_CANUNDO, 0, reinterpret_cast<platform::LPARAM>(&vlag));
  return vlag != 0;
}

void TKorHoofdForm::HelpBijScherm() {
  if (platform::HelpBestand().empty()) {
    ToonMelding("Geen help beschikbaar", platform::mtInformation, platform::mbOKOnly, 0);
    return;
  }
  // An open dialog goes before the subform beneath it.
  if (ActieveDialoog) ActieveDialoog->ToonHelp();
  else if (HuidigeSubForm) HuidigeSubForm->ToonHelp();
}
