#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/cover.h"
#include "engine/core/dump.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "support/ui_recorder.h"
#include "support/world_fixture.h"

namespace uitest {

// A behaviour that removes its object as soon as it exists, as a second controller does.
class Quitter : public eng::Component {
protected:
    void on_create() override { object().destroy(); }
};

}  // namespace uitest

namespace {

using eng::ui::UiTemplate;
using testing::ElementsAre;
using uitest::Recorder;

std::string read_data(const std::string& name) {
    std::ifstream in(std::string(GC_SOURCE_DIR) + "/tests/engine_ui/data/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TemplateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::ui::handlers<Recorder>();  // templates find the table by its class name
        previous = eng::ui::set_text_resolver([](std::string_view key) { return "text of " + std::string(key); });
        controller = &world().create("Controller").add<Recorder>();
        ui_root = &world().create("UI Root");
        ASSERT_TRUE(library.load("ui/MessageBox.json", read_data("message_box.json")));
    }
    void TearDown() override {
        eng::ui::set_text_resolver(std::move(previous));
        WorldFixture::TearDown();
    }

    eng::Object& open_box() {
        eng::Object* box = library.instantiate("ui/MessageBox.json", ui_root);
        EXPECT_NE(box, nullptr);
        return *box;
    }

    eng::ui::TextResolver previous;
    eng::ui::TemplateLibrary library;
    Recorder* controller = nullptr;
    eng::Object* ui_root = nullptr;
};

TEST_F(TemplateTest, InstantiatesUnderTheParentAtTheOrigin) {
    eng::Object& box = open_box();
    box.set_position({5, 5, 5});  // a second instance starts at the origin again
    eng::Object& again = open_box();
    EXPECT_EQ(again.parent(), ui_root);
    EXPECT_EQ(again.position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(again.scale(), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(again.find("Buttons")->position(), (eng::Vec3{0, -150, 0}));
    EXPECT_FALSE(again.find("Buttons/Cancel")->active_self());
    EXPECT_EQ(again.find<eng::ui::Label>("Title")->text(), "text of PB_TEXT_NOTICE");
    EXPECT_EQ(again.find<eng::ui::Label>("Title")->font_size(), 24);
    EXPECT_EQ(again.find<eng::ui::ProgressBar>("Gauge")->steps(), 5);
    EXPECT_EQ(again.find<eng::ui::Sprite>("Gauge")->fill_amount(), 0.25f);
    EXPECT_EQ(again.find<eng::ui::Grid>("Buttons")->max_per_line(), 2);
}

TEST_F(TemplateTest, BoundEntriesReachTheirTargets) {
    eng::Object& box = open_box();
    world().input().touch(box.find("Buttons/Ok")->handle());
    step();
    EXPECT_THAT(controller->calls, ElementsAre("OpenScreen(10)"));
    // The first call is the behaviour's set-up call in the template.
    EXPECT_THAT(box.get<Recorder>()->calls, ElementsAre("Mixed(true,7,0.50,\"t\",Ok,0)", "Two(3,\"ok\")"));
}

TEST_F(TemplateTest, AThreeArgumentBindingDropsTheTemplatesEntries) {
    eng::Object& box = open_box();
    auto* ok = box.find<eng::ui::Button>("Buttons/Ok");
    eng::ui::bind_click(*ok, *controller, "Three", 1, 2, 3);
    eng::ui::bind_click(*ok, *controller, "Plain");
    ok->click();
    EXPECT_THAT(controller->calls, ElementsAre("Three(1,2,3)", "Plain()"));
}

TEST_F(TemplateTest, LookUpOfAPathTheTemplateLacksIsNoneAndAnError) {
    expect_error_log("no child \"Retry\" of \"Buttons\"");
    eng::Object& box = open_box();
    EXPECT_EQ(box.find("Buttons/Retry"), nullptr);
    EXPECT_EQ(box.find<eng::ui::Button>("Buttons/Retry"), nullptr);
}

TEST_F(TemplateTest, CloseButtonDestroysThePopup) {
    eng::Object& box = open_box();
    world().input().touch("UI Root/MessageBox/Buttons/Close");
    step();
    EXPECT_EQ(world().try_find_path("UI Root/MessageBox"), nullptr);
    EXPECT_EQ(ui_root->child_count(), 0u);
    (void)box;
}

TEST_F(TemplateTest, TreeDumpOfASmallScreen) {
    open_box();
    EXPECT_EQ(eng::dump_tree(*ui_root), read_data("message_box.dump"));
}

TEST_F(TemplateTest, UnresolvedBindingsAreErrorsAtInstantiation) {
    expect_error_log("ui/Bad.json:3:9: no object named \"Nobody\"");
    expect_error_log("ui/Bad.json:4:9: no handler class \"uitest::Missing\" is registered");
    expect_error_log("template ui/Bad.json has no object \"Nowhere\"");
    ASSERT_TRUE(library.load("ui/Bad.json", R"({"name": "Bad", "objects": {"B": {"button": {"click": [
        {"target": "@Controller", "class": "uitest::Recorder", "method": "Plain"},
        {"target": "@Nobody",     "class": "uitest::Recorder", "method": "Plain"},
        {"target": "@Controller", "class": "uitest::Missing",  "method": "Plain"},
        {"target": "Nowhere",     "class": "uitest::Recorder", "method": "Plain"}]}}}})"));
    eng::Object* bad = library.instantiate("ui/Bad.json", nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->find<eng::ui::Button>("B")->on_click().entries().size(), 1u);
}

TEST_F(TemplateTest, ABehaviourMayDestroyTheInstanceWhileItIsBuilt) {
    eng::ui::handlers<uitest::Quitter>();
    ASSERT_TRUE(library.load("ui/Twice.json", R"({"name": "Twice", "behaviours": ["uitest::Quitter"],
        "objects": {"Label": {"label": {"text": "x"}, "button": {"click": [{"class": "uitest::Recorder", "method": "Plain"}]}}}})"));
    eng::Handle<eng::Object> made = library.instantiate("ui/Twice.json", ui_root)->handle();
    EXPECT_FALSE(made.alive());
    EXPECT_EQ(ui_root->child_count(), 0u);
}

struct Malformed {
    const char* name;
    const char* text;
    const char* error;  // "line:column: message"
};

void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

class MalformedTemplateTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedTemplateTest, IsRefusedWithItsPosition) {
    auto parsed = UiTemplate::parse("ui/Broken.json", GetParam().text);
    ASSERT_TRUE(std::holds_alternative<eng::ui::TemplateError>(parsed));
    EXPECT_EQ(std::get<eng::ui::TemplateError>(parsed).str(), std::string("ui/Broken.json:") + GetParam().error);
}

const Malformed kMalformed[] = {
    {"Empty", "", "1:1: unexpected end of the document"},
    {"MissingComma", "{\"name\": \"A\"\n \"objects\": {}}", "2:2: expected ',' or '}' in an object"},
    {"Unterminated", "{\"name\": \"A", "1:12: unterminated string"},
    {"TrailingText", "{\"name\": \"A\"} x", "1:15: unexpected text after the document"},
    {"DuplicateKey", "{\"name\": \"A\",\n  \"name\": \"B\"}", "2:3: duplicate key \"name\""},
    {"NotAnObject", "[1]", "1:1: a template must be an object, not an array"},
    {"NoName", "{\"objects\": {}}", "1:1: the template has no \"name\""},
    {"UnknownField", "{\"name\": \"A\", \"colour\": 1}", "1:25: unknown field \"colour\" in the template root"},
    {"WrongType",
     "{\"name\": \"A\", \"objects\": {\n  \"S\": {\"sprite\": {\"fill\": \"full\"}}}}",
     "2:28: sprite.fill must be a number, not a string"},
    {"ParentAfterChild",
     "{\"name\": \"A\", \"objects\": {\"P/C\": {}, \"P\": {}}}",
     "1:34: object \"P/C\" comes before its parent \"P\""},
    {"EmptySegment", "{\"name\": \"A\", \"objects\": {\"P\": {}, \"P//C\": {}}}",
     "1:44: object path \"P//C\" has an empty name"},
    {"BadChoice", "{\"name\": \"A\", \"label\": {\"overflow\": \"wrap\"}}",
     "1:37: label.overflow \"wrap\" is not one of shrink, clamp, resize_freely, resize_height"},
    {"BadColour", "{\"name\": \"A\", \"sprite\": {\"color\": \"red\"}}",
     "1:35: sprite.color must be \"rrggbb\" or \"rrggbbaa\" in hex"},
    {"TextAndKey", "{\"name\": \"A\", \"label\": {\"text\": \"a\", \"key\": \"K\"}}",
     "1:24: a label has a text or a key, not both"},
    {"RootPosition", "{\"name\": \"A\", \"position\": [1, 2]}",
     "1:27: the root is placed by instantiation and takes no position"},
    {"ShortVector", "{\"name\": \"A\", \"objects\": {\"B\": {\"scale\": [1]}}}",
     "1:42: scale must hold 2 or 3 numbers"},
    {"ClickWithoutMethod", "{\"name\": \"A\", \"button\": {\"click\": [{\"class\": \"X\"}]}}",
     "1:36: a click entry needs \"class\" and \"method\""},
    {"HugeInt32Argument",
     "{\"name\": \"A\", \"button\": {\"click\": [{\"class\": \"X\", \"method\": \"M\", \"args\": [3000000000]}]}}",
     "1:75: integer argument out of int32 range; write {\"int64\": n}"},
    {"ButtonColourKey", "{\"name\": \"A\", \"button\": {\"colors\": {\"over\": \"ffffff\"}}}",
     "1:45: unknown field \"over\" in button.colors"},
    {"CoverNotABool", "{\"name\": \"A\", \"touch_cover\": 1}", "1:30: touch_cover must be a boolean, not an integer"},
    {"FaceMarkNotInTheTemplate", "{\"name\": \"A\", \"objects\": {\"B\": {\"face\": {\"on_mark\": \"C\"}}}}",
     "1:53: face.on_mark \"C\" is no object of the template"},
    {"FaceMarkFarAway",
     "{\"name\": \"A\", \"objects\": {\"P\": {}, \"P/B\": {\"face\": {\"on_mark\": \"Q\"}}, \"Q\": {}}}",
     "1:64: face.on_mark \"Q\" lies neither beside \"P/B\" nor under it"},
    {"FaceUnknownField", "{\"name\": \"A\", \"face\": {\"label\": \"x\"}}", "1:33: unknown field \"label\" in face"},
    {"TweenWithoutKind", "{\"name\": \"A\", \"tweens\": [{\"from\": 0, \"to\": 1}]}", "1:26: a tween needs a \"kind\""},
    {"DeepNesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
     "1:66: nesting deeper than 64 levels"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedTemplateTest, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

TEST_F(TemplateTest, ButtonsTakeTheirStateColoursAndTweenTarget) {
    ASSERT_TRUE(library.load("ui/Tab.json", R"({"name": "Tab", "objects": {
        "Icon": {"sprite": {}},
        "Button": {"button": {"tween_target": "Icon", "colors": {"normal": "ff0000", "pressed": "00ff0080"}}},
        "Plain": {"button": {}}}})"));
    eng::Object* tab = library.instantiate("ui/Tab.json", ui_root);
    ASSERT_NE(tab, nullptr);
    const auto* button = tab->find<eng::ui::Button>("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tween_target(), tab->find("Icon"));
    EXPECT_EQ(button->colors().normal.hex(), "ff0000ff");
    EXPECT_EQ(button->colors().pressed.hex(), "00ff0080");
    EXPECT_EQ(button->colors().hover.hex(), "ffffffff");
    const auto* plain = tab->find<eng::ui::Button>("Plain");
    EXPECT_EQ(plain->tween_target(), nullptr);
    EXPECT_EQ(plain->colors(), eng::ui::ButtonColors{});
}

// The popup's blocking background is the root's or an object's; false leaves it out.
TEST_F(TemplateTest, ATouchCoverGoesOnTheObjectsThatAskForIt) {
    ASSERT_TRUE(library.load("ui/Choice.json", R"({"name": "Choice", "touch_cover": true, "objects": {
        "Inner": {"touch_cover": true}, "Plain": {"touch_cover": false}}})"));
    eng::Object* choice = library.instantiate("ui/Choice.json", ui_root);
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(choice->get<eng::TouchCover>(), nullptr);
    EXPECT_NE(choice->find("Inner")->get<eng::TouchCover>(), nullptr);
    EXPECT_EQ(choice->find("Plain")->get<eng::TouchCover>(), nullptr);
}

// A control's face: its caption, the mark of a switch beside it or under it, a pointer.
TEST_F(TemplateTest, AFaceTakesItsCaptionItsSwitchMarkAndThePointerFlag) {
    ASSERT_TRUE(library.load("ui/Terms.json", R"({"name": "Terms", "objects": {
        "Agree": {}, "Agree/Check": {"button": {}, "face": {"caption": "同意する", "on_mark": "Agree/On"}},
        "Agree/On": {"active": false},
        "Box": {"button": {}, "face": {"on_mark": "Box/OnOff"}}, "Box/OnOff": {},
        "Hand": {"face": {"pointer": true}}}})"));
    eng::Object* terms = library.instantiate("ui/Terms.json", ui_root);
    ASSERT_NE(terms, nullptr);
    const auto* check = terms->find<eng::ui::Face>("Agree/Check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->caption(), "同意する");
    EXPECT_EQ(check->on_mark(), terms->find("Agree/On"));
    EXPECT_EQ(check->on(), false);
    EXPECT_FALSE(check->pointer());
    EXPECT_EQ(terms->find<eng::ui::Face>("Box")->on(), true);
    EXPECT_TRUE(terms->find<eng::ui::Face>("Hand")->pointer());
    EXPECT_EQ(terms->find<eng::ui::Face>("Hand")->on(), std::nullopt);
}

TEST_F(TemplateTest, LibraryLogsAMalformedTemplateAndKeepsNoneOfIt) {
    expect_error_log("malformed template ui/Broken.json:1:2: expected a string key");
    EXPECT_FALSE(library.load("ui/Broken.json", "{,}"));
    EXPECT_EQ(library.find("ui/Broken.json"), nullptr);
}

}  // namespace

namespace {

// Seeded byte mutations of a real template: each parses to a template or to an error with
// a position inside the text, and whatever parses also instantiates without a crash.
TEST(TemplateMutationTest, MutatedTemplatesNeverCrash) {
    const std::string original = read_data("message_box.json");
    eng::ScopedLogSink quiet([](const eng::LogRecord&) {});
    eng::World world;
    eng::ui::handlers<Recorder>();
    std::mt19937 random(20261226);
    const char alphabet[] = "{}[]\":,0123456789.-eE \n\\tfnu/abc";
    int parsed_ok = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = original;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = random() % text.size();
            char c = alphabet[random() % (sizeof alphabet - 1)];
            switch (random() % 3) {
                case 0: text.erase(at, 1 + random() % 8); break;
                case 1: text.insert(at, 1, c); break;
                default: text[at] = c; break;
            }
        }
        auto result = UiTemplate::parse("ui/Mutant.json", text);
        if (auto* e = std::get_if<eng::ui::TemplateError>(&result)) {
            EXPECT_GE(e->pos.line, 1);
            EXPECT_GE(e->pos.column, 1);
            EXPECT_FALSE(e->message.empty());
            continue;
        }
        ++parsed_ok;
        auto& tpl = *std::get<std::shared_ptr<const UiTemplate>>(result);
        tpl.instantiate(nullptr).destroy();
        world.frame(16'667);
    }
    EXPECT_GT(parsed_ok, 0);
}

}  // namespace
