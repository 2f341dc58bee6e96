/*
 * Builds single widgets in an otherwise plain test world, sets them from code or by simulated
 * touches, and reads their state back. Setters are expected to act at once, while touches and
 * postponed grid layouts wait for the next step. Change callbacks count reports, so that a set or
 * tap that alters nothing can be told from one that does. The colour test at the end needs no
 * world and checks hex parsing alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

namespace {

using namespace eng::ui;

using WidgetsTest = WorldFixture;

TEST_F(WidgetsTest, LabelKeepsMarkUpAndResolvesKeysThroughTheHook) {
    Label& label = world().create("L").add<Label>();
    label.set_text("[ff0000]red[-]");
    EXPECT_EQ(label.text(), "[ff0000]red[-]");

    // The resolver is set by a free function and outlasts the label, so the previous one is kept
    // here to be put back at the end.
    TextResolver previous = set_text_resolver(nullptr);
    label.set_key("UI_OK");
    EXPECT_EQ(label.text(), "");  // no tables yet
    std::string language = "ja";
    set_text_resolver([&](std::string_view key) { return language + ":" + std::string(key); });
    label.relocalize();
    EXPECT_EQ(label.text(), "ja:UI_OK");
    language = "en";
    label.relocalize();
    EXPECT_EQ(label.text(), "en:UI_OK");
    // Plain text drops the key; otherwise the relocalize below would overwrite it with "en:UI_OK".
    label.set_text("plain");
    EXPECT_EQ(label.key(), "");
    label.relocalize();
    EXPECT_EQ(label.text(), "plain");
    // The resolver above holds a reference to the local language string, so it must be replaced
    // before this test returns.
    set_text_resolver(std::move(previous));
}

TEST_F(WidgetsTest, FractionsAreClampedToZeroToOne) {
    eng::Object& o = world().create("O");
    Sprite& sprite = o.add<Sprite>();
    ProgressBar& bar = o.add<ProgressBar>();
    ScrollBar& scroll = o.add<ScrollBar>();
    const struct {
        float in;
        // NaN fails every ordered comparison, so a clamp made of plain < and > tests would let it
        // through; it has to come out as 0.
        float out;
    } cases[] = {{-1, 0}, {0.3f, 0.3f}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        sprite.set_fill_amount(c.in);
        bar.set_value(c.in);
        scroll.set_bar_size(c.in);
        EXPECT_EQ(sprite.fill_amount(), c.out);
        EXPECT_EQ(bar.value(), c.out);
        EXPECT_EQ(scroll.bar_size(), c.out);
    }
}

TEST_F(WidgetsTest, SliderSitsOnItsStepsAndReportsChanges) {
    ProgressBar& slider = world().create("Gage").add<ProgressBar>();
    int changes = 0;
    slider.on_change().append(callback_entry(nullptr, [&] { ++changes; }));
    const struct {
        int steps;
        float in;
        // With n steps the positions lie 1 / (n - 1) apart. For 5 steps, 0.37 * 4 = 1.48 rounds to
        // 1, giving 0.25; for 11, 3.7 rounds to 4, giving 0.4. A half rounds up (2 steps, 0.5 to
        // 1), 0 steps means no snapping, and 1 step leaves only position 0.
        float out;
    } cases[] = {{0, 0.37f, 0.37f}, {5, 0.37f, 0.25f}, {11, 0.37f, 0.4f}, {2, 0.5f, 1.0f}, {1, 0.9f, 0.0f}};
    for (const auto& c : cases) {
        slider.set_steps(c.steps);
        slider.set_value(c.in);
        EXPECT_FLOAT_EQ(slider.value(), c.out) << c.steps << " steps";
    }
    int before = changes;
    slider.set_value(0.9f);  // one position only: no change
    EXPECT_EQ(changes, before);
    slider.set_steps(3);
    // 0.8 * 2 = 1.6 rounds to 2, the last of three positions, so the value jumps from 0 to 1 in a
    // single report.
    slider.set_value(0.8f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(changes, before + 1);
}

TEST_F(WidgetsTest, InputFieldCutsToItsLimitInCharacters) {
    InputField& input = world().create("Input").add<InputField>();
    input.set_value("日本語のチャット");
    // The new limit also cuts the value already there. It counts characters, not bytes: the three
    // kept here take nine bytes in UTF-8.
    input.set_character_limit(3);
    EXPECT_EQ(input.value(), "日本語");
    input.set_value("abcdef");
    EXPECT_EQ(input.value(), "abc");
    // Zero lifts the limit instead of emptying the field.
    input.set_character_limit(0);
    input.set_value("abcdef");
    EXPECT_EQ(input.value(), "abcdef");
}

TEST_F(WidgetsTest, ToggleOfAGroupSwitchesTheOthersOff) {
    eng::Object& tabs = world().create("Tabs");
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = &world().create("Tab" + std::to_string(i), &tabs).add<Toggle>();
        t[i]->set_group(1);
    }
    // Shares the parent but is given no group, so choosing a tab must leave it on.
    Toggle& other_group = world().create("Mute", &tabs).add<Toggle>();
    other_group.set_value(true);
    int changes = 0;
    t[2]->on_change().append(callback_entry(nullptr, [&] { ++changes; }));

    t[0]->set_value(true);
    world().input().touch("Tabs/Tab2");
    step();
    EXPECT_FALSE(t[0]->value());
    EXPECT_TRUE(t[2]->value());
    EXPECT_TRUE(other_group.value());
    world().input().touch("Tabs/Tab2");  // a chosen tab stays chosen
    step();
    EXPECT_TRUE(t[2]->value());
    EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, GridLaysOutActiveChildrenNowOrInTheAdvancePass) {
    eng::Object& list = world().create("List");
    Grid& grid = list.add<Grid>();
    // The hidden child takes up no cell, so c is third: with two per line it starts the second
    // row, at x 0 and y -50.
    grid.set_cell_size(100, 50);
    grid.set_max_per_line(2);
    for (const char* name : {"a", "b", "hidden", "c"}) world().create(name, &list);
    list.find("hidden")->set_active(false);
    grid.reposition();
    EXPECT_EQ(list.find("b")->position(), (eng::Vec3{100, 0, 0}));
    EXPECT_EQ(list.find("c")->position(), (eng::Vec3{0, -50, 0}));

    // Now the lines are columns: b goes under a, and c starts the second column at x 100. Nothing
    // moves until the step runs the pending layout.
    grid.set_arrangement(Grid::Arrangement::vertical);
    grid.reposition_later();
    EXPECT_EQ(list.find("b")->position(), (eng::Vec3{100, 0, 0}));
    step();
    EXPECT_FALSE(grid.reposition_pending());
    EXPECT_EQ(list.find("b")->position(), (eng::Vec3{0, -50, 0}));
    EXPECT_EQ(list.find("c")->position(), (eng::Vec3{100, 0, 0}));
}

TEST_F(WidgetsTest, PlayersCountTheirPlays) {
    eng::Object& fx = world().create("FX");
    ParticlePlayer& particle = fx.add<ParticlePlayer>();
    AnimationPlayer& anim = fx.add<AnimationPlayer>();
    particle.play();
    particle.play();
    // Stopping ends the playing state but keeps the count; the second play counted although the
    // first had not been stopped.
    particle.stop();
    anim.play("Reflection");
    EXPECT_FALSE(particle.playing());
    EXPECT_EQ(particle.play_count(), 2);
    EXPECT_TRUE(anim.is_playing("Reflection"));
    EXPECT_FALSE(anim.is_playing("Other"));
}

TEST(ColorTest, ParsesSixOrEightHexDigits) {
    EXPECT_EQ(Color::from_hex("FF000080")->hex(), "ff000080");
    EXPECT_EQ(Color::from_hex("0cfd06")->hex(), "0cfd06ff");
    EXPECT_FALSE(Color::from_hex("red"));
    // Six characters long, so only the bad digit g can make it fail; the next case has good digits
    // but a wrong length.
    EXPECT_FALSE(Color::from_hex("12345g"));
    EXPECT_FALSE(Color::from_hex("1234567"));
}

}  // namespace
