// The waiting popups of the killing-time content (search, photo, punish): what each shows
// and what happens when it is over, in kind order.
#include "game/worldmap/worldmap_kinds.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/random_source.h"
#include "game/net/network_manager.h"
#include "game/data/util_codec.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

// 3: the search count, sent as a number.
void SearchEnd(ProcessButton& /*ui*/, const std::string& param) {
  int32_t count = 0;
  if (codec::ParseInt32(param, count)) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount, count);
  } else {
    eng::log_warning("waiting popup: search count \"{}\" is not a number; nothing sent", param);
  }
}

// 5: the punish count is sent and the open screen plays the hit on the image of field 1.
void PunishEnd(ProcessButton& ui, const std::string& param) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount, Field(param, 0));
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).KillingTimeContentObj.get();
  if (screen == nullptr) return;
  PlayTween(screen->find("ImageGrid/Image" + Field(param, 1)), true);
  PlayTween(screen->find("siner"), true);
  PlayTween(screen->find("Message"), true);
  static constexpr const char* kCries[] = {"PB_TEXT_AHSTOPPLZ", "PB_TEXT_AHSTOPPLZ1", "PB_TEXT_AHSTOPPLZ2"};
  loops::SetText(screen->find<eng::ui::Label>("Message/Label"), loops::Text(kCries[GameRandom().Range(0, 3)]));
  // Off and on again restarts its effect.
  eng::Object* hit = screen->find("Hit");
  loops::SetActive(hit, false);
  loops::SetActive(hit, true);
}

constexpr WaitRule kKinds[] = {
    {.kind = Wait::eWaitingtype_killing_search, .text = "PB_TEXT_DOINGSEARCHING", .seconds = 0.5f, .end = SearchEnd},
    {.kind = Wait::eWaitingtype_Killing_facegram,
     .text = "PB_TEXT_DOINGUPLOADPHOTO",
     .seconds = 0.5f,
     .tutorial = UI::none},
    {.kind = Wait::eWaitingtpye_Killing_property, .text = "PB_TEXT_DOINGPUNISH", .seconds = 0.5f, .end = PunishEnd},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> WorldmapWaitKinds() { return kKinds; }

}  // namespace waitkinds
