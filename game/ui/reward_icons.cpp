/*
 * Turns a reward given as two texts, a kind and a value, into a picture, a name and a detail click
 * on UI objects. ParseReward converts the pair, Draw looks up how that kind is drawn, and
 * BindDetail and SetSprite apply the result. Three methods share these steps and differ in how
 * they treat labels, girls and empty texts. Two more stand apart: one shortens large numbers for
 * display and the other fills the layers of a guild emblem.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Goods = playerinfo::goodsType;
using UI = ProcessButtonCorePart::UI_STATE;

// How one kind is drawn: the atlas, sprite name, name text and detail handler of its row.
struct Drawing {
  // This default is what goods are drawn with; the kinds with a row of their own replace it.
  std::string atlas = "main";
  std::string sprite;
  std::string name;
  const char* detail = nullptr;  // handler bound with the value; null: no detail click
  // Set for kinds that Draw finds in goodstype. For them value is an amount, while for the other
  // kinds it is an id, and the callers choose labels and click arguments by this flag.
  bool goods = false;
};

using ui::Text;

eng::ui::Label* LabelOf(eng::Object* obj) { return obj != nullptr ? obj->get<eng::ui::Label>() : nullptr; }

void SetLabel(eng::Object* obj, std::string text) {
  if (auto* label = LabelOf(obj)) label->set_text(std::move(text));
}

// Unlike SetLabel this also turns the object on, which GetTypeReward needs because it hides
// uiLabel before deciding on a text.
void ShowLabel(eng::Object* obj, std::string text) {
  if (obj == nullptr) return;
  obj->set_active(true);
  SetLabel(obj, std::move(text));
}

// The kinds with a row of their own; `girlfriend` draws as a girl only where asked.
Drawing Draw(int32_t kind, int64_t value, bool girlfriendIsGirl) {
  // Template rows are looked up by a 32-bit id, so value is narrowed for them. The girl case
  // builds its texts from the full value instead.
  const auto id = static_cast<int32_t>(value);
  Drawing d;
  switch (static_cast<Goods>(kind)) {
    case Goods::item:
      d = {"item", std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)),
           GDM::GetItemTemplateTextData(id, Idx(GDM::itemTemplate_::name)), "OpenItemDetailPopup"};
      return d;
    case Goods::girlfriend:
      // When the flag is false the kind leaves the switch and is drawn as goods, with the icon and
      // name of its goodstype row. Only SetSpriteAndNameForReactionReward asks for the girl.
      if (!girlfriendIsGirl) break;
      [[fallthrough]];
    case Goods::somegirl:
      d = {"girlatlas", "Girl" + std::to_string(value), Util::GetGirlName(std::to_string(value)),
           "openGirlDetailpopup"};
      return d;
    case Goods::illustrationgive:
      // The null handler makes BindDetail return early, so an illustration gets no detail click.
      d = {"uiiconillust", std::string(GDM::illustrationTemplate(id, GDM::illustrationTemplate_::profile_src)),
           GDM::GetIllustrationTemplateTextData(id, Idx(GDM::illustrationTemplate_::name)), nullptr};
      return d;
    case Goods::GuildEmblem:
      d = {"uiguildemblem", std::string(GDM::Guildemblem(id, GDM::GuildEmblem_::image)), "",
           "OpenGuildEmblemDetailPopup"};
      return d;
    case Goods::EmblemGoods:
      d = {"uititleemblem", std::string(GDM::emblemexpire(id, GDM::ExpireEmblem_::icon)),
           GDM::GetExpireEmblemTextData(id, Idx(GDM::ExpireEmblem_::name)), "openemblemdetailpopup"};
      return d;
    case Goods::BackgorundGoods:
      d = {"uibackground", std::string(GDM::Expirebackground(id, GDM::Expirebackground_::icon)),
           GDM::GetExpireBackgroundTextData(id, Idx(GDM::Expirebackground_::name)), "openBackGrounddetailpopup"};
      return d;
    case Goods::CostumeGoods:
      d = {"uicostume", std::string(GDM::GirlCostume(id, GDM::GirlCostume_::icon)),
           GDM::GetGirlCostumeTextData(id, Idx(GDM::GirlCostume_::name)), "openCostumedetailpopup"};
      return d;
    case Goods::AccessoryGoods:
      d = {"uiaccessory", std::string(GDM::AccessoryTemplate(id, GDM::AccessoryTemplate_::icon)),
           GDM::GetAccessoryTemplateTextData(id, Idx(GDM::AccessoryTemplate_::name)), "OpenAccessoryDetailPopup"};
      return d;
    default: break;
  }
  // Here kind, not value, selects the row. Any kind without a case of its own arrives here, so a
  // new kind is treated as goods until it is given one.
  d.sprite = std::string(GDM::goodstype(kind, GDM::goodstype_::icon));
  d.name = GDM::GetGoodsTypeTextData(kind, Idx(GDM::goodstype_::name));
  d.detail = "opengoodsdetailpopup";
  d.goods = true;
  return d;
}

// The detail click: goods bind their kind, everything else its value.
void BindDetail(eng::Object* button, const Drawing& d, const std::string& kind, const std::string& value) {
  ProcessButton* ui = LiveProcessButton();
  if (button == nullptr || d.detail == nullptr || ui == nullptr) return;
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(button, d.detail, d.goods ? kind : value);
}

// On failure kind may already be written while value is not, so callers must return without using
// either.
bool ParseReward(const std::string& kindText, const std::string& valueText, int32_t& kind, int64_t& value) {
  if (codec::ParseInt32(kindText, kind) && codec::ParseInt64(valueText, value)) return true;
  // An empty slot of a reward table draws nothing and is not worth a line.
  if (kindText.empty()) return false;
  eng::log_warning("GameManager: a reward \"{}\" \"{}\" is not a kind and a number; nothing is drawn", kindText,
                   valueText);
  return false;
}

bool IsPackageScreen(UI state) {
  switch (state) {
    case UI::RealPantiPackage: case UI::AdminPackage: case UI::PurePantiPackage: case UI::TPantiPackage:
    case UI::SilverPantiPackage: case UI::CopperPantiPackage: case UI::ZeroPackageDia: return true;
    default: return false;
  }
}

// A null atlas keeps the one the widget already has. An object that is null or has no sprite is
// skipped, so callers can pass the result of a lookup directly.
void SetSprite(eng::Object* obj, const std::string* atlas, const std::string& sprite) {
  auto* widget = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr;
  if (widget == nullptr) return;
  if (atlas != nullptr) widget->set_atlas(*atlas);
  widget->set_sprite_name(sprite);
}

}  // namespace

// ObjName, uiButton, uiLabel and slotObj are optional and may be null. Parsing comes before the
// first change, so an unreadable reward leaves the objects as they were. For goods uiLabel carries
// the amount; for other kinds it carries the name, and only when there is no ObjName to show it.
void GameManagerRewardPart::GetTypeReward(std::string stdType, std::string stdVal, eng::Object* Obj,
                                          eng::Object* ObjName, eng::Object* uiButton, eng::Object* uiLabel,
                                          ProcessButtonCorePart::UI_STATE currentState, std::string actionValue,
                                          eng::Object* slotObj, bool bNameAddValue, bool bLabelAddValue) {
  int32_t kind = 0;
  int64_t value = 0;
  if (Obj == nullptr || !ParseReward(stdType, stdVal, kind, value)) return;
  Obj->set_active(true);
  // Hidden first and shown again only by a branch that has text for it, so a reused slot does not
  // keep the label of its previous reward.
  if (uiLabel != nullptr) uiLabel->set_active(false);
  Drawing d = Draw(kind, value, false);
  const auto girl = static_cast<Goods>(kind) == Goods::somegirl;
  if (d.goods) {
    const bool money = kind == Idx(Goods::money) || kind == Idx(Goods::cash);
    if (bNameAddValue) d.name += " " + std::to_string(value) + Text("GM_VAL");
    BindDetail(uiButton, d, stdType, stdVal);
    // Money and cash show the bare number even with bLabelAddValue. For other goods a value of 30
    // then reads "30" followed by the GM_VAL text.
    if (uiLabel != nullptr) ShowLabel(uiLabel, !money && bLabelAddValue ? stdVal + Text("GM_VAL") : stdVal);
  } else if (girl) {
    ProcessButton* ui = LiveProcessButton();
    if (uiButton != nullptr && ui != nullptr) {
      // On package screens the click also carries the screen state and actionValue; elsewhere the
      // girl's id is enough.
      if (IsPackageScreen(currentState)) {
        PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(uiButton, "ClickGirlDetail", static_cast<int32_t>(value),
                                                            int32_t{0}, currentState, std::string(), actionValue);
      } else {
        PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(uiButton, "openGirlDetailpopup", stdVal);
      }
    }
    if (ObjName == nullptr && uiLabel != nullptr) ShowLabel(uiLabel, d.name);
  } else {
    BindDetail(uiButton, d, stdType, stdVal);
    // Draw gives guild emblems an empty name, so their label stays hidden instead of being shown
    // blank.
    if (static_cast<Goods>(kind) != Goods::GuildEmblem && ObjName == nullptr && uiLabel != nullptr) {
      ShowLabel(uiLabel, d.name);
    }
  }
  SetSprite(Obj, &d.atlas, d.sprite);
  if (ObjName != nullptr) SetLabel(ObjName, d.name);
  // A single unit gets no count. Kinds other than goods are left out because their value is an id,
  // which would read as a quantity.
  if (d.goods && slotObj != nullptr && value > 1) {
    if (eng::Object* count = slotObj->try_find("Count")) ShowLabel(count, std::to_string(value));
  }
}

// A plainer form of GetTypeReward: uiLabel is filled for goods alone and is not hidden for the
// rest, and girls take the same click path as other kinds.
void GameManagerRewardPart::GetTypeRewardOnlyGoodsName(std::string stdType, std::string stdVal, eng::Object* Obj,
                                                       eng::Object* ObjName, eng::Object* uiButton,
                                                       eng::Object* uiLabel) {
  int32_t kind = 0;
  int64_t value = 0;
  if (Obj == nullptr || !ParseReward(stdType, stdVal, kind, value)) return;
  Obj->set_active(true);
  // Cut to 32 bits before drawing and binding, so the girl's name, her sprite and the bound text
  // agree with the id Draw uses for lookups: 4294967301 becomes 5. The goods label still shows
  // stdVal as it was given.
  value = static_cast<int32_t>(value);
  const Drawing d = Draw(kind, value, false);
  BindDetail(uiButton, d, stdType, std::to_string(value));
  if (d.goods && uiLabel != nullptr) ShowLabel(uiLabel, stdVal);
  // Goods keep the atlas their sprite already has.
  SetSprite(Obj, d.goods ? nullptr : &d.atlas, d.sprite);
  if (ObjName != nullptr) SetLabel(ObjName, d.name);
}

// Used for reward tags and popup slots. It differs from GetTypeReward in drawing girlfriend as a
// girl, in letting girls share pictures and in putting a goods amount in the name label.
void GameManagerRewardPart::SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal,
                                                              eng::Object* Obj, eng::Object* ObjName,
                                                              eng::Object* uiButton, bool bGoodsName,
                                                              ProcessButtonCorePart::UI_STATE currentState) {
  int32_t kind = 0;
  int64_t value = 0;
  if (Obj == nullptr) return;
  // Empty texts count as zero here, whereas GetTypeReward would draw nothing for them. stdType
  // itself stays empty, and the goods branch below tests for that.
  if (!ParseReward(stdType.empty() ? "0" : stdType, stdVal.empty() ? "0" : stdVal, kind, value)) return;
  Obj->set_active(true);
  Drawing d = Draw(kind, value, true);
  const auto asGoods = static_cast<Goods>(kind);
  ProcessButton* ui = LiveProcessButton();
  if (asGoods == Goods::somegirl || asGoods == Goods::girlfriend) {
    // A girl can use another girl's picture. With value 12 and a sameTextureGirlID of 7 the sprite
    // is "Girl7", while the name is still that of girl 12. An empty field or "0" means she has her
    // own picture.
    const std::string_view same = GDM::somegirlTemplate(static_cast<int32_t>(value), GDM::somegirlTemplate_::sameTextureGirlID);
    int32_t texture = static_cast<int32_t>(value);
    if (!same.empty() && same != "0") codec::ParseInt32(same, texture);
    d.sprite = "Girl" + std::to_string(texture);
    if (uiButton != nullptr && ui != nullptr) {
      if (currentState == UI::ChaosCube) {
        PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(uiButton, "ClickGirlDetail", texture, int32_t{0},
                                                            UI::ChaosCube, std::string());
      } else {
        PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(uiButton, "openGirlDetailpopup", stdVal);
      }
    }
  } else {
    if (d.goods) {
      // A positive amount takes the place of the name unless bGoodsName is set; zero and negative
      // values keep the name.
      if (value > 0 && !bGoodsName) d.name = Util::ToPrice(value);
      // An empty kind was read as 0, so Draw has filled in the icon of that row; this replaces it
      // with the random item picture.
      if (stdType.empty()) d.sprite = "CubeRandomItem";
    }
    BindDetail(uiButton, d, stdType, stdVal);
  }
  SetSprite(Obj, &d.atlas, d.sprite);
  if (ObjName != nullptr) SetLabel(ObjName, d.name);
}

std::string GameManagerRewardPart::ChangeNumUIVIew(std::string stdNum, int32_t iOption) {
  double number = 0;
  const char* end = stdNum.data() + stdNum.size();
  // The whole text has to be a number. "12abc" stops before the end and is returned unchanged, as
  // is text with a leading blank or plus sign, which from_chars does not accept.
  const auto [stop, error] = std::from_chars(stdNum.data(), end, number);
  if (error != std::errc() || stop != end) return stdNum;
  // Exactly 10000 still counts as small and is returned as it came, and so is any number when
  // iOption is neither 0 nor 1.
  if (number <= 10000 || (iOption != 0 && iOption != 1)) return stdNum;
  const double quotient = number / 10000;
  if (iOption == 1) return Util::ToPrice(static_cast<int64_t>(std::llround(quotient))) + "K";
  // Keeps up to 15 significant digits without trailing zeros: 25000 gives a quotient of 2.5,
  // printed as "2.5". Option 1 above rounds to a whole number first, which makes it 3.
  std::string general = fmt::format("{:.15g}", quotient);
  return general + "K";
}

// datas holds emblem ids joined by '&' in the order of kLayers. "3&5" sets the background from row
// 3 and the frame from row 5 and leaves the other two layers as they were. Fewer than two parts
// hides the emblem, and parts after the fourth are ignored.
void GameManagerRewardPart::SetGuildEmlbem(std::string datas, eng::Object* guildembelm) {
  if (guildembelm == nullptr) return;
  const std::vector<std::string> parts = net::SplitCopy(datas, '&');
  if (parts.size() < 2) {
    guildembelm->set_active(false);
    return;
  }
  guildembelm->set_active(true);
  static constexpr const char* kLayers[] = {"EmblemBG", "EmblemFrame", "EmblemSymbol", "EmblemBorder"};
  for (size_t i = 0; i < parts.size() && i < 4; ++i) {
    int32_t id = 0;
    // An id that does not parse leaves its layer unchanged, and the later parts still match their
    // own layers because the position advances regardless.
    if (!codec::ParseInt32(parts[i], id)) continue;
    SetSprite(guildembelm->try_find(kLayers[i]), nullptr, std::string(GDM::Guildemblem(id, GDM::GuildEmblem_::image)));
  }
}
