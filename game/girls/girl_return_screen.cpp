// Return to stones: the spent-material warning, the plain and the choice popup and the
// request; and the friendship return popup.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/events/running_events.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using K = GDM::girlskilltemplate_;
using F = playerinfo::ST_Inventory_memory;
using Sys = GDM::systemdataid;
using Col = GDM::systemdataTemplate_;
using Str = PlayerSlotKinds::ST_characterdata_string;
using combat_text::IntOr;
using owned_girls::Girl;
using owned_girls::Text;

// A goods kind, used to fetch an icon and a name. Slot 413 in the table below leads to the same
// kind.
constexpr int32_t kMemoryPiece = 242;

// Skill material slots and the goods kind each one is.
constexpr std::pair<int32_t, int32_t> kMaterialGoods[] = {{89, 4},   {154, 62}, {155, 63}, {165, 34}, {170, 67},
                                                          {166, 35}, {205, 37}, {281, 38}, {413, 242}};

// Slot 154 gives goods 62. A slot outside the table gives 0, which ReturnGirlMaterials takes as
// nothing to list.
int32_t GoodsOfSlot(int32_t slot) {
  for (const auto& [s, goods] : kMaterialGoods) {
    if (s == slot) return goods;
  }
  return 0;
}

// Girls may share one picture; an answer of "" or "0" means she uses her own id.
// OpenReturnGirlFriendShip also compares this text when it decides on a free return, so girls with
// one picture count as one there.
std::string PictureId(int32_t id) {
  const std::string same = CommonFunction::GetSameTextureGirlID(id);
  return same.empty() || same == "0" ? std::to_string(id) : same;
}

std::string Pieces(int64_t count) { return std::to_string(count) + Text("PB_TEXT_PIECES1"); }
std::string Pieces(int64_t low, int64_t high) {
  return std::to_string(low) + " ~ " + std::to_string(high) + Text("PB_TEXT_PIECES1");
}

// The picture may be a shared one, but the name comes from her own id, so two girls who look alike
// keep their own names.
void ShowGirl(eng::Object* popup, int32_t id) {
  ui::SetSpriteAt(popup, "GirlIcon", "Girl" + PictureId(id));
  ui::SetLabelAt(popup, "GirlIcon/GirlName", Util::GetGirlName(std::to_string(id)));
}

// A reward item: the memory piece's icon and name with its count.
void ShowPieces(eng::Object* popup, const std::string& item, std::string count) {
  ui::ShowAt(popup, item, true);
  eng::Object* obj = popup->find(item);
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_sprite_name(Util::GetGoodsIcon(kMemoryPiece));
  ui::SetLabelAt(popup, item + "/name", GDM::GetGoodsTypeTextData(kMemoryPiece, 6));
  ui::SetLabelAt(popup, item + "/ReturnObjNumb", std::move(count));
}

// A plain flag and not a counter: both the warning and the return popup switch it off, and a
// single switch on undoes them all.
void BackKey(bool enabled) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = enabled;
}

}  // namespace

// The choice lives with the running events, not in the popup, so it can still be read after the
// popup is destroyed. It is -1 for no choice; the popups here set 2 or 3.
int32_t& ProcessButtonGirlReturnPart::ChosenReturnReward() {
  return RunningEventsOf(*this).returnGirlSelectedReward;
}

// Adds up the goods spent on skills, one total per goods kind, in the order the kinds first
// appear. The text is a row of skill_count pieces: "501_3*" with a condition value of 2 for skill
// 501 adds 6 of that skill's goods.
ProcessButtonGirlReturnPart::SpentMaterials ProcessButtonGirlReturnPart::ReturnGirlMaterials(const std::string& skilldatas) {
  SpentMaterials spent;
  combat_text::ForEachPiece(skilldatas, '*', [&](std::string_view piece, int position) {
    // A return inside this function skips one piece only; the walk over the text goes on. Pieces
    // from the thirty-first on are ignored.
    if (position >= 30) return;
    const size_t bar = piece.find('_');
    if (bar == std::string_view::npos) return;
    const std::string_view skill = piece.substr(0, bar);
    if (skill.empty() || skill == "0") return;
    const int32_t id = IntOr(skill, 0);
    const std::string_view slot = GDM::girlskilltemplate(id, K::upgradetype);
    if (slot.empty() || slot == "0") return;
    // One factor is widened first, so the product is made in 64 bits and cannot overflow an
    // int32_t.
    const int64_t count = static_cast<int64_t>(IntOr(piece.substr(bar + 1), 0)) * IntOr(GDM::girlskilltemplate(id, K::conditionvalue), 0);
    const int32_t goods = GoodsOfSlot(IntOr(slot, 0));
    // A row with a count of 0 must not get in: it would make the list non-empty, and
    // GirlReturnToStone would then warn about materials that were not spent.
    if (count == 0 || goods == 0) return;
    // Several skills can use the same goods. The total is bound by reference, so adding to it
    // changes the list itself, and the return keeps a second row for the same kind from being
    // added.
    for (auto& [kind, total] : spent) {
      if (kind == goods) {
        total += count;
        return;
      }
    }
    spent.emplace_back(goods, count);
  });
  return spent;
}

// Works like tax bands: each part of the friendship is paid at the rate of the band it falls in.
// For 300 that is 180 at 1.0, 70 at 1.3 and 50 at 2.0, so 180 + 91 + 100 = 371. Zero or less gives
// 0.
int64_t ProcessButtonGirlReturnPart::FriendshipReturnAmount(int64_t f) {
  if (f <= 0) return 0;
  // Whole points per band; the 1.3 band truncates its own product.
  struct Band {
    int64_t from, to, rateTenths;
  };
  // Rates are in tenths, so 13 means 1.3. Bands must stay in rising order, each starting where the
  // last one ends: the loop stops at the first band not reached, and a gap would lose points.
  static constexpr Band kBands[] = {{0, 180, 10},      {180, 250, 13},     {250, 350, 20},   {350, 3500, 40},
                                    {3500, 3850, 100}, {3850, 4000, 200}, {4000, 4700, 330}, {4700, INT64_MAX, 10000}};
  int64_t amount = 0;
  for (const Band& band : kBands) {
    if (f <= band.from) break;
    const int64_t points = std::min(f, band.to) - band.from;
    // The product comes before the division. Dividing the rate first would turn 13 / 10 into 1 and
    // lose the extra 0.3; as written, 3 points in that band give 39 / 10 = 3.
    amount += points * band.rateTenths / 10;
  }
  return amount;
}

// First step of a return. A busy girl is refused, a level 5 girl with spent materials gets the
// warning, and any other goes straight to the plain popup.
void ProcessButtonGirlReturnPart::GirlReturnToStone(eng::ui::ObjectRef /*obj*/, int32_t girlIndex, std::string skilldatas,
                                                    int32_t level) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  // A girl in a team is refused as a studying girl is: the server would refuse her anyway.
  const char* refusal = player->IsStudyGirlInStudyRoom(girlIndex) ? "PB_TEXT_SHEISSTUDYING"
                        : player->IsGirlEquip(girlIndex)           ? "SVR_TEXT_0215"
                                                                   : nullptr;
  // Studying is tested before the team, so a girl who is in both gets the studying text.
  if (refusal != nullptr) {
    PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", "반환", Text(refusal), "main");
    return;
  }
  const SpentMaterials spent = ReturnGirlMaterials(skilldatas);
  // Both conditions must hold. A level 4 girl gets no warning however much was spent on her, nor
  // does a level 5 girl whose skills used no listed goods.
  if (level == 5 && !spent.empty()) return ShowReturnGirlWarningPopup(spent, girlIndex);
  ShowReturnGirlPopup(girlIndex, false);
}

void ProcessButtonGirlReturnPart::ShowReturnGirlWarningPopup(const SpentMaterials& returnGirlList, int32_t girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  BackKey(false);
  // The warning and the return popup share this one slot, so whatever it held is destroyed before
  // the slot is filled again.
  if (eng::Object* old = screens.messageBoxpopup.get()) old->destroy();
  screens.messageBoxpopup = core.GetPrefabs("Return/ReturnWarningPopup");
  eng::Object* popup = screens.messageBoxpopup.get();
  if (popup == nullptr) return;
  eng::Object* grid = popup->find("ReturnItemGrid");
  for (const auto& [goods, count] : returnGirlList) {
    eng::Object* item = core.GetPrefabsBase("Return/ReturnItem", grid, false);
    if (item == nullptr) continue;
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name(Util::GetGoodsIcon(goods));
    ui::ShowAt(item, "needlevel", false);
    ui::ShowAt(item, "ReturnObjNumb", true);
    ui::SetLabelAt(item, "ReturnObjNumb", Pieces(count));
    ui::SetLabelAt(item, "name", GDM::GetGoodsTypeTextData(goods, 6));
  }
  // The grid lays out the children it has when called, so this comes after the last item is added.
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(popup->find("BtnReturnNo"), "Onclick_close");
  // Yes opens the plain form, and ShowReturnGirlPopup destroys the warning through the shared
  // slot, so this button needs no close of its own.
  click.AddOnClickEvent(popup->find("BtnReturnYES"), "ShowReturnGirlPopup", girlIndex, false);
}

// One prefab serves two forms. With iReal false it is the plain form with a fixed reward; with
// true the player picks between two rewards. ConfirmReturnGirl leads from the first to the second
// for a girl above level 1.
void ProcessButtonGirlReturnPart::ShowReturnGirlPopup(int32_t girlIndex, bool iReal) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  BackKey(false);
  if (eng::Object* old = screens.messageBoxpopup.get()) old->destroy();
  screens.messageBoxpopup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Return/ReturnPopup");
  eng::Object* popup = screens.messageBoxpopup.get();
  // Cleared before the checks below, so a choice made for an earlier girl cannot be sent for this
  // one, even when the popup fails to open.
  ChosenReturnReward() = -1;
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  if (popup == nullptr || girl == nullptr) {
    if (girl == nullptr) eng::log_warning("return to stones: no owned girl {}", girlIndex);
    return;
  }
  const int32_t id = IntOr((*girl)[F::id], 0);
  const int64_t level = IntOr((*girl)[F::level], 1);
  const int32_t girlClass = IntOr(GDM::somegirlTemplate(id, G::girlClass), 0);
  // The five class rows follow one another, so class 3 is the first row plus 2. A class outside 1
  // to 5 uses the first row.
  const Sys row = girlClass >= 1 && girlClass <= 5
                      ? static_cast<Sys>(static_cast<int32_t>(Sys::returnGirlRewardCountClass_C) + girlClass - 1)
                      : Sys::returnGirlRewardCountClass_C;
  const auto value = [row](Col col) { return static_cast<int64_t>(IntOr(GDM::systemdataTemplate(row, col), 0)); };
  const int64_t v1 = value(Col::value1), v2 = value(Col::value2), v3 = value(Col::value3), v4 = value(Col::value4);
  ShowGirl(popup, id);
  // One figure when both ends agree, otherwise a range: 3 and 3 show 3, while 3 and 5 show "3 ~
  // 5". This amount does not grow with the girl's level.
  const std::string one = v3 == v4 ? Pieces(v3) : Pieces(v3, v4);
  if (!iReal) {
    // Nothing is picked in the plain form, so the reward is set for the player. Without it
    // ConfirmReturnGirl would find -1 and ask for a selection the form does not offer.
    ChosenReturnReward() = 2;
    for (const char* path : {"RememberStoneSelect1", "WarningText3"}) ui::ShowAt(popup, path, true);
    // At level 1 confirming this form sends the request at once. Above that the choice form
    // follows and shows this warning itself.
    ui::ShowAt(popup, "WarningText4", level == 1);
    ShowPieces(popup, "ReturnItem3", one);
  } else {
    for (const char* path : {"WarningText3", "WarningText4", "LegendStoneSelect", "RememberStoneSelect", "OR"}) {
      ui::ShowAt(popup, path, true);
    }
    ui::SetLabelAt(popup, "LegendStoneSelect/LegendStoneSelect1", Text("PB_TEXT_RETURNGIRLALL"));
    ShowPieces(popup, "ReturnItem1", v1 == v2 ? Pieces(level * v4) : Pieces(level * v3, level * v4));
    ShowPieces(popup, "ReturnItem2", one);
    auto& click = PartOf<ProcessButtonClickPart>(ui);
    // The argument is the reward number, not the item number: ReturnItem1 sends 3 and ReturnItem2
    // sends 2, and SelectReturnGirlReward tests for the same pair.
    click.AddOnClickEvent(popup->find("ReturnItem1"), "SelectReturnGirlReward", int32_t{3});
    click.AddOnClickEvent(popup->find("ReturnItem2"), "SelectReturnGirlReward", int32_t{2});
  }
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // iReal goes along so that ConfirmReturnGirl knows which of the two forms was confirmed.
  click.AddOnClickEvent(popup->find("BtnReturnPoint"), "ConfirmReturnGirl", girlIndex, iReal);
  click.AddOnClickEvent(popup->find("BtnReturnStone"), "Onclick_close");
}

// Marks the picked item and stores the choice; nothing is sent until the confirm button. With the
// popup gone the click is ignored and the stored choice stays.
void ProcessButtonGirlReturnPart::SelectReturnGirlReward(int32_t reward) {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).messageBoxpopup.get();
  if (popup == nullptr) return;
  const auto effect = [popup](const char* path, bool on) {
    eng::Object* fx = popup->try_find(path);
    auto* particle = fx != nullptr ? fx->get<eng::ui::ParticlePlayer>() : nullptr;
    if (particle == nullptr) return;
    if (on) {
      particle->play();
    } else {
      particle->stop();
    }
  };
  // Both effects are set on every pick, so changing from one reward to the other stops the first.
  effect("ReturnItem1/UseEffect/UseEffect", reward == 3);
  effect("ReturnItem2/UseEffect/UseEffect", reward == 2);
  ChosenReturnReward() = reward;
}

// For a level 3 girl the first confirm only opens the choice form, and the second sends the
// request. A level 1 girl's first confirm sends reward 2 straight away.
void ProcessButtonGirlReturnPart::ConfirmReturnGirl(int32_t girlIndex, bool iReal) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  const int64_t level = girl != nullptr ? IntOr((*girl)[F::level], 1) : 1;
  if (eng::Object* popup = screens.messageBoxpopup.get()) popup->destroy();
  // Every way out of the popup gives the back key back; the choice form takes it again.
  BackKey(true);
  // This has to come before the choice is tested: the plain form has already set 2, and opening
  // the choice form puts it back to -1 so that the player must really pick.
  if (!iReal && level > 1) return ShowReturnGirlPopup(girlIndex, true);
  // The popup is already destroyed here, so after this message the player has to start the return
  // again.
  if (ChosenReturnReward() < 0) {
    PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_SELECTITEM", "main");
    return;
  }
  // The reward goes first and the inventory index second, both as text.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::GirlReturnToStone,
                                                      std::to_string(ChosenReturnReward()), std::to_string(girlIndex), false);
}

// GirlIndex is her place in the inventory, and Index is the row of the friendship return table
// that gives the goods kind and the price.
void ProcessButtonGirlReturnPart::OpenReturnGirlFriendShip(std::string GirlIndex, std::string Index) {
  ProcessButton& ui = ControllerOf(*this);
  if (GirlIndex.empty() || GirlIndex == "0" || Index.empty()) return;
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get()) old->destroy();
  const playerinfo* player = Player();
  const playerinfo::MemoryRecord* girl = Girl(IntOr(GirlIndex, 0));
  if (player == nullptr || girl == nullptr) {
    eng::log_warning("friendship return: no owned girl {}", GirlIndex);
    return;
  }
  const int64_t friendship = IntOr((*girl)[F::skillfriendship], 0);
  const int64_t amount = FriendshipReturnAmount(friendship);
  // From 1 point up the amount is at least 1, so this turns away only a girl without friendship.
  if (amount < 1) {
    PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "GM_FAIL", "PB_TEXT_NOTRETURNFRIENDSHIP", "main");
    return;
  }
  PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Return/FriendlyReturnPopup");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get();
  if (popup == nullptr) return;
  const int32_t id = IntOr((*girl)[F::id], 0);
  const std::string picture = PictureId(id);
  ShowGirl(popup, id);
  using R = GDM::ReturnFriendShip_;
  const int32_t row = IntOr(Index, 0);
  ui::SetLabelAt(popup, "ReturnFriendlyCount", std::to_string(friendship) + " " + Text("PB_TEXT_TEMP1"));
  const std::string count = std::to_string(amount) + " " + Text("GM_VAL");
  ui::SetLabelAt(popup, "ReturnItemCount", count);
  ui::SetLabelAt(popup, "ReturnItem1/ReturnObjNumb", count);
  ui::SetLabelAt(popup, "ReturnItem1/name", GDM::GetGoodsTypeTextData(IntOr(GDM::ReturnFriendShip(row, R::ReturnType), 0), 6));

  // The offer's date is the server's, so a device clock set back cannot make it free.
  const int64_t serverNow = devicetime::Now() - PartOf<ProcessButtonCorePart>(ui).ServerTimeGap / eng::k_micros_per_second;
  bool free = serverNow < devicetime::FromCivil(2020, 1, 1);
  bool listed = false;
  // The player's text lists pictures parted by '*'. The walk cannot be stopped early, so a hit is
  // held with the or; a listed picture rules out a free return.
  combat_text::ForEachPiece(player->Data_string[Str::ReturnFriendShip], '*', [&](std::string_view p, int) { listed = listed || p == picture; });
  if (free && !listed) {
    bool match = false;
    bool seen = false;
    // The reward girls of VIP rows 5 to 7 say who is free. If row 5 is empty, any girl is; if row
    // 5 names another girl and row 6 is empty, the search ends with no match.
    for (int32_t vip = 5; vip <= 7; ++vip) {
      const std::string_view reward = GDM::vipTemplate(vip, GDM::vipTemplate_::rewardgirlid);
      if (reward.empty()) {
        match = !seen;
        break;
      }
      seen = true;
      if (reward == picture) {
        match = true;
        break;
      }
    }
    free = match;
  } else {
    free = false;
  }
  ui::ShowAt(popup, "BtnReturnPoint/FreeReturnPoint", free);
  // The price parts are shown exactly when the free mark is not, so the button never carries both.
  for (const char* path : {"BtnReturnPoint/ReturnPoint", "BtnReturnPoint/DiaNumb", "BtnReturnPoint/Dia"}) ui::ShowAt(popup, path, !free);
  if (!free) ui::SetLabelAt(popup, "BtnReturnPoint/DiaNumb", "x " + std::string(GDM::ReturnFriendShip(row, R::Price)));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // The request takes her template id, unlike the return to stones, which sends the inventory
  // index.
  click.AddOnClickEvent(popup->find("BtnReturnPoint"), "SendReturnFriendShip", std::to_string(id));
  click.AddOnClickEvent(popup->find("BtnReturnStone"), "DestroyGameObject", eng::ui::ObjectRef(popup), true);
}

void ProcessButtonGirlReturnPart::SendReturnFriendShip(std::string girlId) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::ReturnFriendShip, std::move(girlId), "", "", false);
  // The popup closes as soon as the request is handed over, without waiting for the reply.
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get()) popup->destroy();
}
