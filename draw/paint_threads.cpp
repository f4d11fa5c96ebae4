// The drawing threads (see paint_threads.h): the thread count setting, the
// settings handed from the calling thread, and the pool.
#include "draw/paint_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "draw/paint_session.h"

namespace {

std::atomic<int> s_iThreads{0};   // 0: the machine's default

// What a paint reads of the session that its caller set, not the paint,
// as the calling thread holds it when a round starts. The highlight list is
// no part of the session (core/view/view_state.h): every thread reads it where
// it lies, and nobody changes it during a render.
struct PaintSettings {
    uint16_t viewFlags;
    uint8_t ghostColourIndex;
    uint32_t tickCounter;
};

PaintSettings SettingsOfThisThread()
{
    return {g_PaintSession.viewFlags, g_PaintSession.ghostColourIndex, g_PaintSession.tickCounter};
}

void TakeSettings(const PaintSettings& settings)
{
    PaintSession& to = g_PaintSession;
    to.viewFlags = settings.viewFlags;
    to.ghostColourIndex = settings.ghostColourIndex;
    to.tickCounter = settings.tickCounter;
}

// Threads wait for a new round; a round names its body and how many pool
// threads take part, and ends when the last of them has returned. Rounds
// are started by one thread at a time (the one that renders the views).
class PaintThreadPool {
public:
    ~PaintThreadPool()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_start.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void Run(int threads, PaintThreadBody body, void* user)
    {
        const int helpers = threads - 1;
        const PaintSettings settings = SettingsOfThisThread();
        {
            const std::lock_guard lock(m_mutex);
            while (static_cast<int>(m_threads.size()) < helpers) {
                const int index = static_cast<int>(m_threads.size());
                m_threads.emplace_back([this, index] { Loop(index); });
            }
            m_round++;
            m_iTakingPart = helpers;
            m_iRunning = helpers;
            m_pBody = body;
            m_pUser = user;
            m_pSettings = &settings;
        }
        m_start.notify_all();
        body(0, user);
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_iRunning == 0; });
        m_pSettings = nullptr;
    }

private:
    void Loop(int index)
    {
        uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_start.wait(lock, [&] { return m_bStop || (m_round != seen && index < m_iTakingPart); });
            if (m_bStop)
                return;
            seen = m_round;
            const PaintThreadBody body = m_pBody;
            void* const user = m_pUser;
            const PaintSettings* settings = m_pSettings;
            lock.unlock();
            TakeSettings(*settings);
            body(index + 1, user);
            lock.lock();
            if (--m_iRunning == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_start, m_done;
    std::vector<std::thread> m_threads;
    uint64_t m_round = 0;
    int m_iTakingPart = 0;   // pool threads 0 .. m_iTakingPart - 1 take part in this round
    int m_iRunning = 0;      // of them, those not yet returned
    PaintThreadBody m_pBody = nullptr;
    void* m_pUser = nullptr;
    const PaintSettings* m_pSettings = nullptr;
    bool m_bStop = false;
};

PaintThreadPool& Pool()
{
    static PaintThreadPool s_pool;
    return s_pool;
}

} // namespace

int ViewRenderDefaultThreads(unsigned cores)
{
    if (cores <= 2)
        return 1;
    return std::min<int>(static_cast<int>(cores) - 1, kViewRenderThreadsMax);
}

void ViewRenderSetThreads(int count)
{
    s_iThreads = count <= 0 ? 0 : std::min(count, kViewRenderThreadsMax);
}

int ViewRenderThreads()
{
    static const int s_iDefault = ViewRenderDefaultThreads(std::thread::hardware_concurrency());
    const int count = s_iThreads;
    return count > 0 ? count : s_iDefault;
}

void PaintThreadsRun(int threads, PaintThreadBody body, void* user)
{
    threads = std::clamp(threads, 1, kViewRenderThreadsMax);
    if (threads == 1) {
        body(0, user);
        return;
    }
    Pool().Run(threads, body, user);
}
