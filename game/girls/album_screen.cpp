// The girl album: the normal and high-grade girl tabs, the item tab with each item's
// bonuses, the first-time reveal of new girls and the way into a girl's details.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_girl_list_part.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_album_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/topbar/number_text.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using I = GDM::itemTemplate_;
using K = GDM::girlskilltemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// The album's list parts that a girl detail opened from it hides.
constexpr const char* kAlbumList[] = {"NormalGirlList", "Banner", "FaceGramName/Sprite"};
// `updatekillingtimecontent`'s content kind of the album.
constexpr int32_t kKillingTimeFacegram = 2;
// Seconds between the click on an item filter and the refill of the list.
constexpr float kFilterDelay = 0.2f;
constexpr eng::ui::Color kWhite{1, 1, 1, 1};
// The one skill that GetSkillDesc describes without a number in front.
constexpr int32_t kPlainSkill = 35;

// facegrambinary holds one character per girl, indexed by the girl's id; '1' means collected.
bool Collected(const playerinfo& player, int32_t id) {
  return side_screens::FlagAt(player.Data_string[Str::facegrambinary], id) == '1';
}

// The album's tutorial step: the guide mission at the album, not yet counted.
bool AlbumGuide(const playerinfo& player) {
  // Mission 10 with a count of 0 gives true; from a count of 1 on the album shows no guide marks.
  return static_cast<int32_t>(player.Data_int[Int::guidemission_curid]) == 10 &&
         static_cast<int32_t>(player.Data_int[Int::guidemission_curcount]) < 1;
}

// Reads the menu tab's slot anew on each call, so it follows a rebuilt album; null when no album
// is open.
eng::Object* Album(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::FaceGram)].get();
}

// Needs a live album, which FillAlbum has checked before it calls this.
void ScrollToStart(eng::Object* album, std::string_view path) {
  if (auto* scroll = album->find<eng::ui::ScrollView>(path)) scroll->set_drag_amount({0, 0});
}

// Null for a null root as well as for a path that is not found, so callers need only one check.
template <class T>
T* On(eng::Object* root, std::string_view path) {
  return root != nullptr ? root->find<T>(path) : nullptr;
}

void Colour(eng::Object* root, std::string_view path, eng::ui::Color colour) {
  if (auto* widget = On<eng::ui::Widget>(root, path)) widget->set_color(colour);
}

// Turns a girl's class into the badge's sprite name: "4" gives "GradeS". A class outside 1 to 6
// gives an empty name. FillGirls hides the badge for class "0" and does not ask for its name.
std::string ClassBadge(std::string_view girlClass) {
  static const std::map<std::string_view, std::string_view> kBadges = {
      {"1", "GradeC"}, {"2", "GradeB"}, {"3", "GradeA"}, {"4", "GradeS"}, {"5", "GradeSS"}, {"6", "GradeT2"}};
  const auto it = kBadges.find(girlClass);
  return it != kBadges.end() ? std::string(it->second) : std::string();
}

// The listed rows of a table by their `sort` number, ascending.
template <class Table, class Column, class Pick>
std::map<int64_t, int32_t> SortedRows(const Table& table, Column id, Column sort, Pick pick) {
  // The map does the sorting: its key is the sort number, its value the row in the table.
  std::map<int64_t, int32_t> rows;
  for (int32_t row = 0; row < table.Rows(); ++row) {
    // Rows without an id or a sort number are skipped before the pick is asked, so a pick may rely
    // on both being there.
    if (table(row, id).empty() || table(row, sort).empty() || !pick(row)) continue;
    const auto key = net::ReadInt64(table(row, sort));
    // A sort number that cannot be read leaves the row out instead of giving it a made-up place.
    if (!key) continue;
    // The first row with a sort number wins: if rows 4 and 9 both have 20, only row 4 is listed.
    rows.try_emplace(*key, row);
  }
  return rows;
}

// The reveal of one state entry on a card: true when the card plays the reveal.
bool StepReveal(std::map<std::string, std::string>& reveal, const std::string& key) {
  // Moves the entry one step as it answers: "new" becomes "listonly" and "detailonly" becomes
  // "checkdone", and both play the reveal. Any other state, "listonly" included, is left as it is
  // and plays nothing, so filling the list again does not repeat a reveal. A girl without an entry
  // gives false.
  auto entry = reveal.find(key);
  if (entry == reveal.end()) return false;
  if (entry->second == "new") {
    entry->second = "listonly";
    return true;
  }
  if (entry->second == "detailonly") {
    entry->second = "checkdone";
    return true;
  }
  return false;
}

}  // namespace

// Opens the album in one of two ways. When a girl's details were opened from it, facegramdetail
// has set NomalGirlLoad, and the live album is kept with the cards it already has. Otherwise a new
// object is made and filled. Both ways then meet at the button bindings and the back key.
eng::Object* ProcessButtonAlbumPart::Build_facegram(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  GameManager* game = LiveGameManager();
  auto& album = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(Tab::FaceGram)];
  const bool kept = game != nullptr && PartOf<GameManagerGirlListPart>(*game).NomalGirlLoad && album.alive();
  if (kept) {
    for (const char* path : kAlbumList) ui::ShowAt(album.get(), path, true);
  } else {
    album = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MenuTap/FaceGram");
    // The new object must already be in the menu tab's slot here, because the fill takes the album
    // from that slot and not from an argument.
    if (game != nullptr) PartOf<GameManagerLobbyPart>(*game).UpdateFacegram();
  }
  eng::Object* screen = album.get();
  // The flag is used up after one opening, so the next one builds a new album unless a girl's
  // details set it again. It has to stay set until the choice above is made.
  if (game != nullptr) PartOf<GameManagerGirlListPart>(*game).NomalGirlLoad = false;
  if (screen == nullptr) return nullptr;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  for (int32_t filter = 1; filter <= 3; ++filter) {
    eng::Object* button = screen->find("ListTab/Tab (3)/Border/Fillter_" + std::to_string(filter));
    click.AddOnClickEvent(button, "facegramitemfilterclick", eng::ui::ObjectRef(button), filter);
  }
  // The tab number goes along with the click: 1 is the list of lower grades, 2 the high grades, 3
  // the items.
  for (int32_t tab = 1; tab <= 3; ++tab) {
    click.AddOnClickEvent(screen->find("ListTab/Tab (" + std::to_string(tab) + ")"), "ClickFacegramTab", tab);
  }
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::facegram);
  eng::Object* close = screen->find("FaceGramName/Sprite");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  eng::Object* upload = screen->find("Upload");
  click.AddOnClickEvent(upload, "updatekillingtimecontent", eng::ui::ObjectRef(upload), kKillingTimeFacegram);
  // The back key gets the same button as the close sprite, which leads to the world map.
  BackKeyManager::SetBackKeyAction(close);
  return screen;
}

// The entry for callers on the game manager's side; the filling itself belongs to the controller's
// album part. Without a live controller it does nothing.
void GameManagerLobbyPart::UpdateFacegram() {
  if (auto* album = LivePart<ProcessButtonAlbumPart>()) album->FillAlbum();
}

// Shows the tab that facegramtab names: it switches the touch bars and tab borders, fills that
// tab's list and scrolls it to the start. A tab number outside 1 to 3 fills no list. Callers
// change facegramtab or the item filter first and then come here.
void ProcessButtonAlbumPart::FillAlbum() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* album = Album(self);
  GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>();
  if (album == nullptr || game == nullptr) return;
  // The fills below only append cards, so the old ones have to go first. Both grids are emptied,
  // since the tab shown before may have filled the other one.
  if (!game->NomalGirlLoad) {
    side_screens::ClearGrid(album->find("NormalGirlList/Grid"));
    side_screens::ClearGrid(album->find("itemList/Grid"));
  }
  const playerinfo& player = Player(ControllerOf(*game));
  const int32_t tab = game->facegramtab;
  // Points the player to the first tab, and only while another tab is open during the guide step.
  ui::ShowAt(album, "ListTab/Tab (1)/tutorialeffect", tab != 1 && AlbumGuide(player));
  if (tab == 3) {
    ui::ShowAt(album, "itemtouchbar", true);
    ui::ShowAt(album, "normaltouchbar", false);
    for (int32_t t = 1; t <= 3; ++t) ui::ShowAt(album, "ListTab/Tab (" + std::to_string(t) + ")/Border", t == 3);
    FillItems(*album);
    ScrollToStart(album, "itemList");
  } else if (tab == 1 || tab == 2) {
    ui::ShowAt(album, "normaltouchbar", true);
    ui::ShowAt(album, "itemtouchbar", false);
    for (int32_t t = 1; t <= 3; ++t) ui::ShowAt(album, "ListTab/Tab (" + std::to_string(t) + ")/Border", t == tab);
    FillGirls(*album, tab == 2);
    ScrollToStart(album, "NormalGirlList");
  }
  // A value of -1 hides the upload button's On mark; any other value shows it.
  ui::ShowAt(album, "Upload/On", static_cast<int32_t>(player.Data_int[Int::killing_facegram]) != -1);
  // The layout comes after the fills, once the new cards are in their grids.
  side_screens::Reposition(album->find("NormalGirlList/Grid"));
  side_screens::Reposition(album->find("itemList/Grid"));
}

// Makes one card for each listed girl, collected or not. A card first settles whether the girl is
// known, by herself or through another type of her, then whether the reveal plays, and last gets
// its name, star, badge and click. It uses the girl list part without a check, so it may only be
// called while the game manager is alive, as FillAlbum ensures.
void ProcessButtonAlbumPart::FillGirls(eng::Object& album, bool highGrade) {
  ProcessButton& self = ControllerOf(*this);
  GameManagerGirlListPart& game = *LivePart<GameManagerGirlListPart>();
  const playerinfo& player = Player(ControllerOf(game));
  auto& reveal = game.CheckNewGirlFirsttime;
  // One entry at "checkdone" ends the whole reveal: the map is emptied before any card is made, so
  // nothing animates in this fill. The loop must stop right after the clear, which invalidates its
  // iterators and the entry it holds.
  for (const auto& [girl, state] : reveal) {
    if (state == "checkdone") {
      reveal.clear();
      break;
    }
  }
  // The tabs split between grades 6 and 7, and they treat isOpen differently. A girl of grade 6
  // with isOpen "2" is listed on the first tab, while one of grade 7 with "2" is listed on
  // neither. "0" keeps a girl off both.
  const auto rows = SortedRows(GDM::somegirlTemplate, G::ID, G::sort, [highGrade](int32_t row) {
    const int64_t grade = net::Int64Or(GDM::somegirlTemplate(row, G::grade));
    const std::string_view open = GDM::somegirlTemplate(row, G::isOpen);
    return highGrade ? grade >= 7 && open != "0" && open != "2" : grade <= 6 && open != "0";
  });
  eng::Object* grid = album.find("NormalGirlList/Grid");
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // The guide marks a card on the first tab only.
  const bool guide = !highGrade && AlbumGuide(player);
  bool marked = false;
  const eng::ui::Color silhouette = Util::SetupSilhouette(player, false);
  // With this setup flag on, pictures of known girls are tinted with the silhouette colour further
  // down.
  const bool subway = side_screens::FlagAt(player.Data_string[Str::binary_setup], 2) == '1';
  for (const auto& [sort, row] : rows) {
    const std::string key(GDM::somegirlTemplate(row, G::ID));
    const int32_t id = net::Int32Or(key);
    const std::string type(GDM::somegirlTemplate(row, G::type));
    const std::string mainGirl(GDM::somegirlTemplate(row, G::mainGirlID));
    eng::Object* card = core.GetPrefabsBase("FacegramNormal_List", grid, true);
    if (card == nullptr) return;
    const std::string picture = "Girl_" + key + "/" + std::string(GDM::somegirlTemplate(row, G::profile_src));
    // Both widgets get the same picture. Girl is the open view; GirlNo is the view of a girl not
    // collected yet, and its colour tween plays the reveal.
    for (const char* path : {"Girl", "GirlNo"}) {
      if (auto* texture = On<eng::ui::Texture>(card, path)) texture->set_texture_name(picture);
    }
    auto* tween = On<eng::ui::TweenColor>(card, "GirlNo");
    if (!Collected(player, id)) {
      const auto variants = ProcessButtonGirlDetailPart::LoadtargethaveGirl(key, type, mainGirl);
      // A 0 in the first place means that there are no other types to check; zeros further on are
      // unused places.
      if (variants[0] != 0) {
        bool any = false;
        for (const int32_t v : variants) {
          // The lookup stands left of the || so that each variant is recorded. With `any` first,
          // the variants after the first collected one would be skipped.
          if (v != 0) any = (game.CheckotherTypeGirl[v] = Collected(player, v)) || any;
        }
        if (any) {
          // One collected type makes them all known: with variants 12 and 13 and only 13
          // collected, both ids are set to true and both cards open.
          for (const int32_t v : variants) {
            if (v != 0) game.CheckotherTypeGirl[v] = true;
          }
        }
      }
      ui::ShowAt(card, "Girl", false);
      ui::ShowAt(card, "GirlNo", true);
      if (tween != nullptr) tween->set_enabled(false);
    }
    // Looked up only now, because the block above may just have added this girl's entry.
    const auto other = game.CheckotherTypeGirl.find(id);
    const bool revealed = Collected(player, id) || (other != game.CheckotherTypeGirl.end() && other->second);
    if (revealed) {
      // The first known card alone carries the guide mark. Its name and the girl's id are stored
      // at the same moment, so that they agree with the marked card.
      if (guide) {
        const bool first = !marked;
        marked = true;
        if (first) {
          game.tempFacegramItem = card->name();
          PartOf<ProcessButtonGirlDetailPart>(self).selectedTutorialFaceGramGirl = id;
        }
        ui::ShowAt(card, "tutorialeffect", first);
      } else if (!highGrade) {
        ui::ShowAt(card, "tutorialeffect", false);
      }
      bool animate = false;
      // No entry of the reveal map moves on while getmemoryfirsttime is below 1.
      if (game.getmemoryfirsttime >= 1) {
        if (reveal.contains(key)) {
          animate = StepReveal(reveal, key);
        } else if (other != game.CheckotherTypeGirl.end() && other->second) {
          // The entry may belong to another type of this girl, so all her variants are stepped.
          // StepReveal stands left of the || so that each of them advances, even when an earlier
          // one already plays the reveal.
          for (const int32_t v : ProcessButtonGirlDetailPart::LoadtargethaveGirl(key, type, mainGirl)) {
            animate = StepReveal(reveal, std::to_string(v)) || animate;
          }
        }
      }
      // The reveal plays on GirlNo, so that view must be visible. Without a reveal the card goes
      // straight to the Girl picture in plain white.
      if (animate) {
        ui::ShowAt(card, "GirlNo", true);
        if (tween != nullptr) tween->play_forward();
      } else {
        ui::ShowAt(card, "GirlNo", false);
        ui::ShowAt(card, "Girl", true);
        Colour(card, "Girl", kWhite);
      }
      // Has to follow the white above, which would otherwise overwrite the tint.
      if (subway) Colour(card, "Girl", silhouette);
    }
    ui::SetLabelAt(card, "name", Util::GetGirlName(key));
    ui::SetSpriteAt(card, "name/star", "Star" + std::string(GDM::somegirlTemplate(row, G::grade)));
    const std::string_view girlClass = GDM::somegirlTemplate(row, G::girlClass);
    ui::ShowAt(card, "Grade", girlClass != "0");
    if (girlClass != "0") ui::SetSpriteAt(card, "Grade", ClassBadge(girlClass));
    click.AddOnClickEvent(card, "facegramdetail", eng::ui::ObjectRef(card), id);
  }
}

// Lists the open items whose type equals the chosen filter. Each card gets the sum of the three
// stats, a line for each stat, and either a skill line or a button to the item's details. Like
// FillGirls it needs the girl list part to be alive.
void ProcessButtonAlbumPart::FillItems(eng::Object& album) {
  ProcessButton& self = ControllerOf(*this);
  const GameManagerGirlListPart& game = *LivePart<GameManagerGirlListPart>();
  const std::string filter = std::to_string(game.facegramitemfilter);
  const auto rows = SortedRows(GDM::itemTemplate, I::ID, I::sort, [&filter](int32_t row) {
    // The type is compared as text, so filter 2 matches "2" but would not match "02".
    return GDM::itemTemplate(row, I::isOpen) != "0" && GDM::itemTemplate(row, I::type) == filter;
  });
  eng::Object* grid = album.find("itemList/Grid");
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const eng::ui::Color bonus = Util::GetItemcolorbyplusStat();
  struct Stat {
    I value, rate;
    const char* name;
    const char* label;
  };
  static constexpr Stat kStats[] = {{I::rich, I::richrate, "State1", "GM_STATE_ABILITY"},
                                    {I::manner, I::mannerrate, "State2", "GM_STATE_SENSE"},
                                    {I::sexy, I::sexyrate, "State3", "GM_STATE_SWAG"}};
  for (const auto& [sort, row] : rows) {
    eng::Object* card = core.GetPrefabsBase("Facegram_item_List", grid, true);
    if (card == nullptr) return;
    if (auto* sprite = card->get<eng::ui::Sprite>())
      sprite->set_sprite_name(std::string(GDM::itemTemplate(row, I::profile_src)));
    ui::SetLabelAt(card, "Item_Name", GDM::GetItemTemplateTextData(row, static_cast<int32_t>(I::name)));
    int64_t total = 0;
    // The sum comes before the single lines: 100, 50 and 0 give a total of 150.
    for (const Stat& s : kStats) total += net::Int64Or(GDM::itemTemplate(row, s.value));
    ui::SetLabelAt(card, "Total", "+" + Util::GetmultiplebyLevel(total, 1, 0, 0, "", 0, 0, 0, 0, "", 0, 0));
    for (const Stat& s : kStats) {
      const std::string name = s.name;
      ui::SetLabelAt(card, name, ui::Text(s.label));
      const int64_t value = net::Int64Or(GDM::itemTemplate(row, s.value));
      // A stat without a bonus still has its label set, but gets no number, rate or bonus colour.
      if (value <= 0) continue;
      ui::SetLabelAt(card, name + "/BonusStat", "+" + std::to_string(value));
      ui::SetLabelAt(card, name + "/BonusStat2", std::string(GDM::itemTemplate(row, s.rate)) + "%");
      for (const std::string& path : {name, name + "/BonusStat", name + "/BonusStat2"}) Colour(card, path, bonus);
    }
    const int32_t skill = net::Int32Or(GDM::itemTemplate(row, I::addSkillIndex));
    const int32_t skill2 = net::Int32Or(GDM::itemTemplate(row, I::addSkillIndex2));
    // At most one of the two is shown. An item with a second skill gets State5 with the details
    // button, one with only the first skill gets State4, and one with neither hides both.
    ui::ShowAt(card, "State4", skill2 < 1 && skill >= 1);
    ui::ShowAt(card, "State5", skill2 >= 1);
    if (skill2 >= 1) {
      eng::Object* detail = card->find("State5/BonusStat/Sprite");
      // Drops the clicks the button already has, so that it opens the popup for this card's item
      // only.
      if (auto* button = detail != nullptr ? detail->get<eng::ui::Button>() : nullptr) button->on_click().clear();
      click.AddOnClickEvent(detail, "OpenItemDetailPopup", std::string(GDM::itemTemplate(row, I::ID)));
    } else if (skill >= 1) {
      // The skill's value at level 1. For addtype "1" it counts hundredths of a percent, so 250 is
      // shown as "+2.5%"; for "2" it is a whole number, so 40 is shown as "+40". Another addtype
      // leaves the text empty.
      const int32_t value = PlayerinfoCombat::GetSkillValue(skill, 1);
      const std::string_view addtype = GDM::girlskilltemplate(skill, K::addtype);
      std::string text;
      if (addtype == "1") text = "+" + topbar::FormatNumber(value * 0.01, "N1") + "%";
      if (addtype == "2") text = "+" + topbar::FormatNumber(static_cast<int64_t>(value), "N0");
      ui::SetLabelAt(card, "State4", ui::Text(GDM::itemTemplate(row, I::passiveName)));
      ui::SetLabelAt(card, "State4/BonusStat", text);
      Colour(card, "State4", bonus);
      Colour(card, "State4/BonusStat", bonus);
    }
  }
}

// Puts the skill's value at the given enchant level in front of its description. With a base of
// 500, a step of 50 and enchant 3 the value is 650: addtype "1" gives "6.5" and addtype "2" gives
// "650" before the text. Another addtype returns an empty text, without the description.
std::string GameManagerLobbyPart::GetSkillDesc(int32_t iSkillID, int32_t iEnchant) {
  const std::string desc = GDM::GetGirlSkillTemplateTextData(iSkillID, static_cast<int32_t>(K::desc));
  if (iSkillID == kPlainSkill) return desc;
  const int64_t value = net::Int64Or(GDM::girlskilltemplate(iSkillID, K::upgradevalue)) +
                        iEnchant * net::Int64Or(GDM::girlskilltemplate(iSkillID, K::upgradeaddvalue));
  const std::string_view addtype = GDM::girlskilltemplate(iSkillID, K::addtype);
  if (addtype == "1") return topbar::FormatNumber(static_cast<double>(value) * 0.01, "N1") + desc;
  if (addtype == "2") return std::to_string(value) + desc;
  return {};
}

void ProcessButtonAlbumPart::ClickFacegramTab(int32_t tab) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  // Stored before the refill, because FillAlbum reads the tab from here.
  PartOf<GameManagerGirlListPart>(*game).facegramtab = tab;
  PartOf<GameManagerLobbyPart>(*game).UpdateFacegram();
  eng::Object* album = Album(ControllerOf(*this));
  // Tabs 1 and 2 share the girls' scrollbar; the items have their own.
  ui::ShowAt(album, "ListTab/GirlScrollbar", tab == 1 || tab == 2);
  ui::ShowAt(album, "ListTab/ItemScrollbar", tab != 1 && tab != 2);
}

// The refill runs as a routine, so the click returns at once and the list changes after the short
// delay.
void ProcessButtonAlbumPart::facegramitemfilterclick(eng::ui::ObjectRef /*obj*/, int32_t filter) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(delayfacegramitemfilterclick(filter));
}

eng::Routine ProcessButtonAlbumPart::delayfacegramitemfilterclick(int32_t filter) {
  co_await eng::seconds(kFilterDelay);
  // Looked up after the wait and not before it, since the game manager may be gone by then.
  GameManager* game = LiveGameManager();
  if (game == nullptr) co_return;
  PartOf<GameManagerGirlListPart>(*game).facegramitemfilter = filter;
  PartOf<GameManagerLobbyPart>(*game).UpdateFacegram();
}

// Marks the album to be kept before the details open; without the flag, coming back would build a
// new album and lose the cards and the scroll position.
void ProcessButtonAlbumPart::facegramdetail(eng::ui::ObjectRef /*card*/, int32_t girlId) {
  ProcessButton& self = ControllerOf(*this);
  if (GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>()) game->NomalGirlLoad = true;
  PartOf<ProcessButtonGirlsPart>(self).ClickGirlDetail(girlId, 0, UI::facegram, "", "");
}

// These names are the ones given to AddOnClickEvent above. A name changed in only one of the two
// places would leave its buttons without a handler.
void ProcessButtonAlbumPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonAlbumPart::ClickFacegramTab>("ClickFacegramTab");
  t.add<&ProcessButtonAlbumPart::facegramitemfilterclick>("facegramitemfilterclick");
  t.add<&ProcessButtonAlbumPart::facegramdetail>("facegramdetail");
}
