/*
 * Starts a program with its output sent to a file in a temporary folder, then follows it by
 * polling. IsRunning() collects the exit status, and Signal(), Wait() and the destructor all rely
 * on it.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace test {
namespace {

// Without an equals sign, find() gives npos and the whole text is the name.
std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

// The pointers lead into the given strings, which must outlive them. The closing null marks the
// end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    for (char** inherited = environ; *inherited; ++inherited) {
        // An entry given by the caller, even a bare name, keeps the inherited variable out.
        if (std::ranges::count(environment, NameOf(*inherited), NameOf) == 0) environment.push_back(*inherited);
    }
    // Bare names have now done their work and must not reach the program.
    std::erase_if(environment, [](const std::string& variable) { return NameOf(variable) == variable; });

    const std::string output = OutputFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // The actions run in order, so standard error joins the file just opened.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, command.front().c_str(), &actions, nullptr, Pointers(command).data(),
                                   Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(command.front() + " cannot be run");
}

// Asks first, and kills if the program is still there after Wait()'s 60 seconds.
ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    if (Wait()) return;
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) {
    // Once the status is collected, the system may give the id to another process.
    if (IsRunning()) kill(_id, signal);
}

bool ChildProcess::IsRunning() {
    int status = 0;
    if (!_status && waitpid(_id, &status, WNOHANG) == _id) {
        // An exit with 3 gives 3, and death by SIGKILL gives -9.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !_status;
}

std::optional<int> ChildProcess::Wait() {
    return Eventually([this] { return !IsRunning(); }) ? _status : std::nullopt;
}

std::string ChildProcess::Output() const {
    return std::string(engine::AsText(engine::ReadFile(OutputFile()).value_or(engine::Bytes())));
}

}  // namespace test
