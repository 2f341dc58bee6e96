/*
 * Checks a list that shows many data items with a fixed pool of objects. The pool holds five lines
 * more than fit in the view: two are pinned to the first and last data lines, and the rest form a
 * ring that follows the scroll. Tests build a list with MakeList, which sets the grid and the
 * refresh handler before SpawnNewList creates the pool, then move it with Scroll. They compare
 * what GetItem returns, where items lie and which indices were refreshed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "support/clean_statics_fixture.h"

namespace {

using eng::ui::Movement;

std::shared_ptr<const eng::ui::UiTemplate> Parse(const char* text) {
  auto parsed = eng::ui::UiTemplate::parse("test.json", text);
  auto* t = std::get_if<std::shared_ptr<const eng::ui::UiTemplate>>(&parsed);
  // The streamed message is evaluated only when the check fails; otherwise std::get would throw on
  // a template that parsed. After a failure the function returns null, so the caller may still
  // have to check.
  EXPECT_NE(t, nullptr) << std::get<eng::ui::TemplateError>(parsed).str();
  return t != nullptr ? *t : nullptr;
}

std::shared_ptr<const eng::ui::UiTemplate> ItemTemplate() {
  return Parse(R"({"name": "Item", "collider": {"size": [100, 100]}, "label": {"text": ""}})");
}

class ScrollWrapperTest : public CleanStaticsFixture {
 protected:
  // A list of `m` per line, cells 100 x -100, in a view of `length` along `movement`.
  ScrollWrapper& MakeList(Movement movement, float length, int32_t m) {
    // The view sits on the outer object and the wrapper on its child, so destroying the wrapper's
    // parent removes the whole list. The view's length must be set before spawning, because the
    // pool size follows from it.
    eng::Object& list = world().create("List");
    view = &list.add<eng::ui::ScrollView>();
    view->set_movement(movement);
    view->set_view_size(movement == Movement::vertical ? eng::ui::Vec2{300, length} : eng::ui::Vec2{length, 300});
    eng::Object& content = list.create_child("Content");
    wrapper = &content.add<ScrollWrapper>();
    auto& grid = wrapper->Grid();
    grid.arrangement = movement == Movement::vertical ? ScrollWrapper::InternalGrid::Arrangement::Vertical
                                                      : ScrollWrapper::InternalGrid::Arrangement::Horizontal;
    grid.cellWidth = 100;
    grid.cellHeight = -100;
    grid.maxPerLine(m);
    wrapper->onItemRefresh = [this](eng::Object& item, int32_t index) {
      item.get<eng::ui::Label>()->set_text(std::to_string(index));
      refreshed.push_back(index);
    };
    return *wrapper;
  }

  // Moves the content forward by px along the scroll axis, as a drag does.
  void Scroll(float px) {
    // A vertical list advances when its content moves up, a horizontal one when it moves left,
    // hence the opposite signs.
    view->move_relative(view->movement() == Movement::vertical ? eng::ui::Vec2{0, px} : eng::ui::Vec2{-px, 0});
  }

  eng::ui::ScrollView* view = nullptr;
  ScrollWrapper* wrapper = nullptr;
  std::vector<int32_t> refreshed;
};

// ---- geometry ----

struct GeometryRow {
  const char* name;
  Movement movement;
  float length;
  int32_t m;
  int32_t n;
  float scroll;
  // Pool lines times m, whatever n is: 600 px at 3 per line gives 11 x 3 = 33 objects even for an
  // empty list.
  int32_t pool;
  // Ring lines bound to data: pool lines less two or data lines less two, whichever is smaller,
  // and not below 0. Five data lines leave 3.
  int32_t ringInUse;
  int32_t start;  // the first ring line's data line after the scroll
};

TEST_F(ScrollWrapperTest, GeometryPoolRingAndIndicesAfterScrolling) {
  const GeometryRow rows[] = {
      // name                       move                length m  n     scroll  pool ring start
      {"one per line, at the start", Movement::vertical, 600, 1, 1000, 0, 11, 9, 1},
      {"one per line, long scroll", Movement::vertical, 600, 1, 1000, 50000, 11, 9, 500},
      {"one per line, past the end", Movement::vertical, 600, 1, 1000, 120000, 11, 9, 990},
      {"three per line, mid list", Movement::vertical, 600, 3, 1000, 16400, 33, 9, 164},
      {"twelve pool lines", Movement::vertical, 700, 2, 200, 3050, 24, 10, 30},
      {"horizontal", Movement::horizontal, 500, 2, 50, 1000, 20, 8, 10},
      {"fewer lines than the ring", Movement::vertical, 600, 1, 5, 300, 11, 3, 1},
      {"one line and a rest", Movement::vertical, 600, 3, 4, 0, 33, 0, -1},
      {"empty", Movement::vertical, 600, 3, 0, 0, 33, 0, -1},
  };
  for (const GeometryRow& row : rows) {
    SCOPED_TRACE(row.name);
    MakeList(row.movement, row.length, row.m).SpawnNewList(ItemTemplate(), row.n, 0);
    const std::size_t objects = world().object_count();
    // The expected start is the scroll divided by 100, cut to whole lines and kept from 1 to data
    // lines - 1 - ring. 16400 gives 164, while 120000 asks for 1200 and stops at 1000 - 1 - 9 =
    // 990. Without a ring it is -1.
    Scroll(row.scroll);

    EXPECT_EQ(wrapper->ItemSize(), row.pool);
    EXPECT_EQ(wrapper->ItemLineSize(), row.pool / row.m);
    EXPECT_EQ(wrapper->ScrollLineSize(), row.ringInUse);
    EXPECT_EQ(wrapper->ScrollLinesIndexStart(), row.start);
    EXPECT_EQ(world().object_count(), objects) << "scrolling creates nothing";

    // Shown: data line 0, the ring's lines and the last line; each item at its line's place
    // with its own index.
    const int32_t lines = wrapper->DataLineSize();
    int32_t shownCount = 0;
    for (int32_t i = 0; i < row.n; ++i) {
      const int32_t line = i / row.m;
      // With no ring, start is -1 and the length 0, so the range matches no line and just the
      // first and last lines remain.
      const bool shown = line == 0 || line == lines - 1 || (line >= row.start && line < row.start + row.ringInUse);
      eng::Object* item = wrapper->GetItem(i);
      ASSERT_EQ(item != nullptr, shown) << "index " << i;
      if (item == nullptr) continue;
      ++shownCount;
      EXPECT_TRUE(item->active_self());
      EXPECT_EQ(item->get<eng::ui::Label>()->text(), std::to_string(i));
      const float along = row.movement == Movement::vertical ? -item->position().y : item->position().x;
      EXPECT_FLOAT_EQ(along, 100.0f * static_cast<float>(line)) << "index " << i;
    }
    int32_t active = 0;
    // Counts active children without going through GetItem, which catches a spare object left
    // visible, such as the two unused places beside item 3 when 4 items stand 3 per line.
    for (std::size_t c = 0; c < wrapper->object().child_count(); ++c) active += wrapper->object().child(c)->active_self();
    EXPECT_EQ(active, shownCount);
    wrapper->object().parent()->destroy();
    refreshed.clear();
  }
}

TEST_F(ScrollWrapperTest, OneLineOfScrollRebindsExactlyOneRingLine) {
  ScrollWrapper& list = MakeList(Movement::vertical, 700, 3);
  list.SpawnNewList(ItemTemplate(), 300, 0);  // 100 data lines, 12 pool lines, ring of 10
  Scroll(500);
  ASSERT_EQ(list.ScrollLinesIndexStart(), 5);
  const int32_t S = list.ScrollLineSize();

  refreshed.clear();
  Scroll(100);
  EXPECT_EQ(list.ScrollLinesIndexStart(), 6);
  const int32_t first = 3 * (6 + S - 1);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{first, first + 1, first + 2}));
  EXPECT_EQ(list.GetItem(3 * 5), nullptr) << "line 5 left the ring";

  refreshed.clear();
  Scroll(-100);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{15, 16, 17}));

  refreshed.clear();
  Scroll(30);  // within the same line
  EXPECT_TRUE(refreshed.empty());
}

TEST_F(ScrollWrapperTest, ResizeReusesThePoolAndSmallCountsShowOnlyWhatExists) {
  ScrollWrapper& list = MakeList(Movement::vertical, 600, 3);
  list.SpawnNewList(ItemTemplate(), 100, 0);
  const std::size_t objects = world().object_count();

  refreshed.clear();
  list.Resize(0);
  EXPECT_TRUE(refreshed.empty());
  EXPECT_EQ(list.GetItem(0), nullptr);
  for (std::size_t c = 0; c < list.object().child_count(); ++c) EXPECT_FALSE(list.object().child(c)->active_self());

  // Four items make two data lines, both pinned, so the ring is empty and item 3 stands alone on
  // the second line.
  list.Resize(4);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(list.ScrollLineSize(), 0);
  ASSERT_NE(list.GetItem(3), nullptr);
  EXPECT_FLOAT_EQ(list.GetItem(3)->position().y, -100);
  EXPECT_EQ(list.GetItem(4), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  EXPECT_EQ(world().object_count(), objects);

  list.Resize(50);
  ASSERT_NE(list.GetItem(49), nullptr);
  EXPECT_EQ(list.GetItem(49)->get<eng::ui::Label>()->text(), "49");
  EXPECT_EQ(list.GetItem(50), nullptr);

  list.Clear();
  step();
  EXPECT_EQ(list.ItemSize(), 0);
  EXPECT_EQ(list.object().child_count(), 0u);
  EXPECT_EQ(list.GetItem(0), nullptr);
}

TEST_F(ScrollWrapperTest, ProgressPlacesTheListAtItsEnd) {
  ScrollWrapper& list = MakeList(Movement::vertical, 600, 1);
  list.SpawnNewList(ItemTemplate(), 100, 1);
  EXPECT_FLOAT_EQ(view->clip_offset().y, -(100 * 100 - 600));
  EXPECT_EQ(list.ScrollLinesIndexStart(), 99 - list.ScrollLineSize());
  ASSERT_NE(list.GetItem(94), nullptr);
  EXPECT_EQ(list.GetItem(1), nullptr);
  list.SetProgress(0, false);
  EXPECT_EQ(list.ScrollLinesIndexStart(), 1);
  ASSERT_NE(list.GetItem(1), nullptr);
}

TEST_F(ScrollWrapperTest, PoolNamesAreZeroPaddedSoNameOrderIsCreationOrder) {
  ScrollWrapper& list = MakeList(Movement::vertical, 400, 5);  // 9 lines of 5
  list.SpawnNewList(ItemTemplate(), 200, 0);
  ASSERT_EQ(list.ItemSize(), 45);
  const auto children = ScrollWrapper::InternalGrid::GetChildList(list);
  EXPECT_EQ(children.front()->name(), "Item00");
  // 45 objects need two digits; without the zero, "Item10" would sort before "Item9".
  EXPECT_EQ(children[9]->name(), "Item09");
  EXPECT_EQ(children.back()->name(), "Item44");
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i], list.object().child(i));
}

TEST_F(ScrollWrapperTest, ClicksReportTheDataIndex) {
  ScrollWrapper& list = MakeList(Movement::vertical, 600, 2);
  std::vector<int32_t> clicks;
  list.onItemClick = [&](eng::Object&, int32_t index) { clicks.push_back(index); };
  list.SpawnNewList(ItemTemplate(), 100, 0);
  Scroll(1000);
  click(list.GetItem(0)->path());
  click(list.GetItem(23)->path());
  click(list.GetItem(99)->path());
  list.ClickSpecifiedItem(21);
  list.ClickSpecifiedItem(2);  // scrolled out
  EXPECT_EQ(clicks, (std::vector<int32_t>{0, 23, 99, 21}));
}

TEST_F(ScrollWrapperTest, MaxPerLineBelowTwoIsOne) {
  ScrollWrapper::InternalGrid grid;
  for (auto [in, out] : {std::pair{0, 1}, {1, 1}, {-3, 1}, {2, 2}, {5, 5}}) {
    grid.maxPerLine(in);
    EXPECT_EQ(grid.maxPerLine(), out) << in;
  }
}

TEST_F(ScrollWrapperTest, PivotShiftsTheLaidOutBlock) {
  struct Row {
    eng::ui::Pivot pivot;
    float x0, y0;  // item 0 after the shift; items are 3 per line, 2 lines
  };
  // From first to last item the block spans 200 px across and 100 px down, and the pivot shifts it
  // back by its share: center by half, to -100 and 50, bottom_right by all of it, to -200 and 100.
  const Row rows[] = {
      {eng::ui::Pivot::top_left, 0, 0},   {eng::ui::Pivot::center, -100, 50},
      {eng::ui::Pivot::bottom_right, -200, 100}, {eng::ui::Pivot::top, -100, 0},
  };
  for (const Row& row : rows) {
    eng::Object& o = world().create("Grid");
    auto& w = o.add<ScrollWrapper>();
    w.Grid().arrangement = ScrollWrapper::InternalGrid::Arrangement::Vertical;
    w.Grid().cellWidth = 100;
    w.Grid().cellHeight = -100;
    w.Grid().maxPerLine(3);
    w.Grid().pivot = row.pivot;
    for (int i = 0; i < 6; ++i) o.create_child("c" + std::to_string(i));
    ScrollWrapper::InternalGrid::Reposition(w);
    EXPECT_FLOAT_EQ(o.child(0)->position().x, row.x0) << static_cast<int>(row.pivot);
    EXPECT_FLOAT_EQ(o.child(0)->position().y, row.y0) << static_cast<int>(row.pivot);
    EXPECT_FLOAT_EQ(o.child(5)->position().x, row.x0 + 200);
    EXPECT_FLOAT_EQ(o.child(5)->position().y, row.y0 - 100);
    o.destroy();
  }
}

TEST_F(ScrollWrapperTest, ATemplateSetsTheGrid) {
  // The class is registered before the template that names it is parsed and instantiated.
  eng::ui::handlers<ScrollWrapper>();
  auto list = Parse(R"({"name": "List", "scroll_view": {"view": [300, 600]},
    "objects": {"Content": {"behaviours": [{"class": "ScrollWrapper", "calls": [
      {"method": "SetGrid", "args": [1, 0, {"float": 100}, {"float": -100}, 3]}]}]}}})");
  ASSERT_NE(list, nullptr);
  eng::Object& root = list->instantiate(nullptr);
  auto* w = root.find<ScrollWrapper>("Content");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Grid().maxPerLine(), 3);
  w->SpawnNewList(ItemTemplate(), 10, 0);
  EXPECT_EQ(w->ItemSize(), 33);
  EXPECT_FLOAT_EQ(w->GetItem(9)->position().y, -300);
}

}  // namespace
