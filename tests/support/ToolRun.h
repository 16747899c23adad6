// Runs a built tool through the shell and keeps what it printed on stdout and its exit status.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace test_support {

struct ToolRun {
    int status = -1;  // the exit status; -1 when the tool could not be started or did not exit
    std::string out;
};

// `command` is a shell command line: redirect stderr in it (2>&1, 2>FILE) to keep that too.
inline ToolRun runTool(const std::string& command) {
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    for (size_t n; (n = ::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test_support
