#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSelectBoxesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSelectBoxesPart> = true;

// The choose-one boxes of box goods (in the items part's `select_item_dark`): their entries,
// the choice, and the requests of the chosen reward.
class ProcessButtonSelectBoxesPart {
 public:
  // The chosen entry of the open box, from 1; 0 for none. Every opener clears it.
  int32_t selectitem_selectindex = 0;
  // The chosen table row's value, or the heroine chosen.
  int32_t selectitem_selectid = 0;
  // A girl of the open box the player owns already; cleared at each open.
  int32_t selectitem_haveid = 0;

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

  // Whether the open box has an entry of the chosen number (numbers may skip: a three-entry
  // box keeps each candidate's position).
  bool ChoiceInRange() const;

 private:
  enum class EntryKind { item, goods, girl, heroine, table };
  struct BoxEntry {
    EntryKind kind = EntryKind::item;
    int32_t value = 0;
    int32_t type = 0;
    // The entry's number; 0 numbers it after the one before.
    int32_t number = 0;
  };
  // The first refusal of a girl that may not be exchanged, or empty.
  std::string GirlRefusal(int32_t girlId) const;
  // Opens a box of the layout with its entries; false when the template is missing.
  bool OpenBox(const std::string& layout, const std::vector<BoxEntry>& entries);
  void OpenThreeBox(EntryKind kind, int32_t value1, int32_t value2, int32_t value3, int32_t goodsID);
  // Restores the last goods or table choice when it names an entry of the open box.
  void RestoreSavedChoice();
  // The entry numbers of the open box.
  std::vector<int32_t> boxNumbers;
};
