#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/widgets/content_tutorial.h"
#include "game/client/widgets/girl_picture.h"
#include "game/client/widgets/ui_effect_widget.h"
#include "game/client/widgets/ui_swipe_page.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/game_data_manager.h"
#include "support/world_fixture.h"

namespace {

// A picture the asset decoder accepts: signature and a whole 1 x 1 header chunk.
std::string Png() {
  return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01", 16) +
         std::string("\x08\x06\0\0\0", 5) + std::string("\0\0\0\0", 4);
}

class SmallWidgetsTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::ui::handlers<UISwipePage>();
    eng::ui::handlers<ContentTutorial>();
    eng::ui::handlers<UIEffectWidget>();
    widgets::Sources s;
    s.loadCharacter = [this](std::string_view path) -> AssetRef {
      loads.emplace_back(path);
      auto it = assets.find(std::string(path));
      return it == assets.end() ? nullptr : std::make_shared<ResourceAsset>(it->first, it->second);
    };
    s.hasCharacterAsset = [this](std::string_view path) { return assets.count(std::string(path)) > 0; };
    s.getSameTextureGirlID = [this](int32_t id) { return id == 30 ? std::string("12") : std::string("0"); };
    s.setupSilhouette = [this] { return silhouette; };
    s.contentTutorialFlags = [this] { return flags; };
    s.sendtotalpacket = [this](Totalpacket_type t, std::string_view a, std::string_view b, bool) {
      sent.push_back(std::to_string(static_cast<int>(t)) + ":" + std::string(a) + ":" + std::string(b));
    };
    widgets::SetSources(std::move(s));
  }

  void TearDown() override {
    widgets::SetSources({});
    GameDataManager::ResetForTesting();
    WorldFixture::TearDown();
  }

  // Puts one row's cells at that row of the grid.
  void Fill(GameGridBase& grid, int row, const std::string& cells) {
    texts.push_back(std::make_unique<std::string>(std::string(static_cast<std::size_t>(row), '&') + cells));
    grid.Blank(*texts.back());
    ASSERT_TRUE(GameDataManager::SetData(*texts.back(), grid));
  }

  // An effect template whose label holds `offset` and whose one part carries a UIEffectWidget.
  static std::string Effect(const std::string& name, const std::string& offset) {
    return R"({"name": ")" + name + R"(", "label": {"text": ")" + offset +
           R"("}, "objects": {"Part": {"behaviours": ["UIEffectWidget"]}}})";
  }

  std::map<std::string, std::string> assets;
  std::vector<std::string> loads;
  eng::ui::Color silhouette{0.0625f, 0.0625f, 0.0625f, 1};
  std::string flags;
  std::vector<std::string> sent;
  std::vector<std::unique_ptr<std::string>> texts;
};

// ---- portraits ----

TEST_F(SmallWidgetsTest, SetTextureLoadsTheGirlsOrTheCostumesPortraitFromHerFolder) {
  Fill(GameDataManager::somegirlTemplate, 12, "12,,,,,,,girl12_full" + std::string(58, ','));
  Fill(GameDataManager::GirlCostume, 5, "5,,,,,,costume5_full,,,,,,,");
  assets["Girl_12/girl12_full"] = Png();
  assets["Girl_12/costume5_full"] = Png();

  eng::Object& o = world().create("Portrait");
  auto& texture = o.add<eng::ui::Texture>();
  auto& setter = o.add<SetGirlTexture>();
  o.add<CharacterSilhouette>();

  struct Row {
    int32_t girl, costume;
    const char* file;
    const char* shown;
  };
  for (const Row& r : {Row{12, 0, "girl12_full", "Girl_12/girl12_full"},
                       Row{12, 5, "costume5_full", "Girl_12/costume5_full"},
                       Row{13, 0, "", ""}}) {
    EXPECT_EQ(setter.SetTexture(r.girl, r.costume, false), r.file);
    EXPECT_EQ(texture.texture_name(), r.shown);
    EXPECT_EQ(texture.color(), silhouette);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"Girl_12/girl12_full", "Girl_12/costume5_full", "Girl_13/"}));
}

TEST_F(SmallWidgetsTest, EffectsLoadInOrderUntilOneIsMissing) {
  assets["Girl_12/effect_00"] = Effect("FxA", "3");
  assets["Girl_12/effect_01"] = Effect("FxB", "x");
  assets["Girl_12/effect_costume5_00"] = Effect("FxC", "");

  eng::Object& portrait = world().create("Portrait");
  portrait.add<eng::ui::Texture>();
  auto& setter = portrait.add<SetGirlTexture>();
  auto& fx = portrait.create_child("Effect").add<AddGirlEffect>();
  fx.CustomAdditionalRenderQue = 3000;

  setter.SetTexture(12, 0, true);
  ASSERT_EQ(fx.object().child_count(), 2u);
  EXPECT_EQ(fx.object().child(0)->name(), "FxA");
  EXPECT_EQ(fx.object().find<UIEffectWidget>("FxA/Part")->CustomAdditionalRenderQue, 3003);
  EXPECT_EQ(fx.object().find<UIEffectWidget>("FxB/Part")->CustomAdditionalRenderQue, 3000) << "no number, no offset";

  // A girl who uses another's pictures takes that girl's folder; a new call replaces the old.
  fx.AddEffect(30, 5, false);
  step();
  ASSERT_EQ(fx.object().child_count(), 1u);
  EXPECT_EQ(fx.object().child(0)->name(), "FxC");

  fx.AddEffect(0, 0, false);
  EXPECT_EQ(fx.object().child_count(), 1u) << "girl 0 leaves everything";
}

TEST_F(SmallWidgetsTest, EffectWidgetHandsTheDrawOrderToItsRenderer) {
  eng::Object& o = world().create("Fx");
  auto& widget = o.add<UIEffectWidget>();
  EXPECT_EQ(widget.material(), std::nullopt);
  auto& renderer = o.add<EffectRenderer>();
  renderer.materials = {3000, std::nullopt, 3100};

  widget.OnRender(4, 3100, false);
  EXPECT_EQ(renderer.sortingOrder, 4);
  EXPECT_EQ(renderer.materials[0], 3000) << "materials stay while the application is not running";

  widget.OnRender(5, 3100, true);
  EXPECT_EQ(renderer.sortingOrder, 5);
  EXPECT_EQ(renderer.materials, (std::vector<std::optional<int32_t>>{3100, std::nullopt, 3100}));
  widget.CustomAdditionalRenderQue = 3500;
  widget.OnRender(5, 3200, true);
  EXPECT_EQ(renderer.materials, (std::vector<std::optional<int32_t>>{3500, std::nullopt, 3500}));
  EXPECT_EQ(widget.material(), 3500);
}

// ---- first-visit tutorial ----

class TutorialTest : public SmallWidgetsTest {
 protected:
  ContentTutorial& Make(int32_t type) {
    auto parsed = eng::ui::UiTemplate::parse("tutorial.json", R"({"name": "Tutorial", "objects": {
      "Viewer": {},
      "Viewer/SwipeView": {"behaviours": [{"class": "UISwipePage", "calls": [{"method": "SetMaxPage", "args": [3]}]}]},
      "TutorialFinish": {"active": false},
      "TutorialFinish/bg": {"collider": {"size": [100, 100]}, "button": {}}}})");
    auto& t = world().create("Feature").add<ContentTutorial>();
    t.contentType = type;
    t.tutorialTemplate = std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
    step(2);
    return t;
  }

  void SwipeLeft(eng::Object& view) {
    world().input().drag(view.handle(), eng::DragPhase::begin);
    world().input().drag(view.handle(), eng::DragPhase::move, -40, 0);
    world().input().drag(view.handle(), eng::DragPhase::end);
    step();
  }
};

TEST_F(TutorialTest, ShowsOnlyWhileTheFeaturesFlagIsZero) {
  flags = "010";
  EXPECT_TRUE(Make(2).tutorialObj.alive());
  EXPECT_FALSE(Make(1).tutorialObj.alive());
  EXPECT_FALSE(Make(3).tutorialObj.alive()) << "a flag past the end";
}

TEST_F(TutorialTest, TheLastPageShowsTheCloseButtonWhichReportsThePlay) {
  flags = "010";
  ContentTutorial& t = Make(2);
  eng::Object* tutorial = t.tutorialObj.get();
  ASSERT_NE(tutorial, nullptr);
  auto* swipe = tutorial->find<UISwipePage>("Viewer/SwipeView");
  swipe->set_movement(eng::ui::Movement::horizontal);
  swipe->set_view_size({100, 100});
  swipe->set_content_size({300, 100});
  eng::Object* finish = tutorial->find("TutorialFinish");

  SwipeLeft(swipe->object());
  EXPECT_FALSE(finish->active_self());
  SwipeLeft(swipe->object());
  EXPECT_TRUE(finish->active_self());
  SwipeLeft(swipe->object());
  EXPECT_TRUE(finish->active_self());

  click(tutorial->find("TutorialFinish/bg")->path());
  EXPECT_FALSE(t.tutorialObj.alive());
  EXPECT_EQ(sent, std::vector<std::string>{"130:2:"});
}

}  // namespace
