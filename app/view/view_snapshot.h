#pragma once
// What the view's page draws: the shown part of the tree as JSON, in draw order (tree order),
// with what each widget shows and whether it takes touches; kept from frame to frame, so that
// a frame tells only what changed. Read on the frame's thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace view {

// One object of the page, for the page's script:
//   {"id":"slot.generation","n":name,"a":address,"k":kind,...,"c":[children]}
// kind: "label" (t text as written, r its runs when it carries mark-up: [text, colour or "",
// style letters "biusv^" ("v" sub, "^" super), link], fs font size, col colour, al alignment),
// "sprite" (sp, at, col), "texture" (tx, col), "input" (v), "scroll" (mv movement, vx/vy view
// size, pr how far it is scrolled 0..1, room 1 when the engine lets it scroll), "" for a plain
// object. "tap" 1 when it takes touches (a button or toggle), "off" 1 when every one of them
// is disabled, "cap" the caption its face gives, "on" 0/1 for a switch (a toggle, or a face's
// mark, whose id is "mk"), "full" 1 for a control whose touch area covers the whole stage, "ptr" 1 for a pointer
// (a face's), "fx" 1 for an effect (particles), "pop" 1 on a popup's root (as its opener
// marked it), "cover" 1 for a popup's blocking background, "grid" 1 for a list. Inactive
// subtrees, and roots that show no widget, are left out.
std::string SnapshotJson(const eng::World& world);

// Whether `o` takes a touch: a button or toggle on it, enabled.
bool TakesTouches(const eng::Object& o);

// The shown tree as last read, and what changed since. The changes are a JSON array of
//   {"o":"set","n":{object without "c"}}           its own fields (all of them) changed
//   {"o":"kids","id":ID,"ids":[...],"new":[...]}   its shown children are now these, in
//                                                  order; "new" holds the ones not shown
//                                                  before, whole; the others left
//   {"o":"roots","ids":[...],"new":[...]}          the same for the shown roots
// in an order the page applies as it comes: a parent's list before the set of a child that
// it keeps.
class ShownTree {
 public:
  // What changed since the last call; "" when nothing shown changed. The first call (and the
  // first after Reset) gives every shown object as new roots. When the world counted no change
  // since the last call it returns at once, reading nothing else.
  std::string Update(const eng::World& world);
  // The whole shown tree as of the last Update, as SnapshotJson gives it ("[]" before any).
  std::string Whole() const;
  // Forgets what was read.
  void Reset();
  // How many objects the last Update wrote fields of (new or changed), for the benchmarks.
  size_t written() const { return m_written; }

 private:
  using Key = std::uint64_t;
  struct Node {
    Key parent = 0;       // 0 for a root
    std::string own;      // the object without "c" and its closing brace
    std::string address;  // as the driver's
    std::vector<Key> kids;
    std::vector<Key> marked;        // the kids with a switch mark, which may lie beside them
    eng::Handle<eng::Object> mark;  // its face's switch mark
    bool has_mark = false;
  };
  struct Ops;
  struct Shown;

  void List(const std::vector<Shown>& shown, Key parent_key, Node* parent, std::vector<Key>& kids, Ops& ops);
  void Visit(const eng::Object& o, const std::string& address, Node* parent, Ops& ops);
  void Add(const eng::Object& o, const std::string& address, Key parent_key, Node* parent, std::string& out);
  bool Own(const eng::Object& o, Node& node, const std::string& address, Node* parent);
  void Drop(Key key);
  void WriteWhole(Key key, std::string& out) const;
  std::vector<Shown> Roots(const eng::World& world);
  static std::vector<Shown> Children(const eng::Object& o, std::string_view address);

  std::unordered_map<Key, Node> m_nodes;
  std::vector<Key> m_roots;
  // Whether each root showed a widget when last read.
  std::unordered_map<Key, bool> m_root_shows;
  std::uint64_t m_seen = 0;
  bool m_primed = false;
  size_t m_written = 0;
};

}  // namespace view
