// The reply headers of the accessory slot screen's requests: the screen is rebuilt for the
// girl the header names.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/items/items_header_seams.h"
#include "game/items/process_button_accessory_part.h"
#include "game/net/text_fields.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// The open slot screen's part, or null while the screen is closed (or no controller runs).
ProcessButtonAccessoryPart* OpenSlotScreen() {
  auto* screens = LivePart<ProcessButtonScreensPart>();
  if (screens == nullptr || !screens->girlAccessoryMainObj.get()) return nullptr;
  return LivePart<ProcessButtonAccessoryPart>();
}

// Rebuilds the open slot screen for the girl of field 3; a field that is no girl index is
// logged and leaves the screen as it is.
ProcessButtonAccessoryPart* RebuildSlotScreen(const ReplyHeader& header) {
  ProcessButtonAccessoryPart* part = header.success ? OpenSlotScreen() : nullptr;
  if (part == nullptr) return nullptr;
  const std::optional<int32_t> girl = net::ReadInt32(header.field(3));
  if (!girl) {
    eng::log_error("accessory reply {} names no girl: \"{}\"", header.kind, header.field(3));
    return nullptr;
  }
  part->OpenGirlAccessoryInven(*girl, true);
  return part;
}

}  // namespace

void GameManagerItemsHeaderPart::Header_AccessoryEquip(const ReplyHeader& header) {
  if (RebuildSlotScreen(header) == nullptr || header.field(4).empty()) return;
  const std::optional<int32_t> slot = net::ReadInt32(header.field(4));
  eng::Object* screen = LivePart<ProcessButtonScreensPart>()->girlAccessoryMainObj.get();
  eng::Object* effect =
      slot && screen != nullptr ? screen->try_find("ItemSlot/Item" + std::to_string(*slot + 1) + "/OnEffect") : nullptr;
  if (effect == nullptr) {
    eng::log_error("accessory equip reply names no slot of the screen: \"{}\"", header.field(4));
    return;
  }
  Util::PlayParticle(*effect);
}

void GameManagerItemsHeaderPart::Header_AccessorySlotOpen(const ReplyHeader& header) { RebuildSlotScreen(header); }

void GameManagerItemsHeaderPart::Header_AccessoryUnEquip(const ReplyHeader& header) { RebuildSlotScreen(header); }

void GameManagerItemsHeaderPart::Header_AccessoryEnchant(const ReplyHeader& header) {
  using Ask = ProcessButtonConfirmPart::eAskType;
  if (header.success) {
    ProcessButtonAccessoryPart* part = OpenSlotScreen();
    if (part == nullptr) return;
    const std::optional<int32_t> girl = net::ReadInt32(header.field(3));
    const std::optional<int32_t> accessory = net::ReadInt32(header.field(4));
    const std::optional<int32_t> position = net::ReadInt32(header.field(5));
    if (!girl || !accessory || !position) {
      eng::log_error("accessory enchant reply is not girl, accessory and position: \"{}\"", header.Describe());
      return;
    }
    part->UpdateGirlStatusAccessory(*girl);
    part->OpenEnchantAccessory(*girl, *accessory, *position, true);
    return;
  }
  const std::string& text = header.field(3);
  const std::string& code = header.field(4);
  auto* confirm = LivePart<ProcessButtonConfirmPart>();
  if (text.empty() || code.empty() || confirm == nullptr) return;
  if (code == "1") {
    confirm->askpopup(nullptr, Ask::goToAccessoryDisassemble, text, false, 0.0f);
  } else if (code == "2") {
    confirm->askpopup(nullptr, Ask::gocharge, "2,PB_TEXT_ACCESSORY_ENCHANT_TITLE," + text, false, 0.0f);
  } else if (code == "3") {
    auto& texts = TextManager::Instance();
    LivePart<ProcessButtonMessagePart>()->MessageBox(false, "", texts.GetString("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
                                                     texts.GetString(text), "main");
  }
}
