// One frame of a world of screens of 100 objects, a behaviour on every other object, some
// of them with a repeating timer due every frame and a routine waiting on time. Arguments:
// objects, timers, routines.
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

// A deliberately small behaviour, so the frame time is mostly the engine's own work. The update
// count lets the benchmark prove that frames reached it.
class Spinner : public eng::Behaviour {
public:
    float angle = 0;
    std::int64_t updates = 0;

protected:
    void on_update() override {
        angle += world().clock().delta_seconds();
        ++updates;
    }
};

// Never finishes, so the number of routines stays constant through the run. At 16.667 ms a frame
// it wakes about every 30 frames and otherwise just waits.
eng::Routine pulse(Spinner& s) {
    while (true) {
        co_await eng::seconds(0.5f);
        s.angle = 0;
    }
}

void BM_Frame(benchmark::State& state) {
    const auto objects = state.range(0);
    const auto timers = state.range(1);
    const auto routines = state.range(2);
    eng::World world;
    int ticks = 0;
    std::int64_t behaviours = 0;
    Spinner* first = nullptr;
    // A screen and its 99 items make 100 objects, so 10,000 objects are 100 screens.
    for (std::int64_t s = 0; s * 100 < objects; ++s) {
        eng::Object& screen = world.create("Screen" + std::to_string(s));
        for (int i = 0; i < 99; ++i) {
            eng::Object& o = world.create("Item" + std::to_string(i), &screen);
            // Even items get a behaviour, 50 per screen.
            if (i % 2 != 0) continue;
            Spinner& sp = o.add<Spinner>();
            if (first == nullptr) first = &sp;
            // The 0.01 s interval is shorter than a frame, so the timer is due each time. Both
            // limits count from the first behaviour, so the same ones own timers and routines.
            if (behaviours < timers) sp.invoke_repeating("Tick", 0.0f, 0.01f, [&ticks] { ++ticks; });
            if (behaviours < routines) sp.start_routine(pulse(sp));
            ++behaviours;
        }
    }
    // An untimed first frame keeps start-up work out of the figures; it is the extra 1 in the
    // expected update count.
    world.frame(16'667);
    for (auto _ : state) world.frame(16'667);
    benchmark::DoNotOptimize(ticks);
    // Every frame updated the behaviours and fired the timers.
    if (bench::CheckCount(state, "updates of a behaviour", first->updates,
                          static_cast<std::int64_t>(state.iterations()) + 1)) {
        bench::Check(state, timers == 0 || ticks > state.iterations(), "the timers did not fire in every frame");
    }
    state.counters["objects"] = static_cast<double>(world.object_count());
    state.counters["timers"] = static_cast<double>(world.timers().count());
    state.counters["routines"] = static_cast<double>(world.routines().count());
    // Inverting the rate turns objects per second into time per object.
    state.counters["ns/object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(world.object_count()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The second case has ten times the objects of the first, the third ten times the timers and
// routines of the second, so each cost shows separately.
BENCHMARK(BM_Frame)
    ->Args({10'000, 1'000, 1'000})
    ->Args({100'000, 1'000, 1'000})
    ->Args({100'000, 10'000, 10'000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
