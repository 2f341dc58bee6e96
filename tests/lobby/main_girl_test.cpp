/*
 * Taps the lobby's main girl and checks her spoken line, her voice and how long her balloon stays,
 * then the requests sent by her present and choice buttons. The fixture puts known lines in the
 * text table and starts recording sounds before each test. Tap hides the supply's talk box first,
 * because she doesn't answer while it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/client/text_manager.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"

namespace {


class MainGirl : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // The keys run from 01 to 11 with a leading zero below 10. All four texts of a row are equal,
    // so it doesn't matter which one the game reads.
    for (int i = 1; i <= 11; ++i) {
      const std::string line = "line " + std::to_string(i);
      TextManager::Instance().stringTable[(i < 10 ? "GDM_MAINGIRL_TALK_0" : "GDM_MAINGIRL_TALK_") + std::to_string(i)] = {
          line, line, line, line};
    }
    RecordSounds();
  }
  // The text table belongs to a singleton that outlives the fixture, so the lines are taken out
  // again.
  void TearDown() override {
    for (int i = 1; i <= 11; ++i) {
      TextManager::Instance().stringTable.erase((i < 10 ? "GDM_MAINGIRL_TALK_0" : "GDM_MAINGIRL_TALK_") + std::to_string(i));
    }
    GameStageFixture::TearDown();
  }
  eng::Object& Lobby() { return *PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }
  std::string Line() { return Lobby().find<eng::ui::Label>("TalkBalloon/Label")->text(); }
  // The supply's talk box shows while a stock is ready; the girl keeps quiet under it.
  void Tap() {
    Lobby().find("TalkBox")->set_active(false);
    PartOf<ProcessButtonMainGirlPart>(ui()).maingirlmentrefresh();
  }
  bool Talking() { return PartOf<ProcessButtonMainGirlPart>(ui()).istalkballoon; }
  int Count(SoundType sound) {
    int n = 0;
    for (int32_t s : Sounds()) n += s == static_cast<int32_t>(sound) ? 1 : 0;
    return n;
  }
};

// The second tap comes at 1.0 s. At 2.0 s the first tap's 1.5 s are over but the second's are not,
// so she still talks; at 2.7 s, 1.7 s after the last tap, she has stopped.
TEST_F(MainGirl, ATapTalksForOneAndAHalfSecondsAfterTheLastTap) {
  Tap();
  // Any of the eleven lines may come up, so only the common beginning is checked.
  EXPECT_EQ(Line().rfind("line ", 0), 0u) << Line();
  EXPECT_EQ(Count(SoundType::Voice_MainGirlTouch), 1);
  EXPECT_TRUE(Talking());
  advance(1.0f);
  Tap();
  advance(1.0f);
  EXPECT_TRUE(Talking()) << "the second tap restarts the wait";
  advance(0.7f);
  EXPECT_FALSE(Talking());
}

TEST_F(MainGirl, TheTalkBoxKeepsHerQuiet) {
  Lobby().find("TalkBox")->set_active(true);
  // A marker text, so that any new line written to the balloon would show.
  Lobby().find<eng::ui::Label>("TalkBalloon/Label")->set_text("before");
  PartOf<ProcessButtonMainGirlPart>(ui()).maingirlmentrefresh();
  EXPECT_EQ(Line(), "before");
  EXPECT_EQ(Count(SoundType::Voice_MainGirlTouch), 0);
  EXPECT_FALSE(Talking());
}

TEST_F(MainGirl, PresentAndChoiceSendTheirRequests) {
  // Counting the requests beforehand limits the comparison to those this click adds; the same is
  // done again for the choice below.
  const size_t from = RequestCount();
  PartOf<ProcessButtonMainGirlPart>(ui()).ClickMainGirlPresent();
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"47,,,"}));

  const size_t before = RequestCount();
  PartOf<ProcessButtonMainGirlPart>(ui()).click_relation_choiemaingirl({}, 7, 2);
  EXPECT_EQ(SentData(static_cast<int32_t>(PACKETTYPE::PT_choicemaingirl), before), (std::vector<std::string>{"7,2"}));
  EXPECT_GE(Count(SoundType::SE_ButtonClick), 2);
}

}  // namespace
