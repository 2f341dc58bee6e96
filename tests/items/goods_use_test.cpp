/*
 * Drives the inventory's use, use-all, registration and lock actions on a stage without a screen,
 * then checks which requests went out and which boxes or popups are open. The table-driven tests
 * loop over their cases: each one sets its state, notes the request count, calls the action and
 * compares only what was sent after that mark. The UI lives on between the cases of one test, so
 * CloseAll clears the previous case's popups before the next is judged. Server replies are fed in
 * as text headers, which reaches the steps that follow an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/guild/guild_manager.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/net/file_manager.h"
#include "game/net/request_kinds.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/goods_use_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using namespace goods_use_test;

class GoodsUse : public GoodsUseStage {
 protected:
  // Closes what a case may have opened.
  void CloseAll() {
    // The braced list deduces a single element type, so the slots must all be the same kind of
    // handle. A popup that a new case can open belongs in this list, or it will still be alive
    // when the next case expects none.
    for (auto* slot : {&PartOf<ProcessButtonGoodsChoicePart>(ui()).select_item_dark, &PvpStateOf(ui()).UseCountCheck,
                       &PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup, &PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj, &PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj}) {
      // A slot with nothing open gives null and is skipped, so this can run before the first case
      // has opened anything.
      if (eng::Object* open = slot->get()) open->destroy();
    }
    // Stepping lets the destroyed objects go before a case asks whether these same handles are
    // alive.
    step(2);
  }
  // An empty string stands for no box, which is how a case with an empty box field asserts that
  // none opened.
  std::string BoxName() { return Box() != nullptr ? Box()->name() : ""; }
  std::string MessageText() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    return box != nullptr ? LabelText(box, "Message2") : "";
  }
};

// What the Use button does by goods kind: the request it sends, the box it opens with its
// entries, or the popup.
TEST_F(GoodsUse, UseActsByKind) {
  // A sent string starts with the request number, then the goods kind. For request 25 the third
  // field is not the owned count: goods 46 sends 2 with 3 owned, and goods 365 sends 2 with 1
  // owned. Tickets 178 and 179 put 3 and 1 there.
  struct Case {
    const char* name;
    int32_t kind;
    int64_t owned;
    // Empty braces leave the kind usable, with blank type and value. A kind with its own rule wins
    // over these cells: 250 has type 2 and still opens its three fixed entries, while 46 with type
    // 2 and value 7 is filled from the SelectItem table.
    GoodsCells cells;
    std::vector<std::string> sent;
    std::string box;                   // the box layout's root, empty for none
    std::vector<std::string> entries;  // the box entries' bindings
  } cases[] = {
      {"plain use", 46, 3, {}, {"25,46,2,"}, "", {}},
      {"not owned", 46, 0, {}, {}, "", {}},
      {"not usable", 46, 3, With("0"), {}, "", {}},
      {"ticket 175 uses 2", 175, 1, {}, {"25,175,2,"}, "", {}},
      {"ticket 178 uses 3", 178, 1, {}, {"25,178,3,"}, "", {}},
      {"ticket 179 uses 1", 179, 1, {}, {"25,179,1,"}, "", {}},
      {"act boss piece takes the plain use", 365, 1, {}, {"25,365,2,"}, "", {}},
      {"girl boxes ask the server", 192, 1, {}, {"119,192,,"}, "", {}},
      {"item box 49", 49, 1, {}, {}, "SelectItem1",
       {"select_selectitem(int32 1)", "select_selectitem(int32 2)", "select_selectitem(int32 3)"}},
      {"a listed kind ignores its type cell", 250, 1, With("1", "1", "2", "9"), {}, "GirlabilitySelectItem",
       {"select_selectitem(int32 1)", "select_selectitem(int32 2)", "select_selectitem(int32 3)"}},
      {"goods box 216", 216, 1, {}, {}, "SelectItem1",
       {"select_selectitemGoodsSave(int32 1)", "select_selectitemGoodsSave(int32 2)",
        "select_selectitemGoodsSave(int32 3)"}},
      {"girl box 55", 55, 1, {}, {}, "GirlabilitySelectItem",
       {"select_selectitem(int32 1)", "select_selectitem(int32 2)", "select_selectitem(int32 3)"}},
      {"girl box 224", 224, 1, With("1", "1", "4"), {}, "SelectItem1",
       {"select_selectitem(int32 1)", "select_selectitem(int32 2)", "select_selectitem(int32 3)"}},
      {"heroine box 195", 195, 1, {}, {}, "GirlabilitySelectItem",
       {"select_changetavirel(int32 1, int32 85)", "select_changetavirel(int32 2, int32 86)",
        "select_changetavirel(int32 3, int32 38)"}},
      {"table box by type 2", 46, 1, With("1", "1", "2", "7"), {}, "GirlabilitySelectItem",
       {"select_selectitemTotalSave(int32 1, int32 500)", "select_selectitemTotalSave(int32 2, int32 900)"}},
      {"goods list by type 4", 46, 1, With("1", "1", "4", "7"), {}, "SelectItem1",
       {"select_selectitemGoodsSave(int32 1)", "select_selectitemGoodsSave(int32 2)"}},
  };
  std::vector<std::string> selectRows(300, "");
  using Sel = GDM::SelectItem_;
  selectRows[0] = test_support::GridRows::Row("1", Sel::Max, {{Sel::type, "1"}, {Sel::selecttype, "3"}, {Sel::id, "5"}});
  // A goods value of 7 picks the rows whose selecttype is 7, this one and the next. Their ids 500
  // and 900 appear in the type 2 box's bindings, and the type 4 list gets its two entries from the
  // same rows. The rows with 3 and 8 are there to be left out.
  selectRows[1] = test_support::GridRows::Row("2", Sel::Max, {{Sel::type, "1"}, {Sel::selecttype, "7"}, {Sel::id, "500"}});
  selectRows[2] = test_support::GridRows::Row("3", Sel::Max, {{Sel::type, "2"}, {Sel::selecttype, "7"}, {Sel::id, "900"}});
  selectRows[3] = test_support::GridRows::Row("4", Sel::Max, {{Sel::type, "1"}, {Sel::selecttype, "8"}, {Sel::id, "1"}});
  // Cuts the table down to the four filled rows, so that no blank rows follow them.
  selectRows.resize(4);
  m_rows.Fill(GDM::SelectItem, selectRows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole goods table is written again, so cells changed for the previous case go back to
    // their defaults.
    FillGoods({{c.kind, c.cells}});
    Select(c.kind, c.owned);
    CloseAll();
    // Taken after the clean-up, so a request sent while closing would not count towards this case.
    const size_t from = RequestCount();
    use().ClickUseInvenItem({});
    step(2);
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    EXPECT_EQ(BoxName(), c.box);
    EXPECT_EQ(Entries(), c.entries);
  }
}

// Three goods kinds that put a popup between the press and the use: a name entry, a combine popup
// with a confirmation, and a timed wait.
TEST_F(GoodsUse, PopupsOfTheUseButton) {
  Select(45, 1);
  use().ClickUseInvenItem({});
  eng::Object* rename = PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.get();
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(LabelText(rename, "Input/title"), "PB_TEXT_CHANGENICKNAME");
  EXPECT_EQ(test_support::ClickBindings(rename->find("Input/button (1)")),
            "askpopupcheck(none, enum ProcessButton::eAskType 41, text \"\")");
  // A second use replaces the popup (held by a handle: the first one's memory goes).
  const eng::Handle<eng::Object> first = rename->handle();
  // The raw pointer may dangle after this press, so only the handle is read from here on.
  use().ClickUseInvenItem({});
  step(1);
  EXPECT_FALSE(first.alive());
  use().Closechangenickname();
  step(1);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.alive());

  // The combine popup leads to its confirmation; Yes uses the goods.
  Select(316, 1);
  const size_t from = RequestCount();
  use().ClickUseInvenItem({});
  eng::Object* combine = At("UI Root/base/SpecailItemCombinePopUp");
  ASSERT_NE(combine, nullptr);
  // This press brings up the ask popup that Answer looks up. The request mark was taken before
  // both, so the comparison covers the whole path and allows one use in all.
  Tap(combine, "BtnSummon");
  Answer("BtnYes");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"25,316,2,"});

  // The act-boss ticket waits two seconds before its use.
  Select(366, 1);
  const size_t waitFrom = RequestCount();
  use().ClickUseInvenItem({});
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive());
  EXPECT_TRUE(SentTotalpackets(waitFrom).empty());
  // Goes just past the two seconds. The empty check before it is what proves the delay, since a
  // request sent at once would also satisfy the last line.
  advance(2.2f);
  EXPECT_EQ(SentTotalpackets(waitFrom), std::vector<std::string>{"25,366,2,"});
}

// None are owned on purpose: the use depends on the emblem list alone, and the chosen emblem
// number takes the third field, as in 25,237,9,.
TEST_F(GoodsUse, EmblemGoodsNeedTheEmblemNotACount) {
  Select(237, 0);
  // Two entries joined by #, each with the emblem number before the *. Emblems 4 and 9 are held
  // and 5 is not, so the second case sends nothing.
  player().Data_string[playerinfo::ST_characterdata_string::EmblemInventory_StartDate] = "4*2020#9*2021";
  struct Case {
    int32_t emblem;
    std::vector<std::string> sent;
  } cases[] = {{9, {"25,237,9,"}}, {5, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emblem);
    use().invengoodsclickemblemindex = c.emblem;
    const size_t from = RequestCount();
    use().ClickUseInvenItem({});
    EXPECT_EQ(SentTotalpackets(from), c.sent);
  }
}

// The guild rename checks run in order, each refusal before any popup.
TEST_F(GoodsUse, GuildRenameChecks) {
  // Each row gets past the checks before the one it tests. The first names the player as master,
  // so only guild 0 can refuse it. The second has an empty master, which also differs from "me",
  // so it must be caught as unloaded data before the master check; it also sends request 10.
  struct Case {
    const char* name;
    int64_t guild;
    std::string master;
    std::string message;  // empty: the popup opens
    std::vector<std::string> sent;
  } cases[] = {
      {"no guild", 0, "me", "PB_TEXT_NOGUILD", {}},
      {"guild data not loaded", 3, "", "PB_TEXT_USEAGAINPLZ", {"10,1,,"}},
      {"not the master", 3, "other", "PB_TEXT_GUILDMASTERONLY", {}},
      {"the master", 3, "me", "", {}},
  };
  // The stage's own guild state.
  GuildManager* guild = GuildManager::instance.get();
  ASSERT_NE(guild, nullptr);
  FileManager::id = "me";
  // With each key as its own text, a refusal can be recognised by key instead of by wording.
  KeysAsTexts({"PB_TEXT_NOGUILD", "PB_TEXT_USEAGAINPLZ", "PB_TEXT_GUILDMASTERONLY"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    Select(218, 1);
    player().Data_int[Int::guildindex] = c.guild;
    guild->guildData[static_cast<size_t>(GuildManager::SP_Guild::guildmasterid)] = c.master;
    const size_t from = RequestCount();
    use().ClickUseInvenItem({});
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), c.message));
    }
    // The name popup and the message box exclude each other, so a refusal that still opened the
    // popup fails here.
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.alive(), c.message.empty());
    if (c.message.empty()) {
      // The player and guild renames share this popup slot, so the title is what tells them apart.
      EXPECT_EQ(LabelText(PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.get(), "Input/title"), "PB_TEXT_CHANGEGUILDNAME");
    }
  }
}

TEST_F(GoodsUse, UseAllActsByKind) {
  KeysAsTexts({"SVR_TEXT_0057", "SVR_TEXT_0045"});
  // Left unscoped so the rows can use the bare names. An asked case sends only after Yes; a
  // refused one shows a message box and sends nothing.
  enum Outcome { sent, asked, refused, nothing };
  struct Case {
    const char* name;
    int32_t kind;
    int64_t owned;
    GoodsCells cells;
    bool full;
    Outcome outcome;
    std::string text;  // the request, or the refusal's text key
    // Whether the waiting popup is up right after the press. Skill books raise it with their
    // request already sent, unlike goods 366, which sends after its wait.
    bool waits;
  } cases[] = {
      {"plain kind sends at once", 46, 2, {}, false, sent, "25,46,3,", false},
      {"no use-all", 46, 2, With("1", "0"), false, nothing, "", false},
      {"none owned", 46, 0, {}, false, nothing, "", false},
      {"skill books wait", 11, 2, {}, false, sent, "25,11,3,", true},
      {"girl box asks", 26, 2, {}, false, asked, "25,26,3,", false},
      {"girl box with the girl list full", 58, 2, {}, true, refused, "SVR_TEXT_0057", false},
      {"item box asks", 61, 2, {}, false, asked, "25,61,3,", false},
      {"item box with the items full", 15, 2, {}, true, refused, "SVR_TEXT_0045", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillGoods({{c.kind, c.cells}});
    CloseAll();
    Select(c.kind, c.owned);
    player().inventory_girl.clear();
    player().inventory_item.clear();
    // Both inventories were just emptied, so 0 slots makes them full at 0 of 0, while 50 leaves
    // room. Both are set in every case, so a full one does not carry over.
    player().Data_int[Int::invengirlslot] = c.full ? 0 : 50;
    player().Data_int[Int::invenitemslot] = c.full ? 0 : 50;
    const size_t from = RequestCount();
    use().ClickUseTenInvenItem({});
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive(), c.waits);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.outcome == refused);
    if (c.outcome == refused) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), c.text));
    }
    if (c.outcome == asked) {
      EXPECT_TRUE(SentTotalpackets(from).empty());
      // The button is named Yes in this popup, whereas the combine confirmation uses BtnYes.
      Answer("Yes");
    }
    const std::vector<std::string> want =
        c.outcome == sent || c.outcome == asked ? std::vector<std::string>{c.text} : std::vector<std::string>{};
    EXPECT_EQ(SentTotalpackets(from), want);
  }
}

// Registration sends the binding's two values; the owned girl's button stays off.
TEST_F(GoodsUse, RegistrationAndLocks) {
  eng::Object& button = world().create("RegistButton");
  button.add<eng::ui::Button>();
  const size_t from = RequestCount();
  PartOf<ProcessButtonGirlRegistrationPart>(ui()).RegistGirl(eng::ui::ObjectRef(&button),
                                                             ProcessButtonConfirmPart::eAskType::none, "2,31");
  EXPECT_FALSE(button.get<eng::ui::Button>()->enabled());
  EXPECT_EQ(PartOf<ProcessButtonGirlRegistrationPart>(ui()).clickedTransform.get(), &button);
  EXPECT_EQ(SentData(static_cast<int32_t>(PACKETTYPE::PT_registgirlslot), from), std::vector<std::string>{"2,31"});
  // The item registration is given an empty object reference, so it has to send without a button
  // to switch off.
  PartOf<ProcessButtonInventoryPart>(ui()).RegistItem({}, ProcessButtonConfirmPart::eAskType::registitem, "1,7");
  EXPECT_EQ(SentData(static_cast<int32_t>(PACKETTYPE::PT_registitemslot), from), std::vector<std::string>{"1,7"});
  PartOf<ProcessButtonGirlRegistrationPart>(ui()).LockGirl(31);
  PartOf<ProcessButtonInventoryPart>(ui()).LockItem(7);
  // The mark predates the registrations too, yet only the locks are listed: registrations go out
  // as separate data packets, which SentData reads.
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"329,31,,", "330,7,,"}));
}

// A refused registration gives the button back; an accepted one leaves it to the rebuild.
TEST_F(GoodsUse, ARefusedRegistrationEnablesItsButtonAgain) {
  eng::Object& button = world().create("RegistButton");
  button.add<eng::ui::Button>();
  PartOf<ProcessButtonGirlRegistrationPart>(ui()).RegistGirl(eng::ui::ObjectRef(&button),
                                                             ProcessButtonConfirmPart::eAskType::none, "2,31");
  // Reply 33 answers the girl registration. The accepted reply comes first, so the button must
  // still be remembered afterwards for the refusal to switch it on again.
  test_support::ReceiveDataHeader(game(), "33,True");
  EXPECT_FALSE(button.get<eng::ui::Button>()->enabled());
  test_support::ReceiveDataHeader(game(), "33,False,SVR_TEXT_FAIL");
  EXPECT_TRUE(button.get<eng::ui::Button>()->enabled());
  EXPECT_EQ(PartOf<ProcessButtonGirlRegistrationPart>(ui()).clickedTransform.get(), nullptr);
}

}  // namespace

namespace {

using namespace goods_use_test;

// The server's girl box opens on a successful reply only; its choice goes back by box type.
TEST_F(GoodsUseStage, ServerGirlBox) {
  // The fields are reply 40, the result, request 119, box type 4 and the girls joined by
  // underscores. The list is complete even here, so the result alone must keep the box shut.
  test_support::ReceiveDataHeader(game(), "40,False,119,4,71_72_73");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.alive());
  test_support::ReceiveDataHeader(game(), "40,True,119,4,71_72_73");
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.get();
  ASSERT_NE(box, nullptr);
  const std::string grid = "BgGirlList/girlListScrollView/girlListGrid/";
  // The path ends in a slash so entry names can be appended; it is cut off to find the grid
  // itself.
  EXPECT_EQ(box->find(grid.substr(0, grid.size() - 1))->child_count(), 3u);
  const size_t from = RequestCount();
  Tap(box, "BtnGirlChoice");
  EXPECT_TRUE(SentTotalpackets(from).empty()) << "nothing chosen";
  // Entries are named by position from 1, so entry 2 of 71_72_73 is girl 72, and the choice goes
  // back as 120,4,72,.
  Tap(box, grid + "2");
  EXPECT_TRUE(Shown(box, grid + "2/SelectBoder"));
  EXPECT_FALSE(Shown(box, grid + "1/SelectBoder"));
  Tap(box, "BtnGirlChoice");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"120,4,72,"});
  step(1);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.alive());
}

// The use reply closes the waiting popup of a use-all.
TEST_F(GoodsUseStage, UseReplyClosesTheWait) {
  Select(11, 3);
  use().ClickUseTenInvenItem({});
  // Asserted first, because the last check would also pass if the popup had never opened.
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive());
  test_support::ReceiveDataHeader(game(), "40,True,25");
  step(1);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive());
}

}  // namespace
