/*
 * Collects, slot by slot, the bonus values that GetGirlTotalDamage needs beside the girl's own
 * data. My side works them out from the player's tables, while the opponent's stat-ups are read as
 * numbers from the list's text columns. Results stay in slot order, and a slot without a girl
 * keeps its value-initialised entry.
 */
#include "game/battle/team/pvp_power_inputs.h"

#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace teambattle {

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;

}  // namespace

std::array<PowerInputs, 3> MyPowerInputs(playerinfo& p, const TeamList& l) {
  // These rebuilds come before the loop because it reads the skill-effect bonuses; stale tables
  // would otherwise flow into my girls' power.
  p.groupstatup.calculatedata(false);
  p.girlSkillEffectUp.calculatedata(false);
  p.initPicnicSkillEffect(true, 0);
  std::array<PowerInputs, 3> in{};
  for (size_t s = 0; s < 3; ++s) {
    const int32_t id = l.girlIds[s];
    if (id < 1) continue;
    const std::string_view group = GDM::somegirlTemplate(id, Col::group);
    // A worn costume decides which owned entry is looked up; without one the lookup goes by the
    // girl's id.
    const int32_t index =
        l.costumeIds[s] > 0 ? p.GetEquipCostumeGirlIndex(l.costumeIds[s]) : p.GetmemoryGirlIndex(id);
    in[s].addStatUp = p.GetAddStatUp(group, GDM::somegirlTemplate(id, Col::grade), id, index, false);
    in[s].multiTotalStatUp = p.girlSkillEffectUp.GetAddSkillEffectGirl(id) + p.girlSkillEffectUp.GetAddSkillEffectGroup(id);
    in[s].illustration = p.Getillustration(id, "");
    in[s].setItemAddRate = PlayerinfoCombat::GetSetItemOptionAddRate(id, l.setItemData);
    p.initPicnicSkillEffect(true, 0);
    in[s].picnicSkillUp = p.getPicnicSkillEffect(std::to_string(id), group, nullptr);
  }
  return in;
}

std::array<PowerInputs, 3> OpponentPowerInputs(playerinfo& p, const TeamList& l) {
  // The opponent's picnic table is a local value handed to each lookup by pointer, whereas my side
  // passes nullptr there.
  const playerinfo::PicnicTable picnic = p.initPicnicSkillEffect(false, l.picnicSkillIndex);
  std::array<PowerInputs, 3> in{};
  for (size_t s = 0; s < 3; ++s) {
    const int32_t id = l.girlIds[s];
    if (id < 1) continue;
    in[s].addStatUp = net::Int32Or(l.addStatUp[s]);
    in[s].multiTotalStatUp = net::Int32Or(l.multiTotalStatUp[s]);
    in[s].illustration = p.Getillustration(id, l.illustration);
    in[s].setItemAddRate = PlayerinfoCombat::GetSetItemOptionAddRate(id, l.setItemData);
    in[s].picnicSkillUp = p.getPicnicSkillEffect(std::to_string(id), GDM::somegirlTemplate(id, Col::group), &picnic);
  }
  return in;
}

}  // namespace teambattle
