// The class base of the original platform: TObject with its class name, the
// pointer list TList, and TComponent with its owner, its owned components and
// names unique among them. Objects are made by Create<T>(...) and released by
// Free(): C++ does not dispatch virtual calls from constructors and destructors,
// so Create runs AfterConstruction once the object is whole, and Free runs
// BeforeDestruction before any destructor.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace platform {

// A list index outside the list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// A component name that is not valid or not unique among its owner's components.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// An operation the object's state does not allow (focusing a hidden control).
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// The class library's list-index error for an index outside a list.
[[noreturn]] void RaiseListIndexError(int index);

// The silent error: it ends an action without a report.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};
[[noreturn]] void Abort();

// The name of a class as the system writes it: without namespace ("TStringList").
std::string KlasseNaam(const std::type_info& t);

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  std::string ClassName() const { return KlasseNaam(typeid(*this)); }

  // Run by Create<T> once the object is constructed; by Free before deleting.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // BeforeDestruction once, then delete. Safe on nullptr through platform::Free.
  void Free();
  bool Destroying() const { return vernietigen_; }

 protected:
  // Marks the object as being destroyed (also when deleted without Free).
  void MarkeerVernietigen() { vernietigen_ = true; }

 private:
  bool vernietigen_ = false;
};

// Makes an object and runs its construction steps; an error in them releases
// the object again and passes on.
template <class T, class... Args>
T* Create(Args&&... args) {
  T* p = new T(std::forward<Args>(args)...);
  try {
    static_cast<TObject*>(p)->AfterConstruction();
  } catch (...) {
    static_cast<TObject*>(p)->Free();
    throw;
  }
  return p;
}

inline void Free(TObject* o) {
  if (o) o->Free();
}

template <class T>
void FreeAndNil(T*& p) {
  T* o = p;
  p = nullptr;
  Free(o);
}

using TNotifyEvent = std::function<void(TObject* sender)>;

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// A list of object pointers that does not own them. Get raises EListError for
// an index outside 0..Count-1.
class TList : public TObject {
 public:
  ~TList() override;
  int Count() const { return static_cast<int>(items_.size()); }
  virtual TObject* Get(int index) const;
  TObject* operator[](int index) const { return Get(index); }
  void Put(int index, TObject* item);
  int Add(TObject* item);
  void Insert(int index, TObject* item);
  virtual void Delete(int index);
  int Remove(TObject* item);
  TObject* Extract(TObject* item);
  int IndexOf(const TObject* item) const;
  void Exchange(int a, int b);
  void Move(int van, int naar);
  TObject* First() const { return Get(0); }
  TObject* Last() const { return Get(Count() - 1); }
  virtual void Clear();
  // Stable sort by a comparison that returns <0, 0 or >0.
  void Sort(const std::function<int(TObject*, TObject*)>& vergelijk);

 protected:
  virtual void Notify(TObject* /*item*/, TListNotification /*actie*/) {}
  [[noreturn]] void IndexFout(int index) const;
  std::vector<TObject*> items_;
};

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return naam_; }
  // Raises EComponentError for a name that is no identifier or that another
  // component of the same owner has (compared without regard to case).
  virtual void SetName(const std::string& naam);

  int ComponentCount() const { return static_cast<int>(componenten_.size()); }
  TComponent* Components(int index) const;
  // Position in the owner's list; -1 without owner.
  int ComponentIndex() const;
  // The owned component of that name (case-insensitive), nullptr when none.
  TComponent* FindComponent(std::string_view naam) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  // Runs once the component is built with its owner's other components (the
  // original ran it after reading a form from its resource): a form runs it for
  // each component it owns, theirs first, once the form's constructor is done.
  virtual void Loaded() {}

  // Told when an owned component, or one that asked FreeNotification, goes away.
  virtual void Notification(TComponent* component, TOperation operatie);
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

  intptr_t Tag = 0;

  // Frees every owned component, last first.
  void DestroyComponents();

 private:
  TComponent* owner_ = nullptr;
  std::string naam_;
  std::vector<TComponent*> componenten_;
  std::vector<TComponent*> vrijMelden_;
};

// True for a valid component name: a letter or "_" and then letters, digits, "_".
bool IsValidIdent(std::string_view naam);

// Case-insensitive comparison of ASCII letters, as names are compared.
bool SameText(std::string_view a, std::string_view b);

}  // namespace platform
