// The driver's call command on the game stage: it reaches the controller's handlers by
// name, and refuses, calling nothing, what it cannot call.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "tests/driver/driver_stage_fixture.h"

namespace {

class DriverCall : public DriverStageFixture {
 protected:
  bool ConfirmShown() {
    eng::Object* dialog = world().find_global("UI Root")->try_find("base/SearchWindow");
    return dialog != nullptr && dialog->active_in_hierarchy();
  }
};

TEST_F(DriverCall, CallsTheHandlerWithItsArgumentsAndRefusesWhatDoesNotFit) {
  struct Case {
    const char* line;
    const char* said;  // on stderr
  } refused[] = {
      {"call NoSuchHandler 1", "call: the controller has no handler named \"NoSuchHandler\""},
      {"call askpopup none enterguilddungeon 1", "argument 2 \"enterguilddungeon\" is not the enum's value"},
      {"call askpopup \"UI Root/base/Nowhere\" 34",
       "argument 1 \"UI Root/base/Nowhere\" is not \"none\" or an object's path"},
      {"call askpopup none 34 1 true 0 extra", "takes 5 argument(s), not 6"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.line);
    err.str("");
    EXPECT_EQ(Line(c.line), Step::failed);
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    frames->wait(0.5);
    EXPECT_FALSE(ConfirmShown()) << "nothing was called";
  }

  // The guild dungeon's entry question, as its button asks it.
  EXPECT_EQ(Line("call askpopup none 34 1 true 0"), Step::ok);
  EXPECT_NE(out.str().find("call: askpopup"), std::string::npos);
  frames->wait(0.5);
  EXPECT_TRUE(ConfirmShown());
  EXPECT_TRUE(SentData(43).empty()) << "the start waits for Yes";
}

}  // namespace
