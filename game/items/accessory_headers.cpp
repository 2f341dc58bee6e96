// The reply headers of the accessory slot screen's requests: the screen is rebuilt for the
// girl the header names.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// The open slot screen's part, or null while the screen is closed (or no controller runs).
ProcessButtonAccessoryPart* OpenSlotScreen() {
  auto* screens = LivePart<ProcessButtonScreensPart>();
  // The screen object decides whether there is anything to refresh. Callers treat null as "nothing
  // to do", so a reply that arrives after the screen was closed is dropped quietly.
  if (screens == nullptr || !screens->girlAccessoryMainObj.get()) return nullptr;
  return LivePart<ProcessButtonAccessoryPart>();
}

// Rebuilds the open slot screen for the girl of field 3; a field that is no girl index is
// logged and leaves the screen as it is.
ProcessButtonAccessoryPart* RebuildSlotScreen(const ReplyHeader& header) {
  // A failed reply and a closed screen both end here without a log entry; only an unreadable girl
  // is logged.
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

// Rebuilds the screen first and looks up the effect afterwards, so that it plays on the new slots
// and not on ones the rebuild may have replaced. An empty field 4 means no effect is wanted and is
// not an error.
void GameManagerItemsHeaderPart::Header_AccessoryEquip(const ReplyHeader& header) {
  if (RebuildSlotScreen(header) == nullptr || header.field(4).empty()) return;
  const std::optional<int32_t> slot = net::ReadInt32(header.field(4));
  eng::Object* screen = LivePart<ProcessButtonScreensPart>()->girlAccessoryMainObj.get();
  // The reply counts slots from 0 and the screen's names from 1: slot 0 is
  // "ItemSlot/Item1/OnEffect".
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

// The fields depend on the outcome. On success 3, 4 and 5 are girl, accessory and position; on
// failure 3 is the text and 4 the code that picks the popup.
void GameManagerItemsHeaderPart::Header_AccessoryEnchant(const ReplyHeader& header) {
  using Ask = ProcessButtonConfirmPart::eAskType;
  if (header.success) {
    ProcessButtonAccessoryPart* part = OpenSlotScreen();
    if (part == nullptr) return;
    const std::optional<int32_t> girl = net::ReadInt32(header.field(3));
    const std::optional<int32_t> accessory = net::ReadInt32(header.field(4));
    const std::optional<int32_t> position = net::ReadInt32(header.field(5));
    // All three numbers must be readable before anything is redrawn, so a malformed reply leaves
    // the screen unchanged.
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
    // The charge question takes one string of comma-separated parts: "2", the title key and the
    // text.
    confirm->askpopup(nullptr, Ask::gocharge, "2,PB_TEXT_ACCESSORY_ENCHANT_TITLE," + text, false, 0.0f);
  } else if (code == "3") {
    // MessageBox is given looked-up texts, while askpopup above is given the reply's text as it
    // came.
    auto& texts = TextManager::Instance();
    LivePart<ProcessButtonMessagePart>()->MessageBox(false, "", texts.GetString("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
                                                     texts.GetString(text), "main");
  }
}

namespace {

// The refusal of an evolution, exchange or composition: a code in field 4 names one of the
// answers; an empty text or code, or a code not listed, shows nothing.
enum class Refusal { none, box, store, charge };
// Shared by the evolution, exchange and composition replies. Each caller turns its own codes into
// a Refusal first, because the same code has different meanings: "1" is a box for evolution, a
// charge question for an exchange and the store question for composition.
void Refuse(Refusal answer, const std::string& title, const std::string& text) {
  using Ask = ProcessButtonConfirmPart::eAskType;
  auto* confirm = LivePart<ProcessButtonConfirmPart>();
  if (text.empty() || confirm == nullptr) return;
  switch (answer) {
    // The result for a code the caller does not list; nothing is shown.
    case Refusal::none:
      return;
    case Refusal::box: {
      auto& texts = TextManager::Instance();
      return LivePart<ProcessButtonMessagePart>()->MessageBox(false, "", texts.GetString(title), texts.GetString(text),
                                                              "main");
    }
    case Refusal::store:
      return confirm->askpopup(nullptr, Ask::goToGachaStore, text, false, 0.0f);
    case Refusal::charge:
      return confirm->askpopup(nullptr, Ask::gocharge, "2," + title + "," + text, false, 0.0f);
  }
}

}  // namespace

// Redraws the disassembly view with the LastGradeType kept by the enhance part, so the grade in
// use carries over. A failed reply shows nothing.
void GameManagerItemsHeaderPart::Header_AccessoryDecomposition(const ReplyHeader& header) {
  auto* part = LivePart<ProcessButtonAccessoryPart>();
  if (!header.success || part == nullptr) return;
  part->disassembleAccessory(LivePart<ProcessButtonAccessoryEnhancePart>()->LastGradeType, true);
}

// On success the accessory view is rebuilt, with its counts and selection, provided the popup is
// still open. Closing it before the reply arrives is not an error.
void GameManagerItemsHeaderPart::Header_AccessoryEvolution(const ReplyHeader& header) {
  if (header.success) {
    auto* screens = LivePart<ProcessButtonScreensPart>();
    if (screens != nullptr && screens->AccessoryEnchantObj.get()) {
      LivePart<ProcessButtonAccessoryPart>()->ChangeEvolutionAccessory();
    }
    return;
  }
  if (header.field(4).empty()) return;
  const std::string& code = header.field(4);
  // For example, "3" gives a message box, "5" the charge question, and "6" nothing.
  const Refusal answer = code == "1" || code == "3" || code == "4" ? Refusal::box
                         : code == "2"                             ? Refusal::store
                         : code == "5"                             ? Refusal::charge
                                                                   : Refusal::none;
  Refuse(answer, "PB_TEXT_ACCESSORY_EVOLUTION_TITLE", header.field(3));
}

void GameManagerItemsHeaderPart::Header_AccessoryElementEvolution(const ReplyHeader& header) {
  auto* screens = LivePart<ProcessButtonScreensPart>();
  if (header.success) {
    if (screens != nullptr && screens->AccessoryElementObj.get()) {
      LivePart<ProcessButtonAccessoryPart>()->ChangeEvolutionElement();
    }
    return;
  }
  const std::string& code = header.field(4);
  // Unlike the evolution and composition replies, an empty code is an answer here and leads to the
  // store question. The text in field 3 must still be filled, or Refuse shows nothing.
  const Refusal answer = code.empty()  ? Refusal::store
                         : code == "1" ? Refusal::charge
                         : code == "2" ? Refusal::box
                                       : Refusal::none;
  Refuse(answer, "PB_TEXT_ACCESSORY_ELEMENT_TITLE", header.field(3));
}

// The success path tests AccessoryEnchantObj, the same field that holds the evolution popup, and
// then opens the compose view again.
void GameManagerItemsHeaderPart::Header_AccessoryCompose(const ReplyHeader& header) {
  auto* screens = LivePart<ProcessButtonScreensPart>();
  if (header.success) {
    if (screens != nullptr && screens->AccessoryEnchantObj.get()) {
      LivePart<ProcessButtonAccessoryPart>()->OpenAccessoryCompose(true);
    }
    return;
  }
  // Returns before the mapping, so a refusal without a code stays silent.
  if (header.field(4).empty()) return;
  const std::string& code = header.field(4);
  const Refusal answer = code == "1"   ? Refusal::store
                         : code == "2" ? Refusal::charge
                         : code == "3" ? Refusal::box
                                       : Refusal::none;
  Refuse(answer, "PB_TEXT_ACCESSORY_COMPOSE_TITLE", header.field(3));
}
