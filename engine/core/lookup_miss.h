#pragma once

#include <functional>
#include <string_view>

namespace eng {

class Object;

// Told of every silent look-up by path (Object::try_find()) that finds nothing: the deepest
// object that resolved and the rest of the path from the segment that did not. find() says
// so in its error line instead; nothing is told of a look-up under a destroyed object. One
// observer for the process; none by default (tests install one to hold the code's paths
// against its templates).
using LookupMissObserver = std::function<void(const Object& deepest, std::string_view rest)>;
// Replaces the observer and returns the previous one; an empty one turns the telling off.
LookupMissObserver set_lookup_miss_observer(LookupMissObserver observer);

// A look-up of a part that an object may lack by design (a widget's optional child, one of the
// names a popup's close may go by): try_find() without telling the observer.
Object* probe(const Object& from, std::string_view path);

}  // namespace eng
