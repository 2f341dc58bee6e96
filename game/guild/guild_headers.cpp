// The guild's reply header cases: founding, the guild information with the applicants'
// badge, the member request, the guild dungeon's badges and list, charge rewards,
// contributions, the emblem purchase and the store's buy-all flag.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/guild_dungeon_battle.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/game_manager_guild_header_part.h"
#include "game/guild/guild_kit.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/guild/process_button_guild_contribution_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Dungeon = GDM::guilddungeon_;
using RP = ProcessButtonRedPointPart::redpointtype_;
using Ask = ProcessButtonConfirmPart::eAskType;

ProcessButton* Guild() { return LiveProcessButton(); }

bool Truth(const std::string& text) { return text == "True" || text == "true" || text == "1"; }

// Dungeon n owns the five positions 5n-5 to 5n-1 of the state list.
bool HasStates(const std::vector<std::string_view>& states, int32_t n) {
  return n >= 1 && states.size() / 5 >= static_cast<size_t>(n);
}
// Position 5n + offset, offset -5 to -1, counted in size_t so a large n cannot wrap.
size_t StateAt(int32_t n, int32_t offset) {
  return static_cast<size_t>(5) * static_cast<size_t>(n) - static_cast<size_t>(-offset);
}

// The dungeon opened today, still alive and not finished, by its state list.
bool DungeonOpenToday(const std::vector<std::string_view>& states) {
  const std::string today = devicetime::DateText(devicetime::Now());
  for (int32_t row = 1; row < GDM::guilddungeon.Rows(); ++row) {
    const std::string_view id = GDM::guilddungeon(row, Dungeon::id);
    if (id.empty()) break;
    const int32_t n = net::Int32Or(id);
    if (!HasStates(states, n)) continue;
    const auto at = [&](int32_t offset) { return states[StateAt(n, offset)]; };
    if (GDM::guilddungeon(row, Dungeon::dungeontype) == "1" && at(-5) == today && net::Int64Or(at(-3)) > 0 &&
        at(-1).empty()) {
      return true;
    }
  }
  return false;
}

// The lobby's talk balloon: the alert look while a dungeon waits, else the calm one.
void DrawBalloon(eng::Object* balloon, bool alert) {
  if (balloon == nullptr) return;
  auto* sprite = balloon->get<eng::ui::Sprite>();
  auto* tween = balloon->get<eng::ui::TweenScale>();
  auto* label = balloon->try_find<eng::ui::Label>("Label");
  if (sprite != nullptr) {
    sprite->set_sprite_name(alert ? "talkBlack1" : "TalkBox");
    sprite->set_color(eng::ui::Color{1, 1, 1, 1});
    if (alert) {
      sprite->set_width(248);
      sprite->set_height(216);
    }
  }
  if (tween != nullptr) {
    tween->set_enabled(alert);
    if (alert) {
      tween->set_duration(0.7f);
      tween->set_from(eng::Vec3{0.7014003f, 0.7014003f, 0.7014003f});
      tween->set_to(eng::Vec3{0.7514003f, 0.7514003f, 0.7514003f});
    }
  }
  if (label != nullptr) {
    label->set_text(ui::Text(alert ? "SVR_TEXT_0279" : "PB_TEXT_WELCOMETOGUILD"));
    label->set_color(alert ? eng::ui::Color{1, 0, 0, 1} : eng::ui::Color{0.07f, 0.07f, 0.07f, 1});
    label->set_font_size(alert ? 22 : 24);
  }
}

void DungeonBadges(ProcessButton& ui, const std::string& list) {
  const std::vector<std::string_view> states = net::SplitView(list, '#');
  if (states.size() == 1 && states.front() == "-1") return;
  auto& redpoints = PartOf<ProcessButtonRedPointPart>(ui);
  redpoints.SetRedPointInfo(RP::guildDungeon, false);
  const bool open = DungeonOpenToday(states);
  battlefield* battle = battlefield::Ensure();
  const bool ended = battle != nullptr && battle->IsEndTurn();
  eng::Object* screen = Screen(ui);
  eng::Object* balloon = screen != nullptr ? screen->try_find("GuildLobby/MainInfo/Sprite") : nullptr;
  if (open && !ended) {
    redpoints.SetRedPointInfo(RP::worldMap, true);
    redpoints.SetRedPointInfo(RP::guild, true);
    redpoints.SetRedPointInfo(RP::guildDungeon, true);
    if (screen != nullptr) ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot", true);
    DrawBalloon(balloon, true);
  } else if (screen != nullptr && balloon != nullptr) {
    ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot", false);
    DrawBalloon(balloon, open);
  }
  redpoints.OnOffRedPoint();
}

// The dungeon window's list: the normal dungeons up to the first special one.
void DungeonList(ProcessButton& ui, const ReplyHeader& header) {
  const std::vector<std::string_view> states = net::SplitView(header.field(3), '#');
  if (states.size() == 1 && states.front() == "-1") return;
  ProcessButton* guild = Guild();
  eng::Object* window = guild != nullptr ? GuildWindowsStateOf(*guild).guilddungeonobj.get() : nullptr;
  eng::Object* grid = window != nullptr ? window->find("NormalScroll/Grid") : nullptr;
  if (grid == nullptr) return;
  ClearChildren(grid);
  const std::vector<std::string_view> maxHp = net::SplitView(header.field(4), '#');
  const std::vector<std::string_view> costs = net::SplitView(header.field(5), '#');
  const std::string today = devicetime::DateText(devicetime::Now());
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (int32_t row = 1; row < GDM::guilddungeon.Rows(); ++row) {
    const std::string_view id = GDM::guilddungeon(row, Dungeon::id);
    if (id.empty() || GDM::guilddungeon(row, Dungeon::dungeontype) == "2") break;
    const auto at = static_cast<size_t>(row - 1);
    if (at >= maxHp.size() || at >= costs.size()) {
      eng::log_warning("getguilddungeoninfo: dungeon row {} has no maximum HP or open cost", row);
      break;
    }
    const int32_t n = net::Int32Or(id);
    eng::Object* item = core.GetPrefabsBase("Guild/GuildDungeon_item", grid, false);
    if (item == nullptr) continue;
    bossbattle::pictures::SetMonsterPicture(item->find("Mop"), bossbattle::pictures::GuildBossPicture(row));
    const std::string rowText = std::to_string(row);
    const bool free = costs[at] == "0";
    if (HasStates(states, n)) {
      const auto state = [&](int32_t offset) { return states[StateAt(n, offset)]; };
      const int64_t hp = net::Int64Or(state(-3));
      const int64_t max = net::Int64Or(maxHp[at]);
      const double ratio = max > 0 ? static_cast<double>(hp) / static_cast<double>(max) : 0.0;
      auto* back = item->find<eng::ui::Sprite>("HP/Back");
      if (auto* gage = item->find<eng::ui::Sprite>("HP/Gage"); gage != nullptr && back != nullptr) {
        gage->set_width(static_cast<float>(back->width() * ratio));
      }
      ui::SetLabelAt(item, "MonsterName", GDM::GetGuildDungeonTextData(row, static_cast<int32_t>(Dungeon::monstername)));
      ui::SetLabelAt(item, "Reward/Label", GDM::GetGuildDungeonTextData(row, static_cast<int32_t>(Dungeon::rewarddesc)));
      ui::SetLabelAt(item, "HP/Label", fmt::format("{:.2f}%", ratio * 100));
      if (GDM::guilddungeon(row, Dungeon::dungeontype) == "1") {
        if (state(-5) == today) {
          ui::ShowAt(item, "open", true);
          ui::ShowAt(item, "Button", false);
          ui::ShowAt(item, "ButtonDia", false);
          ui::ShowAt(item, "HP", true);
          ui::ShowAt(item, "ButtonContribute", true);
          click.AddOnClickEvent(item->find("open"), "askpopup", eng::ui::Arg{}, Ask::enterguilddungeon,
                                std::string(id));
          const std::string_view finisher = state(-1);
          if (hp > 0 || finisher.empty()) {
            ui::ShowAt(item, "Back/Finish", false);
            ui::SetLabelAt(item, "Back/Finish", "");
          } else {
            ui::ShowAt(item, "Back/Finish", true);
            ui::SetLabelAt(item, "Back/Finish", fmt::format(fmt::runtime(ui::Text("GM_GUILD_D_KISS_END")),
                                                           ui::EscapeMarkup(finisher)));
            const playerinfo* player = Player();
            if (player != nullptr) {
              const eng::ui::Color grey = Util::SetupSilhouette(*player, true);
              if (auto* mop = item->find<eng::ui::Texture>("Mop")) mop->set_color(grey);
              if (auto* sprite = item->find<eng::ui::Sprite>("Mop/Sprite")) sprite->set_color(grey);
            }
            if (auto* open = item->find<eng::ui::Button>("open")) open->set_enabled(false);
          }
        } else {
          const std::string label = ui::Text(free ? "GM_GUILD_D_FREEOPEN" : "UI_Guild_Dungeon_Open");
          ui::SetLabelAt(item, "Button/Label", label);
          ui::SetLabelAt(item, "ButtonDia/Label", label);
          for (const char* hidden : {"open", "HP", "ButtonContribute", "Back/Finish"}) ui::ShowAt(item, hidden, false);
        }
      }
      click.AddOnClickEvent(item->find("ButtonContribute"), "sendtotalpacketString", Totalpacket_type::guildmemberscontribution,
                            std::string("1"), rowText, std::string("0"));
    }
    click.AddOnClickEvent(item->find("Button"), "askpopup", eng::ui::Arg{},
                          free ? Ask::guilddungeonopenFree : Ask::guilddungeonopen, rowText);
    click.AddOnClickEvent(item->find("ButtonDia"), "askpopup", eng::ui::Arg{},
                          free ? Ask::guilddungeonopenFree : Ask::guilddungeonopenDia, rowText);
  }
  Reposition(grid);
}

}  // namespace

void GameManagerGuildHeaderPart::Header_createguild(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* guild = Guild();
  if (guild == nullptr) return;
  GuildChatStateOf(*guild).dicguildChatting.clear();
  eng::Object* screen = Screen(*guild);
  if (screen == nullptr) return;
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/OutputChat/value", "");
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/OutputChat/Id", "");
  if (auto* notice = screen->find<eng::ui::InputField>("GuildLobby/Notice/Input/InputButton")) notice->set_value("");
  if (GuildManager* state = State()) state->guildData[static_cast<size_t>(G::title)].clear();
}

void GameManagerGuildHeaderPart::Header_getguildinfo(const ReplyHeader& header) {
  const bool charge = !header.field(6).empty() && Truth(header.field(6));
  GuildManager* state = State();
  // Field 3 is the guild, field 4 the player's standing in it, field 5 "" (the guild lobby
  // opens) or "1" (the state only): a reply cut short or damaged there opens nothing.
  if (header.success) {
    for (const size_t field : {size_t{3}, size_t{4}}) {
      if (header.field(field).empty()) {
        eng::log_warning("GameManager::Header_getguildinfo: field {} ({}) is empty: {}; the guild lobby is not opened",
                         field, field == 3 ? "the guild" : "the player's standing", header.text.substr(0, 80));
      }
    }
    if (!header.field(5).empty() && header.field(5) != "1") {
      eng::log_warning("GameManager::Header_getguildinfo: field 5 \"{}\" is neither empty nor 1; the guild lobby is "
                       "not opened",
                       header.field(5).substr(0, 40));
    }
  }
  if (header.field(3).empty() || header.field(4).empty() || state == nullptr) return;
  Util::SetGuildData(state->guildData, header.field(3));
  Util::SetGuildData(state->guildsubData, header.field(4));
  ProcessButton* guild = Guild();
  if (guild == nullptr) return;
  if (header.field(5).empty()) {
    guildcalls::updateGuild(*guild, charge);
    if (state->guildmembers.empty()) guildcalls::SendUpdateGuildMembers(*guild, "2", "0");
  }
  const std::string grade = SubField(Sub::mygrade);
  eng::Object* screen = Screen(*guild);
  if (grade.empty() || screen == nullptr) return;
  ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/MemberInfo/Reddot",
             (grade == "1" || grade == "2") && !state->guildmembers_wait.empty());
}

void GameManagerGuildHeaderPart::Header_getguildmembers(const ReplyHeader& header) {
  if (header.field(4) != "1") return;
  if (ProcessButton* guild = Guild()) guildcalls::updateGuild(*guild, false);
}

void GameManagerGuildHeaderPart::Header_getguilddungeoninfo(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  if (header.field(3) == "ForRedPoint") {
    DungeonBadges(*ui, header.field(4));
  } else {
    DungeonList(*ui, header);
  }
}

void GameManagerGuildHeaderPart::Header_GetGuildChargeReward(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* guild = Guild())
    PartOf<ProcessButtonGuildChargePart>(*guild).UpdateGuildCharge(header.field(3), header.field(4), header.field(5), false);
}

void GameManagerGuildHeaderPart::Header_ReceiveGuildChargeReward(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* guild = Guild())
    PartOf<ProcessButtonGuildChargePart>(*guild).UpdateGuildCharge(header.field(3), header.field(4), header.field(5), true);
}

void GameManagerGuildHeaderPart::Header_guildmemberscontribution(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* guild = Guild())
    PartOf<ProcessButtonGuildContributionPart>(*guild).OpenGuildmemberscontribution(header.field(3), header.field(4), header.field(5));
}

void GameManagerGuildHeaderPart::Header_guildemblembuy(const ReplyHeader& header) {
  if (!header.success) return;
  if (GuildManager* state = State(); state != nullptr && !header.field(4).empty()) {
    Util::SetGuildData(state->guildData, header.field(4));
  }
  if (ProcessButton* guild = Guild()) PartOf<ProcessButtonGuildEmblemPart>(*guild).GuildEmblemSub(header.field(3));
}

void GameManagerGuildHeaderPart::Header_buyguildstoreAll(const ReplyHeader& /*header*/) {
  if (ProcessButton* guild = Guild()) GuildStoreStateOf(*guild).buyAllFlag = false;
}

void GameManagerGuildHeaderPart::Header_serverContribution(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* guild = Guild()) PartOf<ProcessButtonGuildContributionPart>(*guild).OpenServerContribution(header.field(3));
}
