/*
 * Implements object release, the pointer list and the ownership tree of components. An owned
 * component sits in its owner's list and points back to it, and both sides are changed together.
 * News of a component coming or going runs through Notification, which passes it down the tree of
 * owned components. Components without an ownership tie can be linked by FreeNotification, so that
 * the destruction of one is told to the other. A destructor first tells those linked components,
 * then frees what it owns, and leaves its owner last.
 */
#include "platform/core/Classes.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>

#include "platform/core/NumConv.h"

namespace platform {

// The demangler returns a buffer from malloc, hence std::free as the deleter. When demangling
// fails, the raw type name is used instead.
std::string KlasseNaam(const std::type_info& t) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> naam(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                               std::free);
  std::string s = status == 0 && naam ? std::string(naam.get()) : std::string(t.name());
  // Drop namespaces and template arguments' qualification: keep the last name.
  size_t lt = s.find('<');
  size_t eind = lt == std::string::npos ? s.size() : lt;
  // Searching backwards from the first '<' ignores any "::" within template arguments: a::B<c::D>
  // becomes B<c::D>.
  size_t p = s.rfind("::", eind);
  if (p != std::string::npos) s = s.substr(p + 2);
  return s;
}

void Abort() { throw EAbort("Operation aborted"); }

// The flag goes up before BeforeDestruction, so Destroying() is already true inside it. If the
// flag is already set, the hook is skipped and only the delete remains.
void TObject::Free() {
  if (!vernietigen_) {
    vernietigen_ = true;
    BeforeDestruction();
  }
  delete this;
}

// ---- TList ------------------------------------------------------------------

TList::~TList() {
  // The items are neither freed nor reported through Notify; only the pointers go.
  MarkeerVernietigen();
}

void RaiseListIndexError(int index) {
  throw EListError("Lijstindex valt buiten de grenzen (" + IntToStr(index) + ")");
}

void TList::IndexFout(int index) const { RaiseListIndexError(index); }

TObject* TList::Get(int index) const {
  if (index < 0 || index >= Count()) IndexFout(index);
  return items_[static_cast<size_t>(index)];
}

// The slot holds the new item before either notification, so an override of Notify sees the list
// as it will stay. Null is a valid item and is not reported.
void TList::Put(int index, TObject* item) {
  if (index < 0 || index >= Count()) IndexFout(index);
  TObject* oud = items_[static_cast<size_t>(index)];
  items_[static_cast<size_t>(index)] = item;
  if (oud) Notify(oud, lnDeleted);
  if (item) Notify(item, lnAdded);
}

int TList::Add(TObject* item) {
  items_.push_back(item);
  if (item) Notify(item, lnAdded);
  return Count() - 1;
}

// An index equal to Count is allowed and appends.
void TList::Insert(int index, TObject* item) {
  if (index < 0 || index > Count()) IndexFout(index);
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

// The item leaves the list before Notify, so an override that frees it leaves no dangling pointer
// behind in the list.
void TList::Delete(int index) {
  if (index < 0 || index >= Count()) IndexFout(index);
  TObject* oud = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  if (oud) Notify(oud, lnDeleted);
}

int TList::Remove(TObject* item) {
  int i = IndexOf(item);
  if (i >= 0) Delete(i);
  return i;
}

// Reports lnExtracted instead of lnDeleted, so a derived list can tell an item handed back to the
// caller from one that is dropped.
TObject* TList::Extract(TObject* item) {
  int i = IndexOf(item);
  if (i < 0) return nullptr;
  items_.erase(items_.begin() + i);
  if (item) Notify(item, lnExtracted);
  return item;
}

int TList::IndexOf(const TObject* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TList::Exchange(int a, int b) {
  if (a < 0 || a >= Count()) IndexFout(a);
  if (b < 0 || b >= Count()) IndexFout(b);
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
}

// `naar` is the position after the removal: in A B C D, Move(0, 2) first leaves B C D and then
// gives B C A D. Nothing is notified, as the contents stay the same.
void TList::Move(int van, int naar) {
  if (van == naar) return;
  if (naar < 0 || naar >= Count()) IndexFout(naar);
  TObject* item = Get(van);
  items_.erase(items_.begin() + van);
  items_.insert(items_.begin() + naar, item);
}

// Goes through the virtual Delete from the end, so overrides see each item and no remaining items
// have to shift.
void TList::Clear() {
  while (!items_.empty()) Delete(Count() - 1);
}

void TList::Sort(const std::function<int(TObject*, TObject*)>& vergelijk) {
  std::stable_sort(items_.begin(), items_.end(),
                   [&](TObject* a, TObject* b) { return vergelijk(a, b) < 0; });
}

// ---- Names --------------------------------------------------------------------

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

bool IsValidIdent(std::string_view naam) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (naam.empty() || !letter(naam[0])) return false;
  for (char c : naam)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// ---- TComponent -----------------------------------------------------------------

TComponent::TComponent(TComponent* owner) {
  // At this point only the base part of the new object exists and its name is empty. An owner's
  // Notification for opInsert must therefore not rely on the derived class.
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  MarkeerVernietigen();
  // Those who asked to be told, then the owned components, then the owner.
  std::vector<TComponent*> melden;
  // The list is emptied into a local one first, because the calls below can change vrijMelden_
  // while the loop runs.
  melden.swap(vrijMelden_);
  for (TComponent* c : melden) {
    // Links are kept on both sides; taking this one back stops c from later notifying a destroyed
    // object.
    auto& terug = c->vrijMelden_;
    terug.erase(std::remove(terug.begin(), terug.end(), this), terug.end());
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  // The last entry is read afresh each round, because freeing one component may remove others from
  // the list too.
  while (!componenten_.empty()) {
    TComponent* c = componenten_.back();
    c->Free();  // its destructor removes it from the list
    if (!componenten_.empty() && componenten_.back() == c) componenten_.pop_back();
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("Lijstindex valt buiten de grenzen (" + IntToStr(index) + ")");
  return componenten_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& l = owner_->componenten_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

TComponent* TComponent::FindComponent(std::string_view naam) const {
  if (naam.empty()) return nullptr;
  for (TComponent* c : componenten_)
    if (SameText(c->naam_, naam)) return c;
  return nullptr;
}

// An empty name is allowed and never clashes. A change of case only skips the search, which would
// otherwise find this component itself. The checks come before the assignment, so a refused name
// leaves the old one in place.
void TComponent::SetName(const std::string& naam) {
  if (naam == naam_) return;
  if (!naam.empty() && !IsValidIdent(naam))
    throw EComponentError("'" + naam + "' is geen geldige componentnaam");
  if (owner_ && !naam.empty() && !SameText(naam, naam_) && owner_->FindComponent(naam))
    throw EComponentError("Er bestaat al een component met de naam " + naam);
  naam_ = naam;
}

void TComponent::InsertComponent(TComponent* c) {
  if (!c || c->owner_ == this) return;
  if (c->owner_) c->owner_->RemoveComponent(c);
  if (!c->naam_.empty() && FindComponent(c->naam_))
    throw EComponentError("Er bestaat al een component met de naam " + c->naam_);
  componenten_.push_back(c);
  c->owner_ = this;
  Notification(c, opInsert);
}

// Ends the ownership without freeing c. The list and c's owner are updated before the
// notification, so handlers see the component as already gone; a component not owned here is
// ignored.
void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(componenten_.begin(), componenten_.end(), c);
  if (it == componenten_.end()) return;
  componenten_.erase(it);
  c->owner_ = nullptr;
  Notification(c, opRemove);
}

// Each owned component passes the news on to its own, so an override that skips this base method
// cuts off everything below it. Handlers must not add to or remove from this owner's list, as the
// loop is walking it.
void TComponent::Notification(TComponent* component, TOperation operatie) {
  if (operatie == opRemove) {
    vrijMelden_.erase(std::remove(vrijMelden_.begin(), vrijMelden_.end(), component), vrijMelden_.end());
  }
  for (TComponent* c : componenten_)
    if (c != component) c->Notification(component, operatie);
}

// The link is recorded on both sides, so whichever is destroyed first tells the other. Asking
// twice adds nothing.
void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  if (std::find(vrijMelden_.begin(), vrijMelden_.end(), c) == vrijMelden_.end()) vrijMelden_.push_back(c);
  if (std::find(c->vrijMelden_.begin(), c->vrijMelden_.end(), this) == c->vrijMelden_.end())
    c->vrijMelden_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  vrijMelden_.erase(std::remove(vrijMelden_.begin(), vrijMelden_.end(), c), vrijMelden_.end());
  if (c) c->vrijMelden_.erase(std::remove(c->vrijMelden_.begin(), c->vrijMelden_.end(), this), c->vrijMelden_.end());
}

}  // namespace platform
