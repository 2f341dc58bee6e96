// The girl state screen's way into the exclusive items: when its button shows, and whether a
// special-girl line is owned whole.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/process_button_private_item_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/ui/process_button_content_part.h"
#include "game/worldmap/special_girl_slots.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using D = GDM::darkgirltemplate_;

constexpr int64_t kDay = 86'400;
// Servers numbered below this opened with the exclusive items already in.
constexpr int64_t kFirstLateServer = 84;

// Translates the group text of a girl's template row into the group number the special-girl
// lookups take. The two numberings differ, so "2" gives 1, and any other text gives 0.
int32_t EventGroupOf(std::string_view girlGroup) {
  if (girlGroup == "1") return 3;
  if (girlGroup == "2") return 1;
  if (girlGroup == "3") return 2;
  return 0;
}

}  // namespace

// A girlIndex of 1 or more is itself the group and girlGroup is ignored; below 1 the text is
// mapped, so ("1", 0) checks group 3.
bool ProcessButtonPrivateItemPart::isLegendGirlgetAll(std::string_view girlGroup, int32_t girlIndex) const {
  const int32_t group = girlIndex < 1 ? EventGroupOf(girlGroup) : girlIndex;
  const playerinfo* game = Player();
  if (!specialgirl::RevealField(group) || game == nullptr) return false;
  const int32_t slots = specialgirl::RevealedSlots(PartOf<ProcessButtonContentPart>(*this), group);
  for (int32_t slot = 0; slot < slots; ++slot) {
    // Each slot's girl id sits three columns after the previous one, so slot 2 reads rewardgirlid
    // + 6; reordering those columns breaks this.
    const auto column = static_cast<int32_t>(D::rewardgirlid) + slot * 3;
    const int64_t girl = net::ReadInt64(GDM::GetDarkGirlTemplateTextData(group, column)).value_or(0);
    // An empty, unreadable or non-positive cell counts as no girl and is skipped, so a group with
    // no revealed slots returns true.
    if (girl > 0 && !game->HaveGirl(static_cast<int32_t>(girl))) return false;
  }
  return true;
}

bool ProcessButtonPrivateItemPart::ShowsGirlStateButton(int32_t pictureGirlId) const {
  const std::string_view group = GDM::somegirlTemplate(pictureGirlId, G::group);
  const int64_t grade = net::ReadInt64(GDM::somegirlTemplate(pictureGirlId, G::grade)).value_or(0);
  // An unreadable grade counts as 0 and passes; 7 still passes, 8 does not.
  if (GDM::somegirlTemplate(pictureGirlId, G::legendary) != "1" || !GDM::IsExistGirlPrivateItem(group) || grade > 7) {
    return false;
  }
  const std::string* serverStart = LiveServerStartDate();
  if (serverStart != nullptr) {
    const std::optional<int64_t> start = devicetime::Parse(*serverStart);
    const std::optional<int64_t> days = net::ReadInt64(PartOf<ProcessButtonContentsOpenTermsPart>(*this).GetContentsOpenTerms(
        PlayerContentKinds::ContentsOpenTermCategories::PrivateItem));
    // The opening moment itself counts: with a term of 30 days the button shows from start +
    // 2,592,000 seconds.
    if (start && days && *start + *days * kDay <= devicetime::Now()) return true;
    // An unreadable date or term is only logged; the server number and ownership can still show
    // the button.
    if (!start || !days) {
      eng::log_warning("ProcessButton: the exclusive items' opening cannot be read (start \"{}\")",
                       *serverStart);
    }
  }
  const std::optional<int64_t> server = ProcessButtonContentPart::ServerNumber();
  if (server && *server < kFirstLateServer) return true;
  // Before the opening, or without a start date, owning the whole line is the last way in; 0 makes
  // the group text decide.
  return isLegendGirlgetAll(group, 0);
}
