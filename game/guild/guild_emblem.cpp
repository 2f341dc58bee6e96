// The guild emblem: its four layers drawn from row ids, the emblem maker (parts by layer,
// buying and making) and the preview popup of one part on the guild's current emblem.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Emblem = GDM::GuildEmblem_;
using Ask = ProcessButtonConfirmPart::eAskType;

// The position is the layer number used throughout: in click arguments, in stdGuildEmblem and in
// the '&' separated emblem text. kSelections and the maker's tabs must keep this same order.
constexpr std::array<const char*, 4> kLayers = {"EmblemBG", "EmblemFrame", "EmblemSymbol", "EmblemBorder"};
constexpr std::array<const char*, 4> kSelections = {"SelectEmblemBg", "SelectEmblemFrame", "SelectEmblemSymbol",
                                                    "SelectEmblemBorder"};

// The layer of a layer text "0" to "3"; nothing for any other.
std::optional<size_t> Layer(std::string_view text) {
  // The range is checked before the cast because a negative number would turn into a huge size_t.
  // "2" gives 2; "4", "-1" and "x" give nothing.
  const std::optional<int32_t> layer = net::ReadInt32(text);
  if (!layer || *layer < 0 || *layer >= static_cast<int32_t>(kLayers.size())) return std::nullopt;
  return static_cast<size_t>(*layer);
}

// Empty pieces are dropped, so "3&&7" gives 3 and 7, and an empty field gives an empty set.
std::set<std::string, std::less<>> OwnedParts() {
  std::set<std::string, std::less<>> owned;
  // Held in a local because the split pieces are views into this text.
  const std::string have = Field(G::guild_Haveemblem);
  for (std::string_view part : net::SplitView(have, '&')) {
    if (!part.empty()) owned.emplace(part);
  }
  return owned;
}

// Uses the part's key as its row number, so the table's index column has to agree with the row.
// Row 0, rows past the end and text that is not a number give an empty name.
std::string Image(std::string_view key) {
  const std::optional<int32_t> row = net::ReadInt32(key);
  if (!row || *row < 1 || *row >= GDM::Guildemblem.Rows()) return {};
  return std::string(GDM::Guildemblem(*row, Emblem::image));
}

}  // namespace

// Draws one layer on whichever emblem object it is given and leaves the maker's choice in
// stdGuildEmblem alone. A dead object or an unknown layer is ignored.
void ProcessButtonGuildEmblemLookPart::GuildEmblemUpdate(eng::ui::ObjectRef obj, std::string index, std::string part) {
  eng::Object* emblem = obj.get();
  const std::optional<size_t> layer = Layer(index);
  if (emblem == nullptr || !layer) return;
  ui::SetSpriteAt(emblem, kLayers[*layer], Image(part));
}

void ProcessButtonGuildEmblemPart::OpenGuildEmblem() {
  ProcessButton& self = ControllerOf(*this);
  // An open maker is destroyed first, so that two never stand on top of each other.
  if (eng::Object* open = guildEmblemObj.get()) open->destroy();
  eng::Object* maker = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/MakeEmblem");
  if (maker == nullptr) return;
  // Must be set before GuildEmblemSub and MakeEmblemUpdate below, as both find the window through
  // it and return early without it.
  guildEmblemObj = maker;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = maker->find("Btnclose");
  click.AddOnClickEvent(close, "openguildmenu", GuildKinds::guildmenu::none, true);
  BackKeyManager::SetBackKeyAction(close);
  static constexpr std::array<const char*, 4> kTabs = {"BgTab/TabEmblemBg", "BgTab/TabEmblemFrame",
                                                       "BgTab/TabEmblemSymbol", "BgTab/TabEmblemBorder"};
  // Each tab sends its layer number as text, so the symbol tab sends "2".
  for (size_t i = 0; i < kTabs.size(); ++i) click.AddOnClickEvent(maker->find(kTabs[i]), "GuildEmblemSub", std::to_string(i));
  GuildEmblemSub("0");
  // GuildEmblemSub has drawn only the layer of its tab, so all layers are drawn here from the
  // chosen keys.
  for (size_t i = 0; i < stdGuildEmblem.size(); ++i) MakeEmblemUpdate(std::to_string(i), stdGuildEmblem[i]);
  // Markup in a guild's name is escaped so that the label shows it as plain text.
  ui::SetLabelAt(maker, "MakeEmblem/GuildName/ItemGradeName", ui::EscapeMarkup(Field(G::name)));
}

// Lists the parts of one layer, cheapest first, and then selects the layer's current part through
// SelectEmblemSub, which also sets up the make button.
void ProcessButtonGuildEmblemPart::GuildEmblemSub(std::string stdIndex) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* maker = guildEmblemObj.get();
  const std::optional<size_t> layer = Layer(stdIndex);
  if (maker == nullptr || !layer) return;
  Play(SoundType::paper01);
  const auto owned = OwnedParts();
  struct Candidate {
    int32_t row;
    int64_t price;
  };
  std::vector<Candidate> candidates;
  for (int32_t row = 1; row < GDM::Guildemblem.Rows(); ++row) {
    const std::string id(GDM::Guildemblem(row, Emblem::index));
    if (id.empty() || GDM::Guildemblem(row, Emblem::type) != stdIndex) continue;
    // A part not yet owned is listed only when its isspecial is 0; an unreadable flag counts as
    // special. Owned parts are listed either way.
    if (!owned.contains(id) && net::Int32Or(GDM::Guildemblem(row, Emblem::isspecial), 1) != 0) continue;
    candidates.push_back({row, net::Int64Or(GDM::Guildemblem(row, Emblem::price))});
  }
  // The stable sort keeps table order among equal prices: rows 1, 2, 3 priced 300, 100, 100 come
  // out as 2, 3, 1.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.price < b.price; });
  eng::Object* grid = maker->find("MakeEmblemScrollView/Grid");
  ClearChildren(grid);
  if (grid == nullptr) return;
  std::string current = stdGuildEmblem[*layer];
  // A layer without a chosen part is held as "0", for which Image gives no picture.
  if (net::Int32Or(current) < 1) current = "0";
  size_t selected = 0;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto& content = PartOf<ProcessButtonContentPart>(self);
  for (size_t p = 0; p < candidates.size(); ++p) {
    const int32_t row = candidates[p].row;
    const std::string id(GDM::Guildemblem(row, Emblem::index));
    eng::Object* item = core.GetPrefabsBase("Guild/MakeEmblem_Item", grid, false);
    if (item == nullptr) continue;
    // The item carries all four layer sprites, so the other three are hidden.
    for (size_t l = 0; l < kLayers.size(); ++l) ui::ShowAt(item, kLayers[l], l == *layer);
    ui::SetSpriteAt(item, kLayers[*layer], std::string(GDM::Guildemblem(row, Emblem::image)));
    if (id == current) selected = p;
    const bool mine = owned.contains(id);
    ui::ShowAt(item, "PriceBg/Mine", mine);
    ui::ShowAt(item, "PriceBg/DiaIcon", !mine);
    if (!mine) {
      const std::string priceKind(GDM::Guildemblem(row, Emblem::pricetype));
      const std::string price(GDM::Guildemblem(row, Emblem::price));
      ui::SetSpriteAt(item, "PriceBg/DiaIcon", content.rewardtypename(priceKind));
      ui::SetLabelAt(item, "PriceBg/DiaIcon/Price", price);
      // The question gets id, price kind and price joined by commas, in that order.
      click.AddOnClickEvent(item->find("PriceBg/DiaIcon"), "askpopupcheck", eng::ui::Arg{}, Ask::guildemblemBuy,
                            id + "," + priceKind + "," + price);
    }
    // Bound for parts not owned too, so a player can try one on the emblem before buying it. The
    // position p tells SelectEmblemSub which item to mark.
    click.AddOnClickEvent(item, "SelectEmblemSub", stdIndex, id, std::to_string(p));
  }
  Reposition(grid);
  // Runs after the grid is filled, because the mark is set by position among the grid's children.
  SelectEmblemSub(stdIndex, current, std::to_string(selected));
}

// Marks the chosen item, puts the part on the emblem and binds the make button anew for the
// resulting combination.
void ProcessButtonGuildEmblemPart::SelectEmblemSub(std::string stdIndex, std::string stdKey, std::string selectindex) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* maker = guildEmblemObj.get();
  if (maker == nullptr) return;
  eng::Object* grid = maker->find("MakeEmblemScrollView/Grid");
  const std::optional<int32_t> chosen = net::ReadInt32(selectindex);
  for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
    ui::ShowAt(grid->child(i), "Select", chosen && static_cast<int32_t>(i) == *chosen);
  }
  // Must come before the loop over stdGuildEmblem below, since it stores the new key there;
  // otherwise the button would carry the previous choice.
  MakeEmblemUpdate(stdIndex, stdKey);
  const std::string cost(GDM::systemdataTemplate(GDM::systemdataid::makeGuildEmblemCost, GDM::systemdataTemplate_::value1));
  ui::SetLabelAt(maker, "BgMakeEmblem/BtnMakeEmblem/DiaCount", std::to_string(net::Int32Or(cost)));

  const auto owned = OwnedParts();
  std::string composed;
  bool complete = true;
  // Joins the four keys in layer order. One key that is not owned is enough to make the emblem
  // incomplete, and the joined text is then not used.
  for (const std::string& key : stdGuildEmblem) {
    if (!owned.contains(key)) {
      complete = false;
      continue;
    }
    composed += (composed.empty() ? "" : "&") + key;
  }
  eng::Object* make = maker->find("BgMakeEmblem/BtnMakeEmblem");
  // The same button stays through all selections, so the old click goes first; it would still
  // carry the earlier emblem.
  if (auto* button = make != nullptr ? make->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (!guildcalls::IsGuildLeader()) {
    click.AddOnClickEvent(make, "OnClickMakeEmblemRefused");
  } else {
    click.AddOnClickEvent(make, "askpopupcheck", eng::ui::Arg{}, Ask::guildemblem,
                          complete ? composed + "," + std::to_string(net::Int32Or(cost)) : std::string("0"));
  }
}

// Takes the place of the make question when the player is not the guild leader, so the button
// still answers with a reason.
void ProcessButtonGuildEmblemPart::OnClickMakeEmblemRefused() {
  Play(SoundType::Button12);
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_GUILDMASTERSONLY", "main");
}

// Draws the part twice, in the layer's selection box and on the composed emblem, and then records
// it. Ownership is not checked here but in SelectEmblemSub.
void ProcessButtonGuildEmblemPart::MakeEmblemUpdate(std::string stdIndex, std::string stdKey) {
  eng::Object* maker = guildEmblemObj.get();
  const std::optional<size_t> layer = Layer(stdIndex);
  if (maker == nullptr || !layer) return;
  const std::string image = Image(stdKey);
  ui::SetSpriteAt(maker, std::string("MakeEmblem/") + kSelections[*layer] + "/" + kLayers[*layer], image);
  ui::SetSpriteAt(maker, std::string("MakeEmblem/BGEmblemItem/GuildEmblem/") + kLayers[*layer], image);
  stdGuildEmblem[*layer] = std::move(stdKey);
}

// Shows the current emblem beside the same emblem with one part exchanged. While the popup
// reference is alive, further calls do nothing.
void ProcessButtonGuildEmblemPart::OpenGuildEmblemDetailPopup(std::string id) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (id.empty() || screens.dailypackageitempopupobj.alive()) return;
  // An empty guildmasterid is taken as guild data not loaded yet: the data is requested and a
  // message shown. The popup does not open by itself later, so the player has to ask again.
  if (Field(G::guildmasterid).empty()) {
    guildcalls::SendUpdateGuildInfo(ControllerOf(*this), "1");
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "GM_FAIL", "GUILD_INFO_LOAD_FAIL", "main");
    return;
  }
  const std::optional<int32_t> row = net::ReadInt32(id);
  // Checked before the popup is made, so a bad id leaves no empty window behind.
  if (!row || *row < 1 || *row >= GDM::Guildemblem.Rows()) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUP/GuildEmblemPopUp");
  if (popup == nullptr) return;
  screens.dailypackageitempopupobj = popup;
  const std::optional<size_t> layer = Layer(GDM::Guildemblem(*row, Emblem::type));
  eng::Object* current = popup->find("MakeEmblem/BGEmblemItemCurrents/GuildEmblem");
  eng::Object* preview = popup->find("MakeEmblem/BGEmblemItemReward/GuildEmblem");
  const std::vector<std::string> parts = net::SplitCopy(Field(G::guild_emblem), '&');
  for (size_t i = 0; i < parts.size() && i < kLayers.size(); ++i) {
    PartOf<ProcessButtonGuildEmblemLookPart>(*this).GuildEmblemUpdate(eng::ui::ObjectRef(current), std::to_string(i), parts[i]);
    // For the emblem "3&14&22&31" and part 25 of layer 2, the preview draws 3, 14, 25, 31 while
    // the current one keeps 22. A part without a valid layer leaves both alike.
    PartOf<ProcessButtonGuildEmblemLookPart>(*this).GuildEmblemUpdate(eng::ui::ObjectRef(preview), std::to_string(i),
                      layer && *layer == i ? std::string(GDM::Guildemblem(*row, Emblem::index)) : parts[i]);
  }
  eng::Object* close = popup->find("Btnclose");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(close);
}
