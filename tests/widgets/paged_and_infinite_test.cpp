/*
 * Checks two scrolling widgets by arithmetic: an endless list that rebinds a small ring of clones
 * to data as it scrolls, and a paged view that turns one page per drag. The first fixture moves
 * the scroll view directly, records the indices handed to the update handler and works out from
 * each clone's position which index it shows. The second sends drag phases through the world's
 * input and compares page number, spring target and last-page count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_template.h"
#include "game/client/widgets/ui_infinite_scroll_view.h"
#include "game/client/widgets/ui_swipe_page.h"
#include "support/clean_statics_fixture.h"

namespace {

using Dir = UIInfiniteScrollView::Direction;

// std::get throws when the text does not parse, so a bad template fails the test at once.
std::shared_ptr<const eng::ui::UiTemplate> Clone() {
  auto parsed = eng::ui::UiTemplate::parse("clone.json", R"({"name": "Clone", "collider": {"size": [100, 50]}})");
  return std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
}

// Clones 100 x 50, 3 per line, in a view 250 high: lines of 50, 5 + 3 clone lines.
class InfiniteTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    eng::Object& list = world().create("List");
    view = &list.add<eng::ui::ScrollView>();
    view->set_view_size({300, 250});
    bar = &world().create("Bar").add<eng::ui::ScrollBar>();
    infinite = &list.add<UIInfiniteScrollView>();
    infinite->Setup(Dir::Vertical, Clone(), 3, {0, 0}, bar);
    infinite->onUpdateItem.Add([this](int32_t index, eng::Object&) { updated.push_back(index); });
  }

  // The data index each clone shows, -1 when hidden, in ring order.
  std::vector<int32_t> Shown() const {
    std::vector<int32_t> out;
    for (eng::Object* clone : infinite->Items()) {
      const int32_t line = static_cast<int32_t>(-clone->position().y / 50);
      const int32_t pos = static_cast<int32_t>(clone->position().x / 100);
      out.push_back(clone->active_self() ? line * 3 + pos : -1);
    }
    return out;
  }

  eng::ui::ScrollView* view = nullptr;
  eng::ui::ScrollBar* bar = nullptr;
  UIInfiniteScrollView* infinite = nullptr;
  std::vector<int32_t> updated;
};

TEST_F(InfiniteTest, ClonesCoverTheViewAndHideWhatHasNoData) {
  infinite->UpdateList(10, true);
  EXPECT_EQ(infinite->CloneLineCount(), 8);
  const std::vector<int32_t> shown = Shown();
  ASSERT_EQ(shown.size(), 24u);
  for (int32_t n = 0; n < 24; ++n) EXPECT_EQ(shown[static_cast<std::size_t>(n)], n < 10 ? n : -1) << n;
  EXPECT_EQ(updated, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  updated.clear();
  infinite->UpdateList(0, true);
  EXPECT_EQ(Shown(), std::vector<int32_t>(24, -1));
  EXPECT_TRUE(updated.empty());
}

TEST_F(InfiniteTest, AScrolledLineMovesOneCloneLineAcrossTheRing) {
  infinite->UpdateList(100, true);  // 34 lines
  EXPECT_FLOAT_EQ(bar->bar_size(), 250.0f / (50 * 34));
  updated.clear();
  view->move_relative({0, 51});
  EXPECT_EQ(infinite->CurrentLineIndex(), 1);
  EXPECT_EQ(updated, (std::vector<int32_t>{24, 25, 26}));
  std::vector<int32_t> expected;
  for (int32_t n = 3; n < 27; ++n) expected.push_back(n);
  EXPECT_EQ(Shown(), expected);
  EXPECT_FLOAT_EQ(bar->value(), 51.0f / (50 * 34 - 250));

  updated.clear();
  view->move_relative({0, -51});
  EXPECT_EQ(infinite->CurrentLineIndex(), 0);
  // On the way back the clones are refilled from the end of the line to its start, hence the
  // falling order.
  EXPECT_EQ(updated, (std::vector<int32_t>{2, 1, 0}));

  // A long drag moves several lines in one clipping move; the ring never runs past the data.
  view->move_relative({0, 5000});
  EXPECT_EQ(infinite->CurrentLineIndex(), 34 - 8);
  EXPECT_EQ(Shown()[21], 99);
  EXPECT_EQ(Shown().back(), -1) << "index 101 has no data";
}

TEST_F(InfiniteTest, ShrinkingWithoutResetMovesTheCurrentLineBack) {
  infinite->UpdateList(100, true);
  view->move_relative({0, 251});
  ASSERT_EQ(infinite->CurrentLineIndex(), 5);
  // 94 items need 32 lines where 100 needed 34, and the current line drops by the same two, from 5
  // to 3, although 5 would still fit. The later cut to one line would go below zero and stops at
  // 0.
  infinite->UpdateList(94, false);  // two lines fewer
  EXPECT_EQ(infinite->CurrentLineIndex(), 3);
  EXPECT_EQ(Shown().front(), 9);
  infinite->UpdateList(3, false);
  EXPECT_EQ(infinite->CurrentLineIndex(), 0);
  infinite->UpdateList(50, true);
  EXPECT_EQ(infinite->CurrentLineIndex(), 0);
  EXPECT_FLOAT_EQ(view->clip_offset().y, 0);
}

TEST_F(InfiniteTest, UpdateItemRefillsOnlyBoundClonesAndHandlersCanBeRemoved) {
  infinite->UpdateList(100, true);
  updated.clear();
  infinite->UpdateItem(23);
  infinite->UpdateItem(24);  // not bound
  EXPECT_EQ(updated, std::vector<int32_t>{23});
  std::vector<int32_t> second;
  const int32_t id = infinite->onUpdateItem.Add([&](int32_t i, eng::Object&) { second.push_back(i); });
  infinite->UpdateItem(5);
  infinite->onUpdateItem.Remove(id);
  infinite->UpdateItem(6);
  EXPECT_EQ(second, std::vector<int32_t>{5});
}

// ---- paged view ----

class SwipeTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    eng::Object& o = world().create("Swipe");
    swipe = &o.add<UISwipePage>();
    swipe->set_movement(eng::ui::Movement::horizontal);
    swipe->set_view_size({100, 100});
    swipe->set_content_size({500, 100});
    swipe->SetMaxPage(5);
    swipe->LasePage(eng::ui::callback_entry(swipe, [this] { ++lastPages; }));
    step();
  }

  // The two moves add up to dx; the first also carries 3 px of y, which must not reach the
  // content.
  void Swipe(float dx) {
    world().input().drag("Swipe", eng::DragPhase::begin);
    world().input().drag("Swipe", eng::DragPhase::move, dx / 2, 3);
    world().input().drag("Swipe", eng::DragPhase::move, dx / 2, 0);
    world().input().drag("Swipe", eng::DragPhase::end);
    step();
  }

  UISwipePage* swipe = nullptr;
  int lastPages = 0;
};

TEST_F(SwipeTest, EachSwipeTurnsOnePageAndTheLastPageReports) {
  struct Row {
    float dx;
    int page;
    int lastPages;
  };
  // The rows run in order on one widget, so each starts from the page the row before left.
  // Distance does not matter: -1 turns a page just as -90 does, and 0 counts as backwards.
  const Row rows[] = {
      {0, 1, 0},     // no move goes back, and page 1 stays
      {-40, 2, 0},   {-1, 3, 0}, {-90, 4, 0}, {-40, 5, 1},
      {-40, 5, 2},   // a further swipe on the last page reports again
      {30, 4, 2},    {0, 3, 2},
  };
  for (const Row& row : rows) {
    Swipe(row.dx);
    EXPECT_EQ(swipe->curPage, row.page) << row.dx;
    EXPECT_EQ(lastPages, row.lastPages) << row.dx;
    EXPECT_FLOAT_EQ(swipe->spring_target().x, -100.0f * static_cast<float>(row.page - 1));
  }
  advance(2);
  EXPECT_FLOAT_EQ(swipe->object().position().x, -200);
  EXPECT_FLOAT_EQ(swipe->object().position().y, 0) << "the finger never moves the content";
}

TEST_F(SwipeTest, PageWidthComesFromAGridWhenItHasOne) {
  world().create("Pages", &swipe->object()).add<eng::ui::Grid>().set_cell_size(80, 80);
  // Two swipes reach page 3, two cells of 80 along; the view width of 100 would have given -200.
  Swipe(-10);
  Swipe(-10);
  EXPECT_FLOAT_EQ(swipe->spring_target().x, -160);
}

TEST_F(SwipeTest, ADisabledOrImmovableViewIgnoresSwipes) {
  swipe->set_enabled(false);
  Swipe(-50);
  EXPECT_EQ(swipe->curPage, 1);
  swipe->set_enabled(true);
  // Content no larger than the view leaves nothing to scroll. The view is enabled again first, so
  // this is the sole reason the page stays.
  swipe->set_content_size({100, 100});
  Swipe(-50);
  EXPECT_EQ(swipe->curPage, 1);
  EXPECT_EQ(lastPages, 0);
}

}  // namespace
