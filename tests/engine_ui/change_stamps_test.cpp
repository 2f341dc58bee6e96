// The world's count of changes and each object's stamps: what a reader of the tree (the view)
// relies on to skip what did not change. Every change of what the tree shows moves the stamps
// of the object, of its parent's list where that list changed, and of every ancestor's subtree;
// setting a value to what it already is, or anything the tree does not show, moves nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

namespace {

using namespace eng::ui;

// The objects of one freshly built tree. The pointers are plain and owned by the world, so they
// are good only until the next case destroys the roots.
struct Tree {
    eng::Object* root;
    eng::Object* screen;
    eng::Object* title;
    eng::Object* other;
    eng::Object* list;
    eng::Object* away;
    eng::Object* made = nullptr;  // what a case made
};

// One object's three stamps, read at one moment. They are on the same scale as the world's count
// of changes, which is why a stamp can be compared with a count taken earlier.
struct Stamps {
    std::uint64_t own, children, subtree;
};

class ChangeStampsTest : public WorldFixture {
protected:
    // Builds UI Root > Screen > Title, Other and List, plus a second root, Away, that no case
    // touches. The starting values matter: the cases that set the same thing again rely on the
    // text "hello", on the active flag and on the sprite's white colour being there already.
    Tree Build() {
        Tree t{};
        t.root = &world().create("UI Root");
        t.screen = &t.root->create_child("Screen");
        t.title = &t.screen->create_child("Title");
        t.title->add<Label>().set_text("hello");
        t.title->add<Button>();
        t.title->add<Toggle>();
        t.title->add<InputField>();
        t.title->add<Face>();
        t.other = &t.screen->create_child("Other");
        t.other->add<Sprite>().set_sprite_name("bg");
        t.list = &t.screen->create_child("List");
        // The content is tall and narrow, so the view scrolls vertically: a move by {0, 40} counts
        // as a change while one by {40, 0} does not.
        t.list->add<ScrollView>().set_content_size({100, 1000});
        t.away = &world().create("Away");
        return t;
    }
    static Stamps Of(const eng::Object& o) { return {o.changed_at(), o.children_changed_at(), o.subtree_changed_at()}; }
};

TEST_F(ChangeStampsTest, EveryShownChangeMovesTheStampsOfItsObjectItsParentsListAndTheAncestors) {
    using Part = eng::Object* Tree::*;
    // One change and the places where it must show. The places are pointers to members of Tree
    // because the objects do not exist yet when the table is written; each case resolves them
    // against its own tree.
    struct Case {
        const char* name;
        std::function<void(Tree&)> act;
        // The object whose own stamp moves and the one whose list of children does; both null
        // means no change at all.
        Part own;
        // For a move this names the new parent, for a destroyed or reordered child the parent it
        // sits under.
        Part list;
    };
    const Part none = nullptr;
    const std::vector<Case> cases = {
        {"a label's text", [](Tree& t) { t.title->get<Label>()->set_text("bye"); }, &Tree::title, none},
        {"a label's font size", [](Tree& t) { t.title->get<Label>()->set_font_size(30); }, &Tree::title, none},
        {"a colour", [](Tree& t) { t.other->get<Sprite>()->set_color({1, 0, 0, 1}); }, &Tree::other, none},
        {"an alpha, as a tween sets it", [](Tree& t) { t.other->get<Sprite>()->set_alpha(0.5f); }, &Tree::other, none},
        {"a sprite", [](Tree& t) { t.other->get<Sprite>()->set_sprite_name("bg2"); }, &Tree::other, none},
        {"a button disabled", [](Tree& t) { t.title->get<Button>()->set_enabled(false); }, &Tree::title, none},
        {"a toggle switched", [](Tree& t) { t.title->get<Toggle>()->set_value(true); }, &Tree::title, none},
        {"typing", [](Tree& t) { t.title->get<InputField>()->set_value("abc"); }, &Tree::title, none},
        {"a caption", [](Tree& t) { t.title->get<Face>()->set_caption("OK"); }, &Tree::title, none},
        {"a scroll", [](Tree& t) { t.list->get<ScrollView>()->move_relative({0, 40}); }, &Tree::list, none},
        {"a component added", [](Tree& t) { t.other->add<Texture>(); }, &Tree::other, none},
        {"a component destroyed", [](Tree& t) { t.title->get<Button>()->destroy(); }, &Tree::title, none},
        {"a deactivation", [](Tree& t) { t.other->set_active(false); }, &Tree::other, &Tree::screen},
        {"a rename", [](Tree& t) { t.other->set_name("Title"); }, &Tree::other, &Tree::screen},
        {"a child made", [](Tree& t) { t.made = &t.other->create_child("Badge"); }, &Tree::made, &Tree::other},
        {"a child destroyed", [](Tree& t) { t.list->destroy(); }, none, &Tree::screen},
        {"a reorder", [](Tree& t) { t.list->set_as_first_sibling(); }, none, &Tree::screen},
        {"a move to another parent", [](Tree& t) { t.list->set_parent(t.other); }, &Tree::list, &Tree::other},
        {"the same text again", [](Tree& t) { t.title->get<Label>()->set_text("hello"); }, none, none},
        {"the same flag again", [](Tree& t) { t.other->set_active(true); }, none, none},
        {"the same colour again", [](Tree& t) { t.other->get<Sprite>()->set_color({1, 1, 1, 1}); }, none, none},
        {"a position, which is not shown", [](Tree& t) { t.other->set_position({5, 5, 0}); }, none, none},
        {"a scroll along an axis it does not move on",
         [](Tree& t) { t.list->get<ScrollView>()->move_relative({40, 0}); }, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (world().root_count() > 0) world().root(0)->destroy();
        // Each case starts from a new tree, so that no change made by an earlier case can hide or
        // fake one here.
        Tree t = Build();
        // The order ties all[i] to before[i], and Away must stay last because the check at the end
        // reads it through before.back().
        const std::vector<eng::Object*> all{t.root, t.screen, t.title, t.other, t.list, t.away};
        std::vector<Stamps> before;
        for (const eng::Object* o : all) before.push_back(Of(*o));
        // Taken after the build, so the changes made by building lie at or below this count and
        // only what the case does can go above it.
        const std::uint64_t count = world().changes();
        const std::uint64_t roots = world().roots_changed_at();
        c.act(t);

        // For a change that is not shown, the world's count must stand still exactly, and so must
        // the subtree stamp of each object in the tree.
        if (c.own == nullptr && c.list == nullptr) {
            EXPECT_EQ(world().changes(), count) << "nothing shown changed";
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i]->alive()) {
                    EXPECT_EQ(Of(*all[i]).subtree, before[i].subtree) << all[i]->name();
                }
            }
            continue;
        }
        EXPECT_GT(world().changes(), count);
        // Resolved only after the act has run: "a child made" fills in t.made during the act, and
        // reading it sooner would give null.
        eng::Object* own = c.own != nullptr ? t.*c.own : nullptr;
        eng::Object* list = c.list != nullptr ? t.*c.list : nullptr;
        if (own != nullptr) {
            EXPECT_GT(own->changed_at(), count) << "its own stamp";
        }
        if (list != nullptr) {
            EXPECT_GT(list->children_changed_at(), count) << "its parent's list";
        }
        // Climbs from the changed object, or from the list's owner when no object's own stamp is
        // expected to move. A rename checks Other, Screen and UI Root; a destroyed List starts at
        // Screen, since the object itself is gone, and then checks UI Root.
        for (eng::Object* o = own != nullptr ? own : list; o != nullptr; o = o->parent()) {
            EXPECT_GT(o->subtree_changed_at(), count) << "the subtree stamp of " << o->name();
        }
        // A change must stay within its own root, or a reader would visit trees where nothing
        // happened.
        EXPECT_EQ(Of(*t.away).subtree, before.back().subtree) << "the other root's";
        EXPECT_EQ(world().roots_changed_at(), roots) << "the roots are as they were";
    }
}

TEST_F(ChangeStampsTest, TheListOfRootsHasAStampOfItsOwn) {
    // Roots have no parent whose list could carry the stamp, so the world keeps one for them. Each
    // step below compares with the stamp read just before it, as a comparison with the first count
    // would pass even if a later change were missed.
    const std::uint64_t count = world().changes();
    eng::Object& root = world().create("Root");
    EXPECT_GT(world().roots_changed_at(), count);
    const std::uint64_t made = world().roots_changed_at();
    root.create_child("Child");
    EXPECT_EQ(world().roots_changed_at(), made) << "a child is no root";
    // Hiding a root counts as a change of the list of roots, just as hiding a child moves the
    // stamp of its parent's list.
    root.set_active(false);
    EXPECT_GT(world().roots_changed_at(), made);
    const std::uint64_t hidden = world().roots_changed_at();
    root.destroy();
    EXPECT_GT(world().roots_changed_at(), hidden);
}

// A switch's mark: the face reads on while the mark's own flag is set, and no switch when it
// has none or the mark is gone.
TEST_F(ChangeStampsTest, AFaceReadsItsSwitchFromItsMark) {
    // No frame runs in this test: the face reads its mark at the moment it is asked, so hiding or
    // destroying the mark shows at once.
    eng::Object& box = world().create("Box");
    eng::Object& mark = box.create_child("OnOff");
    Face& face = box.add<Face>();
    EXPECT_EQ(face.on(), std::nullopt);
    face.set_on_mark(&mark);
    EXPECT_EQ(face.on(), true);
    mark.set_active(false);
    EXPECT_EQ(face.on(), false);
    mark.destroy();
    EXPECT_EQ(face.on(), std::nullopt);
}

}  // namespace
