// The legend dungeon's stronger attacks: the item attack, the use-all of every usable item,
// the one-kill on the last monster with its report and reply, and the pane's button lock.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using User = playerinfo::LegendDungeonUserData;
using Row = GDM::systemdataid;
using SCol = GDM::systemdataTemplate_;

// Every button `ButtonAction` switches.
constexpr std::array<const char*, 8> kLockedButtons{"PvpMain/ButtonOneKill", "PvpMain/ButtonAuto",
                                                    "PvpMain/AttackButton",  "Button",
                                                    "BtnAll",                "StoreButton",
                                                    "Button_RankReward",     "Close"};

// Passes null through, so a `Part` lookup that found nothing can go straight in.
eng::ui::Button* ButtonOf(eng::Object* obj) { return obj != nullptr ? obj->get<eng::ui::Button>() : nullptr; }

// Skips a missing object, or one without a button, so the lock loops need no checks of their own.
void EnableButton(eng::Object* obj, bool enabled) {
  if (auto* button = ButtonOf(obj)) button->set_enabled(enabled);
}

// Cuts one '#'-separated field out of the player's dungeon record and returns it as a string of
// its own. Without a player the result is empty, and the parsers that take it have to cope with
// that.
std::string UserField(User field) {
  const playerinfo* p = Player();
  return p != nullptr ? std::string(net::FieldAt(p->LegendDungeonUserDatas, Idx(field), '#')) : std::string();
}

// Without a live `ProcessButton` nothing is sent and the caller isn't told. For the one-kill,
// `OneKillWatch` ends the wait that would follow.
void SendTotal3(Totalpacket_type type, std::string value, std::string value2, std::string value3) {
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(type, std::move(value), std::move(value2), std::move(value3),
                                                           false);
  }
}

// Restarts both tweens from the beginning, so hits that come close together each show their own
// reaction.
void ReplayTarget(eng::Object* target, eng::Object* monster) {
  bossbattle::pictures::Replay(target, bossbattle::pictures::TweenKind::position);
  bossbattle::pictures::Replay(monster, bossbattle::pictures::TweenKind::color);
}

// These three tables run in parallel and are indexed by item number minus one. A new item needs an
// entry in each of them and a wider range check in `PlayItemSound` and `PlayItemEffect`.
constexpr std::array<const char*, 4> kFolders{"/01_First", "/02_Second", "/03_Third", "/04_Fourth"};
constexpr std::array<const char*, 4> kHits{"/1_hit", "/2_hit", "/3_hit", "/4_hit"};
constexpr std::array<SoundType, 4> kItemSounds{SoundType::SE_DimentionWeapon1, SoundType::SE_DimentionWeapon2,
                                               SoundType::SE_DimentionWeapon3, SoundType::SE_DimentionWeapon4};

}  // namespace

// --- Effects -------------------------------------------------------------------------------

void BattleFieldLegendDungeon::PlayItemSound(int32_t item) {
  // Item numbers count from 1 and the table from 0, so item 3 plays `kItemSounds[2]`. A number
  // outside 1 to 4 stays silent instead of reading past the table.
  if (item >= 1 && item <= 4) Play(kItemSounds[static_cast<size_t>(item - 1)]);
}

// Builds the path in steps: for item 3 the folder ends in "/03_Third" and the particle is its
// child "/3_hit". The dungeon type picks the root, so the same item can look different from one
// dungeon to another.
void BattleFieldLegendDungeon::PlayItemEffect(int32_t item) {
  if (item < 1 || item > 4) return;
  const std::string root = "PvpMain/FX_Dungeon" + std::to_string(legend::EffectRootNumber(Idx(DungeonType)));
  const std::string folder = root + kFolders[static_cast<size_t>(item - 1)];
  ui::SetActive(Part(root), true);
  Restart(Part(folder));
  if (eng::Object* hit = Part(folder + kHits[static_cast<size_t>(item - 1)])) UtilHelpers::PlayParticle(*hit);
}

// --- The item attack -----------------------------------------------------------------------

eng::Routine BattleFieldLegendDungeon::pcHitStartItem(bool isTotal) {
  // Runs for one second: the sound at 0.05 s, the effect and the monster's voice at 0.5 s, the
  // request at 1.0 s. The sound and effect use the item as read at 0.05 s, but the request reads
  // `CurrentAttackItem` and `DungeonType` again, so neither may change in between.
  co_await eng::seconds(0.05f);
  const int32_t item = legend::ItemEffectNumber(Idx(CurrentAttackItem));
  PlayItemSound(item);
  co_await eng::seconds(0.45f);
  PlayItemEffect(item);
  ReplayTarget(Part("PvpMain/target"), Part("PvpMain/target/Cat2"));
  playSoundDamge(DungeonType, CurSettingMonster);
  co_await eng::seconds(0.5f);
  SendTotal3(isTotal ? Totalpacket_type::LegendDungeonAttackTotal : Totalpacket_type::LegendDungeonAttack,
             std::to_string(Idx(DungeonType)), "2", std::to_string(Idx(CurrentAttackItem)));
}

void BattleFieldLegendDungeon::ExcuteAttackItem(bool isTotal) { start_routine(pcHitStartItem(isTotal)); }

// --- Use-all -------------------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickAttackitemAll(bool isTotal) {
  // A use-all in the middle of a hit or a one-kill would report over their round.
  if (!IsChoiceAttackItem || IsPlayAttack || isOneKilling) return;
  if (eng::Object* fx = Part("Button/PressFX")) UtilHelpers::PlayParticle(*fx);
  ExcuteAttackItemAll(isTotal);
}

void BattleFieldLegendDungeon::ExcuteAttackItemAll(bool isTotal) { start_routine(pcHitStartItemAll(isTotal)); }

eng::Routine BattleFieldLegendDungeon::pcHitStartItemAll(bool isTotal) {
  // The buttons come back as they were, not all enabled: "Close" may be locked by a
  // one-kill report still on its way, the item button by an empty stock.
  std::array<std::optional<bool>, kLockedButtons.size()> before{};
  // A button that isn't there leaves its slot empty, which the restore at the end skips.
  for (size_t n = 0; n < kLockedButtons.size(); ++n) {
    if (auto* button = ButtonOf(Part(kLockedButtons[n]))) before[n] = button->enabled();
  }
  // Must come after the states are saved. The other way round, each button would be saved as
  // disabled and stay off after the restore.
  ButtonAction(false);
  // Dropping the choice also makes a second click on use-all return at its first check while this
  // routine runs.
  IsChoiceAttackItem = false;
  // The four items have consecutive ids from `firstItem`, so slot `k` is `base + k`. A base of 0
  // means the dungeon has no such items, and each slot then counts as not held.
  const int32_t base = legend::RowOf(Idx(DungeonType)).firstItem;
  const std::array<int32_t, 4> used = legend::UseCounts(UserField(User::AttackItemUseCount));
  const SCol limits[] = {SCol::value1, SCol::value2, SCol::value3, SCol::value4};
  std::array<bool, 4> on{};
  // An item takes part when at least one is held and its use count is below the limit in its own
  // column. With a limit of 2, one earlier use still lets it in and two keep it out, however many
  // are held.
  for (size_t k = 0; k < 4; ++k) {
    const int64_t held = base == 0 ? 0 : OwnedGoods(base + static_cast<int32_t>(k));
    on[k] = held > 0 && used[k] < net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlItemUseMax, limits[k]));
  }
  co_await eng::seconds(0.05f);
  // Plays the usable items one after another, 0.17 s from sound to effect, and spends no time on
  // the others. All four take 4 x 0.17 = 0.68 s on top of the first 0.05 s.
  for (size_t k = 0; k < 4; ++k) {
    if (!on[k]) continue;
    PlayItemSound(static_cast<int32_t>(k) + 1);
    co_await eng::seconds(0.17f);
    PlayItemEffect(static_cast<int32_t>(k) + 1);
  }
  ReplayTarget(Part("PvpMain/target"), Part("PvpMain/target/Cat2"));
  playSoundDamge(DungeonType, CurSettingMonster);
  // The request gives the dungeon type but not the items marked in `on`, which steer only the
  // sounds and effects here.
  SendTotal3(isTotal ? Totalpacket_type::LegendDungeonUseAllitemTotal : Totalpacket_type::LegendDungeonUseAllitem,
             std::to_string(Idx(DungeonType)), "2", "");
  // Runs as soon as the request is handed over, without waiting for the reply.
  for (size_t n = 0; n < kLockedButtons.size(); ++n) {
    if (before[n]) EnableButton(Part(kLockedButtons[n]), *before[n]);
  }
}

// Sets all the listed buttons to one state and remembers nothing. A caller that needs the earlier
// states back has to save them first, as `pcHitStartItemAll` does.
void BattleFieldLegendDungeon::ButtonAction(bool flag) {
  for (const char* path : kLockedButtons) EnableButton(Part(path), flag);
}

// --- The one-kill --------------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickAOnKill() { OneKill(false); }
void BattleFieldLegendDungeon::OnClickAOnKillTotal() { OneKill(true); }

// Works out the whole one-kill in a single call without waiting: it locks the buttons, gets the
// plan, rolls each hit and adds up the damage per girl. What the player sees is spread out
// afterwards by routines started with growing delays, and the last of them sends the report.
void BattleFieldLegendDungeon::OneKill(bool isTotal) {
  // Comes before the counter and the button changes, so a click on an earlier monster leaves
  // nothing to undo.
  if (OnKillCheckMonsterIndex != 2) {
    if (auto* messages = LivePart<ProcessButtonMessagePart>()) {
      messages->MessageBox_TextKey(false, "", "GM_FAIL", "BTF_TEXT_FINALSTAGE", "main");
    }
    return;
  }
  if (isOneKilling || (isTotal ? bAutoPlayTotal : bAutoPlay) || IsPlayAttack || isAutoAttacking) return;
  // The first click makes the count 1 and goes on; a second one makes it 2 and is dropped. The
  // count goes back to 0 on a refusal, on the reply or when the watch runs out.
  if (++OnKillCount > 1) return;
  ui::SetActive(Part("PvpMain/AttackButton"), false);
  for (const char* path : {"PvpMain/AttackButton", "Button", "PvpMain/ButtonAuto"}) EnableButton(Part(path), false);

  const int32_t type = Idx(DungeonType);
  std::vector<legend::OneKillGirl> team;
  // Keeps the order of `girlObjects`; the indexes in the plan are used below as `TurnIdex` and for
  // `GetGirlObject`.
  for (const GirlObject& g : MyTeam.girlObjects) {
    team.push_back({g.girlUniqueID, g.girlLevel, g.legendary,
                    GDM::somegirlTemplate(g.girlID, GDM::somegirlTemplate_::legendary) == "1"});
  }
  const legend::OneKillPlan plan = legend::PlanOneKill(UserField(User::AttendGirl), team, MyTeam.TurnIdex, type, isTotal);
  attackList.assign(plan.attackList.begin(), plan.attackList.end());
  if (plan.refused || (isTotal ? MyTeam.IsEndTurnTotal() : MyTeam.IsEndTurn(type))) {
    // Without this the next click would count to 2 and be dropped.
    OnKillCount = 0;
    // Left as they were set above, the buttons would stay off until some reply redraws
    // them: a refused one-kill gives them back at once.
    EnableButton(Part("PvpMain/ButtonAuto"), true);
    UpdateAttackAble(isTotal);
    return;
  }
  // The loop below adds a girl only when her index isn't there yet, so entries left from an
  // earlier one-kill would hide the new ones.
  attackDict.clear();
  sendOneKillPacket = false;
  // Leaving stays locked while the hits play, until `SendOneKill` has handed over the report.
  EnableButton(Part("Close"), false);
  AllowBackKey(false);
  // Delay of the next hit, counted from this call. Outside the total mode, a girl with two hits
  // and then one with a single hit land at 0.70, 0.75 and 1.00 s, and the report goes out at 2.05
  // s.
  nexttime = 0.7f;
  const float spacing = isTotal ? 0.1f : 0.05f;
  bool first = true;
  for (const auto& [index, hits] : plan.girls) {
    // Has to be set before the rolls: `GetCritical` and `pchitenemy` are given no girl as an
    // argument.
    MyTeam.TurnIdex = index;
    if (first) {
      first = false;
      isOneKilling = true;
      Play(SoundType::Voice_GirlOnAttack);
      PlayGirlLunge();
    } else {
      nexttime += 0.2f;
    }
    int64_t sum = 0;
    int32_t cricount = 0;
    for (int32_t h = 0; h < hits; ++h) {
      const int32_t c = GetCritical(true);
      // The critical count isn't reset between girls, so one girl's chain carries on into the
      // next. Her report holds the count after her last hit.
      MyTeam.teamCriCount = bossbattle::NextCriCount(MyTeam.teamCriCount, static_cast<bossbattle::CriticalRoll>(c));
      cricount = MyTeam.teamCriCount;
      // Handed to `pchitenemy` for each hit and not read again here; the one-kill shows and
      // reports the damage alone.
      int32_t chain = 0, broken = 0;
      int64_t reflect = 0, poison = 0, bomb = 0;
      const int64_t damage = pchitenemy(cricount, chain, broken, reflect, poison, bomb);
      // The damage is fixed now and only its display waits, so the reported sum doesn't depend on
      // whether the routines get to run. The delay is passed by value, and later additions to
      // `nexttime` don't move this hit.
      start_routine(pcHitEnemyOneKillFixed(nexttime, false, damage, cricount));
      nexttime += spacing;
      sum = teambattle::SatAdd(sum, damage);
    }
    if (!attackDict.contains(index)) {
      attackDict.emplace(index, legend::HitReport(MyTeam.GetGirlObject(index).girlUniqueID, sum, cricount));
    }
  }
  nexttime += 1.0f;
  start_routine(isTotal ? sendOnekillPacketTotal(nexttime) : sendOnekillPacket(nexttime));
}

// Shows one hit whose damage is already settled. A count below 1 uses "Damage", from 1 on
// "Damage2", and from 2 on "Damage3" follows half a second later with the same number. Objects are
// looked up after the wait because the pane can change during it; without them the number is left
// out and the sounds still play.
eng::Routine BattleFieldLegendDungeon::pcHitEnemyOneKillFixed(float time, bool /*isTotal*/, int64_t damagetext,
                                                              int32_t cricount) {
  co_await eng::seconds(time);
  Restart(Part("PvpMain/punch_fx"));
  ReplayTarget(Part("PvpMain/target"), Part("PvpMain/target/Cat2"));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* main = Part("PvpMain");
  eng::Object* shown =
      ui != nullptr && main != nullptr ? PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("PvpContents/GirlDamageAll1", main, false) : nullptr;
  if (shown != nullptr) {
    shown->set_rotation(eng::Vec3{0, 0, 0});
    shown->set_position(eng::Vec3{350, 0, 0});
    shown->set_scale(eng::Vec3{0.65f, 0.55f, 1});
    shown->set_active(true);
    if (cricount < 1) {
      if (eng::Object* label = shown->try_find("Damage")) {
        label->set_rotation(eng::Vec3{0, 0, 0});
        ShowDamage(label, damagetext);
      }
    } else {
      if (eng::Object* label = shown->try_find("Damage2")) {
        label->set_rotation(eng::Vec3{0, 0, 0});
        ShowDamage(label, damagetext);
      }
      if (cricount > 1) {
        if (eng::Object* label = shown->try_find("Damage3")) {
          label->set_rotation(eng::Vec3{0, 0, 0});
          start_routine(delaycriticaldamage(0.5f, label, damagetext));
        }
      }
    }
  }
  if (CurSettingMonster == 1) {
    Play(SoundType::Voice_SBWolfOnDamage);
  } else if (CurSettingMonster == 0) {
    Play(SoundType::Voice_BWolfOnDamage);
  }
  Play(SoundType::SE_HitSound);
}

eng::Routine BattleFieldLegendDungeon::sendOnekillPacket(float time) { return SendOneKill(time, false); }
eng::Routine BattleFieldLegendDungeon::sendOnekillPacketTotal(float time) { return SendOneKill(time, true); }

// Puts '#' after each girl's entry, the last one included, so two entries give "first#second#".
// The flag lets one report out per one-kill, since `OneKill` alone clears it here. "Close" and the
// back key return at once, while the attack buttons wait for the reply or the watch.
eng::Routine BattleFieldLegendDungeon::SendOneKill(float time, bool isTotal) {
  co_await eng::seconds(time);
  if (!sendOneKillPacket) {
    std::string report;
    for (const auto& [index, entry] : attackDict) report += entry + "#";
    SendTotal3(isTotal ? Totalpacket_type::LegendDungeonAttackAllTotal : Totalpacket_type::LegendDungeonAttackAll,
               std::to_string(Idx(DungeonType)), report, "1");
    sendOneKillPacket = true;
    // The watch keeps the number it was started with; a reply or a newer report raises the counter
    // and so retires it.
    start_routine(OneKillWatch(++oneKillSequence_, isTotal));
  }
  EnableButton(Part("Close"), true);
  AllowBackKey(true);
}

// Ends quietly when its number is out of date or the one-kill was already released. Started with
// 5, it finds 6 after the reply and does nothing.
eng::Routine BattleFieldLegendDungeon::OneKillWatch(uint64_t sequence, bool isTotal) {
  co_await eng::seconds(kOneKillReplyWait);
  if (sequence != oneKillSequence_ || (!isOneKilling && OnKillCount == 0)) co_return;
  // Without its reply the one-kill and the auto play would stay blocked for good.
  eng::log_warning("the legend dungeon one-kill had no reply in {} s; it can be started again", kOneKillReplyWait);
  isOneKilling = false;
  OnKillCount = 0;
  EnableButton(Part("PvpMain/ButtonAuto"), true);
  UpdateAttackAble(isTotal);
}

// Ends the round the same way whatever the result type is. Raising the sequence retires the watch,
// which could otherwise release a later one-kill too early.
void BattleFieldLegendDungeon::OnAfterAllAttack(std::string /*type*/, bool isTotal) {
  ++oneKillSequence_;
  IsPlayAttack = isOneKilling = false;
  OnKillCount = 0;
  ui::SetActive(Part("PvpMain/AttackButton"), false);
  for (const char* path : {"PvpMain/AttackButton", "Button", "Close"}) EnableButton(Part(path), true);
  AllowBackKey(true);
  EnableButton(Part("PvpMain/ButtonAuto"), true);
  SettingMyGirlInfo(false);
  // The attack button was hidden above and comes back only while the team has an attack left.
  if (!(isTotal ? MyTeam.IsEndTurnTotal() : MyTeam.IsEndTurn(Idx(DungeonType)))) {
    ui::SetActive(Part("PvpMain/AttackButton"), true);
  }
  if (ProcessButton* ui = LiveProcessButton()) {
    // The total mode has one ranking and ignores the tab. Otherwise tab 1 asks for the user
    // ranking and any other value for the guild ranking.
    const Totalpacket_type rank = isTotal                ? Totalpacket_type::LegendDungeonUserRankTotal
                                  : CurrentRankTab == 1 ? Totalpacket_type::LegendDungeonUserRank
                                                        : Totalpacket_type::LegendDungeonGuildRank;
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(rank, std::to_string(Idx(DungeonType)), "1", false);
  }
}
