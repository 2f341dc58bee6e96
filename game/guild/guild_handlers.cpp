/*
 * Connects the handler names that windows hand to AddOnClickEvent with the methods that run on a
 * click. A window stores only a name and its arguments; the table filled here leads from that name
 * to a method on one of the controller's parts. Chat, mail, notes, scouting and guild screens are
 * all registered together, through the guild part. A name and the text used where a click is bound
 * must therefore change together, and the bound arguments must suit the method's parameters.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/guild/process_button_guild_contribution_part.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_guild_store_part.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

// The names are plain text, so the compiler checks that each method exists but not that a window
// asks for it by the right name. The order of the entries carries no meaning, as each stands under
// its own name. Methods called only from code, such as MakeEmblemUpdate, need no entry.
void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonChatPart::OpenChat>("OpenChat");
  t.add<&ProcessButtonChatPart::changechatmode>("changechatmode");
  t.add<&ProcessButtonChatPart::sendchatting>("sendchatting");
  t.add<&ProcessButtonChatPart::OpenChatOption>("OpenChatOption");
  t.add<&ProcessButtonChatPart::setChatOption>("setChatOption");
  t.add<&ProcessButtonChatPart::SaveandCloseChatOption>("SaveandCloseChatOption");
  t.add<&ProcessButtonChatPart::CloseChatOption>("CloseChatOption");
  t.add<&ProcessButtonChatPart::CloseChat>("CloseChat");
  // The prefix of a name does not tell its owner: the entries from here on switch between the
  // mailbox, letters and notes parts, so moving a method to another part means changing the class
  // here while the name stays.
  t.add<&ProcessButtonMailboxPart::SendGetPostbox>("SendGetPostbox");
  t.add<&ProcessButtonMailboxPart::OpenPostBoxPopUp_Multi>("OpenPostBoxPopUp_Multi");
  t.add<&ProcessButtonMailboxPart::OpenPackageBoxReward>("OpenPackageBoxReward");
  t.add<&ProcessButtonLettersPart::ShowNote>("ShowNote");
  t.add<&ProcessButtonLettersPart::ShowScout>("ShowScout");
  t.add<&ProcessButtonNotesPart::FindUserForNote>("FindUserForNote");
  t.add<&ProcessButtonNotesPart::OnClickLoadSearchUser_Chat>("OnClickLoadSearchUser_Chat");
  t.add<&ProcessButtonNotesPart::OnClickLoadGuildList_Chat>("OnClickLoadGuildList_Chat");
  t.add<&ProcessButtonNotesPart::OnClickLoadServerList_Chat>("OnClickLoadServerList_Chat");
  t.add<&ProcessButtonNotesPart::SelectNoteServer>("SelectNoteServer");
  t.add<&ProcessButtonMailboxPart::OnRefreshFedex>("OnRefreshFedex");
  t.add<&ProcessButtonNotesPart::OnRefreshNoteGuildList>("OnRefreshNoteGuildList");
  t.add<&ProcessButtonNotesPart::OnClickNoteGuildList>("OnClickNoteGuildList");
  t.add<&ProcessButtonNotesPart::OnRefreshNoteGuildMember>("OnRefreshNoteGuildMember");
  t.add<&ProcessButtonNotesPart::OnClickNoteGuildMember>("OnClickNoteGuildMember");
  t.add<&ProcessButtonNotesPart::sendNote>("sendNote");
  t.add<&ProcessButtonNotesPart::hideNoteInput>("hideNoteInput");
  t.add<&ProcessButtonGuildScoutPart::OpenGuildScoutPopUp>("OpenGuildScoutPopUp");
  // Scouting has its own guild list and user search beside those of the notes; the _Scout and
  // _Chat endings keep the names apart in the one table.
  t.add<&ProcessButtonGuildScoutPart::OnClickLoadGuildList_Scout>("OnClickLoadGuildList_Scout");
  t.add<&ProcessButtonGuildScoutPart::OnClickLoadSearchUser_Scout>("OnClickLoadSearchUser_Scout");
  t.add<&ProcessButtonGuildScoutPart::OnClickScoutGuildSelect>("OnClickScoutGuildSelect");
  t.add<&ProcessButtonGuildScoutPart::OpenSetTransperCostPopUp>("OpenSetTransperCostPopUp");
  t.add<&ProcessButtonGuildScoutPart::StepGuildScoutCost>("StepGuildScoutCost");
  t.add<&ProcessButtonGuildScoutPart::OpenGuildScoutMessagePopUp>("OpenGuildScoutMessagePopUp");
  // The offer's form; the letter's answer is bound as a call (names are unique).
  t.add<static_cast<void (ProcessButtonGuildScoutPart::*)(std::string)>(&ProcessButtonGuildScoutPart::SendGuildScoutMessage)>(
      "SendGuildScoutMessage");
  t.add<&ProcessButtonGuildPart::SendRequestJoinGuild>("SendRequestJoinGuild");
  // Takes a part id as text; an empty id is ignored by the method.
  t.add<&ProcessButtonGuildEmblemPart::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
  t.add<&ProcessButtonGuildPart::guildui>("guildui");
  // The emblem maker's close button uses this name with a guildmenu value and true, so both
  // parameters are part of what windows rely on.
  t.add<&ProcessButtonGuildMenusPart::openguildmenu>("openguildmenu");
  t.add<&ProcessButtonGuildPart::openguildmenu_checkTutorial>("openguildmenu_checkTutorial");
  t.add<&ProcessButtonGuildPart::ShowCreateGuild>("ShowCreateGuild");
  t.add<&ProcessButtonGuildPart::OnClickCreateGuild>("OnClickCreateGuild");
  // Donation rows arrive here with Info::guildmission and their row number as text, for example
  // "2".
  t.add<&ProcessButtonGuildPart::ChangeGuildinfo>("ChangeGuildinfo");
  t.add<&ProcessButtonGuildPart::sendguildchatting>("sendguildchatting");
  // The spelling is part of the key: correcting it here alone would cut off a window that binds
  // the name as it stands. The same holds for OnClickChangeGuildMemeberInfo below.
  t.add<&ProcessButtonGuildPart::ChageGuildChatMessage>("ChageGuildChatMessage");
  t.add<&ProcessButtonGuildMenusPart::changeguilddungeontab>("changeguilddungeontab");
  t.add<&ProcessButtonGuildMenusPart::endguilddungeon>("endguilddungeon");
  t.add<&ProcessButtonGuildMembersPart::OnClickGuildMenu>("OnClickGuildMenu");
  t.add<&ProcessButtonGuildMembersPart::OnClickChangeGuildMemeberInfo>("OnClickChangeGuildMemeberInfo");
  t.add<&ProcessButtonGuildStorePart::buyGuildItemStore>("buyGuildItemStore");
  t.add<&ProcessButtonGuildStorePart::setGuildStoreBuyMax>("setGuildStoreBuyMax");
  t.add<&ProcessButtonGuildStorePart::buyGuildItemStoreAll>("buyGuildItemStoreAll");
  // Also called directly by the emblem popup, so a changed signature affects both ways in.
  t.add<&ProcessButtonGuildEmblemLookPart::GuildEmblemUpdate>("GuildEmblemUpdate");
  // The maker's tabs pass the layer number as text, "0" to "3"; other text is ignored.
  t.add<&ProcessButtonGuildEmblemPart::GuildEmblemSub>("GuildEmblemSub");
  // Expects three texts in this order: layer, part key, position in the grid.
  t.add<&ProcessButtonGuildEmblemPart::SelectEmblemSub>("SelectEmblemSub");
  // Bound to the make button in place of the confirm question when the player does not lead the
  // guild.
  t.add<&ProcessButtonGuildEmblemPart::OnClickMakeEmblemRefused>("OnClickMakeEmblemRefused");
  t.add<&ProcessButtonGuildChargePart::guildChargeRewardItemRefresh>("guildChargeRewardItemRefresh");
  t.add<&ProcessButtonGuildChargePart::ReceiveGuildChargeReward>("ReceiveGuildChargeReward");
  t.add<&ProcessButtonGuildChargePart::CloseGuildCharge>("CloseGuildCharge");
  t.add<&ProcessButtonGuildContributionPart::CloseGuildContribution>("CloseGuildContribution");
}
