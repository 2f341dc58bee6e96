// Tearing objects down: components that each own a timer and a routine destroyed one by one,
// plain siblings destroyed one by one, and a whole world going away. Each should cost what
// it destroys, so the time per object stays flat as the counts grow.
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Owner : public eng::Behaviour {
public:
    int ticks = 0;
};

eng::Routine idle(Owner& o) {
    while (true) {
        co_await eng::seconds(60.0f);
        ++o.ticks;
    }
}

// `owners` objects under one root, each with a component owning a repeating timer and a routine.
std::vector<eng::Object*> populate(eng::World& world, std::int64_t objects, std::int64_t owners) {
    eng::Object& root = world.create("Root");
    std::vector<eng::Object*> made;
    made.reserve(static_cast<std::size_t>(objects));
    for (std::int64_t i = 0; i < objects; ++i) {
        eng::Object& o = world.create("Item", &root);
        if (i < owners) {
            Owner& c = o.add<Owner>();
            c.invoke_repeating("Tick", 60.0f, 60.0f, [&c] { ++c.ticks; });
            c.start_routine(idle(c));
        }
        made.push_back(&o);
    }
    world.frame(16'667);
    return made;
}

// The round's time, and the time per destroyed object averaged over the rounds.
void report(benchmark::State& state, double seconds, std::int64_t destroyed) {
    state.SetIterationTime(seconds);
    benchmark::Counter& per_object = state.counters["ns/object"];
    per_object = benchmark::Counter(per_object.value + seconds * 1e9 / static_cast<double>(destroyed),
                                    benchmark::Counter::kAvgIterations);
}

// Destroys every object one call at a time, then frees them with a frame. Arguments: objects,
// owners among them.
void BM_DestroyEach(benchmark::State& state) {
    eng::set_log_level(eng::LogLevel::warning);
    const auto objects = state.range(0);
    const auto owners = state.range(1);
    for (auto _ : state) {
        eng::World world;
        const std::vector<eng::Object*> made = populate(world, objects, owners);
        const auto t0 = Clock::now();
        for (eng::Object* o : made) o->destroy();
        const auto t1 = Clock::now();
        world.frame(16'667);
        const auto t2 = Clock::now();
        if (world.timers().count() != 0 || world.routines().count() != 0) state.SkipWithError("something survived");
        report(state, std::chrono::duration<double>(t2 - t0).count(), objects);
        // The destroy calls and the frame that frees what they killed, apart.
        benchmark::Counter& calls = state.counters["calls_ms"];
        calls = benchmark::Counter(calls.value + std::chrono::duration<double, std::milli>(t1 - t0).count(),
                                   benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_DestroyEach)
    ->Args({1'000, 1'000})
    ->Args({10'000, 10'000})
    ->Args({50'000, 50'000})
    ->Args({200'000, 200'000})
    ->Args({50'000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The world's own tear-down. Arguments: objects, owners among them.
void BM_WorldTeardown(benchmark::State& state) {
    eng::set_log_level(eng::LogLevel::warning);
    const auto objects = state.range(0);
    const auto owners = state.range(1);
    for (auto _ : state) {
        auto world = std::make_unique<eng::World>();
        populate(*world, objects, owners);
        const auto t0 = Clock::now();
        world.reset();
        const auto t1 = Clock::now();
        report(state, std::chrono::duration<double>(t1 - t0).count(), objects);
    }
}
BENCHMARK(BM_WorldTeardown)->Args({10'000, 10'000})->UseManualTime()->Unit(benchmark::kMillisecond);
// Building a world this size takes seconds, so a few rounds do.
BENCHMARK(BM_WorldTeardown)->Args({1'000'000, 100'000})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
