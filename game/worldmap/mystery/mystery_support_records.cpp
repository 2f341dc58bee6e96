// The support window's two tabs: live monsters (kind 160) and killed ones (kind 162).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using Int = playerinfo::ST_characterdata_int;

// The handle is reset even when its object is already gone, so later tests of the handle see it as
// empty and build a new window.
void Destroy(eng::Handle<eng::Object>& obj) {
  if (eng::Object* o = obj.get()) o->destroy();
  obj.reset();
}

// Both tabs share this one window and its grid. Opening either closes the search screen; the live
// list also closes the fight screen, while the killed list leaves that open.
eng::Object* Window(ProcessButton& ui, bool fightToo) {
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(s.MysteryDungeonSearchObj);
  if (!s.MysteryDungeonSingularityObj) {
    s.MysteryDungeonSingularityObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("MysteryDungeon/MysteryDungeonSingularity");
  }
  if (fightToo) Destroy(s.MysteryDungeonPVEObj);
  return s.MysteryDungeonSingularityObj.get();
}

// Marks the chosen tab red and gives a click handler to the other tab only. The coin count is
// written just for the live tab.
void Header(ProcessButton& ui, eng::Object* window, bool killTab) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  ui::SetSpriteAt(window, "Tabcurrently", killTab ? "BtnCubeDarkgray1" : "BtnCubeRed1");
  ui::SetSpriteAt(window, "TabKill", killTab ? "BtnCubeRed1" : "BtnCubeDarkgray1");
  if (killTab) {
    click.AddOnClickEvent(ui::FindAt(window, "Tabcurrently"), "OnClickMonsterList");
  } else {
    ui::SetLabelAt(window, "FloorCoin/FloorCoinScore", std::to_string(Slot(Idx(Int::MysteryDungeonStageCoin))));
    click.AddOnClickEvent(ui::FindAt(window, "TabKill"), "OnClickMonsterSigularityList");
  }
  eng::Object* back = ui::FindAt(window, "BtnBack");
  click.AddOnClickEvent(back, "OnClickCloseToMysteryMainPage", eng::ui::ObjectRef(window));
  // The device's back key is bound to the same button, so both ways of leaving run the same close
  // handler.
  BackKeyManager::SetBackKeyAction(back);
}

// One entry's fields, checked: twelve fields, a monster row, a stage row and numeric HP.
struct Entry {
  // Views into the record's text, so an entry must not outlive the record. Fields: 0 index, 1
  // monster row, 2 maximum HP, 3 HP, 4 and 6 the finder's server and name, 7 and 9 the killer's
  // server and name, 10 the guild emblem, 11 the stage row. Field 5 is passed on unread when a
  // fight starts.
  std::vector<std::string_view> f;
  int32_t monster = 0;
  int32_t stage = 0;
  int64_t maxHp = 0, hp = 0;
  // Inside Entry this hides the stage table's Cell; the functions outside it that call plain Cell
  // read the stage table.
  std::string Cell(MCol col) const { return std::string(GDM::MysteryDungeonMonsterTemplate(monster, col)); }
  std::string Name() const { return GDM::GetMysteryDungeonMonsterTextData(monster, Idx(MCol::MonsterName)); }
  bool Chest() const {
    const std::string type = Cell(MCol::MonsterType);
    // Only the part before the first '#' counts: "2#7" and "2" are chests, "21#7" is not. Without
    // a '#' the whole text is compared.
    return type.substr(0, type.find('#')) == "2";
  }
};

// Checks everything the item builders rely on, so they can index fields up to 11 and read the
// monster and stage rows without testing again. One bad value gives no entry, and the calling
// record then fails.
std::optional<Entry> Read(std::string_view text) {
  Entry e;
  e.f = net::SplitView(text, '#');
  if (e.f.size() < 12) return std::nullopt;
  const std::optional<int32_t> monster = net::ReadInt32(e.f[1]);
  const std::optional<int32_t> stage = net::ReadInt32(e.f[11]);
  const std::optional<int64_t> maxHp = net::ReadInt64(e.f[2]), hp = net::ReadInt64(e.f[3]);
  // Monster row 0 is refused as well as negative ones; a row with an empty index counts as not
  // existing.
  if (!monster || *monster < 1 || GDM::MysteryDungeonMonsterTemplate(*monster, MCol::index).empty()) return std::nullopt;
  // The stage needs no range test of its own because Cell gives empty text outside the table.
  if (!stage || Cell(*stage, StageCol::index).empty() || !maxHp || !hp) return std::nullopt;
  e.monster = *monster;
  e.stage = *stage;
  e.maxHp = *maxHp;
  e.hp = *hp;
  return e;
}

void StageText(eng::Object* item, const Entry& e) {
  const std::string args[] = {std::string(Cell(e.stage, StageCol::Act)), std::string(Cell(e.stage, StageCol::Stage))};
  ui::SetLabelAt(item, "Act/ActText", Util::FormatText(T("BTF_MYSTERY_CUR_STAGE"), args));
}

// The label shows current over maximum HP and both bars get the same share: 250 of 1,000 fills
// them to 0.25.
void Hp(eng::Object* item, const Entry& e) {
  ui::SetLabelAt(item, "HP/Label", ProcessButtonHelpersPart::GetOverNumString(e.hp, 0, "N0") + "/" +
                                       ProcessButtonHelpersPart::GetOverNumString(e.maxHp, 0, "N0"));
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  const float fill = e.maxHp > 0 ? static_cast<float>(e.hp) / static_cast<float>(e.maxHp) : 0.0f;
  for (const char* bar : {"HP/Gage", "HP/Gage2"}) {
    if (auto* p = At<eng::ui::ProgressBar>(item, bar)) p->set_value(fill);
  }
}

// Switches off the support button and greys its text. The caller chooses sprite and text, since
// "cannot be shared" and "already shared" look different.
void Disable(eng::Object* item, const char* sprite, const std::string& text) {
  eng::Object* support = ui::FindAt(item, "BtnSupport");
  if (auto* button = support != nullptr ? support->get<eng::ui::Button>() : nullptr) button->set_enabled(false);
  if (auto* s = support != nullptr ? support->get<eng::ui::Sprite>() : nullptr) s->set_sprite_name(sprite);
  ui::SetLabelAt(item, "BtnSupport/BtnAttackText", text);
  Tint(item, "BtnSupport/BtnAttackText", utilcolor::Rgb(200, 200, 200));
}

// A live monster of the player's own (`own`) or shared by others.
void LiveItem(ProcessButton& ui, eng::Object* grid, const Entry& e, bool own) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/MDSupportList_Item", grid, false);
  if (item == nullptr) return;
  const std::string index(e.f[0]);
  Hp(item, e);
  StageText(item, e);
  ui::SetLabelAt(item, "FindText", e.Name());
  ui::SetLabelAt(item, "FindName", ui::EscapeMarkup(e.f[6]));
  ui::SetLabelAt(item, "FindNameServer", T("BTF_TEXT_CITYNUMBER") + std::string(e.f[4]));
  eng::Object* attack = ui::FindAt(item, "BtnAttack");
  // A chest has no fight, so its button sends only the index and the monster row to the treasure
  // handler.
  if (e.Chest()) {
    ui::ShowAt(item, "HP", false);
    ui::ShowAt(item, "BoxLabel", true);
    ui::SetLabelAt(item, "BoxLabel", own ? T("GM_TEXT_MD_MONSTERLIST_OWN") + e.Name() : e.Name());
    ui::SetLabelAt(item, "BtnAttack/BtnAttackText", T("GM_MYSTERY_OPEN"));
    click.AddOnClickEvent(attack, "OnClickMysteryDungeonTreasureOpen", index, std::to_string(e.monster));
    if (own) {
      if (auto* portrait = At<eng::ui::Sprite>(item, "MonsterPortrait")) portrait->set_atlas("main");
    }
  } else {
    // The fight handler takes two texts: index, monster row and field 5 joined by '#', then the
    // stage. Index 17, monster 4, field 5 "9" and stage 12 give "17#4#9" and "12".
    click.AddOnClickEvent(attack, "OnClickMysteryDungeonStart",
                          index + "#" + std::to_string(e.monster) + "#" + std::string(e.f[5]), std::string(e.f[11]));
  }
  ui::SetSpriteAt(item, "MonsterPortrait", e.Cell(MCol::MonsterSprite));
  const int32_t bossType = net::Int32Or(e.Cell(MCol::BossType));
  if (own) {
    if (!e.Chest()) {
      // A sharable value below 1, or one that is no number, means help cannot be requested for
      // this monster.
      if (net::Int32Or(e.Cell(MCol::MonsterSharable)) < 1) {
        Disable(item, "TabUniquegray", T("GM_TEXT_MD_DISABLE_SUPPORT"));
      } else {
        ui::SetLabelAt(item, "BtnSupport/BtnAttackText", T("GM_TEXT_MD_ABLE_SUPPORT"));
      }
      ui::ShowAt(item, "BossGlow", bossType >= 2);
    }
    // Attached for every own row; where Disable ran above, the button itself is switched off.
    click.AddOnClickEvent(ui::FindAt(item, "BtnSupport"), "OnClickMysteryDungeonRequestSupport", index);
    // The rest is for monsters shared by others.
    return;
  }
  Disable(item, "btnGray48", T("GM_MYSTERY_SHARING"));
  ui::SetLabelAt(item, "FindUserText", T("PB_TEXT_MYSTERYDUNGEONSEARCHER"));
  // Boss type 3 was summoned rather than found, so the label set just before is replaced and the
  // glow is turned blue. Types 2 and 3 both glow.
  if (bossType == 3) {
    ui::SetLabelAt(item, "FindUserText", T("PB_TEXT_ACTBOSSSUMMONER"));
    Tint(item, "BossGlow", utilcolor::Rgb(0, 122, 255));
  }
  ui::ShowAt(item, "BossGlow", bossType == 2 || bossType == 3);
}

// Fills one row of the killed tab with finder, killer and the emblem. False means the emblem has
// more than four layers, which fails the whole record; an item that could not be made is passed
// over as true.
bool KillItem(ProcessButton& ui, eng::Object* grid, const Entry& e) {
  eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/MDKillList_Item", grid, false);
  if (item == nullptr) return true;
  ui::SetSpriteAt(item, "MonsterPortrait", e.Cell(MCol::MonsterSprite));
  ui::SetLabelAt(item, "FindText", e.Name());
  ui::SetLabelAt(item, "FindServerName", T("BTF_TEXT_CITYNUMBER") + std::string(e.f[4]));
  ui::SetLabelAt(item, "FindName", ui::EscapeMarkup(e.f[6]));
  ui::SetLabelAt(item, "KillServerName", T("BTF_TEXT_CITYNUMBER") + std::string(e.f[7]));
  ui::SetLabelAt(item, "KillName", ui::EscapeMarkup(e.f[9]));
  ui::ShowAt(item, "BtnAttack", false);
  StageText(item, e);
  ui::SetLabelAt(item, "FindUserText",
                 T(e.Cell(MCol::BossType) == "3" ? "PB_TEXT_ACTBOSSSUMMONER" : "PB_TEXT_MYSTERYDUNGEONSEARCHER"));
  const std::string_view emblem = e.f[10];
  const std::vector<std::string_view> layers = net::SplitView(emblem, '&');
  // Tested after the labels are set, so the refused row already stands in the grid.
  if (layers.size() > 4) return false;
  // Shorter texts or a single layer count as no emblem, and the emblem object is left as the
  // prefab has it. "12&34" has five characters and two layers, so it is shown with layers 0 and 1.
  if (emblem.size() >= 5 && layers.size() >= 2) {
    eng::Object* shown = ui::FindAt(item, "GuildEmblem");
    ui::SetActive(shown, true);
    for (size_t i = 0; i < layers.size(); ++i) {
      PartOf<ProcessButtonGuildEmblemLookPart>(ui).GuildEmblemUpdate(eng::ui::ObjectRef(shown), std::to_string(i), std::string(layers[i]));
    }
  }
  return true;
}

}  // namespace

// Each record first makes sure the window exists, then ST picks the step: "0" sets up the header,
// "1" replaces the rows with the player's own monsters, "2" adds the shared ones, "3" lays the
// grid out. "2" does not clear, so it has to follow "1" or it adds to whatever the grid holds.
RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterList(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* window = Window(*ui, true);
  eng::Object* grid = ui::FindAt(window, "SingularityScrollView/Grid");
  if (grid == nullptr) return RecordResult::EndedEarly();
  const std::string_view st = record.ST, data = record.Data;
  if (st == "0") {
    Header(*ui, window, false);
  } else if (st == "1") {
    // Cleared before the test for empty data, so an empty list also removes old rows, including
    // those of the other tab.
    girl_screens::ClearGrid(grid);
    if (data.empty() || data == "0") return {};
    for (std::string_view text : net::SplitView(data, '*')) {
      // Blank or "0" pieces are skipped among the player's own monsters; in the shared list below
      // the same piece has too few fields and fails the record.
      if (text.empty() || text == "0") continue;
      const std::optional<Entry> e = Read(text);
      if (!e) return RecordResult::Fail("a monster of the list");
      LiveItem(*ui, grid, *e, true);
    }
  } else if (st == "2") {
    if (data.empty() || data == "0") return {};
    for (std::string_view text : net::SplitView(data, '*')) {
      const std::optional<Entry> e = Read(text);
      if (!e) return RecordResult::Fail("a shared monster of the list");
      LiveItem(*ui, grid, *e, false);
    }
  } else if (st == "3") {
    girl_screens::Reposition(grid);
  }
  return {};
}

// Same steps as the live list, but "1" and "2" both carry killed monsters and differ in two
// points: "1" starts the list afresh and skips blank pieces, "2" appends and fails on them.
RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterSigularityList(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* window = Window(*ui, false);
  eng::Object* grid = ui::FindAt(window, "SingularityScrollView/Grid");
  if (grid == nullptr) return RecordResult::EndedEarly();
  const std::string_view st = record.ST, data = record.Data;
  if (st == "0") {
    Header(*ui, window, true);
  } else if (st == "1" || st == "2") {
    if (st == "1") girl_screens::ClearGrid(grid);
    if (data.empty() || data == "0") return {};
    for (std::string_view text : net::SplitView(data, '*')) {
      if (st == "1" && (text.empty() || text == "0")) continue;
      const std::optional<Entry> e = Read(text);
      // Rows already added stay when a later entry fails; the remaining ones are not read.
      if (!e || !KillItem(*ui, grid, *e)) return RecordResult::Fail("a killed monster of the list");
    }
  } else if (st == "3") {
    girl_screens::Reposition(grid);
  }
  return {};
}
