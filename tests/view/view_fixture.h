#pragma once
// A small screen for the view's tests: "UI Root/base" with a screen (a label, two namesake
// buttons, one disabled, an input, a list and a hidden part) and then a closed popup with its
// blocking background. Taps of the buttons are recorded. ServedViewFixture adds the view's
// server, with the page's cookie taken from its printed address as a browser takes it.

#include <httplib.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/view/view_input.h"
#include "app/view/view_server.h"
#include "engine/core/cover.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "support/harness/view_client.h"
#include "support/world_fixture.h"

namespace viewtest {

// An object's id as the snapshot gives it to the page.
inline std::string Id(const eng::Object& o) {
  return std::to_string(o.handle().slot()) + "." + std::to_string(o.handle().generation());
}

class ViewFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    world().create("[DontDestroy]Managers").create_child("NetworkManager");
    base = &world().create("UI Root").create_child("base");
    screen = &base->create_child("Lobby");
    auto& title = screen->create_child("Title").add<eng::ui::Label>();
    title.set_text("[ff0000]ようこそ[-]");
    title.set_color({1, 0, 0, 1});
    title.set_pivot(eng::ui::Pivot::left);
    ok = &Tap(screen->create_child("Btn"), "first");
    off = &Tap(screen->create_child("Btn"), "second");
    off->get<eng::ui::Button>()->set_enabled(false);
    field = &screen->create_child("Name");
    field->add<eng::ui::InputField>().set_character_limit(4);
    field->create_child("Label").add<eng::ui::Label>();
    list = &screen->create_child("List");
    list->add<eng::ui::ScrollView>().set_content_size({100, 1000});
    list->create_child("Row").add<eng::ui::Sprite>().set_sprite_name("row_bg");
    hidden = &screen->create_child("Hidden");
    hidden->add<eng::ui::Label>().set_text("not shown");
    hidden->set_active(false);
    popup = &base->create_child("Choice");
    popup->add<eng::TouchCover>();
    popup->set_active(false);
    close = &Tap(popup->create_child("Close"), "close");
  }

  eng::Object& Tap(eng::Object& o, std::string what) {
    o.add<eng::ui::Button>().on_click().append(eng::ui::callback_entry(nullptr, [this, what] { taps.push_back(what); }));
    return o;
  }

  view::Reply Apply(const nlohmann::json& request) { return view::ApplyInput(world(), request.dump()); }

  eng::Object* base = nullptr;
  eng::Object* screen = nullptr;
  eng::Object* ok = nullptr;
  eng::Object* off = nullptr;
  eng::Object* field = nullptr;
  eng::Object* list = nullptr;
  eng::Object* hidden = nullptr;
  eng::Object* popup = nullptr;
  eng::Object* close = nullptr;
  std::vector<std::string> taps;
};

class ServedViewFixture : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    std::string why;
    ASSERT_TRUE(server.start(0, &why)) << why;
    cookie = test_support::ViewCookie(server);
    ASSERT_FALSE(cookie.empty()) << "the printed address set no cookie";
  }
  void TearDown() override {
    server.stop();
    ViewFixture::TearDown();
  }

  // A client of the view; with the page's cookie unless told otherwise.
  std::unique_ptr<httplib::Client> Client(bool with_cookie = true) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
    client->set_read_timeout(5, 0);
    if (with_cookie) client->set_default_headers({{"Cookie", cookie}});
    return client;
  }
  // A request the frame's thread must take: this thread runs frames until it is answered.
  template <class Request>
  auto WithFrames(Request request) {
    auto reply = std::async(std::launch::async, request);
    while (reply.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
      step();
      server.after_frame(world());
    }
    return reply.get();
  }
  httplib::Result Touch(httplib::Client& client, const eng::Object& o) {
    return WithFrames([&] {
      return client.Post("/input", nlohmann::json{{"op", "touch"}, {"id", Id(o)}}.dump(), "application/json");
    });
  }

  view::ViewServer server;
  std::string cookie;
};

}  // namespace viewtest
