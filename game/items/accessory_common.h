#pragma once

// What the accessory screens share: the record and table names, the accessory look-up and
// the skill columns of a template, in their order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/ui_text.h"

namespace accessory {

using ui::FindAt;
using ui::SetActive;
using ui::SetLabelAt;
using ui::SetSpriteAt;
using ui::ShowAt;
using GDM = GameDataManager;
using Acc = playerinfo::ST_Inventory_Accessory;
using Mem = playerinfo::ST_Inventory_memory;
using Tmpl = GameDataManager::AccessoryTemplate_;

// The goods kind of an accessory, as reward drawing takes it.
inline std::string AccessoryGoods() {
  return std::to_string(static_cast<int32_t>(playerinfo::goodsType::AccessoryGoods));
}

using ui::Text;

inline int32_t FieldInt(const playerinfo::AccessoryRecord& record, Acc field) { return net::Int32Or(record[field]); }

// The player's accessory of that index, or null.
inline const playerinfo::AccessoryRecord* FindAccessory(int32_t index) {
  const auto& inventory = Player()->inventory_Accessory;
  const auto it = inventory.find(index);
  return it == inventory.end() ? nullptr : &it->second;
}

inline constexpr std::array<Tmpl, 3> kStatusSkills = {Tmpl::statusskill1, Tmpl::statusskill2, Tmpl::statusskill3};
// Each effect skill with its translated description.
inline constexpr std::array<std::pair<Tmpl, Tmpl>, 5> kEffectSkills = {{{Tmpl::effectskill1, Tmpl::effectskillDesc1},
                                                                        {Tmpl::effectskill2, Tmpl::effectskillDesc2},
                                                                        {Tmpl::effectskill3, Tmpl::effectskillDesc3},
                                                                        {Tmpl::effectskill4, Tmpl::effectskillDesc4},
                                                                        {Tmpl::effectskill5, Tmpl::effectskillDesc5}}};

}  // namespace accessory
