#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/arg.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGoodsUsePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGoodsUsePart> = true;

// Goods use from the treasure and title tabs, the shared quantity popup and the choose-one
// boxes. The goods selected is `invengoodsclickgoodtype` of the items part; the quantity
// popup lives in `UseCountCheck` and the box in `select_item_dark`, one of each at a time.
class ProcessButtonGoodsUsePart {
 public:
  // The emblem chosen on the title tab.
  int32_t invengoodsclickemblemindex = 0;
  // The owned-girl registration button pressed last; it stays disabled until the memory tab
  // is rebuilt.
  eng::Handle<eng::Object> clickedTransform;
  // The chosen entry of the open box, from 1; 0 for none. Every opener clears it.
  int32_t selectitem_selectindex = 0;
  // The chosen table row's value, or the heroine chosen.
  int32_t selectitem_selectid = 0;
  // A girl of the open box the player owns already; cleared at each open.
  int32_t selectitem_haveid = 0;

  // The Use button: sends, opens a box or popup, or shows a message by goods kind. Nothing
  // happens for goods not owned (emblems excepted) or not usable.
  void ClickUseInvenItem(eng::ui::ObjectRef obj);
  // The Use-all button; the girl and item boxes ask first, and refuse with a full inventory.
  void ClickUseTenInvenItem(eng::ui::ObjectRef obj);
  void Closechangenickname();
  void OpenCallofbeast(eng::ui::ObjectRef popup);
  // Registration of an owned girl in a battle slot: "slot,girl".
  void RegistGirl(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);
  void LockGirl(int32_t girlIndex);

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
  // The ranking event's count: the first owned event item, used n times or all four at once.
  void ClickEventCountAll();
  void EventCountUse();
  void EventCountUseAll();
  // The event count's Back: closes without a sound.
  void CloseEventCount();
  // The popup's own buttons.
  void CloseUseCount();
  void StepUseCount(int32_t direction);
  void MaxUseCount();
  void UseCountUse();
  void UseCountUseAll();
  void UseCountSelectUse();

  // The stepped counts: the guild scout's transfer cost (multiples of 50 from `Min`) and the
  // boss power-up (steps of the material count per use). Both return `Min` with no popup.
  std::string GetUseCountAllforGuildScout(std::string Min);
  void UpdateUseCountAllforGuildScout(std::string Min);
  // Opens the power-up count; with materials counted in tens, fewer than ten opens nothing.
  void ClickCountDimentionCrackPowerUp(std::string stdGoodsId, std::string stdMaxCount, std::string girlindex,
                                       std::string isUseAll, std::string materialCount,
                                       std::string PowerUpMaterialType, bool isOnePunch);
  // Fills the power-up popup; false (and the popup closed) when no use fits the maximum.
  bool UpdateInitforPowerUP(std::string stdgoodtypeid, std::string stdMaxCount, std::string Min, std::string stepBase);
  std::string GetUseCountAllforPowerUP(std::string Min, std::string stepBase);
  void UpdateUseCountAllforPowerUP(std::string Min, std::string stepBase);
  void StepPowerUpCount(int32_t direction);
  void PowerUpUse();

  // The illustration tab's button: the pieces entry (id 190) is used, any card opens the card
  // popup at the selected position. A position past the list does nothing.
  void ClickUseInvenIlustration(eng::ui::ObjectRef obj);
  void OpenIllustration();
  void UpdatePopUpIllustration();
  // Pages to the position, wrapping at both ends and never onto the pieces entry.
  void ChangeIlustration(int32_t iSelectIndex);
  // The bonus text of a card: its skill's value for the copies held, then its description.
  static std::string IllustrationBonusText(int32_t illustrationId, int64_t count);

  // The boxes; the kind is the box goods' kind.
  void selectItem_3select(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  void selectitem_3select_goods(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  void selectitem_3select_somegirl(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  void selectitem_3select_somegirl2(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  void selectitem_3select_tavirel(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  void OpenSelectBox(std::string GoodsID, std::string Val);
  void selectitem_3select_goods_list(std::vector<int32_t> goodsList);
  // The reward kinds of the first run of `SelectItem` rows of box `Val`, in table order.
  static std::vector<int32_t> GetSelectItemGoods(std::string GoodsID, std::string Val);
  void select_selectitem(int32_t n);
  void select_selectitemGoodsSave(int32_t n);
  void select_selectitemTotalSave(int32_t n, int32_t iSelectID);
  void select_changetavirel(int32_t n, int32_t girlId);
  void sendselectitemusegoods(std::string goodsId, std::string count);
  void sendselectTotalgoods(std::string goodsId, std::string selecttype);
  void sendselecttavirel(std::string goodsId);
  void Closeselectitem();
  void updateselectitemstate();
  // True when a battle slot holds a card of that girl id.
  bool checkgirlslot(int32_t girlId) const;
  bool checkgirlslotByIndex(int32_t cardIndex) const;

  // The girl box the server fills: its box type, chosen entry (from 1) and girl. Its popup is
  // the screens part's `selectSomeGirl`.
  int32_t selectSomeGirlBoxType = 0, selectSomeGirlBox = 0, selectSomeGirlID = 0;
  // Opens the box with the girl ids joined by '_'; ids that are not numbers are left out.
  void ShowPopupSelectBox_SomeGirl(std::string boxType, std::string boxData);
  void OnClickSelectSomeGirl(int32_t n, int32_t girlId);
  void OnClickSelectSomeGirlBox();
  void CloseSelectSomeGirlBoxPopup();
  void UpdateSelectSomeGirlBoxGirlsState();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  enum class EntryKind { item, goods, girl, heroine, table };
  struct BoxEntry {
    EntryKind kind = EntryKind::item;
    int32_t value = 0;
    int32_t type = 0;
    // The entry's number; 0 numbers it after the one before.
    int32_t number = 0;
  };
  void GuildRename();
  void OpenRename(bool guild);
  void OpenCombine();
  // The first refusal of a girl that may not be exchanged, or empty.
  std::string GirlRefusal(int32_t girlId) const;
  // Opens a box of the layout with its entries; false when the template is missing.
  bool OpenBox(const std::string& layout, const std::vector<BoxEntry>& entries);
  void OpenThreeBox(EntryKind kind, int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  // Restores the last goods or table choice when it names an entry of the open box.
  void RestoreSavedChoice();
  // Creates the popup into `UseCountCheck` with its Back, Up, Down and Max; null without it.
  eng::Object* CreateUseCount();
  // The count popup after a box choice of `chosen`, drawn as reward kind `rewardKind`
  // (0: the chosen goods kind itself); `list` for the goods-list box.
  void OpenChoiceCount(int32_t chosen, int32_t rewardKind, bool list);
  // Whether the open box has an entry of the chosen number (numbers may skip: a three-entry
  // box keeps each candidate's position).
  bool ChoiceInRange() const;
  // Fills count label and slider for maximum `max`; false (and the popup closed) below 1.
  bool SetUseCountRange(int64_t max);

  // The open power-up popup: its minimum, step, slider steps up and down, and request.
  struct PowerUp {
    std::string min = "1", step = "1", girl, materialType, useAll;
    double up = 1, down = 1;
    bool onePunch = false;
  } powerUp;
  // The goods kind of the choice popup and the entry numbers of the open box.
  std::string choiceGoodsId;
  std::vector<int32_t> boxNumbers;
};
