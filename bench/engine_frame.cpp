#include "engine/core/log.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Behaviour {
public:
    float angle = 0;

protected:
    void on_update() override { angle += world().clock().delta_seconds(); }
};

eng::Routine pulse(Spinner& s) {
    while (true) {
        co_await eng::seconds(0.5f);
        s.angle = 0;
    }
}

// One frame of a world with 10,000 objects (100 screens of 100), a behaviour on every other one,
// 1,000 repeating timers due every frame and 1,000 routines waiting on time.
void BM_Frame(benchmark::State& state) {
    eng::World world;
    int ticks = 0;
    int n = 0;
    for (int s = 0; s < 100; ++s) {
        eng::Object& screen = world.create("Screen" + std::to_string(s));
        for (int i = 0; i < 99; ++i) {
            eng::Object& o = world.create("Item" + std::to_string(i), &screen);
            if (i % 2 == 0) {
                Spinner& sp = o.add<Spinner>();
                if (n < 1000) sp.invoke_repeating("Tick", 0.0f, 0.01f, [&ticks] { ++ticks; });
                if (n < 1000) sp.start_routine(pulse(sp));
                ++n;
            }
        }
    }
    world.frame(16'667);
    for (auto _ : state) {
        world.frame(16'667);
    }
    benchmark::DoNotOptimize(ticks);
    state.counters["objects"] = static_cast<double>(world.object_count());
    state.counters["timers"] = static_cast<double>(world.timers().count());
    state.counters["routines"] = static_cast<double>(world.routines().count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
