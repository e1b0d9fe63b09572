/*
 * Tests the life of components from creation to Free, their names and owners, and how controls sit
 * in a parent: child count, tab order, alignment and first focus. The small classes Basis,
 * Afgeleid and Weigert write their steps to the shared log logboek, which a test clears and then
 * compares as a whole. Objects are made with Create and ended with Free, because those run the
 * virtual steps around the constructor and destructor. Ownership and parenthood are separate ties,
 * and several tests free one side to see what happens to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/core/Classes.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

using namespace platform;

namespace {

// Outlives the tests and is not emptied by the classes that write to it, so a test clears it just
// before the steps it compares.
std::vector<std::string> logboek;

// A component whose construction and destruction steps are virtual, as the
// system's forms have them.
class Basis : public TComponent {
 public:
  using TComponent::TComponent;
  // Runs when the whole object stands, so the virtual call reaches the derived Stap; called from
  // the constructor of Basis it would stop at Basis::Stap.
  void AfterConstruction() override { Stap(); }
  void BeforeDestruction() override { logboek.push_back("voor " + Name()); }
  virtual void Stap() { logboek.push_back("basis"); }
  // Name() still works here, because the TComponent part is destroyed after this body.
  ~Basis() override { logboek.push_back("weg " + Name()); }
};

class Afgeleid : public Basis {
 public:
  using Basis::Basis;
  void Stap() override { logboek.push_back("afgeleid"); }
};

class Weigert : public Basis {
 public:
  using Basis::Basis;
  // Throws after the constructor has finished, which leaves Create with a complete object to clean
  // up.
  void Stap() override { throw EConvertError("stap mislukt"); }
};

}  // namespace

TEST(Component, CreateRunsTheDerivedStepsAndFreeRunsBeforeDestructionFirst) {
  logboek.clear();
  auto* a = Create<Afgeleid>(nullptr);
  a->SetName("A");
  EXPECT_EQ(logboek, (std::vector<std::string>{"afgeleid"}));
  a->Free();
  EXPECT_EQ(logboek, (std::vector<std::string>{"afgeleid", "voor A", "weg A"}));

  logboek.clear();
  // The object was complete when Stap threw, so both destruction steps run before the exception
  // gets out. It had no name yet, hence the bare "voor " and "weg ".
  EXPECT_THROW(Create<Weigert>(nullptr), EConvertError);
  EXPECT_EQ(logboek, (std::vector<std::string>{"voor ", "weg "}));
}

TEST(Component, OwnerFreesItsComponentsLastFirstWithTheirSteps) {
  logboek.clear();
  auto* eigenaar = Create<Basis>(nullptr);
  eigenaar->SetName("E");
  for (const char* n : {"K1", "K2", "K3"}) Create<Basis>(eigenaar)->SetName(n);
  ASSERT_EQ(eigenaar->ComponentCount(), 3);
  EXPECT_EQ(eigenaar->Components(1)->ComponentIndex(), 1);
  logboek.clear();
  // Index 1 is K2; freeing it directly must also take it out of its owner's list.
  eigenaar->Components(1)->Free();
  EXPECT_EQ(eigenaar->ComponentCount(), 2);
  logboek.clear();
  eigenaar->Free();
  // The owned components go after the body of ~Basis has run for E, so "weg E" comes before their
  // lines. K2 is absent because it went earlier.
  EXPECT_EQ(logboek, (std::vector<std::string>{"voor E", "weg E", "voor K3", "weg K3", "voor K1", "weg K1"}));
}

TEST(Component, NamesAreUniqueAmongTheOwnersComponentsWithoutRegardToCase) {
  auto* eigenaar = Create<TComponent>(nullptr);
  auto* a = Create<TComponent>(eigenaar);
  auto* b = Create<TComponent>(eigenaar);
  a->SetName("edNaam");
  EXPECT_EQ(eigenaar->FindComponent("EDNAAM"), a);
  EXPECT_EQ(eigenaar->FindComponent("ander"), nullptr);
  // A try block instead of EXPECT_THROW, because the message is checked too.
  try {
    b->SetName("EdNaam");
    ADD_FAILURE() << "duplicate name accepted";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "Er bestaat al een component met de naam EdNaam");
  }
  a->SetName("EDNAAM");  // its own name in another case
  EXPECT_EQ(a->Name(), "EDNAAM");
  // A name must read as an identifier: a leading digit and a space are refused, while the empty
  // name below is accepted.
  EXPECT_THROW(b->SetName("1x"), EComponentError);
  EXPECT_THROW(b->SetName("met spatie"), EComponentError);
  b->SetName("");
  auto* vrij = Create<TComponent>(nullptr);
  vrij->SetName("edNaam");  // no owner: no conflict
  vrij->Free();
  eigenaar->Free();
}

TEST(Component, FreeNotificationTellsTheOtherSide) {
  struct Volger : TComponent {
    using TComponent::TComponent;
    TComponent* weg = nullptr;
    void Notification(TComponent* c, TOperation op) override {
      if (op == opRemove) weg = c;
      TComponent::Notification(c, op);
    }
  };
  auto* volger = Create<Volger>(nullptr);
  auto* ander = Create<TComponent>(nullptr);
  // Neither component owns the other, so this registration is what lets volger hear that ander
  // goes.
  ander->FreeNotification(volger);
  ander->Free();
  // Only the address is compared; the object itself is gone by now.
  EXPECT_EQ(volger->weg, ander);
  volger->Free();
}

TEST(Component, ClassNameHasNoNamespace) {
  TStringList l;
  EXPECT_EQ(KlasseNaam(typeid(l)), "TStringList");
  // Afgeleid sits in an unnamed namespace, and that prefix must be dropped as well.
  auto* b = Create<Afgeleid>(nullptr);
  EXPECT_EQ(b->ClassName(), "Afgeleid");
  b->Free();
}

TEST(Control, ParentFreesChildrenOwnedElsewhereAndOwnerTakesThemOut) {
  auto* eigenaar = Create<TComponent>(nullptr);
  auto* form = Create<TForm>(nullptr);
  // Owner and parent differ here: eigenaar owns the panel and the button, while the form holds
  // them as parent, the button through the panel.
  auto* paneel = Create<TPanel>(eigenaar);
  paneel->SetParent(form);
  auto* knop = Create<TButton>(eigenaar);
  knop->SetParent(paneel);
  // Only direct children count, so the button is not included; ContainsControl does look down
  // through the panel.
  EXPECT_EQ(form->ControlCount(), 1);
  EXPECT_TRUE(form->ContainsControl(knop));
  EXPECT_EQ(GetParentForm(knop), form);
  EXPECT_EQ(eigenaar->ComponentCount(), 2);
  form->Free();  // frees the panel and its button, which leave their owner
  EXPECT_EQ(eigenaar->ComponentCount(), 0);
  eigenaar->Free();
}

TEST(Control, TabOrderFollowsInsertionAndCanBeMoved) {
  auto* form = Create<TForm>(nullptr);
  std::vector<TEdit*> e;
  for (int i = 0; i < 3; ++i) {
    e.push_back(Create<TEdit>(form));
    e.back()->SetParent(form);
  }
  EXPECT_EQ(e[2]->TabOrder(), 2);
  // Moving E2 to the front shifts the others up: the order becomes e[2], e[0], e[1].
  e[2]->SetTabOrder(0);
  EXPECT_EQ(e[2]->TabOrder(), 0);
  EXPECT_EQ(e[0]->TabOrder(), 1);
  e[0]->SetTabOrder(99);  // beyond the end: last
  EXPECT_EQ(e[0]->TabOrder(), 2);
  std::vector<TWinControl*> lijst;
  form->GetTabOrderList(lijst);
  EXPECT_EQ(lijst, (std::vector<TWinControl*>{e[2], e[1], e[0]}));
  form->Free();
}

TEST(Control, AlignPlacesTopBottomLeftRightAndClientAndAnchorsFollow) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  auto maak = [&](TAlign a, int maat) {
    auto* p = Create<TPanel>(form);
    // The side of the square matters only where the alignment leaves it free: the height for alTop
    // and alBottom, the width for alLeft.
    p->SetBounds(0, 0, maat, maat);
    p->SetParent(form);
    p->SetAlign(a);
    return p;
  };
  auto* boven = maak(alTop, 30);
  auto* onder = maak(alBottom, 20);
  auto* links = maak(alLeft, 50);
  auto* midden = maak(alClient, 10);
  EXPECT_EQ(boven->BoundsRect(), Rect(0, 0, 400, 30));
  EXPECT_EQ(onder->BoundsRect(), Rect(0, 280, 400, 300));
  // Left gets what top and bottom leave, 30 to 280; the client panel then takes the rest from x =
  // 50.
  EXPECT_EQ(links->BoundsRect(), Rect(0, 30, 50, 280));
  EXPECT_EQ(midden->BoundsRect(), Rect(50, 30, 400, 280));
  auto* knop = Create<TButton>(form);
  knop->SetParent(midden);
  knop->SetBounds(250, 200, 75, 25);
  knop->SetAnchors(akRight | akBottom);
  form->SetBounds(0, 0, 500, 350);
  EXPECT_EQ(midden->BoundsRect(), Rect(50, 30, 500, 330));
  // The client panel grows from 350 by 250 to 450 by 300, so the button moves 100 right and 50
  // down to keep its distance to those edges.
  EXPECT_EQ(knop->Left(), 350);
  EXPECT_EQ(knop->Top(), 250);
  // Size limits hold for aligned controls too, and take effect at once.
  midden->SetConstraints(TSizeConstraints{0, 400, 0, 0});
  // The minimum height of 400 wins over the 300 that the alignment would give, so the panel runs
  // on past the bottom panel.
  EXPECT_EQ(midden->Height(), 400);
  links->SetConstraints(TSizeConstraints{0, 0, 0, 100});
  EXPECT_EQ(links->Height(), 100);
  form->SetBounds(0, 0, 500, 360);
  EXPECT_EQ(midden->BoundsRect(), Rect(50, 30, 500, 430));
  midden->SetConstraints(TSizeConstraints{});
  form->SetBounds(0, 0, 500, 350);
  EXPECT_EQ(midden->BoundsRect(), Rect(50, 30, 500, 330));
  form->Free();
}

TEST(Component, AFormRunsLoadedForItsComponentsOnceItIsBuilt) {
  // Static because the member functions of the local classes below cannot use an automatic
  // variable of this function.
  static std::vector<std::string> geladen;
  geladen.clear();
  struct Knop : TButton {
    using TButton::TButton;
    void Loaded() override { geladen.push_back("knop " + Caption()); }
  };
  struct Scherm : TForm {
    explicit Scherm(TComponent* o) : TForm(o) {
      auto* frame = Create<TFrame>(this);
      frame->SetParent(this);
      // Owned by the frame and not by the form, so Loaded must reach down through the frame's
      // components.
      auto* k = Create<Knop>(frame);  // a frame's own component
      k->SetParent(frame);
      k->SetCaption("Ok");  // set after creating: Loaded sees it
      OnCreate = [](TObject*) { geladen.push_back("OnCreate"); };
    }
    void Loaded() override { geladen.push_back("form"); }
  };
  auto* s = Create<Scherm>(nullptr);
  EXPECT_EQ(geladen, (std::vector<std::string>{"knop Ok", "form", "OnCreate"}));
  s->Free();
}

TEST(Component, AZeroSizedButtonCanTakeTheFocus) {
  auto* form = Create<TForm>(nullptr);
  auto* gootsteen = Create<TButton>(form);
  gootsteen->SetParent(form);
  // No size at all, yet first in tab order, so showing the form gives it the focus before the
  // edit.
  gootsteen->SetBounds(0, 0, 0, 0);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  form->Show();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(form->ActiveControl(), gootsteen);
  EXPECT_TRUE(gootsteen->Focused());
  form->Free();
}
