#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/arg.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGoodsUsePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGoodsUsePart> = true;

// Goods use from the treasure and title tabs and the shared quantity popup. The goods selected
// is `invengoodsclickgoodtype` of the items part; the quantity popup lives in `UseCountCheck`
// and the box in `select_item_dark`, one of each at a time.
class ProcessButtonGoodsUsePart {
 public:
  // The emblem chosen on the title tab.
  int32_t invengoodsclickemblemindex = 0;

  // The Use button: sends, opens a box or popup, or shows a message by goods kind. Nothing
  // happens for goods not owned (emblems excepted) or not usable.
  void ClickUseInvenItem(eng::ui::ObjectRef obj);
  // The Use-all button; the girl and item boxes ask first, and refuse with a full inventory.
  void ClickUseTenInvenItem(eng::ui::ObjectRef obj);
  void Closechangenickname();
  void OpenCallofbeast(eng::ui::ObjectRef popup);

  // The quantity popup. `UpdateInit` fills a popup already in `UseCountCheck` for a goods
  // kind and a maximum; a maximum below 1 leaves the popup closed, so no count below 1
  // can be read from it.
  void UpdateInit(std::string goodsId, std::string maxCount);
  // The chosen count from 1 to the maximum, as text; empty while no popup is open.
  std::string GetUseCountAll();
  void UpdateUseCountAll();
  void ClickUseGoodsCountAll(eng::ui::ObjectRef obj);
  void ClickCountAll(std::string goodsId, std::string maxCount);
  // The count after a choice in a three-entry box, and in a goods-list box.
  void ClickUseGoodsSelectCountAll(int32_t Val1, int32_t Val2, int32_t Val3, int32_t iSelectGoodsType);
  void ClickUseGoodsSelectCountAllList(std::string goodsValues, std::string selectGoodsType);
  // The store's count: most prices buy at Use; any other price type asks first (the
  // confirmation kind `dailystore`, kept as the store has it).
  void ClickCountShopAll(std::string goodsId, std::string maxCount, std::string index, std::string tab);
  void ShopCountUse(std::string index, std::string tab);
  // The popup's own buttons.
  void CloseUseCount();
  void StepUseCount(int32_t direction);
  void MaxUseCount();
  void UseCountUse();
  void UseCountUseAll();
  void UseCountSelectUse();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Creates the popup into `UseCountCheck` with its Back, Up, Down and Max; null without it.
  // The event and stepped counts build theirs with it too.
  eng::Object* CreateUseCount();
  // Fills count label and slider for maximum `max`; false (and the popup closed) below 1.
  bool SetUseCountRange(int64_t max);

 private:
  void GuildRename();
  void OpenRename(bool guild);
  void OpenCombine();
  // The count popup after a box choice of `chosen`, drawn as reward kind `rewardKind`
  // (0: the chosen goods kind itself); `list` for the goods-list box.
  void OpenChoiceCount(int32_t chosen, int32_t rewardKind, bool list);

  // The goods kind of the choice popup.
  std::string choiceGoodsId;
};
