#include "platform/offthread.h"

#include "platform/pump.h"

#include <chrono>
#include <future>
#include <thread>

namespace platform {

bool runOffUiThread(const std::function<bool()>& work, const std::function<void()>& afterPump) {
    std::packaged_task<bool()> task(work);
    std::future<bool> done = task.get_future();
    std::thread worker(std::move(task));
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        processMessages();
        if (afterPump) afterPump();
    }
    worker.join();
    try {
        return done.get();
    } catch (...) {
        return false;
    }
}

}  // namespace platform
