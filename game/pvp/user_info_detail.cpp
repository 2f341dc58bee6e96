// Another player's detail popup, opened from a ranking row with the row's record.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/pvp/process_button_ranking_detail_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/pvp/ranking_cells.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;

// `obj` must not be null; both callers test their cell first.
void SetOwnSprite(eng::Object* obj, std::string name) {
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_sprite_name(std::move(name));
}

// A record whose optional triples come whole: 23, 24, 27, 30 or 33 fields and more.
bool WholeTriples(size_t fields) {
  // Indexes 0 to 22 are read without further checks, so 23 is the smallest count accepted.
  // Costumes sit at 24 to 26 and need 27 fields, and the two later triples end at 30 and 33
  // fields. A count such as 25 or 28 stops inside a triple and is refused.
  return fields == 23 || fields == 24 || fields == 27 || fields == 30 || fields >= 33;
}

void DrawItem(ProcessButtonClickPart& click, eng::Object* cell, std::string_view id, std::string_view level) {
  if (cell == nullptr) return;
  for (const char* tier : {"ItemBorder/Tier4", "ItemBorder/Tier5", "ItemBorder/Tier8"}) ui::ShowAt(cell, tier, false);
  // An empty id is an unused place: its level label is hidden, and it gets no sprite, grade or
  // click. The tier borders were already hidden above, so none stays on.
  if (id.empty()) {
    ui::ShowAt(cell, "level", false);
    return;
  }
  const int32_t item = net::Int32Or(id);
  ui::ShowAt(cell, "level", true);
  SetOwnSprite(cell, std::string(GDM::itemTemplate(item, GDM::itemTemplate_::profile_src)));
  // Only levels above 1 are written: "5" shows as "+5", while "1" gives an empty label.
  ui::SetLabelAt(cell, "level", net::Int32Or(level) > 1 ? "+" + std::string(level) : std::string());
  const std::string_view t = GDM::itemTemplate(item, GDM::itemTemplate_::bigtype);
  ui::ShowAt(cell, "Dark", t == "2");
  pvplists::ShowItemGrade(cell, t);
  click.AddOnClickEvent(cell, "OpenItemDetailPopup", std::string(id));
}

// `list` holds entries split by '*', each an id and a level joined by '_'. With "12_3*15_1",
// Accessory1 gets id 12 and "+3", and Accessory2 gets id 15 with an empty level label. "0_0" or a
// text with no '_' leaves the grid untouched.
void DrawAccessories(ProcessButtonClickPart& click, eng::Object* grid, std::string_view list) {
  if (grid == nullptr || list == "0_0" || list.find('_') == std::string_view::npos) return;
  const std::vector<std::string_view> entries = net::SplitView(list, '*');
  for (size_t k = 0; k < entries.size(); ++k) {
    // An empty entry still uses up its index, so the entries after it keep their own cell numbers.
    if (entries[k].empty()) continue;
    eng::Object* cell = grid->try_find("Accessory" + std::to_string(k + 1));
    if (cell == nullptr) continue;
    const std::string_view id = net::FieldAt(entries[k], 0, '_');
    const std::string_view level = net::FieldAt(entries[k], 1, '_');
    SetOwnSprite(cell, std::string(GDM::AccessoryTemplate(net::Int32Or(id), GDM::AccessoryTemplate_::icon)));
    ui::SetLabelAt(cell, "level", net::Int32Or(level) > 1 ? "+" + std::string(level) : std::string());
    click.AddOnClickEvent(cell, "OpenAccessoryDetailPopup", std::string(id), net::Int32Or(level));
  }
}

}  // namespace

void ProcessButtonRankingDetailPart::OnUserInfoDetail(std::string Data, bool stdSerPVP, std::string stdServer) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().PlayClick();
  const std::vector<std::string_view> f = net::SplitView(Data, '#');
  // A triple cut short would read past the record.
  if (!WholeTriples(f.size())) {
    eng::log_warning("player detail: a record of {} fields holds no whole triples; no popup", f.size());
    return;
  }
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(self).UserInfoDetail;
  if (eng::Object* old = slot.get()) old->destroy();
  slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUP/ItemSettingDetailPopUp");
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* back = popup->find("Back (1)");
  click.AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(popup), eng::ui::ObjectRef(), true);
  BackKeyManager::SetBackKeyAction(back);

  ui::SetLabelAt(popup, "UserRank", std::string(f[1]) + ui::Text("GM_RANKING"));
  ui::SetSpriteAt(popup, "VIP", "LabelVip" + std::string(f[22]));
  // A server of "0" shows the label with the text it already has; any other value replaces that
  // text.
  if (stdServer == "0") {
    ui::ShowAt(popup, "UserServer", true);
  } else {
    ui::SetLabelAt(popup, "UserServer", ui::EscapeMarkup(stdServer));
  }
  ui::SetLabelAt(popup, "UserId", ui::EscapeMarkup(f[0]));
  ui::SetLabelAt(popup, "PowerScore", Util::ToPrice(net::Int64Or(f[21])));

  // Ids run from f[9] to f[14] and levels from f[15] to f[20], so n = 6 pairs f[14] with f[20],
  // inside the 23 fields already guaranteed.
  for (size_t n = 1; n <= 6; ++n) {
    DrawItem(click, popup->find("ItemList/ItemGrid/Item" + std::to_string(n)), f[8 + n], f[14 + n]);
  }
  // The last two triples swap places with `stdSerPVP`: when it is true, accessories start at 27
  // and friendship at 30, otherwise the reverse. A record of 30 fields therefore carries only the
  // triple at 27, and the other one takes its fallback below.
  const size_t loveAt = stdSerPVP ? 30 : 27;
  const size_t accessoryAt = stdSerPVP ? 27 : 30;
  for (size_t n = 1; n <= 3; ++n) {
    const std::string_view id = f[2 + n];
    // An id below 1 is an empty place: the whole turn is skipped, accessories included.
    if (net::Int32Or(id) < 1) continue;
    eng::Object* girl = popup->find("ItemList/Profile/Girl" + std::to_string(n));
    if (girl == nullptr) continue;
    const std::string_view costume = f.size() >= 27 ? f[23 + n] : std::string_view("0");
    ui::ShowAt(girl, "GirlIcon", true);
    ui::SetSpriteAt(girl, "GirlIcon", pvplists::GirlIcon(id, costume));
    ui::SetSpriteAt(girl, "Star", "Star" + std::string(GDM::somegirlTemplate(net::Int32Or(id), GDM::somegirlTemplate_::grade)));
    ui::SetLabelAt(girl, "level", net::Int32Or(f[5 + n]) > 1 ? "+" + std::string(f[5 + n]) : std::string());
    // This popup marks friendship from above 3000 and above 4000; the opponent list marks
    // exactly 3000 and 4000. Each keeps its own rule.
    const std::string_view love = f.size() >= loveAt + 3 ? f[loveAt + n - 1] : std::string_view{};
    // With 3500 or 4000 the Friendly3000 border shows; 4001 is the first value for Friendly4000.
    if (!love.empty() && net::Int32Or(love) > 3000) {
      ui::ShowAt(girl, net::Int32Or(love) > 4000 ? "FriendlyBorder/Friendly4000" : "FriendlyBorder/Friendly3000", true);
    }
    const std::string_view accessories = f.size() >= accessoryAt + 3 ? f[accessoryAt + n - 1] : std::string_view("0_0");
    DrawAccessories(click, popup->try_find("ItemList/AccessoryGrid" + std::to_string(n)), accessories);
  }
}
