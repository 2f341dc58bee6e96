/*
 * Exercises the object tree of a world: handles, memory reuse, typed lookup, tree edits, path
 * search, frame hooks, destroy listeners and the text dump. Destroying takes an object out of
 * lookups at once, while its memory goes in a later step, so several tests check on both sides of
 * step(). Recorder writes "name.hook@frame" entries to a log held by the fixture, and the hook
 * tests compare whole logs, which pins the order of the hooks as well as their number. Cases that
 * provoke an error announce its text with expect_error_log first.
 */
#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ObjectTest = WorldFixture;

struct Tag : eng::Component {
    std::string text;
};

TEST_F(ObjectTest, ObjectHandlesReadGoneAtOnceAndAfterTheFree) {
    eng::Object& root = world().create("Root");
    eng::Object& child = world().create("Child", &root);
    eng::Handle<eng::Object> root_h = &root;
    eng::Handle<eng::Object> child_h = &child;
    eng::Handle<Tag> tag_h = &child.add<Tag>();
    ASSERT_EQ(child_h.get(), &child);
    ASSERT_NE(tag_h.get(), nullptr);

    root.destroy();
    root.destroy();  // harmless
    EXPECT_FALSE(root_h.alive());
    EXPECT_FALSE(child_h.alive());
    EXPECT_FALSE(tag_h.alive());
    EXPECT_EQ(world().root_count(), 0u);
    EXPECT_EQ(world().find_global("Child"), nullptr);

    step();  // frees the memory
    EXPECT_FALSE(child_h.alive());

    // A reused slot carries a new generation, so the old handle still reads as gone.
    eng::Object& next = world().create("Next");
    eng::Handle<eng::Object> next_h = &next;
    const std::uint32_t freed[] = {root_h.slot(), child_h.slot(), tag_h.slot()};
    // Any of the three freed slots may be the one reused, an object's or the component's, so the
    // test asks only for membership.
    EXPECT_NE(std::find(std::begin(freed), std::end(freed), next_h.slot()), std::end(freed));
    EXPECT_FALSE(root_h.alive() || child_h.alive() || tag_h.alive());
    EXPECT_EQ(next_h.get(), &next);
}

// A component whose Component part is not at its start, and sizes below and above what the world
// pools.
struct Padding {
    virtual ~Padding() = default;
    char bytes[40] = {};
};
// Padding comes first, so a Component pointer to an Offset differs from the address of the whole
// object, and freeing has to work from the latter.
struct Offset : Padding, eng::Component {
    std::string text;
};
template <std::size_t N>
struct Sized : eng::Component {
    // Starts zeroed, so a survivor whose last byte is no longer 0 has been written over.
    char bytes[N] = {};
};

// Objects and components are freed into their world and the memory serves those made later: none of
// the new ones shares memory with another live one, and a component made outside Object::add is
// freed as it was made.
TEST_F(ObjectTest, FreedObjectsAndComponentsLeaveTheirMemoryToLaterOnes) {
    constexpr std::size_t n = 40;
    eng::Object& root = world().create("Root");
    std::vector<eng::Object*> olds;
    for (std::size_t i = 0; i < n; ++i) {
        eng::Object& o = world().create("Old", &root);
        o.add<Sized<8>>();
        o.add<Offset>().text = "old";
        o.add<Sized<600>>();
        olds.push_back(&o);
    }
    // Every other object goes, and one component of each of the others.
    for (std::size_t i = 0; i < n; i += 2) olds[i]->destroy();
    for (std::size_t i = 1; i < n; i += 2) olds[i]->get<Offset>()->destroy();
    // From here the even entries of olds dangle, so the later loop over them starts at 1.
    step();
    std::vector<Offset*> news;
    for (std::size_t i = 0; i < n; ++i) {
        eng::Object& o = world().create("New" + std::to_string(i), &root);
        o.add<Sized<8>>().bytes[0] = 'n';
        news.push_back(&o.add<Offset>());
        // More than 30 characters, which common std::string implementations keep on the heap, so
        // the check covers the string's own storage as well.
        news.back()->text = "new" + std::to_string(i) + std::string(30, '.');
        // Writes the last byte, so a block too short for the 600 would reach into a neighbour.
        o.add<Sized<600>>().bytes[599] = 'n';
    }
    for (std::size_t i = 1; i < n; i += 2) {
        EXPECT_EQ(olds[i]->component_count(), 2u);
        EXPECT_EQ(olds[i]->get<Offset>(), nullptr);
        EXPECT_EQ(olds[i]->get<Sized<600>>()->bytes[599], 0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(news[i]->text, "new" + std::to_string(i) + std::string(30, '.'));
        EXPECT_EQ(&news[i]->object(), root.find("New" + std::to_string(i)));
        EXPECT_EQ(news[i]->object().get<Sized<8>>()->bytes[0], 'n');
    }
    // The root, 20 surviving old objects and 40 new ones: 61.
    EXPECT_EQ(world().object_count(), 1 + n / 2 + n);

    // Deleted through its Component base with no world involved, from a pointer that is not at the
    // start of the block.
    std::unique_ptr<eng::Component> loose = std::make_unique<Offset>();
    loose.reset();
    root.destroy();
    step();
    EXPECT_EQ(world().object_count(), 0u);
}

TEST_F(ObjectTest, HandlesFromAnotherWorldNeverResolve) {
    eng::Handle<eng::Object> stale;
    {
        eng::World other;
        stale = &other.create("Old");
    }
    // Made after the other world is gone, when slot numbers may coincide; a matching number alone
    // must not revive the old handle.
    world().create("New");
    EXPECT_FALSE(stale.alive());
}

TEST_F(ObjectTest, ComponentsAreFoundByTypeOrNull) {
    struct Derived : Tag {};
    eng::Object& o = world().create("O");
    EXPECT_EQ(o.get<Tag>(), nullptr);
    Derived& d = o.add<Derived>();
    EXPECT_EQ(o.get<Tag>(), &d);
    eng::Handle<eng::Component> base = eng::Handle<Derived>(&d);
    EXPECT_EQ(eng::handle_cast<Derived>(base).get(), &d);
    EXPECT_FALSE(eng::handle_cast<eng::Behaviour>(eng::Handle<eng::Component>()).alive());

    eng::Object& leaf = o.create_child("Mid").create_child("Leaf");
    Tag& deep = leaf.add<Tag>();
    // Upwards the search passes Mid, which has no components, and reaches O. Downwards it starts
    // with O itself, hence d before deep.
    EXPECT_EQ(leaf.get_in_parents<Derived>(), &d);
    EXPECT_EQ(o.get_in_children<Tag>(), &d);
    std::vector<Tag*> all;
    o.get_all_in_children(all);
    EXPECT_EQ(all, (std::vector<Tag*>{&d, &deep}));

    // The component drops out of the lookups with no step in between, and the search from O moves
    // on to the one in Leaf.
    d.destroy();
    EXPECT_EQ(o.get<Tag>(), nullptr);
    EXPECT_EQ(o.get_in_children<Tag>(), &deep);
    EXPECT_FALSE(base.alive());
    EXPECT_EQ(o.component_count(), 0u);
}

TEST_F(ObjectTest, TreeEditing) {
    eng::Object& a = world().create("A");
    eng::Object& b = world().create("B", &a);
    eng::Object& c = world().create("C", &a);
    eng::Object& d = world().create("D", &a);
    EXPECT_EQ(a.child_count(), 3u);
    EXPECT_EQ(a.child(9), nullptr);

    // B, C, D becomes D, B, C.
    d.set_as_first_sibling();
    EXPECT_EQ(a.child(0), &d);
    EXPECT_EQ(b.sibling_index(), 1u);
    // An index past the end means the last place: D, C, B.
    b.set_sibling_index(99);
    EXPECT_EQ(a.child(2), &b);

    c.set_parent(&b);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(c.path(), "A/B/C");
    // A null parent makes C a root beside A.
    c.set_parent(nullptr);
    EXPECT_EQ(world().root_count(), 2u);

    expect_error_log("cannot move under its own subtree");
    // B sits under A, so this would close a loop; the call returns false and B stays where it was.
    EXPECT_FALSE(a.set_parent(&b));
    EXPECT_EQ(b.parent(), &a);

    b.set_position(eng::Axis::y, 5.0f);
    b.set_scale(eng::Vec3{2, 2, 2});
    EXPECT_EQ(b.position(), (eng::Vec3{0, 5, 0}));
    EXPECT_EQ(b.scale().z, 2.0f);

    // Turning A off leaves B's own flag alone; only the hierarchy reading takes the ancestors into
    // account.
    a.set_active(false);
    EXPECT_TRUE(b.active_self());
    EXPECT_FALSE(b.active_in_hierarchy());
}

// Destroyed and moved children leave the others in order at once, whatever is read next.
TEST_F(ObjectTest, SiblingsStayInOrderThroughRemovals) {
    eng::Object& p = world().create("P");
    std::vector<eng::Object*> kids;
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) kids.push_back(&world().create(n, &p));
    const auto names = [&p] {
        std::string out;
        for (std::size_t i = 0; i < p.child_count(); ++i) out += p.child(i)->name();
        return out;
    };
    // Three go before the first read: without a, c and f the rest is b, d, e, so d drops from
    // index 3 to 1.
    kids[0]->destroy();
    kids[2]->destroy();
    kids[5]->destroy();
    EXPECT_EQ(kids[3]->sibling_index(), 1u);
    EXPECT_EQ(names(), "bde");
    // Leaves d, e; then g joins at the end and e moves to the front, giving e, d, g.
    kids[1]->destroy();
    world().create("g", &p);
    kids[4]->set_as_first_sibling();
    EXPECT_EQ(names(), "edg");
    // d becomes a root and e goes, so g is left alone at index 0.
    kids[3]->set_parent(nullptr);
    kids[4]->destroy();
    EXPECT_EQ(names(), "g");
    EXPECT_EQ(p.child(0)->sibling_index(), 0u);
    step();
    EXPECT_EQ(world().root_count(), 2u);
    // The moved child stands behind P among the roots.
    EXPECT_EQ(world().root(1), kids[3]);
}

class PathTest : public WorldFixture {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so it is called by name before world() is used.
        WorldFixture::SetUp();
        root = &world().create("Shop");
        eng::Object& goods = world().create("Goods", root);
        world().create("Currency ", &goods);  // trailing blank
        eng::Object& currency = world().create("Currency", &goods);
        first_count = &world().create("CurrencyCount", &currency);
        world().create("CurrencyCount", &currency);
        hidden = &world().create("Back (1)", root);
        hidden->set_active(false);
        hidden->add<Tag>().text = "back";
    }
    eng::Object* root = nullptr;
    eng::Object* first_count = nullptr;
    eng::Object* hidden = nullptr;
};

TEST_F(PathTest, NamesMatchLiterallyAndTheFirstSiblingWins) {
    EXPECT_EQ(root->find("Goods/Currency/CurrencyCount"), first_count);
    // Having no children tells this object from its namesake without the blank, which has two.
    EXPECT_EQ(root->find("Goods/Currency ")->child_count(), 0u);
    EXPECT_EQ(root->find("Back (1)"), hidden);  // inactive children are found
    EXPECT_EQ(root->find(""), root);
    EXPECT_EQ(root->find<Tag>("Back (1)")->text, "back");
    EXPECT_EQ(world().find_path("Shop/Goods/Currency/CurrencyCount"), first_count);
    EXPECT_EQ(world().find_global("Back (1)"), hidden);
    // A miss through try_find is quiet: no error is announced here, unlike for the find calls in
    // the next test.
    EXPECT_EQ(root->try_find("Goods/Nope"), nullptr);
    EXPECT_EQ(root->try_find<Tag>("Goods"), nullptr);
}

TEST_F(PathTest, AFailedFindNamesWhatResolvedAndTheChildren) {
    // The message splits the path at the first missing step: "Goods/Currency" resolved and "Count"
    // did not. CurrencyCount is no match although it ends the same.
    expect_error_log(
        "find: \"Goods/Currency/Count\" not found under \"Shop\"; resolved \"Goods/Currency\", no child \"Count\" of "
        "\"Currency\"; its children: [\"CurrencyCount\", \"CurrencyCount\"]");
    EXPECT_EQ(root->find("Goods/Currency/Count"), nullptr);

    expect_error_log("resolved \"\", no child \"Back\" of \"Shop\"; its children: [\"Goods\", \"Back (1)\"]");
    EXPECT_EQ(root->find("Back"), nullptr);

    expect_error_log("find_path: \"Nope/Goods\": no object named \"Nope\"; roots: [\"Shop\"]");
    EXPECT_EQ(world().find_path("Nope/Goods"), nullptr);

    // The object exists and only the component is lacking, which has a message of its own.
    expect_error_log("\"Goods\" under \"Shop\" has no");
    EXPECT_EQ(root->find<Tag>("Goods"), nullptr);
}

// Records the hooks it sees and can run an action from its update.
class Recorder : public eng::Behaviour {
public:
    explicit Recorder(std::vector<std::string>* log) : m_log(log) {}
    std::function<void(Recorder&)> on_update_do;

protected:
    void on_create() override { note("create"); }
    void on_start() override { note("start"); }
    void on_update() override {
        note("update");
        // Moves the action out first, so it runs once, may set a successor, and stays alive in act
        // even if it destroys this component.
        if (auto act = std::exchange(on_update_do, nullptr)) act(*this);
    }
    void on_destroy() override { note("destroy"); }

private:
    void note(const char* what) {
        m_log->push_back(object().name() + "." + what + "@" + std::to_string(world().clock().frame_count()));
    }
    std::vector<std::string>* m_log;
};

using Log = std::vector<std::string>;

// The log outlives the world, whose teardown still runs on_destroy.
class HookTest : public WorldFixture {
protected:
    Log log;
};

TEST_F(HookTest, HooksRunInOrderAndAdditionsWaitForTheNextFrame) {
    Recorder& a = world().create("A").add<Recorder>(&log);
    world().create("B", &a.object()).add<Recorder>(&log);
    Recorder& off = world().create("Off").add<Recorder>(&log);
    // on_create has already run inside add. The start is held back until the component is enabled
    // again, so it comes in frame 2.
    off.set_enabled(false);
    // Late appears while A updates: its create runs at once, but its start and first update come
    // in frame 2.
    a.on_update_do = [&](Recorder&) { world().create("Late").add<Recorder>(&log); };
    step();
    off.set_enabled(true);
    step();
    EXPECT_EQ(log, (Log{"A.create@0", "B.create@0", "Off.create@0",                         //
                        "A.start@1", "B.start@1", "A.update@1", "Late.create@1", "B.update@1",  //
                        "Off.start@2", "Late.start@2",                                        //
                        "A.update@2", "B.update@2", "Off.update@2", "Late.update@2"}));
}

TEST_F(HookTest, DestructionInsideTheUpdatePassIsSkippedAtOnce) {
    Recorder& a = world().create("A").add<Recorder>(&log);
    Recorder& b = world().create("B").add<Recorder>(&log);
    world().create("C", &b.object()).add<Recorder>(&log);
    eng::Handle<eng::Object> b_h = &b.object();
    step();
    log.clear();
    // A kills B's subtree and then itself; its own handler returns safely from the dead object.
    a.on_update_do = [&](Recorder& self) {
        b_h.get()->destroy();
        self.object().destroy();
        // The object's memory lasts until a later step, so its name can still be read here.
        log.push_back("after:" + self.object().name());
    };
    step();
    EXPECT_EQ(log, (Log{"A.update@2", "B.destroy@2", "C.destroy@2", "A.destroy@2", "after:A"}));
    EXPECT_EQ(world().root_count(), 0u);
    step();
    // The next frame adds nothing for the dead objects, so the five entries stand.
    EXPECT_EQ(log.size(), 5u);
}

// The passes keep tree order through moves; what a hook deactivates is skipped at once, and
// what it activates waits for the next frame, as a snapshot taken before the pass would have it.
TEST_F(HookTest, PassesFollowTheTreeAsItChanges) {
    Recorder& x = world().create("X").add<Recorder>(&log);
    eng::Object& p = world().create("P");
    world().create("Y", &p).add<Recorder>(&log);
    Recorder& z = world().create("Z").add<Recorder>(&log);
    eng::Object& w = world().create("W");
    w.add<Recorder>(&log);
    w.set_active(false);
    step();
    log.clear();
    x.object().set_parent(&p);  // roots: P (Y, X), Z, W
    step();
    z.object().set_as_first_sibling();  // roots: Z, P (Y, X), W
    step();
    // In frame 4 Z comes first, so Y and X are skipped. W has been inactive so far and not
    // started; it gets both its start and its first update in frame 5.
    z.on_update_do = [&](Recorder&) {
        p.set_active(false);
        w.set_active(true);
    };
    step(2);
    EXPECT_EQ(log, (Log{"Y.update@2", "X.update@2", "Z.update@2",  //
                        "Z.update@3", "Y.update@3", "X.update@3",  //
                        "Z.update@4",                              //
                        "W.start@5", "Z.update@5", "W.update@5"}));
}

// A hook runs whether its override is public, inherited or not public; the frame loop leaves
// out only the components whose class overrides nothing.
struct PublicTick : eng::Component {
    int ticks = 0;
    int advances = 0;
    void on_update() override { ++ticks; }
    void on_advance() override { ++advances; }
};
// Declares no override itself, so a check for overrides has to see those of its base.
struct InheritedTick : PublicTick {};

TEST_F(HookTest, OverridesRunWhateverTheirAccess) {
    eng::Object& o = world().create("O");
    PublicTick& pub = o.add<PublicTick>();
    InheritedTick& inherited = o.add<InheritedTick>();
    o.add<eng::Component>();
    o.add<Recorder>(&log);
    step(2);
    EXPECT_EQ(pub.ticks, 2);
    EXPECT_EQ(pub.advances, 2);
    EXPECT_EQ(inherited.ticks, 2);
    EXPECT_EQ(inherited.advances, 2);
    EXPECT_EQ(log, (Log{"O.create@0", "O.start@1", "O.update@1", "O.update@2"}));
}

TEST_F(ObjectTest, DestroyListenersSeeEveryObjectOfTheSubtree) {
    eng::Object& a = world().create("A");
    world().create("B", &a);
    Log seen;
    // Runs inside destroy(), parent before child, while the name is still readable.
    const eng::HookId id = world().add_destroy_listener([&](eng::Object& o) { seen.push_back(o.name()); });
    a.destroy();
    EXPECT_EQ(seen, (Log{"A", "B"}));
    world().remove_destroy_listener(id);
    world().create("C").destroy();
    EXPECT_EQ(seen.size(), 2u);
}

struct Label : eng::Component {
    std::string text;
    float fill = 0;

protected:
    // Fields appear in the order they are added here, after the object's name.
    void dump_fields(eng::DumpFields& out) const override {
        out.text("text", text);
        out.number("fill", fill);
    }
};

TEST_F(ObjectTest, TreeDumpIsPlainAndStable) {
    eng::Object& ui = world().create("UI Root");
    eng::Object& popup = world().create("Popup", &ui);
    Label& title = world().create("Title", &popup).add<Label>();
    title.text = "Say \"hi\"\n";
    title.fill = 1.0f / 3.0f;
    eng::Object& back = world().create("Back (1) ", &popup);
    back.set_active(false);
    world().create("Managers");
    // Two spaces mark a level, the quotes make the trailing blank visible, quotes and newlines
    // inside a text are escaped, "off" marks an inactive object, and 1/3 prints with three
    // decimals.
    EXPECT_EQ(eng::dump_tree(world()),
              "\"UI Root\"\n"
              "  \"Popup\"\n"
              "    \"Title\" text=\"Say \\\"hi\\\"\\n\" fill=0.333\n"
              "    \"Back (1) \" off\n"
              "\"Managers\"\n");
}

}  // namespace
