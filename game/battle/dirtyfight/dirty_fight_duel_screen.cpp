/*
 * Opens the duel screen of either league and fills it from that league's records. After
 * OpenDuelScreen has replaced the older screens, ShowEnemyUser writes the opponent's header and
 * ShowMyGirlPanel my girl's state; the latter also starts the routine that plays the tile effects
 * and, half a second later, fills the enemy tiles and enables them. The functions find the screen
 * through DuelScreen each time instead of keeping a pointer, so a routine that wakes after the
 * screen has closed simply ends. The league selects prefab, handler names, label paths and number
 * formats throughout.
 */
#include "game/battle/dirtyfight/dirty_fight_duel_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/battle/dirtyfight/dirty_fight_stage_host.h"
#include "game/battle/dirtyfight/process_button_dirty_fight_part.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/client/back_key_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace dirtyfight {

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using Row = GDM::systemdataid;
using SysCol = GDM::systemdataTemplate_;
using Kind = combat::SkillKind;

bool Total(League league) { return league == League::crossServer; }

// An index past the end gives an empty view, so a short record shows blanks instead of reading out
// of bounds. The view points into the text that was split, which has to outlive it.
std::string_view Field(const std::vector<std::string_view>& f, size_t i) {
  return i < f.size() ? f[i] : std::string_view();
}

std::string Format(std::string_view key, std::vector<std::string> args) {
  return UtilHelpers::FormatText(ui::Text(key), args);
}

std::string Number(int64_t n, std::string_view format) {
  return ProcessButtonHelpersPart::GetOverNumString(n, 0, format);
}

// Grades count from 1, so grade 1 is entry 0; outside 1 to 6 the result is null and callers leave
// the colour as it is. The tables are static, which keeps the returned pointer valid.
const eng::ui::Color* GradeColour(int32_t grade, bool sub) {
  using U = UtilHelpers;
  static constexpr eng::ui::Color kMain[] = {U::dirtyFightColor_Grade1, U::dirtyFightColor_Grade2,
                                             U::dirtyFightColor_Grade3, U::dirtyFightColor_Grade4,
                                             U::dirtyFightColor_Grade5, U::dirtyFightColor_Grade6};
  static constexpr eng::ui::Color kSub[] = {U::dirtyFightSubColor_Grade1, U::dirtyFightSubColor_Grade2,
                                            U::dirtyFightSubColor_Grade3, U::dirtyFightSubColor_Grade4,
                                            U::dirtyFightSubColor_Grade5, U::dirtyFightSubColor_Grade6};
  if (grade < 1 || grade > 6) return nullptr;
  return &(sub ? kSub : kMain)[grade - 1];
}

// The screen's tiles need a screen: without one the call is wrong, and the player is told.
eng::Object* ScreenOrWrongCall(League league) {
  eng::Object* screen = DuelScreen(league);
  if (screen == nullptr) {
    if (ProcessButtonMessagePart* box = LivePart<ProcessButtonMessagePart>()) {
      box->MessageBox_TextKey(false, "", "GM_FAIL", "GM_WRONGCALL", "main");
    }
  }
  return screen;
}

}  // namespace

eng::Object* OpenDuelScreen(League league) {
  ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>();
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>();
  // Checked before anything is destroyed, so a missing part leaves the present screens standing.
  if (s == nullptr || core == nullptr || click == nullptr) return nullptr;
  const bool total = Total(league);
  // The league's own duel screen is in the list too, so opening it again replaces it instead of
  // stacking a second one.
  std::vector<eng::Handle<eng::Object>*> closed =
      total ? std::vector{&s->DirtyFightTotalNewsObj,       &s->StabbingTicketSelectTotalObj,
                          &s->DirtyFightTotalSelectGirlObj, &s->DirtyFightTotalRankingObj,
                          &s->DirtyFightTotalPvPObj,        &s->DirtyFightTotalObj}
            : std::vector{&s->DirtyFightNewsObj, &s->StabbingTicketSelectObj, &s->DirtyFightSelectGirlObj,
                          &s->DirtyFightPvPObj, &s->DirtyFightObj};
  for (eng::Handle<eng::Object>* h : closed) {
    if (eng::Object* o = h->get()) o->destroy();
  }
  eng::Object* screen = core->GetPrefabs(total ? "DirtyFight/DirtyFightTotalPvp" : "DirtyFight/DirtyFightPvP");
  (total ? s->DirtyFightTotalPvPObj : s->DirtyFightPvPObj) = screen;
  if (screen == nullptr) return nullptr;

  eng::Object* close = ui::FindAt(screen, "Close");
  click->AddOnClickEvent(close, total ? "OnClickToDirtyFightTotal" : "OnClickToDirtyFight");
  // The back key takes the same way out as the close button.
  BackKeyManager::SetBackKeyAction(close);
  click->AddOnClickEvent(ui::FindAt(screen, "Rule"), total ? "OnClickDirtyFightTotalRule" : "OnClickDirtyFightRule");
  if (!total) ui::ShowAt(screen, "AllClear/Cover", false);
  const playerinfo* p = menus::Player("the duel screen");
  // Grade 7 is the first to get the VIP button; 6, or no player at all, gets the plain one.
  // Exactly one of the two is shown, and both lead to the league's same handler.
  const bool vip = p != nullptr && p->Data_int[playerinfo::ST_characterdata_int::vipTotalcrystallastgrade] >= 7;
  ui::ShowAt(screen, "VIPAllClear", vip);
  ui::ShowAt(screen, "AllClear", !vip);
  click->AddOnClickEvent(ui::FindAt(screen, vip ? "VIPAllClear" : "AllClear"),
                         total ? "OnClickDirtyFightTotalPvPAllClear" : "OnClickDirtyFightPvPAllClear");
  return screen;
}

// Reads the enemy record by position: field 1 stands before the points of field 4, field 2 is the
// number of girls and field 7 holds the emblem layers, split by '&'.
void ShowEnemyUser(League league, const LeagueRecords& r) {
  eng::Object* screen = DuelScreen(league);
  if (screen == nullptr) return;
  const std::vector<std::string_view> f = net::SplitView(r.enemyInfo, '#');
  const std::vector<std::string_view> emblem = net::SplitView(Field(f, 7), '&');
  ui::ShowAt(screen, "GuildMark", emblem.size() >= 2);
  // Fewer than two pieces hide the mark. With two or three the remaining layers keep what the
  // prefab shows, and pieces after the fourth are ignored.
  if (emblem.size() >= 2) {
    static constexpr std::string_view kLayers[] = {"EmblemBG", "EmblemFrame", "EmblemSymbol", "EmblemBorder"};
    for (size_t i = 0; i < emblem.size() && i < std::size(kLayers); ++i) {
      const std::string image(GDM::Guildemblem(net::Int32Or(emblem[i]), GDM::GuildEmblem_::image));
      ui::SetSpriteAt(screen, "GuildMark/" + std::string(kLayers[i]), image);
    }
  }
  const std::vector<std::string_view> mine = net::SplitView(r.myGirlInfo, '#');
  // The number already beaten comes from my own girl record, not from the enemy's. With 12 girls
  // and 5 beaten the label ends in "7 / 12".
  const int64_t beaten = net::Int64Or(Field(mine, 7));
  ui::SetLabelAt(screen, "Tab/IdScore",
                 std::string(Field(f, 1)) + " (" + ui::Text("GM_POINT") + " : " + std::string(Field(f, 4)) + ")");
  const std::string_view count = Field(f, 2);
  ui::SetLabelAt(
      screen, Total(league) ? "Girl" : "Tab/Girl",
      ui::Text("GM_GIRLCOUNT") + " " + std::to_string(net::Int64Or(count) - beaten) + " / " + std::string(count));
}

// The extra from skills and items raises both current and maximum HP, while the bonus percent
// raises only the maximum. If the base is 1000, the bonus 100, the extra 50 and the current HP
// 600, the panel shows 650 of 1150.
PanelHp PanelHpOf(League league, int64_t currentHp, int64_t baseHp, int32_t bonusPercent, int32_t skills,
                  int32_t items) {
  // The cross-server league turns skills and items into HP separately and adds the results; the
  // server league adds the two values first. Any rounding inside HpExtra can therefore differ
  // between them, so the branches are not interchangeable.
  const int64_t extra = Total(league) ? teambattle::SatAdd(HpExtra(skills, baseHp), HpExtra(items, baseHp))
                                      : HpExtra(skills + items, baseHp);
  PanelHp hp;
  hp.maximum = teambattle::SatAdd(teambattle::SatAdd(baseHp, HpBonus(bonusPercent, baseHp)), extra);
  hp.current = teambattle::SatAdd(currentHp, extra);
  return hp;
}

namespace {

// The defence of my girl at "PC/State/Defense/Value".
void ShowDefence(eng::Object& screen, League league, playerinfo& p, const playerinfo::MemoryRecord& girl,
                 std::string_view itemPassive) {
  using F = playerinfo::ST_Inventory_memory;
  const int32_t id = net::Int32Or(girl[F::id]);
  // A copy, so that the emblem step cannot change the text kept in the inventory.
  std::string skills(girl[F::skilldatas]);
  p.GetEmblemEffectSkillDatas(skills);
  const int64_t base =
      PlayerinfoCombat::getGirlDefense(net::Int32Or(girl[F::skillfriendship]), GDM::somegirlTemplate(id, G::grade));
  if (!Total(league)) {
    const int64_t value = p.getDefence(base, skills, itemPassive, p.Getillustration(id, ""), false);
    ui::SetLabelAt(screen, "PC/State/Defense/Value", std::to_string(value));
    return;
  }
  // Skills, item passives and all illustrations are added up in 64 bits; the cast on the first
  // term makes the whole sum wide.
  const int64_t total =
      static_cast<int64_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(skills, Kind::girloriginDefence, 0)) +
      PlayerinfoCombat::GetItemPassive(itemPassive, Kind::girloriginDefence) +
      playerinfo::getillustrationvalue(p.GetillustrationAll(), Kind::girloriginDefence);
  // The single-precision 0.0001 widened, as the cross-server screen computes it.
  const double percent = std::nearbyint(static_cast<double>(total) * static_cast<double>(0.0001f) * 100.0);
  const int64_t shown = base + static_cast<int32_t>(percent / 100.0 * static_cast<double>(base));
  ui::SetLabelAt(screen, "PC/State/Defense/Value", Number(shown, "N0"));
}

}  // namespace

// Nothing on the panel changes unless the screen, the player and a readable girl record are all
// there. The first-entry flag is also cleared only past these checks, so a failed read does not
// use it up.
void ShowMyGirlPanel(League league, LeagueRecords& r) {
  using F = playerinfo::ST_Inventory_memory;
  eng::Object* screen = DuelScreen(league);
  playerinfo* p = menus::Player("the duel screen");
  if (screen == nullptr || p == nullptr) return;
  std::string error;
  const std::optional<MyGirlInfo> g = ReadMyGirlInfo(
      r.myGirlInfo,
      [p](int64_t i) {
        // The range is tested before narrowing: a wider index could otherwise wrap onto another
        // girl's slot. The lookup with `at` below counts on this test, since it throws for a
        // missing key.
        return i >= INT32_MIN && i <= INT32_MAX && p->inventory_memory.count(static_cast<int32_t>(i)) > 0;
      },
      error);
  if (!g) {
    eng::log_warning("dirty fight: the duel screen's girl panel stays empty: {}", error);
    return;
  }
  const playerinfo::MemoryRecord& girl = p->inventory_memory.at(static_cast<int32_t>(g->girlIndex));
  const std::vector<std::string_view> mine = net::SplitView(r.myItemInfo, '#');
  const std::string_view passive = Field(mine, 3);
  // Read from the girl's stored skills, without the emblem effects that the defence value
  // includes.
  const int32_t skills = PlayerinfoCombat::GetTotalUseSkilldatasValue(girl[F::skilldatas], Kind::maxHP_add, 0);
  const int32_t items = PlayerinfoCombat::GetItemPassive(passive, Kind::maxHP_add);

  const Row buffRow = Row::dirtyfightaddtionalpower;
  ui::SetLabelAt(
      screen, "Buff/Label",
      Format("GM_TEXT_DIRTYFIGHTBUFFLABEL",
             {std::string(GDM::systemdataTemplate(buffRow, Total(league) ? SysCol::value4 : SysCol::value2))}));
  ProcessButton* controller = LiveProcessButton();
  // The first panel after the main screen shows the percents now; later ones count up
  // from the percents before the last win.
  const bool first = r.initFirstEnter;
  r.initFirstEnter = false;
  // The earlier percents are written at once, so the count that follows starts from what is on
  // display. Without a live controller no routine runs and these labels stay.
  ui::SetLabelAt(screen, "Buff/IncreaseHpNum", std::to_string(first ? g->hpBonus : g->hpBonusBefore) + "%");
  ui::SetLabelAt(screen, "Buff/IncreasePowerNum", std::to_string(first ? g->powerBonus : g->powerBonusBefore) + "%");
  if (first) {
    ui::ShowAt(screen, "FightEffect", true);
  } else if (controller != nullptr) {
    constexpr float kStep = 0.18f, kRecovery = 1.0f;
    ProcessButtonDirtyFightPart& part = PartOf<ProcessButtonDirtyFightPart>(*controller);
    // The routines belong to the controller and go on after this function has returned, so they
    // are handed plain numbers instead of references into the records.
    eng::Behaviour& self = AsBehaviour(*controller);
    const bool total = Total(league);
    self.start_routine(total ? part.delayedIncereaseHP_total(kStep, g->hpBonusBefore, g->hpBonus)
                             : part.delayedIncereaseHP(kStep, g->hpBonusBefore, g->hpBonus));
    self.start_routine(total ? part.delayedIncereasePower_total(kStep, g->powerBonusBefore, g->powerBonus)
                             : part.delayedIncereasePower(kStep, g->powerBonusBefore, g->powerBonus));
    self.start_routine(total ? part.delayedRecoveryHp_total(kRecovery) : part.delayedRecoveryHp(kRecovery));
  }
  ui::SetLabelAt(screen, "Label", Format("GM_DIRTYPASSWIN", {std::to_string(g->winCount)}));

  const PanelHp hp = PanelHpOf(league, g->currentHp, g->baseHp, g->hpBonus, skills, items);
  // A maximum of zero or less gives an empty gauge instead of a division by zero; 650 of 1150
  // fills about 0.57.
  const float fill =
      hp.maximum > 0 ? static_cast<float>(static_cast<double>(hp.current) / static_cast<double>(hp.maximum)) : 0.0f;
  for (const char* gauge : {"PC/HP/Gage", "PC/HP/Gage2"}) {
    if (auto* bar = screen->find<eng::ui::ProgressBar>(gauge)) bar->set_value(fill);
  }
  ui::SetLabelAt(screen, "PC/HP/Label", Number(hp.current, "N0") + "/" + Number(hp.maximum, "N0"));
  if (auto* picture = screen->find<SetGirlTexture>("PC/Girl/GirlBack/PcGirl")) {
    // Two different keys: the costume is looked up by the girl's inventory index, while picture,
    // name and grade go by her girl id.
    picture->SetTexture(g->girlId, p->GetEquipCostume(static_cast<int32_t>(g->girlIndex)), true);
  }
  ui::SetLabelAt(screen, "PC/State/Label", UtilHelpers::GetGirlName(std::to_string(g->girlId)));
  ui::SetSpriteAt(screen, "PC/State/Star", "Star" + std::string(GDM::somegirlTemplate(g->girlId, G::grade)));
  ui::SetLabelAt(screen, "PC/State/Power/Value", Number(g->power, Total(league) ? "N0" : ""));
  ShowDefence(*screen, league, *p, girl, passive);

  if (controller != nullptr) {
    constexpr float kTilesAfter = 0.5f;
    // Only the league is passed, not `r`, because the routine fetches the records itself when it
    // needs them.
    AsBehaviour(*controller).start_routine(DisplayEnemyLater(league, kTilesAfter));
  }
  static constexpr std::string_view kIcons[] = {"IconAll", "IconGanzi", "IconWealthy", "IconSense"};
  // A missing type reads as -1 and fails the range check, so the icon stays as it was; type 0 is
  // "IconAll".
  const int32_t type = net::Int32Or(GDM::somegirlTemplate(g->girlId, G::type), -1);
  if (type >= 0 && type <= 3) ui::SetSpriteAt(screen, "IconType", std::string(kIcons[type]));
}

// First stage of showing the enemies: blanks the type icons, hides the tabs beyond the list and
// plays the fireworks on the others. With two enemies the third tab is hidden and gets no effect.
void DisplayEnemyGirlsParticle(League league, const LeagueRecords& r) {
  eng::Object* screen = ScreenOrWrongCall(league);
  if (screen == nullptr) return;
  for (size_t n = 1; n <= 3; ++n) {
    const std::string tab = "Tab/" + std::to_string(n);
    if (auto* icon = screen->find<eng::ui::Sprite>(tab + "/IconType")) icon->set_sprite_name("");
    if (n > r.enemyList.size()) {
      ui::ShowAt(screen, tab, false);
      continue;
    }
    for (const char* fx : {"/UseEffect/Fireworks_01", "/UseEffect/Fireworks_02"}) {
      if (eng::Object* o = ui::FindAt(screen, tab + fx)) UtilHelpers::PlayParticle(*o);
    }
  }
}

// Second stage, which gives the tiles their icons, pictures, colours and touch handlers.
void DisplayEnemyGirls(League league, const LeagueRecords& r) {
  eng::Object* screen = ScreenOrWrongCall(league);
  ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>();
  if (screen == nullptr || click == nullptr) return;
  const auto source = [](int32_t girlId, int32_t costumeId) {
    // A costume id of 1 or more takes the costume's picture; 0 or below falls back to the girl's
    // profile picture.
    return std::string(costumeId >= 1 ? GDM::GirlCostume(costumeId, GDM::GirlCostume_::full_src)
                                      : GDM::somegirlTemplate(girlId, G::profile_src));
  };
  const auto type = [](int32_t girlId) { return net::Int32Or(GDM::somegirlTemplate(girlId, G::type), -1); };
  // The tile number starts at 1 because it is also part of the object paths, such as "Tab/1" and
  // "CharacterBg1".
  for (size_t n = 1; n <= 3; ++n) {
    const std::string tab = "Tab/" + std::to_string(n);
    const TileView v = TileOf(n, r.enemyList, source, type);
    ui::ShowAt(screen, tab, v.shown);
    if (!v.shown) continue;
    if (!v.iconType.empty()) ui::SetSpriteAt(screen, tab + "/IconType", v.iconType);
    // The two arguments tell the shared handler which tile was touched, so they must come from the
    // same TileView as the picture.
    click->AddOnClickEvent(ui::FindAt(screen, tab + "/Touch"),
                           Total(league) ? "OnClickDirtyFightTotalPvPAttackGirl" : "OnClickDirtyFightPvPAttackGirl",
                           v.touchArgs[0], v.touchArgs[1]);
    if (auto* picture = screen->find<eng::ui::Texture>(tab + "/Girl")) {
      // A name that is not a content key is replaced by an empty one, so the tile does not keep
      // the picture of an earlier enemy.
      picture->set_texture_name(ui::IsContentKey(v.picture, "the duel tile") ? v.picture : std::string());
    }
    if (const eng::ui::Color* c = GradeColour(v.grade, false)) {
      if (auto* sprite = screen->find<eng::ui::Sprite>(tab + "/Sprite")) sprite->set_color(*c);
    }
    if (const eng::ui::Color* c = GradeColour(v.grade, true)) {
      // The background is looked up from the screen itself, not below the tab like the tile's
      // other parts.
      if (auto* bg = screen->find<eng::ui::Widget>("CharacterBg" + std::to_string(n))) bg->set_color(*c);
    }
  }
  // Enabled last, when the shown tiles have their handlers and arguments.
  SetTilesEnabled(league, true);
}

namespace {

// Plays the tween of type `Tw` on `obj` again from its start.
template <class Tw>
void Replay(eng::Object* obj) {
  // A null object or one without this tween is passed over, so callers need not check what they
  // found.
  if (auto* tween = obj == nullptr ? nullptr : obj->get<Tw>()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
}

}  // namespace

// Raises a percent label one point at a time: from 10 to 13 it writes 11%, 12% and 13%, and
// nothing if `after` is not above `before`. `path` is taken by value because the routine outlives
// the caller's string.
eng::Routine CountUpLater(League league, std::string path, float waitTime, int32_t before, int32_t after) {
  if (DuelScreen(league) == nullptr) co_return;
  constexpr float kFirstStepAfter = 0.3f;
  co_await eng::seconds(kFirstStepAfter);
  for (int32_t k = 1; k <= after - before; ++k) {
    // Looked up anew after each wait, as the screen may have been closed or replaced meanwhile.
    eng::Object* screen = DuelScreen(league);
    if (screen == nullptr) co_return;
    Replay<eng::ui::TweenScale>(screen->find(path));
    ui::SetLabelAt(screen, path, std::to_string(before + k) + "%");
    co_await eng::seconds(waitTime);
  }
}

eng::Routine RecoveryHpLater(League league, float waitTime) {
  eng::Object* screen = DuelScreen(league);
  if (screen == nullptr) co_return;
  eng::Object* effect = screen->find("PC/Girl/RecoveryHP");
  ui::SetActive(effect, true);
  Replay<eng::ui::TweenPosition>(effect);
  Replay<eng::ui::TweenAlpha>(effect);
  // Nothing follows this wait; it only keeps the routine running for `waitTime` after the effect
  // has started.
  co_await eng::seconds(waitTime);
}

eng::Routine DisplayEnemyLater(League league, float waitTime) {
  // The records are read at each step: a newer entry reply may have replaced them.
  const auto records = [league]() -> const LeagueRecords* {
    battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::instance;
    return battle == nullptr ? nullptr : &battle->League(Total(league)).records;
  };
  if (DuelScreen(league) == nullptr) co_return;
  if (const LeagueRecords* r = records()) DisplayEnemyGirlsParticle(league, *r);
  co_await eng::seconds(waitTime);
  // Without this second check, closing the screen during the wait would make DisplayEnemyGirls
  // show the player the wrong-call message.
  if (DuelScreen(league) == nullptr) co_return;
  if (const LeagueRecords* r = records()) DisplayEnemyGirls(league, *r);
}

}  // namespace dirtyfight
