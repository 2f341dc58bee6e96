#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGuildPart::OpenChat>("OpenChat");
  t.add<&ProcessButtonGuildPart::changechatmode>("changechatmode");
  t.add<&ProcessButtonGuildPart::sendchatting>("sendchatting");
  t.add<&ProcessButtonGuildPart::OpenChatOption>("OpenChatOption");
  t.add<&ProcessButtonGuildPart::setChatOption>("setChatOption");
  t.add<&ProcessButtonGuildPart::SaveandCloseChatOption>("SaveandCloseChatOption");
  t.add<&ProcessButtonGuildPart::CloseChatOption>("CloseChatOption");
  t.add<&ProcessButtonGuildPart::CloseChat>("CloseChat");
  t.add<&ProcessButtonGuildPart::SendGetPostbox>("SendGetPostbox");
  t.add<&ProcessButtonGuildPart::OpenPostBoxPopUp_Multi>("OpenPostBoxPopUp_Multi");
  t.add<&ProcessButtonGuildPart::OpenPackageBoxReward>("OpenPackageBoxReward");
  t.add<&ProcessButtonGuildPart::ShowNote>("ShowNote");
  t.add<&ProcessButtonGuildPart::ShowScout>("ShowScout");
  t.add<&ProcessButtonGuildPart::FindUserForNote>("FindUserForNote");
  t.add<&ProcessButtonGuildPart::OnClickLoadSearchUser_Chat>("OnClickLoadSearchUser_Chat");
  t.add<&ProcessButtonGuildPart::OnClickLoadGuildList_Chat>("OnClickLoadGuildList_Chat");
  t.add<&ProcessButtonGuildPart::OnClickLoadServerList_Chat>("OnClickLoadServerList_Chat");
  t.add<&ProcessButtonGuildPart::SelectNoteServer>("SelectNoteServer");
  t.add<&ProcessButtonGuildPart::OnRefreshFedex>("OnRefreshFedex");
  t.add<&ProcessButtonGuildPart::OnRefreshNoteGuildList>("OnRefreshNoteGuildList");
  t.add<&ProcessButtonGuildPart::OnClickNoteGuildList>("OnClickNoteGuildList");
  t.add<&ProcessButtonGuildPart::OnRefreshNoteGuildMember>("OnRefreshNoteGuildMember");
  t.add<&ProcessButtonGuildPart::OnClickNoteGuildMember>("OnClickNoteGuildMember");
  t.add<&ProcessButtonGuildPart::sendNote>("sendNote");
  t.add<&ProcessButtonGuildPart::hideNoteInput>("hideNoteInput");
  t.add<&ProcessButtonGuildPart::OpenGuildScoutPopUp>("OpenGuildScoutPopUp");
  t.add<&ProcessButtonGuildPart::OnClickLoadGuildList_Scout>("OnClickLoadGuildList_Scout");
  t.add<&ProcessButtonGuildPart::OnClickLoadSearchUser_Scout>("OnClickLoadSearchUser_Scout");
  t.add<&ProcessButtonGuildPart::OnClickScoutGuildSelect>("OnClickScoutGuildSelect");
  t.add<&ProcessButtonGuildPart::OpenSetTransperCostPopUp>("OpenSetTransperCostPopUp");
  t.add<&ProcessButtonGuildPart::StepGuildScoutCost>("StepGuildScoutCost");
  t.add<&ProcessButtonGuildPart::OpenGuildScoutMessagePopUp>("OpenGuildScoutMessagePopUp");
  // The offer's form; the letter's answer is bound as a call (names are unique).
  t.add<static_cast<void (ProcessButtonGuildPart::*)(std::string)>(&ProcessButtonGuildPart::SendGuildScoutMessage)>(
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
