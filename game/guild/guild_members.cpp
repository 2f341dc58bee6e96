// The member popup: its menu, the member and applicant lists in their five kinds, and the
// row buttons. The client only gates the buttons; the server decides every change.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/net/file_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using MemberMenu = GuildKinds::GuildMemeberMenu;
using Ask = ProcessButtonConfirmPart::eAskType;
using Record = std::vector<std::string>;

constexpr int64_t kDay = 24 * 3600;

std::string Ago(int64_t seconds) {
  if (seconds >= kDay) return std::to_string(seconds / kDay) + ui::Text("PB_TEXT_DAYSAGO");
  if (seconds >= 3600) return std::to_string(seconds / 3600) + ui::Text("PB_TEXT_HOURSAGO");
  if (seconds >= 60) return std::to_string(seconds / 60) + ui::Text("PB_TEXT_MINUTESAGO");
  return std::to_string(std::max<int64_t>(seconds, 0)) + ui::Text("PB_TEXT_SECONDSAGO");
}

// The nickname of the member with that user id; empty when it is not in the map.
std::string_view NicknameOf(const GuildManager& guild, const std::string& id) {
  const auto it = guild.guildmembers.find(id);
  return it != guild.guildmembers.end() ? MemberField(it->second, M::nickname) : std::string_view();
}

// The four top contributors of the lobby, by accumulated contribution (64-bit).
void DrawTopContributors(eng::Object& screen, const GuildManager& guild) {
  std::vector<const Record*> order;
  for (const auto& [id, record] : guild.guildmembers) order.push_back(&record);
  std::stable_sort(order.begin(), order.end(), [](const Record* a, const Record* b) {
    return net::Int64Or(MemberField(*a, M::myguildpointtotal)) > net::Int64Or(MemberField(*b, M::myguildpointtotal));
  });
  for (size_t i = 0; i < 4; ++i) {
    std::string name;
    if (i < order.size() && net::Int64Or(MemberField(*order[i], M::myguildpointtotal)) >= 1) {
      name = ui::EscapeMarkup(MemberField(*order[i], M::nickname));
    }
    ui::TrySetLabelAt(&screen, "GuildLobby/MainInfo/GiveList/GiveRank/Label_" + std::to_string(i),
                      fmt::format(fmt::runtime(ui::Text("PB_TEXT_RANKING3")), i + 1, name));
  }
}

}  // namespace

void ProcessButtonGuildMembersPart::OnClickGuildMenu(GuildKinds::GuildMemeberMenu type) {
  ProcessButton& self = ControllerOf(*this);
  if (Screen(self) == nullptr) return;
  Click();
  auto& confirm = PartOf<ProcessButtonConfirmPart>(self);
  switch (type) {
    case MemberMenu::Show: UpdateGuildMemberList(static_cast<int32_t>(type)); break;
    case MemberMenu::MasterCommission:
    case MemberMenu::SubMasterAppoint:
    case MemberMenu::Ban:
      if (guildcalls::IsGuildLeader()) {
        UpdateGuildMemberList(static_cast<int32_t>(type));
      } else {
        PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_GUILDMASTERSONLY",
                                                                  "main");
      }
      break;
    case MemberMenu::SignUp:
      guildcalls::guildui(ControllerOf(*this), 2, true);
      guildcalls::SendUpdateGuildMembers(ControllerOf(*this), "1", "1");
      break;
    case MemberMenu::ExitGuild: confirm.askpopup({}, Ask::guildout, "", true, 0.2f); break;
    case MemberMenu::ChangeMaster: confirm.askpopup({}, Ask::GuildMasterChange, "", true, 0.2f); break;
    case MemberMenu::None: break;
  }
}

void ProcessButtonGuildMembersPart::UpdateGuildMemberList(int32_t type) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  GuildManager* guild = State();
  if (screen == nullptr || guild == nullptr) return;
  const auto kind = static_cast<MemberMenu>(type);
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/WaitingMember/On", !guild->guildmembers_wait.empty());

  const std::string masterId = Field(G::guildmasterid);
  const auto master = guild->guildmembers.find(masterId);
  bool masterAway = false;
  if (master != guild->guildmembers.end()) {
    const auto last = devicetime::Parse(MemberField(master->second, M::lastconnecttime));
    masterAway = last && *last + 3 * kDay < devicetime::Now();
  }
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/ChangeMaster", masterAway);

  eng::Object* grid = screen->find("GuildLobby/GuildPopup/GuildMember/Scroll/Grid");
  ClearChildren(grid);
  if (grid == nullptr) return;
  const auto& source = kind == MemberMenu::SignUp ? guild->guildmembers_wait : guild->guildmembers;
  std::vector<const Record*> order;
  for (const auto& [id, record] : source) order.push_back(&record);
  std::stable_sort(order.begin(), order.end(), [](const Record* a, const Record* b) {
    const int32_t ga = net::Int32Or(MemberField(*a, M::grade)), gb = net::Int32Or(MemberField(*b, M::grade));
    if (ga != gb) return ga < gb;
    return net::Int64Or(MemberField(*a, M::totalpower)) > net::Int64Or(MemberField(*b, M::totalpower));
  });

  // Master and sub-master rows by nickname, as the lists mark them.
  const std::string_view masterName = NicknameOf(*guild, masterId);
  const std::string_view subName = NicknameOf(*guild, Field(G::GuildSubMasterID));
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const int64_t now = devicetime::Now();
  for (const Record* record : order) {
    const std::string id(MemberField(*record, M::id));
    const std::string_view nickname = MemberField(*record, M::nickname);
    if (id == FileManager::id) {
      lastjoincheckdatetime_UserID = MemberField(*record, M::lastjoincheckdatetime);
      lastjoincheck_UserID = MemberField(*record, M::lastjoincheck_id);
    }
    eng::Object* row = core.GetPrefabsBase("Guild/GuildMember", grid, false);
    if (row == nullptr) continue;
    ui::SetLabelAt(row, "Id", ui::EscapeMarkup(nickname));
    ui::SetLabelAt(row, "Class", Util::getguildgradestring(MemberField(*record, M::grade)));
    ui::SetLabelAt(row, "power/value",
                   ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(MemberField(*record, M::totalpower)), 0, "N0"));
    const auto last = devicetime::Parse(MemberField(*record, M::lastconnecttime));
    ui::SetLabelAt(row, "lastconnect/value", last ? Ago(now - *last) : std::string());
    const std::optional<int32_t> vip = net::ReadInt32(MemberField(*record, M::vipgrade));
    const bool showVip = vip && *vip >= 0;
    ui::ShowAt(row, "VIP", showVip);
    if (showVip) {
      ui::SetLabelAt(row, "VIP", "");
      ui::SetSpriteAt(row, "VIP/Sprite", "LabelVip" + std::to_string(*vip));
    }
    ui::SetLabelAt(row, "Contribution/value",
                   Util::ToPrice(net::Int64Or(MemberField(*record, M::myguildpointtotal))));
    ui::ShowAt(row, "visit", false);

    const bool isMaster = !masterName.empty() && nickname == masterName;
    const bool isSub = !subName.empty() && nickname == subName;
    bool ended = false;
    switch (kind) {
      case MemberMenu::Show: {
        const std::string_view date = MemberField(*record, M::lastjoincheckdatetime);
        if (!date.empty() && IsToday(date)) {
          ui::ShowAt(row, "visit", true);
          ui::SetLabelAt(row, "visit",
                         GameDataManager::GetGuildMissionTextData(net::Int32Or(MemberField(*record, M::lastjoincheck_id)), 1));
        }
        break;
      }
      case MemberMenu::MasterCommission:
        if (isMaster) {
          ended = true;
          break;
        }
        ui::ShowAt(row, "Button_MasterCommission", true);
        click.AddOnClickEvent(row->find("Button_MasterCommission"), "OnClickChangeGuildMemeberInfo", std::string("2"), id,
                              std::string());
        break;
      case MemberMenu::SubMasterAppoint:
      case MemberMenu::Ban: {
        if (isMaster || isSub) {
          ended = true;
          break;
        }
        const bool appoint = kind == MemberMenu::SubMasterAppoint;
        const char* button = appoint ? "Button_SubMaserAppoint" : "Button_Ban";
        ui::ShowAt(row, button, true);
        click.AddOnClickEvent(row->find(button), "OnClickChangeGuildMemeberInfo", std::string(appoint ? "3" : "0"), id,
                              std::string());
        break;
      }
      case MemberMenu::SignUp:
        ui::ShowAt(row, "Button_SignUp", true);
        click.AddOnClickEvent(row->find("Button_SignUp/ok"), "OnClickChangeGuildMemeberInfo", std::string("1"), id,
                              std::string("1"));
        click.AddOnClickEvent(row->find("Button_SignUp/no"), "OnClickChangeGuildMemeberInfo", std::string("1"), id,
                              std::string("0"));
        break;
      default: break;
    }
    if (ended || kind == MemberMenu::SignUp) continue;
    ui::SetLabelAt(screen, "GuildLobby/MainInfo/MyMission/Value",
                   std::to_string(guild->getMissionCheckGuildmembercount()) + "/" +
                       std::to_string(guild->guildmembers.size()));
    DrawTopContributors(*screen, *guild);
  }
  Reposition(grid);
}

void ProcessButtonGuildMembersPart::OnClickChangeGuildMemeberInfo(std::string ChangeType, std::string TargetID,
                                                           std::string AcceptType) {
  ProcessButton& self = ControllerOf(*this);
  Click();
  auto& confirm = PartOf<ProcessButtonConfirmPart>(self);
  const std::string joined = ChangeType + "," + TargetID + "," + AcceptType;
  if (ChangeType == "0") {
    confirm.askpopup({}, Ask::GuildMemberBan, TargetID, true, 0.2f);
  } else if (ChangeType == "1") {
    GuildManager* guild = State();
    eng::Object* screen = Screen(self);
    if (guild != nullptr && guild->guildmembers_wait.size() < 2) {
      guild->guildmembers_wait.clear();
      if (screen != nullptr) ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/MemberInfo/Reddot", false);
    } else if (screen != nullptr) {
      ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/MemberInfo/Reddot", true);
    }
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::changeguildmemberinfo, "1", TargetID,
                                                            AcceptType, false);
  } else if (ChangeType == "2") {
    confirm.askpopup({}, Ask::GuildMasterCommission, joined, true, 0.2f);
  } else if (ChangeType == "3") {
    confirm.askpopup({}, Ask::GuildSubMasterAppoint, joined, true, 0.2f);
  }
}
