#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/cover.h"
#include "engine/ui/button.h"
#include "support/ui_recorder.h"
#include "support/world_fixture.h"

namespace {

using eng::ui::Button;
using testing::ElementsAre;
using testing::IsEmpty;
using uitest::Recorder;

class TouchTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        screen = &world().create("Screen");
        recorder = &screen->add<Recorder>();
        panel = &world().create("Panel", screen);
        button_object = &world().create("Ok", panel);
        button = &button_object->add<Button>();
        eng::ui::bind_click(*button, *recorder, "OneInt", 7);
    }

public:
    eng::Object* screen = nullptr;
    Recorder* recorder = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* button_object = nullptr;
    Button* button = nullptr;
};

TEST_F(TouchTest, TouchByPathOrHandleRunsTheClickListInTheInputStep) {
    world().input().touch("Screen/Panel/Ok");
    EXPECT_THAT(recorder->calls, IsEmpty());
    step();
    world().input().touch(button_object->handle());
    step();
    EXPECT_THAT(recorder->calls, ElementsAre("OneInt(7)", "OneInt(7)"));
}

TEST_F(TouchTest, DisabledButtonOrInactiveObjectDoesNothing) {
    struct Case {
        const char* name;
        void (*setup)(TouchTest&);
    };
    const Case cases[] = {
        {"disabled button", [](TouchTest& t) { t.button->set_enabled(false); }},
        {"inactive object", [](TouchTest& t) { t.button_object->set_active(false); }},
        {"inactive parent", [](TouchTest& t) { t.panel->set_active(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->set_enabled(true);
        button_object->set_active(true);
        panel->set_active(true);
        c.setup(*this);
        world().input().touch("Screen/Panel/Ok");
        step();
        EXPECT_FALSE(button->click());
        EXPECT_THAT(recorder->calls, IsEmpty());
    }
}

TEST_F(TouchTest, TouchOnAMissingPathIsAnError) {
    expect_error_log("no child \"Gone\" of \"Panel\"");
    world().input().touch("Screen/Panel/Gone");
    step();
    EXPECT_THAT(recorder->calls, IsEmpty());
}

// A lobby button, a popup with a blocking background and its own button, then an object
// opened after the popup: what the background covers takes no touch, what lies above it does.
class CoverTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        build();
    }

    // A fresh tree in place of the last one.
    void build() {
        if (root != nullptr) world().destroy(*root);
        root = &world().create("Root");
        recorder = &root->add<Recorder>();
        lobby = &world().create("Lobby", root);
        lobby_button = &add_button(world().create("Btn", lobby), 1);
        popup = &world().create("Popup", root);
        cover = &popup->add<eng::TouchCover>();
        popup_button = &add_button(world().create("Ok", popup), 2);
        later = &add_button(world().create("Later", root), 3);
    }

    eng::Object& add_button(eng::Object& o, int n) {
        eng::ui::bind_click(o.add<Button>(), *recorder, "OneInt", n);
        return o;
    }

public:
    eng::Object* root = nullptr;
    Recorder* recorder = nullptr;
    eng::Object* lobby = nullptr;
    eng::Object* lobby_button = nullptr;
    eng::Object* popup = nullptr;
    eng::TouchCover* cover = nullptr;
    eng::Object* popup_button = nullptr;
    eng::Object* later = nullptr;
};

TEST_F(CoverTest, WhatTheShownCoverLiesOverTakesNoTouch) {
    struct Case {
        const char* name;
        void (*setup)(CoverTest&);
        const char* lobby_cover;  // the path cover_of names for the lobby's button, or ""
        std::vector<std::string> calls;  // after touching the lobby's, the popup's and the later button
    };
    const std::vector<Case> cases = {
        {"cover shown", [](CoverTest&) {}, "Root/Popup", {"OneInt(2)", "OneInt(3)"}},
        {"popup closed", [](CoverTest& t) { t.popup->set_active(false); }, "", {"OneInt(1)", "OneInt(3)"}},
        {"cover disabled", [](CoverTest& t) { t.cover->set_enabled(false); }, "",
         {"OneInt(1)", "OneInt(2)", "OneInt(3)"}},
        {"popup drawn before the lobby", [](CoverTest& t) { t.popup->set_sibling_index(0); }, "",
         {"OneInt(1)", "OneInt(2)", "OneInt(3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.setup(*this);
        const eng::Object* found = eng::cover_of(world(), *lobby_button);
        EXPECT_EQ(found != nullptr ? found->path() : std::string(), c.lobby_cover);
        const size_t logged_before = log_lines().size();
        for (eng::Object* o : {lobby_button, popup_button, later}) world().input().touch(o->handle());
        step();
        EXPECT_EQ(recorder->calls, c.calls);
        bool warned = false;
        for (size_t i = logged_before; i < log_lines().size(); ++i) {
            warned |= log_lines()[i].text.find("\"Root/Lobby/Btn\" is covered by \"Root/Popup\"") != std::string::npos;
        }
        EXPECT_EQ(warned, found != nullptr);
        EXPECT_EQ(eng::cover_of(world(), *popup_button), nullptr);
        EXPECT_EQ(eng::cover_of(world(), *later), nullptr);
    }
}

// A popup's mark covers what lies under it only when the popup blocks; marking it again adds
// nothing twice and never takes its blocking background away.
TEST_F(CoverTest, APopupMarkCoversOnlyWhenThePopupBlocks) {
    popup->set_active(false);
    eng::Object& panel = world().create("Panel", root);
    struct Step {
        bool blocks;
        const char* lobby_cover;
    } steps[] = {{false, ""}, {true, "Root/Panel"}, {false, "Root/Panel"}, {true, "Root/Panel"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.blocks ? "blocking" : "not blocking") + " after " + s.lobby_cover);
        eng::mark_popup(panel, s.blocks);
        EXPECT_NE(panel.get<eng::PopupMark>(), nullptr);
        const eng::Object* found = eng::cover_of(world(), *lobby_button);
        EXPECT_EQ(found != nullptr ? found->path() : std::string(), s.lobby_cover);
        EXPECT_EQ(panel.component_count(), found != nullptr ? 2u : 1u) << "one mark, at most one background";
    }
}

TEST_F(CoverTest, TheTopmostOfTwoCoversIsNamedAndADirectTapStillReachesThePopup) {
    eng::Object& second = world().create("Second", root);
    second.add<eng::TouchCover>();
    EXPECT_EQ(eng::cover_of(world(), *lobby_button), &second);
    EXPECT_EQ(eng::cover_of(world(), *popup_button), &second);
    EXPECT_EQ(eng::cover_of(world(), second), nullptr);
    // The back key taps a registered close button directly, not through what covers it.
    world().input().tap(*popup_button);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OneInt(2)"});
}

}  // namespace
