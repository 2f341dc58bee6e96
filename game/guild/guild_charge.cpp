// The guild's charge rewards: the tiers with their gauges, rewards and claim buttons, and
// the members who charged.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Charge = GDM::guildChargeReward_;

// Caps the reward icons in one tier's row; further table rows of the same tier are not drawn.
constexpr size_t kMaxRewardsShown = 5;

// The tier states: entry i + 1 belongs to tier i.
std::string_view TierState(const std::string& data, int32_t index) {
  // With "7*1*-1", tier 0 reads "1" and tier 1 reads "-1"; entry 0 is skipped. The result is a
  // view, so the string passed in must outlive it.
  return net::FieldAt(data, static_cast<size_t>(index) + 1, '*');
}

// Colors both the button's state colors and its sprite; either may be absent.
void PaintButton(eng::ui::Button* button, eng::Object* item, eng::ui::Color color) {
  // Three state colors take the new color, while the disabled one keeps its present value.
  if (button != nullptr) button->set_colors({color, color, color, button->colors().disabled});
  if (auto* sprite = item != nullptr ? item->try_find<eng::ui::Sprite>("Button") : nullptr) sprite->set_color(color);
}

}  // namespace

// Handles both the first opening and later refreshes: it stores the reply, makes or reuses the
// window, rebuilds the tier list and dot, then fills the list of people.
void ProcessButtonGuildChargePart::UpdateGuildCharge(std::string chargeCount, std::string data, std::string another,
                                               bool isRefresh) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  // Without a count, tier data or a guild screen nothing changes, not even the stored values. An
  // empty `another` is accepted and only skips the people list.
  if (chargeCount.empty() || data.empty() || screen == nullptr) return;
  currentChargeCount = net::Int32Or(chargeCount);
  // `data` is moved from here on, so later steps must read `chargeRewardData`.
  chargeRewardData = std::move(data);
  eng::Object* window = guildChageRewardObj.get();
  if (window == nullptr) {
    window = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildCharge", screen, false);
    if (window == nullptr) return;
    guildChageRewardObj = window;
  }
  eng::Object* close = window->find("Close");
  // A reused window still has its old handler; without this clear, every update would add another
  // close action and one click would run them all.
  if (auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseGuildCharge");
  BackKeyManager::SetBackKeyAction(close);

  eng::Object* listObject = window->find("Scroll/Grid");
  auto* list = listObject != nullptr ? listObject->get<ScrollWrapper>() : nullptr;
  // A refresh keeps the existing items so that they can be redrawn in place below.
  if (list != nullptr && !isRefresh) list->Clear();
  guildChargeRewardItemList.clear();
  // Row 0 is skipped and the first row with an empty index ends the table. Several rewards can
  // share a charge count, so counts 5, 5, 10 give the tiers 5, 10. Their order of first appearance
  // must match the order of the tier states, since both are looked up by position.
  for (int32_t row = 1; row < GDM::guildChargeReward.Rows() && !GDM::guildChargeReward(row, Charge::index).empty(); ++row) {
    const int32_t tier = net::Int32Or(GDM::guildChargeReward(row, Charge::chargeCount));
    if (std::find(guildChargeRewardItemList.begin(), guildChargeRewardItemList.end(), tier) ==
        guildChargeRewardItemList.end()) {
      guildChargeRewardItemList.push_back(tier);
    }
  }
  // The claim clears the dot before its reply; the reply's tier states say whether one is
  // still to claim.
  guildChargeReddot = false;
  // One claimable tier is enough: states "-1", "1", "0" light the dot, while "-1", "0" do not.
  for (size_t i = 0; i < guildChargeRewardItemList.size(); ++i) {
    if (TierState(chargeRewardData, static_cast<int32_t>(i)) == "1") guildChargeReddot = true;
  }
  ui::ShowAt(screen, "GuildLobby/MainInfo/ChargeReward/Label/Dot", guildChargeReddot);
  if (list != nullptr) {
    const auto count = static_cast<int32_t>(guildChargeRewardItemList.size());
    // Items already present are resized and redrawn; an empty list gets its scroll view, callback
    // and prefab first.
    if (list->ItemSize() > 0) {
      list->Resize(count);
      list->RefreshAllItems();
    } else {
      list->ScrollView(window->find<eng::ui::ScrollView>("Scroll"));
      // The callback can run long after this call, so it looks up the live part each time instead
      // of capturing `this`, and does nothing when there is none.
      list->SetRefreshCallback([](eng::Object& item, int32_t at) {
        if (auto* live = LivePart<ProcessButtonGuildChargePart>()) live->guildChargeRewardItemRefresh(item.handle(), at);
      });
      list->SpawnNewList(PartOf<ProcessButtonHelpersPart>(self).GetPrefab("Guild/GuildChargeReward_item"), count, 0);
    }
  }

  // An empty value leaves the people already listed as they are.
  if (another.empty()) return;
  eng::Object* people = window->find("Back2/Scroll2/Grid");
  ClearChildren(people);
  if (people == nullptr) return;
  const GuildManager* guild = State();
  int32_t n = 0;
  for (std::string_view id : net::SplitView(another, '*')) {
    if (id.empty()) continue;
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/ChargePerson_item", people, false);
    if (row == nullptr || guild == nullptr) continue;
    const auto member = guild->guildmembers.find(std::string(id));
    if (member == guild->guildmembers.end()) continue;
    // Nicknames are escaped so that brackets in them are not taken for color codes.
    ui::SetLabelAt(row, "nickname", std::to_string(++n) + ". " + ui::EscapeMarkup(MemberField(member->second, M::nickname)));
    ui::SetLabelAt(row, "position", Util::getguildgradestring(MemberField(member->second, M::grade)));
  }
  Reposition(people);
}

// Draws one tier item. `index` is a position in `guildChargeRewardItemList`, not a table row or a
// charge count; the same position selects the tier's state.
void ProcessButtonGuildChargePart::guildChargeRewardItemRefresh(eng::ui::ObjectRef obj, int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* item = obj.get();
  // The item may be gone or its position may lie past a rebuilt list, so both are checked before
  // the lookup.
  if (item == nullptr || index < 0 || static_cast<size_t>(index) >= guildChargeRewardItemList.size()) return;
  const int32_t tier = guildChargeRewardItemList[static_cast<size_t>(index)];
  const int32_t c = currentChargeCount;
  ui::SetLabelAt(item, "title", fmt::format(fmt::runtime(ui::Text("PB_TEXT_GUILDCHARGEREWARD")), tier));
  if (auto* gage = item->find<eng::ui::ProgressBar>("Gage")) {
    // A count of 3 for tier 10 gives 0.3; the casts avoid integer division, which would give 0. A
    // reached tier, or one of zero or less, shows a full gauge without dividing.
    gage->set_value(c < tier && tier > 0 ? static_cast<float>(c) / static_cast<float>(tier) : 1.0f);
  }
  // The count is capped for display, so 12 charges against tier 10 read "10/10".
  ui::SetLabelAt(item, "Gage/Label", fmt::format("{0}/{1}", std::min(c, tier), tier));

  const std::string_view state = TierState(chargeRewardData, index);
  eng::Object* buttonObject = item->find("Button");
  auto* button = buttonObject != nullptr ? buttonObject->get<eng::ui::Button>() : nullptr;
  // An item is redrawn for new states and positions, so its earlier action must go first or a
  // click would also run the old one.
  if (button != nullptr) button->on_click().clear();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // "-1" means already claimed and "1" ready to claim; anything else, an empty state included,
  // offers the way to charge.
  const bool claimed = state == "-1";
  if (claimed) {
    if (button != nullptr) button->set_enabled(false);
    PaintButton(button, item, eng::ui::Color{0, 1, 0, 1});
    ui::SetLabelAt(item, "Button/Label", ui::Text("PB_TEXT_FINISHED"));
  } else if (state == "1") {
    if (button != nullptr) button->set_enabled(true);
    PaintButton(button, item, eng::ui::Color{1, 0, 0, 1});
    ui::SetLabelAt(item, "Button/Label", ui::Text("PB_TEXT_GETREWARD"));
    // The tier's zero-based position is passed on, and `ReceiveGuildChargeReward` sends that
    // number unchanged.
    click.AddOnClickEvent(buttonObject, "ReceiveGuildChargeReward", index);
  } else {
    if (button != nullptr) button->set_enabled(true);
    if (auto* sprite = item->find<eng::ui::Sprite>("Button")) sprite->set_color(eng::ui::Color{1, 0.7f, 0, 1});
    ui::SetLabelAt(item, "Button/Label", ui::Text("PB_TEXT_CHARGE"));
    click.AddOnClickEvent(buttonObject, "changestore", int32_t{4}, int32_t{1});
  }

  eng::Object* grid = item->find("ScrollView/Grid");
  ClearChildren(grid);
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& content = PartOf<ProcessButtonContentPart>(self);
  size_t shown = 0;
  for (int32_t row = 1; row < GDM::guildChargeReward.Rows() && !GDM::guildChargeReward(row, Charge::index).empty(); ++row) {
    // Only icons really created count toward the cap; rows of other tiers or without goods do not
    // use it up.
    if (shown >= kMaxRewardsShown) break;
    const std::string_view goods = GDM::guildChargeReward(row, Charge::goodsId);
    if (net::Int32Or(GDM::guildChargeReward(row, Charge::chargeCount)) != tier || goods.empty()) continue;
    eng::Object* icon = core.GetPrefabsBase("itemslot_items_guildreward", grid, true);
    if (icon == nullptr) continue;
    ++shown;
    if (auto* tween = icon->get<eng::ui::TweenColor>()) {
      // Rewards already claimed fade to grey, the others to full color.
      tween->set_to(claimed ? eng::ui::Color{0.5f, 0.5f, 0.5f, 1} : eng::ui::Color{1, 1, 1, 1});
      tween->set_enabled(true);
    }
    ui::SetLabelAt(icon, "needlevel", std::string(GDM::guildChargeReward(row, Charge::value)));
    const int32_t goodsRow = net::Int32Or(goods);
    ui::SetLabelAt(icon, "desc", GDM::GetGoodsTypeTextData(goodsRow, static_cast<int32_t>(GDM::goodstype_::name)));
    if (auto* sprite = icon->get<eng::ui::Sprite>()) {
      const std::string_view own = GDM::goodstype(goodsRow, GDM::goodstype_::icon);
      // Goods without an icon of their own switch to the shared atlas, with a sprite name worked
      // out from the goods id. Otherwise the prefab's atlas stays and only the name changes.
      if (own.empty()) {
        sprite->set_atlas("uieventitem");
        sprite->set_sprite_name(content.rewardtypenametexture(goods));
      } else {
        sprite->set_sprite_name(std::string(own));
      }
    }
  }
  Reposition(grid);
}

// Only the flag and the request are handled here; the buttons and gauges change when
// `UpdateGuildCharge` runs with new tier states.
void ProcessButtonGuildChargePart::ReceiveGuildChargeReward(int32_t rewardIndex) {
  guildChargeReddot = false;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::ReceiveGuildChargeReward, std::to_string(rewardIndex), "", false);
}

// Once per click: the click list holds this one entry.
void ProcessButtonGuildChargePart::CloseGuildCharge() {
  guildcalls::SendUpdateGuildInfo(ControllerOf(*this), "");
  guildcalls::openguildmenu(ControllerOf(*this), GuildKinds::guildmenu::none, true);
}

// Gives other sources the charge state through its own type, so they need not know the part that
// holds it.
GuildChargeState& GuildChargeStateOf(ProcessButton& ui) { return PartOf<ProcessButtonGuildChargePart>(ui); }
const GuildChargeState& GuildChargeStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonGuildChargePart>(ui); }
