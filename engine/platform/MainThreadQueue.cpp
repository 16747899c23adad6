/*
 * Keeps two process-wide registries. The task queue is locked, so any thread can post while the
 * main thread drains; the table of waiters has no lock and must stay on one thread. Waiting lets
 * services finish and post their completions, and a later drain runs them.
 */
#include "engine/platform/MainThreadQueue.h"

#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct TaskQueue {
    std::mutex mutex;
    std::deque<MainThreadQueue::Task> tasks;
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
}

void MainThreadQueue::drain() {
    TaskQueue& q = taskQueue();
    // Tasks run from a private batch with the mutex released, so a task can post without deadlock
    // and its new task waits for the next drain.
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        batch.swap(q.tasks);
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
    // Declared outside the locked block, so the tasks' captured objects are destroyed after the
    // mutex is released and may themselves post.
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.tasks);
    }
}

int PendingWork::add(Waiter wait, BusyCheck busy) {
    Waiters& w = waiters();
    // Handles count up from 1 and are not reused, so the map's key order is also registration
    // order.
    const int handle = w.next++;
    w.entries.emplace(handle, WaiterEntry{std::move(wait), std::move(busy)});
    return handle;
}

void PendingWork::remove(int handle) {
    waiters().entries.erase(handle);
}

void PendingWork::waitAll() {
    const auto entries = waiters().entries;  // a waiter may register or remove others
    for (const auto& [handle, entry] : entries) {
        if (entry.wait) entry.wait();
    }
}

bool PendingWork::busy() {
    // Walks the live table, not a copy, so a busy check must not add or remove entries.
    for (const auto& [handle, entry] : waiters().entries) {
        if (entry.busy && entry.busy()) return true;
    }
    return false;
}

}  // namespace engine
