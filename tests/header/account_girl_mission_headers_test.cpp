#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Dot = ProcessButtonRedPointPart::redpointtype_;

constexpr int32_t kGachaItemSound = 41;

// The single-request header cases of account, girls, missions and purchases over the real
// stage: each header's fields, what it writes, the screen it calls, or the seam of a screen
// not built yet.
class AccountGirlMissionHeaders : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    auto& texts = TextManager::Instance().stringTable;
    texts["GM_USE_NICK"] = {"taken", "taken", "taken", "taken"};
    RecordSounds();
    ClearRecords();
  }
  // A stand-in object at `path` under `root` (made as needed), with a component `T`.
  template <class T = void>
  eng::Object& Make(eng::Object& root, const std::string& path) {
    eng::Object* at = &root;
    size_t start = 0;
    while (true) {
      const size_t slash = path.find('/', start);
      const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      eng::Object* next = at->try_find(part);
      at = next != nullptr ? next : &at->create_child(part);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    if constexpr (!std::is_void_v<T>) at->add<T>();
    return *at;
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  playerinfo& Player() { return ::Player(game()); }
  eng::Handle<eng::Object> m_standIn;
};

// Every case: the header, what the stage holds first, the seams it must call, whether it
// switches to the lobby, the sounds it plays, and what it leaves. A case that calls no
// seam and switches nowhere is checked to call none at all.
TEST_F(AccountGirlMissionHeaders, EveryCaseWritesItsStateOrCallsItsScreen) {
  struct Case {
    const char* header;
    std::function<void()> before;
    std::vector<std::string> seams;
    bool lobby;
    std::vector<int32_t> sounds;
    std::function<void()> after;
  };
  const auto nickname = [this] {
    eng::Object& popup = world().create("Nickname");
    Make<eng::ui::Label>(popup, "Input/title");
    popup.find("Input")->add<eng::ui::InputField>();
    PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj = &popup;
    m_standIn = &popup;
  };
  const auto guide = [this](int64_t mission, int64_t count) {
    return [this, mission, count] {
      Player().Data_int[Int::guidemission_curid] = mission;
      Player().Data_int[Int::guidemission_curcount] = count;
    };
  };
  const auto achievements = [this] {
    eng::Object& tab = world().create("Achieve");
    Make(tab, "Scroll/Grid/Row1/stampposition");
    Make(tab, "Scroll/Grid/Row2/stampposition");
    PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::achieve)] = &tab;
    m_standIn = &tab;
  };
  const auto ranking = [this] {
    eng::Object& screen = world().create("Ranking");
    Make<eng::ui::Label>(screen, "Class/Fillter/Label (2)").get<eng::ui::Label>()->set_text("1/8");
    PartOf<ProcessButtonScreensPart>(ui()).rankingobj = &screen;
    m_standIn = &screen;
  };
  const auto foundGirl = [this](bool any) {
    return [this, any] {
      PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo = std::array<bool, 53>{};
      Player().inventory_girl.clear();
      if (any) Player().inventory_girl[7].set(playerinfo::ST_Inventory_girl::somepointmax, "100");
    };
  };
  const auto tutorialPending = [this] { Player().Data_string[playerinfo::ST_characterdata_string::tutorialdata] = "0000000000000000"; };
  const auto inLobby = [this] {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    step(2);
  };
  const auto noLobby = [this] { EXPECT_NE(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby); };
  const Case cases[] = {
      // Nickname: taken names turn the popup's title red; a free one goes to the lobby.
      {"3,True", nickname, {}, true, {}, [this] { EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.alive()); }},
      {"3,False", nickname, {}, false, {},
       [this] { EXPECT_EQ(Label(m_standIn.get(), "Input/title"), "[FF0000]taken"); }},
      {"63,False,Hanako", nickname, {}, false, {},
       [this] { EXPECT_EQ(m_standIn.get()->find<eng::ui::InputField>("Input")->value(), "Hanako"); }},
      // Gacha purchases by kind.
      // The summon results are drawn into the summon store only (its own tests).
      {"5,True,11,a", nullptr, {}, false, {kGachaItemSound}, nullptr},
      {"5,True,8,b", nullptr, {}, false, {kGachaItemSound}, nullptr},
      {"5,True,7,c", nullptr, {}, false, {kGachaItemSound}, nullptr},
      {"5,True,4,d", nullptr, {}, false, {}, nullptr},
      {"5,False,11,a", nullptr, {}, false, {}, nullptr},
      // Dates: the gauge from the points before to the points after.
      {"10,True,7,20,40,0", foundGirl(true), {}, false, {},
       [this] {
         EXPECT_TRUE(GirlsStateOf(ui()).isdategage);
         EXPECT_EQ(GirlsStateOf(ui()).dategagepointTo, 40);
         EXPECT_EQ(GirlsStateOf(ui()).datepointMax, 100);
       }},
      {"65,True", nullptr, {}, false, {}, nullptr},
      {"65,False", nullptr, {}, false, {}, nullptr},
      // The search: a failure still marks the found girls finished.
      {"15,False,,1", nullptr, {}, false, {},
       [this] { EXPECT_EQ(PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs, (std::array<bool, 4>{true, true, true, true})); }},
      {"16,False,1,1,1,x", nullptr, {}, false, {}, nullptr},
      {"60,False", nullptr, {}, false, {}, nullptr},
      // Tutorial step: in the lobby the missions refresh first.
      {"17,True", inLobby, {"ProcessButton::updatemission(true)", "ProcessButton::UpdateTutorialEffect_new(10)"}, false, {}, nullptr},
      {"17,True", nullptr, {"ProcessButton::UpdateTutorialEffect_new(1)"}, false, {}, nullptr},
      {"17,False", nullptr, {}, false, {}, nullptr},
      // A girlfriend made: the relation dot follows the found girls left.
      {"18,True", foundGirl(true), {}, false, {}, [this] { EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(Dot::relation)); }},
      {"18,False", foundGirl(false), {}, false, {}, [this] { EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(Dot::relation)); }},
      // Missions: the guide mission 8 at count 0 stays on its screen.
      {"24,True,1,0", guide(8, 0), {}, false, {}, noLobby},
      {"24,True,1,0", guide(8, 1), {}, true, {}, nullptr},
      {"24,True,1,0", guide(12, 0), {}, true, {}, nullptr},
      {"24,True,4,0", nullptr, {}, true, {}, nullptr},
      {"24,True,3,2", achievements, {}, false, {},
       [this] {
         EXPECT_EQ(m_standIn.get()->find("Scroll/Grid/Row2/stampposition")->child_count(), 1u);
         EXPECT_EQ(m_standIn.get()->find("Scroll/Grid/Row1/stampposition")->child_count(), 0u);
       }},
      {"24,True,3,9", achievements, {}, false, {}, nullptr},
      {"24,False,4,0", nullptr, {}, false, {}, noLobby},
      {"62,True,2,1_100", nullptr, {}, false, {}, [this] { EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive()); }},
      // Every grade-7 item evolved: the rewards in one popup, only on success.
      {"64,True,1_100", nullptr, {}, false, {}, [this] { EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive()); }},
      {"64,False,1_100", nullptr, {}, false, {}, [this] { EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive()); }},
      // The ranking page label, left as it is without a page.
      {"26,True,3", ranking, {}, false, {}, [this] { EXPECT_EQ(Label(m_standIn.get(), "Class/Fillter/Label (2)"), "3/8"); }},
      {"26,True,", ranking, {}, false, {}, [this] { EXPECT_EQ(Label(m_standIn.get(), "Class/Fillter/Label (2)"), "1/8"); }},
      // The first won hunt starts its tutorial once.
      {"30,True,1", tutorialPending, {"ProcessButton::StartTutorial(8, false)"}, false, {}, nullptr},
      {"30,True,0", tutorialPending, {}, false, {}, nullptr},
      // The daily board opens with the review question its "1" asks.
      {"39,True,0,1", nullptr, {}, false, {38},
       [this] { EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::dailyReward)].alive()); }},
      {"71,True", nullptr, {}, false, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::relation, "");
    step(2);
    guide(12, 0)();
    if (c.before) c.before();
    ClearSounds();
    test_support::SeamObserver seams;
    const size_t callsFrom = log_lines().size();
    const size_t switches = screens().switches().size();
    test_support::ReceiveDataHeader(game(), c.header);
    std::vector<std::string> called = seams.Starting("");
    // The tutorial and mission entry points are built: their own debug lines count as calls.
    for (size_t i = callsFrom; i < log_lines().size(); ++i) {
      if (log_lines()[i].text.starts_with("ProcessButton::")) called.push_back(log_lines()[i].text);
    }
    for (const std::string& seam : c.seams) {
      EXPECT_NE(std::find(called.begin(), called.end(), seam), called.end()) << seam;
    }
    const std::vector<std::string> lines = screens().Lines(switches);
    EXPECT_EQ(!lines.empty() && lines.front() == "screen 10", c.lobby);
    if (c.seams.empty() && !c.lobby) {
      EXPECT_EQ(called, std::vector<std::string>{});
    }
    // A switch to the lobby plays the lobby's own sound.
    if (!c.lobby) {
      EXPECT_EQ(Sounds(), c.sounds);
    }
    if (c.after) c.after();
    if (eng::Object* left = m_standIn.get()) left->destroy();
    step();
  }
}

}  // namespace
