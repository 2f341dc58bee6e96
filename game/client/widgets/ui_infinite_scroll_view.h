#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_template.h"

// A second recycling list: clones of one item move as a ring from one end of the list to
// the other while the content scrolls, and `onUpdateItem` fills each for its data index.
// A component on the object of a scroll view (the engine's scroll view moves its own
// object, which is the content).
class UIInfiniteScrollView : public eng::Behaviour {
 public:
  enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };

  using UpdateItem_ = std::function<void(int32_t dataIndex, eng::Object& item)>;

  // Handlers added and removed by id; called in the order added.
  class UpdateItemEvent {
   public:
    int32_t Add(UpdateItem_ handler);
    void Remove(int32_t id);
    void Invoke(int32_t dataIndex, eng::Object& item) const;

   private:
    std::vector<std::pair<int32_t, UpdateItem_>> handlers_;
    int32_t next_ = 1;
  };

  UpdateItemEvent onUpdateItem;

  // Sets the data count and re-places all clones; `resetScroll` returns to the start.
  void UpdateList(int32_t count, bool resetScroll);
  // Refills the clone bound to a data index, if one is.
  void UpdateItem(int32_t index);

  float scrollPosition() const;
  float lineSize() const { return _lineSize; }
  int32_t CurrentLineIndex() const { return _currentLineIndex; }
  int32_t CloneLineCount() const { return _instantateLineCount; }
  // The clones in ring order.
  std::vector<eng::Object*> Items() const;

  // What the template sets. The engine copies objects only by instantiating a template, so
  // the prototype is the item's UI template.
  void Setup(Direction direction, std::shared_ptr<const eng::ui::UiTemplate> prototype, int32_t itemCountPerLine,
             eng::ui::Vec2 spacing, eng::ui::ScrollBar* scrollBar);

 protected:
  void on_start() override { ScrollView(); }

 private:
  eng::ui::ScrollView* ScrollView();
  float ViewLength();
  void Initialize();
  void Place(eng::Object& clone, int32_t line, int32_t pos, int32_t dataIndex);
  void UpdateBounds();
  void OnClippingMoved();

  Direction _direction = Direction::Vertical;
  eng::Handle<eng::ui::ScrollBar> _scrollBar;
  std::shared_ptr<const eng::ui::UiTemplate> _itemPrototype;
  int32_t _itemCountPerLine = 1;
  eng::ui::Vec2 _spacing;
  eng::Handle<eng::ui::ScrollView> _scrollView;
  int32_t _currentLineIndex = 0;
  float _diffPreFramePosition = 0;
  int32_t _itemCount = 0;
  int32_t _lineCount = 0;
  int32_t _instantateLineCount = 0;
  float _maxScrollPosition = 0;
  std::list<eng::Handle<eng::Object>> _itemList;
  bool _isInitialized = false;
  eng::ui::Vec2 _itemSize;
  float _lineSize = 0;
};
