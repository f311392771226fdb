#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/system/files.h"

namespace test {

// Polls by the real clock. False if the condition still fails after that long.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, float seconds = 60);

// Another program, run without a shell. It is ended with this object if it has not ended by itself.
class ChildProcess {
public:
    // Each entry of `environment` is "NAME=value", or "NAME" to leave that variable out.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~ChildProcess();

    void Signal(int signal);
    bool IsRunning();
    // Its exit status, the negated signal that killed it, or nothing if it goes on running.
    std::optional<int> Wait();
    // Standard output and standard error so far.
    std::string Output() const;

private:
    std::string OutputFile() const { return engine::JoinPath(_folder.Path(), "output"); }

    engine::TemporaryFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};

}  // namespace test
