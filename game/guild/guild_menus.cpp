// The guild lobby's sub-menu dispatcher with the windows that have no screen of their own
// elsewhere: the guild dungeon's window and tabs, the guild ranking, the skill lists and the
// buff list.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/guild/process_button_guild_donation_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_store_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Skill = GDM::guildskilltemplate_;
using T = Totalpacket_type;
using RP = ProcessButtonRedPointPart::redpointtype_;

// Switches the guild lobby between its sub-windows and fills the skill and buff lists.
// openguildmenu first takes down the windows that are open, then branches on the menu value: a
// case builds a prefab and keeps it in a handle, hands over to another part or sends a request.
// The skill cases run through OpenGuildSkills, which sets the skill template table against the
// guild state; updateguildbuff reads the same state for the buff list. changeguilddungeontab and
// endguilddungeon work on the handle that the dungeon case has set.
ProcessButtonRequestPart& Requests(ProcessButton& ui) { return PartOf<ProcessButtonRequestPart>(ui); }

// The slot is emptied even if its object has already gone, so later code that tests the handle
// finds no window.
void Destroy(eng::Handle<eng::Object>& slot) {
  if (eng::Object* open = slot.get()) open->destroy();
  slot.reset();
}

// A skill's entry of a list of ten at `position`; empty for a position outside the list.
std::string_view SkillEntry(const std::array<std::string, 10>& entries, int32_t position) {
  // The sign is tested before the cast to size_t, where a negative number would become a huge
  // index. The -1 that OpenGuildSkills uses for an unreadable type index ends here as an empty
  // entry, and so does position 10.
  if (position < 0 || position >= static_cast<int32_t>(entries.size())) return {};
  return entries[static_cast<size_t>(position)];
}

}  // namespace

// Only the guild mission case uses tween. Without a screen the method returns before anything is
// taken down, so the handles keep their windows.
void ProcessButtonGuildMenusPart::openguildmenu(guildmenu menu, bool tween) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  Click();
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  Destroy(screens.guildmissionobj);
  const eng::Object* store = screens.guildstoreobj.get();
  // The store window survives only when the store is asked for again while it is open and active.
  // That lets Record_UpdateGuildStore come through here without the window being torn down; an
  // inactive store goes even when the store is the target.
  if (menu != guildmenu::guildstore || store == nullptr || !store->active_self()) Destroy(screens.guildstoreobj);
  Destroy(guilddungeonobj);
  Destroy(guildrankingobj);
  Destroy(PartOf<ProcessButtonGuildChargePart>(*this).guildChageRewardObj);
  Destroy(screens.GuildMembersContribution);
  Destroy(PartOf<ProcessButtonGuildEmblemPart>(*this).guildEmblemObj);

  ui::ShowAt(screen, "GuildLobby/GuildPopup", false);
  // The skill panel and the main panel exclude each other. Both are set on each call, so leaving
  // the skills for another menu brings MainInfo back without a separate closing step.
  const bool skills = menu == guildmenu::guildskill_passive || menu == guildmenu::guildskill_active;
  ui::ShowAt(screen, "GuildLobby/Skill", skills);
  ui::ShowAt(screen, "GuildLobby/MainInfo", !skills);

  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto& redpoints = PartOf<ProcessButtonRedPointPart>(self);
  switch (menu) {
    // This is the way back from a sub-window: the teardown above has already removed it, so what
    // remains is to refresh two red dots, give the back key to the lobby's own close button and
    // ask for new guild info.
    case guildmenu::none:
      ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot", redpoints.GetRedPointInfo(RP::guildDungeon));
      ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildVisit/Reddot", redpoints.GetRedPointInfo(RP::guildDailyDonate));
      BackKeyManager::SetBackKeyAction(screen->find("MainNameTab/Close"));
      guildcalls::SendUpdateGuildInfo(ControllerOf(*this), "");
      break;
    case guildmenu::guildmission: PartOf<ProcessButtonGuildDonationPart>(*this).OpenGuildDonation(tween); break;
    case guildmenu::guildstore: PartOf<ProcessButtonGuildStorePart>(*this).OpenGuildStore(); break;
    case guildmenu::guilddungeon: {
      eng::Object* dungeon = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildDungeon", screen, false);
      if (dungeon == nullptr) break;
      // The handle must be set before changeguilddungeontab(1) runs below, because that method
      // finds the window through it and does nothing while it is empty.
      guilddungeonobj = dungeon;
      Click();
      eng::Object* close = dungeon->find("MainNameTab/Close");
      click.AddOnClickEvent(close, "CloseGuildDungeon");
      click.AddOnClickEvent(dungeon->find("backbutton"), "CloseGuildDungeon");
      BackKeyManager::SetBackKeyAction(close);
      Requests(self).sendtotalpacket(T::getguilddungeoninfo, "", "", false);
      Play(SoundType::BGM_MonsterBattle);
      click.AddOnClickEvent(dungeon->find("Normal"), "changeguilddungeontab", int32_t{1});
      click.AddOnClickEvent(dungeon->find("Special"), "changeguilddungeontab", int32_t{2});
      click.AddOnClickEvent(dungeon->find("BtnContribute"), "sendtotalpacketString", T::guildmemberscontribution,
                            std::string("1"), std::string("0"), std::string("1"));
      // Both tabs are set from code at opening, so the window starts on the normal one whatever
      // state the prefab was saved in.
      changeguilddungeontab(1);
      break;
    }
    case guildmenu::guildranking: {
      eng::Object* ranking = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildRank", screen, false);
      if (ranking == nullptr) break;
      guildrankingobj = ranking;
      Click();
      eng::Object* close = ranking->find("MainNameTab/Close");
      // Closing goes through openguildmenu with none: its teardown destroys this window, and its
      // none case hands the back key to the lobby again.
      click.AddOnClickEvent(close, "openguildmenu", guildmenu::none, true);
      click.AddOnClickEvent(ranking->find("backbutton"), "openguildmenu", guildmenu::none, true);
      BackKeyManager::SetBackKeyAction(close);
      // No row is built here. Record_guildrankdata adds the rows and finds the window through
      // guildrankingobj, so the handle has to be set by the time those records are applied.
      Requests(self).sendtotalpacket(T::getguildrank, "0", "", false);
      break;
    }
    // The texts "1" and "2" are compared with the skilltype column as they stand, and "1" alone
    // selects the passive branch.
    case guildmenu::guildskill_passive: OpenGuildSkills("1"); break;
    case guildmenu::guildskill_active: OpenGuildSkills("2"); break;
    case guildmenu::GuildLobby:
      guildcalls::guildui(ControllerOf(*this), 1, true);
      guildcalls::SendUpdateGuildInfo(ControllerOf(*this), "");
      break;
    case guildmenu::GuildMember:
      guildcalls::guildui(ControllerOf(*this), 2, true);
      guildcalls::SendUpdateGuildMembers(ControllerOf(*this), "0", "0");
      break;
    case guildmenu::GuildCharge:
      Click();
      Requests(self).sendtotalpacket(T::GetGuildChargeReward, "", "", false);
      break;
    case guildmenu::GuildEmblem: PartOf<ProcessButtonGuildEmblemPart>(*this).OpenGuildEmblem(); break;
  }
}

void ProcessButtonGuildMenusPart::changeguilddungeontab(int32_t tab) {
  eng::Object* dungeon = guilddungeonobj.get();
  if (dungeon == nullptr) return;
  // Tab 1 is the normal one and any other number shows the special one, so exactly one scroll and
  // one On marker are visible after the call.
  const bool normal = tab == 1;
  ui::ShowAt(dungeon, "NormalScroll", normal);
  ui::ShowAt(dungeon, "Normal/On", normal);
  ui::ShowAt(dungeon, "SpecialScroll", !normal);
  ui::ShowAt(dungeon, "Special/On", !normal);
}

void ProcessButtonGuildMenusPart::endguilddungeon(std::string /*value*/) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  screen->set_active(true);
  eng::Object* dungeon = guilddungeonobj.get();
  // While the dungeon window is still held, the back key closes that window first; otherwise it
  // goes to the close button of the guild screen.
  BackKeyManager::SetBackKeyAction((dungeon != nullptr ? dungeon : screen)->find("MainNameTab/Close"));
}

void ProcessButtonGuildMenusPart::OpenGuildSkills(std::string_view kind) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  Click();
  BackKeyManager::SetBackKeyAction(screen->find("GuildLobby/Skill/ToBack"));
  const bool passive = kind == "1";
  ui::ShowAt(screen, "GuildLobby/Skill/Passive/On", passive);
  ui::ShowAt(screen, "GuildLobby/Skill/Active/On", !passive);
  eng::Object* grid = screen->find("GuildLobby/Skill/Scroll/Grid");
  // Old rows go before the guild state is checked, so a missing state leaves an empty list and not
  // the rows of the other skill kind.
  ClearChildren(grid);
  const GuildManager* guild = State();
  if (grid == nullptr || guild == nullptr) return;
  const int32_t level = net::Int32Or(Field(G::level));
  const int64_t now = devicetime::Now();
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // Reading starts at row 1 and stops at the first empty index, so a row placed after a gap in the
  // table is not listed.
  for (int32_t row = 1; row < GDM::guildskilltemplate.Rows(); ++row) {
    const std::string_view index = GDM::guildskilltemplate(row, Skill::index);
    if (index.empty()) break;
    if (GDM::guildskilltemplate(row, Skill::skilltype) != kind || GDM::guildskilltemplate(row, Skill::flag) != "1") continue;
    eng::Object* item = core.GetPrefabsBase("Guild/GuildSkill_item", grid, false);
    // A prefab that cannot be made costs only this skill its row; the loop goes on with the next.
    if (item == nullptr) continue;
    const std::string_view need = GDM::guildskilltemplate(row, Skill::needguildlevel);
    ui::SetLabelAt(item, "Condition", ui::Text("PB_TEXT_GUILDLEVELCONDITION") + std::string(need));
    ui::SetLabelAt(item, "Condition/desc", std::string(GDM::guildskilltemplate(row, Skill::desc)));
    ui::SetLabelAt(item, "title", std::string(GDM::guildskilltemplate(row, Skill::title)));
    // The needed level itself is enough: with a need of 5, a guild at level 4 is too low and one
    // at level 5 is not. Too low hides Get and turns the condition text red.
    const bool tooLow = level < net::Int32Or(need);
    // Both kinds are kept by type index, so a skill's row id may run past the ten entries.
    const int32_t position = net::Int32Or(GDM::guildskilltemplate(row, Skill::typeindex), -1);
    // Get is hidden for either of two reasons, the level or a skill that is already learned or
    // running, so each branch below adds to this flag and does not overwrite it.
    bool hideGet = tooLow;
    if (passive) {
      const bool learned = SkillEntry(guild->guildskillpassive, position) == "1";
      hideGet = hideGet || learned;
      ui::ShowAt(item, "Label", learned);
    } else {
      const std::string_view until = SkillEntry(guild->guildskillactive, position);
      const auto end = devicetime::Parse(until);
      // An end time that does not parse counts as not running, and so does one equal to now. In
      // both cases Get stays on offer if the level is high enough.
      const bool running = end && *end > now;
      hideGet = hideGet || running;
      ui::ShowAt(item, "Label", running);
      if (running) {
        ui::SetLabelAt(item, "Label", "");
        ui::SetLabelAt(item, "hidelabel", std::string(until));
      }
    }
    ui::ShowAt(item, "Get", !hideGet);
    if (tooLow) {
      if (auto* condition = item->find<eng::ui::Label>("Condition")) condition->set_color(eng::ui::Color{1, 0, 0, 1});
    }
    // The index is copied into a string for the handler, so the bound argument does not depend on
    // a view into the table. The handler is attached even where Get is hidden.
    click.AddOnClickEvent(item->find("Get"), "sendtotalpacketobj", eng::ui::ObjectRef(item->find("Get")),
                          T::guildskillopen, std::string(index), std::string());
  }
  Reposition(grid);
}

// Rebuilds the buff list from nothing: running active skills first, then learned passive ones.
// Record_guildskilldata calls it after writing the guild state, which is where both lists are read
// from.
void ProcessButtonGuildMenusPart::updateguildbuff() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  const GuildManager* guild = State();
  if (screen == nullptr || guild == nullptr) return;
  eng::Object* grid = screen->find("GuildLobby/MainInfo/GuildGift/OnOff/Scroll/Grid");
  ClearChildren(grid);
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  const int64_t now = devicetime::Now();
  // Turns a skill type and its place in the list of ten into a template row and returns that row's
  // description. Type 2 is used for active and type 1 for passive skills, as in OpenGuildSkills.
  const auto desc = [](int32_t type, int32_t entry) {
    return std::string(GDM::guildskilltemplate(GDM::getguildskillindex(type, entry), Skill::desc));
  };
  for (int32_t i = 0; i < 10; ++i) {
    const std::string& until = guild->guildskillactive[static_cast<size_t>(i)];
    const auto end = devicetime::Parse(until);
    // This is the same strict test as in the skill list, so a buff whose end time equals now is
    // dropped here at the moment the skill offers Get again.
    if (!end || *end <= now) continue;
    eng::Object* item = core.GetPrefabsBase("Guild/guildbuffitem", grid, false);
    if (item == nullptr) continue;
    if (auto* label = item->get<eng::ui::Label>()) label->set_text(desc(2, i));
    ui::SetLabelAt(item, "Time", "");
    ui::SetLabelAt(item, "hidelabel", until);
  }
  for (int32_t i = 0; i < 10; ++i) {
    if (guild->guildskillpassive[static_cast<size_t>(i)] != "1") continue;
    eng::Object* item = core.GetPrefabsBase("Guild/guildbuffitem", grid, false);
    if (item == nullptr) continue;
    if (auto* label = item->get<eng::ui::Label>()) label->set_text(desc(1, i));
    // A passive skill has no end time, so it gets a fixed text in Time and an empty hidelabel, the
    // reverse of the active rows above.
    ui::SetLabelAt(item, "Time", ui::Text("PB_TEXT_DURATION"));
    ui::SetLabelAt(item, "hidelabel", "");
  }
  Reposition(grid);
}

GuildWindowsState& GuildWindowsStateOf(ProcessButton& ui) { return PartOf<ProcessButtonGuildMenusPart>(ui); }

// Lets callers that hold only the ProcessButton switch menus without naming the part that does the
// work.
void guildcalls::openguildmenu(ProcessButton& ui, GuildKinds::guildmenu menu, bool tween) {
  PartOf<ProcessButtonGuildMenusPart>(ui).openguildmenu(menu, tween);
}
