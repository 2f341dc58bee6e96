// UI command records: the server says what to show next: a screen (at once or after a
// delay), a message box from plain texts or from text keys, a confirmation dialog or a
// list of rewards, or what to tear down.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/client/text_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_screens.h"
#include "game/replies/ui_command_rules.h"
#include "game/replies/ui_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace replies {

// Turns Data into seconds, with "1" as a special case: "1" gives 0.5, "2" gives 2.0, and "0", "-4"
// or "abc" give 0, which the caller takes as "change at once". Unreadable text is therefore no
// failure.
float ScreenChangeDelay(std::string_view Data) {
  if (Data == "1") return 0.5f;
  const std::optional<int32_t> seconds = net::ReadInt32(Data);
  return seconds && *seconds >= 1 ? static_cast<float>(*seconds) : 0.0f;
}

// Looks up the text for the key and fills it from a '*' list: "Sword*3" supplies the arguments
// "Sword" and "3". The list uses '*' because it arrives as a single part of a '#' list.
std::string KeyedMessage(std::string_view textKey, std::string_view argumentList) {
  std::vector<std::string> arguments;
  for (std::string_view argument : net::SplitView(argumentList, '*')) arguments.emplace_back(argument);
  // A placeholder without an argument stays as it is.
  return net::FormatTolerant(TextManager::Instance().GetString(textKey), arguments);
}

}  // namespace replies

RecordResult GameManagerRepliesPart::Record_changeui(const DataRecord& record) {
  const std::optional<int32_t> state = net::ReadInt32(record.ST);
  if (!state) return replies::NotANumber("the screen state", record.ST);
  const std::optional<ProcessButtonCorePart::UI_STATE> screen = replies::ServerUIState(record, *state);
  // The controller is looked for only once the screen is known, so an unknown state does not also
  // log a missing controller. Both cases end below without failing the record.
  ProcessButton* ui = screen ? replies::Controller(record) : nullptr;
  if (ui == nullptr) return {};
  // The action value goes to the screen unchanged; a delayed change does not hold up the
  // records after this one.
  const float delay = replies::ScreenChangeDelay(record.Data);
  if (delay > 0) {
    PartOf<ProcessButtonSwitchPart>(*ui).DelayChangeUI(*screen, delay, std::string(record.action));
  } else {
    PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(*screen, std::string(record.action));
  }
  return {};
}

// Data holds four '#' parts, and ST is the title. With ST "Notice" and Data "True#a#b#Done" the
// call is MessageBox(true, "b", "Notice", "Done", "a"). Parts past the fourth are ignored, so the
// message itself cannot contain '#'.
RecordResult GameManagerRepliesPart::Record_messagebox(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 4) return replies::TooFewParts("Data", parts.size(), 4);
  const std::optional<bool> success = replies::ToTruth(parts[0]);
  if (!success) return RecordResult::Fail("the success flag is not True or False");
  // Switched off only after Data has passed its checks, so a failed record leaves the back key as
  // it was.
  PartOf<GameManagerBackKeyPart>(Game()).EnableBackKey = false;
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonMessagePart>(*ui).MessageBox(*success, std::string(parts[2]), std::string(record.ST),
                                                     std::string(parts[3]), std::string(parts[1]));
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_destroyui(const DataRecord& record) {
  const std::optional<int32_t> what = net::ReadInt32(record.ST);
  if (!what) return replies::NotANumber("ST", record.ST);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (*what == 2) {
    if (eng::Object* mission = PartOf<ProcessButtonScreensPart>(*ui).MainMissionObj.get())
      mission->world().destroy(*mission);
  } else if (*what == 1) {
    PartOf<ProcessButtonPopupPart>(*ui).inititemupgrade();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_askpopup(const DataRecord& record) {
  const std::optional<int32_t> kind = net::ReadInt32(record.ST);
  if (!kind) return replies::NotANumber("the dialog kind", record.ST);
  // An unknown dialog number gives no value and the record is skipped; only a text that is not a
  // number fails it.
  const std::optional<ProcessButtonConfirmPart::eAskType> ask = replies::ServerAskType(record, *kind);
  if (!ask) return {};
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonConfirmPart>(*ui).askpopup({}, *ask, std::string(record.Data), false, 0.2f);
  return {};
}

// The common body of the three text-key message kinds. ST is the title's key, and Data is
// flag#icon type#icon#message key#arguments. "True#1#2#msg_gain#Gold*50" fills the text of
// msg_gain with "Gold" and "50".
RecordResult GameManagerRepliesPart::KeyedMessageRecord(const DataRecord& record, int layout) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  // One part more than Record_messagebox needs, because the message comes as a key plus its
  // argument list.
  if (parts.size() < 5) return replies::TooFewParts("Data", parts.size(), 5);
  const std::optional<bool> success = replies::ToTruth(parts[0]);
  if (!success) return RecordResult::Fail("the success flag is not True or False");
  PartOf<GameManagerBackKeyPart>(Game()).EnableBackKey = false;
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // The texts are looked up only after a controller is found, so no work is done for a box that
  // cannot be shown.
  std::string title = TextManager::Instance().GetString(record.ST);
  std::string message = replies::KeyedMessage(parts[3], parts[4]);
  std::string icon(parts[2]);
  std::string iconType(parts[1]);
  // Exactly one case runs, so each string is moved from once. Any layout other than 1 or 2 gets
  // the plain box, which is how the 0 from Record_messagebox_TextKey arrives there.
  switch (layout) {
    case 1:
      PartOf<ProcessButtonMessagePart>(*ui).MessageBoxNew(*success, std::move(icon), std::move(title),
                                                          std::move(message), std::move(iconType));
      break;
    case 2:
      PartOf<ProcessButtonMessagePart>(*ui).MessageBoxMysteryDungeon(*success, std::move(icon), std::move(title),
                                                                     std::move(message), std::move(iconType));
      break;
    default:
      PartOf<ProcessButtonMessagePart>(*ui).MessageBox(*success, std::move(icon), std::move(title), std::move(message),
                                                       std::move(iconType));
      break;
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_messagebox_TextKey(const DataRecord& record) {
  return KeyedMessageRecord(record, 0);
}

RecordResult GameManagerRepliesPart::Record_messageboxNew_TextKey(const DataRecord& record) {
  return KeyedMessageRecord(record, 1);
}

RecordResult GameManagerRepliesPart::Record_messageboxMysteryDungeon_TextKey(const DataRecord& record) {
  return KeyedMessageRecord(record, 2);
}

RecordResult GameManagerRepliesPart::Record_PopupGoodsRewardAll(const DataRecord& record) {
  // ST goes on as raw text, while Data is a text key. The lookup is an argument of Call, so it
  // happens before the controller check, even when the popup is then skipped.
  return replies::Call(record, &ProcessButtonPopupPart::OpenPopupRewardAll, std::string(record.ST),
                       TextManager::Instance().GetString(record.Data));
}
