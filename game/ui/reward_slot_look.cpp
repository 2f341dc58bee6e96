/*
 * Picks how one reward is drawn in a goods slot. A goods-table icon settles it first; otherwise
 * the kind selects a game data table in which the number is the row id, and kinds without a case
 * fall back to a picture named after the kind, with the number as text.
 */
#include "game/ui/reward_slot_look.h"

#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_content_part.h"

namespace replies {

using GDM = GameDataManager;

SlotLook LookOf(ProcessButton& ui, int32_t k, int64_t a, const std::string& icon) {
  const std::string as = std::to_string(a);
  // Only the table look-ups use this narrowed id. An amount may exceed 32 bits: 5000000000 would
  // become 705032704 here, so texts and arguments use the full string instead.
  const auto id = static_cast<int32_t>(a);
  // The picture sits on "Sprite3" itself, so the sprites must stay visible. The click goes by
  // kind, even for kinds that have a case below.
  if (!icon.empty()) return {"Sprite3", nullptr, icon, as, "opengoodsdetailpopup", std::to_string(k), false};
  switch (k) {
    case 21:
      return {"ItemIcon",
              nullptr,
              std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)),
              GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name)),
              "OpenItemDetailPopup",
              as,
              false};
    case 23:
      // No click handler, hence the empty argument. Id 7 gives the sprite "Girl7".
      return {"GirlIcon", nullptr, "Girl" + as, Util::GetGirlName(as), nullptr, {}, false};
    case 220:
      return {"EmblemIcon",
              nullptr,
              std::string(GDM::Guildemblem(id, GDM::GuildEmblem_::image)),
              "",
              "OpenGuildEmblemDetailPopup",
              as,
              true};
    case 237:
      return {"EmblemTitle",
              nullptr,
              std::string(GDM::emblemexpire(id, GDM::ExpireEmblem_::icon)),
              "",
              "openemblemdetailpopup",
              as,
              true};
    // Shares the part of kind 237 but names its own atlas, as do the two kinds after it.
    case 239:
      return {"EmblemTitle",
              "uibackground",
              std::string(GDM::Expirebackground(id, GDM::Expirebackground_::icon)),
              "",
              "openBackGrounddetailpopup",
              as,
              true};
    case 243:
      return {"EmblemTitle",
              "uicostume",
              std::string(GDM::GirlCostume(id, GDM::GirlCostume_::icon)),
              "",
              "openCostumedetailpopup",
              as,
              true};
    case 322:
      return {"EmblemTitle",
              "uiaccessory",
              std::string(GDM::AccessoryTemplate(id, GDM::AccessoryTemplate_::icon)),
              GDM::GetAccessoryTemplateTextData(id, static_cast<int32_t>(GDM::AccessoryTemplate_::name)),
              "OpenAccessoryDetailPopup",
              as,
              true};
    default:
      return {"EventIcon",
              nullptr,
              PartOf<ProcessButtonContentPart>(ui).rewardtypenametexture(std::to_string(k)),
              as,
              "opengoodsdetailpopup",
              std::to_string(k),
              true};
  }
}

}  // namespace replies
