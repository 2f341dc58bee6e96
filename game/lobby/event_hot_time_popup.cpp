// The ranking event's bonus-time explanation.
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace {

// Seconds in a day, the unit in which HourMinute treats the parsed time.
constexpr int64_t kDay = 24 * 60 * 60;

// "HH:mm" of a server date and time; empty for a text that is not one.
std::string HourMinute(std::string_view when) {
  const std::optional<int64_t> at = devicetime::Parse(when);
  if (!at) return {};
  // C++ keeps the sign of the left operand in %, so a time before the epoch would give a negative
  // rest. Adding a day and reducing again brings it into 0 to 86399: -3600 becomes 82800, which is
  // 23:00.
  const int64_t ofDay = ((*at % kDay) + kDay) % kDay;
  // The seconds left over are cut off, not rounded: 45000 gives 12 hours and a rest of 1800, so
  // "12:30".
  return fmt::format("{:02}:{:02}", ofDay / 3600, ofDay % 3600 / 60);
}

// Looks the text up by its key first and then fills its placeholders with the arguments, in their
// order.
std::string Formatted(const char* key, std::vector<std::string> args) {
  return Util::FormatText(loops::Text(key), args);
}

}  // namespace

// Creates the popup, reads the buff setting and fills eight message labels from it. The popup
// comes first, so a prefab that cannot be made ends the call before any text is worked out.
void ProcessButtonLobbyMenuOffersPart::OpenEventHotTimePopUp() {
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("EventMenu/EventHotTimePopUp");
  if (popup == nullptr) return;
  const GameManagerBonusSettingsPart* game = LivePart<GameManagerBonusSettingsPart>();
  // The pieces are views into the setting's own string, not copies, so they hold only while that
  // string is unchanged. Without a live bonus part an empty text is split instead.
  const std::vector<std::string_view> buff =
      net::SplitView(game != nullptr ? std::string_view(game->admin_RankingeventBuff) : std::string_view(), '#');
  std::string start, end, value;
  // The pieces are flag, start, end and value. A flag other than "1" leaves all three texts empty,
  // and the size checks do the same for a setting that is cut short; the messages are still
  // written, with empty arguments.
  if (!buff.empty() && buff[0] == "1") {
    start = HourMinute(buff.size() > 1 ? buff[1] : std::string_view());
    end = HourMinute(buff.size() > 2 ? buff[2] : std::string_view());
    value = std::string(buff.size() > 3 ? buff[3] : std::string_view());
  }
  ui::SetLabelAt(popup, "Message1", Formatted("PB_TEXT_EVENTINBONUSTIME_POPUPMSG1", {start, end}));
  ui::SetLabelAt(popup, "Message2", loops::Text("PB_TEXT_EVENTINBONUSTIME_POPUPMSG2"));
  ui::SetLabelAt(popup, "Message3", Formatted("PB_TEXT_EVENTINBONUSTIME_POPUPMSG3", {value}));
  for (int i = 4; i <= 6; ++i) {
    ui::SetLabelAt(popup, fmt::format("Message{}", i),
                   loops::Text(fmt::format("PB_TEXT_EVENTINBONUSTIME_POPUPMSG{}", i)));
  }
  ui::SetLabelAt(popup, "Message7", Formatted("PB_TEXT_EVENTINBONUSTIME_POPUPMSG7", {value}));
  ui::SetLabelAt(popup, "Message8", loops::Text("PB_TEXT_EVENTINBONUSTIME_POPUPMSG8"));
  // The popup is passed along as the object to destroy, so the click carries its own target.
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(popup->find("Back (1)"), "OnClickDestroyObj",
                                                        eng::ui::ObjectRef(popup), eng::ui::ObjectRef{}, true);
}
