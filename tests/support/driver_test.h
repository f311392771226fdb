#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/log_capture.h"

namespace test {

// The whole game under the driver, on a profile of its own. It is not running until `driver.Start()` or the first
// step of `driver.Run`, so a test can set `driver.options` or the clock first.
class DriverTest : public testing::Test {
protected:
    DriverTest() {
        driver.print = [this](std::string_view line) { printed.emplace_back(line); };
    }

    LogCapture log;
    // What the steps have printed.
    std::vector<std::string> printed;
    drive::Driver driver;
};

}  // namespace test
