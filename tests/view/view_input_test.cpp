// The view's own server and what it applies: the shown tree it publishes, the page's input
// through the engine's input, and requests that are not its own answered with an error that
// changes nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/view/view_input.h"
#include "app/view/view_server.h"
#include "app/view/view_snapshot.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "view_fixture.h"

namespace {

using nlohmann::json;
using viewtest::Id;
using viewtest::ServedViewFixture;
using viewtest::ViewFixture;

// Reads the world straight after the fixture's set-up, with no frame run. The indexes below rest
// on the order in which that set-up creates the children, so a new child placed between them
// shifts every later index.
TEST_F(ViewFixture, TheSnapshotHoldsTheShownWidgetsInDrawOrderWithWhatTheyShow) {
  const json tree = json::parse(view::SnapshotJson(world()));
  // The managers show no widget; the hidden part and the closed popup are left out.
  ASSERT_EQ(tree.size(), 1u);
  // "c" holds a node's shown children: this walks from "UI Root" to "base" to "Lobby". The size
  // check below it proves that the closed popup, the second child of "base", is absent and not
  // merely flagged.
  const json& lobby = tree[0]["c"][0]["c"][0];
  ASSERT_EQ(tree[0]["c"][0]["c"].size(), 1u);
  std::vector<std::string> order;
  for (const json& c : lobby["c"]) order.push_back(c["a"]);
  // Namesake siblings are told apart by "#1" and "#2", counted from one in creation order; a name
  // that occurs once gets no suffix. "Hidden" would come last if it were included.
  EXPECT_EQ(order, (std::vector<std::string>{"UI Root/base/Lobby/Title", "UI Root/base/Lobby/Btn#1",
                                             "UI Root/base/Lobby/Btn#2", "UI Root/base/Lobby/Name",
                                             "UI Root/base/Lobby/List"}));
  const json& title = lobby["c"][0];
  EXPECT_EQ(title["k"], "label");
  // The text goes out with its markup still in it, while the label's own colour travels apart: {1,
  // 0, 0, 1} becomes two hex digits a channel with alpha last, "#ff0000ff".
  EXPECT_EQ(title["t"], "[ff0000]ようこそ[-]");
  EXPECT_EQ(title["col"], "#ff0000ff");
  EXPECT_EQ(title["al"], "left");
  EXPECT_EQ(title["fs"], 20);
  EXPECT_EQ(lobby["c"][1]["tap"], 1);
  EXPECT_FALSE(lobby["c"][1].contains("off"));
  // The enabled button has no "off" key at all, the disabled one has it as 1; both keep their
  // place in the tree.
  EXPECT_EQ(lobby["c"][2]["off"], 1);
  EXPECT_EQ(lobby["c"][3]["k"], "input");
  EXPECT_EQ(lobby["c"][4]["k"], "scroll");
  EXPECT_EQ(lobby["c"][4]["c"][0]["sp"], "row_bg");
  // The id published here must equal the slot and generation of the handle, since the input tests
  // send that same form back to name an object.
  EXPECT_EQ(lobby["c"][1]["id"], Id(*ok));

  popup->set_active(true);
  const json shown = json::parse(view::SnapshotJson(world()));
  ASSERT_EQ(shown[0]["c"][0]["c"].size(), 2u);
  // The popup was created after "Lobby", so once active it takes index 1, and its TouchCover shows
  // as "cover".
  EXPECT_EQ(shown[0]["c"][0]["c"][1]["cover"], 1);
}

// What the page draws as a popup is what the engine marked as one: the mark on the popup's
// root, the blocking background only where the popup has one, and neither on a screen.
TEST_F(ViewFixture, TheSnapshotMarksEachPopupAndItsBlockingBackground) {
  // The second argument says whether the popup gets a blocking background: true here, false for
  // the panel below. The sprite gives each a widget to show, as neither has children.
  eng::mark_popup(base->create_child("Prompt").add<eng::ui::Sprite>().object(), true);
  eng::mark_popup(base->create_child("Panel").add<eng::ui::Sprite>().object(), false);
  const json tree = json::parse(view::SnapshotJson(world()));
  struct Case {
    const char* address;
    bool pop;
    bool cover;
  } cases[] = {
      {"UI Root/base/Lobby", false, false},
      {"UI Root/base/Prompt", true, true},
      {"UI Root/base/Panel", true, false},
  };
  const json& shown = tree[0]["c"][0]["c"];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Looked up by address, not by index, so the cases don't depend on sibling order. The
    // assertion after it must stop the test on a miss, because the iterator is dereferenced next.
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const json& n) { return n["a"] == c.address; });
    ASSERT_NE(at, shown.end());
    // An absent "pop" reads as 0 and passes for a screen, but "cover" is tested by presence: even
    // a "cover" of 0 would fail where none is expected.
    EXPECT_EQ(at->value("pop", 0), c.pop ? 1 : 0);
    EXPECT_EQ(at->contains("cover"), c.cover);
  }
}

// Touch, scroll and back are checked after a step, since they go through the engine's input;
// typing is checked at once. The steps share one world, so the taps add up from one check to the
// next.
TEST_F(ViewFixture, ThePagesInputReachesTheEngineAsTheDriversCommandsDo) {
  view::Reply r = Apply({{"op", "touch"}, {"id", Id(*ok)}});
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(json::parse(r.body)["landed"], "UI Root/base/Lobby/Btn#1");
  EXPECT_TRUE(taps.empty()) << "a touch lands in the next frame's input step";
  step();
  EXPECT_EQ(taps, std::vector<std::string>{"first"});

  // The field's limit is 4, so "abcdef" is cut to "abcd", and its child label must show the cut
  // text too. No step runs between the request and these checks.
  r = Apply({{"op", "type"}, {"id", Id(*field)}, {"text", "abcdef"}});
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(field->get<eng::ui::InputField>()->value(), "abcd");
  EXPECT_EQ(field->find<eng::ui::Label>("Label")->text(), "abcd");

  EXPECT_EQ(Apply({{"op", "scroll"}, {"id", Id(*list)}, {"amount", 300}}).status, 200);
  step();
  EXPECT_GT(list->get<eng::ui::ScrollView>()->progress(), 0.0f);

  EXPECT_EQ(Apply({{"op", "back"}}).status, 200);
  step();
  EXPECT_TRUE(world().input().back_pressed());

  // Under the popup's background the page's click lands on the background, and nothing else.
  popup->set_active(true);
  // The popup's root has a cover but no button, so the touch is accepted with "tapped" false. It
  // is still pending when the touch of "close" is added; the one step below takes both, and only
  // "close" is recorded.
  r = Apply({{"op", "touch"}, {"id", Id(*popup)}});
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(json::parse(r.body)["tapped"], false);
  EXPECT_EQ(Apply({{"op", "touch"}, {"id", Id(*close)}}).status, 200);
  step();
  EXPECT_EQ(taps, (std::vector<std::string>{"first", "close"}));
}

TEST_F(ViewFixture, ARequestThatIsNotTheViewsGetsAnErrorAndChangesNothing) {
  popup->set_active(true);
  eng::Object& gone = screen->create_child("Gone");
  Tap(gone, "gone");
  // The id is taken while the object still exists; after the destroy the reference must not be
  // used.
  const std::string gone_id = Id(gone);
  world().destroy(gone);
  popup->set_active(false);
  struct Case {
    const char* name;
    std::string body;
    int status;
    const char* said;
  };
  // The statuses sort the errors: 400 for a malformed request, 404 for an object that is gone, 409
  // for one that cannot take the input now, 413 for excess length. "4000000000.7" is well formed
  // and fits 32 unsigned bits, so it gets 404 and not 400.
  const std::vector<Case> cases = {
      {"not JSON", "{\"op\":", 400, "no JSON object"},
      {"not an object", "[1,2]", 400, "no JSON object"},
      {"no op", json{{"id", Id(*ok)}}.dump(), 400, "names no \"op\""},
      {"an unknown op", json{{"op", "delete"}, {"id", Id(*ok)}}.dump(), 400, "unknown op \"delete\""},
      {"no id", json{{"op", "touch"}}.dump(), 400, "names no object"},
      {"an id of another form", json{{"op", "touch"}, {"id", "../../etc/passwd"}}.dump(), 400, "not one the page"},
      {"an id past every slot", json{{"op", "touch"}, {"id", "4000000000.7"}}.dump(), 404, "is gone"},
      {"an object that is gone", json{{"op", "touch"}, {"id", gone_id}}.dump(), 404, "is gone"},
      {"a hidden object", json{{"op", "touch"}, {"id", Id(*hidden)}}.dump(), 409, "is not shown"},
      {"a disabled button", json{{"op", "touch"}, {"id", Id(*off)}}.dump(), 409, "no enabled button"},
      {"a label", json{{"op", "touch"}, {"id", Id(*screen->find("Title"))}}.dump(), 409, "no enabled button"},
      {"typing into a button", json{{"op", "type"}, {"id", Id(*ok)}, {"text", "x"}}.dump(), 409, "not an input"},
      {"typing without text", json{{"op", "type"}, {"id", Id(*field)}}.dump(), 400, "needs a \"text\""},
      {"scrolling a button", json{{"op", "scroll"}, {"id", Id(*ok)}, {"amount", 10}}.dump(), 409, "not a scroll view"},
      {"a scroll too far", json{{"op", "scroll"}, {"id", Id(*list)}, {"amount", 1e9}}.dump(), 400, "between"},
      {"a scroll by text", json{{"op", "scroll"}, {"id", Id(*list)}, {"amount", "10"}}.dump(), 400, "between"},
      {"over-long", json{{"op", "type"}, {"id", Id(*field)}, {"text", std::string(5000, 'a')}}.dump(), 413, "longer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called directly because the fixture's Apply serialises a json value and so could never send
    // the broken text of the first case.
    const view::Reply r = view::ApplyInput(world(), c.body);
    EXPECT_EQ(r.status, c.status) << r.body;
    const json body = json::parse(r.body);
    EXPECT_NE(body.value("error", "").find(c.said), std::string::npos) << r.body;
  }
  // And under the shown popup a touch of the screen is refused, naming the cover.
  popup->set_active(true);
  const view::Reply covered = Apply({{"op", "touch"}, {"id", Id(*ok)}});
  EXPECT_EQ(covered.status, 409);
  // This searches the raw body, where the quotes around the address are still escaped as JSON;
  // hence the backslashes in the expected text.
  EXPECT_NE(covered.body.find("covered by \\\"UI Root/base/Choice\\\""), std::string::npos) << covered.body;
  // Read before the step, which would take whatever was queued. The checks after it then look for
  // effects: no tap, no typed text, no scrolled list.
  EXPECT_EQ(world().input().pending(), 0u);
  step();
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(field->get<eng::ui::InputField>()->value(), "");
  EXPECT_EQ(list->get<eng::ui::ScrollView>()->clip_offset(), (eng::ui::Vec2{0, 0}));
}

// The server itself, over HTTP on loopback: its page, the tree, the input applied on the
// frame's thread, errors for what is not its own, and the stop heard by an open stream.
TEST_F(ServedViewFixture, TheServerAnswersItsOwnRequestsOnlyAndTellsAStop) {
  auto client = Client();
  // The page is fetched without WithFrames, so it must be answered while no frame runs.
  auto page = client->Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("EventSource('/events')"), std::string::npos);

  // The client sends the cookie, so these paths get past the token check and reach the 404;
  // without it an unknown path gets 403.
  for (const char* path : {"/nope", "/../../etc/passwd", "/tree/x", "/index.html"}) {
    SCOPED_TRACE(path);
    auto r = client->Get(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    EXPECT_NE(r->body.find("\"error\""), std::string::npos);
  }

  // The tree needs the frame's thread: a plain Get here would block this thread, no frame would
  // run, and the client's 5 s read timeout would end it.
  auto tree = WithFrames([&] { return client->Get("/tree"); });
  ASSERT_TRUE(tree);
  EXPECT_NE(tree->body.find("\"a\":\"UI Root/base/Lobby/Btn#1\""), std::string::npos);

  auto touched = Touch(*client, *ok);
  ASSERT_TRUE(touched);
  EXPECT_EQ(touched->status, 200) << touched->body;
  step();
  EXPECT_EQ(taps, std::vector<std::string>{"first"});

  auto gone = WithFrames([&] {
    return client->Post("/input", json{{"op", "touch"}, {"id", "99999.9"}}.dump(), "application/json");
  });
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, 404);
  // One byte past the limit is the smallest body refused. It is not JSON either, so 413 instead of
  // 400 shows that length is judged first, and no frame is needed for it.
  auto too_long = client->Post("/input", std::string(view::kMaxRequestBytes + 1, 'x'), "application/json");
  ASSERT_TRUE(too_long);
  EXPECT_EQ(too_long->status, 413);
  EXPECT_NE(too_long->body.find("\"error\""), std::string::npos) << too_long->body;

  // A stream open when the client stops hears it; input is refused from then on.
  std::string heard;
  // The watcher has a thread and a client of its own, as its Get blocks for as long as the stream
  // is open. "heard" is written on that thread and read here only after stream.get(), which orders
  // the two.
  auto stream = std::async(std::launch::async, [&] {
    auto watcher = Client();
    return watcher->Get("/events", [&](const char* data, size_t n) {
      heard.append(data, n);
      return true;
    });
  });
  // Waits up to about a second for the stream to be registered. The frame and the stop must come
  // after that, or the watcher could miss the events checked below.
  for (int i = 0; i < 500 && !server.watched(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(server.watched());
  server.after_frame(world());
  server.client_stopped();
  // Returns only once the Get has ended, so the stop must also close the stream, not just announce
  // itself.
  ASSERT_TRUE(stream.get());
  EXPECT_NE(heard.find("event: tree"), std::string::npos);
  EXPECT_NE(heard.find("event: stopped"), std::string::npos);
  // Sent without frames: after the stop the refusal must come from the server alone.
  auto after = client->Post("/input", json{{"op", "back"}}.dump(), "application/json");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 503);
  EXPECT_EQ(taps, std::vector<std::string>{"first"});
}

}  // namespace
