#include "engine/app/Time.h"
#include "platform/desktop/SystemClock.h"
#include "platform/gl/GlRenderer.h"
#include "scenes/MainScene.h"
#include "support/Allocations.h"
#include "support/BareFrame.h"
#include "support/Race.h"
#include "support/Stopwatch.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

/// No race is timed for longer than this; level 10 is won sooner.
constexpr int FramesOfARace = 1000;

/// Steps through the race begun last until it is won, at most `most` times, and returns how many of those
/// frames left it still racing: all but the one that ended it.
int RaceThrough(int most, auto step) {
    for (int frames = 0; frames < most; ++frames) {
        step();
        if (!Race::racing())
            return frames;
    }
    return most;
}

void RaceFrameWithoutGl(benchmark::State& state) {
    Race race;
    std::size_t allocations = 0;
    std::size_t countedFrames = 0;
    std::size_t mostDrawCalls = 0;
    const auto step = [&] {
        const std::size_t before = allocationCount();
        const int fileOperations = race.device.files.operations;
        race.Step();
        // A frame that autosaves, or ends the race, is not a steady racing frame.
        if (race.device.files.operations == fileOperations && Race::racing()) {
            allocations += allocationCount() - before;
            ++countedFrames;
        }
        mostDrawCalls = std::max(mostDrawCalls, race.device.renderer.drawCalls);
    };

    // Buffers grow to their size in the first race, which also tells how long level 10 is raced for.
    race.Begin(10);
    const int racingFrames = RaceThrough(FramesOfARace, step);
    const std::size_t firstAllocations = std::exchange(allocations, 0);
    const std::size_t firstFrames = std::exchange(countedFrames, 0);

    // Both levels are timed over as many frames from their start, so that no frame of a won level counts.
    const auto run = [&](int level, Stopwatch& watch) {
        race.Begin(level);
        watch.Lap(racingFrames, step);
        return Race::racing();
    };
    Stopwatch early;
    Stopwatch late;
    for (auto _ : state) {
        if (!run(10, early) || !run(1000, late))
            return state.SkipWithError("a level was won within its timed frames");
    }
    state.counters["racing_frames"] = racingFrames;
    state.counters["level10_us"] = early.processor() * 1e6;
    state.counters["level1000_us"] = late.processor() * 1e6;
    state.counters["ratio"] = late.processor() / early.processor();
    state.counters["allocations_first_race"] = static_cast<double>(firstAllocations);
    state.counters["frames_first_race"] = static_cast<double>(firstFrames);
    state.counters["allocations_later"] = static_cast<double>(allocations);
    state.counters["frames_later"] = static_cast<double>(countedFrames);
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
}
BENCHMARK(RaceFrameWithoutGl)->Iterations(15)->Unit(benchmark::kMillisecond);

void RaceFrameDrawnAgainstBare(benchmark::State& state) {
    constexpr int FramesOfALap = 20;
    SdlWindow window("Benchmark", {540, 960});
    Testing::FakeFiles assets;
    GlRenderer renderer(window, assets);
    const BareFrame bareFrame;
    Race race(&renderer);
    const auto step = [&] { race.Step(); };

    // The first race warms up, and tells how many laps fit in a race before it is won.
    race.Begin(10);
    const int lapsOfARace = RaceThrough(FramesOfARace, step) / FramesOfALap;

    Stopwatch game;
    Stopwatch bare;
    for (int lap = 0; auto _ : state) {
        if (lap++ % lapsOfARace == 0)
            race.Begin(10);
        game.Lap(FramesOfALap, step);
        if (!Race::racing())
            return state.SkipWithError("level 10 was won within a timed lap");
        bare.Lap(FramesOfALap, [&] {
            bareFrame.Draw();
            window.SwapBuffers();
        });
    }
    state.SetLabel(fmt::format("{} x {}, {}", window.size().x, window.size().y,
                               reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    state.counters["bare_wall_ms"] = bare.wall() * 1e3;
    state.counters["game_wall_ms"] = game.wall() * 1e3;
    state.counters["wall_ratio"] = game.wall() / bare.wall();
    state.counters["bare_cpu_ms"] = bare.processor() * 1e3;
    state.counters["game_cpu_ms"] = game.processor() * 1e3;
    state.counters["cpu_ratio"] = game.processor() / bare.processor();
}
BENCHMARK(RaceFrameDrawnAgainstBare)->Iterations(FramesOfARace / 20)->Unit(benchmark::kMillisecond);

/// The game's own loop on the real clock, for two seconds.
void FrameRateTarget(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    const int frames = 2 * target;
    for (auto _ : state) {
        Testing::FakePlatform device;
        SystemClock clock;
        Ports ports = device.Connect();
        ports.clock = &clock;
        Application game(ports, GameSetup());
        game.Step();
        Time::SetTargetFrameRate(target);
        device.renderer.frames = 0;
        device.renderer.inspect = [&](const DrawList&) {
            // The last frame is not followed by a sleep.
            if (device.renderer.frames > frames)
                Application::Quit();
        };

        Stopwatch watch;
        watch.Lap(1, [&] { game.Run(); });
        state.counters["frames_per_second"] = frames / watch.wall();
        state.counters["busy_percent"] = 100 * watch.processor() / watch.wall();
    }
}
BENCHMARK(FrameRateTarget)->Arg(60)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
