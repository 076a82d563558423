#pragma once

#include "sample/Building.h"
#include "sample/Plugin.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

/// Registers a stage for both sizes of tower, under the names STAGE/BARS.
#define KRS_STAGE(stage) BENCHMARK(stage)->Arg(24000)->Arg(240000)->Unit(benchmark::kMillisecond)

/// Fifty floors with as many bars as the benchmark asks for, and the library at work on them.
struct Tower
{
    static sample::BuildingSize sizeFor(const benchmark::State &state)
    {
        constexpr int Floors = 50;
        const int perFloor = int(state.range(0)) / Floors / sample::BarsPerColumn;
        int alongY = int(std::sqrt(perFloor));
        while (perFloor % alongY != 0)
            --alongY;
        return {Floors, perFloor / alongY, alongY};
    }

    explicit Tower(const benchmark::State &state) : building(project, sizeFor(state)) {}

    embedded::Project project;
    sample::Plugin plugin{project};
    sample::Building building;
};

/// To be called off the clock between runs. Left alone, the allocator keeps the pages that a small
/// run has freed but returns those of a large one, so that only the latter would pay for new ones.
inline void returnFreedMemory()
{
    malloc_trim(0);
}

/// In bytes.
inline double heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

/// Times `work` as one edit, which is undone off the clock after each run. The items are bars.
template<typename Work>
void timeEdit(benchmark::State &state, embedded::Project &project, Work work)
{
    project.clearHistory();
    for ([[maybe_unused]] auto run : state) {
        {
            const embedded::Edit edit = project.edit();
            work();
        }
        state.PauseTiming();
        project.undo();
        project.clearHistory();
        returnFreedMemory();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
