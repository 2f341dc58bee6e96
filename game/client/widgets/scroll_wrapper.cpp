/*
 * Shows a data list of any length with a small pool of items. SpawnNewList drops the old pool,
 * InitItems builds a new one and cuts it into a first line, a last line and a ring of lines
 * between them, and Resize binds these to the data. The first and last line stay on the first and
 * last data line, while UpdateLines moves the ring to the lines in view. A bound line carries its
 * data line index, from which refreshes, lookups and clicks derive data indices. The grid and the
 * refresh callback have to be set before SpawnNewList.
 */
#include "game/client/widgets/scroll_wrapper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"

using eng::Object;
using eng::ui::Movement;
using eng::ui::Vec2;

namespace {

// The pivot's offset: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vec2 PivotOffset(eng::ui::Pivot pivot) {
  // Pivots count row by row from the top left, three to a row: number 5 is column 2, row 1 and
  // gives {1, 0.5}.
  const int i = static_cast<int>(pivot);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

// ---- grid ----

std::vector<Object*> ScrollWrapper::InternalGrid::GetChildList(const ScrollWrapper& wrapper) {
  std::vector<Object*> children;
  const Object& o = wrapper.object();
  for (std::size_t i = 0; i < o.child_count(); ++i) children.push_back(o.child(i));
  // Names compare as text, so "10" comes before "2"; equal names keep their child order.
  std::stable_sort(children.begin(), children.end(),
                   [](const Object* a, const Object* b) { return a->name() < b->name(); });
  return children;
}

void ScrollWrapper::InternalGrid::Reposition(ScrollWrapper& wrapper) {
  const InternalGrid& g = wrapper._grid;
  const int32_t m = g.maxPerLine();
  const std::vector<Object*> children = GetChildList(wrapper);
  // p counts places within a line and q counts lines: with 3 per line, child 7 gets p 1 and q 2.
  int32_t p = 0;
  int32_t q = 0;
  int32_t maxP = 0;
  int32_t maxQ = 0;
  for (Object* child : children) {
    const float z = child->position().z;
    if (g.arrangement == Arrangement::Vertical) {
      child->set_position({g.cellWidth * static_cast<float>(p), g.cellHeight * static_cast<float>(q), z});
    } else {
      child->set_position({g.cellWidth * static_cast<float>(q), g.cellHeight * static_cast<float>(p), z});
    }
    maxP = std::max(maxP, p);
    maxQ = std::max(maxQ, q);
    if (m > 0 && ++p >= m) {
      p = 0;
      ++q;
    }
  }
  if (g.pivot == eng::ui::Pivot::top_left) return;
  const Vec2 offset = PivotOffset(g.pivot);
  const bool vertical = g.arrangement == Arrangement::Vertical;
  const float a = static_cast<float>(vertical ? maxP : maxQ);
  const float b = static_cast<float>(vertical ? maxQ : maxP);
  // The shift is a share of the distance from the first to the last cell. Three columns 100 wide
  // with a centred pivot shift by 0.5 * 200 = 100 and end up at -100, 0 and 100.
  const float fx = std::lerp(0.0f, g.cellWidth * a, offset.x);
  const float fy = std::lerp(g.cellHeight * b, 0.0f, offset.y);
  for (Object* child : children) {
    // A child on its way somewhere keeps going, to the shifted place.
    if (auto* spring = child->get<eng::ui::ScrollView>(); spring != nullptr && spring->springing()) {
      const eng::Vec3 t = spring->spring_target();
      spring->spring_to({t.x - fx, t.y - fy, t.z}, 0);
      continue;
    }
    const eng::Vec3 v = child->position();
    child->set_position({v.x - fx, v.y - fy, v.z});
  }
}

// ---- properties ----

eng::ui::ScrollView* ScrollWrapper::ScrollView() {
  eng::ui::ScrollView* view = _scrollView.get();
  if (view == nullptr) {
    view = object().get_in_parents<eng::ui::ScrollView>();
    if (view == nullptr) return nullptr;
    _scrollView = view;
  }
  // Remembers the view already hooked up, so repeated calls do not append a second callback to it.
  if (_subscribed != _scrollView) {
    _subscribed = _scrollView;
    view->on_clipping_moved().append(eng::ui::callback_entry(this, [this] { UpdateLines(); }));
  }
  return view;
}

void ScrollWrapper::ScrollView(eng::ui::ScrollView* view) {
  // With null the handle is cleared, and the call below searches the parents again.
  _scrollView = view;
  ScrollView();
}

int32_t ScrollWrapper::DataLineSize() const {
  const int32_t m = _grid.maxPerLine();
  // Rounds up so that a partly filled line counts: 10 items at 4 per line give (10 + 3) / 4 = 3.
  return _dataSize <= 0 ? 0 : (_dataSize + m - 1) / m;
}

int32_t ScrollWrapper::ItemLineSize() const {
  return (_firstLine ? 1 : 0) + (_lastLine ? 1 : 0) + static_cast<int32_t>(_scrollLines.size());
}

int32_t ScrollWrapper::PoolLines() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr) {
    eng::log_error("ScrollWrapper on {}: no scroll view above it", object().path());
    return 0;
  }
  float length = 0;
  float step = 0;
  switch (view->movement()) {
    case Movement::vertical:
      length = view->view_size().y;
      step = std::fabs(_grid.cellHeight);
      break;
    case Movement::horizontal:
      length = view->view_size().x;
      step = std::fabs(_grid.cellWidth);
      break;
    case Movement::unrestricted: return 0;
  }
  if (!(step > 0)) {
    eng::log_error("ScrollWrapper on {}: the cell step along the scroll axis is 0", object().path());
    return 0;
  }
  // A view 500 long with cells of 200 gives 2 + 5 = 7 lines. The spare lines also ensure that a
  // pool, once built, has a first line, a last line and a ring.
  return static_cast<int32_t>(std::floor(length / step)) + 5;
}

// Keeps the sign of the cell size: with a cellHeight of -200 each further line lies 200 lower.
Vec2 ScrollWrapper::LineDistance() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr) return {};
  switch (view->movement()) {
    case Movement::horizontal: return {_grid.cellWidth, 0};
    case Movement::vertical: return {0, _grid.cellHeight};
    case Movement::unrestricted: break;
  }
  return {};
}

// ---- pool ----

void ScrollWrapper::InitItems(std::shared_ptr<const eng::ui::UiTemplate> itemTemplate) {
  if (!itemTemplate) {
    eng::log_error("ScrollWrapper on {}: no item template", object().path());
    return;
  }
  _itemTemplate = std::move(itemTemplate);
  const int32_t lines = PoolLines();
  const int32_t m = _grid.maxPerLine();
  const int32_t count = lines * m;
  // Numbers are padded to one width, 00 to 11 for 12 items, so that sorting by name gives the
  // order of creation.
  const std::size_t digits = std::to_string(count).size();
  for (int32_t n = 0; n < count; ++n) {
    Object& item = _itemTemplate->instantiate(&object());
    item.set_active(true);
    std::string number = std::to_string(n);
    number.insert(0, digits - number.size(), '0');
    item.set_name(_itemTemplate->root_name() + number);
    if (item.get<eng::ui::BoxCollider>() != nullptr) {
      eng::ui::Button* button = item.get<eng::ui::Button>();
      if (button == nullptr) button = &item.add<eng::ui::Button>();
      // The handler holds the item's handle and no data index, because the item shows other data
      // as the list scrolls; OnClickItem works the index out at the click.
      button->on_click().append(
          eng::ui::callback_entry(this, [this, h = item.handle()] { OnClickItem(h); }));
    }
  }
  InternalGrid::Reposition(*this);
  _items.clear();
  for (Object* child : InternalGrid::GetChildList(*this)) _items.push_back(child->handle());

  // Cuts the sorted pool into lines of m. With 7 lines of 3, items 0-2 form the first line, 18-20
  // the last and 3-17 the five ring lines. Ring lines are appended, so _scrollLines has to be
  // empty here, which SpawnNewList ensures through Clear.
  auto slice = [&](int32_t from, int32_t to) {
    Line line;
    for (int32_t i = from; i < to && i < ItemSize(); ++i) line.members.push_back(_items[static_cast<std::size_t>(i)]);
    return line;
  };
  if (lines >= 1) {
    _firstLine = slice(0, m);
    _firstLine->index = 0;
  }
  if (lines >= 2) _lastLine = slice((lines - 1) * m, ItemSize());
  for (int32_t j = 1; j <= lines - 2; ++j) _scrollLines.push_back(slice(j * m, j * m + m));
}

void ScrollWrapper::ShowMembers(Line& line) {
  for (std::size_t i = 0; i < line.members.size(); ++i) {
    if (Object* o = line.members[i].get()) o->set_active(static_cast<int32_t>(i) < line.activeCount);
  }
}

// Takes each place from the first line's member in the same slot, moved by whole line steps, so
// the pivot shift carries over. The first line must therefore stay where it is, and line.index has
// to be set before the call.
void ScrollWrapper::PositionLine(Line& line) {
  if (!_firstLine) return;
  const Vec2 d = LineDistance();
  const float k = static_cast<float>(line.index);
  for (std::size_t i = 0; i < line.members.size() && i < _firstLine->members.size(); ++i) {
    Object* member = line.members[i].get();
    const Object* base = _firstLine->members[i].get();
    if (member == nullptr || base == nullptr) continue;
    const eng::Vec3 b = base->position();
    member->set_position({b.x + d.x * k, b.y + d.y * k, member->position().z});
  }
}

void ScrollWrapper::RefreshLine(const Line& line) {
  if (!onItemRefresh || line.index < 0) return;
  // A copy: the callback may rebuild the list.
  const Line shown = line;
  const OnItemRefresh refresh = onItemRefresh;
  const int32_t m = _grid.maxPerLine();
  for (int32_t i = 0; i < shown.activeCount && i < static_cast<int32_t>(shown.members.size()); ++i) {
    if (Object* o = shown.members[static_cast<std::size_t>(i)].get()) refresh(*o, shown.index * m + i);
  }
}

// ---- data ----

void ScrollWrapper::Resize(int32_t dataSize) {
  _dataSize = std::max(0, dataSize);
  const int32_t m = _grid.maxPerLine();
  const int32_t lines = DataLineSize();
  if (_firstLine) {
    _firstLine->index = lines >= 1 ? 0 : -1;
    _firstLine->activeCount = std::min(_dataSize, m);
    ShowMembers(*_firstLine);
  }
  if (_lastLine) {
    // With a single data line the first line shows it all, and binding the last line too would
    // show it twice.
    if (lines > 1) {
      _lastLine->index = lines - 1;
      // What the full lines leave over: 10 items at 4 per line give 10 - 2 * 4 = 2.
      _lastLine->activeCount = _dataSize - (lines - 1) * m;
      ShowMembers(*_lastLine);
      PositionLine(*_lastLine);
    } else {
      _lastLine->index = -1;
      _lastLine->activeCount = 0;
      ShowMembers(*_lastLine);
    }
  }
  // The ring covers the data lines between the first and the last. Those are full, so its lines in
  // use show m members. 3 data lines need 1 ring line; 50 need 48, cut to what the ring has.
  _scrollLineSize = std::min(std::max(lines - 2, 0), static_cast<int32_t>(_scrollLines.size()));
  for (std::size_t j = 0; j < _scrollLines.size(); ++j) {
    Line& line = _scrollLines[j];
    line.index = -1;
    line.activeCount = static_cast<int32_t>(j) < _scrollLineSize ? m : 0;
    ShowMembers(line);
  }
  if (_firstLine) RefreshLine(*_firstLine);
  if (_lastLine) RefreshLine(*_lastLine);
  // Without this the ring would stay unbound whenever its start line comes out the same as before.
  // The last line has to be bound by now, since its index limits the ring.
  _forceRefresh = true;
  UpdateLines();
  UpdateBounds();
  if (eng::ui::ScrollView* view = ScrollView()) view->restrict_within_bounds(!view->drag_moves_content());
}

void ScrollWrapper::UpdateBounds() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr) return;
  const float lines = static_cast<float>(DataLineSize());
  const float across = static_cast<float>(_grid.maxPerLine());
  // A negative cell size only gives the direction; the content size needs its magnitude. 3 lines
  // of 4 cells, 200 by 200 each, give 800 by 600 when scrolled vertically.
  const float w = std::fabs(_grid.cellWidth);
  const float h = std::fabs(_grid.cellHeight);
  if (view->movement() == Movement::horizontal) {
    view->set_content_size({lines * w, across * h});
  } else {
    view->set_content_size({across * w, lines * h});
  }
}

void ScrollWrapper::UpdateLines() {
  eng::ui::ScrollView* view = ScrollView();
  if (view == nullptr || view->movement() == Movement::unrestricted || _scrollLineSize <= 0 || !_firstLine ||
      !_lastLine || _firstLine->members.empty()) {
    return;
  }
  const Object* first = _firstLine->members.front().get();
  if (first == nullptr) return;
  // The clip in the wrapper's space: its offset within the view's object taken off.
  eng::Vec3 off;
  // Sums positions only, which relies on no object between the two being scaled or turned.
  for (const Object* o = &object(); o != nullptr && o != &view->object(); o = o->parent()) {
    off = {off.x + o->position().x, off.y + o->position().y, off.z};
  }
  const Vec2 clip = view->clip_offset();
  const Vec2 size = view->view_size();
  const float left = clip.x - off.x;
  const float top = clip.y - off.y;
  const Vec2 d = LineDistance();
  float coord = 0;
  float edge = 0;
  float step = 0;
  // The edge is the side of the view where the lines begin: the top when they run down (negative
  // step), the bottom when they run up.
  if (view->movement() == Movement::vertical) {
    coord = first->position().y;
    step = d.y;
    edge = step > 0 ? top - size.y : top;
  } else {
    coord = first->position().x;
    step = d.x;
    edge = step > 0 ? left : left + size.x;
  }
  if (step == 0) return;
  const int32_t S = _scrollLineSize;
  const int32_t k = std::clamp(static_cast<int32_t>(std::floor((coord - edge) / -step)), 1, _lastLine->index - S);
  if (k != _scrollLinesIndexStart || _forceRefresh) {
    _scrollLinesIndexStart = k;
    const int32_t ring = static_cast<int32_t>(_scrollLines.size());
    const int32_t start = (k - 1) % ring;
    const bool force = _forceRefresh;
    for (int32_t j = 0; j < S; ++j) {
      Line& line = _scrollLines[static_cast<std::size_t>((start + j) % S)];
      if (line.index == k + j && !force) continue;
      line.index = k + j;
      PositionLine(line);
      RefreshLine(line);
      // A refresh that rebuilt the list ends this update.
      if (_scrollLineSize != S || _scrollLines.size() != static_cast<std::size_t>(ring)) return;
    }
  }
  _forceRefresh = false;
}

void ScrollWrapper::RefreshAllItems() {
  if (_firstLine) RefreshLine(*_firstLine);
  if (_lastLine) RefreshLine(*_lastLine);
  // The limits are read anew each round, because a refresh callback may shrink the list.
  for (int32_t j = 0; j < _scrollLineSize && j < static_cast<int32_t>(_scrollLines.size()); ++j) {
    RefreshLine(_scrollLines[static_cast<std::size_t>(j)]);
  }
  UpdateLines();
}

// Unbound lines hold -1, so lineIndex has to be 0 or more.
const ScrollWrapper::Line* ScrollWrapper::FindLine(int32_t lineIndex) const {
  if (_firstLine && _firstLine->index == lineIndex) return &*_firstLine;
  if (_lastLine && _lastLine->index == lineIndex) return &*_lastLine;
  for (int32_t j = 0; j < _scrollLineSize && j < static_cast<int32_t>(_scrollLines.size()); ++j) {
    if (_scrollLines[static_cast<std::size_t>(j)].index == lineIndex) return &_scrollLines[static_cast<std::size_t>(j)];
  }
  return nullptr;
}

Object* ScrollWrapper::ItemAt(int32_t dataIndex) const {
  if (dataIndex < 0 || dataIndex >= _dataSize) return nullptr;
  const int32_t m = _grid.maxPerLine();
  const Line* line = FindLine(dataIndex / m);
  const int32_t slot = dataIndex % m;
  if (line == nullptr || slot >= line->activeCount || slot >= static_cast<int32_t>(line->members.size())) {
    return nullptr;
  }
  return line->members[static_cast<std::size_t>(slot)].get();
}

Object* ScrollWrapper::GetItem(int32_t dataIndex) { return ItemAt(dataIndex); }

// Does nothing for an index without an item; UpdateLines has it filled when its line is next
// bound.
void ScrollWrapper::RefreshSpecifiedItem(int32_t dataIndex) {
  if (!onItemRefresh) return;
  if (Object* item = ItemAt(dataIndex)) onItemRefresh(*item, dataIndex);
}

void ScrollWrapper::ClickSpecifiedItem(int32_t dataIndex) {
  if (!onItemClick) return;
  if (Object* item = ItemAt(dataIndex)) onItemClick(*item, dataIndex);
}

void ScrollWrapper::OnClickItem(eng::Handle<Object> item) {
  if (!onItemClick) return;
  Object* clicked = item.get();
  if (clicked == nullptr) return;
  const int32_t m = _grid.maxPerLine();
  auto find = [&](const Line& line, int32_t shown) -> bool {
    if (line.index < 0) return false;
    for (int32_t i = 0; i < shown && i < static_cast<int32_t>(line.members.size()); ++i) {
      if (line.members[static_cast<std::size_t>(i)] == item) {
        // Called through a copy, as the callback may replace onItemClick or rebuild the list.
        // Returning straight after it keeps the search off lines that may be gone.
        const OnItemRefresh click = onItemClick;
        click(*clicked, line.index * m + i);
        return true;
      }
    }
    return false;
  };
  if (_firstLine && find(*_firstLine, _firstLine->activeCount)) return;
  if (_lastLine && find(*_lastLine, _lastLine->activeCount)) return;
  for (const Line& line : _scrollLines) {
    if (find(line, line.activeCount)) return;
  }
}

void ScrollWrapper::SetProgress(float progress, bool /*updateScrollbar*/) {
  // The drag amount is a share of the content, so the content size has to be current first.
  UpdateBounds();
  const float p = eng::ui::clamp01(progress);
  if (eng::ui::ScrollView* view = ScrollView()) view->set_drag_amount({p, p});
}

// Grid, callbacks and scroll view are kept for the next list.
void ScrollWrapper::Clear() {
  for (const eng::Handle<Object>& h : _items) {
    if (Object* o = h.get()) {
      o->set_active(false);
      o->destroy();
    }
  }
  _items.clear();
  _dataSize = 0;
  _firstLine.reset();
  _lastLine.reset();
  _scrollLines.clear();
  _scrollLineSize = 0;
  _scrollLinesIndexStart = -1;
}

void ScrollWrapper::SpawnNewList(std::shared_ptr<const eng::ui::UiTemplate> itemTemplate, int32_t dataSize,
                                 float defaultProgress) {
  Clear();
  InitItems(std::move(itemTemplate));
  Resize(dataSize);
  SetProgress(eng::ui::clamp01(defaultProgress), false);
}

// ---- template set-up ----

void ScrollWrapper::SetGrid(int32_t arrangement, int32_t pivot, float cellWidth, float cellHeight,
                            int32_t maxPerLine) {
  if (arrangement < 0 || arrangement > 1 || pivot < 0 || pivot > 8) {
    eng::log_error("ScrollWrapper on {}: SetGrid arrangement {} or pivot {} out of range", object().path(),
                   arrangement, pivot);
    return;
  }
  // Items already in the pool are not laid out or cut into lines again, so new values belong
  // before the next SpawnNewList.
  _grid.arrangement = static_cast<InternalGrid::Arrangement>(arrangement);
  _grid.pivot = static_cast<eng::ui::Pivot>(pivot);
  _grid.cellWidth = cellWidth;
  _grid.cellHeight = cellHeight;
  _grid.maxPerLine(maxPerLine);
}

void ScrollWrapper::bind_handlers(eng::ui::Handlers<ScrollWrapper>& table) {
  table.add<&ScrollWrapper::SetGrid>("SetGrid");
}
