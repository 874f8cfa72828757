#pragma once

#include "hangGuard.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// While alive, a watchdog thread calls `stop` once the hang guard has passed (and again every
// second until the guard goes): a script run that its budget failed to end is stopped from
// outside (LuaEnv::requestStop) and ends on the stop's message, which the test then refuses,
// instead of hanging the test.
class LuaHangGuard
{
public:
    explicit LuaHangGuard(std::function<void()> stop) : m_stop(std::move(stop)), m_thread([this] { watch(); }) {}
    ~LuaHangGuard()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    LuaHangGuard(const LuaHangGuard &) = delete;
    LuaHangGuard &operator=(const LuaHangGuard &) = delete;
    bool fired() const { return m_fired.load(); }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTstHangGuardMs);
        while (!m_done) {
            if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && !m_done) {
                m_fired = true;
                m_stop();
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            }
        }
    }

    std::function<void()> m_stop;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};
