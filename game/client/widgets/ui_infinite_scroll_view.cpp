/*
 * Shows a long list through clones of one prototype that are reused as the view scrolls. Setup
 * stores the layout, the first UpdateList builds the clones through Initialize, and
 * OnClippingMoved then carries them line by line from one end of _itemList to the other. Place
 * puts a clone in its cell and has the onUpdateItem handlers fill it. Throughout, _itemList stays
 * in data order from line _currentLineIndex on, and _diffPreFramePosition is minus that line's
 * offset.
 */
#include "game/client/widgets/ui_infinite_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/click_list.h"

using eng::Object;

// ---- handlers ----

int32_t UIInfiniteScrollView::UpdateItemEvent::Add(UpdateItem_ handler) {
  // Ids count up and are not handed out again, so removing an old id leaves later handlers alone.
  handlers_.emplace_back(next_, std::move(handler));
  return next_++;
}

void UIInfiniteScrollView::UpdateItemEvent::Remove(int32_t id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void UIInfiniteScrollView::UpdateItemEvent::Invoke(int32_t dataIndex, Object& item) const {
  // A copy: a handler may add or remove handlers.
  const auto handlers = handlers_;
  for (const auto& [id, handler] : handlers) {
    if (handler) handler(dataIndex, item);
  }
}

// ---- set-up ----

void UIInfiniteScrollView::Setup(Direction direction, std::shared_ptr<const eng::ui::UiTemplate> prototype,
                                 int32_t itemCountPerLine, eng::ui::Vec2 spacing, eng::ui::ScrollBar* scrollBar) {
  // Belongs before the first UpdateList: Initialize takes the line size and the number of clones
  // from these values only once.
  _direction = direction;
  _itemPrototype = std::move(prototype);
  _itemCountPerLine = itemCountPerLine;
  _spacing = spacing;
  _scrollBar = scrollBar;
  if (eng::ui::ScrollView* view = ScrollView()) {
    view->set_movement(direction == Direction::Horizontal ? eng::ui::Movement::horizontal
                                                          : eng::ui::Movement::vertical);
  }
}

eng::ui::ScrollView* UIInfiniteScrollView::ScrollView() {
  if (eng::ui::ScrollView* view = _scrollView.get()) return view;
  eng::ui::ScrollView* view = object().get<eng::ui::ScrollView>();
  if (view == nullptr) return nullptr;
  _scrollView = view;
  view->on_clipping_moved().append(eng::ui::callback_entry(this, [this] { OnClippingMoved(); }));
  return view;
}

float UIInfiniteScrollView::ViewLength() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr) return 0;
  return _direction == Direction::Horizontal ? view->view_size().x : view->view_size().y;
}

float UIInfiniteScrollView::scrollPosition() const {
  const eng::Vec3& p = object().position();
  // Falls in both directions as the list scrolls towards its end; content moved up by 250 gives
  // -250.
  return _direction == Direction::Horizontal ? p.x : -p.y;
}

std::vector<Object*> UIInfiniteScrollView::Items() const {
  std::vector<Object*> items;
  for (const auto& h : _itemList) items.push_back(h.get());
  return items;
}

void UIInfiniteScrollView::Initialize() {
  if (_isInitialized) return;
  if (!_itemPrototype || ScrollView() == nullptr) {
    eng::log_error("UIInfiniteScrollView on {}: no item prototype or no scroll view", object().path());
    return;
  }
  _isInitialized = true;
  _itemCountPerLine = std::max(1, _itemCountPerLine);
  // The item size comes from the box collider of the first clone.
  Object& first = _itemPrototype->instantiate(&object());
  if (const auto* box = first.get<eng::ui::BoxCollider>()) _itemSize = {box->size().x, box->size().y};
  _lineSize = _direction == Direction::Horizontal ? _itemSize.x + _spacing.x : _itemSize.y + _spacing.y;
  // The line size is a divisor below. Clearing the flag lets a later UpdateList try again.
  if (!(_lineSize > 0)) {
    eng::log_error("UIInfiniteScrollView on {}: the line size is not above 0", object().path());
    first.destroy();
    _isInitialized = false;
    return;
  }
  // A view of 500 with lines of 120 gives 4 + 3 = 7 lines: the whole ones, those cut off at either
  // end and a spare.
  _instantateLineCount = static_cast<int32_t>(ViewLength() / _lineSize) + 3;
  const int32_t count = _instantateLineCount * _itemCountPerLine;
  for (int32_t n = 0; n < count; ++n) {
    Object& clone = n == 0 ? first : _itemPrototype->instantiate(&object());
    _itemList.push_back(clone.handle());
    Place(clone, n / _itemCountPerLine, n % _itemCountPerLine, n);
  }
}

void UIInfiniteScrollView::Place(Object& clone, int32_t line, int32_t pos, int32_t dataIndex) {
  const bool vertical = _direction == Direction::Vertical;
  const float x = (_itemSize.x + _spacing.x) * static_cast<float>(vertical ? pos : line);
  const float y = -(_itemSize.y + _spacing.y) * static_cast<float>(vertical ? line : pos);
  clone.set_position({x, y, clone.position().z});
  // Clones past the end of the data are hidden but keep their cell, so a partly filled last line
  // needs no case of its own.
  if (dataIndex >= _itemCount) {
    clone.set_active(false);
    return;
  }
  clone.set_active(true);
  onUpdateItem.Invoke(dataIndex, clone);
}

void UIInfiniteScrollView::UpdateBounds() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr) return;
  const float along = _lineSize * static_cast<float>(_lineCount);
  if (_direction == Direction::Horizontal) {
    view->set_content_size({along, (_itemSize.y + _spacing.y) * static_cast<float>(_itemCountPerLine)});
  } else {
    view->set_content_size({(_itemSize.x + _spacing.x) * static_cast<float>(_itemCountPerLine), along});
  }
}

void UIInfiniteScrollView::UpdateList(int32_t count, bool resetScroll) {
  Initialize();
  if (!_isInitialized) return;
  count = std::max(0, count);
  const int32_t lines = (count + _itemCountPerLine - 1) / _itemCountPerLine;
  if (resetScroll) {
    _currentLineIndex = 0;
    _diffPreFramePosition = 0;
  } else if (lines < _lineCount) {
    _currentLineIndex = std::max(0, _currentLineIndex + lines - _lineCount);
    _diffPreFramePosition = std::min(0.0f, _lineSize * static_cast<float>(_lineCount - lines) + _diffPreFramePosition);
  }
  _itemCount = count;
  _lineCount = lines;
  int32_t n = 0;
  // Runs over a copy, as handlers called from Place may reorder the list. The counts are set
  // before it because Place hides clones by _itemCount.
  for (const auto& h : std::vector(_itemList.begin(), _itemList.end())) {
    if (Object* clone = h.get()) {
      Place(*clone, _currentLineIndex + n / _itemCountPerLine, n % _itemCountPerLine,
            n + _itemCountPerLine * _currentLineIndex);
    }
    ++n;
  }
  const float length = ViewLength();
  const float total = _lineSize * static_cast<float>(_lineCount);
  _maxScrollPosition = total - length;
  if (eng::ui::ScrollBar* bar = _scrollBar.get(); bar != nullptr && total > 0) bar->set_bar_size(length / total);
  UpdateBounds();
  eng::ui::ScrollView* view = ScrollView();
  view->restrict_within_bounds(false);
  if (resetScroll) view->set_drag_amount({0, 0});
}

void UIInfiniteScrollView::UpdateItem(int32_t index) {
  // Entry n of the list stands for data index first + n. An index outside the clones is filled
  // once its line scrolls in.
  const int32_t first = _currentLineIndex * _itemCountPerLine;
  const int32_t size = static_cast<int32_t>(_itemList.size());
  if (index < first || index >= first + size) return;
  auto it = _itemList.begin();
  std::advance(it, index - first);
  if (Object* clone = it->get()) onUpdateItem.Invoke(index, *clone);
}

void UIInfiniteScrollView::OnClippingMoved() {
  if (!_isInitialized) return;
  const float position = scrollPosition();
  // Runs while the first line is a whole line out of view. One move may pass several: at -250 with
  // lines of 120, two lines go to the back and the offset ends at -240.
  while (_currentLineIndex + _instantateLineCount < _lineCount && position - _diffPreFramePosition < -_lineSize) {
    _diffPreFramePosition -= _lineSize;
    const int32_t line = _currentLineIndex + _instantateLineCount;
    for (int32_t i = 0; i < _itemCountPerLine; ++i) {
      eng::Handle<Object> h = _itemList.front();
      _itemList.pop_front();
      _itemList.push_back(h);
      if (Object* clone = h.get()) Place(*clone, line, i, line * _itemCountPerLine + i);
    }
    ++_currentLineIndex;
    UpdateBounds();
  }
  while (_currentLineIndex > 0 && position - _diffPreFramePosition > 0) {
    _diffPreFramePosition += _lineSize;
    --_currentLineIndex;
    // Counts down so that pushing to the front leaves position 0 foremost and the list in data
    // order.
    for (int32_t i = _itemCountPerLine - 1; i >= 0; --i) {
      eng::Handle<Object> h = _itemList.back();
      _itemList.pop_back();
      _itemList.push_front(h);
      if (Object* clone = h.get()) Place(*clone, _currentLineIndex, i, _currentLineIndex * _itemCountPerLine + i);
    }
    UpdateBounds();
  }
  // Content no longer than the view has no scroll range to divide by. Position -500 in a range of
  // 2000 gives 0.25.
  if (eng::ui::ScrollBar* bar = _scrollBar.get(); bar != nullptr && _maxScrollPosition > 0) {
    bar->set_value(-position / _maxScrollPosition);
  }
}
