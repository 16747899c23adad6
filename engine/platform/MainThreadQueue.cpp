/*
 * Keeps two process-wide registries: a locked queue of tasks for the main thread, and a table of
 * waiters for work in flight. Any thread may post; draining takes the whole queue at once and runs
 * it in posting order. The waiter table has no lock, so its users must stay on one thread.
 */
#include "engine/platform/MainThreadQueue.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct TaskQueue {
    std::mutex mutex;
    std::deque<MainThreadQueue::Task> tasks;
    // Set under the mutex whenever tasks is not empty: lets the per-frame drain skip the lock.
    std::atomic<bool> pending{false};
};

TaskQueue& taskQueue() {
    static TaskQueue queue;
    return queue;
}

struct WaiterEntry {
    PendingWork::Waiter wait;
    PendingWork::BusyCheck busy;
};

struct Waiters {
    std::map<int, WaiterEntry> entries;
    int next = 1;
};

Waiters& waiters() {
    static Waiters w;
    return w;
}

}  // namespace

void MainThreadQueue::post(Task task) {
    if (!task) return;
    TaskQueue& q = taskQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
    q.pending.store(true, std::memory_order_release);
}

void MainThreadQueue::drain() {
    TaskQueue& q = taskQueue();
    // A task posted just after this check is not lost; it runs at the next drain.
    if (!q.pending.load(std::memory_order_acquire)) return;
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        // Tasks run from the swapped-out batch with the mutex released, so a task can post again
        // without deadlock.
        batch.swap(q.tasks);
        q.pending.store(false, std::memory_order_relaxed);
    }
    for (Task& task : batch) task();
}

size_t MainThreadQueue::size() {
    TaskQueue& q = taskQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.tasks.size();
}

void MainThreadQueue::clear() {
    TaskQueue& q = taskQueue();
    // Declared outside the locked block so the dropped tasks, and whatever they captured, are
    // destroyed after the mutex is released.
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.tasks);
        q.pending.store(false, std::memory_order_relaxed);
    }
}

int PendingWork::add(Waiter wait, BusyCheck busy) {
    Waiters& w = waiters();
    const int handle = w.next++;
    w.entries.emplace(handle, WaiterEntry{std::move(wait), std::move(busy)});
    return handle;
}

void PendingWork::remove(int handle) {
    waiters().entries.erase(handle);
}

void PendingWork::waitAll() {
    // By handle: a waiter may register or remove others.
    Waiters& w = waiters();
    for (int handle = 0;;) {
        // Handles start at 1, so 0 finds the first entry. If waiter 1 removes entry 2, the search
        // above 1 simply lands on 3.
        auto it = w.entries.upper_bound(handle);
        if (it == w.entries.end()) break;
        handle = it->first;
        if (it->second.wait) {
            // The copy keeps the callable alive if the waiter removes its own entry.
            const PendingWork::Waiter wait = it->second.wait;
            wait();
        }
    }
}

bool PendingWork::busy() {
    for (const auto& [handle, entry] : waiters().entries) {
        if (entry.busy && entry.busy()) return true;
    }
    return false;
}

}  // namespace engine
