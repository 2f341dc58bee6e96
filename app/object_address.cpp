/*
 * Translates between objects and '/'-separated text addresses, and prints or searches the object
 * tree. Resolve goes down one segment at a time, with Pick choosing among the candidates of each
 * level. AddressOf goes up through the parents and joins what SegmentOf gives for each object.
 * Both directions read "#n" as a count from 1 over namesakes in child order, so a change to one
 * needs the same change in the other. Dumps and searches share Walk, which visits a parent before
 * its children.
 */
#include "app/object_address.h"

#include <charconv>
#include <functional>

#include "engine/core/dump.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace driver {
namespace {

constexpr size_t kMaxListedChildren = 24;

// The live siblings of `object` (the roots for a root), in order.
std::vector<const eng::Object*> SiblingsOf(const eng::Object& object) {
  std::vector<const eng::Object*> out;
  if (const eng::Object* parent = object.parent()) {
    for (size_t i = 0; i < parent->child_count(); ++i) out.push_back(parent->child(i));
  } else {
    const eng::World& world = object.world();
    for (size_t i = 0; i < world.root_count(); ++i) out.push_back(world.root(i));
  }
  return out;
}

// The candidates of one segment: the children of `parent`, or the roots for null.
std::vector<eng::Object*> Candidates(const eng::World& world, const eng::Object* parent) {
  std::vector<eng::Object*> out;
  if (parent != nullptr) {
    for (size_t i = 0; i < parent->child_count(); ++i) out.push_back(parent->child(i));
  } else {
    for (size_t i = 0; i < world.root_count(); ++i) out.push_back(world.root(i));
  }
  return out;
}

// `o` and everything below it, in tree order.
void Walk(const eng::Object& o, const std::function<void(eng::Object&)>& visit) {
  // The engine hands out children as mutable objects; the root is one of them too.
  visit(const_cast<eng::Object&>(o));
  for (size_t i = 0; i < o.child_count(); ++i) Walk(*o.child(i), visit);
}

void WalkWorld(const eng::World& world, const std::function<void(eng::Object&)>& visit) {
  for (size_t i = 0; i < world.root_count(); ++i) Walk(*world.root(i), visit);
}

// Picks among `pool` by one segment: the exact name first, then "Name#n" or "Name#active".
eng::Object* Pick(const std::vector<eng::Object*>& pool, std::string_view segment) {
  // The whole pool is searched for the exact text before '#' gets any meaning, so an object really
  // named "Slot#2" is found even when two objects named "Slot" stand before it.
  for (eng::Object* o : pool) {
    if (o->alive() && o->name() == segment) return o;
  }
  // The last '#' splits the segment: "A#1#2" asks for the second object named "A#1".
  const size_t hash = segment.rfind('#');
  if (hash == std::string_view::npos) return nullptr;
  const std::string_view name = segment.substr(0, hash);
  const std::string_view which = segment.substr(hash + 1);
  if (which == "active") {
    for (eng::Object* o : pool) {
      if (o->alive() && o->name() == name && o->active_self()) return o;
    }
    return nullptr;
  }
  size_t n = 0;
  const auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), n);
  // The suffix has to be a number from 1 and nothing else, so "Slot#", "Slot#2x" and "Slot#0" find
  // nothing. Refusing 0 also keeps the --n below from wrapping around.
  if (ec != std::errc{} || end != which.data() + which.size() || n == 0) return nullptr;
  for (eng::Object* o : pool) {
    // The order of the tests matters: n drops only for a live namesake. For "Slot#2" the first
    // match takes n from 2 to 1, the second takes it to 0 and is returned.
    if (o->alive() && o->name() == name && --n == 0) return o;
  }
  return nullptr;
}

// The first segment: a root, else an object anywhere in tree order.
eng::Object* Start(const eng::World& world, std::string_view segment) {
  if (eng::Object* root = Pick(Candidates(world, nullptr), segment)) return root;
  // Reached only when no root matches. In this pool "#n" counts namesakes across the whole tree,
  // not among siblings.
  std::vector<eng::Object*> all;
  WalkWorld(world, [&](eng::Object& o) { all.push_back(&o); });
  return Pick(all, segment);
}

// The object's own segment; `shadowed` is set when a sibling is literally named so.
std::string SegmentOf(const eng::Object& object, bool* shadowed) {
  const std::vector<const eng::Object*> siblings = SiblingsOf(object);
  size_t namesakes = 0, index = 0;
  for (const eng::Object* s : siblings) {
    if (s->name() != object.name()) continue;
    ++namesakes;
    if (s == &object) index = namesakes;
  }
  // A name without a namesake stays bare; two siblings named "Slot" become "Slot#1" and "Slot#2".
  if (namesakes < 2) return object.name();
  std::string segment = object.name() + "#" + std::to_string(index);
  // Pick prefers an exact name, so a sibling literally named "Slot#2" would be returned in place
  // of the second "Slot".
  for (const eng::Object* s : siblings) {
    if (s->name() == segment) *shadowed = true;
  }
  return segment;
}

// The same flag goes through each level up to the root and is set but not cleared on the way, so
// one shadowed segment marks the whole address. The caller has to start it at false.
std::string AddressOf(const eng::Object& object, bool* shadowed) {
  std::string segment = SegmentOf(object, shadowed);
  if (const eng::Object* parent = object.parent()) return AddressOf(*parent, shadowed) + "/" + segment;
  return segment;
}

}  // namespace

eng::Object* Resolve(const eng::World& world, std::string_view address, Miss* miss) {
  eng::Object* at = nullptr;
  bool first = true;
  while (true) {
    const size_t slash = address.find('/');
    // Without another '/' `slash` is npos and substr takes all that is left. A trailing or doubled
    // '/' gives an empty segment, which is looked up like any other name.
    const std::string_view segment = address.substr(0, slash);
    eng::Object* next = first ? Start(world, segment) : Pick(Candidates(world, at), segment);
    if (next == nullptr) {
      // `at` still holds the last object that matched, or null when the first segment failed.
      if (miss != nullptr) *miss = {at, std::string(segment)};
      return nullptr;
    }
    at = next;
    first = false;
    if (slash == std::string_view::npos) return at;
    address.remove_prefix(slash + 1);
  }
}

std::string AddressOf(const eng::Object& object) {
  bool shadowed = false;
  return AddressOf(object, &shadowed);
}

std::string DescribeMiss(const eng::World& world, std::string_view address, const Miss& miss) {
  std::string out = eng::dump_quoted(address) + ": ";
  // A null `resolved` yields the roots here, so one listing loop serves both messages.
  std::vector<eng::Object*> children = Candidates(world, miss.resolved);
  if (miss.resolved != nullptr) {
    out += eng::dump_quoted(AddressOf(*miss.resolved)) + " has no child " + eng::dump_quoted(miss.segment);
    out += children.empty() ? " and no children" : "; its children: ";
  } else {
    out += "no object named " + eng::dump_quoted(miss.segment) + "; roots: ";
  }
  for (size_t i = 0; i < children.size() && i < kMaxListedChildren; ++i) {
    if (i != 0) out += ", ";
    out += eng::dump_quoted(children[i]->name());
  }
  // With 30 children, 24 names are listed, followed by "and 6 more".
  if (children.size() > kMaxListedChildren) {
    out += ", and " + std::to_string(children.size() - kMaxListedChildren) + " more";
  }
  return out;
}

std::string_view ActivityMark(const eng::Object& object) {
  // The object's own flag is asked first, so one that is off under an inactive parent reads "
  // off", not " hidden".
  if (!object.active_self()) return " off";
  return object.active_in_hierarchy() ? "" : " hidden";
}

std::string DumpAddresses(const eng::Object& root) {
  std::string out;
  Walk(root, [&](const eng::Object& o) {
    bool shadowed = false;
    out += eng::dump_quoted(AddressOf(o, &shadowed));
    if (shadowed) out += " unaddressable";
    out += ActivityMark(o);
    out += eng::dump_fields_of(o);
    out += '\n';
  });
  return out;
}

std::string DumpAddresses(const eng::World& world) {
  std::string out;
  for (size_t i = 0; i < world.root_count(); ++i) out += DumpAddresses(*world.root(i));
  return out;
}

std::vector<const eng::Object*> FindNamed(const eng::World& world, std::string_view name) {
  std::vector<const eng::Object*> out;
  WalkWorld(world, [&](eng::Object& o) {
    if (o.name() == name) out.push_back(&o);
  });
  return out;
}

std::vector<const eng::Object*> FindContaining(const eng::World& world, std::string_view part) {
  std::vector<const eng::Object*> out;
  WalkWorld(world, [&](eng::Object& o) {
    if (o.name().find(part) != std::string::npos) out.push_back(&o);
  });
  return out;
}

}  // namespace driver
