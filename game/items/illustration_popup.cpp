// The illustration card popup: the card at the selected position of the illustration tab,
// its story and bonus, and paging through the collection.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "fmt/format.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_illustration_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Ill = GDM::illustrationTemplate_;
using Skill = GDM::girlskilltemplate_;

// The one list key that is no card. A press on it sends `usegoods`, while other entries open the
// popup.
constexpr const char* kPieces = "190";

// Points into the live part's own list, or is null when that part isn't there. Callers fetch it
// anew on each call and don't keep it.
const GameManagerGoodsTabsPart::KeyValueList* List() {
  const GameManagerGoodsTabsPart* game = LivePart<GameManagerGoodsTabsPart>();
  return game != nullptr ? &game->illustrationData : nullptr;
}

// The first card's position: 1 when the pieces entry leads the list.
int32_t FirstCard(const GameManagerGoodsTabsPart::KeyValueList& list) {
  // Looks at the front entry alone, so the pieces entry is recognised only when it comes first.
  return !list.empty() && list.front().first == kPieces ? 1 : 0;
}

}  // namespace

// Builds the bonus line from the skill that the card links to. The number grows with the owned
// count: a base of 500 and a step of 250 give 1250 for three. Cells that don't parse count as 0.
std::string ProcessButtonIllustrationPart::IllustrationBonusText(int32_t illustrationId, int64_t count) {
  const int32_t skill = net::Int32Or(GDM::illustrationTemplate(illustrationId, Ill::link), 0);
  const std::string desc = GDM::GetGirlSkillTemplateTextData(skill, static_cast<int32_t>(Skill::desc));
  // This skill shows its description without a number, so it leaves before the value is worked
  // out.
  if (skill == 35) return desc;
  const int64_t x = net::Int64Or(GDM::girlskilltemplate(skill, Skill::upgradevalue), 0) +
                    count * net::Int64Or(GDM::girlskilltemplate(skill, Skill::upgradeaddvalue), 0);
  const std::string_view addtype = GDM::girlskilltemplate(skill, Skill::addtype);
  // Here the value is in hundredths: 1257 becomes 126 tenths and prints as "12.6".
  if (addtype == "1") {
    // One decimal with grouped digits: the tenths rounded first, then split.
    const int64_t tenths = std::llround(static_cast<double>(static_cast<float>(x)) * 0.01 * 10);
    // The sign is taken off first because whole part and remainder are split from the absolute
    // value. For -30 the whole part is 0, which would lose the minus; this way it prints "-0.3".
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + fmt::format("{}.{}", Util::ToPrice(std::llabs(tenths) / 10), std::llabs(tenths) % 10) + desc;
  }
  if (addtype == "2") return std::to_string(x) + desc;
  // Other values of `addtype` give an empty line, without even the description.
  return "";
}

// On this tab the shared selection holds a position in the illustration list, not a goods id, so
// it is checked against the list size before use.
void ProcessButtonIllustrationPart::ClickUseInvenIlustration(eng::ui::ObjectRef /*obj*/) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const auto* list = List();
  const int32_t at = item_choices::invengoodsclickgoodtype(ui);
  if (list == nullptr || at < 0 || static_cast<size_t>(at) >= list->size()) return;
  if ((*list)[static_cast<size_t>(at)].first == kPieces) {
    return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::usegoods, kPieces, "2", false);
  }
  OpenIllustration();
}

// Builds a fresh popup each time, for paging as well as for the first opening. The old one is
// destroyed before its slot is overwritten.
void ProcessButtonIllustrationPart::OpenIllustration() {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).IllustrationObj;
  if (eng::Object* open = slot.get()) open->destroy();
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Illust/IllustrationOnPopUp");
  UpdatePopUpIllustration();
}

// Fills the popup from the shared selection, so the selection has to be set before this runs.
void ProcessButtonIllustrationPart::UpdatePopUpIllustration() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).IllustrationObj.get();
  const auto* list = List();
  const int32_t at = item_choices::invengoodsclickgoodtype(ui);
  if (popup == nullptr || list == nullptr) return;
  // A position past the list (the list shrank under the popup) has no card to show.
  if (at < 0 || static_cast<size_t>(at) >= list->size()) return popup->destroy();
  const auto& [idText, countText] = (*list)[static_cast<size_t>(at)];
  const int32_t id = net::Int32Or(idText, 0);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = popup->find("close");
  click.AddOnClickEvent(close, "ChangeUIClick", ProcessButtonCorePart::UI_STATE::illustration);
  BackKeyManager::SetBackKeyAction(close);
  ui::SetLabelAt(popup, "ObjIllustTitle/IllustName", GDM::GetIllustrationTemplateTextData(id, static_cast<int32_t>(Ill::name)));
  ui::SetLabelAt(popup, "BGCharacterText/CharacterText",
                 GDM::GetIllustrationTemplateTextData(id, static_cast<int32_t>(Ill::detaildesc)));
  ui::SetLabelAt(popup, "BgBuffStat/BuffEffectText", IllustrationBonusText(id, net::Int64Or(countText, 0)));
  const int32_t first = FirstCard(*list);
  // Arrows appear from two cards up, and the pieces entry doesn't count as one: with it in front,
  // a list of two has no arrows and a list of three does.
  const bool paging = static_cast<size_t>(first + 1) < list->size();
  ui::ShowAt(popup, "BtnGotoLeft", paging);
  ui::ShowAt(popup, "BtnGotoRight", paging);
  if (paging) {
    // Neither neighbour is checked here. At the ends they fall outside the cards, and
    // ChangeIlustration wraps them round.
    click.AddOnClickEvent(popup->find("BtnGotoLeft"), "ChangeIlustration", at - 1);
    click.AddOnClickEvent(popup->find("BtnGotoRight"), "ChangeIlustration", at + 1);
  }
  if (auto* picture = popup->find<eng::ui::Texture>("ObjIllust/IllustTexture")) {
    // A cell that makes no content name shows no card, not the one paged away from.
    std::string name = "Illustration/" + std::string(GDM::illustrationTemplate(id, Ill::full_src));
    // The name is moved only after IsContentKey has looked at it, since the condition is evaluated
    // first.
    picture->set_texture_name(ui::IsContentKey(name, "illustration picture") ? std::move(name) : std::string());
  }
  ui::ShowAt(popup, "ObjIllust/cover", false);
}

// Wraps the wanted position round the cards and skips the pieces entry. With that entry in front
// of four cards, 0 goes to 4, 5 goes to 1, and 3 stays 3.
void ProcessButtonIllustrationPart::ChangeIlustration(int32_t iSelectIndex) {
  const auto* list = List();
  if (list == nullptr || list->empty()) return;
  const int32_t first = FirstCard(*list);
  const auto count = static_cast<int32_t>(list->size());
  int32_t next = first;
  if (iSelectIndex < first) {
    next = count - 1;
  } else if (iSelectIndex < count) {
    next = iSelectIndex;
  }
  // The accessor hands back a reference, so this writes the shared selection. It must happen
  // before the popup is rebuilt, which reads the position from there.
  item_choices::invengoodsclickgoodtype(ControllerOf(*this)) = next;
  OpenIllustration();
}
