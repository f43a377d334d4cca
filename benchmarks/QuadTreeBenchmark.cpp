/*
 * Measures a tree of 100,000 random points in two ways: how much less processor time a query for
 * close points takes than a scan over all of them, and how many nodes are made anew when the tree
 * is cleared and refilled. Both benchmarks start from a Field, whose fixed seed gives them the
 * same points.
 */
#include "engine/base/Random.h"
#include "support/PointTree.h"
#include "support/Stopwatch.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

using namespace Engine;

Vector2 RandomPoint() {
    return {Random::Range(-500.0f, 500.0f), Random::Range(-500.0f, 500.0f)};
}

struct Field {
    std::vector<Vector2> points = std::vector<Vector2>(100'000);
    /// Its smallest squares hold about a dozen points each.
    Testing::PointTree tree{4};

    Field() {
        Random::Seed(1);
        std::ranges::generate(points, RandomPoint);
        Fill();
    }

    // Only adds, so a refill has to clear the tree first.
    void Fill() {
        for (const Vector2& point : points)
            tree.Add(point);
    }
};

void QuadTreeQueryAgainstScan(benchmark::State& state) {
    constexpr float Radius = 3;
    const Field field;
    Stopwatch query;
    Stopwatch scan;
    for (auto _ : state) {
        query.Lap(100, [&] {
            benchmark::DoNotOptimize(std::ranges::distance(field.tree.GetCloseItems(RandomPoint(), Radius)));
        });
        // Laps of 100 and of 10 steps compare fairly, because Stopwatch divides each lap by its
        // steps.
        scan.Lap(10, [&] {
            const auto close = [pos = RandomPoint()](Vector2 point) {
                return glm::dot(point - pos, point - pos) < Radius * Radius;
            };
            benchmark::DoNotOptimize(std::ranges::count_if(field.points, close));
        });
    }
    state.counters["times_faster"] = scan.processor() / query.processor();
}
BENCHMARK(QuadTreeQueryAgainstScan)->Unit(benchmark::kMicrosecond);

void QuadTreeRefill(benchmark::State& state) {
    Field field;
    // Taken after the first fill, so that the counter shows only what the refills made on top.
    const int nodes = field.tree.nodesMade;
    for (auto _ : state) {
        field.tree.Clear();
        field.Fill();
    }
    state.counters["new_nodes"] = field.tree.nodesMade - nodes;
}
BENCHMARK(QuadTreeRefill)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
