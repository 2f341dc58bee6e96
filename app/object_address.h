#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace driver {

// Addresses of objects as the driver's commands take them and its dumps print them.
//
// An address is a path of '/'-separated names from a root, as the engine's look-up takes
// it ("UI Root/base/Back (1)"); the engine's rule stays for code: among siblings of one
// name the first wins. A segment may pick another namesake:
//   "Name#2"       the second sibling named "Name" (counting from 1)
//   "Name#active"  the first sibling named "Name" whose own flag is on
// A sibling literally named "Name#2" still wins over the second "Name". When the first
// segment names no root, it is looked for anywhere, in tree order, as the engine does.

// Why a look-up found nothing: the deepest object that did resolve (null when the first
// segment named nothing) and the segment under it that matched no child.
struct Miss {
  const eng::Object* resolved = nullptr;
  std::string segment;
};

// The object at `address`, or null (with `miss` filled when given). Never throws.
eng::Object* Resolve(const eng::World& world, std::string_view address, Miss* miss = nullptr);

// The address of `object`: its names from the root, each with "#n" when it has namesakes
// among its siblings (so "#1" flags the first of several). It resolves back to the
// object unless a sibling on the way is literally named like a numbered segment.
std::string AddressOf(const eng::Object& object);

// One line a miss: what resolved, the segment that did not, and the children there
// (up to a screenful), for a one-line diagnosis.
std::string DescribeMiss(const eng::World& world, std::string_view address, const Miss& miss);

// The tree with one object a line: its quoted address, " unaddressable" when that does
// not resolve back to it (see AddressOf), " off" when its own flag is off, " hidden" when
// its flag is on under an inactive ancestor, then the fields of the engine's tree dump.
// Every root, or the subtree of one object.
std::string DumpAddresses(const eng::World& world);
std::string DumpAddresses(const eng::Object& root);

// Every live object named exactly `name`, in tree order.
std::vector<const eng::Object*> FindNamed(const eng::World& world, std::string_view name);
// Every live object whose name contains `part`, in tree order.
std::vector<const eng::Object*> FindContaining(const eng::World& world, std::string_view part);

// " off", " hidden" or nothing, as the dump marks the object.
std::string_view ActivityMark(const eng::Object& object);

}  // namespace driver
