/*
 * Takes a window through construction, first showing, field changes and destruction, and runs the
 * update cycle that computes and shows its values. BouwVarList fills the shared VarList for the
 * form in HuidigKorForm and then runs UpdateScherm; a changed field arrives as a message and
 * reaches UpdateScherm through DataGewijzigd without a rebuild. UpdateStatus tells each step why
 * the cycle runs and returns to usRust at its end. The focus is placed later, from a posted
 * message. The rest shows help and the calculator and switches properties over whole control
 * trees.
 */
#include "framework/KorForm.h"

#include "framework/GebondenControls.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/Help.h"

// Both topics are shared by all forms: a cycle overwrites them, so ToonHelp uses what the last
// cycle left.
std::string HelpOnderwerp;
std::string TarvokOnderwerp;
uint8_t FocusRichting = FocusGeen;

using platform::TControl;
using platform::TWinControl;

// ---- TKorForm -----------------------------------------------------------------------

TKorForm::TKorForm(platform::TComponent* owner) : platform::TForm(owner) {}

void TKorForm::AfterConstruction() {
  InitFormSoort();
  // The platform runs Loaded and then OnCreate; OnCreate waits for the
  // construction steps, as it ran after the whole constructor in the original.
  platform::TNotifyEvent opCreate = std::move(OnCreate);
  // Cleared explicitly, because a move alone does not promise an empty source and the platform
  // would then still fire the event.
  OnCreate = nullptr;
  try {
    platform::TForm::AfterConstruction();
  } catch (...) {
    OnCreate = std::move(opCreate);
    throw;
  }
  // NaLaden comes before the handler, so OnCreate of a host TKorBasisForm finds its bindings built
  // and its first cycle done.
  OnCreate = std::move(opCreate);
  NaLaden();
  if (OnCreate) OnCreate(this);
}

void TKorForm::InitFormSoort() { hostForm_ = true; }

void TKorForm::NaLaden() {
  if (hostForm_) HuidigKorForm = this;
}

void TKorForm::BeforeDestruction() {
  platform::TForm::BeforeDestruction();
  // Runs while HuidigKorForm and the bindings are still in place, so the hook can still use them.
  VoorVrijgeven();
  // The bindings point at this form's controls: they go with it, also when
  // another form became the binding host without binding anew.
  const bool host = HuidigKorForm == this;
  if (host) HuidigKorForm = nullptr;
  if (VarList && (host || VarList->BindtIn(*this))) VarList->Reset();
}

void TKorForm::DoShow() {
  // The flag is set last: if initialiseer throws, the next showing tries again with the same data
  // pointer.
  if (!getoond_) {
    initialiseer(data_);
    StuurBericht(WM_EERSTGETOOND);
    getoond_ = true;
  }
  platform::TForm::DoShow();
}

bool TKorForm::CloseQuery() {
  bool mag = platform::TForm::CloseQuery();
  // Controls hear of closing only after they heard of the first showing. An override can still
  // refuse afterwards, as TKorDlgForm does on unaccepted input, so this message announces an
  // attempt and may come more than once.
  if (mag && getoond_) StuurBericht(WM_GAATSLUITEN);
  return mag;
}

void TKorForm::Activate() {
  if (hostForm_) HuidigKorForm = this;
  platform::TForm::Activate();
}

namespace {
// Depth first, each control before its own children. A nested TKorForm gets the message itself but
// its children do not. The one message record is shared, so a non-zero Result ends the walk at
// every level.
bool StuurNaarKinderen(TWinControl* w, platform::TMessage& m) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    c->WndProc(m);
    if (m.Result != 0) return true;
    if (c->IsWindowed() && !dynamic_cast<TKorForm*>(c) && StuurNaarKinderen(static_cast<TWinControl*>(c), m))
      return true;
  }
  return false;
}
}  // namespace

void TKorForm::StuurBericht(platform::UINT msg) {
  platform::TMessage m{msg, 0, 0, 0};
  StuurNaarKinderen(this, m);
}

void TKorForm::WndProc(platform::TMessage& m) {
  if (m.Msg != WM_VELDGEWIJZIGD) {
    platform::TForm::WndProc(m);
    return;
  }
  if (bezig_) {
    // A change while one is handled is handled once more afterwards.
    platform::PostMessage(Handle(), WM_VELDGEWIJZIGD, 0, 0);
    return;
  }
  // The destructor clears the flag also when VerwerkWijziging throws; otherwise every later change
  // would be posted again and again without being handled.
  struct Bezig {
    bool& b;
    explicit Bezig(bool& v) : b(v) { b = true; }
    ~Bezig() { b = false; }
  } bezig(bezig_);
  VerwerkWijziging();
}

// ---- TDummyButton --------------------------------------------------------------------

TDummyButton::TDummyButton(platform::TComponent* owner) : platform::TButton(owner) {
  SetName("Dummyknop");
  SetCaption("");
  SetBounds(0, 0, 0, 0);
}

void TDummyButton::DoEnter() {
  platform::TButton::DoEnter();
  if (!VarList || VarList->Gebruikt() <= 1) return;
  // Only a backward move enters at the last control; FocusGeen and FocusVooruit both go to the
  // first.
  TWinControl* doel = FocusRichting == FocusAchteruit ? VarList->LaatsteFocusControl() : VarList->EersteFocusControl();
  if (!doel) return;
  platform::TCustomForm* f = platform::GetParentForm(doel);
  if (f && f->Visible() && f->Enabled() && doel->CanFocus()) doel->SetFocus();
}

// ---- TKorBasisForm -----------------------------------------------------------------

TKorBasisForm::TKorBasisForm(platform::TComponent* owner) : TKorForm(owner) {}

void TKorBasisForm::NaLaden() {
  TKorForm::NaLaden();
  KeyPreview = true;
  // Made before NaAanmaken and the first cycle, since PlaatsFocus falls back on this button when
  // no bound control can be found.
  dummy_ = platform::Create<TDummyButton>(this);
  dummy_->SetParent(this);
  NaAanmaken();
  // Other forms stay at usAangemaakt, in which DataGewijzigd ignores changes, until something
  // builds them; a TKorDlgForm does so in ActiveerKeten.
  if (hostForm_) initzelfstandig();
}

void TKorBasisForm::VoorVrijgeven() {
  VoorVernietigen();
  platform::FreeAndNil(dummy_);
}

// The target is kept as a window handle and looked up again at use, because PlaatsFocus runs later
// from a posted message. A null result there leads to the first bound control.
TWinControl* TKorBasisForm::TeFocussenControl() const { return TWinControl::VanHandle(teFocussen_); }

void TKorBasisForm::SetTeFocussenControl(TWinControl* c) { teFocussen_ = c ? c->Handle() : 0; }

void TKorBasisForm::initzelfstandig() {
  UpdateStatus = usNaarEerste;
  BouwVarList();
}

void TKorBasisForm::HerbouwScherm(bool naarEerste) {
  UpdateStatus = naarEerste ? usNaarEerste : usDataGewijzigd;
  BouwVarList();
}

// UpdateScherm also runs after a failed build, because it brings UpdateStatus back to idle; left
// at usNaarEerste, the next DataGewijzigd would only reset the status and show nothing.
void TKorBasisForm::BouwVarList() {
  try {
    VulVarList();
    if (VarList) VarList->ZetTabVolgorde();
    NaVulVarList();
  } catch (...) {
    UpdateScherm();
    throw;
  }
  UpdateScherm();
}

void TKorBasisForm::VulVarList() {
  HuidigKorForm = this;
  // Empties the list for the new host, which is why an override has to register its bindings after
  // this call.
  if (VarList) VarList->Reset();
}

// Without an override the token stays readable as itself: code 'Q' gives "###Q".
void TKorBasisForm::GeefTokenTekst(char code, std::string& tekst) { tekst = std::string("###") + code; }

void TKorBasisForm::BepaalHelpOnderwerp() { HelpOnderwerp.clear(); }

void TKorBasisForm::BepaalTarvokOnderwerp() { TarvokOnderwerp.clear(); }

void TKorBasisForm::ShiftF5() { DebugMelding("U heeft Shift+F5 ingedrukt !!!"); }

void TKorBasisForm::BepaalTeFocussenControl() {
  // usNietVerlaten and usDataGewijzigd keep the target decided earlier; a null target means the
  // first bound control.
  switch (UpdateStatus) {
    case usNietVerlaten:
    case usDataGewijzigd: break;
    case usFocusBlijft: SetTeFocussenControl(ActiveControl()); break;
    case usNaarEerste:
    case usAangemaakt: SetTeFocussenControl(nullptr); break;
    default:
      DebugMelding("Foute wisselstatus in BepaalTeFocussenControl: " + IntNaarStr(UpdateStatus));
      SetTeFocussenControl(nullptr);
  }
}

void TKorBasisForm::UpdateControls() {
  // A status outside 3 to 6 only gives a debug message; the values are still put on screen.
  if (UpdateStatus < usNietVerlaten || UpdateStatus > usDataGewijzigd)
    DebugMelding("Verkeerde UpdateStatus in UpdateControls:" + IntNaarStr(UpdateStatus));
  ZetAllesOpScherm(0);
}

void TKorBasisForm::UpdateScherm() {
  // Restores the idle status on every way out, including the early return for Sluiten and an
  // exception from a hook.
  struct Einde {
    uint8_t& status;
    ~Einde() { status = usRust; }
  } einde{UpdateStatus};
  TarvokOnderwerp.clear();
  if (Sluiten) return;
  // The focus is decided before the hooks can change the active control, and Bereken precedes
  // UpdateControls so that the screen shows computed values.
  BepaalTeFocussenControl();
  Bereken();
  BepaalHelpOnderwerp();
  BepaalTarvokOnderwerp();
  VerwerkWaarschuwingen();
  ToonPaginaStatus();
  UpdateControls();
  NaUpdateControls();
  ZetZichtbaarheid();
  SchermGewijzigd = false;
  // After a mere data change the user's focus is left alone. In the other cases the focus message
  // is posted before WM_NAUPDATECYCLUS, so NaUpdateCyclus runs after the focus is placed.
  if (UpdateStatus != usDataGewijzigd) {
    focusOpen_ = true;
    platform::PostMessage(Handle(), WM_PLAATSFOCUS, 0, 0);
  }
  UpdateStatus = usRust;
  platform::PostMessage(Handle(), WM_NAUPDATECYCLUS, 0, 0);
}

void TKorBasisForm::DataGewijzigd() {
  // During a commit only the computation runs, without a screen update. Statuses not listed drop
  // to idle without starting a cycle.
  switch (UpdateStatus) {
    case usRust:
    case usInvoerGeldig:
      UpdateStatus = usDataGewijzigd;
      UpdateScherm();
      break;
    case usInvoerVerwerken: Bereken(); break;
    case usAangemaakt: break;
    default: UpdateStatus = usRust;
  }
}

void TKorBasisForm::VerwerkWijziging() {
  if (hostForm_) DataGewijzigd();
}

bool TKorBasisForm::VerwerkInvoer() {
  // This status makes a field change during the commit recompute only. InvoerGeldig is merely read
  // here: if nothing needs committing, its earlier value decides the result.
  UpdateStatus = usInvoerVerwerken;
  try {
    VerwerkActieveControl();
  } catch (...) {
    UpdateStatus = usRust;
    throw;
  }
  UpdateStatus = InvoerGeldig ? usInvoerGeldig : usRust;
  return InvoerGeldig;
}

void TKorBasisForm::VerwerkActieveControl() {
  TWinControl* c = platform::Screen().ActiveControl();
  if (!c) return;
  // Only a grid's cell and a memo are committed here; input in other kinds of control is left as
  // it is.
  if (auto* grid = dynamic_cast<IGebondenGrid*>(c)) {
    grid->VerwerkCelInvoer();
  } else if (auto* g = dynamic_cast<IGebondenControl*>(c); g && g->KoppelSoort() == TKoppelSoort::Memo) {
    g->VerwerkVerlaten();
  }
}

void TKorBasisForm::PlaatsFocus() {
  // One placing serves all pending messages: after two quick cycles the first message places the
  // focus and clears focusOpen_, and the second returns here.
  if (Sluiten || !VarList || !focusOpen_) return;
  struct Klaar {
    bool& open;
    ~Klaar() { open = false; }
  } klaar{focusOpen_};
  TWinControl* doel = TeFocussenControl();
  if (!doel || doel == dummy_ || !IsFocusbaar(doel)) {
    doel = VarList->EersteFocusControl();
    if (!doel) doel = dummy_;
  }
  if (!doel) return;
  // The button is enabled only when it is the target itself; disabled, it cannot take the focus
  // from the bound controls.
  if (dummy_) dummy_->SetEnabled(doel == dummy_);
  // A grid starts at cell 0, 0 even when it was the active control that keeps the focus.
  if (auto* grid = dynamic_cast<IGebondenGrid*>(doel)) grid->GaNaarCel(0, 0);
  if (auto* groep = dynamic_cast<IGebondenControl*>(doel->Parent());
      groep && groep->KoppelSoort() == TKoppelSoort::RadioGroep)
    doel = doel->Parent();
  platform::TCustomForm* f = platform::GetParentForm(doel);
  if (f && f->Visible() && f->Enabled() && doel->CanFocus()) doel->SetFocus();
}

void TKorBasisForm::WndProc(platform::TMessage& m) {
  switch (m.Msg) {
    case WM_PLAATSFOCUS: PlaatsFocus(); return;
    case WM_NAUPDATECYCLUS: NaUpdateCyclus(); return;
    default: TKorForm::WndProc(m);
  }
}

void TKorBasisForm::ToonHelp() {
  int context = 0;
  bool onderwerp = !HelpOnderwerp.empty();
  // A topic set by the screen goes before the help button's context, which is looked up only when
  // the topic is empty.
  if (!onderwerp && !HelpContextVanKnop(context)) return;
  if (platform::HelpBestand().empty()) {
    ToonMelding("Geen help beschikbaar", platform::mtInformation, platform::mbOKOnly, 0);
    return;
  }
  if (!onderwerp) platform::HelpContext(context);
  else if (HelpOnderwerp.find('#') != std::string::npos) ToonHtmlHelp(HelpOnderwerp);
  else platform::HelpTrefwoord(HelpOnderwerp);
}

bool TKorBasisForm::HelpContextVanKnop(int& context) const {
  context = 0;
  for (int i = 0; i < ComponentCount(); ++i) {
    platform::TComponent* c = Components(i);
    auto* knop = dynamic_cast<IHelpKnop*>(c);
    if (!knop || !knop->HeeftHelpGlyph()) continue;
    if (auto* ctl = dynamic_cast<TControl*>(c)) context = ctl->HelpContext;
    // The first button with the glyph decides: if its context is 0 the answer is false, even when
    // a later button has one.
    return context != 0;
  }
  return false;
}

void TKorBasisForm::ToonHtmlHelp(const std::string& onderwerp) {
  // The first '#' splits the topic: "a#b#c" gives page "a" and anchor "b#c"; without one the whole
  // text is the page.
  std::size_t hekje = onderwerp.find('#');
  std::string anker = hekje == std::string::npos ? std::string() : onderwerp.substr(hekje + 1);
  platform::ToonHelpPagina(onderwerp.substr(0, hekje), anker);
}

void TKorBasisForm::Rekenmachine() { ToonRekenmachine(this); }

// ---- Calculator -----------------------------------------------------------------------

bool RekenmachineGeregistreerd() { return static_cast<bool>(HoofdvensterHaken().Rekenmachine); }

int ToonRekenmachine(platform::TComponent* eigenaar, TWinControl* plakDoel, char operatorTeken,
                     const std::string& tekst) {
  const auto& maker = HoofdvensterHaken().Rekenmachine;
  if (!maker) {
    DebugMelding("ToonRekenmachine: geen rekenmachine");
    return 0;
  }
  platform::TCustomForm* r = maker(eigenaar, plakDoel, operatorTeken, tekst);
  if (!r) return 0;
  int resultaat = 0;
  // The calculator is released here after normal closing and after an exception alike, not left to
  // its owner.
  try {
    r->HelpContext = 102;
    resultaat = r->ShowModal();
  } catch (...) {
    r->Free();
    throw;
  }
  r->Free();
  return resultaat;
}

void ToonRekenmachine(TKorBasisForm* form) {
  TWinControl* plakDoel = nullptr;
  if (form)
    if (auto* grid = dynamic_cast<IGebondenGrid*>(form->ActiveControl())) plakDoel = &grid->AlsGrid();
  ToonRekenmachine(form, plakDoel, 0, std::string());
}

// ---- Operations over a control tree -------------------------------------------------

namespace {

// LoopBoom casts whatever passes this test to TWinControl unchecked, so a class that implements
// IControlHouder must derive from it.
bool IsBoomHouder(const TControl* c) {
  return dynamic_cast<const platform::TCustomPanel*>(c) || dynamic_cast<const platform::TCustomForm*>(c) ||
         dynamic_cast<const platform::TFrame*>(c) || dynamic_cast<const IControlHouder*>(c);
}

// Visits the controls below w, not w itself, each container before its contents. Unlike
// StuurNaarKinderen it also enters nested forms, but skips the inside of windowed controls that
// IsBoomHouder does not accept.
template <class F>
void LoopBoom(TWinControl* w, F&& doe) {
  if (!w) return;
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    doe(c);
    if (IsBoomHouder(c)) LoopBoom(static_cast<TWinControl*>(c), doe);
  }
}

}  // namespace

void ZetOverschrijfModus(TWinControl* control, bool aan) {
  LoopBoom(control, [&](TControl* c) {
    if (auto* o = dynamic_cast<IOverschrijfControl*>(c)) o->ZetOverschrijfModus(aan);
  });
}

void ZetAlleenLezenInControls(TWinControl* control, bool aan) {
  LoopBoom(control, [&](TControl* c) {
    if (auto* a = dynamic_cast<IAlleenLezenControl*>(c)) a->ZetAlleenLezen(aan);
  });
}

void ZetZichtbaar(bool zichtbaar, const std::vector<TControl*>& controls) {
  for (TControl* c : controls)
    if (c) c->SetVisible(zichtbaar);
}

void ZetControlsEnabled(bool aan, const std::vector<platform::TObject*>& items) {
  // Null entries are skipped. The grid test comes first because a grid is a control too and would
  // otherwise get Enabled instead of Actief. On an unknown object the items before it have already
  // been switched.
  for (platform::TObject* o : items) {
    if (!o) continue;
    if (auto* grid = dynamic_cast<IGebondenGrid*>(o)) grid->SetActief(aan);
    else if (auto* c = dynamic_cast<TControl*>(o)) c->SetEnabled(aan);
    else if (auto* a = dynamic_cast<platform::TCustomAction*>(o)) a->SetEnabled(aan);
    else throw EKorFouten(o->ClassName() + " is niet gedefinieerd in ZetControlsEnabled");
  }
}
