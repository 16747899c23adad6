// While alive, no file of the process may grow: every write past a file's current end fails as
// on a full disk. The save's log is emptied first, so its next commit is the first to fail.
#pragma once

#include <csignal>
#include <sys/resource.h>

#include "save/DBUtil.h"

namespace test_support {

class FullDisk {
public:
    FullDisk() {
        DBUtil::getInstance()->checkpoint();
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit full = previous_;
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace test_support
