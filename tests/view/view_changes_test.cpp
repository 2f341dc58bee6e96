// What the view sends its page: the shown tree once, then only what changed, read from the
// engine's change stamps; the changes, applied as the page applies them, give the tree; a
// frame in which nothing shown changed sends and reads nothing. And what an object says to a
// person: a control's caption, a switch's state, a label's mark-up as the engine reads it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/view/view_snapshot.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "view_fixture.h"

namespace {

using nlohmann::json;
using viewtest::Id;
using viewtest::ViewFixture;

// The page's model: objects by id with their children's ids, changed as the page changes it.
class PageModel {
 public:
  explicit PageModel(const json& tree) {
    for (const json& r : tree) {
      Ingest(r, "");
      m_roots.push_back(r["id"]);
    }
  }
  void Apply(const json& ops) {
    for (const json& op : ops) {
      if (op["o"] == "set") {
        const std::string id = op["n"]["id"];
        ASSERT_EQ(m_own.count(id), 1u) << "a set of an object the page does not have: " << op.dump();
        ASSERT_FALSE(op["n"].contains("c")) << "a set carries no children";
        m_own[id] = op["n"];
        continue;
      }
      const std::string parent = op["o"] == "kids" ? op["id"].get<std::string>() : "";
      ASSERT_TRUE(parent.empty() || m_own.count(parent) == 1) << "a list of an object the page lacks: " << op.dump();
      std::vector<std::string>& list = parent.empty() ? m_roots : m_kids[parent];
      std::vector<std::string> ids = op["ids"];
      for (const std::string& old : list) {
        if (std::find(ids.begin(), ids.end(), old) == ids.end() && m_parent[old] == parent) Forget(old);
      }
      for (const json& n : op["new"]) Ingest(n, parent);
      for (const std::string& id : ids) ASSERT_EQ(m_own.count(id), 1u) << "listed, never given: " << id;
      list = ids;
    }
  }
  json Tree() const {
    json out = json::array();
    for (const std::string& r : m_roots) out.push_back(Whole(r));
    return out;
  }

 private:
  void Ingest(const json& n, const std::string& parent) {
    const std::string id = n["id"];
    if (m_own.count(id) != 0) Forget(id);
    json own = n;
    own.erase("c");
    m_own[id] = own;
    m_parent[id] = parent;
    std::vector<std::string>& kids = m_kids[id];
    kids.clear();
    for (const json& c : n["c"]) {
      kids.push_back(c["id"]);
      Ingest(c, id);
    }
  }
  void Forget(const std::string& id) {
    for (const std::string& k : m_kids[id]) {
      if (m_parent[k] == id) Forget(k);
    }
    m_own.erase(id);
    m_kids.erase(id);
    m_parent.erase(id);
  }
  json Whole(const std::string& id) const {
    json n = m_own.at(id);
    n["c"] = json::array();
    auto kids = m_kids.find(id);
    if (kids != m_kids.end()) {
      for (const std::string& k : kids->second) n["c"].push_back(Whole(k));
    }
    return n;
  }

  std::map<std::string, json> m_own;
  std::map<std::string, std::vector<std::string>> m_kids;
  std::map<std::string, std::string> m_parent;
  std::vector<std::string> m_roots;
};

class ViewChangesTest : public ViewFixture {
 protected:
  // Reads the world once more; the changes parsed ("" gives an empty array).
  json Changes() {
    const std::string ops = shown.Update(world());
    return ops.empty() ? json::array() : json::parse(ops);
  }
  view::ShownTree shown;
};

const json* OpOn(const json& ops, const std::string& kind, const std::string& id) {
  for (const json& op : ops) {
    if (op["o"] != kind) continue;
    if (kind == "set" && op["n"]["id"] == id) return &op;
    if (kind == "kids" && op["id"] == id) return &op;
  }
  return nullptr;
}

TEST_F(ViewChangesTest, TheFirstReadGivesTheWholeTreeAndAReadAfterNoChangeGivesNothing) {
  const json first = Changes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["o"], "roots");
  EXPECT_EQ(first[0]["new"], json::parse(view::SnapshotJson(world())));
  EXPECT_EQ(json::parse(shown.Whole()), json::parse(view::SnapshotJson(world())));

  EXPECT_EQ(shown.Update(world()), "");
  EXPECT_EQ(shown.written(), 0u);
  step(3);
  EXPECT_EQ(shown.Update(world()), "") << "frames that change nothing shown";
  // Changes under a hidden object or a root that shows nothing are not the page's.
  hidden->get<eng::ui::Label>()->set_text("still not shown");
  hidden->create_child("Deeper").add<eng::ui::Label>().set_text("nor this");
  world().find_path("[DontDestroy]Managers")->create_child("Worker");
  EXPECT_EQ(shown.Update(world()), "");
  EXPECT_EQ(shown.written(), 0u);

  // A new reader (a page that connects again) is given the whole tree.
  shown.Reset();
  const json again = Changes();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]["new"], json::parse(view::SnapshotJson(world())));
}

TEST_F(ViewChangesTest, OneChangedLabelSendsThatLabelAlone) {
  Changes();
  eng::Object* title = screen->find("Title");
  title->get<eng::ui::Label>()->set_text("こんばんは");
  const json ops = Changes();
  ASSERT_EQ(ops.size(), 1u) << ops.dump();
  EXPECT_EQ(ops[0]["o"], "set");
  EXPECT_EQ(ops[0]["n"]["id"], Id(*title));
  EXPECT_EQ(ops[0]["n"]["t"], "こんばんは");
  EXPECT_EQ(ops[0]["n"]["a"], "UI Root/base/Lobby/Title");
  EXPECT_EQ(shown.written(), 1u);
  // A change that leaves what is shown as it was sends nothing.
  title->get<eng::ui::Label>()->set_color({1, 0, 0, 1});
  EXPECT_EQ(Changes(), json::array());
}

TEST_F(ViewChangesTest, NewHiddenAndRemovedObjectsChangeTheirParentsList) {
  Changes();
  struct Step {
    const char* name;
    std::function<void()> act;
    // The parent whose list changes, the objects its new list gains, whole, and the one it
    // loses (none when null).
    const eng::Object* parent;
    std::vector<std::string> gains;
    eng::Object** loses;
  };
  eng::Object* badge = nullptr;
  const std::vector<Step> steps = {
      {"a new object", [&] { badge = &screen->create_child("Badge"); badge->add<eng::ui::Sprite>(); }, screen,
       {"UI Root/base/Lobby/Badge"}, nullptr},
      {"an object hidden", [&] { ok->set_active(false); }, screen, {}, &ok},
      {"shown again, whole", [&] { ok->set_active(true); }, screen, {"UI Root/base/Lobby/Btn#1"}, nullptr},
      {"an object destroyed", [&] { badge->destroy(); }, screen, {}, &badge},
      {"a popup opened", [&] { popup->set_active(true); }, base, {"UI Root/base/Choice"}, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const json before = json::parse(shown.Whole());
    const std::string lost = s.loses != nullptr ? Id(**s.loses) : "";
    s.act();
    const json ops = Changes();
    const json* list = OpOn(ops, "kids", Id(*s.parent));
    ASSERT_NE(list, nullptr) << ops.dump();
    std::vector<std::string> gained;
    for (const json& n : (*list)["new"]) gained.push_back(n["a"]);
    EXPECT_EQ(gained, s.gains);
    if (!lost.empty()) {
      EXPECT_EQ((*list)["ids"].dump().find(lost), std::string::npos) << "still listed";
    }
    PageModel page(before);
    page.Apply(ops);
    EXPECT_EQ(page.Tree(), json::parse(shown.Whole()));
    EXPECT_EQ(page.Tree(), json::parse(view::SnapshotJson(world())));
  }
}

// Whatever happens to the tree, the changes applied as the page applies them give the tree as
// the whole snapshot reads it.
TEST_F(ViewChangesTest, TheChangesAppliedInTurnGiveTheTreeAsItIs) {
  PageModel page(json::array());
  page.Apply(Changes());
  ASSERT_EQ(page.Tree(), json::parse(view::SnapshotJson(world())));
  eng::Object* row2 = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a label and a sprite", [&] { screen->find("Title")->get<eng::ui::Label>()->set_text("a"); }},
      {"a namesake before the others renumbers them",
       [&] {
         eng::Object& b = screen->create_child("Btn");
         b.set_as_first_sibling();
         b.add<eng::ui::Label>().set_text("new first");
       }},
      {"a rename", [&] { off->set_name("Other"); }},
      {"rows in a list", [&] {
         row2 = &list->create_child("Row");
         row2->add<eng::ui::Sprite>().set_sprite_name("row_bg2");
       }},
      {"a row moved to another parent", [&] { row2->set_parent(screen); }},
      {"reordered", [&] { list->set_as_first_sibling(); }},
      {"a popup over the screen and a change under it", [&] {
         popup->set_active(true);
         screen->find("Title")->get<eng::ui::Label>()->set_text("b");
       }},
      {"a whole screen hidden and a part of it changed", [&] {
         screen->set_active(false);
         screen->find("Title")->get<eng::ui::Label>()->set_text("c");
       }},
      {"shown again", [&] { screen->set_active(true); }},
      {"a root of its own", [&] { world().create("Overlay").add<eng::ui::Label>().set_text("over"); }},
      {"typing and scrolling", [&] {
         field->get<eng::ui::InputField>()->set_value("ab");
         list->get<eng::ui::ScrollView>()->move_relative({0, 300});
       }},
      {"the screen destroyed", [&] { screen->destroy(); }},
  };
  for (const auto& [name, act] : steps) {
    SCOPED_TRACE(name);
    act();
    page.Apply(Changes());
    EXPECT_EQ(page.Tree(), json::parse(view::SnapshotJson(world())));
    EXPECT_EQ(json::parse(shown.Whole()), json::parse(view::SnapshotJson(world())));
  }
}

// The page draws what a player reads: a control's caption from its face where it has no
// label of its own, a switch's state (a toggle's, or a face's mark beside it or under it),
// pointers and effects as marks, a whole-screen touch area, and a list by how far it is
// scrolled.
TEST_F(ViewChangesTest, ControlsSayWhatAPlayerReadsOnThem) {
  eng::Object& terms = screen->create_child("Agree");
  eng::Object& check = terms.create_child("Check");
  check.add<eng::ui::Button>();
  eng::Object& tick = terms.create_child("On");
  tick.set_active(false);
  auto& face = check.add<eng::ui::Face>();
  face.set_caption("利用規約に同意する");
  face.set_on_mark(&tick);
  eng::Object& box = screen->create_child("Box");
  box.add<eng::ui::Button>();
  eng::Object& mark = box.create_child("OnOff");
  box.add<eng::ui::Face>().set_on_mark(&mark);
  eng::Object& toggle = screen->create_child("Toggle");
  toggle.add<eng::ui::Toggle>();
  eng::Object& hand = screen->create_child("tutorialeffect");
  hand.add<eng::ui::Sprite>();
  hand.add<eng::ui::Face>().set_pointer(true);
  screen->create_child("FX").add<eng::ui::ParticlePlayer>();
  eng::Object& touch = screen->create_child("Sprite");
  touch.add<eng::ui::Button>();
  touch.add<eng::ui::BoxCollider>().set_size({1280, 720, 0});
  screen->create_child("Small").add<eng::ui::Button>();
  // The screen scrolled its list away from the start, though the list has no room to scroll.
  list->get<eng::ui::ScrollView>()->set_content_size({0, 0});
  list->get<eng::ui::ScrollView>()->move_relative({0, 50});

  Changes();
  const json tree = json::parse(shown.Whole());
  std::map<std::string, json> by;
  std::function<void(const json&)> walk = [&](const json& n) {
    by[n["a"]] = n;
    for (const json& c : n["c"]) walk(c);
  };
  for (const json& r : tree) walk(r);
  const auto field_of = [&](const char* a, const char* f) { return by.at(std::string("UI Root/base/Lobby/") + a).value(f, json()); };
  struct Case {
    const char* address;
    const char* field;
    json value;
  } cases[] = {
      {"Agree/Check", "cap", "利用規約に同意する"},
      {"Agree/Check", "on", 0},
      {"Box", "on", 1},
      {"Box", "cap", json()},
      {"Toggle", "on", 0},
      {"tutorialeffect", "ptr", 1},
      {"tutorialeffect", "tap", json()},
      {"FX", "fx", 1},
      {"Sprite", "full", 1},
      {"Small", "full", json()},
      {"List", "pr", 0},
      {"List", "room", json()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.field);
    EXPECT_EQ(field_of(c.address, c.field), c.value);
  }

  // A click on a switch shows its new state: the mark beside it and the one under it.
  struct Flip {
    eng::Object* mark;
    const eng::Object* control;
    int on;
  } flips[] = {{&tick, &check, 1}, {&mark, &box, 0}};
  for (const Flip& f : flips) {
    SCOPED_TRACE(f.control->name());
    f.mark->set_active(!f.mark->active_self());
    const json ops = Changes();
    const json* set = OpOn(ops, "set", Id(*f.control));
    ASSERT_NE(set, nullptr) << ops.dump();
    EXPECT_EQ((*set)["n"]["on"], f.on);
  }
  toggle.get<eng::ui::Toggle>()->set_value(true);
  const json ops = Changes();
  const json* set = OpOn(ops, "set", Id(toggle));
  ASSERT_NE(set, nullptr) << ops.dump();
  EXPECT_EQ((*set)["n"]["on"], 1);
}

// A label's colour and mark-up as the engine reads them: runs with their colours, the escaped
// bracket of player-written text shown as written.
TEST_F(ViewChangesTest, ALabelsMarkUpIsSentAsTheEngineReadsIt) {
  auto& label = screen->create_child("Chat").add<eng::ui::Label>();
  label.set_color({1, 1, 1, 0.5f});
  struct Case {
    const char* name;
    const char* text;
    json runs;  // null: the text has no mark-up and goes as it is
  } cases[] = {
      {"plain", "こんにちは", json()},
      {"a colour, with the label's alpha", "[ff0000]赤[-]と白",
       json::array({json::array({"赤", "#ff000080", "", ""}), json::array({"と白", "", "", ""})})},
      {"player-written text", "[[]ff0000]こんにちは[[]-]", json::array({json::array({"[ff0000]こんにちは[-]", "", "", ""})})},
      {"a link", "[url=http://example.com][u]here[/u][/url]", json::array({json::array({"here", "", "u", "http://example.com"})})},
  };
  Changes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.set_text(c.text);
    const json ops = Changes();
    const json* set = OpOn(ops, "set", Id(label.object()));
    ASSERT_NE(set, nullptr) << ops.dump();
    EXPECT_EQ((*set)["n"]["t"], c.text);
    EXPECT_EQ((*set)["n"].value("r", json()), c.runs);
  }
}

}  // namespace

namespace {

using viewtest::ServedViewFixture;

// A page's event stream, read on a thread of its own: each event's data as it comes.
class Stream {
 public:
  explicit Stream(std::unique_ptr<httplib::Client> client) : m_client(std::move(client)) {
    m_thread = std::thread([this] {
      std::string buffer;
      m_client->Get("/events", [&](const char* data, size_t n) {
        buffer.append(data, n);
        for (size_t end; (end = buffer.find("\n\n")) != std::string::npos; buffer.erase(0, end + 2)) {
          const std::string event = buffer.substr(0, end);
          const size_t at = event.find("event: tree\ndata: ");
          if (at == std::string::npos) continue;
          std::lock_guard lock(m_mutex);
          m_events.push_back(json::parse(event.substr(at + 18)));
        }
        return !m_done;
      });
    });
  }
  ~Stream() {
    m_done = true;
    m_thread.join();
  }
  size_t count() {
    std::lock_guard lock(m_mutex);
    return m_events.size();
  }
  json at(size_t i) {
    std::lock_guard lock(m_mutex);
    return m_events.at(i);
  }

 private:
  std::unique_ptr<httplib::Client> m_client;
  std::mutex m_mutex;
  std::vector<json> m_events;
  std::atomic<bool> m_done{false};
  std::thread m_thread;
};

// The stream of a page: the whole tree first, then each frame's changes alone; a page that
// connects again starts from a whole tree again.
TEST_F(ServedViewFixture, APageGetsTheWholeTreeFirstThenOnlyWhatChanged) {
  const auto frames_until = [&](const std::function<bool()>& done) {
    return run_until_for(
        [&] {
          server.after_frame(world());
          return done();
        },
        std::chrono::seconds(5));
  };
  auto first = std::make_unique<Stream>(Client());
  ASSERT_TRUE(frames_until([&] { return first->count() >= 1; }));
  const json whole = first->at(0);
  ASSERT_TRUE(whole.contains("tree"));
  EXPECT_EQ(whole["tree"], json::parse(view::SnapshotJson(world())));

  // Frames that change nothing send nothing.
  for (int i = 0; i < 10; ++i) {
    step();
    server.after_frame(world());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(first->count(), 1u);

  eng::Object* title = screen->find("Title");
  title->get<eng::ui::Label>()->set_text("changed");
  ASSERT_TRUE(frames_until([&] { return first->count() >= 2; }));
  const json change = first->at(1);
  ASSERT_TRUE(change.contains("ops")) << change.dump();
  EXPECT_EQ(change["version"], whole["version"].get<int>() + 1);
  ASSERT_EQ(change["ops"].size(), 1u) << change.dump();
  EXPECT_EQ(change["ops"][0]["n"]["id"], Id(*title));
  EXPECT_EQ(change["ops"][0]["n"]["t"], "changed");

  // A page that connects again starts from a whole tree (the one held, when the changes kept
  // lead on from it) and the changes after it, and so has the tree as it is.
  auto again = std::make_unique<Stream>(Client());
  ASSERT_TRUE(frames_until([&] {
    return again->count() >= 1 && again->at(again->count() - 1)["version"] == change["version"];
  }));
  ASSERT_TRUE(again->at(0).contains("tree"));
  PageModel page(again->at(0)["tree"]);
  for (size_t i = 1; i < again->count(); ++i) page.Apply(again->at(i)["ops"]);
  EXPECT_EQ(page.Tree(), json::parse(view::SnapshotJson(world())));
  server.client_stopped();
}

}  // namespace
