// The choose-a-girl box whose girls the server sends in its reply.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/items/process_button_server_girl_box_part.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;

// Shows a popup of girls read from a '_'-separated list of ids, keeps track of the tapped one and
// sends that choice to the server. ShowPopupSelectBox_SomeGirl resets the selection fields and
// fills the grid; a tap reaches OnClickSelectSomeGirl, which stores position and id and has the
// borders redrawn. Confirming sends the box type with the girl's id and then destroys the popup.
// The popup lives in the screens part's selectSomeGirl slot, which the handlers check before
// acting, and a selection of 0 means no girl is chosen yet.
constexpr const char* kGirlGrid = "BgGirlList/girlListScrollView/girlListGrid";

}  // namespace

// An open popup is destroyed before its slot is reused. Fields of boxData that are no number are
// skipped and use up no position: "12_x_30" gives entry 1 for girl 12 and entry 2 for girl 30.
void ProcessButtonServerGirlBoxPart::ShowPopupSelectBox_SomeGirl(std::string boxType, std::string boxData) {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* open = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get()) open->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl = core.GetPrefabs("SelectPopUp/GirlSelectPopup");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get();
  if (popup == nullptr) return;
  // A box type that cannot be read becomes 0. The selection is cleared along with it, so a girl
  // tapped in an earlier popup cannot be confirmed in this one.
  selectSomeGirlBoxType = net::Int32Or(boxType, 0);
  selectSomeGirlBox = 0;
  selectSomeGirlID = 0;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* grid = popup->find(kGirlGrid);
  int32_t n = 0;
  for (const std::string_view field : net::SplitView(boxData, '_')) {
    const std::optional<int32_t> girl = net::ReadInt32(field);
    if (!girl || grid == nullptr) continue;
    eng::Object* entry = core.GetPrefabsBase("SelectPopUp/GirlSelect_Item", grid, false);
    if (entry == nullptr) continue;
    // The number goes up only once the entry exists, which keeps it one above the entry's index in
    // the grid. UpdateSelectSomeGirlBoxGirlsState depends on that match.
    entry->set_name(std::to_string(++n));
    if (auto* picture = entry->find<eng::ui::Texture>("GirlTexture")) {
      picture->set_texture_name("Girl_" + std::to_string(*girl) + "/" +
                                std::string(GDM::somegirlTemplate(*girl, Girl::profile_src)));
    }
    ui::SetLabelAt(entry, "Label", Util::GetGirlName(std::to_string(*girl)));
    ui::SetSpriteAt(entry, "GradeStar", "Star" + std::string(GDM::somegirlTemplate(*girl, Girl::grade)));
    click.AddOnClickEvent(entry, "OnClickSelectSomeGirl", n, *girl);
  }
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
  // With the selection at 0 no position matches, so this first pass hides the border of each
  // entry.
  UpdateSelectSomeGirlBoxGirlsState();
  click.AddOnClickEvent(popup->find("BtnGirlChoice"), "OnClickSelectSomeGirlBox");
  eng::Object* close = popup->find("BtnClose");
  click.AddOnClickEvent(close, "CloseSelectSomeGirlBoxPopup");
  BackKeyManager::SetBackKeyAction(close);
}

void ProcessButtonServerGirlBoxPart::OnClickSelectSomeGirl(int32_t n, int32_t girlId) {
  selectSomeGirlBox = n;
  selectSomeGirlID = girlId;
  UpdateSelectSomeGirlBoxGirlsState();
}

void ProcessButtonServerGirlBoxPart::UpdateSelectSomeGirlBoxGirlsState() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get();
  eng::Object* grid = popup != nullptr ? popup->try_find(kGirlGrid) : nullptr;
  if (grid == nullptr) return;
  for (std::size_t i = 0; i < grid->child_count(); ++i) {
    // Positions count from 1 and children from 0: a selection of 2 lights child 1 and turns off
    // the others.
    ui::ShowAt(grid->child(i), "SelectBoder", static_cast<int32_t>(i) + 1 == selectSomeGirlBox);
  }
}

void ProcessButtonServerGirlBoxPart::OnClickSelectSomeGirlBox() {
  // Nothing goes out before a girl is tapped, and the alive check stops a press that arrives once
  // the popup is gone.
  if (selectSomeGirlID == 0 || !PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.alive()) return;
  // The server gets the girl's id; the position in the grid serves only the highlight.
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::useSelectSomeGirlBox, std::to_string(selectSomeGirlBoxType),
                       std::to_string(selectSomeGirlID), false);
  PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get()->destroy();
}

void ProcessButtonServerGirlBoxPart::CloseSelectSomeGirlBoxPopup() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).selectSomeGirl.get();
  if (popup == nullptr) return;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  popup->destroy();
}
