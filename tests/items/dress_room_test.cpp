/*
 * Drives the costume popup in three forms, for a card, as the shop and as the preview of a shop
 * offer, and checks what it lists, shows and sends. The fixture lays a small costume table, three
 * cards and an ownership string over the base stage. The tests open a form, pick a costume through
 * the room part or a tap, press the popup's buttons, and then compare recorded packets, labels and
 * live popups. Opening a form can replace the popup object, so the tests look it up again after
 * each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "items/chaos_cube_fixture.h"

namespace chaos_cube_test {
namespace {

using Costume = GDM::GirlCostume_;

// Costumes 1 to 3 and 5 are girl 1's, 4 girl 2's, 6 girl 3's (no card); 4 and 5 are on sale.
// Cards 50 and 52 are girl 1, card 51 girl 2. Card 50 wears 1, card 52 wears 2.
class DressRoom : public ChaosCubeStage {
 protected:
  void SetUp() override {
    ChaosCubeStage::SetUp();
    // The picture names are built from the id, so costume 5 has the icon "costume5" and costume 4
    // the full picture "full4". The tests use these names to tell which row was drawn.
    const auto row = [](const char* id, const char* girl, const char* open, const char* sort) {
      return GridRows::Row(id, Costume::Max,
                           {{Costume::girlID, girl}, {Costume::icon, std::string("costume") + id}, {Costume::isopen, open},
                            {Costume::sort, sort}, {Costume::rewardtype, "2"}, {Costume::rewardvalue, "300"},
                            {Costume::full_src, std::string("full") + id}});
    };
    m_rows.Fill(GDM::GirlCostume, {row("1", "1", "0", "0"), row("2", "1", "0", "0"), row("3", "1", "0", "0"),
                                   row("4", "2", "1", "2"), row("5", "1", "1", "1"), row("6", "3", "0", "0")});
    AddGirl(50, "1", "1", "0");
    AddGirl(51, "2", "1", "0");
    AddGirl(52, "1", "1", "0");
    // Entries are costume*card, joined by '#'. A card of 0 means owned but worn by nobody, as 3
    // and 6 are; an id that is absent, as 4 and 5 are, is not owned.
    player().Data_string[playerinfo::ST_characterdata_string::CostumeData] = "1*50#2*52#3*0#6*0";
  }
  // Reads the handle on each call, so it gives the current popup after a switch and null once that
  // popup is destroyed.
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).dressRoomPopup.get(); }
  ProcessButtonDressRoomPart& room() { return PartOf<ProcessButtonDressRoomPart>(ui()); }
};

TEST_F(DressRoom, EquipAndUnequipNameTheCardThatWearsTheCostume) {
  // Each expected packet reads code, costume, card. The card is the one wearing the costume:
  // costume 2 names card 52 although the popup was opened for card 50. An empty list means that
  // the tap sends nothing.
  struct Case {
    const char* name;
    bool shop;
    int32_t costume;
    std::vector<std::string> sent;
  } cases[] = {
      {"dress room: worn by this card", false, 1, {"207,1,50,"}},
      {"dress room: worn by another card", false, 2, {"207,2,52,"}},
      {"dress room: not worn", false, 3, {"206,3,50,"}},
      {"dress room: the base look takes off the worn one", false, 0, {"207,1,50,"}},
      {"shop: worn by this card", true, 1, {"273,1,50,"}},
      {"shop: worn by another card", true, 2, {"273,2,52,"}},
      {"shop: not worn goes on the girl's first card", true, 3, {"272,3,50,"}},
      {"shop: a girl without a card", true, 6, {}},
      {"shop: no costume", true, 0, {}},
      {"shop: a costume the player does not own", true, 4, {}},
  };
  PartOf<ProcessButtonDressRoomPart>(ui()).OpenDressRoomPopup(50);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->find("CostumeListScrollView/Grid")->child_count(), 4u) << "the base look and the owned 1, 2, 3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The own-costume list exists in the shop's layout and not in the dress room's, so the first
    // shop case switches the screen and the later ones find it open. Nothing switches back, so the
    // dress room cases have to come first in the table.
    if (c.shop && eng::probe(*Popup(), "CostumeMyListScrollView") == nullptr) {
      PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::costumeStore, "");
      ASSERT_NE(Popup(), nullptr);
    }
    if (c.shop) {
      room().SetDressRoomShopGirlData(1, c.costume, false, false);
    } else {
      room().SetDressRoomGirlData(50, c.costume);
    }
    // The count is taken after settling, so a request still pending from the previous case neither
    // blocks this tap nor turns up among its packets.
    SettleRequests();  // one request of a kind at a time goes out
    const size_t from = RequestCount();
    Tap(Popup(), "BtnSelect");
    EXPECT_EQ(SentTotalpackets(from), c.sent);
  }
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive()) << "no card of girl 3";
}

TEST_F(DressRoom, TheShopListsOwnedThenOnSaleAndRefusesToSellWhatIsOwned) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::costumeStore, "");
  ASSERT_NE(Popup(), nullptr);
  // Ownership alone decides this list: costume 6 is in it although its girl has no card.
  EXPECT_EQ(PartOf<ProcessButtonDressRoomPart>(ui()).myGirlCostumeList, (std::vector<std::string>{"1", "2", "3", "6"}));
  eng::Object* mine = Popup()->find("CostumeMyListScrollView/Grid");
  ASSERT_EQ(mine->child_count(), 4u);
  // Child 0 is costume 1, worn by card 50; child 2 is costume 3, worn by nobody.
  EXPECT_TRUE(Shown(mine->child(0), "Equip"));
  EXPECT_FALSE(Shown(mine->child(2), "Equip"));
  eng::Object* sale = Popup()->find("CostumeSellListScrollView/Grid");
  ASSERT_EQ(sale->child_count(), 2u);
  EXPECT_EQ(sale->child(0)->get<eng::ui::Sprite>()->sprite_name(), "costume5") << "by sort";
  EXPECT_EQ(LabelText(sale->child(0), "CostumePrice"), "300");
  EXPECT_FALSE(Shown(Popup(), "NoItem"));
  // Costume 1 is owned, so a message comes up in place of the purchase question. The wait gives a
  // question time to appear before its absence is checked; the same 0.3 is enough for the real one
  // below.
  room().BuyCoustom(1);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  advance(0.3f);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
  Tap(sale->child(0), "");
  Tap(Popup(), "BtnSelect");
  advance(0.3f);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive()) << "a costume on sale asks";
}

TEST_F(DressRoom, AShopOfferPreviewShowsItsCostumeAndClosesToTheWorldMap) {
  PartOf<ProcessButtonDressRoomPart>(ui()).OpenDressRoomPopup(50);
  ASSERT_NE(Popup(), nullptr);
  // A handle can still be asked whether its object lives after that object is destroyed, which a
  // plain pointer could not.
  const eng::Handle<eng::Object> before = Popup()->handle();
  // A template's offer binds it by name.
  eng::Object& offer = world().create("Offer");
  offer.add<eng::ui::Button>();
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(&offer, "OpenDressRoomPopupForShopInfo", std::string("4"),
                                                       std::string("Summer <b>"), std::string("ignored"), std::string("2"));
  offer.get<eng::ui::Button>()->click();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(before.alive()) << "the popup held before is replaced";
  EXPECT_EQ(eng::probe(*Popup(), "BtnSelect"), nullptr) << "the preview template, not the dress room";
  // The offer's title is text from outside the table, so its "<b>" has to show as characters and
  // not act as markup.
  EXPECT_EQ(LabelText(Popup(), "ObjCostumeTitle/CostumeName"), ui::EscapeMarkup("Summer <b>"));
  EXPECT_FALSE(Shown(Popup(), "ObjCostume/BgBuffStat"));
  EXPECT_EQ(Popup()->find<eng::ui::Texture>("ObjCostume/CostumeTexture")->texture_name(),
            ResourceLoader::CharacterPath("Girl_2/full4"));
  eng::Object* close = Popup()->find("close");
  // The back key is tied to the close button itself, so both ways out run the same click.
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), close);
  Tap(Popup(), "close");
  advance(1.0f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::WorldMap);
  EXPECT_EQ(Popup(), nullptr) << "the switch's tear-down takes the preview";
}

TEST_F(DressRoom, AShopOfferWithoutACostumeRowOpensWithoutAPicture) {
  // An id without a row, an empty one and one that is no number end alike: the popup opens with
  // the offer's title, the picture name stays empty and a warning quotes the id as it was given.
  for (const char* costume : {"99", "", "four"}) {
    SCOPED_TRACE(costume);
    room().OpenDressRoomPopupForShopInfo(costume, "Nameless", "", "2");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(LabelText(Popup(), "ObjCostumeTitle/CostumeName"), "Nameless");
    EXPECT_EQ(Popup()->find<eng::ui::Texture>("ObjCostume/CostumeTexture")->texture_name(), "");
    EXPECT_TRUE(logged(eng::LogLevel::warning, "shop offer names costume \"" + std::string(costume) + "\""));
  }
}

}  // namespace
}  // namespace chaos_cube_test
