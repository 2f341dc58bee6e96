/*
 * Picks the picture for a reward kind. Kinds 50 and 51 take their icon from the running event's
 * row, and any other text, number or not, goes to the goods table unchanged. The event path also
 * fills a title and a description, which the picture-only caller drops.
 */
#include <string>
#include <string_view>

#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/util_codec.h"
#include "game/events/running_events.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_content_part.h"

// The content part's reward pictures for the ranking event's own items, which come from
// the running event's row.
namespace {

using Goods = GameDataManager::goodstype_;

constexpr int32_t kRankingEventItem3 = 50;
constexpr int32_t kRankingEventItem4 = 51;

}  // namespace

std::string ProcessButtonContentPart::rewardtypenametexture(std::string_view type) const {
  int32_t kind = 0;
  if (codec::ParseInt32(type, kind) && (kind == kRankingEventItem3 || kind == kRankingEventItem4)) {
    std::string title, desc;
    return getrankingeventicon(type, title, desc);
  }
  return Util::GetGoodsData(type, Idx(Goods::texture));
}

std::string ProcessButtonContentPart::getrankingeventicon(std::string_view type, std::string& outtitle,
                                                          std::string& outdesc) const {
  using Event = GameDataManager::rankingevent_;
  outtitle.clear();
  outdesc.clear();
  int32_t row = 0;
  // The outputs are cleared before this point, so without a readable event index the caller gets
  // an empty icon and two empty texts.
  if (!codec::ParseInt32(RunningEventsOf(ControllerOf(*this)).rankingeventindex, row)) return {};
  int32_t kind = 0;
  // Everything but 50, even text that is no number, reads the item 4 columns, so callers must sort
  // out other kinds beforehand.
  const bool third = codec::ParseInt32(type, kind) && kind == kRankingEventItem3;
  outtitle = GameDataManager::GetRankEventData(row, Idx(third ? Event::item3title : Event::item4title));
  outdesc = GameDataManager::GetRankEventData(row, Idx(third ? Event::item3desc : Event::item4desc));
  return GameDataManager::GetRankEventData(row, Idx(third ? Event::item3icon : Event::item4icon));
}
