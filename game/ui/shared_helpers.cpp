/*
 * Helpers that the controller's other parts share: scrolling a list to an item, delayed actions,
 * weekday distances, requests, counts of owned girls and the game-service link. Scrolling works
 * out an offset from the item size and starts the spring at once or through the delay routine. The
 * link routine waits for a sign-in answer or a time limit before it sends its request.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"

namespace {

using Girl = GameDataManager::somegirlTemplate_;

// The size of the list that the grid under the scroll view lays out: its cells times its
// lines, counting the children that take a cell. Without a grid, the scroll view's own
// content size.
eng::ui::Vec2 ContentBounds(const eng::Object& view, const eng::ui::ScrollView& scroll) {
  const auto* grid = view.get_in_children<eng::ui::Grid>();
  if (grid == nullptr) return scroll.content_size();
  const eng::Object& list = grid->object();
  int32_t items = 0;
  for (size_t i = 0; i < list.child_count(); ++i) {
    // Inactive children take no cell when the grid hides them, so counting them would make the
    // list too long.
    if (!grid->hide_inactive() || list.child(i)->active_self()) ++items;
  }
  const int32_t perLine = grid->max_per_line();
  const int32_t along = perLine > 0 ? std::min(items, perLine) : items;
  // Rounds up to whole lines: 10 items at 3 per line give 4 lines, so a horizontal grid measures 3
  // cells by 4. Without a limit per line, all items form one line; an empty list has none.
  const int32_t lines = items == 0 ? 0 : perLine > 0 ? (items + perLine - 1) / perLine : 1;
  if (grid->arrangement() == eng::ui::Grid::Arrangement::horizontal) {
    return {static_cast<float>(along) * grid->cell_width(), static_cast<float>(lines) * grid->cell_height()};
  }
  // The other arrangement fills downwards first, so lines count across and items count down.
  return {static_cast<float>(lines) * grid->cell_width(), static_cast<float>(along) * grid->cell_height()};
}

// The panel is read when the motion starts, so a delayed move keeps the other axis as it
// is by then.
void SpringAlong(eng::ui::ScrollView& scroll, bool vertical, float offset, float strength) {
  const eng::Vec3 at = scroll.object().position();
  scroll.spring_to(vertical ? eng::Vec3{at.x, offset, 0} : eng::Vec3{offset, at.y, 0}, strength);
}

// Counts inventory records, not distinct girls: two records with the same id count twice. The
// column must equal the wanted text exactly. Without a player the count is 0.
int32_t CountOwnedGirls(Girl column, std::string_view wanted) {
  const playerinfo* game = Player();
  if (game == nullptr) return 0;
  int32_t count = 0;
  for (const auto& [index, record] : game->inventory_memory) {
    int32_t id = 0;
    // Records whose id is unreadable or below 1 are skipped before the table look-up.
    if (!codec::ParseInt32(record[playerinfo::ST_Inventory_memory::id], id) || id < 1) continue;
    if (GameDataManager::somegirlTemplate(id, column) == wanted) ++count;
  }
  return count;
}

}  // namespace

// An index past the end reads as '0', so a short flag string counts as unset there.
char ProcessButtonHelpersPart::FlagAt(std::string_view flags, std::size_t index) {
  return index < flags.size() ? flags[index] : '0';
}

std::shared_ptr<const eng::ui::UiTemplate> ProcessButtonHelpersPart::GetPrefab(std::string_view path) {
  const AssetRef asset = ResourceLoader::Load_Prefabs(path, -1);
  return asset != nullptr ? asset->parsedTemplate() : nullptr;
}

eng::Object* ProcessButtonHelpersPart::GetPrefabsBaseWithPath(std::string_view path, eng::Object* parent) {
  return PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase(path, parent, false);
}

// Springs the scroll view to item MoveItemPos, counted from 1. A positive fImteSize is used as
// given; otherwise the size is the content length along the scroll axis divided by ItemMax.
// fStopTime matters only when bNowStart is false.
void ProcessButtonHelpersPart::MoveScroll(eng::ui::ObjectRef obj, bool MoveY, int32_t ItemMax, int32_t MoveItemPos,
                                          float MoveSpeed, bool bNowStart, float fImteSize, float fStopTime) {
  if (MoveItemPos <= 0) return;
  eng::Object* view = obj.get();
  eng::ui::ScrollView* scroll = view != nullptr ? view->get<eng::ui::ScrollView>() : nullptr;
  if (scroll == nullptr) {
    eng::log_warning("MoveScroll: {} is no scroll view", view != nullptr ? view->path() : "(none)");
    return;
  }
  float itemSize = fImteSize;
  if (itemSize <= 0) {
    const eng::ui::Vec2 bounds = ContentBounds(*view, *scroll);
    itemSize = ItemMax > 0 ? (MoveY ? bounds.y : bounds.x) / static_cast<float>(ItemMax) : 0;
  }
  // Covers a zero ItemMax and an empty list. Written as a negation so that NaN is refused too.
  if (!(itemSize > 0)) {
    eng::log_warning("MoveScroll: {} has no item size ({} items)", view->path(), ItemMax);
    return;
  }
  // The first item lies at offset 0; item 5 at size 100 gives 400.
  const float offset = itemSize * static_cast<float>(MoveItemPos - 1);
  if (bNowStart) {
    SpringAlong(*scroll, MoveY, offset, MoveSpeed);
    return;
  }
  // The view may be destroyed during the wait, so the routine keeps a handle and does nothing if
  // it has gone.
  const eng::Handle<eng::ui::ScrollView> target = scroll;
  AsBehaviour(ControllerOf(*this)).start_routine(WaitForSecond(
      [target, MoveY, offset, MoveSpeed] {
        if (eng::ui::ScrollView* later = target.get()) SpringAlong(*later, MoveY, offset, MoveSpeed);
      },
      fStopTime));
}

// The action is taken by value so that it lives in the routine across the wait; a reference to the
// caller's temporary would dangle.
eng::Routine ProcessButtonHelpersPart::WaitForSecond(std::function<void()> _action, float fWaitTime) {
  co_await eng::seconds(fWaitTime);
  if (_action) _action();
}

// Days forward to the next waitDay, 0 if it is today. With today 5 and waitDay 2, -3 becomes 4.
// Both days must use the same weekday numbering.
int32_t ProcessButtonHelpersPart::GetAddDayForWaitDay(int32_t waitDay) {
  const int32_t days = waitDay - ProcessButtonContentPart::GetCurrentDay();
  return days < 0 ? days + 7 : days;
}

// The counterpart looking back, giving zero or a negative count: with today 2 and waitDay 5, 3
// becomes -4.
int32_t ProcessButtonHelpersPart::GetMinusDayForWaitDay(int32_t waitDay) {
  const int32_t days = waitDay - ProcessButtonContentPart::GetCurrentDay();
  return days > 0 ? days - 7 : days;
}

void ProcessButtonHelpersPart::sendpacket(PACKETTYPE type) { NetworkManager::instance().SendPacket(type); }

void ProcessButtonHelpersPart::sendpacketvalue(PACKETTYPE type, int32_t value) {
  SoundManager::Instance().Play(SoundType::Button12);
  NetworkManager::instance().SendPacket(type, value);
}

int32_t ProcessButtonHelpersPart::GetGirlClassCount(std::string_view compareGirlClass) const {
  return CountOwnedGirls(Girl::girlClass, compareGirlClass);
}

int32_t ProcessButtonHelpersPart::GetGirlGroupCount(std::string_view compareGirlType) const {
  return CountOwnedGirls(Girl::group, compareGirlType);
}

eng::Routine ProcessButtonHelpersPart::delayupdatetoturlaieffect() {
  co_await eng::seconds(0);
  PartOf<ProcessButtonFramePart>(*this).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::none);
}

eng::Routine ProcessButtonHelpersPart::WhileGameCenterLink() {
  struct Answer {
    bool done = false;
    bool signedIn = false;
  };
  // Shared with the callback, which may still answer after the time limit, when this routine has
  // ended. Such a late answer is written but no longer read.
  auto answer = std::make_shared<Answer>();
  signin::Services().playGames->Authenticate([answer](bool success, const std::string& /*message*/) {
    answer->done = true;
    answer->signedIn = success;
  });
  // Unscaled time, so a slowed or paused game clock does not stretch the limit.
  const eng::Micros deadline =
      eng::world().clock().unscaled_time() + eng::seconds_to_micros(kGameCenterLinkTimeout);
  // A named wait: g++ 12 destroys a capturing temporary inside a co_await expression twice.
  eng::WaitUntil answered =
      eng::until([answer, deadline] { return answer->done || eng::world().clock().unscaled_time() >= deadline; });
  co_await std::move(answered);
  // Reached by a refusal and by a timeout alike; the player sees the same message and only the log
  // tells them apart.
  if (!answer->signedIn) {
    eng::log_warning("game-service link: {}", answer->done ? "sign-in failed" : "no sign-in answer in time");
    PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_GAMECENTER_TITLE", "");
    co_return;
  }
  const std::string guest = GuestCredential::Get();
  // When the current id equals the guest credential, the routine ends without a request or a
  // message.
  if (FileManager::id != guest) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_GameCenterLink, Util::MakeParam(FileManager::id, guest));
  }
}
