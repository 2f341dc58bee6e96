// The adventure lobby's chapter cards and the stage book of one chapter, the way into the
// adventure battle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/adventure_chapters.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_adventure_mode_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"
#include "game/worldmap/worldmap_links.h"

namespace {

using Mode = ProcessButtonAdventureModePart;

using GDM = GameDataManager;
using C = GameDataManager::adventure_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Mem = playerinfo::ST_Inventory_memory;
using Ask = ProcessButtonConfirmPart::eAskType;
using Color = eng::ui::Color;
constexpr int32_t kRows = 300;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};
constexpr Color kRedMap{152 / 255.0f, 16 / 255.0f, 16 / 255.0f, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Settings keys are kept apart by server and account: server "1" and id "ab" give
// "1_ab_LastEnterAdventurePage". The sweep code builds its keys in the same form, and both must
// stay alike because they share the stored page and selection.
std::string Key(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

// A path that leads nowhere, or to an object without a Widget, is skipped silently, so templates
// may lack the part.
void TintAt(eng::Object* root, std::string_view path, Color color) {
  eng::Object* o = ui::FindAt(root, path);
  if (auto* w = o != nullptr ? o->get<eng::ui::Widget>() : nullptr) w->set_color(color);
}

// An index outside the list gives an empty view instead of reading past the end, as happens when
// the player's list is shorter than the table. The views point into the text that was split, which
// has to outlive them.
std::string_view EntryAt(const std::vector<std::string_view>& cells, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)]
                                                                 : std::string_view{};
}

// The box price and colour of the lobby form by the box level.
struct BoxLook {
  std::string_view price;
  Color color;
};

// Levels 0 and below take the first price, 1 the second, 2 the third, and 3 and above the fourth.
// The price stays text because the label prints it as it is.
BoxLook LobbyBoxLook(int64_t level) {
  constexpr GDM::systemdataid row = GDM::systemdataid::adventurestoneboxprice;
  using S = GDM::systemdataTemplate_;
  if (level <= 0) return {GDM::systemdataTemplate(row, S::value1), kWhite};
  if (level == 1) return {GDM::systemdataTemplate(row, S::value2), {70 / 255.0f, 235 / 255.0f, 70 / 255.0f, 1}};
  if (level == 2) return {GDM::systemdataTemplate(row, S::value3), {249 / 255.0f, 124 / 255.0f, 72 / 255.0f, 1}};
  return {GDM::systemdataTemplate(row, S::value4), {245 / 255.0f, 150 / 255.0f, 245 / 255.0f, 1}};
}

// The ice-box panel both screens carry; the book always shows the first price in white,
// and only the lobby greys a box the stones cannot pay for.
void DrawIcePanel(ProcessButton& self, eng::Object* screen, const playerinfo& player, bool lobbyForm) {
  // Runs on whichever screen is being shown, and must come after that screen has been made the
  // active one: the portraits at the end look for the active screen themselves and ignore the
  // `screen` argument.
  const int64_t stones = player.Data_int[Int::adventurestone];
  const BoxLook look = lobbyForm ? LobbyBoxLook(player.Data_int[Int::adventureBoxLevel]) : LobbyBoxLook(0);
  const std::string pieces = ui::Text("PB_TEXT_PIECES");
  ui::SetLabelAt(screen, "IcePiece/Current/Value", std::to_string(stones));
  ui::SetLabelAt(screen, "IcePiece/Label", std::string(look.price) + pieces);
  ui::SetLabelAt(screen, "MyInfo/totalkey/KeyNumb", std::to_string(player.Data_int[Int::adventurekey]) + pieces);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  for (int n = 1; n <= 6; ++n) {
    eng::Object* box = ui::FindAt(screen, "IcePiece/BoxGrid/Box" + std::to_string(n));
    // The lobby is redrawn in place at each change of difficulty, so old clicks are removed first;
    // otherwise one press would carry several handlers.
    girl_screens::ClearClicks(box);
    click.AddOnClickEvent(box, "SendAdventureBox", std::to_string(n));
  }
  const std::string& boxes = player.Data_string[Str::binary_adventurebox];
  // A price that does not read as a number counts as 0, which makes each closed box look
  // affordable in the lobby.
  const int64_t price = net::ReadInt64(look.price).value_or(0);
  // The player's text holds one character per box, '0' for a closed one. A text shorter than six
  // leaves the remaining boxes as the template or the last drawing left them.
  for (size_t i = 0; i < boxes.size() && i < 6; ++i) {
    const std::string box = "IcePiece/BoxGrid/Box" + std::to_string(i + 1);
    const bool closed = boxes[i] == '0';
    // The sprite marks a box that can be opened. With 50 stones and a price of 60, the lobby hides
    // it while the book still shows it. The tint depends only on whether the box is closed.
    ui::ShowAt(screen, box + "/Sprite", closed && (!lobbyForm || stones >= price));
    TintAt(screen, box + "/Box", closed ? look.color : kGrey);
  }
  // Grades 0 to 4 get the covers over both bulk buttons, 5 and up do not. The clicks below are
  // bound in either case.
  const bool covered = player.Data_int[Int::vipTotalcrystallastgrade] < 5;
  ui::ShowAt(screen, "BtnClearAll/Cover", covered);
  ui::ShowAt(screen, "BtnGetAll/Cover", covered);
  for (auto [path, kind] :
       {std::pair{"BtnClearAll", Ask::sweepAdventureAll}, std::pair{"BtnGetAll", Ask::GetPieceAllSelectAdventure}}) {
    eng::Object* btn = ui::FindAt(screen, path);
    girl_screens::ClearClicks(btn);
    click.AddOnClickEvent(btn, "askpopup", eng::ui::Arg{}, kind, std::string(), true);
  }
  ui::SetLabelAt(screen, "MyInfo/Number",
                 ProcessButtonHelpersPart::GetOverNumString(LinksAboveWorldmap().mytotalpoint(self), 0, ""));
  ProcessButtonAdventureBookPart& world = PartOf<ProcessButtonAdventureBookPart>(self);
  // The slot value is the key under which adventureportrait looks the girl up in the inventory;
  // the second text names the portrait object that shows her.
  for (auto [slot, portrait] :
       {std::pair{Int::girlslot1, "1"}, std::pair{Int::girlslot2, "2"}, std::pair{Int::girlslot3, "3"}}) {
    world.adventureportrait(menus::Int32Or(player.Data_int[slot], 0), portrait);
  }
}

// Everything is hidden first, so a state only has to switch on its own stars. '4' shows the three
// Clear stars, '3', '2' and '1' show that many On stars, and '0' or ' ' show none. Cover is hidden
// too, so the caller has to set it afterwards.
void ShowStars(eng::Object* card, char state) {
  for (const char* star : {"Difficulty/Star1Clear", "Difficulty/Star2Clear", "Difficulty/Star3Clear",
                           "Difficulty/Star1On", "Difficulty/Star2On", "Difficulty/Star3On", "Cover"}) {
    ui::ShowAt(card, star, false);
  }
  if (state == '4') {
    for (const char* star : {"Difficulty/Star1Clear", "Difficulty/Star2Clear", "Difficulty/Star3Clear"})
      ui::ShowAt(card, star, true);
  }
  const int on = state == '3' ? 3 : state == '2' ? 2 : state == '1' ? 1 : 0;
  for (int i = 1; i <= on; ++i) ui::ShowAt(card, "Difficulty/Star" + std::to_string(i) + "On", true);
}

}  // namespace

// Draws the chapter cards of one difficulty. It is also the click handler of the difficulty tabs
// and of the book's Close button, so it must be able both to refill an open lobby and to return
// from a book.
void ProcessButtonAdventureBookPart::updateadventureLobby(std::string type) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // Forgetting the page lets the next book start from the card that is clicked. This happens
  // before the checks below, so it holds even when nothing is drawn.
  Mode::adventureRecentState.clear();
  eng::Object* lobby = screens.adventureobj.get();
  const playerinfo* player = menus::Player("the adventure lobby");
  if (lobby == nullptr || player == nullptr) return;
  // updateadventure switched the lobby off when the book opened. It has to be active again before
  // the panel is drawn, or the portraits would not be set on it.
  lobby->set_active(true);
  // The book is destroyed and its slot emptied, so the next entry finds no book and opens a new
  // one.
  if (eng::Object* book = screens.adventureStageobj.get()) book->destroy();
  screens.adventureStageobj = {};
  ui::ShowAt(lobby, "StageScrollView", true);
  eng::Object* grid = ui::FindAt(lobby, "StageScrollView/Grid");
  girl_screens::ClearGrid(grid);

  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const int32_t limit = menus::Int32Or(player->Data_int[Int::adventurelimitstage], 0);
  const std::string& pieces = player->Data_string[Str::girlpiecelist];
  const std::string& forday = player->Data_string[Str::girlpiecelistforday];
  const std::vector<adventure_book::Chapter> chapters = adventure_book::ChaptersOf(type);
  for (const adventure_book::Chapter& chapter : chapters) {
    eng::Object* card = core.GetPrefabsBase("Adventure/AdventureStage_Item", grid, false);
    if (card == nullptr) continue;
    ui::ShowAt(card, "stage", true);
    // The difficulty is taken over only once a card exists. For a type without chapters the former
    // value stays, and with it the tab that is marked below.
    Mode::adventureModType = type;
    if (GDM::adventure(chapter.row, C::maplevel) == "2") TintAt(card, "stage", kRedMap);
    const char state = adventure_book::ChapterState(chapter, limit, pieces, forday);
    ShowStars(card, state);
    // The card is selected when the row of the limit stage has both its page and its difficulty.
    // The page alone would not do, since the difficulties may use the same page numbers.
    const bool current = GDM::adventure(limit, C::page) == chapter.page && GDM::adventure(limit, C::modtype) == type;
    ui::ShowAt(card, "Select", current);
    ui::SetLabelAt(card, "Difficulty/Stage", ui::Text("PB_Adventure_Stage") + chapter.page);
    // This has to follow ShowStars, which hides Cover. Only '0' covers the card and hides the
    // girl; a chapter rated ' ' stays open without stars.
    ui::ShowAt(card, "Cover", state == '0');
    ui::ShowAt(card, "Girl", state != '0');
    TintAt(card, "Girl", Util::SetupSilhouette(*player, false));
    girl_screens::ClearClicks(card);
    click.AddOnClickEvent(card, "enteradventureStageLobby", chapter.page, type);
  }
  // The old markers go only when there are chapters to show. With none, the tab of the difficulty
  // still held in adventureModType keeps its mark.
  if (!chapters.empty()) {
    for (const char* marker : {"Difficult/BtnEasy/Select", "Difficult/BtnNormal/Select", "Difficult/BtnHard/Select"}) {
      ui::ShowAt(lobby, marker, false);
    }
  }
  static constexpr std::pair<const char*, const char*> kTabs[] = {
      {"Difficult/BtnEasy", "1"}, {"Difficult/BtnNormal", "2"}, {"Difficult/BtnHard", "3"}};
  // Runs after the cards because the loop above may have changed adventureModType, which decides
  // the marked tab. Each tab calls this method again with its own mode, "1" to "3".
  for (const auto& [path, mode] : kTabs) {
    eng::Object* tab = ui::FindAt(lobby, path);
    girl_screens::ClearClicks(tab);
    click.AddOnClickEvent(tab, "updateadventureLobby", std::string(mode));
    if (Mode::adventureModType == mode) ui::ShowAt(lobby, std::string(path) + "/Select", true);
  }
  girl_screens::Reposition(grid);
  DrawIcePanel(self, lobby, *player, true);
  BackKeyManager::SetBackKeyAction(lobby->find("Close"));
}

// Opens the book at the chapter whose card was clicked. The book is created before
// adventureupdatePage because that method writes the page label into it; a book that is already
// open is reused.
void ProcessButtonAdventureBookPart::enteradventureStageLobby(std::string page, std::string type) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (!screens.adventureStageobj)
    screens.adventureStageobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Adventure/adventure");
  adventurepage = -1;
  // The -1 makes adventureupdatePage load the stored page number, while `page` and `type` decide
  // which stages are drawn.
  adventureupdatePage(-1, page, type);
  eng::Object* book = screens.adventureStageobj.get();
  if (book == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // The three empty strings only fill the parameters of the arrow handlers, which ignore them and
  // work from the current page and difficulty.
  for (auto [path, handler] :
       {std::pair{"Arrow R", "adventureupdatePageR"}, std::pair{"Arrow L", "adventureupdatePageL"}}) {
    eng::Object* arrow = ui::FindAt(book, path);
    girl_screens::ClearClicks(arrow);
    click.AddOnClickEvent(arrow, handler, std::string(), std::string(), std::string());
  }
  updateadventure(page, type);
}

// Keeps two page values: adventurepage, a number that is stored in the settings, and
// adventureRecentState, a text that names the chapter drawn. Both are brought into 1 to PageCount,
// the number is saved, and updateadventure then draws from the text. An empty stageNum or type
// keeps the current one.
void ProcessButtonAdventureBookPart::adventureupdatePage(int32_t setpage, std::string stageNum, std::string type) {
  adventurepage = setpage;
  // -1 stands for the last page saved for this account, or 1 when there are no settings or no
  // saved value.
  if (adventurepage == -1) {
    adventurepage =
        GamePlatform::settings != nullptr ? GamePlatform::settings->get_int(Key("LastEnterAdventurePage"), 1) : 1;
    isChageAdventurePage = true;
  }
  if (!stageNum.empty()) Mode::adventureRecentState = stageNum;
  if (!type.empty()) Mode::adventureModType = type;
  const int32_t pages = adventure_book::PageCount();
  const int32_t recent = net::Int32Or(Mode::adventureRecentState, 1);
  // Stops the arrows at the ends. With 12 pages, the right arrow on page 12 asks for "13" and gets
  // "12" again; the left arrow on page 1 asks for "0" and gets "1".
  if (recent < 1) Mode::adventureRecentState = "1";
  if (recent > pages) Mode::adventureRecentState = std::to_string(pages);
  if (adventurepage < 1 || adventurepage > pages) {
    adventurepage = adventurepage < 1 ? 1 : pages;
    isChageAdventurePage = false;
  }
  ProcessButton& self = ControllerOf(*this);
  ui::SetLabelAt(PartOf<ProcessButtonScreensPart>(self).adventureStageobj.get(), "PageNumber",
                 Mode::adventureRecentState + " / " + std::to_string(pages));
  // Done once, on the first update: a player on guide mission 7 with no progress in it has page 1
  // stored as the last page. The flag drops even when there is no player, so the check is not
  // repeated. The chapter text is left as it is.
  if (isFirstUpdateadventure) {
    const playerinfo* player = menus::Player("the adventure book");
    if (player != nullptr && player->Data_int[Int::guidemission_curid] == 7 &&
        player->Data_int[Int::guidemission_curcount] <= 0) {
      adventurepage = 1;
    }
    isFirstUpdateadventure = false;
  }
  // Saved after the range check and the guide mission step, so the number written here lies
  // between 1 and the page count.
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_int(Key("LastEnterAdventurePage"), adventurepage);
  updateadventure(Mode::adventureRecentState, Mode::adventureModType);
}

// Moves the number and the chapter text together by one and leaves the upper bound to
// adventureupdatePage. The three parameters are unused; they match the strings bound to the arrow.
void ProcessButtonAdventureBookPart::adventureupdatePageR(std::string, std::string, std::string) {
  SoundManager::Instance().Play(SoundType::paper01);
  isChageAdventurePage = true;
  adventureupdatePage(adventurepage + 1, std::to_string(net::Int32Or(Mode::adventureRecentState) + 1), Mode::adventureModType);
}

// The mirror of the right arrow, with the lower bound of 1 also kept by adventureupdatePage.
void ProcessButtonAdventureBookPart::adventureupdatePageL(std::string, std::string, std::string) {
  SoundManager::Instance().Play(SoundType::paper01);
  isChageAdventurePage = true;
  adventureupdatePage(adventurepage - 1, std::to_string(net::Int32Or(Mode::adventureRecentState) - 1), Mode::adventureModType);
}

// Fills the book with the stages of one page and difficulty. Needs the lobby object to exist,
// though it hides it: without the lobby or a player, nothing changes.
void ProcessButtonAdventureBookPart::updateadventure(std::string stageNum, std::string difficulty) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  eng::Object* lobby = screens.adventureobj.get();
  const playerinfo* player = menus::Player("the adventure book");
  if (lobby == nullptr || player == nullptr) return;
  ui::ShowAt(lobby, "StageScrollView", false);
  // The lobby must be inactive before DrawIcePanel runs, because adventureportrait prefers an
  // active lobby over the book.
  lobby->set_active(false);
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  if (!screens.adventureStageobj) screens.adventureStageobj = core.GetPrefabs("Adventure/adventure");
  eng::Object* book = screens.adventureStageobj.get();
  if (book == nullptr) return;
  eng::Object* grid = ui::FindAt(book, "Scroll/Grid");
  girl_screens::ClearGrid(grid);
  // The list holds handles to the rows that were just cleared. setAdventureCheck goes through it
  // to renumber the ticks, so it is rebuilt together with the grid.
  PartOf<ProcessButtonAdventureSweepPart>(*this).AdventureItemObjList.clear();
  if (Mode::adventureRecentState.empty()) Mode::adventureRecentState = stageNum;
  // A request for page "1" gives way to the remembered page: with "4" remembered, asking for "1"
  // draws page 4.
  if (stageNum == "1" && Mode::adventureRecentState != "1") stageNum = Mode::adventureRecentState;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* rule = ui::FindAt(book, "BtnRule");
  girl_screens::ClearClicks(rule);
  click.AddOnClickEvent(rule, "OpenAdventureRule");
  // The selection is read again from the settings at each drawing, so the ticks follow what the
  // sweep code stored. Without settings it becomes empty.
  PartOf<ProcessButtonAdventureSweepPart>(*this).AllClearAdventure =
      GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(Key("AllClearAdventure")) : "";
  // "3#7#" splits into "3", "7" and an empty rest, which is dropped. The entries are views into
  // AllClearAdventure, so that text must not change until the rows are done.
  std::vector<std::string_view> selection = net::SplitView(PartOf<ProcessButtonAdventureSweepPart>(*this).AllClearAdventure, '#');
  if (!selection.empty()) selection.pop_back();

  const int32_t limit = menus::Int32Or(player->Data_int[Int::adventurelimitstage], 0);
  const std::vector<std::string_view> pieces = net::SplitView(player->Data_string[Str::girlpiecelist], '#');
  const std::vector<std::string_view> forday = net::SplitView(player->Data_string[Str::girlpiecelistforday], '#');
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(self);
  for (int32_t row = 1; row < kRows; ++row) {
    if (GDM::adventure(row, C::page) != stageNum || GDM::adventure(row, C::modtype) != difficulty) continue;
    const std::string_view index = GDM::adventure(row, C::index);
    // A row without an index is passed over, whereas one without a name ends the whole list, even
    // if later rows match.
    if (index.empty()) continue;
    const std::string name = GameDataLookups::GetAdventureTextData(row, static_cast<int32_t>(C::name));
    if (name.empty()) break;
    eng::Object* item = core.GetPrefabsBase("Adventure/adventure_item", grid, false);
    if (item == nullptr) continue;
    const std::string girl(GDM::adventure(row, C::bossgirlid));
    ui::SetLabelAt(item, "Portrait/Name", Util::GetGirlName(girl));
    ui::SetLabelAt(item, "StageNumber", name);
    const std::string_view need = GDM::adventure(row, C::needpiece);
    // The player's lists are indexed by table row, starting at 0, so row 1 reads the second entry.
    // A missing entry gives an empty text.
    const std::string_view have = EntryAt(pieces, row);
    ui::SetLabelAt(item, "GirlPiece", std::string(have) + "/" + std::string(need));
    // Kinds "23" and "24" pay out pieces of a girl, whose id is in rewardvalue; other kinds take
    // the name of the goods.
    const std::string type(GDM::adventure(row, C::rewardtype));
    const std::string owner = type == "23" || type == "24" ? Util::GetGirlName(GDM::adventure(row, C::rewardvalue))
                                                           : content.rewardtypegoods(type);
    ui::SetLabelAt(item, "piecename", owner + ui::Text("PB_TEXT_SUMMONTICKET1"));
    ui::SetLabelAt(item, "GetGirl/Sprite/Label", std::string(GDM::adventure(row, C::pricekey)));
    for (const char* hidden : {"FitstClear", "GetGirl2/Cover", "GetGirl/tutorialeffect", "state/Sprite"})
      ui::ShowAt(item, hidden, false);
    const bool ready = net::Int32Or(have) >= net::Int32Or(need);
    ui::ShowAt(item, "piecebutton/Ready", ready);
    ui::ShowAt(item, "piecebutton/Label", ready);
    const std::string firstClear = "x" + std::string(GDM::adventure(row, C::firstrewardvalue));
    // The limit stage is the one being played. With a limit of 5, row 4 is finished, row 5 is in
    // progress with its first-clear reward, and row 6 is covered. The sweep button stays covered
    // for rows 5 and 6, in line with OnClickSweepAdventure, which refuses stages at or above the
    // limit.
    if (row > limit) {
      ui::ShowAt(item, "FitstClear", true);
      ui::SetLabelAt(item, "FitstClear/DiaNumb", firstClear);
      ui::ShowAt(item, "Portrait/cover", true);
      ui::ShowAt(item, "GetGirl2/Cover", true);
    } else if (row == limit) {
      ui::ShowAt(item, "FitstClear", true);
      ui::SetLabelAt(item, "FitstClear/DiaNumb", firstClear);
      ui::SetLabelAt(item, "state", ui::Text("PB_TEXT_INPROGRESS1"));
      TintAt(item, "state", kGreen);
      ui::ShowAt(item, "state/Sprite", true);
      ui::ShowAt(item, "GetGirl2/Cover", true);
      ui::ShowAt(item, "Portrait/cover", false);
    } else {
      ui::SetLabelAt(item, "state", ui::Text("PB_TEXT_FINISHED"));
      TintAt(item, "state", kWhite);
      ui::ShowAt(item, "Portrait/cover", false);
    }
    // Only the entry "0" offers the pieces. Any other value, a missing entry included, shows the
    // fordaydesc text in their place.
    const bool pieceToday = EntryAt(forday, row) == "0";
    for (const char* part : {"piecename", "GirlPiece", "piecebutton"}) ui::ShowAt(item, part, pieceToday);
    ui::ShowAt(item, "fordaydesc", !pieceToday);
    if (!pieceToday) ui::ShowAt(item, "Label", false);
    // The label shows the stage's place in the selection, counted from 1: in "3#7#" stage 7 gets
    // "2". setAdventureCheck reads this number back when the tick is removed, so it has to follow
    // the stored order.
    size_t place = 0;
    while (place < selection.size() && selection[place] != index) ++place;
    const bool ticked = place < selection.size();
    ui::ShowAt(item, "CheckBox/Check", ticked);
    ui::SetLabelAt(item, "CheckBox/Label", ticked ? std::to_string(place + 1) : "");
    eng::Object* piece = ui::FindAt(item, "piecebutton");
    girl_screens::ClearClicks(piece);
    click.AddOnClickEvent(piece, "sendtotalpacket", Totalpacket_type::adventuregetgirl, std::string(index),
                          std::string(), true);
    const int32_t stage = net::Int32Or(index);
    eng::Object* tick = ui::FindAt(item, "CheckBox");
    girl_screens::ClearClicks(tick);
    // The tick box passes the whole row, since its handler looks for CheckBox/Check and
    // CheckBox/Label beneath it. The sweep button passes itself, because its handler plays the
    // particles among its own children.
    click.AddOnClickEvent(tick, "setAdventureCheck", eng::ui::ObjectRef(item), stage);
    eng::Object* sweep = ui::FindAt(item, "GetGirl2");
    girl_screens::ClearClicks(sweep);
    click.AddOnClickEvent(sweep, "OnClickSweepAdventure", eng::ui::ObjectRef(sweep), stage);
    eng::Object* enter = ui::FindAt(item, "GetGirl");
    girl_screens::ClearClicks(enter);
    click.AddOnClickEvent(enter, "OnClickEnterAdventure", std::string(index));
    PartOf<ProcessButtonAdventureSweepPart>(*this).AdventureItemObjList.emplace_back(item);
  }
  // The grid is laid out once all its rows exist.
  girl_screens::Reposition(grid);
  isChageAdventurePage = false;
  DrawIcePanel(self, book, *player, false);
  eng::Object* close = ui::FindAt(book, "Close");
  girl_screens::ClearClicks(close);
  // Close goes back to the lobby at the difficulty being read; updateadventureLobby then destroys
  // this book. The back key is given the same button.
  click.AddOnClickEvent(close, "updateadventureLobby", Mode::adventureModType);
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::adventure);
}

// Draws one portrait of the player's team on the lobby if it is active, else on the stage book.
// With neither active it does nothing, so callers switch screens first.
void ProcessButtonAdventureBookPart::adventureportrait(int32_t girlindex, std::string portrait) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  eng::Object* root = screens.adventureobj.get();
  if (root == nullptr || !root->active_self()) root = screens.adventureStageobj.get();
  const playerinfo* player = menus::Player("the adventure portraits");
  if (root == nullptr || !root->active_self() || player == nullptr) return;
  const std::string path = "MyInfo/Portrait/" + portrait;
  // A slot whose key is not in the inventory hides its portrait, and the rest is skipped.
  const auto it = player->inventory_memory.find(girlindex);
  ui::ShowAt(root, path, it != player->inventory_memory.end());
  if (it == player->inventory_memory.end()) return;
  const std::string id(it->second[Mem::id]);
  const int32_t friendship = net::Int32Or(it->second[Mem::skillfriendship]);
  // The borders exclude each other: 4001 shows the upper one, 3001 to 4000 the lower one, and 3000
  // or less neither.
  ui::ShowAt(root, path + "/FriendlyBorder/Friendly4000", friendship > 4000);
  ui::ShowAt(root, path + "/FriendlyBorder/Friendly3000", friendship <= 4000 && friendship > 3000);
  // A girl may share the texture of another one. An empty or "0" answer means her own id, so id
  // "12" gives "Girl12". An equipped costume replaces the whole sprite name, without the "Girl"
  // prefix.
  std::string icon = CommonFunction::GetSameTextureGirlID(id);
  icon = "Girl" + (icon.empty() || icon == "0" ? id : icon);
  if (const int32_t costume = player->GetEquipCostume(girlindex); costume > 0)
    icon = GDM::GirlCostume(costume, GDM::GirlCostume_::icon);
  ui::SetSpriteAt(root, path + "/GirlIcon", icon);
  TintAt(
      root, path + "/ClassBorder",
      Util::Getitemcolorbygrade(net::Int32Or(GDM::somegirlTemplate(net::Int32Or(id), GDM::somegirlTemplate_::grade))));
  const int32_t level = net::Int32Or(it->second[Mem::level]);
  // The level is shown only from 2 on, as "+2"; at 1 the label is hidden.
  ui::ShowAt(root, path + "/Girl/level", level > 1);
  if (level > 1) ui::SetLabelAt(root, path + "/Girl/level", "+" + std::to_string(level));
}

// The rule popup is kept in no screen slot. Its Back button carries a reference to the popup, and
// that is how the click finds what to destroy.
void ProcessButtonAdventureBookPart::OpenAdventureRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* rule = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Rule/AdventureRule");
  if (rule == nullptr) return;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(ui::FindAt(rule, "Back"), "OnClickDestroyObj",
                                                       eng::ui::ObjectRef(rule), eng::ui::ObjectRef(), true);
}

// `index` is the box number bound by DrawIcePanel, "1" to "6". Nothing is checked or changed here:
// price and state of the box are not looked at before the request goes out.
void ProcessButtonAdventureBookPart::SendAdventureBox(std::string index) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::adventurebox, std::move(index), "", false);
}
