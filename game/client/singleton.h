#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The persistent root of the long-lived managers.
inline constexpr std::string_view kManagersRootName = "[DontDestroy]Managers";

// The object named `name` under the managers' root, both created (surviving stage loads)
// when missing. An object of that name anywhere in the world is adopted and moved under
// the root rather than created twice. Managers that do not derive from `Singleton`
// place themselves with this too.
eng::Object& ManagerObject(std::string_view name);

// The class name of T without namespaces: the name of its manager object.
std::string ManagerTypeName(const char* mangled);

// The base of a long-lived manager T: `T::Instance()` creates it on first access as the
// component of an object named after the class, under "[DontDestroy]Managers". A manager
// that is destroyed anyway is created again on the next access.
template <class T>
class Singleton : public eng::Behaviour {
 public:
  static T& Instance() {
    // The handle may outlive its world (tests make many), so its target's type is checked.
    if (T* existing = dynamic_cast<T*>(instance.get())) return *existing;
    eng::Object& object = ManagerObject(ManagerTypeName(typeid(T).name()));
    T* component = object.get<T>();
    if (component == nullptr) component = &object.add<T>();
    instance = static_cast<eng::Component*>(component);
    return *component;
  }
  // Forgets the instance; the next access creates one again (the statics' reset).
  static void ForgetInstance() { instance.reset(); }

 protected:
  static inline eng::Handle<eng::Component> instance;
};
