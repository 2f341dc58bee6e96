#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonChatPart::OpenChat>("OpenChat");
  t.add<&ProcessButtonChatPart::changechatmode>("changechatmode");
  t.add<&ProcessButtonChatPart::sendchatting>("sendchatting");
  t.add<&ProcessButtonChatPart::OpenChatOption>("OpenChatOption");
  t.add<&ProcessButtonChatPart::setChatOption>("setChatOption");
  t.add<&ProcessButtonChatPart::SaveandCloseChatOption>("SaveandCloseChatOption");
  t.add<&ProcessButtonChatPart::CloseChatOption>("CloseChatOption");
  t.add<&ProcessButtonChatPart::CloseChat>("CloseChat");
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
  t.add<&ProcessButtonGuildPart::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
  t.add<&ProcessButtonGuildPart::guildui>("guildui");
  t.add<&ProcessButtonGuildPart::openguildmenu>("openguildmenu");
  t.add<&ProcessButtonGuildPart::openguildmenu_checkTutorial>("openguildmenu_checkTutorial");
  t.add<&ProcessButtonGuildPart::ShowCreateGuild>("ShowCreateGuild");
  t.add<&ProcessButtonGuildPart::OnClickCreateGuild>("OnClickCreateGuild");
  t.add<&ProcessButtonGuildPart::ChangeGuildinfo>("ChangeGuildinfo");
  t.add<&ProcessButtonGuildPart::sendguildchatting>("sendguildchatting");
  t.add<&ProcessButtonGuildPart::ChageGuildChatMessage>("ChageGuildChatMessage");
  t.add<&ProcessButtonGuildPart::changeguilddungeontab>("changeguilddungeontab");
  t.add<&ProcessButtonGuildPart::endguilddungeon>("endguilddungeon");
  t.add<&ProcessButtonGuildPart::OnClickGuildMenu>("OnClickGuildMenu");
  t.add<&ProcessButtonGuildPart::OnClickChangeGuildMemeberInfo>("OnClickChangeGuildMemeberInfo");
  t.add<&ProcessButtonGuildPart::buyGuildItemStore>("buyGuildItemStore");
  t.add<&ProcessButtonGuildPart::setGuildStoreBuyMax>("setGuildStoreBuyMax");
  t.add<&ProcessButtonGuildPart::buyGuildItemStoreAll>("buyGuildItemStoreAll");
  t.add<&ProcessButtonGuildPart::GuildEmblemUpdate>("GuildEmblemUpdate");
  t.add<&ProcessButtonGuildPart::GuildEmblemSub>("GuildEmblemSub");
  t.add<&ProcessButtonGuildPart::SelectEmblemSub>("SelectEmblemSub");
  t.add<&ProcessButtonGuildPart::OnClickMakeEmblemRefused>("OnClickMakeEmblemRefused");
  t.add<&ProcessButtonGuildPart::guildChargeRewardItemRefresh>("guildChargeRewardItemRefresh");
  t.add<&ProcessButtonGuildPart::ReceiveGuildChargeReward>("ReceiveGuildChargeReward");
  t.add<&ProcessButtonGuildPart::CloseGuildCharge>("CloseGuildCharge");
  t.add<&ProcessButtonGuildPart::CloseGuildContribution>("CloseGuildContribution");
}
