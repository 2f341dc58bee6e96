/*
 * Turns each drag into a step of one page. on_drag sums the touch movement and hands the event to
 * the base scroll view, whose started and finished lists call back here: the first notes the start
 * point, the second picks the neighbouring page and springs the content to it. The callbacks are
 * registered in on_start, so swipes turn pages only after it has run.
 */
#include "game/client/widgets/ui_swipe_page.h"

#include <algorithm>

#include "engine/ui/grid.h"

namespace {

constexpr float kPageSpringStrength = 8;

}  // namespace

void UISwipePage::bind_handlers(eng::ui::Handlers<UISwipePage>& table) {
  table.add<&UISwipePage::SetMaxPage>("SetMaxPage");
}

void UISwipePage::on_start() {
  // A second registration would make one swipe count as two page steps.
  if (m_listening) return;
  m_listening = true;
  on_drag_started().append(eng::ui::callback_entry(this, [this] { OnDragStarted(); }));
  on_drag_finished().append(eng::ui::callback_entry(this, [this] { OnDragFinished(); }));
}

void UISwipePage::on_drag(const eng::DragEvent& event) {
  if (!is_active_and_enabled()) return;
  const eng::ui::Vec2 room = max_scroll();
  const bool canMove = movement() == eng::ui::Movement::horizontal ? room.x > 0
                       : movement() == eng::ui::Movement::vertical ? room.y > 0
                                                                   : room.x > 0 || room.y > 0;
  // A drag already under way still goes through when there is no room to scroll, so the base can
  // finish it.
  if (!canMove && !dragging()) return;
  // A running sum that is not reset between drags; only its difference from mStartPos matters.
  m_touch = {m_touch.x + event.dx, m_touch.y + event.dy, m_touch.z};
  // The content stays put; the base only raises drag started and finished.
  drag(event);
}

void UISwipePage::OnDragStarted() { mStartPos = m_touch; }

float UISwipePage::PageWidth() const {
  if (const auto* grid = object().get_in_children<eng::ui::Grid>(); grid != nullptr && grid->cell_width() > 0) {
    return grid->cell_width();
  }
  // maxPage is public and can bypass the lower limit in SetMaxPage, so the divisor is kept at 1 or
  // more.
  return content_size().x / static_cast<float>(std::max(1, maxPage));
}

void UISwipePage::OnDragFinished() {
  const float moved = m_touch.x - mStartPos.x;
  curPage += moved < 0 ? 1 : -1;
  curPage = std::clamp(curPage, 1, std::max(1, maxPage));
  const eng::Vec3 p = object().position();
  // Pages count from 1 and later ones lie to the left: page 3 at width 200 gives x = -400.
  spring_to({-(PageWidth() * static_cast<float>(curPage - 1)), p.y, p.z}, kPageSpringStrength);
  if (curPage == maxPage && !lastPage.empty()) lastPage.run();
}
