/*
 * Records the schedule in a vector; rescheduling an id moves it to the end, since the old entry is
 * erased before the new one is appended.
 */
#include "engine/services/notifications.h"

#include <algorithm>

namespace eng::services {

void RecordedNotifications::schedule(LocalNotification n) {
  cancel(n.id);
  m_scheduled.push_back(std::move(n));
}

void RecordedNotifications::cancel(int id) {
  std::erase_if(m_scheduled, [id](const LocalNotification& n) { return n.id == id; });
}

void RecordedNotifications::cancel_all() { m_scheduled.clear(); }

}  // namespace eng::services
