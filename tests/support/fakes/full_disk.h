#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

// Makes every write to a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

}  // namespace test
