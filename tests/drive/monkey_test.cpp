#include "drive/monkey.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace test {
namespace {

using drive::Journey;

struct Run {
    uint64_t seed;
    Journey journey;
    const char* name;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name << " from seed " << run.seed;
}

// A few game minutes of the monkey from each kind of profile. scripts/monkey lets it play for hours.
class Monkey : public testing::TestWithParam<Run> {
protected:
    LogCapture log;
};

TEST_P(Monkey, FindsNoFault) {
    drive::Driver driver;
    driver.print = [](std::string_view) {};
    drive::Monkey monkey(driver, GetParam().seed);
    monkey.Begin(GetParam().journey);
    monkey.Play(120);
    EXPECT_GT(monkey.Steps(), 50);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Monkey,
                         testing::Values(Run{1, Journey::New, "New"}, Run{2, Journey::Middle, "Middle"},
                                         Run{3, Journey::Finished, "Finished"}),
                         [](const testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
