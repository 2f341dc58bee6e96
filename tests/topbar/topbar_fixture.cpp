/*
 * Builds the object trees that the top bar writes into and drives its count-up by hand. SetUp has
 * to come first: it creates the two controllers whose parts the other methods use. Each screen is
 * a bare tree of labels hung into the UI controller by handle. The labels start as "old", so a
 * test can tell a written text from one left alone.
 */
#include <limits>

#include "topbar/topbar_fixture.h"

#include "engine/ui/button.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "support/game_stage_fixture.h"
#include "support/ui_recorder.h"

namespace {

// Walks the path and creates the objects that are missing, so paths with a common start share
// their parents. "Goods/Dia" takes "Goods" (start 0, slash 5), then "Dia" (start 6, slash 9), and
// ends with start 10 past size 9.
eng::Object& Path(eng::Object& root, std::string_view path) {
  eng::Object* at = &root;
  size_t start = 0;
  while (start <= path.size()) {
    // The last part has no slash and find returns npos. Without the clamp to the path's size,
    // slash + 1 would wrap to 0 and the walk would never end.
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string name(path.substr(start, slash - start));
    eng::Object* next = at->try_find(name);
    at = next != nullptr ? next : &at->create_child(name);
    start = slash + 1;
  }
  return *at;
}

void Labels(eng::Object& root, std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths) Path(root, path).add<eng::ui::Label>().set_text("old");
}

}  // namespace

void TopBarFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  TextManager& texts = TextManager::Instance();
  texts.mLanguageIndex = 2;
  texts.stringTable["PB_TEXT_TRILLION"] = {"", "", "T", ""};
  texts.stringTable["PB_TEXT_HUNDREDMILLION"] = {"", "", "H", ""};
  m_ui = &test_support::AddIdleController(world());
  m_game = &AddGameManager(world().create("GameManager"));
  // The periodic time and patch checks are not under test here; push them out of reach.
  // (The time check re-sends at once when its due time lies over 20 s ahead.)
  PartOf<GameManagerCorePart>(*m_game).lastchecktime = world().wall_clock().now_unix() + 20 * eng::k_micros_per_second;
  // Half the maximum leaves room for sums with this time before they overflow.
  PartOf<GameManagerCorePart>(*m_game).lastPathcChecktime = std::numeric_limits<eng::Micros>::max() / 2;
  m_main = &world().create("Main");
  Labels(*m_main, {"Goods/Currency/CurrencyCount", "Goods/Paper/IconPaperCount", "Goods/Dia/DiaCount",
                   "Profile/Level", "Profile/ID"});
  Path(*m_main, "Goods/Dia").add<eng::ui::Button>();
  // The label made above already sits on this object; the button joins it.
  Path(*m_main, "Profile/ID").add<eng::ui::Button>();
  Path(*m_main, "Profile/VipGradeSprite").add<eng::ui::Sprite>().set_sprite_name("old");
  Path(*m_main, "Profile/TitleEmblem").add<eng::ui::Sprite>().set_sprite_name("old");
  PartOf<ProcessButtonCorePart>(*m_ui).MainUIObj[0] = m_main->handle();
}


eng::Object& TopBarFixture::OpenSupply() {
  eng::Object& supply = world().create("Supply");
  Labels(supply, {"Power/Money/CurrencyCount", "Power/Ticket/IconPaperCount", "Power/Ganzi/GanziCount",
                  "Power/Power/PowerScore"});
  PartOf<ProcessButtonScreensPart>(*m_ui).supplyobj = supply.handle();
  return supply;
}

// The two flags are independent, and the panels are roots of their own, not children of the guild
// object.
void TopBarFixture::OpenGuild(bool mission, bool store) {
  PartOf<ProcessButtonScreensPart>(*m_ui).guildobj = world().create("Guild").handle();
  if (mission) {
    eng::Object& panel = world().create("GuildMission");
    Labels(panel, {"GuildGoods/Dia/GuildMoney", "GuildGoods/BasicDonation/GuildMoney",
                   "GuildGoods/MiddleDonation/GuildMoney", "GuildGoods/HighDonation/GuildMoney"});
    PartOf<ProcessButtonScreensPart>(*m_ui).guildmissionobj = panel.handle();
  }
  if (store) {
    eng::Object& panel = world().create("GuildStore");
    Labels(panel, {"GuildMoney"});
    PartOf<ProcessButtonScreensPart>(*m_ui).guildstoreobj = panel.handle();
  }
}

std::string TopBarFixture::Bindings(eng::Object& root, std::string_view path) {
  return test_support::ClickBindings(root.try_find(path));
}

// Only the count-up runs, not the world: 60 frames make one second of it.
void TopBarFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) PartOf<GameManagerTopBarPart>(*m_game).UpdateGoodsCountUp(1.0f / 60);
}
