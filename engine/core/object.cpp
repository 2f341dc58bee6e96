/*
 * Implements the object tree: look-up by path, ordered child lists, moving, activity and attaching
 * components. An object is owned by one ChildList, that of its parent or the world's list of
 * roots, and remembers its index there. Edits to the tree go through siblings(), then tell the
 * world what kind of change it was and stamp change numbers up the chain of parents.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace eng {
namespace {

// The first child named exactly segment, or null.
Object* child_named(const Object& parent, std::string_view segment) {
    for (std::size_t i = 0; i < parent.child_count(); ++i) {
        Object* c = parent.child(i);
        if (c->name() == segment) return c;
    }
    return nullptr;
}

// The outcome of one path walk, with enough detail on a miss to log it or tell the observer. If
// "a/b/c" fails at b, resolved is "a", missing is "b" and missing_at is 2, so the observer gets
// "b/c". The views point into the caller's path and must not outlive it.
struct Walk {
    Object* found = nullptr;
    const Object* last = nullptr;  // deepest node that resolved
    std::string_view resolved;     // the prefix of the path that resolved
    std::string_view missing;      // the segment that did not
    std::size_t missing_at = 0;    // where that segment starts in the path
};

LookupMissObserver& miss_observer() {
    static LookupMissObserver observer;
    return observer;
}

// Set while a probe looks: its misses are no news.
bool g_probing = false;

// Tells the observer of a walk that found nothing.
void note_miss(const Walk& w, std::string_view path) {
    if (w.found == nullptr && !g_probing && miss_observer()) miss_observer()(*w.last, path.substr(w.missing_at));
}

// An empty path resolves to the starting object itself. An empty segment, as in "a//b" or after a
// trailing slash, is looked up as a child with an empty name.
Walk walk(const Object& from, std::string_view path) {
    Walk w;
    w.last = &from;
    std::size_t pos = 0;
    if (path.empty()) {
        w.found = const_cast<Object*>(&from);
        return w;
    }
    while (true) {
        const std::size_t slash = path.find('/', pos);
        const std::string_view segment =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        Object* next = child_named(*w.last, segment);
        if (next == nullptr) {
            w.missing = segment;
            w.missing_at = pos;
            w.resolved = pos == 0 ? std::string_view{} : path.substr(0, pos - 1);
            return w;
        }
        w.last = next;
        if (slash == std::string_view::npos) {
            w.found = next;
            return w;
        }
        pos = slash + 1;
    }
}

std::string demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The buffer comes from malloc, so it is
    // copied and then released with free.
    std::string out = status == 0 && d != nullptr ? d : name;
    std::free(d);
    return out;
}

}  // namespace

void ChildList::push_back(std::unique_ptr<Object> object) {
    // The index counts empty slots too, as it is a position in m_items and not among the live
    // children.
    object->m_list_index = m_items.size();
    m_items.push_back(std::move(object));
}

// Hands ownership of o to the caller, or returns null when this list does not hold it. The stored
// index is only a hint, checked against its slot before use. Taking b from [a, b, c] leaves [a,
// null, c] and one gap, so c keeps its index 2 and nothing shifts; only the last slot is removed
// at once.
std::unique_ptr<Object> ChildList::take(const Object& o) {
    std::size_t i = o.m_list_index;
    if (i >= m_items.size() || m_items[i].get() != &o) {
        const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == &o; });
        if (it == m_items.end()) return nullptr;
        i = static_cast<std::size_t>(it - m_items.begin());
    }
    std::unique_ptr<Object> out = std::move(m_items[i]);
    if (i + 1 == m_items.size()) {
        m_items.pop_back();
    } else {
        ++m_gaps;
    }
    return out;
}

// Returns the size of the list when o is not in it, which sibling_index() checks for.
std::size_t ChildList::index_of(const Object& o) const {
    const std::size_t n = size();
    if (o.m_list_index < n && m_items[o.m_list_index].get() == &o) return o.m_list_index;
    for (std::size_t i = 0; i < n; ++i) {
        if (m_items[i].get() == &o) return i;
    }
    return n;
}

// Both positions must lie within the list once its gaps are gone. In [a, b, c, d], move(1, 3)
// rotates slots 1 to 3 into [a, c, d, b], and only these three get new indexes.
void ChildList::move(std::size_t from, std::size_t to) {
    tidy();
    const auto at = [&](std::size_t i) { return m_items.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
        renumber(from, to + 1);
    } else if (to < from) {
        std::rotate(at(to), at(from), at(from + 1));
        renumber(to, from + 1);
    }
}

// Can be const because the live children and their order stay as they are; only the storage
// changes. The null slots must go before renumber() runs, as it dereferences every slot in its
// range.
void ChildList::tidy() const {
    std::erase(m_items, nullptr);
    m_gaps = 0;
    renumber(0, m_items.size());
}

void ChildList::renumber(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i) m_items[i]->m_list_index = i;
}

Object::Object(World& world, std::string name)
    : m_world(&world),
      m_name(std::move(name)),
      m_components(detail::PoolAllocator<std::unique_ptr<Component>>(world.m_blocks)) {}

Object::~Object() = default;

// A destroying delete has to run the destructor itself. The pool is fetched first because m_world
// can't be read once the object is gone.
void Object::operator delete(Object* object, std::destroying_delete_t) {
    detail::BlockPool& pool = object->m_world->m_blocks;
    object->~Object();
    pool.deallocate(object, sizeof(Object), alignof(Object));
}

detail::BlockPool& Object::blocks() { return m_world->m_blocks; }

std::string Object::path() const {
    std::vector<const Object*> chain;
    for (const Object* o = this; o != nullptr; o = o->m_parent) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->m_name;
    }
    return out;
}

ChildList& Object::siblings() {
    return m_parent != nullptr ? m_parent->m_children : m_world->m_roots;
}

// Takes the next number of the world's counter and puts it on this object and on the subtree mark
// of each ancestor, so a look at one object tells whether anything below it has changed.
void Object::note_change() {
    const std::uint64_t n = ++m_world->m_changes;
    m_changed_at = n;
    for (Object* o = this; o != nullptr; o = o->m_parent) o->m_subtree_changed_at = n;
}

// Stamps the owner of a child list rather than a child. It is static and takes the world because a
// null parent stands for the list of roots, which has no object to ask.
void Object::note_children_change(World& world, Object* parent) {
    const std::uint64_t n = ++world.m_changes;
    if (parent == nullptr) {
        world.m_roots_changed_at = n;
        return;
    }
    parent->m_children_changed_at = n;
    for (Object* o = parent; o != nullptr; o = o->m_parent) o->m_subtree_changed_at = n;
}

void Object::set_name(std::string name) {
    if (name == m_name) return;
    m_name = std::move(name);
    note_change();
    // Namesakes among its siblings count it, so their list changed too.
    if (m_alive) note_children_change(*m_world, m_parent);
}

// A null parent makes the object a root. Passing the current parent again is not a no-op: the
// object moves to the end of its list. Every check comes before the first change, so a refused
// move leaves the tree as it was.
bool Object::set_parent(Object* parent) {
    if (!m_alive) {
        log_error("set_parent: \"{}\" is destroyed", m_name);
        return false;
    }
    if (parent != nullptr && !parent->alive()) {
        log_error("set_parent: the new parent of \"{}\" is destroyed", path());
        return false;
    }
    for (const Object* p = parent; p != nullptr; p = p->m_parent) {
        if (p == this) {
            log_error("set_parent: \"{}\" cannot move under its own subtree (\"{}\")", path(), parent->path());
            return false;
        }
    }
    if (parent != nullptr && &parent->world() != m_world) {
        log_error("set_parent: \"{}\" and \"{}\" belong to different worlds", path(), parent->path());
        return false;
    }
    Object* old_parent = m_parent;
    // siblings() depends on m_parent, so the object must leave the old list before m_parent
    // changes and join the new one after. In between, self is its only owner.
    std::unique_ptr<Object> self = siblings().take(*this);
    m_parent = parent;
    siblings().push_back(std::move(self));
    m_world->activity_changed();
    m_world->order_changed();
    note_children_change(*m_world, old_parent);
    note_children_change(*m_world, parent);
    note_change();
    return true;
}

Object* Object::child(std::size_t index) const {
    return m_children.at(index);
}

std::size_t Object::sibling_index() const {
    const auto& sib = const_cast<Object*>(this)->siblings();
    const std::size_t i = sib.index_of(*this);
    return i < sib.size() ? i : 0;  // a destroyed object is listed nowhere
}

void Object::set_sibling_index(std::size_t index) {
    if (!m_alive) return;
    auto& sib = siblings();
    const std::size_t from = sibling_index();
    // An index past the end means the last place: among three siblings, 10 becomes 2. The
    // subtraction relies on a live object being in its list, so the size is at least 1.
    index = std::min(index, sib.size() - 1);
    if (from == index) return;
    sib.move(from, index);
    m_world->order_changed();
    note_children_change(*m_world, m_parent);
}

void Object::set_as_last_sibling() {
    if (m_alive) set_sibling_index(siblings().size() - 1);
}

// The answer is kept until the global epoch differs from the stored one. The recursion fills in
// the ancestors' answers too, so siblings asked in the same epoch share their parent's. Code that
// changes m_active or m_parent must therefore report it through activity_changed().
bool Object::active_in_hierarchy() const {
    const std::uint64_t epoch = detail::activity_epoch;
    if (m_activity_epoch != epoch) {
        // A live object's ancestors are alive, so the parent's answer covers the rest of the chain.
        m_active_cached = m_alive && m_active && (m_parent == nullptr || m_parent->active_in_hierarchy());
        m_activity_epoch = epoch;
    }
    return m_active_cached;
}

void Object::set_active(bool active) {
    if (m_active == active) return;
    m_active = active;
    m_world->activity_changed();
    if (!m_alive) return;
    note_change();
    note_children_change(*m_world, m_parent);
}

void Object::attach(std::unique_ptr<Component> component) {
    // The reference stays good after the move below, since only the pointer changes hands and not
    // the component.
    Component& c = *component;
    c.m_object = this;
    c.m_world = m_world;
    m_components.push_back(std::move(component));
    if (!m_alive) {
        // Adding to a dead object yields a dead component, so callers holding it get nulls, not crashes.
        log_error("add: \"{}\" is destroyed; the component is dead on arrival", m_name);
        return;
    }
    // Registered before on_create() runs, so the component can already give out handles to itself
    // there. If on_create() throws a std::exception, the component still stays attached.
    m_world->register_component(*this, c);
    note_change();
    try {
        c.on_create();
    } catch (const std::exception& e) {
        log_error("on_create of a component on \"{}\" threw: {}", path(), e.what());
    }
}

LookupMissObserver set_lookup_miss_observer(LookupMissObserver observer) {
    return std::exchange(miss_observer(), std::move(observer));
}

Object* probe(const Object& from, std::string_view path) {
    const bool outer = std::exchange(g_probing, true);
    Object* found = from.try_find(path);
    // Puts back the former value instead of false, so a nested probe would leave the outer one
    // silent.
    g_probing = outer;
    return found;
}

Object* Object::try_find(std::string_view path) const {
    if (!m_alive) return nullptr;
    const Walk w = walk(*this, path);
    note_miss(w, path);
    return w.found;
}

Object* Object::find(std::string_view path) const {
    if (!m_alive) {
        log_error("find: \"{}\" looked up under \"{}\", which is destroyed", path, m_name);
        return nullptr;
    }
    const Walk w = walk(*this, path);
    if (w.found != nullptr) return w.found;
    // The names are gathered only after a miss, from the deepest object that resolved, so a
    // successful look-up doesn't pay for them.
    std::string children;
    for (std::size_t i = 0; i < w.last->child_count(); ++i) {
        if (i > 0) children += ", ";
        children += '"' + w.last->child(i)->name() + '"';
    }
    log_error("find: \"{}\" not found under \"{}\"; resolved \"{}\", no child \"{}\" of \"{}\"; its children: [{}]",
              path, this->path(), w.resolved, w.missing, w.last->name(), children);
    return nullptr;
}

void Object::report_missing_component(std::string_view path, const char* type) const {
    log_error("find: \"{}\" under \"{}\" has no {} component", path, this->path(), demangle(type));
}

Object& Object::create_child(std::string name) { return m_world->create(std::move(name), this); }

void Object::destroy() { m_world->destroy(*this); }

}  // namespace eng
