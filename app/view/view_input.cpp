/*
 * Applies one JSON request from the view's page to the game world and returns an HTTP status with
 * a JSON body. ApplyInput checks the size, the JSON shape, the op and the object, and then the
 * op's own branch checks its needs and acts. "back" is handled before the object checks because it
 * concerns no object. A refused request returns before any input reaches the world.
 */
#include "app/view/view_input.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/object_address.h"
#include "app/view/view_snapshot.h"
#include "engine/core/cover.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace view {
namespace {

using nlohmann::json;

Reply Error(int status, std::string_view text) { return {status, ErrorBody(text)}; }

// `body` has to be a JSON object, since the "ok" key is added to it.
Reply Ok(json body) {
  body["ok"] = true;
  return {200, body.dump()};
}

// "slot.generation" as the snapshot writes it; null for anything else or a gone object.
eng::Object* ObjectNamed(const std::string& id, bool* well_formed) {
  *well_formed = false;
  const size_t dot = id.find('.');
  if (dot == std::string::npos) return nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  const char* b = id.data();
  // Each number has to fill its part completely: "12.3" is slot 12, generation 3, while "12.",
  // "12.3x" and "12.0" are not well formed.
  const auto [e1, ec1] = std::from_chars(b, b + dot, slot);
  const auto [e2, ec2] = std::from_chars(b + dot + 1, b + id.size(), generation);
  if (ec1 != std::errc{} || e1 != b + dot || ec2 != std::errc{} || e2 != b + id.size() || generation == 0)
    return nullptr;
  *well_formed = true;
  // `well_formed` is already true here, so a null result tells the caller that the object is gone,
  // not that the id was bad.
  return eng::Handle<eng::Object>::from_raw(slot, generation).get();
}

std::string Quoted(const eng::Object& o) { return "\"" + driver::AddressOf(o) + "\""; }

}  // namespace

// A text that is not UTF-8 (a peer's bytes) is shown with replacement characters, never thrown on.
std::string ErrorBody(std::string_view text) {
  return json{{"error", std::string(text)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

Reply ApplyInput(eng::World& world, std::string_view body) {
  if (body.size() > kMaxRequestBytes) return Error(413, "the request is longer than the view takes");
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception, hence the is_discarded test.
  const json request = json::parse(body, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return Error(400, "the request is no JSON object");
  const auto op = request.find("op");
  if (op == request.end() || !op->is_string()) return Error(400, "the request names no \"op\"");
  if (*op == "back") {
    world.input().back_key();
    return Ok({{"back", true}});
  }
  if (*op != "touch" && *op != "type" && *op != "scroll") return Error(400, "unknown op " + op->dump());
  const auto id = request.find("id");
  if (id == request.end() || !id->is_string()) return Error(400, "the request names no object \"id\"");
  bool well_formed = false;
  eng::Object* o = ObjectNamed(id->get<std::string>(), &well_formed);
  // The statuses differ by cause: 400 for a malformed request, 404 for an object that is gone, 409
  // for one whose present state does not allow the op.
  if (!well_formed) return Error(400, "the object id " + id->dump() + " is not one the page was given");
  if (o == nullptr) return Error(404, "the object " + id->dump() + " is gone");
  if (!o->active_in_hierarchy()) return Error(409, Quoted(*o) + " is not shown");
  const eng::Object* cover = eng::cover_of(world, *o);
  if (cover != nullptr) return Error(409, Quoted(*o) + " is covered by " + Quoted(*cover));

  if (*op == "touch") {
    if (!TakesTouches(*o)) {
      // A popup's blocking background takes the touch and does nothing with it.
      if (o->get<eng::TouchCover>() != nullptr) return Ok({{"landed", driver::AddressOf(*o)}, {"tapped", false}});
      return Error(409, Quoted(*o) + " has no enabled button or toggle");
    }
    world.input().touch(o->handle());
    return Ok({{"landed", driver::AddressOf(*o)}, {"tapped", true}});
  }
  if (*op == "type") {
    const auto text = request.find("text");
    if (text == request.end() || !text->is_string()) return Error(400, "typing needs a \"text\"");
    auto* input = o->get<eng::ui::InputField>();
    if (input == nullptr || !input->enabled()) return Error(409, Quoted(*o) + " is not an input that takes typing");
    input->set_value(text->get<std::string>());
    // The label and the reply read the value back from the input, so both show what it holds after
    // set_value, whatever the request said. An object without such a label is left as it is.
    if (auto* label = o->try_find<eng::ui::Label>("Label")) label->set_text(input->value());
    return Ok({{"typed", input->value()}});
  }
  // Only "scroll" gets this far, as the other ops have returned. The amount is checked as a
  // double, before it is narrowed to float.
  const auto amount = request.find("amount");
  if (amount == request.end() || !amount->is_number() || !std::isfinite(amount->get<double>()) ||
      std::abs(amount->get<double>()) > 10000)
    return Error(400, "a scroll needs an \"amount\" between -10000 and 10000");
  auto* scroll = o->get<eng::ui::ScrollView>();
  if (scroll == nullptr) return Error(409, Quoted(*o) + " is not a scroll view");
  const auto a = static_cast<float>(amount->get<double>());
  // An amount of 120 moves by (-120, 0) on a horizontal view and by (0, 120) on the others.
  const bool across = scroll->movement() == eng::ui::Movement::horizontal;
  // The whole gesture is sent within one request, so no drag stays open between requests.
  world.input().drag(o->handle(), eng::DragPhase::begin);
  world.input().drag(o->handle(), eng::DragPhase::move, across ? -a : 0.0f, across ? 0.0f : a);
  world.input().drag(o->handle(), eng::DragPhase::end);
  return Ok({{"scrolled", driver::AddressOf(*o)}});
}

}  // namespace view
