/*
 * Tests a world's named timers and its coroutine routines: when they fire, in what order, and how
 * cancelling them or destroying the owner ends them. A Probe owns the timers and routines and
 * appends "tag@frame" marks to one string, so a table case comes down to a script and an expected
 * log. Some routines hold a Guard, whose destructor marks the moment the routine's frame goes.
 * Within a frame the updates run before the timers and routine resumptions, which several expected
 * logs rely on. Later tests cover bulk destruction, slot reuse, refused arguments and clock
 * arithmetic.
 */
#include "engine/core/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Records "tag@frame" for everything the case's timers and routines do; runs scripted actions in
// its update of a given frame.
class Probe : public eng::Behaviour {
public:
    // Must be set before the first mark, which can already come inside start_routine.
    std::string* log = nullptr;
    std::map<std::uint64_t, std::function<void(Probe&)>> at_frame;
    eng::RoutineRef a;
    eng::RoutineRef b;
    int count = 0;

    void mark(const std::string& tag) {
        if (!log->empty()) *log += ' ';
        *log += tag + '@' + std::to_string(world().clock().frame_count());
    }

protected:
    void on_update() override {
        auto it = at_frame.find(world().clock().frame_count());
        if (it != at_frame.end()) it->second(*this);
    }
};

// Marks when a routine's frame is destroyed, so cancellation shows its locals' destructors ran.
struct Guard {
    Probe* p;
    std::string tag;
    ~Guard() { p->mark(tag); }
};

// tag is taken by value, so it lives in the coroutine's frame across the wait; the probe is only
// referred to and has to outlast the routine.
eng::Routine wait_then_mark(Probe& p, std::string tag, eng::WaitTime w) {
    co_await w;
    p.mark(tag);
}

eng::Routine mark_each_frame(Probe& p, std::string tag, int n) {
    // The mark precedes the wait, so with n = 3 a routine started at frame 0 marks frames 0, 1 and
    // 2.
    for (int i = 0; i < n; ++i) {
        p.mark(tag);
        co_await eng::next_frame();
    }
}

eng::Routine guarded_wait(Probe& p, std::string tag, float s) {
    // Run to its end the routine gives tag, then tag.end; cancelled during the wait it gives
    // tag.end alone.
    Guard g{&p, tag + ".end"};
    co_await eng::seconds(s);
    p.mark(tag);
}

eng::Routine await_ref(Probe& p, std::string tag, eng::RoutineRef other) {
    Guard g{&p, tag + ".end"};
    // If other is cancelled, before or during the wait, this routine is cancelled with it and the
    // mark below is skipped.
    co_await other;
    p.mark(tag);
}

eng::Routine await_child(Probe& p) {
    p.mark("outer");
    // With frames of 100 ms the child ends in frame 2, and the outer routine goes on one frame
    // later, in frame 3.
    co_await wait_then_mark(p, "child", eng::seconds(0.2f));
    p.mark("outer.back");
}

eng::Routine await_guarded_child(Probe& p) {
    Guard g{&p, "outer.end"};
    co_await guarded_wait(p, "child", 0.5f);
    p.mark("outer");
}

// Stopping itself (or destroying its owner) ends the routine at its next suspension.
eng::Routine ends_itself(Probe& p, bool by_destroying_owner) {
    Guard g{&p, "self.end"};
    // start_routine runs the body up to here before it returns, so this wait lets the caller store
    // the ref in p.a before it is used below.
    co_await eng::next_frame();
    if (by_destroying_owner) {
        p.object().destroy();
    } else {
        p.stop_routine(p.a);
    }
    // Still reached: the stop takes effect at the co_await that follows, where the guard marks
    // self.end in the same frame.
    p.mark("after");
    co_await eng::next_frame();
    p.mark("never");
}

eng::Routine wait_for_count(Probe& p) {
    // Polled after the updates, so a count set to 2 in the update of frame 4 is seen in frame 4.
    co_await eng::until([&p] { return p.count >= 2; });
    p.mark("until");
}

struct SchedulerCase {
    const char* name;
    double time_scale;
    std::function<void(Probe&)> setup;
    int frames;  // of 100 ms
    const char* expected;
};

// GoogleTest finds this through the argument's namespace, so a failing case prints its sentence
// instead of raw bytes.
void PrintTo(const SchedulerCase& c, std::ostream* os) { *os << c.name; }

// Frames last 100 ms, so frame n ends at n * 0.1 s of real time; setup runs before frame 1.
const SchedulerCase k_cases[] = {
    {"invoke fires at the first frame past its delay", 1.0,
     [](Probe& p) { p.invoke("A", 0.25f, [&p] { p.mark("A"); }); }, 4, "A@3"},
    {"earlier due time first within one frame", 1.0,
     [](Probe& p) {
         // Both fall due in the frame that ends at 0.3 s, so the due time decides, not the order
         // of the calls.
         p.invoke("A", 0.25f, [&p] { p.mark("A"); });
         p.invoke("B", 0.22f, [&p] { p.mark("B"); });
     },
     4, "B@3 A@3"},
    {"equal due times in the order set", 1.0,
     [](Probe& p) {
         p.invoke("B", 0.2f, [&p] { p.mark("B"); });
         p.invoke("A", 0.2f, [&p] { p.mark("A"); });
     },
     3, "B@2 A@2"},
    {"a short interval fires once per due time, interleaved in order", 1.0,
     [](Probe& p) {
         // A is due at 0, 0.04, 0.08, 0.12, 0.16 and 0.20 s, B at 0, 0.06, 0.12 and 0.18 s. On the
         // ties at 0 and 0.12 A goes first, as it was set first.
         p.invoke_repeating("A", 0.0f, 0.04f, [&p] { p.mark("A"); });
         p.invoke_repeating("B", 0.0f, 0.06f, [&p] { p.mark("B"); });
     },
     2, "A@1 B@1 A@1 B@1 A@1 A@2 B@2 A@2 B@2 A@2"},
    {"cancel from inside the tick stops the repeat", 1.0,
     [](Probe& p) {
         p.invoke_repeating("T", 0.1f, 0.1f, [&p] {
             p.mark("T");
             // The second call cancels its own timer while it runs, so the one due at 0.3 s is
             // dropped.
             if (++p.count == 2) p.cancel_invoke("T");
         });
     },
     5, "T@1 T@2"},
    {"a timer cancelled and set again fires once, at its new time", 1.0,
     [](Probe& p) {
         // Would mark A.old in frame 2 if the cancel missed it; the second timer of that name is
         // due at 0.35 s, in frame 4.
         p.invoke("A", 0.15f, [&p] { p.mark("A.old"); });
         p.cancel_invoke("A");
         p.invoke("A", 0.35f, [&p] { p.mark("A"); });
     },
     5, "A@4"},
    {"scaled and real timers due in one frame fire by due time", 2.0,
     [](Probe& p) {
         // At scale 2, 0.4 s of scaled time passes in 0.2 s of real time, so both are due in frame
         // 2, the real one first at 0.15 s.
         p.invoke("scaled", 0.4f, [&p] { p.mark("scaled"); });
         p.invoke("real", 0.15f, [&p] { p.mark("real"); }, eng::TimeBase::real);
     },
     3, "real@2 scaled@2"},
    {"many cancelled timers leave the others firing in order", 1.0,
     [](Probe& p) {
         // These are cancelled before frame 1, so no X appears. B is due at 0.05, 0.20 and 0.35 s,
         // with A at 0.25 s in between.
         for (int i = 0; i < 200; ++i) p.invoke("X" + std::to_string(i), 0.05f * (i % 7), [&p] { p.mark("X"); });
         for (int i = 0; i < 200; ++i) p.cancel_invoke("X" + std::to_string(i));
         p.invoke("A", 0.25f, [&p] { p.mark("A"); });
         p.invoke_repeating("B", 0.05f, 0.15f, [&p] { p.mark("B"); });
     },
     4, "B@1 B@2 A@3 B@4"},
    {"a timer set inside a tick waits for the next pass", 1.0,
     [](Probe& p) { p.invoke("A", 0.1f, [&p] { p.invoke("B", 0.0f, [&p] { p.mark("B"); }); }); }, 3, "B@2"},
    {"time scale speeds scaled waits, not real ones", 2.0,
     [](Probe& p) {
         // Scaled waits take half as long: 1.0 s ends in frame 5 and 0.6 s in frame 3, while the
         // real ones take 10 and 6 frames.
         p.invoke("scaled", 1.0f, [&p] { p.mark("scaled"); });
         p.invoke("real", 1.0f, [&p] { p.mark("real"); }, eng::TimeBase::real);
         p.a = p.start_routine(wait_then_mark(p, "r.scaled", eng::seconds(0.6f)));
         p.b = p.start_routine(wait_then_mark(p, "r.real", eng::real_seconds(0.6f)));
     },
     10, "r.scaled@3 scaled@5 r.real@6 real@10"},
    {"time scale 0 holds scaled time", 0.0,
     [](Probe& p) {
         p.invoke("scaled", 0.1f, [&p] { p.mark("scaled"); });
         p.start_routine(wait_then_mark(p, "real", eng::real_seconds(0.1f)));
     },
     3, "real@1"},
    {"a wait of 0 s resumes in the next frame", 1.0,
     [](Probe& p) {
         // Started in the update of frame 2, the zero wait does not resume later in that frame but
         // in frame 3.
         p.at_frame[2] = [](Probe& q) { q.start_routine(wait_then_mark(q, "zero", eng::seconds(0))); };
     },
     4, "zero@3"},
    {"next frame resumes once per frame", 1.0, [](Probe& p) { p.start_routine(mark_each_frame(p, "f", 3)); }, 5,
     "f@0 f@1 f@2"},
    {"until polls the condition once a frame", 1.0,
     [](Probe& p) {
         p.start_routine(wait_for_count(p));
         p.at_frame[2] = [](Probe& q) { q.count = 1; };
         p.at_frame[4] = [](Probe& q) { q.count = 2; };
     },
     6, "until@4"},
    {"awaiting a routine resumes after it ends", 1.0, [](Probe& p) { p.start_routine(await_child(p)); }, 5,
     "outer@0 child@2 outer.back@3"},
    {"destroying the owner destroys the routine's frame", 1.0,
     [](Probe& p) {
         // The wait and the timer are both due at 0.5 s; the 8 frames run past that to show that
         // neither comes through.
         p.start_routine(guarded_wait(p, "w", 0.5f));
         p.invoke("T", 0.5f, [&p] { p.mark("T"); });
         p.at_frame[2] = [](Probe& q) { q.object().destroy(); };
     },
     8, "w.end@2"},
    {"stop_routine runs the locals' destructors at once", 1.0,
     [](Probe& p) {
         p.a = p.start_routine(guarded_wait(p, "w", 0.5f));
         p.at_frame[2] = [](Probe& q) { q.stop_routine(q.a); };
     },
     8, "w.end@2"},
    {"a routine awaiting a cancelled one is cancelled too", 1.0,
     [](Probe& p) {
         // Only p.a is stopped, yet outer ends in the same frame, after inner and without its own
         // mark.
         p.a = p.start_routine(guarded_wait(p, "inner", 0.5f));
         p.b = p.start_routine(await_ref(p, "outer", p.a));
         p.at_frame[2] = [](Probe& q) { q.stop_routine(q.a); };
     },
     8, "inner.end@2 outer.end@2"},
    {"awaiting a routine that was already cancelled cancels at once", 1.0,
     [](Probe& p) {
         // Stopped before any frame runs, so outer finds it cancelled at its co_await and both
         // ends fall in frame 0.
         p.a = p.start_routine(guarded_wait(p, "inner", 0.5f));
         p.stop_routine(p.a);
         p.b = p.start_routine(await_ref(p, "outer", p.a));
     },
     3, "inner.end@0 outer.end@0"},
    {"stopping a routine ends the routine it awaits as an inner call, inner first", 1.0,
     [](Probe& p) {
         p.a = p.start_routine(await_guarded_child(p));
         p.at_frame[2] = [](Probe& q) { q.stop_routine(q.a); };
     },
     8, "child.end@2 outer.end@2"},
    {"a routine that stops itself ends at its next suspension", 1.0,
     [](Probe& p) { p.a = p.start_routine(ends_itself(p, false)); }, 3, "after@1 self.end@1"},
    {"a routine that destroys its owner ends at its next suspension", 1.0,
     [](Probe& p) { p.a = p.start_routine(ends_itself(p, true)); }, 3, "after@1 self.end@1"},
    {"stop_all_routines ends every routine of the owner", 1.0,
     [](Probe& p) {
         p.start_routine(guarded_wait(p, "x", 0.5f));
         p.start_routine(guarded_wait(p, "y", 0.5f));
         p.at_frame[1] = [](Probe& q) { q.stop_all_routines(); };
     },
     8, "x.end@1 y.end@1"},
};

// The log outlives the world, whose teardown still ends routines.
class SchedulerTable : public WorldFixture, public ::testing::WithParamInterface<SchedulerCase> {
protected:
    std::string log;
};

TEST_P(SchedulerTable, Runs) {
    const SchedulerCase& c = GetParam();
    set_frame_length(100'000);
    world().clock().set_time_scale(c.time_scale);
    Probe& p = world().create("Probe").add<Probe>();
    p.log = &log;
    c.setup(p);
    step(c.frames);
    EXPECT_EQ(log, c.expected);
}

// Test names in GoogleTest may not hold spaces, so the cases are named by index, such as case0.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerTable, ::testing::ValuesIn(k_cases),
                         [](const ::testing::TestParamInfo<SchedulerCase>& i) { return "case" + std::to_string(i.index); });

class SchedulerTest : public WorldFixture {
protected:
    std::string log;
};

TEST_F(SchedulerTest, RefsAndIsInvokingReportState) {
    Probe& p = world().create("Probe").add<Probe>();
    p.log = &log;
    p.invoke_repeating("Tick", 1.0f, 1.0f, [] {});
    p.invoke("Once", 0.5f, [] {});
    EXPECT_TRUE(p.is_invoking("Tick"));
    EXPECT_FALSE(p.is_invoking("Other"));
    eng::RoutineRef r = p.start_routine(wait_then_mark(p, "r", eng::seconds(0.1f)));
    EXPECT_TRUE(r.running());
    // Passes the 0.1 s wait and the 0.5 s timer, but not the first tick at 1.0 s.
    advance(0.6f);
    EXPECT_TRUE(r.done());
    EXPECT_FALSE(p.is_invoking("Once"));
    p.cancel_invoke();
    EXPECT_FALSE(p.is_invoking());
}

TEST_F(SchedulerTest, BadArgumentsAreRefusedWithAnError) {
    Probe& p = world().create("Probe").add<Probe>();
    p.log = &log;
    expect_error_log("interval must be positive");
    p.invoke_repeating("Spin", 0.0f, 0.0f, [] {});
    EXPECT_FALSE(p.is_invoking("Spin"));

    expect_error_log("time scale -1 refused");
    world().clock().set_time_scale(-1);
    expect_error_log("time scale 1e+300 refused");
    world().clock().set_time_scale(1e300);
    EXPECT_EQ(world().clock().time_scale(), 1.0);

    // Absurd delays mean "never", without overflowing the due time.
    p.invoke("Later", 1e30f, [] {});
    step();
    EXPECT_TRUE(p.is_invoking("Later"));
}

// Marks its own end, so the order of on_destroy among the cancellations shows.
class DyingProbe : public Probe {
public:
    std::string tag;

protected:
    void on_destroy() override { mark(tag + ".destroy"); }
};

// A subtree goes object by object in tree order; for each component its routines end in start order
// (with whatever awaits them, anywhere), then its timers, then its on_destroy. Nothing of it fires
// afterwards, not even what falls due in the frame of the destruction.
TEST_F(SchedulerTest, DestroyingASubtreeEndsItsRoutinesAndTimersInOrder) {
    set_frame_length(100'000);
    eng::Object& a_obj = world().create("A");
    auto probe = [&](eng::Object& o, std::string tag) -> DyingProbe& {
        auto& p = o.add<DyingProbe>();
        p.log = &log;
        p.tag = std::move(tag);
        return p;
    };
    DyingProbe& a = probe(a_obj, "a");
    DyingProbe& b = probe(world().create("B", &a_obj), "b");
    DyingProbe& c = probe(world().create("C", &a_obj), "c");
    DyingProbe& d = probe(world().create("D"), "d");

    a.a = a.start_routine(guarded_wait(a, "a.r1", 0.5f));
    a.start_routine(guarded_wait(a, "a.r2", 0.5f));
    a.invoke_repeating("T", 0.1f, 0.1f, [&a] { a.mark("a.t"); });
    b.start_routine(await_ref(b, "b.w", a.a));
    b.invoke("T", 0.15f, [&b] { b.mark("b.t"); });
    c.a = c.start_routine(guarded_wait(c, "c.r", 0.15f));
    d.start_routine(await_ref(d, "d.w", c.a));
    d.invoke("T", 0.3f, [&d] { d.mark("d.t"); });
    // Runs in an update, before the timers of that frame: a.t at 0.2 s, and b.t and c.r at 0.15 s,
    // are due in it and yet stay silent.
    d.at_frame[2] = [&a_obj](Probe&) { a_obj.destroy(); };

    const eng::Handle<eng::Component> handles[] = {&a, &b, &c};
    step(5);
    // b.w ends during A's turn because it waits on a.r1, and d.w during C's turn although D
    // survives; d.t then fires at 0.3 s.
    EXPECT_EQ(log,
              "a.t@1 a.r1.end@2 b.w.end@2 a.r2.end@2 a.destroy@2 b.destroy@2 c.r.end@2 d.w.end@2 c.destroy@2 "
              "d.t@3");
    for (const auto& h : handles) EXPECT_FALSE(h.alive());
    EXPECT_EQ(world().timers().count(), 0u);
    EXPECT_EQ(world().routines().count(), 0u);
}

// A destroyed component's cancelled timer and ended routine stay listed until the scheduler lets
// them go; a component that takes over its registry slot meanwhile sees, cancels and runs only its own.
TEST_F(SchedulerTest, AComponentInAReusedSlotSeesOnlyItsOwnTimersAndRoutines) {
    eng::Object& o = world().create("O");
    Probe& old = o.add<Probe>();
    old.log = &log;
    old.invoke_repeating("Tick", 0.01f, 0.01f, [&old] { old.mark("old.t"); });
    old.start_routine(wait_then_mark(old, "old.r", eng::seconds(0.01f)));
    const eng::Handle<eng::Component> oldHandle = &old;
    old.destroy();
    Probe& next = o.add<Probe>();
    next.log = &log;
    const eng::Handle<eng::Component> nextHandle = &next;
    // The checks below show nothing about reuse unless the slot is the same, so the test stops
    // here otherwise.
    ASSERT_EQ(nextHandle.slot(), oldHandle.slot());
    EXPECT_FALSE(next.is_invoking());
    EXPECT_FALSE(next.is_invoking("Tick"));
    // Has the name of the old timer, so slot and name together are not enough to tell the two
    // apart.
    next.invoke("Tick", 0.05f, [&next] { next.mark("next.t"); });
    next.invoke("Gone", 0.05f, [&next] { next.mark("next.gone"); });
    next.start_routine(wait_then_mark(next, "next.r", eng::seconds(0.02f)));
    next.cancel_invoke("Gone");
    EXPECT_TRUE(next.is_invoking("Tick"));
    EXPECT_FALSE(next.is_invoking("Gone"));
    step(10);
    EXPECT_EQ(log, "next.r@2 next.t@3");
    EXPECT_FALSE(next.is_invoking());
    EXPECT_EQ(world().timers().count(), 0u);
    EXPECT_EQ(world().routines().count(), 0u);
}

eng::Routine count_each_frame(Probe& p) {
    // Ends only by cancellation. The first count comes at the start, so after k frames it stands
    // at 1 + k.
    while (true) {
        ++p.count;
        co_await eng::next_frame();
    }
}

// Timer and routine records are reused once freed. Owners destroyed in bulk, some from inside a
// timer's call in the middle of a pass (its own owner among them), leave nothing that fires, runs or
// answers for the owners that take their records and slots afterwards, and timers set at one time
// still fire in the order they were set.
TEST_F(SchedulerTest, FreedTimerAndRoutineRecordsServeLaterOwnersCleanly) {
    constexpr int n = 200;  // enough for the schedulers to sweep what ended in bulk
    eng::Object& root = world().create("Root");
    std::vector<Probe*> olds;
    for (int i = 0; i < n; ++i) {
        Probe& p = world().create("Old", &root).add<Probe>();
        // Adds 1000 where the routine adds 1, so a stray call that reached a later probe would
        // show in its exact count.
        p.invoke_repeating("T", 0.0f, 0.001f, [&p] { p.count += 1000; });
        p.start_routine(count_each_frame(p));
        olds.push_back(&p);
    }
    std::vector<int> fired;
    Probe* late = nullptr;
    // Two frames must end before 0.04 s and the third after it, so that the kill falls in the
    // third step.
    olds[0]->invoke("Kill", 0.04f, [&] {
        for (int i = 1; i < n; i += 2) olds[i]->object().destroy();
        // The owner of the running timer goes last, after the 100 odd-numbered ones.
        olds[0]->object().destroy();
        // Set inside the pass: waits for the next one.
        late = &world().create("Late").add<Probe>();
        late->invoke("L", 0.0f, [&] { fired.push_back(-1); });
    });
    step(2);
    // Read while every old one is alive: the kill frees half of them.
    std::vector<int> at_kill(n);
    for (int i = 0; i < n; ++i) at_kill[static_cast<std::size_t>(i)] = olds[static_cast<std::size_t>(i)]->count;
    std::vector<eng::Handle<eng::Component>> gone;
    for (int i = 1; i < n; i += 2) gone.push_back(olds[static_cast<std::size_t>(i)]);
    step();  // the kill, after every timer due before it
    // Of the 200 repeating timers 99 remain, those of the even probes but 0, plus the one set for
    // Late.
    EXPECT_EQ(world().timers().count(), static_cast<std::size_t>(n / 2 - 1 + 1));
    EXPECT_EQ(world().routines().count(), static_cast<std::size_t>(n / 2 - 1));
    step();  // sweeps what ended

    std::vector<Probe*> news;
    for (int i = 0; i < n / 2; ++i) {
        Probe& p = world().create("New", &root).add<Probe>();
        EXPECT_FALSE(p.is_invoking());
        // All of these fall due at one time, so they must fire in the order they were set, 0 to
        // 99.
        p.invoke("N", 0.05f, [&fired, i] { fired.push_back(i); });
        p.start_routine(count_each_frame(p));
        news.push_back(&p);
    }
    step(6);
    ASSERT_EQ(fired.size(), static_cast<std::size_t>(n / 2 + 1));
    EXPECT_EQ(fired.front(), -1);
    for (int i = 0; i < n / 2; ++i) EXPECT_EQ(fired[static_cast<std::size_t>(i + 1)], i);
    for (const auto& h : gone) EXPECT_FALSE(h.alive());
    // The survivors kept counting, the new ones count their own frames only.
    for (int i = 2; i < n; i += 2) {
        EXPECT_GT(olds[static_cast<std::size_t>(i)]->count, at_kill[static_cast<std::size_t>(i)]) << i;
    }
    // One count at the start and one for each of the 6 frames: 7.
    for (const Probe* p : news) EXPECT_EQ(p->count, 1 + 6);
    EXPECT_EQ(world().timers().count(), static_cast<std::size_t>(n / 2 - 1));
    EXPECT_EQ(world().routines().count(), static_cast<std::size_t>(n / 2 - 1 + n / 2));
    EXPECT_FALSE(late->is_invoking());
}

eng::Routine throws_after_a_frame() {
    // The wait puts the throw in a later frame, under the scheduler, and not inside start_routine.
    co_await eng::next_frame();
    throw std::runtime_error("broken reply");
}

TEST_F(SchedulerTest, ARoutineThatThrowsIsLoggedAndCancelled) {
    Probe& p = world().create("Probe").add<Probe>();
    p.log = &log;
    eng::RoutineRef r = p.start_routine(throws_after_a_frame());
    expect_error_log("broken reply");
    step(2);
    EXPECT_TRUE(r.cancelled());
}

}  // namespace

namespace {

TEST(ClockTest, ScaledTimeDoesNotDriftAndTheWallClockFollowsFrames) {
    eng::World world;
    world.clock().set_time_scale(1.5);
    for (int i = 0; i < 60; ++i) world.frame(16'667);
    EXPECT_EQ(world.clock().unscaled_time(), 60 * 16'667);
    // One frame is 25,000.5 scaled microseconds. Dropping the half in each would give 1,500,000
    // after 60 frames, where 1,500,030 is expected.
    EXPECT_EQ(world.clock().time(), 60 * 16'667 * 3 / 2);
    EXPECT_EQ(world.clock().frame_count(), 60u);
    EXPECT_EQ(world.wall_clock().now_unix(), eng::k_default_wall_start + 60 * 16'667);

    auto wall = std::make_unique<eng::ManualWallClock>(0, false);
    // Set before the move, which hands the clock to the world. Made with false, it stays at 42
    // through the frame.
    wall->set(42);
    world.set_wall_clock(std::move(wall));
    world.frame(16'667);
    EXPECT_EQ(world.wall_clock().now_unix(), 42);
}

}  // namespace
