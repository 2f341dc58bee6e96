#include "app/view/view_snapshot.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/cover.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace view {
namespace {

void Escaped(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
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

void Field(std::string& out, std::string_view name, std::string_view value) {
  out += ",\"";
  out += name;
  out += "\":";
  Escaped(out, value);
}

void Number(std::string& out, std::string_view name, double value) {
  if (!std::isfinite(value)) value = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", value);
  out += ",\"";
  out += name;
  out += "\":";
  out += buf;
}

std::string Hex(const eng::ui::Color& c) {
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

// Appends the name of sibling `i` of `count` (got by `at`), with "#n" among namesakes as the
// driver's addresses have it.
template <class At>
void AppendName(std::string& out, size_t count, size_t i, At at) {
  const std::string& name = at(i)->name();
  int index = 0;
  int namesakes = 0;
  for (size_t j = 0; j < count; ++j) {
    const eng::Object* s = at(j);
    if (s == nullptr || s->name() != name) continue;
    ++namesakes;
    if (j <= i) ++index;
  }
  out += name;
  if (namesakes > 1) {
    out += '#';
    out += std::to_string(index);
  }
}

struct Writer {
  std::string out;

  void object(const eng::Object& o, std::string_view address) {
    out += "{\"id\":\"";
    const eng::Handle<eng::Object> h = o.handle();
    out += std::to_string(h.slot());
    out += '.';
    out += std::to_string(h.generation());
    out += '"';
    Field(out, "n", o.name());
    Field(out, "a", address);
    if (const auto* l = o.get<eng::ui::Label>()) {
      Field(out, "k", "label");
      Field(out, "t", l->text());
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
      Field(out, "k", "scroll");
      Field(out, "mv", v->movement() == eng::ui::Movement::horizontal ? "h" : "v");
      Number(out, "vx", v->view_size().x);
      Number(out, "vy", v->view_size().y);
      Number(out, "ox", v->clip_offset().x);
      Number(out, "oy", v->clip_offset().y);
    }
    int taps = 0;
    int enabled = 0;
    for (size_t i = 0; i < o.component_count(); ++i) {
      const eng::Component* c = o.component(i);
      if (!c->alive()) continue;
      if (const auto* t = dynamic_cast<const eng::ui::Toggle*>(c)) {
        out += t->value() ? ",\"on\":1" : ",\"on\":0";
      } else if (dynamic_cast<const eng::ui::Button*>(c) == nullptr) {
        continue;
      }
      ++taps;
      if (c->enabled()) ++enabled;
    }
    if (taps > 0) out += enabled > 0 ? ",\"tap\":1" : ",\"tap\":1,\"off\":1";
    if (o.get<eng::PopupMark>() != nullptr) out += ",\"pop\":1";
    if (const auto* cover = o.get<eng::TouchCover>(); cover != nullptr && cover->enabled()) out += ",\"cover\":1";
    if (o.get<eng::ui::Grid>() != nullptr) out += ",\"grid\":1";
    children(o, address);
    out += '}';
  }

  // The shown children with their addresses ("Name#2" among namesakes, as the driver's).
  void children(const eng::Object& o, std::string_view address) {
    out += ",\"c\":[";
    bool first = true;
    std::string child_address;
    for (size_t i = 0; i < o.child_count(); ++i) {
      const eng::Object* c = o.child(i);
      if (c == nullptr || !c->active_self()) continue;
      child_address.assign(address);
      child_address += '/';
      AppendName(child_address, o.child_count(), i, [&o](size_t j) { return o.child(j); });
      if (!first) out += ',';
      first = false;
      object(*c, child_address);
    }
    out += ']';
  }
};

}  // namespace

bool TakesTouches(const eng::Object& o) {
  for (size_t i = 0; i < o.component_count(); ++i) {
    const eng::Component* c = o.component(i);
    if (!c->alive() || !c->enabled()) continue;
    if (dynamic_cast<const eng::ui::Button*>(c) != nullptr || dynamic_cast<const eng::ui::Toggle*>(c) != nullptr)
      return true;
  }
  return false;
}

std::string SnapshotJson(const eng::World& world) {
  Writer w;
  w.out.reserve(64 * 1024);
  w.out += '[';
  bool first = true;
  for (size_t i = 0; i < world.root_count(); ++i) {
    const eng::Object* r = world.root(i);
    if (r == nullptr || !r->active_self() || !ShowsWidget(*r)) continue;
    if (!first) w.out += ',';
    first = false;
    std::string address;
    AppendName(address, world.root_count(), i, [&world](size_t j) { return world.root(j); });
    w.object(*r, address);
  }
  w.out += ']';
  return w.out;
}

}  // namespace view
