// Tearing objects down: components that each own a timer and a routine destroyed one by one,
// plain siblings destroyed one by one, and a whole world going away. Each should cost what
// it destroys, so the time per object stays flat as the counts grow.
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// This thread's CPU time in seconds: on a loaded machine the wall time of a round includes the
// time other programs held the core.
double thread_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Adds to a counter that reports its mean over the rounds.
void add_mean(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& c = state.counters[name];
    c = benchmark::Counter(c.value + value, benchmark::Counter::kAvgIterations);
}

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

// The round's time, the time per destroyed object, and the same in this thread's CPU time, averaged
// over the rounds.
void report(benchmark::State& state, double seconds, double cpu_seconds, std::int64_t destroyed) {
    state.SetIterationTime(seconds);
    add_mean(state, "ns/object", seconds * 1e9 / static_cast<double>(destroyed));
    add_mean(state, "cpu_ms", cpu_seconds * 1e3);
    add_mean(state, "cpu_ns/object", cpu_seconds * 1e9 / static_cast<double>(destroyed));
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
        if (world.timers().count() != static_cast<std::size_t>(owners) ||
            world.routines().count() != static_cast<std::size_t>(owners)) {
            state.SkipWithError("not every owner holds a timer and a routine");
        }
        const double c0 = thread_cpu_seconds();
        const auto t0 = Clock::now();
        for (eng::Object* o : made) o->destroy();
        const auto t1 = Clock::now();
        world.frame(16'667);
        const auto t2 = Clock::now();
        const double c1 = thread_cpu_seconds();
        if (world.timers().count() != 0 || world.routines().count() != 0 || world.object_count() != 1) {
            state.SkipWithError("something survived");
        }
        report(state, std::chrono::duration<double>(t2 - t0).count(), c1 - c0, objects);
        // The destroy calls and the frame that frees what they killed, apart.
        add_mean(state, "calls_ms", std::chrono::duration<double, std::milli>(t1 - t0).count());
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
        const double c0 = thread_cpu_seconds();
        const auto t0 = Clock::now();
        world.reset();
        const auto t1 = Clock::now();
        report(state, std::chrono::duration<double>(t1 - t0).count(), thread_cpu_seconds() - c0, objects);
    }
}
BENCHMARK(BM_WorldTeardown)->Args({10'000, 10'000})->UseManualTime()->Unit(benchmark::kMillisecond);
// Building a world this size takes seconds, so a few rounds do.
BENCHMARK(BM_WorldTeardown)->Args({1'000'000, 100'000})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
