// The guild's share of the controller's frame and tick: chat polling (the chat window's
// length limit too) and the guild skills' and gifts' count-downs.
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/expiry_request.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"

namespace {

using loops::LabelText;
using loops::SetText;
using loops::Shown;
using loops::Text;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using Label = eng::ui::Label;
using timetext::Form;

// One gap and one stored time serve the chat window, the lobby and the guild screen, so changing
// between them does not add polls.
constexpr eng::Micros kChatPoll = 5 * loops::kSecond;
// Counted in characters, not bytes.
constexpr int32_t kChatLimit = 80;

}  // namespace

// Checks the typed text on each call while the chat window is open, but asks for new messages only
// when the poll time has passed.
void ProcessButtonChatPart::UpdateChat(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  const int64_t guild = PartOf<ProcessButtonContentPart>(self).userintdata(Slot::guildindex);
  if (eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get()) {
    auto* input = chatParts.Get<eng::ui::InputField>(*chat, "Input/Input");
    auto* typed = chatParts.Get<eng::ui::Label>(*chat, "Input/Input/Label");
    if (typed != nullptr) {
      std::string text = typed->text();
      if (loops::Utf8Count(text) > kChatLimit) {
        // Utf8Prefix supplies the length to keep, so the cut falls between characters: 81
        // characters of three bytes, 243 bytes, become 240.
        text.resize(loops::Utf8Prefix(text, kChatLimit));
        // The field's value and its label are both cut so that they agree.
        if (input != nullptr) input->set_value(text);
        typed->set_text(text);
      }
      // Counted after the cut, so the display never goes past "80/80".
      SetText(chatParts.Get<eng::ui::Label>(*chat, "Input/Input/length"), fmt::format("{}/{}", loops::Utf8Count(text), kChatLimit));
    }
    // A poll at second 10 sets the time to 15; a call at exactly 15 still returns and the next
    // later one polls.
    if (PartOf<ProcessButtonCorePart>(self).chattingupdatetime >= now) return;
    PartOf<ProcessButtonCorePart>(self).chattingupdatetime = now + kChatPoll;
    // An open chat window refreshes its own channel and skips the background requests below.
    RefreshChatChannel();
    return;
  }
  if (PartOf<ProcessButtonCorePart>(self).chattingupdatetime >= now) return;
  // The time moves on even if neither branch sends anything, so a player entering the lobby may
  // wait up to five seconds for the first poll.
  PartOf<ProcessButtonCorePart>(self).chattingupdatetime = now + kChatPoll;
  const battlefieldPVP* pvp = battlefieldPVP::instance;
  // An isPVP5 battle blocks the lobby request, yet the guild screen's request can still go out.
  // The two differ in their second argument, "0" for the lobby and "1" for the guild screen; the
  // lobby one adds the three channel flags joined by '#'.
  if (PartOf<ProcessButtonCorePart>(self).curUIState == UI::lobby && (pvp == nullptr || !pvp->isPVP5)) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::updatechatting_lobby, std::to_string(guild), "0",
                          GuildChatStateOf(self).ServerChatFlag + "#" + GuildChatStateOf(self).GuildChatFlag + "#" + GuildChatStateOf(self).TotalChatFlag, false);
  } else if (PartOf<ProcessButtonScreensPart>(self).guildobj.alive()) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::updatechatting_lobby, std::to_string(guild), "1", false);
  }
}

// Rewrites the count-downs of the visible skill and gift rows and asks for fresh data when one
// runs out. now has to be in the same unit and clock as the times devicetime::Parse returns.
void ProcessButtonGuildPart::TickGuild(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* guild = PartOf<ProcessButtonScreensPart>(self).guildobj.get();
  // A closed screen forgets its pending expiries, so opening it again asks once more.
  if (guild == nullptr) {
    guildSkillRefresh.Clear();
    guildGiftRefresh.Clear();
    return;
  }
  if (Shown(guild->try_find("GuildLobby/Skill")) && Shown(guild->try_find("GuildLobby/Skill/Active/On"))) {
    eng::Object* grid = guild->find("GuildLobby/Skill/Scroll/Grid");
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      auto* label = row->try_find<Label>("Label");
      if (label == nullptr || !label->object().active_self()) continue;
      // Each row keeps its end time as text in a hidden label, which is both parsed here and used
      // as the key for the refresh.
      const std::string endText = LabelText(*row, "hidelabel");
      const auto end = devicetime::Parse(endText);
      if (!end) continue;
      // A row exactly at its end still shows zero; it counts as expired only once the time is
      // past.
      if (*end - now < 0) {
        // The expired row can stay on screen until the answer arrives, so Due holds back repeated
        // requests for the same end time.
        if (guildSkillRefresh.Due(endText)) {
          PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::getguildskill, "", "", false);
          guildcalls::openguildmenu(self, GuildKinds::guildmenu::guildskill_active, true);
        }
        // openguildmenu opens this menu again and may replace the rows, so the walk stops instead
        // of going on with the old grid. Later rows get their text on a following tick.
        break;
      }
      // Total hours, so a skill of several days does not read as less than one.
      label->set_text(Text("PB_TEXT_DURATIONTIME") + timetext::Format(*end - now, Form::padded));
    }
  }
  // The same scheme for gifts, with its own refresh memory, so a skill and a gift ending at the
  // same time do not block each other. Here updateguildbuff redraws the list, and the menu is not
  // reopened.
  if (Shown(guild->try_find("GuildLobby/MainInfo/GuildGift/OnOff"))) {
    eng::Object* grid = guild->find("GuildLobby/MainInfo/GuildGift/OnOff/Scroll/Grid");
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      const std::string endText = LabelText(*row, "hidelabel");
      if (endText.empty()) continue;
      const auto end = devicetime::Parse(endText);
      if (!end) continue;
      if (*end - now < 0) {
        if (guildGiftRefresh.Due(endText)) {
          PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::getguildskill, "", "", false);
          PartOf<ProcessButtonGuildMenusPart>(self).updateguildbuff();
        }
        break;
      }
      SetText(row->find<Label>("Time"), timetext::Format(*end - now, Form::padded));
    }
  }
}
