// Starts the floor and the start-up probe in turn, as whole processes, and
// prints the table of their start-up times and peak memory. Plain C++: the
// launcher itself loads no Qt.
//
//   corvalen_bench_startup [--pairs N] [--warmup N] [--where TEXT] FLOOR PROBE
#include "Median.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Passed whole to each child, so the floor and the probe start with the launcher's own
// environment.
extern char** environ;

namespace {

// Phases as the programs stamp them, in order.
const std::vector<std::string> kPhases{"main", "qapp", "shown", "mapped", "painted"};

// One process's result: each phase's stamp in ms after the spawn, and the process's peak resident
// memory.
struct Run {
    std::map<std::string, double> ms; // phase -> ms after the launcher started the process
    double peakMiB = 0;
};

// The children stamp with steady_clock too, which on Linux reads one system-wide monotonic clock,
// so their stamps and this value share one scale.
long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "corvalen_bench_startup: %s\n", why.c_str());
    std::exit(1);
}

// Spawns the program with its stdout piped back, reads until the pipe closes, then reaps the child
// and parses its lines. Any failure along the way ends the launcher.
Run runOnce(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end. Both original descriptors are closed in the
    // child, so the read end sees end-of-file once the child exits.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    // Taken just before posix_spawn, so every phase includes the cost of spawning and loading the
    // program.
    const long long started = nowNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
        fail("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or the read loop below would never see end-of-file.
    close(out[1]);

    std::string text;
    char buffer[4096];
    // A read error (-1) also ends the loop; missing stamps are then caught by the check below.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);

    int status = 0;
    rusage usage{};
    // wait4 also fills in the child's resource usage. A signal or a non-zero exit ends the whole
    // benchmark.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program + " did not end cleanly");

    Run run;
    std::istringstream lines(text);
    std::string phase;
    long long stamp = 0;
    // Each line holds a phase and a stamp: for example, a stamp 250000000 ns after started gives
    // 250.0 ms. A repeated phase keeps its last value, and parsing stops at the first line that
    // does not fit.
    while (lines >> phase >> stamp)
        run.ms[phase] = static_cast<double>(stamp - started) / 1e6;
    for (const std::string& wanted : kPhases) {
        if (!run.ms.count(wanted))
            fail(program + " printed no \"" + wanted + "\" stamp");
    }
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    int pairs = 15;
    int warmup = 3;
    std::string where = "the current display";
    std::vector<std::string> programs;
    // A flag takes the next argument. Anything else, including a flag with nothing after it, is
    // taken as a program path.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pairs" && i + 1 < argc)
            pairs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (arg == "--where" && i + 1 < argc)
            where = argv[++i];
        else
            programs.push_back(arg);
    }
    // Exactly two programs, floor first. atoi gives 0 for a non-numeric count, so a bad --pairs is
    // refused.
    if (programs.size() != 2 || pairs < 1 || warmup < 0)
        fail("usage: corvalen_bench_startup [--pairs N] [--warmup N] [--where TEXT] FLOOR PROBE");

    // Warm-up runs are spawned and checked like the others, but their results are dropped.
    for (int i = 0; i < warmup; ++i) {
        runOnce(programs[0]);
        runOnce(programs[1]);
    }

    // Each pair alternates which program goes first, so neither always runs on
    // the caches the other left warm.
    std::vector<Run> floorRuns, probeRuns;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            floorRuns.push_back(runOnce(programs[0]));
            probeRuns.push_back(runOnce(programs[1]));
        } else {
            probeRuns.push_back(runOnce(programs[1]));
            floorRuns.push_back(runOnce(programs[0]));
        }
    }

    // An empty phase selects peak memory instead of a stamp, so one helper fills every column.
    const auto column = [](const std::vector<Run>& runs, const std::string& phase) {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(phase.empty() ? run.peakMiB : run.ms.at(phase));
        return values;
    };
    // Ratios are taken pair by pair, floorRuns[i] with probeRuns[i], then their median is used.
    // For example, a probe at 300 ms over a floor at 120 ms gives 2.50 for that pair.
    const auto pairRatio = [&](const std::string& phase) {
        const std::vector<double> floor = column(floorRuns, phase);
        const std::vector<double> probe = column(probeRuns, phase);
        std::vector<double> ratios;
        for (std::size_t i = 0; i < floor.size(); ++i)
            ratios.push_back(probe[i] / floor[i]);
        return median(ratios);
    };

    std::printf("Start-up, %d pairs after %d warm-up pairs, on %s (medians):\n\n", pairs, warmup, where.c_str());
    std::printf("| | first window mapped | first paint | peak memory |\n|---|---|---|---|\n");
    for (const auto& [name, runs] :
         {std::pair{"floor (bare Qt window)", &floorRuns}, std::pair{"Corvalen start-up probe", &probeRuns}}) {
        std::printf("| %s | %.1f ms | %.1f ms | %.1f MiB |\n", name, median(column(*runs, "mapped")),
                    median(column(*runs, "painted")), median(column(*runs, "")));
    }
    std::printf("| ratio (median of the pairs) | %.2f | %.2f | %.2f |\n\n", pairRatio("mapped"), pairRatio("painted"),
                pairRatio(""));

    std::printf("Where the start-up goes (medians, ms after the process was started):\n\n");
    std::printf("| | main() | QApplication made | window shown | mapped | painted |\n|---|---|---|---|---|---|\n");
    for (const auto& [name, runs] : {std::pair{"floor", &floorRuns}, std::pair{"probe", &probeRuns}}) {
        std::printf("| %s", name);
        // Columns follow kPhases in order, so they match the header only while kPhases lists these
        // five phases in this order.
        for (const std::string& phase : kPhases)
            std::printf(" | %.1f", median(column(*runs, phase)));
        std::printf(" |\n");
    }
    std::printf("\n");
    return 0;
}
