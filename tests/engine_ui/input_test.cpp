#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
