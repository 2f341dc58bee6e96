/*
 * Turns the shown objects of a world into JSON and works out what changed between two reads. The
 * tree keeps a node per shown object with the text last written for it. An update walks down from
 * the roots, passes over subtrees whose change stamp is not newer than the last count seen, and
 * compares fresh text with the kept text before it writes an operation. Child lists are matched by
 * key: new objects are written whole, gone ones dropped, kept ones visited after their list. The
 * whole tree is put together from the kept text, so it shows the state of the last update.
 */
#include "app/view/view_snapshot.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/core/cover.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/markup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace view {
namespace {

// Writes the quotes too. Bytes from 0x80 up pass through as they are, so UTF-8 text stays whole.
void Escaped(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character below; as unsigned it is 195.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  out += '"';
}

// The comma comes first, so the object must already hold a member; OwnJson opens with "id" for
// that. The name is not escaped and must be a plain literal.
void Field(std::string& out, std::string_view name, std::string_view value) {
  out += ",\"";
  out += name;
  out += "\":";
  Escaped(out, value);
}

void Number(std::string& out, std::string_view name, double value) {
  // JSON has no way to write NaN or infinity.
  if (!std::isfinite(value)) value = 0;
  char buf[32];
  // Six significant digits: 0.12345678 becomes 0.123457. A change finer than that leaves the text
  // equal, so no operation is written for it.
  std::snprintf(buf, sizeof buf, "%.6g", value);
  out += ",\"";
  out += name;
  out += "\":";
  out += buf;
}

std::string Hex(const eng::ui::Color& c) {
  // Clamped before scaling, so a channel fits its two hex digits: 0.5 gives 127.5, rounded to 128,
  // written 80.
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(eng::ui::clamp01(v) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

std::string_view Alignment(eng::ui::Pivot p) {
  using P = eng::ui::Pivot;
  switch (p) {
    case P::top_left:
    case P::left:
    case P::bottom_left:
      return "left";
    case P::top_right:
    case P::right:
    case P::bottom_right:
      return "right";
    default:
      return "center";
  }
}

// Stops at the first hit on the way down through active children. It does not ask whether `o`
// itself is active; Roots tests that first.
bool ShowsWidget(const eng::Object& o) {
  if (o.get<eng::ui::Widget>() != nullptr || o.get<eng::ui::Button>() != nullptr ||
      o.get<eng::ui::Toggle>() != nullptr || o.get<eng::ui::InputField>() != nullptr)
    return true;
  for (size_t i = 0; i < o.child_count(); ++i) {
    const eng::Object* c = o.child(i);
    if (c != nullptr && c->active_self() && ShowsWidget(*c)) return true;
  }
  return false;
}

// The stage the templates are laid out for; a touch area this large is the whole screen.
constexpr float kStageWidth = 1280;
constexpr float kStageHeight = 720;

// The runs of a label with mark-up, as [text, colour or "", style letters, link].
void Runs(std::string& out, std::string_view text, const eng::ui::Color& base) {
  out += ",\"r\":[";
  bool first = true;
  for (const eng::ui::TextRun& run : eng::ui::read_markup(text)) {
    if (!first) out += ',';
    first = false;
    out += '[';
    Escaped(out, run.text);
    out += ',';
    if (run.color) {
      eng::ui::Color c = *run.color;
      // A run's own colour still fades with its label: alpha 0.5 in a label of alpha 0.5 is
      // written as 0.25.
      c.a *= base.a;
      Escaped(out, Hex(c));
    } else {
      out += "\"\"";
    }
    std::string style;
    if (run.bold) style += 'b';
    if (run.italic) style += 'i';
    if (run.underline) style += 'u';
    if (run.strike) style += 's';
    if (run.script < 0) style += 'v';
    if (run.script > 0) style += '^';
    out += ',';
    Escaped(out, style);
    out += ',';
    Escaped(out, run.link);
    out += ']';
  }
  out += ']';
}

using Key = std::uint64_t;
// Roots have no parent node.
constexpr Key kNoParent = 0;

// Slot 5 with generation 3 gives 0x500000003, written "5.3". With the generation in the key, an
// object in the same slot under another generation counts as a different one.
Key KeyOf(const eng::Object& o) {
  const eng::Handle<eng::Object> h = o.handle();
  return (static_cast<Key>(h.slot()) << 32) | h.generation();
}

// Written as a string because a JavaScript number holds whole numbers exactly only up to 2^53, and
// the key has 64 bits.
void AppendKey(std::string& out, Key key) {
  out += '"';
  out += std::to_string(key >> 32);
  out += '.';
  out += std::to_string(key & 0xffffffffu);
  out += '"';
}

// The object's own fields, without its children and the closing brace; its face's switch mark
// goes to `mark`.
std::string OwnJson(const eng::Object& o, std::string_view address, eng::Handle<eng::Object>* mark) {
  // This text is also the record of what was last shown: Own compares it whole, so a property left
  // out here can change without an operation being written.
  std::string out;
  out += "{\"id\":";
  AppendKey(out, KeyOf(o));
  Field(out, "n", o.name());
  Field(out, "a", address);
  // The first match decides the kind: an object with both a label and a sprite is written as a
  // label.
  if (const auto* l = o.get<eng::ui::Label>()) {
    Field(out, "k", "label");
    Field(out, "t", l->text());
    if (eng::ui::has_markup(l->text())) Runs(out, l->text(), l->color());
    Number(out, "fs", l->font_size());
    Field(out, "col", Hex(l->color()));
    Field(out, "al", Alignment(l->pivot()));
  } else if (const auto* s = o.get<eng::ui::Sprite>()) {
    Field(out, "k", "sprite");
    Field(out, "sp", s->sprite_name());
    Field(out, "at", s->atlas());
    Field(out, "col", Hex(s->color()));
  } else if (const auto* t = o.get<eng::ui::Texture>()) {
    Field(out, "k", "texture");
    Field(out, "tx", t->texture_name());
    Field(out, "col", Hex(t->color()));
  } else if (const auto* in = o.get<eng::ui::InputField>()) {
    Field(out, "k", "input");
    Field(out, "v", in->value());
  } else if (const auto* v = o.get<eng::ui::ScrollView>()) {
    const bool across = v->movement() == eng::ui::Movement::horizontal;
    Field(out, "k", "scroll");
    Field(out, "mv", across ? "h" : "v");
    Number(out, "vx", v->view_size().x);
    Number(out, "vy", v->view_size().y);
    // Where it is within its room, not the clip offset: the page lays the rows out itself,
    // so a list at its start shows its first rows whatever offset its screen gave it.
    Number(out, "pr", v->progress());
    const eng::ui::Vec2 room = v->max_scroll();
    if ((across ? room.x : room.y) > 0) out += ",\"room\":1";
  }
  // Live buttons and toggles count as taps whether enabled or not. Two buttons with one disabled
  // give taps 2 and enabled 1, so "tap" is written without "off".
  int taps = 0;
  int enabled = 0;
  std::optional<bool> on;
  for (size_t i = 0; i < o.component_count(); ++i) {
    const eng::Component* c = o.component(i);
    if (!c->alive()) continue;
    if (const auto* t = dynamic_cast<const eng::ui::Toggle*>(c)) {
      on = t->value();
    } else if (dynamic_cast<const eng::ui::Button*>(c) == nullptr) {
      continue;
    }
    ++taps;
    if (c->enabled()) ++enabled;
  }
  *mark = eng::Handle<eng::Object>();
  if (const auto* face = o.get<eng::ui::Face>()) {
    if (!face->caption().empty()) Field(out, "cap", face->caption());
    if (face->pointer()) out += ",\"ptr\":1";
    // A toggle's own value goes before the state its face reports.
    if (!on) on = face->on();
    *mark = face->on_mark();
    // The mark is drawn as the switch's state, not as an object of its own.
    if (const eng::Object* m = mark->get()) {
      out += ",\"mk\":";
      AppendKey(out, KeyOf(*m));
    }
  }
  if (on) out += *on ? ",\"on\":1" : ",\"on\":0";
  if (taps > 0) {
    out += enabled > 0 ? ",\"tap\":1" : ",\"tap\":1,\"off\":1";
    const auto* area = o.get<eng::ui::BoxCollider>();
    if (area != nullptr && area->size().x >= kStageWidth && area->size().y >= kStageHeight) out += ",\"full\":1";
  }
  if (o.get<eng::ui::ParticlePlayer>() != nullptr) out += ",\"fx\":1";
  if (o.get<eng::PopupMark>() != nullptr) out += ",\"pop\":1";
  if (const auto* cover = o.get<eng::TouchCover>(); cover != nullptr && cover->enabled()) out += ",\"cover\":1";
  if (o.get<eng::ui::Grid>() != nullptr) out += ",\"grid\":1";
  return out;
}

// The shown ones among `count` siblings (got by `at`), with their addresses: "Name#n" among
// namesakes, shown or not, as the driver's addresses have it. Names are counted once.
template <class Shown, class At, class Wanted>
std::vector<Shown> ShownAmong(std::string_view prefix, size_t count, At at, Wanted wanted) {
  // Needs a pass of its own, since the first of several namesakes must know that others follow.
  // The keys are views of the names, which must stay in place until the return.
  std::unordered_map<std::string_view, int> namesakes;
  namesakes.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if (const eng::Object* s = at(i)) ++namesakes[s->name()];
  }
  std::unordered_map<std::string_view, int> seen;
  std::vector<Shown> out;
  for (size_t i = 0; i < count; ++i) {
    const eng::Object* c = at(i);
    if (c == nullptr) continue;
    const int total = namesakes[c->name()];
    // Counted before `wanted` is asked, so a hidden sibling uses up its number: three "Row" with
    // the middle one hidden give "Row#1" and "Row#3". A lone "Row" gets no number.
    const int index = total > 1 ? ++seen[c->name()] : 1;
    if (!wanted(*c)) continue;
    std::string address(prefix);
    if (!prefix.empty()) address += '/';
    address += c->name();
    if (total > 1) {
      address += '#';
      address += std::to_string(index);
    }
    out.push_back({c, std::move(address)});
  }
  return out;
}

}  // namespace

// The bare pointer serves the walk that made it; what is kept between updates goes by key.
struct ShownTree::Shown {
  const eng::Object* object;
  std::string address;
};

// The child's own active flag is enough, since the walk does not go below an inactive object.
std::vector<ShownTree::Shown> ShownTree::Children(const eng::Object& o, std::string_view address) {
  return ShownAmong<Shown>(
      address, o.child_count(), [&o](size_t i) { return o.child(i); },
      [](const eng::Object& c) { return c.active_self(); });
}

std::vector<ShownTree::Shown> ShownTree::Roots(const eng::World& world) {
  // Filled afresh and then put in place of the old map, so a root that left or went inactive loses
  // its entry and is read again if it comes back.
  std::unordered_map<Key, bool> shows;
  auto wanted = [&](const eng::Object& r) {
    if (!r.active_self()) return false;
    const Key key = KeyOf(r);
    // Whether a root shows a widget is read again only when something below it changed.
    auto was = m_root_shows.find(key);
    const bool now = m_primed && was != m_root_shows.end() && r.subtree_changed_at() <= m_seen ? was->second
                                                                                              : ShowsWidget(r);
    shows[key] = now;
    return now;
  };
  std::vector<Shown> out = ShownAmong<Shown>(
      "", world.root_count(), [&world](size_t i) { return world.root(i); }, wanted);
  m_root_shows = std::move(shows);
  return out;
}

// Stricter than the "tap" field, which counts disabled controls too. Children are not looked at.
bool TakesTouches(const eng::Object& o) {
  for (size_t i = 0; i < o.component_count(); ++i) {
    const eng::Component* c = o.component(i);
    if (!c->alive() || !c->enabled()) continue;
    if (dynamic_cast<const eng::ui::Button*>(c) != nullptr || dynamic_cast<const eng::ui::Toggle*>(c) != nullptr)
      return true;
  }
  return false;
}

// The changes of one Update, written as they are found.
struct ShownTree::Ops {
  // A length of 1, the bracket alone, means no operation yet; next() and Update both go by it.
  std::string out = "[";

  void next() {
    if (out.size() > 1) out += ',';
  }
  void set(const std::string& own) {
    next();
    out += "{\"o\":\"set\",\"n\":";
    out += own;
    // `own` comes without its closing brace: the first brace here ends the object, the second the
    // operation.
    out += "}}";
  }
  // A list of children (of `parent`, or the roots for none), with the new ones whole.
  void list(const Key* parent, const std::vector<Key>& ids, const std::string& fresh) {
    next();
    if (parent != nullptr) {
      out += "{\"o\":\"kids\",\"id\":";
      AppendKey(out, *parent);
    } else {
      out += "{\"o\":\"roots\"";
    }
    out += ",\"ids\":[";
    for (size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) out += ',';
      AppendKey(out, ids[i]);
    }
    out += "],\"new\":[";
    out += fresh;
    out += "]}";
  }
};

// Reads the object's fields again into its node and tells whether the text differs from the kept
// one. It also keeps the parent's `marked` list in step, without duplicates.
bool ShownTree::Own(const eng::Object& o, Node& node, const std::string& address, Node* parent) {
  eng::Handle<eng::Object> mark;
  std::string own = OwnJson(o, address, &mark);
  node.address = address;
  node.mark = mark;
  node.has_mark = mark.alive();
  // A mark beside it changes below its parent, not below it: the parent looks at it then.
  if (parent != nullptr) {
    const Key key = KeyOf(o);
    auto at = std::find(parent->marked.begin(), parent->marked.end(), key);
    if (node.has_mark && at == parent->marked.end()) parent->marked.push_back(key);
    if (!node.has_mark && at != parent->marked.end()) parent->marked.erase(at);
  }
  if (own == node.own) return false;
  node.own = std::move(own);
  ++m_written;
  return true;
}

// Writes the object and its shown subtree to `out` while making their nodes. Siblings share one
// `out`, so a comma goes in when something is already there.
void ShownTree::Add(const eng::Object& o, const std::string& address, Key parent_key, Node* parent,
                    std::string& out) {
  const Key key = KeyOf(o);
  Node& node = m_nodes[key];
  // The key may still have a node from an old place, when the object came along inside a new
  // subtree; its old kids and marks must not stay.
  node = Node{};
  node.parent = parent_key;
  Own(o, node, address, parent);
  if (!out.empty()) out += ',';
  out += node.own;
  out += ",\"c\":[";
  std::string kids;
  for (const Shown& c : Children(o, address)) {
    node.kids.push_back(KeyOf(*c.object));
    // `node` stays valid while the recursion inserts others, as an unordered_map does not move its
    // elements when it grows.
    Add(*c.object, c.address, key, &node, kids);
  }
  out += kids;
  out += "]}";
}

void ShownTree::Drop(Key key) {
  auto at = m_nodes.find(key);
  if (at == m_nodes.end()) return;
  // Taken out first, because erasing the node destroys its list.
  const std::vector<Key> kids = std::move(at->second.kids);
  m_nodes.erase(at);
  for (const Key k : kids) {
    auto kid = m_nodes.find(k);
    // A kid already written under another parent has that parent in its node and must survive.
    if (kid != m_nodes.end() && kid->second.parent == key) Drop(k);
  }
}

// Brings one child list up to date. With kids A, B, C and now C, A, D shown, D is added and
// written whole, B is dropped, the ids go out as C, A, D, and then C and A are visited.
void ShownTree::List(const std::vector<Shown>& shown, Key parent_key, Node* parent, std::vector<Key>& kids,
                     Ops& ops) {
  std::vector<Key> ids;
  ids.reserve(shown.size());
  std::string fresh;
  std::vector<const Shown*> kept;
  for (const Shown& c : shown) {
    const Key key = KeyOf(*c.object);
    ids.push_back(key);
    auto at = m_nodes.find(key);
    // One that moved here from another parent is new here.
    if (at != m_nodes.end() && at->second.parent != parent_key) {
      Drop(key);
      at = m_nodes.end();
    }
    if (at == m_nodes.end()) {
      Add(*c.object, c.address, parent_key, parent, fresh);
    } else {
      kept.push_back(&c);
    }
  }
  // Compares the order too, so a mere reordering writes a list with an empty "new".
  if (ids != kids) {
    const std::unordered_set<Key> now(ids.begin(), ids.end());
    for (const Key k : kids) {
      auto at = m_nodes.find(k);
      if (now.count(k) == 0 && at != m_nodes.end() && at->second.parent == parent_key) Drop(k);
    }
    if (parent != nullptr) std::erase_if(parent->marked, [&now](Key k) { return now.count(k) == 0; });
    ops.list(parent != nullptr ? &parent_key : nullptr, ids, fresh);
    kids = std::move(ids);
  }
  // Comes after the list, so the page has the new order before it gets the fields of a kept child.
  for (const Shown* c : kept) Visit(*c->object, c->address, parent, ops);
}

// Needs a node for `o` already; at() throws without one. `m_seen` still holds the count of the
// previous update during the walk.
void ShownTree::Visit(const eng::Object& o, const std::string& address, Node* parent, Ops& ops) {
  const Key key = KeyOf(o);
  Node& node = m_nodes.at(key);
  // An address holds the whole path, so a renamed ancestor, or a lone "Row" that becomes "Row#1",
  // changes it for the subtree below as well.
  const bool moved = node.address != address;
  const eng::Object* mark = node.mark.get();
  const bool mark_changed = node.has_mark && (mark == nullptr || mark->changed_at() > m_seen);
  if (!moved && !mark_changed && o.subtree_changed_at() <= m_seen) return;
  // A newer stamp is just a reason to look: the operation is written when the text really differs.
  if ((moved || mark_changed || o.changed_at() > m_seen) && Own(o, node, address, parent)) ops.set(node.own);
  // New addresses are worked out for the children here, since their numbers depend on their
  // siblings.
  if (moved || o.children_changed_at() > m_seen) {
    List(Children(o, address), key, &node, node.kids, ops);
    return;
  }
  // The same children: only those below which something changed, and those whose switch
  // mark lies beside them.
  const size_t count = o.child_count();
  for (size_t i = 0; i < count; ++i) {
    const eng::Object* c = o.child(i);
    if (c == nullptr || !c->active_self()) continue;
    // The cheap test comes first, sparing the key and the search for children that cannot matter.
    if (c->subtree_changed_at() <= m_seen && node.marked.empty()) continue;
    const Key k = KeyOf(*c);
    const bool marked = std::find(node.marked.begin(), node.marked.end(), k) != node.marked.end();
    if (c->subtree_changed_at() <= m_seen && !marked) continue;
    auto at = m_nodes.find(k);
    if (at != m_nodes.end()) Visit(*c, at->second.address, &node, ops);
  }
}

std::string ShownTree::Update(const eng::World& world) {
  m_written = 0;
  // Before the first read `m_seen` is 0, which a world's count could equal, so `m_primed` must be
  // asked too.
  if (m_primed && world.changes() == m_seen) return "";
  Ops ops;
  // Which roots show a widget may change with anything below them, so their list is read
  // again whenever one of them changed; there are few.
  bool roots_changed = !m_primed || world.roots_changed_at() > m_seen;
  for (size_t i = 0; i < world.root_count() && !roots_changed; ++i) {
    roots_changed = world.root(i)->subtree_changed_at() > m_seen;
  }
  if (roots_changed) List(Roots(world), kNoParent, nullptr, m_roots, ops);
  // Set after the walk, which compares stamps with the old count. The count belongs to one world;
  // call Reset before reading another.
  m_seen = world.changes();
  m_primed = true;
  // Also the result of a first read that finds no shown root.
  if (ops.out.size() == 1) return "";
  ops.out += ']';
  return std::move(ops.out);
}

// Gives the same shape as Add, but from the nodes, without reading the world.
void ShownTree::WriteWhole(Key key, std::string& out) const {
  const Node& node = m_nodes.at(key);
  out += node.own;
  out += ",\"c\":[";
  for (size_t i = 0; i < node.kids.size(); ++i) {
    if (i > 0) out += ',';
    WriteWhole(node.kids[i], out);
  }
  out += "]}";
}

std::string ShownTree::Whole() const {
  std::string out = "[";
  for (size_t i = 0; i < m_roots.size(); ++i) {
    if (i > 0) out += ',';
    WriteWhole(m_roots[i], out);
  }
  out += ']';
  return out;
}

// With `m_primed` false the next Update reads the roots whatever the counts say, and with no nodes
// left it writes them as new.
void ShownTree::Reset() {
  m_nodes.clear();
  m_roots.clear();
  m_root_shows.clear();
  m_primed = false;
  m_seen = 0;
}

std::string SnapshotJson(const eng::World& world) {
  ShownTree tree;
  tree.Update(world);
  return tree.Whole();
}

}  // namespace view
