// The receipt popup of collected mail: the currencies or the items the mail held.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/guild/game_manager_guild_header_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using Goods = PlayerGoodsKinds::goodsType;

// Does nothing for a null grid or an object without a Grid component, so callers may pass the
// result of a find unchecked.
void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// Money, cash, crystal and dark stone, each shown when above 0.
void ShowCurrencies(ProcessButton& ui, eng::Object& popup, std::string_view amounts) {
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  // The amounts are told apart by position alone: "500#0#20#0" gives 500 of kind 1 and 20 of kind
  // 3, and the two zeros get no row.
  const std::vector<std::string_view> parts = net::SplitView(amounts, '#');
  bool any = false;
  // A list shorter than four counts its absent amounts as "0". With all four at zero the popup
  // shows a message instead of the grid and plays no reward sound.
  for (size_t i = 0; i < 4; ++i) any = any || net::Int64Or(i < parts.size() ? parts[i] : "0") != 0;
  if (!any) {
    ui::ShowAt(popup, "Message2", true);
    ui::ShowAt(popup, "Reward_Fire", false);
    ui::SetLabelAt(popup, "Message2", ui::Text("GM_NOT_GET_MONEY"));
    return;
  }
  eng::Object* grid = popup.find("ResultMessage/double");
  ui::SetActive(grid, true);
  for (size_t i = 0; i < 4 && i < parts.size(); ++i) {
    const int64_t amount = net::Int64Or(parts[i]);
    if (amount <= 0 || grid == nullptr) continue;
    eng::Object* item = core.GetPrefabsBase("IntroMessage_item", grid, true);
    if (item == nullptr) return;
    // The dark stone's count is shown as it came.
    ui::SetLabelAt(item, "Label", i == 3 ? std::string(parts[i]) : Util::ToPrice(amount));
    // Reward kinds count from 1 and positions from 0, so the second amount takes the icon of kind
    // "2".
    ui::SetSpriteAt(item, "icon/main", content.rewardtypename(std::to_string(i + 1)));
  }
  Reposition(grid);
  SoundManager::Instance().Play(SoundType::SE_RewardPopup);
}

// Picks the icon group by the goods kind and hides the other groups, since one row prefab holds
// them all. The value changes meaning with the kind: for an item or a girl it is the id its
// picture and grade are looked up by, in the last branch it is an amount.
void ShowItem(ProcessButton& ui, eng::Object& item, std::string_view kind, std::string_view value) {
  const int32_t goods = net::Int32Or(kind);
  const auto hide = [&item](std::initializer_list<const char*> paths) {
    for (const char* path : paths) ui::ShowAt(item, path, false);
  };
  if (goods == Idx(Goods::item)) {
    using I = GameDataManager::itemTemplate_;
    hide({"icon/Girl", "icon/main", "icon/EmblemTitle"});
    ui::SetSpriteAt(item, "icon/item", std::string(GameDataManager::itemTemplate(net::Int32Or(value), I::profile_src)));
    if (auto* border = item.find<eng::ui::Widget>("icon/item/ClassBorder")) {
      border->set_color(Util::Getitemcolorbygrade(net::Int32Or(GameDataManager::itemTemplate(net::Int32Or(value), I::grade))));
    }
  } else if (goods == Idx(Goods::somegirl)) {
    using G = GameDataManager::somegirlTemplate_;
    hide({"icon/item", "icon/main", "icon/EmblemTitle"});
    ui::SetSpriteAt(item, "icon/Girl", "Girl" + std::string(value));
    if (auto* border = item.find<eng::ui::Widget>("icon/Girl/ClassBorder")) {
      border->set_color(Util::Getitemcolorbygrade(net::Int32Or(GameDataManager::somegirlTemplate(net::Int32Or(value), G::grade))));
    }
  } else if (goods == Idx(Goods::EmblemGoods) || goods == Idx(Goods::BackgorundGoods) || goods == Idx(Goods::CostumeGoods)) {
    hide({"icon/item", "icon/Girl", "icon/main"});
    ui::ShowAt(item, "icon/EmblemTitle", true);
    // FIXME: backgrounds and costumes take their own atlas and icon column; the girl picture stands in.
    ui::SetSpriteAt(item, "icon/EmblemTitle", "Girl" + std::string(value));
  } else {
    // The value is a count here, read as 64 bits and formatted as a price.
    hide({"icon/Girl", "icon/item", "icon/EmblemTitle"});
    ui::SetSpriteAt(item, "icon/main", PartOf<ProcessButtonContentPart>(ui).rewardtypename(kind));
    ui::SetLabelAt(item, "icon/main/Label", Util::ToPrice(net::Int64Or(value)));
  }
}

// Reads the list two fields at a time, kind then value, and adds one row for each pair. A last
// field without a partner is ignored: "a#b#c" gives one row, and an empty list gives none.
void ShowItems(ProcessButton& ui, eng::Object& popup, std::string_view pairs) {
  ui::ShowAt(popup, "ResultMessage/itembox", true);
  eng::Object* grid = popup.find("ResultMessage/itembox/GetItem1");
  if (grid == nullptr) return;
  const std::vector<std::string_view> parts = net::SplitView(pairs, '#');
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("Fedex/fedex_totalitem", grid, false);
    if (item == nullptr) return;
    ShowItem(ui, *item, parts[i], parts[i + 1]);
  }
  Reposition(grid);
  SoundManager::Instance().Play(SoundType::SE_RewardPopup);
}

}  // namespace

// Field 2 tells which claim was made, field 3 holds what it brought, and a "0" in field 4 means no
// receipt. For "-1" field 3 is a list of amounts, for "-2" a list of kind and value pairs.
void GameManagerGuildHeaderPart::Header_PT_getpostbox(const ReplyHeader& header) {
  GameManager& game = ControllerOf(*this);
  GameManagerBackKeyPart& keys = PartOf<GameManagerBackKeyPart>(game);
  const std::string& kind = header.field(2);
  if (header.success && !net::header::NumberField(header, 2, "Header_PT_getpostbox", "no receipt is shown")) return;
  // A receipt still on screen blocks a new one, so popups do not stack; the handle stored at the
  // end of this method is what this test reads.
  if (!header.success || (kind != "-1" && kind != "-2") || keys.popup.alive() || header.field(4) == "0") return;
  ProcessButton* ui = LiveProcessButton();
  // A controller that never started has no UI to put the popup in.
  if (ui == nullptr || !PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].alive()) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("PopUP/IntroMessage");
  if (popup == nullptr) return;
  // Switched off only once the popup exists, so the early returns above leave the back key as it
  // was.
  keys.EnableBackKey = false;
  // Hidden before the contents are filled in, because ShowCurrencies turns "Message2" back on when
  // there was nothing to collect.
  for (const char* part : {"Message", "Message2", "single"}) ui::ShowAt(popup, part, false);
  ui::ShowAt(popup, "ResultMessage", true);
  // Only the claim-all buttons send "-1" and "-2": the title is theirs.
  ui::SetLabelAt(popup, "ResultMessage", ui::Text("PB_TEXT_RECEIVEALL"));
  if (kind == "-1") {
    ShowCurrencies(*ui, *popup, header.field(3));
  } else {
    ShowItems(*ui, *popup, header.field(3));
  }
  // The game manager has no handler table: its close is bound as a call.
  if (auto* close = popup->find<eng::ui::Button>("Back (1)")) {
    // The captured `keys` is itself a reference to the back key part, so the click reaches that
    // part and not a local of this method that is gone by then.
    close->on_click().append(eng::ui::callback_entry(&AsBehaviour(game), [&keys] { keys.Onclick_close(); }));
  }
  keys.popup = popup->handle();
}
