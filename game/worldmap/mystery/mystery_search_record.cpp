// The search result (kind 159): what a search found, with its rewards, share rules, warning
// marks and sounds, and the buttons to fight, open, ask for support or summon an act boss.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stage_info.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using RCol = GDM::MysteryDungeonKillRewardTemplate_;
using Sys = GDM::systemdataTemplate_;
using Int = playerinfo::ST_characterdata_int;

// Turns the reply to a search into what the player sees. The record's ST picks the path: "3"
// refills the battle's boss list, "2" changes one label on the open search screen, and "1" builds
// a new screen for the found monster. On that last path the monster's table row drives nearly
// everything: rewards, picture, share texts, warning colours, sounds and what the attack button
// does. The current stage decides whether summon buttons appear, and the goods the player holds
// decide which goods pay for them. SearchRewards turns the kill reward table into the ordered list
// the screen draws.
struct SummonSlots {
  int32_t stage;
  Int tickets, pieces;
};
// Only these stages offer a summon. The gaps between them are uneven (5, 5, 6, 6), so the stage
// has to be looked up and cannot be computed from a position in the list.
constexpr SummonSlots kSummons[] = {{5, Int::MysteryDungeonActBossTicket1, Int::MysteryDungeonActBossTicketPiece1},
                                    {10, Int::MysteryDungeonActBossTicket2, Int::MysteryDungeonActBossTicketPiece2},
                                    {15, Int::MysteryDungeonActBossTicket3, Int::MysteryDungeonActBossTicketPiece3},
                                    {21, Int::MysteryDungeonActBossTicket4, Int::MysteryDungeonActBossTicketPiece4},
                                    {27, Int::MysteryDungeonActBossTicket5, Int::MysteryDungeonActBossTicketPiece5}};

// The summon button at `path`: paid with tickets, else pieces, else its cover asks for pieces.
void SummonButton(ProcessButtonClickPart& click, eng::Object* screen, const std::string& path, Int tickets, Sys ticketCol,
                  Int pieces, Sys pieceCol) {
  eng::Object* button = ui::FindAt(screen, path);
  eng::Object* cover = ui::FindAt(screen, path + "/Cover");
  const std::string needTickets = SummonCondition(ticketCol), needPieces = SummonCondition(pieceCol);
  std::string payment;
  // Tickets are tried first. An empty condition counts as not payable, so an unset price does not
  // turn into a free summon. With 1 ticket or 10 pieces asked, a player holding 0 tickets and 12
  // pieces pays with pieces.
  if (!needTickets.empty() && Slot(Idx(tickets)) >= net::Int64Or(needTickets)) {
    payment = Util::GetGoodsID(Idx(tickets));
  } else if (!needPieces.empty() && Slot(Idx(pieces)) >= net::Int64Or(needPieces)) {
    payment = Util::GetGoodsID(Idx(pieces));
  }
  ui::SetActive(button, true);
  // An empty payment means neither goods suffice. The cover is then shown and takes the click in
  // place of the button, naming the pieces as the goods to use.
  if (!payment.empty()) {
    ui::SetActive(cover, false);
    click.AddOnClickEvent(button, "OnClickMysteryDungeonActBossInMain", payment);
  } else {
    ui::SetActive(cover, true);
    click.AddOnClickEvent(cover, "OnClickMysteryDungeonActBossInMain", Util::GetGoodsID(Idx(pieces)));
  }
}

}  // namespace

namespace mysterydungeon {

// Gathers the kill rewards of one or two monster kinds as (kind, value) pairs, highest reward kind
// first. Kinds in the list below keep each distinct value; for other kinds the first matching row
// wins. Rows (21, 5), (21, 7), (3, 100) and (3, 200) give (21, 7), (21, 5), (3, 100).
std::vector<std::pair<int32_t, std::string>> SearchRewards(std::string_view mainKind, std::string_view secondKind) {
  constexpr int32_t kValueKinds[] = {21, 23, 24, 237, 239, 243, 322};
  std::map<int32_t, std::string> byKind;
  const auto& table = GDM::MysteryDungeonKillRewardTemplate;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    // The first row with an empty index ends the table, so rows behind a gap are not read.
    if (table(row, RCol::index).empty()) break;
    const std::string_view group = table(row, RCol::monsterType);
    // The test for an empty second kind matters: without it, a monster with a single kind would
    // also collect rows whose monsterType cell is empty.
    if (group != mainKind && (secondKind.empty() || group != secondKind)) continue;
    const std::optional<int32_t> kind = net::ReadInt32(table(row, RCol::rewardType));
    if (!kind) continue;
    const std::string value(table(row, RCol::rewardValue));
    auto it = byKind.find(*kind);
    if (it == byKind.end()) {
      byKind.emplace(*kind, value);
    } else if (std::find(std::begin(kValueKinds), std::end(kValueKinds), *kind) != std::end(kValueKinds)) {
      // Values are joined with commas without looking for repeats; duplicates are dropped when the
      // text is split again below.
      it->second += "," + value;
    }
  }
  std::vector<std::pair<int32_t, std::string>> out;
  // The map is sorted by ascending kind, so walking it backwards gives the descending order.
  for (auto it = byKind.rbegin(); it != byKind.rend(); ++it) {
    if (it->second.find(',') == std::string::npos) {
      out.emplace_back(it->first, it->second);
      continue;
    }
    std::vector<std::string> values;
    for (std::string_view v : net::SplitView(it->second, ',')) {
      if (std::find(values.begin(), values.end(), v) == values.end()) values.emplace_back(v);
    }
    // Accessories are ordered by grade through their key. Other values are compared as text, so
    // after the reversal "9" comes before "10".
    if (it->first == 322) {
      std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
        return AccessoryOrderKey(net::Int64Or(a)) < AccessoryOrderKey(net::Int64Or(b));
      });
    } else {
      std::sort(values.begin(), values.end());
    }
    std::reverse(values.begin(), values.end());
    for (std::string& v : values) out.emplace_back(it->first, std::move(v));
  }
  return out;
}

}  // namespace mysterydungeon

// The goods id arrives as the click argument, which lets one handler serve tickets and pieces
// alike.
void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonActBossInMain(std::string goodstype) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::usegoods, std::move(goodstype), "MysteryDungeon", false);
}

// ST "3" is dealt with before the controller look-up because it concerns the battle and needs no
// page. The other cases end quietly when there is no controller. For "1" the record is checked
// completely before the old screen is touched, so a bad record leaves the open screen standing.
RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterSearchInfo(const DataRecord& record) {
  if (record.ST == "3") {
    if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure()) {
      // Clearing first makes the list hold this record's entries alone rather than adding them to
      // those of an earlier one.
      battle->monsterBossList.clear();
      for (std::string_view entry : net::SplitView(record.Data, '*')) battle->monsterBossList.emplace_back(entry);
    }
    return {};
  }
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  if (record.ST == "2") {
    const std::string args[] = {std::string(record.Data)};
    ui::SetLabelAt(screens.MysteryDungeonSearchObj.get(), "AddScore",
                   Util::FormatText(T("GM_TEXT_MYSTERYDUNGEON_SEARCHPOINT"), args));
    return {};
  }
  if (record.ST != "1") return replies::UnknownCase(record);
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  // Nine parts are required because f[8] is the last one read. Of these, f[0], f[1], f[5] and f[8]
  // are used: f[1] is the monster's table row, the others are handed on to the buttons.
  if (f.size() < 9) return replies::TooFewParts("the found monster", f.size(), 9);
  const std::optional<int32_t> id = net::ReadInt32(f[1]);
  // A number below 1 or a row with an empty index is refused here, since each later cell is read
  // from this row without another check.
  if (!id || *id < 1 || GDM::MysteryDungeonMonsterTemplate(*id, MCol::index).empty()) {
    return RecordResult::Fail("the found monster is no table row");
  }
  auto cell = [&](MCol col) { return std::string(GDM::MysteryDungeonMonsterTemplate(*id, col)); };
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  auto& dungeon = PartOf<ProcessButtonMysteryActionsPart>(*ui);
  // Each find gets a fresh prefab, so the handlers bound below go onto new buttons and nothing
  // from the previous monster stays visible.
  if (eng::Object* old = screens.MysteryDungeonSearchObj.get()) old->destroy();
  screens.MysteryDungeonSearchObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("MysteryDungeon/MysteryDungeonSearch");
  eng::Object* screen = screens.MysteryDungeonSearchObj.get();
  if (screen == nullptr) return RecordResult::EndedEarly();

  const int32_t current = ReadAct(StoredActInfo()).currentStage;
  const SummonSlots* summon = nullptr;
  // The pointer stays null when the current stage is not in the list, and then both summon buttons
  // are hidden.
  for (const SummonSlots& s : kSummons) {
    if (s.stage == current) summon = &s;
  }
  if (summon == nullptr) {
    ui::ShowAt(screen, "MonsterScreen/BtnSummonBoss", false);
    ui::ShowAt(screen, "MonsterScreen/BtnSummonBoss1", false);
  } else {
    SummonButton(click, screen, "MonsterScreen/BtnSummonBoss", summon->tickets, Sys::value1, summon->pieces, Sys::value2);
    // Stage 27 is the one with a second summon, paid with its own tickets and pieces and priced by
    // its own two columns.
    if (summon->stage == 27) {
      SummonButton(click, screen, "MonsterScreen/BtnSummonBoss1", Int::MysteryDungeonActBossTicket_cheif, Sys::value3,
                   Int::MysteryDungeonActBossTicketPiece_cheif, Sys::value4);
    } else {
      ui::ShowAt(screen, "MonsterScreen/BtnSummonBoss1", false);
    }
  }
  ui::SetLabelAt(screen, "MonsterScreen/BtnChange/SummonBoss", std::to_string(Slot(Idx(Int::mysterydungeon_girlAttackReset))));

  const std::string type = cell(MCol::MonsterType);
  // "3#7" gives main kind "3" and second kind "7". Without a '#' the position is npos, so substr
  // takes the whole text and the second kind stays empty.
  const size_t hash = type.find('#');
  const std::string mainKind = type.substr(0, hash);
  const std::string secondKind = hash == std::string::npos ? "" : type.substr(hash + 1);
  eng::Object* grid = ui::FindAt(screen, "RewardList/RewardListScrollView/Grid");
  girl_screens::ClearGrid(grid);
  GameManager& game = ControllerOf(*this);
  for (const auto& [kind, value] : SearchRewards(mainKind, secondKind)) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("MysteryDungeon/MysteryDungeonReward_Item", grid, false);
    if (item == nullptr) continue;
    eng::Object* need = ui::FindAt(item, "needlevel");
    ui::SetActive(need, false);
    PartOf<GameManagerRewardPart>(game).GetTypeRewardOnlyGoodsName(std::to_string(kind), value, item,
                                                                   ui::FindAt(item, "RewardName"), item, need);
  }
  // The grid is laid out once, after the loop has added its items.
  girl_screens::Reposition(grid);

  const std::string name = GDM::GetMysteryDungeonMonsterTextData(*id, Idx(MCol::MonsterName));
  ui::SetLabelAt(screen, "MonsterScreen/MonsterName", name);
  if (auto* picture = At<eng::ui::Texture>(screen, "MonsterScreen/Monster")) {
    const std::string image = cell(MCol::MonsterImg);
    // Stays empty when the cell is empty, is no content key or has no loadable texture. The empty
    // name is still set, so the prefab's own picture is not left standing for the wrong monster.
    std::string shown;
    if (!image.empty() && ui::IsContentKey(image, "the found monster's picture")) {
      const AssetRef asset = ResourceLoader::Load_MysteryMonster(image);
      if (const auto tex = asset != nullptr ? asset->texture() : nullptr) shown = tex->name;
    }
    picture->set_texture_name(std::move(shown));
  }
  eng::Object* withdraw = ui::FindAt(screen, "Btnwithdraw");
  click.AddOnClickEvent(withdraw, "OnClickMysteryDungeonWithDraw");
  click.AddOnClickEvent(ui::FindAt(screen, "BtnBack"), "OnClickMysteryDungeonWithDraw");
  click.AddOnClickEvent(ui::FindAt(screen, "BtnExplain"), "OnClickMysteryRuleSearch");
  // The back key points at the withdraw button, and BtnBack is bound to the same handler, so each
  // of these ways out of the screen withdraws from the find.
  BackKeyManager::SetBackKeyAction(withdraw);
  ui::SetLabelAt(screen, "FindText", T(cell(MCol::MonsterTypeText)) + T("GM_MYSTERY_DISCOVERY1"));
  ui::SetLabelAt(screen, "BgNormal/NameTitle/LabelMysteryTitle", name);

  const std::string index(f[0]);
  eng::Object* attack = ui::FindAt(screen, "BtnAttack");
  // Main kind "2" is opened instead of fought: the attack button gets another text and handler,
  // and the share, warning and siren steps of the other branch do not run.
  if (mainKind == "2") {
    ui::SetLabelAt(screen, "BtnAttack/BtnAttackText", T("GM_MYSTERY_OPEN"));
    click.AddOnClickEvent(attack, "OnClickMysteryDungeonTreasureOpen", index, std::to_string(*id));
    ui::SetLabelAt(screen, "MonsterScreen/MonsterName/Label", name);
    ui::ShowAt(screen, "MonsterScreen/MonsterName/Label", false);
    ui::ShowAt(screen, "MonsterScreen/TalkBox", false);
    ui::ShowAt(screen, "MonsterScreen/TicTok", false);
  } else {
    const std::string sharable = cell(MCol::MonsterSharable);
    const std::string color = cell(MCol::MonsterTextColor);
    const std::string args[] = {color, name};
    // "0" and "2" both turn the help button off and grey it; "2" also shows a line of text about
    // sharing. Any other value leaves the button usable and shows the type text beside the name.
    if (sharable != "0" && sharable != "2") {
      ui::ShowAt(screen, "MonsterScreen/MonsterName/Label", true);
      ui::SetLabelAt(screen, "MonsterScreen/MonsterName/Label", cell(MCol::MonsterTypeText));
    } else {
      if (sharable == "2") {
        ui::ShowAt(screen, "MonsterScreen/Monster/ShareText", true);
        ui::ShowAt(screen, "MonsterScreen/Monster/ShareText/firstLine", true);
        ui::SetLabelAt(screen, "MonsterScreen/Monster/ShareText/firstLine",
                       Util::FormatText(T("PB_TEXT_MYSTERY_SEARCH_SHAREDIFF_MONSTER"), args));
      }
      eng::Object* help = ui::FindAt(screen, "Btnhelp");
      if (auto* button = help != nullptr ? help->get<eng::ui::Button>() : nullptr) button->set_enabled(false);
      if (auto* sprite = help != nullptr ? help->get<eng::ui::Sprite>() : nullptr) sprite->set_sprite_name("TabUniquegray");
      Tint(screen, "Btnhelp/icon", utilcolor::Rgb(200, 200, 200));
      Tint(screen, "Btnhelp/BtnhelpText", utilcolor::Rgb(200, 200, 200));
      ui::ShowAt(screen, "MonsterScreen/MonsterName/Label", false);
    }
    // Tested apart from the sharable cell, so the second line can appear with or without the
    // first.
    if (cell(MCol::RewardShare) == "4") {
      ui::ShowAt(screen, "MonsterScreen/Monster/ShareText/secondLine", true);
      ui::SetLabelAt(screen, "MonsterScreen/Monster/ShareText/secondLine",
                     Util::FormatText(T("PB_TEXT_MYSTERY_SEARCH_SHAREDIFF_MONSTER_SECOND"), args));
    }
    const std::string bossType = cell(MCol::BossType);
    // Type "1" plays a siren over the current music, while "2" and "3" switch the music as well.
    // Other types make no sound here.
    if (bossType == "1") {
      SoundManager::Instance().Play(SoundType::SIREN01);
    } else if (bossType == "2" || bossType == "3") {
      SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonBoss);
      SoundManager::Instance().Play(SoundType::SIREN02);
    }
    const std::string effect = cell(MCol::BossEffect);
    if (effect == "2" || effect == "1") {
      // Effect "1" takes the rare colour whatever the boss type is. Effect "2" depends on it: boss
      // type "3" gets Rgb(0, 153, 255), the rest the boss colour. The extra fx object is shown for
      // "2" only.
      const eng::ui::Color warning = effect == "1"   ? Util::GetRareMonsterColor()
                                     : bossType == "3" ? utilcolor::Rgb(0, 153, 255)
                                                       : Util::GetBossMonsterColor();
      Tint(screen, "MonsterScreen/Monster/Boss/Warning", warning);
      ui::ShowAt(screen, "MonsterScreen/Monster/Boss", true);
      ui::ShowAt(screen, "MonsterScreen/Monster/Boss/fx", effect == "2");
    } else {
      ui::ShowAt(screen, "MonsterScreen/Monster/Boss", false);
      ui::ShowAt(screen, "MonsterScreen/Monster/Boss/fx", false);
    }
    // The first argument is joined with '#': f[0] "12", row 7 and f[5] "3" become "12#7#3". The
    // last part of the record goes along as a separate argument.
    click.AddOnClickEvent(attack, "OnClickMysteryDungeonStart", index + "#" + std::to_string(*id) + "#" + std::string(f[5]),
                          std::string(f[8]));
  }
  // The flag is raised before the routine is started, so the routine cannot begin while it is
  // still down.
  dungeon.playEffectSoundStoneDrag01 = true;
  AsBehaviour(*ui).start_routine(dungeon.delayedPlaySound(SoundType::StoneDrag01, 1.8f));
  click.AddOnClickEvent(ui::FindAt(screen, "Btnhelp"), "OnClickMysteryDungeonRequestSupport", index);
  return {};
}
