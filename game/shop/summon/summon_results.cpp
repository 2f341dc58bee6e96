// The purchase request with its buy types, and the staged reveal of a ten-pull's eleven
// cards in the girl or accessory window. The server draws; the cards show its reply.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;
// Reward kinds with their own drawing or detail popup. Any other kind is treated as plain goods.
constexpr int32_t kItem = 21, kGirl = 23, kAdventureKey = 12, kAccessory = 322;

// Colours the border inside the item icon by grade. An unreadable grade counts as 0, and a card
// without that border is left as it is.
void SetBorder(eng::Object* card, std::string_view grade) {
  if (auto* border = card->find<eng::ui::Sprite>("ItemIcon/ClassBorder")) {
    border->set_color(Util::Getitemcolorbygrade(net::Int32Or(grade, 0)));
  }
}

// One drawn reward, its three fields still as text: "23*57*4" is kind 23, value 57 and effect code
// 4. All three are empty for a missing or damaged entry.
struct Entry {
  std::string kind, value, effect;
};

// Entry j of the drawn list, empty past its end. An entry whose reward kind or value is no number
// is a damaged reply: it is named and its card is drawn as a missing one is.
Entry EntryAt(const std::vector<std::string_view>& entries, size_t j) {
  // A short list is no error here: the caller still makes the card, and this gives it empty
  // fields.
  if (j >= entries.size()) return {};
  const std::string_view text = entries[j];
  Entry entry{Util::getdataparse(text, 0, '*'), Util::getdataparse(text, 1, '*'), Util::getdataparse(text, 2, '*')};
  // Both fields must read as numbers, since the picture, the name and the detail popup are looked
  // up with them. The effect code is not tested here; EffectChild turns away an unknown one.
  if (!net::ReadInt32(entry.kind) || !net::ReadInt32(entry.value)) {
    // The log line carries the request, the index and at most 60 characters of the entry, so a
    // long damaged reply does not flood the log.
    eng::log_warning("summon results (the reply to {}, header field 3): entry {} \"{}\" has no reward kind and "
                     "value; its card is left empty",
                     NetworkManager::ApplyingRequestName(), j, text.substr(0, 60));
    return {};
  }
  return entry;
}

}  // namespace

namespace summon {

std::string_view EffectChild(std::string_view code) {
  // The order is the meaning: code "1" is the first child and "6" the last. Code "4" gives index
  // 3, which is "ClassTier3_1".
  static constexpr std::string_view kChildren[] = {"ClassUp5",     "ClassUp6",     "ClassUp7",
                                                   "ClassTier3_1", "ClassTier3_2", "ClassTier3_3"};
  // The length is tested first, so an empty code never reaches code[0]. The range test keeps the
  // index within the six names.
  if (code.size() != 1 || code[0] < '1' || code[0] > '6') return {};
  return kChildren[code[0] - '1'];
}

}  // namespace summon

// Sends the buy type and the item id joined by a comma. Nothing is taken or shown here; the
// results are drawn by updategacha10 and its accessory counterpart.
void ProcessButtonSummonPart::buyitem(int32_t buytype, std::string itemid) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_buyitem, std::to_string(buytype) + "," + itemid);
}

// Switches an effect on and never off. That suits the result cards, which are made anew for each
// draw.
void ProcessButtonSummonPart::SetShowEffect(eng::Object* items, std::string showEffect) {
  const std::string_view child = summon::EffectChild(showEffect);
  if (items == nullptr || child.empty()) return;
  ui::ShowAt(items, child, true);
}

// Fills one result card by reward kind: picture, label, border colour and effect.
// AccessoryGachaFlag changes only how plain goods are labelled.
void ProcessButtonSummonPart::SetGachaItem(eng::Object* items, std::string rewardType, std::string rewardValue,
                                         std::string showEffect, bool AccessoryGachaFlag) {
  if (items == nullptr) return;
  const int32_t kind = net::Int32Or(rewardType, -1);
  const int32_t value = net::Int32Or(rewardValue, 0);
  // Shows one of the three icon children and hides the other two, so that a card never displays
  // two kinds of reward at once.
  const auto only = [&](std::string_view shown) {
    for (const char* icon : {"ItemIcon", "GoodsIcon", "GirlIcon"}) ui::ShowAt(items, icon, shown == icon);
  };
  std::string_view icon;
  if (kind == kItem) {
    only(icon = "ItemIcon");
    ui::SetSpriteAt(items, "ItemIcon", std::string(GDM::itemTemplate(value, GDM::itemTemplate_::profile_src)));
    SetBorder(items, GDM::itemTemplate(value, GDM::itemTemplate_::grade));
  } else if (kind == kAccessory) {
    only("GoodsIcon");
    // The game manager draws the accessory's picture into the goods icon. Without a manager the
    // name, effect and border below are still set.
    if (GameManager* game = LiveGameManager()) {
      PartOf<GameManagerRewardPart>(*game).SetSpriteAndNameForReactionReward(
          rewardType, rewardValue, items->find("GoodsIcon"), nullptr, nullptr, false, UI::none);
    }
    ui::SetLabelAt(items, "GoodsIcon/GoodsCount",
                   GDM::GetAccessoryTemplateTextData(value, Idx(GDM::AccessoryTemplate_::name)));
    SetShowEffect(items, showEffect);
    SetBorder(items, GDM::AccessoryTemplate(value, GDM::AccessoryTemplate_::grade));
    // This branch has already switched on its icon and effect and leaves icon empty, so it must
    // not run on into the shared end of the method.
    return;
  } else if (kind == kGirl) {
    only(icon = "GirlIcon");
    ui::SetSpriteAt(items, "GirlIcon", "Girl" + rewardValue);
  } else {
    only(icon = "GoodsIcon");
    // The adventure key has a fixed sprite name; the icon of other goods is looked up by kind.
    ui::SetSpriteAt(items, "GoodsIcon", kind == kAdventureKey ? std::string("KeySlot") : Util::GetGoodsIcon(kind));
    std::string count = rewardValue;
    // In the girl window the label is the bare amount. In the accessory window it is the goods'
    // name, followed by the amount and its unit text unless the amount is 1: value 5 adds " 5" and
    // the unit, value 1 adds nothing.
    if (AccessoryGachaFlag) {
      count = PartOf<ProcessButtonContentPart>(ControllerOf(*this)).rewardtypegoods(rewardType);
      if (value != 1) count += " " + rewardValue + TextManager::Instance().GetString("GM_VAL");
    }
    ui::SetLabelAt(items, "GoodsIcon/GoodsCount", count);
  }
  SetShowEffect(items, showEffect);
  ui::ShowAt(items, icon, true);
}

// Shows a card after a delay. The routine holds a reference and asks for the object only after the
// wait, because the window may have been closed or redrawn and the card destroyed meanwhile.
eng::Routine ProcessButtonSummonPart::delaysetactive(eng::ui::ObjectRef obj, bool /*flag*/, float time) {
  co_await eng::seconds(time);
  if (eng::Object* shown = obj.get()) shown->set_active(true);
}

// Draws the eleven cards of a ten-pull: ten in Grid and the last in Grid2. All cards are created
// and filled at once but hidden, and one delayed routine per card brings them out in turn.
void ProcessButtonSummonPart::DrawGachaResults(std::string_view window, std::string_view card, const std::string& items,
                                             bool accessory) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) return;
  // The entries are views into items, so they hold only while this call runs. What a card keeps
  // for later is taken from Entry's own strings.
  const std::vector<std::string_view> entries = net::SplitView(items, '#');
  // The client reads entries 0 to 10; a shorter list leaves the missing cards unset.
  if (entries.size() < 11) {
    eng::log_warning("summon results (the reply to {}, header field 3): {} entries, 11 expected",
                     NetworkManager::ApplyingRequestName(), entries.size());
  }
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  const auto draw = [&](eng::Object* grid, size_t j, float delay) {
    eng::Object* made = core.GetPrefabsBase(card, grid, true);
    if (made == nullptr) return;
    const Entry e = EntryAt(entries, j);
    SetGachaItem(made, e.kind, e.value, e.effect, accessory);
    // Hidden only after it is filled, and before its routine starts, so that the card first
    // appears complete.
    made->set_active(false);
    AsBehaviour(self).start_routine(delaysetactive(eng::ui::ObjectRef(made), false, delay));
    // Removes the click actions the prefab brought along before the detail action is bound.
    if (auto* button = made->get<eng::ui::Button>()) button->on_click().clear();
    BindResultDetail(made, e.kind, e.value);
  };
  const std::string root(window);
  eng::Object* grid = ui::FindAt(store, root + "/Product1/Grid");
  summon::ClearGrid(grid);
  if (grid != nullptr) {
    // Cards follow each other by 0.2 seconds: card 0 has no delay, card 5 waits 1.0 and card 9
    // waits 1.8.
    for (size_t j = 0; j < 10; ++j) draw(grid, j, static_cast<float>(j) * 0.2f);
  }
  summon::Reposition(grid);
  eng::Object* second = ui::FindAt(store, root + "/Product1/Grid2");
  summon::ClearGrid(second);
  // Entry 10 is the eleventh card. Its 2.0 seconds continue the rhythm, so it appears last, in its
  // own grid.
  if (second != nullptr) draw(second, 10, 2.0f);
  summon::Reposition(second);
}

// Binds the card's click by kind, with the values fixed at this moment. A kind that is no number
// becomes -1 and takes the default case.
void ProcessButtonSummonPart::BindResultDetail(eng::Object* card, const std::string& kind, const std::string& value) {
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ControllerOf(*this));
  // Each card opens the detail of its own kind: a girl, an item, an accessory or other goods.
  switch (net::Int32Or(kind, -1)) {
    case kGirl:
      return click.AddOnClickEvent(card, "LoaddataGirlDetail", net::Int32Or(value, 0), 0, UI::vipstore, std::string());
    case kAccessory:
      return click.AddOnClickEvent(card, "OpenAccessoryDetailPopup", value, 0);
    case kItem:
      return click.AddOnClickEvent(card, "OpenItemDetailPopup", value);
    default:
      return click.AddOnClickEvent(card, "opengoodsdetailpopup", kind);
  }
}

// Handles the result of a girl ten-pull. After the cards are drawn the price, event panel and
// mileage are refreshed, since free pulls, tickets and the counter may have changed with the pull.
void ProcessButtonSummonPart::updategacha10(std::string GachaItems) {
  if (PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get() == nullptr) return;
  DrawGachaResults("GachaWindow2", "gachaitem_item", GachaItems, false);
  ShowGirlPriceMode(GachaPriceShow::result);
  ShowGirlEventPanel();
  RefreshGachaMileage();
}

// The accessory counterpart: its own window and card prefab, labels with names, and no mileage to
// refresh. Passing true also updates the marker on the accessory entry of the store.
void ProcessButtonSummonPart::updategacha10_Accessory(std::string GachaItems) {
  if (PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get() == nullptr) return;
  DrawGachaResults("AccessoryWindow", "gachaitemAccessory_item", GachaItems, true);
  ShowAccessoryPriceMode(true);
  ShowAccessoryBanner();
}
