#include "measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/system/files.h"
#include "engine/host/display.h"
#include "engine/scene/time.h"

namespace bench {

using engine::Time;

namespace {

constexpr double SLOW_TICK_BUDGET = 4;
constexpr double FRAME_BUDGET = 33;
constexpr int TRIANGLE_BUDGET = 100'000;
constexpr float SECONDS_BETWEEN_PICTURES = 2;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Mesa's software rasteriser names its threads; 0 on any other driver.
int RasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string line;
        if (std::getline(name, line) && line.starts_with("llvmpipe")) ++count;
    }
    return count;
}

}  // namespace

void Report(std::string_view figure, double measured, double budget, int decimals) {
    fmt::print("  {:<32}{:>10.{}f}  of {:>7}{}\n", figure, measured, decimals, budget,
               measured > budget ? "  OVER" : "");
    std::fflush(stdout);
}

double NowMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ProcessStartMilliseconds() {
    // The 22nd field, in ticks since the machine booted; the name in the second may hold blanks.
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;
    double ticks = 0;
    fields >> ticks;
    const double sinceBoot = Milliseconds(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return NowMilliseconds() - sinceBoot;
}

void Measure(std::string_view scene, drive::Driver& driver, const Budget& budget, float seconds,
             const std::function<bool()>& step, const Keep& keep) {
    // The work of a frame, in processor time over all threads, says more than its length on a busy machine.
    std::vector<double> ticks, frames, frameWork, frameMainWork;
    int drawCalls = 0, triangles = 0;
    // The first picture also compiles shaders and uploads everything.
    driver.Shot();

    const float end = Time::RealNow() + seconds;
    float nextPicture = 0;
    for (bool goesOn = true; goesOn && Time::RealNow() < end;) {
        // Processor time, which other programs on the machine disturb less than they do the wall clock.
        const int64_t firstTick = Time::Frame();
        const double tickStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        goesOn = step();
        const int64_t count = Time::Frame() - firstTick;
        ticks.insert(ticks.end(), count,
                     (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - tickStart) / static_cast<double>(count));
        if (Time::RealNow() < nextPicture) continue;

        nextPicture = Time::RealNow() + SECONDS_BETWEEN_PICTURES;
        const double frameStart = Milliseconds(CLOCK_MONOTONIC), workStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainWorkStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const engine::Picture picture = driver.Shot();
        frames.push_back(Milliseconds(CLOCK_MONOTONIC) - frameStart);
        frameWork.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - workStart);
        frameMainWork.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainWorkStart);
        drawCalls = std::max(drawCalls, driver.GetDisplay().Stats().drawCalls);
        triangles = std::max(triangles, driver.GetDisplay().Stats().triangles);
        const std::string file = fmt::format("{}{}.png", keep.folder, scene);
        if (!keep.folder.empty() && !engine::WriteFile(file, picture.EncodePng())) {
            throw std::runtime_error(fmt::format("{} cannot be written", file));
        }
    }

    fmt::print("{} ({} ticks)\n", scene, ticks.size());
    Report("tick, mean (ms)", std::reduce(ticks.begin(), ticks.end()) / static_cast<double>(ticks.size()),
           budget.tickMilliseconds, 2);
    Report("tick, 99th percentile (ms)", Percentile(ticks, 0.99), SLOW_TICK_BUDGET, 2);
    Report("draw calls, most", drawCalls, budget.drawCalls, 0);
    Report("triangles, most", triangles, TRIANGLE_BUDGET, 0);
    Report("frame, median (ms)", Percentile(frames, 0.5), FRAME_BUDGET, 1);
    // The drawing threads wait for what the main thread hands them, so its share bounds the frame from below.
    fmt::print("    {:.1f} ms of processor time in all, {:.1f} of it on the main thread, {} threads drawing\n",
               Percentile(frameWork, 0.5), Percentile(frameMainWork, 0.5), RasteriserThreads());
}

}  // namespace bench
