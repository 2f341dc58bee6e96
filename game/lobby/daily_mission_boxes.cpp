#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/text_fields.h"
#include "game/ui/loop_support.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;

constexpr eng::ui::Color kClaimed{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void ProcessButtonLobbyPart::dailymissionboxOnOff(int32_t box, std::string name) {
  eng::Object* list = Menu_DailyMissionList.get();
  if (list == nullptr || box < 1 || box > 5) return;
  const auto& content = PartOf<ProcessButtonContentPart>(*this);
  const int64_t points = content.userintdata(Int::dailymissionpoint);
  const std::string_view needText =
      GameDataManager::dailymissionreward(box, GameDataManager::dailymissionreward_::getpoint);
  // A box without its threshold never opens.
  const std::optional<int64_t> need = net::ReadInt64(needText);
  // Flags shorter than five boxes read the missing ones as not taken.
  const char flag =
      ProcessButtonHelpersPart::FlagAt(content.userintdata(Str::binary_dailymissionbox), static_cast<size_t>(box - 1));
  ui::SetLabelAt(list, "BoxContainer/" + name + "/Label", std::string(needText) + loops::Text("PB_TEXT_GOODJOB"));
  ui::ShowAt(list, "boxGrid/" + name + "/On", flag == '0' && need && points >= *need);
  eng::Object* sprite = ui::FindAt(list, "boxGrid/" + name);
  if (sprite == nullptr) return;
  if (auto* widget = sprite->get<eng::ui::Widget>()) widget->set_color(flag == '1' ? kClaimed : eng::ui::Color{});
  if (auto* button = sprite->get<eng::ui::Button>()) button->set_tween_target(nullptr);
}
