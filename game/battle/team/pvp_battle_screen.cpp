// The PvP battle screen: its build from the template, the portraits and the ready panel,
// the current girls, the HP gauges and the fight's buttons.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/tween.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/battle/team/pvp_battle_parts.h"
#include "game/battle/team/pvp_fight_setup.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace teambattle {

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;
using S = battlefieldstate;
using Kind = combat::SkillKind;

std::string Num(int64_t n) { return ProcessButtonHelpersPart::GetOverNumString(n, 0, "N0"); }

// Builds a numbered widget path: "PC/Portrait" with slot 2 gives "PC/Portrait2". The slot is the
// 1-based number used in the template, not the array index.
std::string SlotPath(std::string_view prefix, int32_t slot, std::string_view suffix = {}) {
  return fmt::format("{}{}{}", prefix, slot, suffix);
}

// A character picture of the girl's folder on a texture widget; a name from the tables that
// is no content key is refused (logged) and the picture stays empty.
void SetCharacterPicture(eng::Object* obj, int32_t girlId, std::string_view file, const eng::ui::Color* tint) {
  // Callers pass the result of a find straight in, so both a missing object and one without a
  // texture widget end here quietly.
  auto* texture = obj == nullptr ? nullptr : obj->get<eng::ui::Texture>();
  if (texture == nullptr) return;
  const std::string name = fmt::format("Girl_{}/{}", girlId, file);
  // The empty check comes first, so an empty file name is never put to the key check. Either
  // refusal still writes an empty name, which replaces the picture the widget had before.
  texture->set_texture_name(!file.empty() && ui::IsContentKey(name, "the PvP portrait") ? name : std::string());
  // A null tint leaves the widget's colour as it was; it does not reset it to white.
  if (tint != nullptr) texture->set_color(*tint);
}

// The silhouette colour of the portraits, by the player's setting.
std::optional<eng::ui::Color> PortraitTint(bool forBattle) {
  const playerinfo* player = menus::Player("the PvP portraits");
  // Without a player there is no setting to read; callers turn the empty result into a null tint
  // and the pictures keep their colours.
  if (player == nullptr) return std::nullopt;
  return UtilHelpers::SetupSilhouette(*player, forBattle);
}

// One side's portraits and its half of the ready panel; `hp` is the roster's HP before
// the slot scaling, which the "WarLV" label shows.
void SetPortrait(eng::Object& screen, std::string_view side, const Team& team, const TeamList& list, int64_t hp,
                 const std::map<int32_t, std::string>& borders, bool crossServer) {
  // Each girl is drawn twice, on the battle portrait under the side's own node and in the ready
  // panel's grid, so most lines below come in pairs.
  const std::string ready = fmt::format("ReadyPVP/{}", side);
  for (int32_t slot = 1; slot <= 3; ++slot) {
    // Slots count from 1 in widget paths and in the border map, but from 0 in the team's array.
    const GirlObject& g = team.girls[static_cast<size_t>(slot - 1)];
    const std::string portrait = SlotPath(fmt::format("{}/Portrait", side), slot);
    const std::string grid = SlotPath(ready + "/Grid/", slot);
    ui::ShowAt(screen, portrait + "/FriendlyBorder/Friendly3000", false);
    ui::ShowAt(screen, grid + "/FriendlyBorder/Friendly3000", false);
    ui::ShowAt(screen, portrait, g.filled());
    ui::ShowAt(screen, grid, g.filled());
    // An empty slot has just been hidden in both places; stopping here keeps its girl id out of
    // the table lookups below.
    if (!g.filled()) continue;
    // The grade is kept as text because it serves twice: parsed to a number for the border colour,
    // and appended as it stands to name the star sprite.
    const std::string grade(GDM::somegirlTemplate(g.girlID, Col::grade));
    const std::string file = GirlPortraitFile(g.girlID, g.costumeID);
    // The optional must outlive the next call, which receives a pointer into it.
    const std::optional<eng::ui::Color> tint = PortraitTint(false);
    SetCharacterPicture(screen.find(portrait + "/Girl"), g.girlID, file, tint ? &*tint : nullptr);
    const eng::ui::Color gradeColour = UtilHelpers::Getitemcolorbygrade(net::Int32Or(grade));
    if (auto* border = screen.find<eng::ui::Sprite>(portrait + "/ClassBorder")) border->set_color(gradeColour);
    if (auto* border = screen.find<eng::ui::Sprite>(grid + "/Girl/ClassBorder")) border->set_color(gradeColour);
    if (auto* picture = screen.find<SetGirlTexture>(grid + "/Girl")) picture->SetTexture(g.girlID, g.costumeID, false);
    ui::SetSpriteAt(screen, portrait + "/Girl/Star", "Star" + grade);
    ui::SetSpriteAt(screen, grid + "/Star", "Star" + grade);
    // Levels below 2 write an empty text, which clears the label; level 3 shows "+3". settingbase
    // applies the same limit to the name.
    ui::SetLabelAt(screen, grid + "/level", g.girlLevel >= 2 ? "+" + std::to_string(g.girlLevel) : "");
    ui::SetLabelAt(screen, grid + "/Name", Util::GetGirlName(std::to_string(g.girlID)));
    // Only these two values have a frame widget to show. A slot missing from the map, or one with
    // another value, gets no friend frame.
    const auto border = borders.find(slot);
    if (border != borders.end() && (border->second == "3000" || border->second == "4000")) {
      ui::ShowAt(screen, portrait + "/FriendlyBorder/Friendly" + border->second, true);
      ui::ShowAt(screen, grid + "/FriendlyBorder/Friendly" + border->second, true);
    }
  }
  // Nicknames are written by players: no mark-up reaches the label.
  const std::string nickname = ui::EscapeMarkup(list.nickname);
  ui::SetLabelAt(screen, ready + "/User/UserId", nickname);
  ui::SetLabelAt(screen, fmt::format("{}/Id", side), nickname);
  ui::SetLabelAt(screen, ready + "/User/WarLV/Value", ProcessButtonHelpersPart::GetOverNumString(hp, 0, ""));
  // The points reach the label as the reply's own text; only the class lookup at the end of this
  // function needs them parsed as a number.
  ui::SetLabelAt(screen, ready + "/User/Score/Value", list.pvpPoint);
  // Both clothing layers start hidden. settingbase decides later, from the girl's tear step,
  // whether they appear.
  ui::ShowAt(screen, fmt::format("{}/Girl/GirlBack/PcGirl/01", side), false);
  ui::ShowAt(screen, fmt::format("{}/Girl/GirlBack/PcGirl/02", side), false);
  ShowRankClass(screen, ready + "/User/Class", ready + "/User/Class/ClassLV", crossServer, net::Int64Or(list.pvpRank),
                net::Int64Or(list.pvpPoint));
}

// The current girl of one side: name, stats, power and defence.
void settingbase(eng::Object& screen, std::string_view side, const Team& team) {
  // Draws whichever girl the team has at its turn now, so it has to run again after every change
  // of girl. With an empty slot it returns and the former girl's details stay on the panel.
  const GirlObject& g = team.GetMyTurn();
  if (!g.filled()) return;
  // The picture and its two clothing layers, named after it without its last letter.
  const std::string girl = fmt::format("{}/Girl/GirlBack/PcGirl", side);
  if (auto* picture = screen.find<SetGirlTexture>(girl)) {
    // SetTexture returns the name of the picture it chose, and the layer names are derived from
    // it: "abc1" loses its last letter and gives "abc2" and "abc3". An empty name must skip
    // pop_back, which is undefined on an empty string, and then clears both layers.
    std::string name = picture->SetTexture(g.girlID, g.costumeID, true);
    if (!name.empty()) name.pop_back();
    const std::optional<eng::ui::Color> tint = PortraitTint(false);
    SetCharacterPicture(screen.find(girl + "/01"), g.girlID, name.empty() ? "" : name + "2", tint ? &*tint : nullptr);
    SetCharacterPicture(screen.find(girl + "/02"), g.girlID, name.empty() ? "" : name + "3", tint ? &*tint : nullptr);
  }
  if (eng::Object* back = screen.find(fmt::format("{}/Girl/GirlBack", side))) {
    if (auto* move = back->get<eng::ui::TweenPosition>()) move->play_reverse();
  }
  const std::string state = fmt::format("{}/State", side);
  // The order of the columns fixes the order on screen: State1 shows rich, State2 manner and
  // State3 sexy.
  const Col cols[] = {Col::rich, Col::manner, Col::sexy};
  for (size_t i = 0; i < 3; ++i) {
    ui::SetLabelAt(screen, fmt::format("{}/State{}/BonusStat1", state, i + 1),
                   "+" + std::string(GDM::somegirlTemplate(g.girlID, cols[i])));
  }
  std::string name = Util::GetGirlName(std::to_string(g.girlID));
  if (g.girlLevel > 1) name += " +" + std::to_string(g.girlLevel);
  ui::SetLabelAt(screen, state + "/Label", name);
  ui::SetSpriteAt(screen, state + "/Star", "Star" + std::string(GDM::somegirlTemplate(g.girlID, Col::grade)));
  ui::SetLabelAt(screen, state + "/Power/Value", PowerLabel(g.damage, team.addDamage));
  // The defence share adds up three sources: the girl's own skills, the team's passive items and
  // its illustrations. With 5, 10 and 3 the share handed to DefenceShown is 18.
  const int32_t share = PlayerinfoCombat::GetTotalUseSkilldatasValue(g.skilldatas, Kind::girloriginDefence, 0) +
                        PlayerinfoCombat::GetItemPassive(team.itemPassive, Kind::girloriginDefence) +
                        PlayerinfoCombat::getillustrationvalue(team.illustration, Kind::girloriginDefence);
  ui::SetLabelAt(screen, state + "/Defense/Value", std::to_string(DefenceShown(g.girlDefense, share)));
  // This count belongs to the current girl. The team-wide count, damagePassCount, has its own
  // widget and is drawn in DressFightScreen.
  const int32_t count = g.girlBuff.damage_pass_count_private;
  ui::ShowAt(screen, state + "/Invalidation", count >= 1);
  if (count >= 1) ui::SetLabelAt(screen, state + "/Invalidation/SkillCount", std::to_string(count));
  // The clothing layers by how far the costume is torn.
  if (g.NudeStep >= 1 && g.NudeStep <= 3) {
    // Step 1 hides both layers, step 2 shows "01" alone and step 3 shows both. Any other step
    // leaves the layers as they are.
    ui::ShowAt(screen, girl + "/01", g.NudeStep >= 2);
    ui::ShowAt(screen, girl + "/02", g.NudeStep == 3);
  }
}

// The two factors of the added-damage row, which SetUpAnimatedTeams applies to both sides. A cell
// that does not read as a number counts as 0.0.
std::pair<double, double> AddDamageRow() {
  const auto cell = [](GDM::systemdataTemplate_ col) {
    return net::ReadDouble(GDM::systemdataTemplate(GDM::systemdataid::statAddDamage, col)).value_or(0.0);
  };
  return {cell(GDM::systemdataTemplate_::value1), cell(GDM::systemdataTemplate_::value2)};
}

// Finds a typed widget and wraps it in a handle. A path missing from the template gives an empty
// handle rather than an error, so every user must test get() before writing.
template <class W>
eng::Handle<W> Widget(eng::Object& screen, std::string_view path) {
  W* w = screen.find<W>(path);
  return w == nullptr ? eng::Handle<W>{} : eng::Handle<W>(w);
}

// Called every redraw. A bar that was never found, or is gone by now, is skipped.
void SetBar(const eng::Handle<eng::ui::ProgressBar>& bar, int64_t cur, int64_t max) {
  if (eng::ui::ProgressBar* b = bar.get()) b->set_value(HpFill(cur, max));
}

// The same lookup as Widget, for nodes that are only shown or hidden and need no widget type.
eng::Handle<eng::Object> Part(eng::Object& screen, std::string_view path) {
  eng::Object* o = screen.find(path);
  return o == nullptr ? eng::Handle<eng::Object>{} : eng::Handle<eng::Object>(o);
}

// Resolves all mark paths of one side in one go, so the per-frame update does no path searches.
// The two sides must therefore share the same node names below their root.
SideMarks Marks(eng::Object& screen, std::string_view side) {
  const auto at = [&](std::string_view suffix) { return fmt::format("{}/{}", side, suffix); };
  SideMarks m;
  m.poison = Part(screen, at("Skill/2"));
  m.poisonNumber = Part(screen, at("Skill/DamageGreen2"));
  // The same node as poisonNumber, held a second time as a label: one handle switches it on and
  // off, the other writes its text.
  m.poisonText = Widget<eng::ui::Label>(screen, at("Skill/DamageGreen2"));
  m.bomb = Part(screen, at("Skill/1"));
  m.bombNumber = Part(screen, at("Skill/DamageRed2"));
  m.bleed = Part(screen, at("Skill/Hemorrhage"));
  m.bleedPanel = Part(screen, at("HemorrhageSkill"));
  m.bleedCount = Widget<eng::ui::Label>(screen, at("HemorrhageSkill/SkillCount"));
  m.deadlyPoison = Part(screen, at("DeadlyPoison"));
  return m;
}

// The status marks of one side from its buffs, every frame of the fight.
void UpdateMarks(const SideMarks& m, const Team& team) {
  const PlayerinfoCombat::Cteambuff& buff = team.teambuff;
  // While poison lasts, this branch shows and refreshes only the number. The poison mark itself is
  // only switched off here, when the damage falls below 1.
  if (buff.poisondamage >= 1) {
    ui::SetActive(m.poisonNumber.get(), true);
    if (eng::ui::Label* l = m.poisonText.get()) l->set_text(Num(buff.poisondamage));
  } else {
    ui::SetActive(m.poison.get(), false);
    ui::SetActive(m.poisonNumber.get(), false);
  }
  // Same pattern as the poison, except that the number's text is not written here.
  if (buff.bombdamage >= 1) {
    ui::SetActive(m.bombNumber.get(), true);
  } else {
    ui::SetActive(m.bomb.get(), false);
    ui::SetActive(m.bombNumber.get(), false);
  }
  // Bleeding is counted on the current girl, not on the team, so the mark goes out by itself when
  // a girl who is not bleeding takes the turn.
  const int32_t bleeding = team.GetMyTurn().girlBuff.bleeding_count;
  ui::SetActive(m.bleed.get(), bleeding >= 1);
  ui::SetActive(m.bleedPanel.get(), bleeding >= 1);
  // The count is written only while its panel is visible; a hidden panel keeps its last text.
  if (eng::ui::Label* l = m.bleedCount.get(); l != nullptr && bleeding >= 1) l->set_text(std::to_string(bleeding));
  if (buff.deadlypoisondamage > 0) ui::SetActive(m.deadlyPoison.get(), true);
}

}  // namespace

void ShowRankClass(eng::Object& screen, std::string_view iconPath, std::string_view namePath, bool crossServer,
                   int64_t rank, int64_t points) {
  // The lookups take 32-bit numbers, while ranks and points are held in 64 bits. Clamping keeps a
  // huge value at the end of the range, where a plain cast could wrap it to a negative one.
  const auto narrow = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  // Rank 0 becomes place 1. The saturating add comes before the narrowing, so the largest 64-bit
  // rank does not overflow and ends as place 2147483647.
  const int32_t place = narrow(SatAdd(rank, 1));
  // The tier only has meaning in the table set it came from, so the icon and the name below must
  // branch on the same crossServer flag.
  const int32_t tier = crossServer ? GameDataLookups::GetPVPTotalRanktemplateID(place, narrow(points))
                                   : GameDataLookups::GetPVPRanktemplateID(place, narrow(points));
  const std::string icon(crossServer ? GDM::pvpTotalRankTemplate(tier, static_cast<GDM::pvpTotalRankTemplate_>(1))
                                     : GDM::pvpranktemplate(tier, static_cast<GDM::pvpranktemplate_>(1)));
  const std::string sprite = "ClassIcon/" + icon;
  // The icon name comes from a table, so it is checked as a content key first; an empty or refused
  // one clears the sprite.
  ui::SetSpriteAt(screen, iconPath, !icon.empty() && ui::IsContentKey(sprite, "the PvP class icon") ? sprite : "");
  ui::SetLabelAt(screen, namePath, crossServer ? GameDataLookups::GetPVPTotalRankTextData(tier, 2)
                                               : GameDataLookups::GetPVPRankTextData(tier, 2));
}

// The plain format prints the shortest form of the number; std::to_string would show 1.5 as
// "1.500000".
std::string SpeedLabel(float speed) { return fmt::format("X {}", speed); }

// The flag picks only the body text: the player's own roster or the opponent's. Without a live
// message part nothing is shown.
void ShowEmptyRoster(bool mine) {
  ProcessButtonMessagePart* box = LivePart<ProcessButtonMessagePart>();
  if (box == nullptr) return;
  box->MessageBox(false, "", ui::Text("PB_TEXT_FAILED"), ui::Text(mine ? "BF_GIRL_SLOT" : "BF_TEXT_ENEMYINFO_WRONG"),
                  "main");
}

void AskForPvpScreenAgain() {
  if (ProcessButtonRequestPart* requests = LivePart<ProcessButtonRequestPart>()) {
    requests->sendtotalpacket(Totalpacket_type::enterpvp, "1", "0", true);
  }
}

// Callers must test the result for null before they dress the screen.
eng::Object* BuildFightScreen() {
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  if (core == nullptr) {
    eng::log_warning("the PvP battle has no controller to build its screen on");
    return nullptr;
  }
  return core->GetPrefabs("PvpContents/PVP");
}

// Expects both teams to be set up in the kernel already. The HP values come separately because the
// teams' MaxHP has been scaled by then and would give the wrong figure on the ready panel.
FightGauges DressFightScreen(eng::Object& screen, TeamBattleKernel& k, const FightLists& lists, bool isTotal,
                             int64_t myHp, int64_t enemyHp) {
  // Used when there is no live game part, so that no slot gets a friend frame. It is static
  // because SetPortrait takes the map by reference.
  static const std::map<int32_t, std::string> kNone;
  const GameManagerBattlePart* game = LivePart<GameManagerBattlePart>();
  SetPortrait(screen, "PC", k.MyTeam, lists.mine, myHp, game != nullptr ? game->MySlotGirlBorderInfo : kNone, isTotal);
  SetPortrait(screen, "Enemy", k.EnemyTeam, lists.enemy, enemyHp,
              game != nullptr ? game->EnemySlotGirlBorderInfo : kNone, isTotal);
  ui::ShowAt(screen, "ReadyPVP", true);
  SoundManager::Instance().Play(SoundType::SE_PvPFight, 0.4f);

  ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>();
  if (click != nullptr) {
    // A cross-server fight gets no handler on the skip button; the speed button works in both
    // kinds of fight.
    if (!isTotal) {
      click->AddOnClickEvent(screen.find("Buttons/Skip"), "OnClickFightSkip", ProcessButtonCorePart::UI_STATE::pvpfight);
    }
    click->AddOnClickEvent(screen.find("Buttons/SpeedUp"), "OnClickFightSpeedUp",
                           ProcessButtonCorePart::UI_STATE::pvpfight);
  }
  // Hidden at the start of every fight; ShowSkipButton brings it up later.
  ui::ShowAt(screen, "Buttons/Skip", false);
  const std::pair<std::string_view, const Team*> sides[] = {{"PC", &k.MyTeam}, {"Enemy", &k.EnemyTeam}};
  for (const auto& [side, team] : sides) {
    const int32_t count = team->teambuff.damagePassCount;
    ui::ShowAt(screen, fmt::format("{}/SkillEffect", side), count >= 1);
    if (count >= 1) ui::SetLabelAt(screen, fmt::format("{}/SkillEffect/SkillCount", side), std::to_string(count));
  }
  SoundManager::Instance().Play(SoundType::BGM_PvP);

  // The handles are taken once here and returned to the caller. They belong to this screen, so a
  // newly built screen needs a fresh set.
  FightGauges g;
  g.myHp = Widget<eng::ui::ProgressBar>(screen, "PC/HP/Gage");
  g.myHp2 = Widget<eng::ui::ProgressBar>(screen, "PC/HP/Gage2");
  g.enemyHp = Widget<eng::ui::ProgressBar>(screen, "Enemy/Enemy/HP/Gage");
  g.enemyHp2 = Widget<eng::ui::ProgressBar>(screen, "Enemy/Enemy/HP/Gage2");
  g.myLabel = Widget<eng::ui::Label>(screen, "PC/HP/Label");
  g.enemyLabel = Widget<eng::ui::Label>(screen, "Enemy/Enemy/HP/Label");
  g.myFill = Widget<eng::ui::Sprite>(screen, "PC/HP/Gra");
  g.myFrame = Widget<eng::ui::Sprite>(screen, "PC/HP/Metal");
  g.myMarks = Marks(screen, "PC");
  g.enemyMarks = Marks(screen, "Enemy");
  return g;
}

void SetUpAnimatedTeams(TeamBattleKernel& k, playerinfo& player, const FightLists& lists, int64_t& myHp,
                        int64_t& enemyHp) {
  SetUpTeams(k, player, lists, false);
  // These copies must stay between the set-up and the scaling: earlier there is no HP yet, later
  // it is already the scaled value.
  myHp = k.MyTeam.MaxHP;
  enemyHp = k.EnemyTeam.MaxHP;
  // Both sides are scaled with the same pair, read once, so neither gains an edge from it.
  const auto [v1, v2] = AddDamageRow();
  ScaleForAnimatedFight(k.MyTeam, v1, v2);
  ScaleForAnimatedFight(k.EnemyTeam, v1, v2);
}

void RedrawHp(const TeamBattleKernel& k, const FightGauges& g, battlefieldstate state) {
  // This relies on the order of the enum: everything from myturn to lose redraws, and a state
  // added between them would too. In other states the gauges keep what was last drawn.
  if (state < S::myturn || state > S::lose) return;
  const Team& my = k.MyTeam;
  const Team& enemy = k.EnemyTeam;
  SetBar(g.myHp, my.CurHP, my.MaxHP);
  // The trailing bar is measured against the same maximum as the main one, so the two line up once
  // CurHP2 equals CurHP.
  SetBar(g.myHp2, my.CurHP2, my.MaxHP);
  SetBar(g.enemyHp, enemy.CurHP, enemy.MaxHP);
  SetBar(g.enemyHp2, enemy.CurHP2, enemy.MaxHP);
  if (eng::ui::Label* l = g.myLabel.get()) l->set_text(Num(my.CurHP) + "/" + Num(my.MaxHP));
  if (eng::ui::Label* l = g.enemyLabel.get()) l->set_text(Num(enemy.CurHP) + "/" + Num(enemy.MaxHP));
  // The fill needs the live frame for its width, which is read anew at each redraw; if either
  // sprite is gone, the step is skipped.
  if (eng::ui::Sprite* fill = g.myFill.get(); fill != nullptr && g.myFrame.alive()) {
    const auto width = static_cast<int64_t>(g.myFrame.get()->width());
    fill->set_height(static_cast<float>(HpFillHeight(width, my.CurHP2, my.MaxHP)));
  }
  UpdateMarks(g.myMarks, my);
  UpdateMarks(g.enemyMarks, enemy);
}

void StartStamps(eng::Object& screen, PvpFightClock& clock, const Team& enemy) {
  for (int32_t slot = 1; slot <= 3; ++slot) {
    // Whether a girl stands in the slot is settled now and captured as a flag, so the delayed call
    // does not hold a reference to the team.
    const bool sound = enemy.girls[static_cast<size_t>(slot - 1)].filled();
    eng::Handle<eng::Object> stamp = Part(screen, fmt::format("ReadyPVP/Enemy/Grid/{}/P_Stamp_01", slot));
    // The slot number is also the delay: 1, 2 and 3 seconds. The stamp is captured as a handle
    // because the screen can be closed during the wait, and a raw pointer would then dangle. Empty
    // slots are stamped too, but silently.
    clock.Later(static_cast<float>(slot), [stamp, sound] {
      if (sound) SoundManager::Instance().Play(SoundType::SE_PVPResultStamp);
      ui::SetActive(stamp.get(), true);
    });
  }
}

void RunSeriesFight(TeamBattleKernel& k, PvpInstantSeries& series, const FightLists& lists, bool pvp10,
                    int32_t multiple) {
  // Only the girl ids: the series counts the fight and refuses an empty roster itself.
  const auto idsOnly = [](const TeamList& l) {
    // This team carries ids and nothing else, with no stats or HP from the lists, which is enough
    // to tell which roster is empty.
    Team t;
    for (size_t i = 0; i < 3; ++i) t.girls[i].girlID = l.girlIds[i];
    return t;
  };
  playerinfo* player = menus::Player("the PvP series");
  // On this path the kernel's teams are not rebuilt and still hold whatever an earlier fight left
  // in them.
  if (lists.mine.empty() || lists.enemy.empty() || player == nullptr) {
    series.OnStartReply(pvp10, idsOnly(lists.mine), idsOnly(lists.enemy), multiple);
    return;
  }
  // Unlike SetUpAnimatedTeams, no slot scaling follows, so a series fight is resolved with the
  // unscaled HP.
  SetUpTeams(k, *player, lists, false);
  series.OnStartReply(pvp10, k.MyTeam, k.EnemyTeam, multiple);
}

void PvpScreenHost::SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) {
  // Silences the girls' voices as the result goes out, so that no line runs on past the end of the
  // fight.
  SoundManager::Instance().StopGirlVoiceAll();
  stage_.SendFinish(crossServer, result, enemyId);
}

void PvpScreenHost::OnStateEntered(battlefieldstate state) {
  eng::Object* screen = owner_.PVPFieldObj.get();
  // With the screen gone the whole step is dropped, including the change to the loser's NudeStep
  // below.
  if (screen == nullptr) return;
  switch (state) {
    case S::enter:
      // Both sides are drawn here once; later changes of girl go through ShowCurrentGirl, one side
      // at a time.
      settingbase(*screen, "PC", owner_.kernel().MyTeam);
      settingbase(*screen, "Enemy", owner_.kernel().EnemyTeam);
      break;
    case S::init:
      // Off and on again restarts the intro.
      ui::ShowAt(screen, "Fight", false);
      ui::ShowAt(screen, "Fight", true);
      // A routine of the fight, so a skip stops it with the rest.
      owner_.delayedPlaySound(static_cast<int32_t>(SoundType::shuaaaaangPVP), 1.0f);
      break;
    case S::start:
      ui::ShowAt(screen, "ReadyPVP", false);
      break;
    case S::win:
    case S::lose: {
      // The losing side's girl is torn to the last step.
      const bool mine = state == S::lose;
      (mine ? owner_.kernel().MyTeam : owner_.kernel().EnemyTeam).GetMyTurn().NudeStep = 3;
      if (mine) {
        owner_.ClothEffect_pc(false);
      } else {
        owner_.ClothEffect_enemy(false);
      }
      if (eng::Object* picture = screen->find(mine ? "PC/Girl/GirlBack/PcGirl" : "Enemy/Girl/GirlBack/PcGirl")) {
        if (auto* alpha = picture->get<eng::ui::TweenAlpha>()) alpha->play_forward();
      }
      break;
    }
    default:
      break;
  }
}

void PvpScreenHost::ShowSkipButton(bool shown) { ui::ShowAt(owner_.PVPFieldObj.get(), "Buttons/Skip", shown); }

void PvpScreenHost::ShowSpeedLabel(float speed) {
  eng::Object* screen = owner_.PVPFieldObj.get();
  // Writing the speed also reveals the button, so no separate call is needed to show it.
  ui::ShowAt(screen, "Buttons/SpeedUp", true);
  ui::SetLabelAt(screen, "Buttons/SpeedUp/Label", SpeedLabel(speed));
}

void PvpScreenHost::ShowTurnsLeft(int32_t left) {
  // No space after the X here, unlike SpeedLabel: 12 turns left reads "X12".
  ui::SetLabelAt(owner_.PVPFieldObj.get(), "PC/Turn/TurnText", "X" + std::to_string(left));
}

void PvpScreenHost::ShowCurrentGirl(bool mine) {
  if (eng::Object* screen = owner_.PVPFieldObj.get()) {
    // The girl is read from the kernel, so the kernel must have moved on to the new one before
    // this is called.
    settingbase(*screen, mine ? "PC" : "Enemy", mine ? owner_.kernel().MyTeam : owner_.kernel().EnemyTeam);
  }
}

void PvpScreenHost::RosterEmpty(bool mine) { ShowEmptyRoster(mine); }

}  // namespace teambattle
