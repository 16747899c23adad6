// Work handed to the main thread from anywhere (HTTP worker, host calls, input). The director
// runs it at the start of each frame, in the order it was posted.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    static void post(Task task);
    // Runs the tasks posted so far; tasks they post run at the next drain. Main thread only.
    static void drain();
    static size_t size();
    static void clear();
};

// In-flight work the fixed-step frame loop waits for between frames, so a run against a real
// server stays deterministic: a service (the HTTP client) registers a waiter that blocks until
// everything it has in flight has completed (or timed out) and posted its completions.
class PendingWork {
public:
    using Waiter = std::function<void()>;
    using BusyCheck = std::function<bool()>;

    // Returns a handle for remove().
    static int add(Waiter wait, BusyCheck busy);
    static void remove(int handle);
    // Main thread: every waiter, in registration order.
    static void waitAll();
    // Whether any service still has work in flight.
    static bool busy();
};

}  // namespace engine
