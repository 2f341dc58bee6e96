#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "support/world_fixture.h"

namespace {

using eng::DragPhase;
using eng::ui::ScrollView;
using eng::ui::Vec2;

class ScrollViewTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Object& screen = world().create("Screen");
        list = &world().create("List", &screen);
        view = &list->add<ScrollView>();
        view->set_movement(eng::ui::Movement::vertical);
        view->set_view_size({100, 100});
        view->set_content_size({100, 300});
        item = &world().create("Item", list);
        item->add<eng::ui::DragScrollView>();
        view->on_clipping_moved().append(eng::ui::callback_entry(view, [this] { ++moves; }));
        view->on_spring_finished().append(eng::ui::callback_entry(view, [this] { ++springs_done; }));
    }

    void drag(const std::string& path, float dx, float dy) {
        world().input().drag(path, DragPhase::begin);
        world().input().drag(path, DragPhase::move, dx, dy);
        world().input().drag(path, DragPhase::end);
        step();
    }

    eng::Object* list = nullptr;
    ScrollView* view = nullptr;
    eng::Object* item = nullptr;
    int moves = 0;
    int springs_done = 0;
};

TEST_F(ScrollViewTest, DragMovesTheContentAlongItsAxisAndFiresClippingMoved) {
    drag("Screen/List", 40, 50);  // the x part is not allowed for a vertical view
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(list->position(), (eng::Vec3{0, 50, 0}));
    EXPECT_EQ(view->clip_offset(), (Vec2{0, -50}));
    EXPECT_FLOAT_EQ(view->progress(), 0.25f);
    EXPECT_FALSE(view->springing());
    // The visible window now starts 50 below the content's top.
    EXPECT_EQ(view->clip_rect(), (eng::ui::Rect{0, -50, 100, -150}));
}

TEST_F(ScrollViewTest, DragOnAnItemMovesItsScrollView) {
    drag("Screen/List/Item", 0, 100);
    EXPECT_EQ(moves, 1);
    EXPECT_FLOAT_EQ(view->progress(), 0.5f);
}

TEST_F(ScrollViewTest, DragPastTheStartSpringsBackOverFrames) {
    drag("Screen/List", 0, -30);
    ASSERT_TRUE(view->springing());
    step();
    float y = list->position().y;
    EXPECT_LT(y, 0);
    EXPECT_GT(y, -30);  // part of the way, not all at once
    ASSERT_TRUE(run_until([&] { return !view->springing(); }, 120));
    EXPECT_EQ(list->position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(view->clip_offset(), (Vec2{0, 0}));
    EXPECT_GT(moves, 3);
    EXPECT_EQ(springs_done, 1);
}

TEST_F(ScrollViewTest, ShrunkContentIsPulledBackAtOnceWhenAsked) {
    view->set_drag_amount({0, 1});
    view->set_content_size({100, 150});
    view->restrict_within_bounds(true);
    EXPECT_EQ(view->clip_offset(), (Vec2{0, -50}));
    EXPECT_EQ(list->position().y, 50);
    EXPECT_FALSE(view->springing());
}

TEST_F(ScrollViewTest, PagedViewHearsTheDragWithoutMoving) {
    view->set_drag_moves_content(false);
    int started = 0;
    int finished = 0;
    view->on_drag_started().append(eng::ui::callback_entry(view, [&] { ++started; }));
    view->on_drag_finished().append(eng::ui::callback_entry(view, [&] { ++finished; }));
    drag("Screen/List", 0, 80);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollViewTest, DragAmountPlacesTheContent) {
    view->set_drag_amount({0, 1});
    EXPECT_EQ(view->clip_offset(), (Vec2{0, -200}));
    EXPECT_EQ(list->position().y, 200);
    view->set_drag_amount({0, 7});  // clamped to the end
    EXPECT_EQ(moves, 1);
    view->set_drag_amount({0, 0.5f});
    EXPECT_FLOAT_EQ(view->drag_amount().y, 0.5f);
    EXPECT_EQ(moves, 2);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewCannotScroll) {
    view->set_content_size({100, 60});
    view->set_drag_amount({0, 1});
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(view->progress(), 0);
}

TEST_F(ScrollViewTest, SpringToATargetArrivesExactlyAndAStopHaltsIt) {
    view->spring_to({0, 120, 0}, 8);
    step(3);
    EXPECT_TRUE(view->springing());
    view->stop_spring();
    float y = list->position().y;
    step(3);
    EXPECT_EQ(list->position().y, y);
    view->spring_to({0, 120, 0}, 8);
    ASSERT_TRUE(run_until([&] { return !view->springing(); }, 300));
    EXPECT_EQ(list->position().y, 120);
    EXPECT_EQ(view->clip_offset().y, -120);
}

TEST_F(ScrollViewTest, ListenerOfADestroyedOwnerIsDropped) {
    eng::Object& wrapper = world().create("Wrapper");
    int heard = 0;
    view->on_clipping_moved().append(eng::ui::callback_entry(&wrapper.add<ScrollView>(), [&] { ++heard; }));
    wrapper.destroy();
    drag("Screen/List", 0, 10);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(moves, 1);
}

}  // namespace
