#include "game/client/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/world.h"

eng::Object& ManagerObject(std::string_view name) {
  eng::World& world = eng::world();
  eng::Object* root = world.find_global(kManagersRootName);
  if (root == nullptr) {
    root = &world.create(std::string(kManagersRootName));
    root->set_survives_loads(true);
  }
  eng::Object* object = world.find_global(name);
  if (object == nullptr) object = &world.create(std::string(name));
  object->set_survives_loads(true);
  if (object->parent() != root) object->set_parent(root);
  return *object;
}

std::string ManagerTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The object carries the bare class name, as the class is known in the game code.
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}
