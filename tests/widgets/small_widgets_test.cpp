/*
 * Checks girl portraits, the effects attached to them, the sorting of effect renderers and the
 * first-visit tutorial. SetUp installs sources that read the fixture's maps and strings, so a test
 * steers the widgets by changing these and reads back the recorded loads and packets. A portrait
 * request goes from a table row to a file name in the girl's folder, and can pass on to
 * AddGirlEffect, which instantiates numbered templates and adjusts their parts. The tutorial
 * fixture builds on the same sources and drives a UISwipePage by drags until its last page reveals
 * the close button.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/draw_calls.h"
#include "engine/ui/renderers.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/widgets/content_tutorial.h"
#include "game/client/widgets/girl_picture.h"
#include "game/client/widgets/ui_effect_widget.h"
#include "game/client/widgets/ui_swipe_page.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/game_data_manager.h"
#include "support/clean_statics_fixture.h"

namespace {

// A picture the asset decoder accepts: signature and a whole 1 x 1 header chunk.
std::string Png() {
  return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01", 16) +
         std::string("\x08\x06\0\0\0", 5) + std::string("\0\0\0\0", 4);
}

class SmallWidgetsTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    // The JSON templates name these classes, so they are registered before a test instantiates
    // one.
    eng::ui::handlers<UISwipePage>();
    eng::ui::handlers<ContentTutorial>();
    eng::ui::handlers<UIEffectWidget>();
    widgets::Sources s;
    s.loadCharacter = [this](std::string_view path) -> AssetRef {
      // A request is logged whether or not the asset exists, so tests can also see the paths that
      // found nothing.
      loads.emplace_back(path);
      auto it = assets.find(std::string(path));
      return it == assets.end() ? nullptr : std::make_shared<ResourceAsset>(it->first, it->second);
    };
    s.hasCharacterAsset = [this](std::string_view path) { return assets.count(std::string(path)) > 0; };
    s.getSameTextureGirlID = [](int32_t id) { return id == 30 ? std::string("12") : std::string("0"); };
    // This and the flags are read when called, not copied here, so a test can change them after
    // SetUp.
    s.setupSilhouette = [this] { return silhouette; };
    s.contentTutorialFlags = [this] { return flags; };
    s.sendtotalpacket = [this](Totalpacket_type t, std::string_view a, std::string_view b, bool) {
      // A packet is kept as "type:a:b"; the bool argument is not recorded.
      sent.push_back(std::to_string(static_cast<int>(t)) + ":" + std::string(a) + ":" + std::string(b));
    };
    widgets::SetSources(std::move(s));
  }


  // Puts one row's cells at that row of the grid.
  void Fill(GameGridBase& grid, int row, const std::string& cells) {
    // Each leading '&' skips one row, so the cells land at index `row`. The text is held through a
    // pointer, so it keeps its address when `texts` grows and lives as long as the fixture.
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
  // A costume's picture comes from the girl's own folder. Girl 13 has no row, so her file name is
  // empty: the bare folder is still requested, and the texture name is cleared instead of keeping
  // the costume shown by the row before.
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

  // Loading counts up from effect_00 and ends at effect_02, which does not exist. The label "3"
  // raises the queue from 3000 to 3003; "x" is no number and adds nothing.
  setter.SetTexture(12, 0, true);
  ASSERT_EQ(fx.object().child_count(), 2u);
  EXPECT_EQ(fx.object().child(0)->name(), "FxA");
  EXPECT_EQ(fx.object().find<UIEffectWidget>("FxA/Part")->CustomAdditionalRenderQue, 3003);
  EXPECT_EQ(fx.object().find<UIEffectWidget>("FxB/Part")->CustomAdditionalRenderQue, 3000) << "no number, no offset";

  // A girl who uses another's pictures takes that girl's folder; a new call replaces the old.
  fx.AddEffect(30, 5, false);
  // The children are counted after a step, by which time the two earlier effects must be gone.
  step();
  ASSERT_EQ(fx.object().child_count(), 1u);
  EXPECT_EQ(fx.object().child(0)->name(), "FxC");

  fx.AddEffect(0, 0, false);
  EXPECT_EQ(fx.object().child_count(), 1u) << "girl 0 leaves everything";
}

// An effect whose label reads `offset`, with a particle part and a mesh part (both sorted
// by a UIEffectWidget) and a plain part.
std::string AdjustedEffect(const std::string& offset, const std::string& size, const std::string& rotation) {
  return R"({"name": "Fx", "label": {"text": ")" + offset + R"("}, "objects": {
    "Sparks": {"particle": {"start_size": )" + size + R"(, "start_rotation": )" + rotation + R"(},
               "particle_renderer": {"materials": [{"render_queue": 3000}]},
               "behaviours": [{"class": "UIEffectWidget",
                               "calls": [{"method": "SetCustomAdditionalRenderQue", "args": [5]}]}]},
    "Mesh": {"scale": [2, 1, 1], "mesh_renderer": {"materials": [{"render_queue": 3000}]},
             "behaviours": ["UIEffectWidget"]},
    "Plain": {"scale": [3, 1, 1]}}})";
}

TEST_F(SmallWidgetsTest, EffectPartsFollowThePortraitsScaleAndTurn) {
  constexpr float kPi = 3.14159265f;
  struct Row {
    const char* name;
    eng::Vec3 parentScale;
    float parentTurn;  // degrees about y
    std::string offset, size, rotation;
    // A single start size is multiplied by the parent's x scale: 1.5 x 2 = 3. Sizes given per axis
    // take x and y separately, so [1, 2, 4] under a scale of 2 and 3 becomes 2, 6, 4 while the
    // single size stays 1.
    float wantSize;          // the one start size
    eng::Vec3 wantSizeAxes;  // per-axis start sizes
    // The parent's turn is added to y in radians, so 0.5 at 180 degrees becomes 0.5 + pi, and -90
    // is read as 270, or 1.5 pi. A single rotation value belongs to z and gets no turn added.
    eng::Vec3 wantRotation;  // radians
    // The mesh starts with an x scale of 2. The half and quarter turns here negate it; the
    // parent's scale does not multiply it.
    float wantMeshX;
    // The queue is the sum of AddGirlEffect's 3000, the label's number and the part's own value:
    // 3000 + 3 + 5 = 3008 for Sparks and 3003 for Mesh, which sets none. The whole label must be a
    // number, so "3 " with its trailing space adds 0.
    int32_t wantSparksQueue, wantMeshQueue;
  };
  const Row rows[] = {
      {"one size takes the x scale", {2, 3, 1}, 0, "3", "1.5", "0.25", 3, {1, 1, 1}, {0, 0, 0.25f}, 2, 3008, 3003},
      {"per-axis sizes take x and y", {2, 3, 1}, 0, "x", "[1, 2, 4]", "[0.1, 0.2, 0.3]", 1, {2, 6, 4},
       {0.1f, 0.2f, 0.3f}, 2, 3005, 3000},
      {"a turned portrait turns per-axis particles and mirrors meshes", {1, 1, 1}, 180, "-2", "1", "[0, 0.5, 0]", 1,
       {1, 1, 1}, {0, 0.5f + kPi, 0}, -2, 3003, 2998},
      {"particles turning about z alone stay", {1, 1, 1}, 180, "3 ", "1", "0.25", 1, {1, 1, 1}, {0, 0, 0.25f}, -2,
       3005, 3000},
      {"a negative turn reads as its angle in 0..360", {1, 1, 1}, -90, "", "1", "[0, 0, 0]", 1, {1, 1, 1},
       {0, 1.5f * kPi, 0}, -2, 3005, 3000},
      {"a full turn is no turn", {1, 1, 1}, 360, "", "1", "[0, 0, 0]", 1, {1, 1, 1}, {0, 0, 0}, 2, 3005, 3000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    assets["Girl_12/effect_00"] = AdjustedEffect(r.offset, r.size, r.rotation);
    eng::Object& portrait = world().create("Portrait");
    portrait.set_scale(r.parentScale);
    portrait.set_rotation(eng::Axis::y, r.parentTurn);
    auto& fx = portrait.create_child("Effect").add<AddGirlEffect>();
    fx.CustomAdditionalRenderQue = 3000;
    fx.AddEffect(12, 0, false);
    ASSERT_EQ(fx.object().child_count(), 1u);
    eng::Object& effect = *fx.object().child(0);

    const auto* sparks = effect.find<eng::ui::ParticlePlayer>("Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_FLOAT_EQ(sparks->start_size(), r.wantSize);
    for (auto [got, want] : {std::pair{sparks->start_size_axes().x, r.wantSizeAxes.x},
                             std::pair{sparks->start_size_axes().y, r.wantSizeAxes.y},
                             std::pair{sparks->start_size_axes().z, r.wantSizeAxes.z},
                             std::pair{sparks->start_rotation().x, r.wantRotation.x},
                             std::pair{sparks->start_rotation().y, r.wantRotation.y},
                             std::pair{sparks->start_rotation().z, r.wantRotation.z}}) {
      EXPECT_NEAR(got, want, 1e-5f);
    }
    EXPECT_EQ(effect.find("Mesh")->scale().x, r.wantMeshX);
    EXPECT_EQ(effect.find("Plain")->scale().x, 3) << "a part with neither keeps its scale";
    EXPECT_EQ(effect.find<UIEffectWidget>("Sparks")->CustomAdditionalRenderQue, r.wantSparksQueue);
    EXPECT_EQ(effect.find<UIEffectWidget>("Mesh")->CustomAdditionalRenderQue, r.wantMeshQueue);
    portrait.destroy();
  }
}

TEST_F(SmallWidgetsTest, EffectWidgetSortsItsRendererByItsDrawCall) {
  struct Row {
    const char* name;
    int32_t custom;
    std::vector<int> queues;  // -1: an empty slot
    std::vector<int> want;
  };
  // The effect sits between two widgets: its own draw call is the panel's second, 3101.
  const Row rows[] = {
      {"no custom queue: the draw call's", 0, {3000, -1, 2000}, {3101, -1, 3101}},
      {"a custom queue wins", 3500, {3000, 3200}, {3500, 3500}},
      {"a material already on the draw call's queue stays", 3500, {3101, 3000}, {3101, 3500}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    eng::Object& root = world().create("Panel");
    auto& panel = root.add<eng::ui::Panel>();
    panel.set_sorting_order(7);
    panel.set_starting_render_queue(3100);
    root.create_child("Back").add<eng::ui::Sprite>().set_depth(0);
    root.create_child("Front").add<eng::ui::Label>().set_depth(2);
    eng::Object& o = root.create_child("Fx");
    auto& widget = o.add<UIEffectWidget>();
    widget.set_depth(1);
    widget.CustomAdditionalRenderQue = r.custom;

    step();  // no renderer yet: nothing to sort, nothing breaks
    EXPECT_EQ(widget.material(), nullptr);
    auto& renderer = o.add<eng::ui::MeshRenderer>();
    std::vector<std::shared_ptr<eng::ui::Material>> materials;
    // -1 becomes a null material here and null is turned back into -1 when the result is read,
    // which shows that empty slots are passed over and stay empty.
    for (int q : r.queues) {
      materials.push_back(q < 0 ? nullptr : std::make_shared<eng::ui::Material>(eng::ui::Material{"fx", q}));
    }
    renderer.set_shared_materials(materials);
    // Reading material() changes state: the first call once a renderer exists finds it but still
    // returns null, and the next returns its first material. These two checks must stay in this
    // order, with no extra read before them.
    EXPECT_EQ(widget.material(), nullptr) << "the first read only finds the renderer";
    EXPECT_EQ(widget.material(), materials.front());

    step();
    const eng::ui::DrawCall* drawCall = panel.draw_call_of(widget);
    ASSERT_NE(drawCall, nullptr);
    EXPECT_EQ(drawCall->final_render_queue(), 3101);
    EXPECT_EQ(drawCall->vertices(), std::vector<eng::ui::Vertex>(4)) << "four white vertices at the origin";
    EXPECT_EQ(renderer.sorting_order(), 7);
    std::vector<int> got;
    for (const auto& m : renderer.shared_materials()) got.push_back(m ? m->render_queue : -1);
    EXPECT_EQ(got, r.want);

    panel.set_sorting_order(9);
    step();
    EXPECT_EQ(renderer.sorting_order(), 9) << "follows the draw call on every render";
    root.destroy();
    step();
  }
}

// ---- first-visit tutorial ----

class TutorialTest : public SmallWidgetsTest {
 protected:
  ContentTutorial& Make(int32_t type) {
    // The close button's parent starts inactive, so a test that sees it active knows that the last
    // page switched it on.
    auto parsed = eng::ui::UiTemplate::parse("tutorial.json", R"({"name": "Tutorial", "objects": {
      "Viewer": {},
      "Viewer/SwipeView": {"behaviours": [{"class": "UISwipePage", "calls": [{"method": "SetMaxPage", "args": [3]}]}]},
      "TutorialFinish": {"active": false},
      "TutorialFinish/bg": {"collider": {"size": [100, 100]}, "button": {}}}})");
    auto& t = world().create("Feature").add<ContentTutorial>();
    // The type and template are set before stepping, because the tutorial is created or left out
    // during those steps and callers look at tutorialObj straight after.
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
  // contentType is a zero-based position in the flags. In "010" position 2 holds '0' and the
  // tutorial shows, position 1 holds '1' and it does not, and position 3 lies past the end, which
  // also hides it.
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
  // The template gives the view no direction or sizes, so they are set here: content 300 wide in a
  // view of 100 makes three pages, matching SetMaxPage.
  swipe->set_movement(eng::ui::Movement::horizontal);
  swipe->set_view_size({100, 100});
  swipe->set_content_size({300, 100});
  eng::Object* finish = tutorial->find("TutorialFinish");

  SwipeLeft(swipe->object());
  EXPECT_FALSE(finish->active_self());
  // The first swipe led to page 2 and this one reaches page 3, the last. The swipe after it
  // reports the last page again and must leave the button visible.
  SwipeLeft(swipe->object());
  EXPECT_TRUE(finish->active_self());
  SwipeLeft(swipe->object());
  EXPECT_TRUE(finish->active_self());

  click(tutorial->find("TutorialFinish/bg")->path());
  EXPECT_FALSE(t.tutorialObj.alive());
  // Closing sends a single packet: type 130, the contentType as text and an empty second field.
  EXPECT_EQ(sent, std::vector<std::string>{"130:2:"});
}

}  // namespace
