#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"

// The recycling list: a fixed pool of items from one template, enough for the view plus
// five spare lines, rebound to data indices as the list scrolls. The owning screen keeps
// the data and fills an item for an index through `onItemRefresh`.
//
// A component on the list's content object, below the scroll view. The engine's scroll
// view is its own clipping panel: its object moves and its clip offset moves the other way.
class ScrollWrapper : public eng::Behaviour {
 public:
  using OnItemRefresh = std::function<void(eng::Object& item, int32_t dataIndex)>;

  struct Line {
    int32_t index = -1;        // the data line shown; -1 none
    int32_t activeCount = 0;   // members shown
    std::vector<eng::Handle<eng::Object>> members;
  };

  // Layout values, set in the list's UI template.
  struct InternalGrid {
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
    Arrangement arrangement = Arrangement::Horizontal;
    eng::ui::Pivot pivot = eng::ui::Pivot::top_left;
    float cellWidth = 200;
    float cellHeight = -200;

    int32_t maxPerLine() const { return _maxPerLine; }
    // A value below 2 becomes 1.
    void maxPerLine(int32_t value) { _maxPerLine = value < 2 ? 1 : value; }

    // The wrapper's child objects, sorted by name.
    static std::vector<eng::Object*> GetChildList(const ScrollWrapper& wrapper);
    // Lays the children out in cells by name order, then shifts them for the pivot.
    static void Reposition(ScrollWrapper& wrapper);

   private:
    int32_t _maxPerLine = 1;
  };

  OnItemRefresh onItemRefresh;
  OnItemRefresh onItemClick;

  // Found among the parents on first use unless set.
  eng::ui::ScrollView* ScrollView();
  void ScrollView(eng::ui::ScrollView* view);
  eng::ui::ScrollView* Panel() { return ScrollView(); }
  InternalGrid& Grid() { return _grid; }

  int32_t DataSize() const { return _dataSize; }
  int32_t DataLineSize() const;
  int32_t ItemSize() const { return static_cast<int32_t>(_items.size()); }
  int32_t ItemLineSize() const;
  int32_t LineCapacity() const { return _grid.maxPerLine(); }
  // The data line shown by the first ring slot; -1 before the first line update.
  int32_t ScrollLinesIndexStart() const { return _scrollLinesIndexStart; }
  int32_t ScrollLineSize() const { return _scrollLineSize; }

  void SpawnNewList(std::shared_ptr<const eng::ui::UiTemplate> itemTemplate, int32_t dataSize,
                    float defaultProgress);
  void Resize(int32_t dataSize);
  void RefreshAllItems();
  void RefreshSpecifiedItem(int32_t dataIndex);
  void ClickSpecifiedItem(int32_t dataIndex);
  // The item bound to a data index now, or null.
  eng::Object* GetItem(int32_t dataIndex);
  // 0 start, 1 end, on both axes.
  void SetProgress(float progress, bool updateScrollbar);
  // Destroys the pool at once; the list shows nothing until the next SpawnNewList.
  void Clear();
  void SetRefreshCallback(OnItemRefresh cb) { onItemRefresh = std::move(cb); }
  void SetClickCallback(OnItemRefresh cb) { onItemClick = std::move(cb); }

  // The template's set-up call: arrangement and pivot as their numbers.
  void SetGrid(int32_t arrangement, int32_t pivot, float cellWidth, float cellHeight, int32_t maxPerLine);
  static void bind_handlers(eng::ui::Handlers<ScrollWrapper>& table);

 protected:
  void on_start() override { ScrollView(); }

 private:
  void InitItems(std::shared_ptr<const eng::ui::UiTemplate> itemTemplate);
  int32_t PoolLines();
  eng::ui::Vec2 LineDistance();
  void ShowMembers(Line& line);
  void PositionLine(Line& line);
  void RefreshLine(const Line& line);
  // Rebinds the ring lines to the lines under the view; runs on every clipping move.
  void UpdateLines();
  void UpdateBounds();
  // The line showing a data line, among the first, last and ring lines in use.
  const Line* FindLine(int32_t lineIndex) const;
  eng::Object* ItemAt(int32_t dataIndex) const;
  void OnClickItem(eng::Handle<eng::Object> item);

  eng::Handle<eng::ui::ScrollView> _scrollView;
  eng::Handle<eng::ui::ScrollView> _subscribed;
  InternalGrid _grid;
  std::shared_ptr<const eng::ui::UiTemplate> _itemTemplate;
  int32_t _dataSize = 0;
  std::vector<eng::Handle<eng::Object>> _items;
  std::optional<Line> _firstLine;
  std::vector<Line> _scrollLines;
  std::optional<Line> _lastLine;
  int32_t _scrollLinesIndexStart = -1;
  int32_t _scrollLineSize = 0;
  bool _forceRefresh = false;
};
