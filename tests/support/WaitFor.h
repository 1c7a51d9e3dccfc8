#pragma once
// Waiting on another thread, process or server: poll a condition until it holds or a deadline
// passes, never a fixed sleep that hopes the other side is done by then.
//
//   ASSERT_TRUE(testsupport::waitFor([&] { return client.answeredCount() == 3; }));

#include <chrono>
#include <thread>

namespace testsupport {

// Polls pred every millisecond; true as soon as it holds, false once timeoutMs has passed
// without it.
template <class Pred>
bool waitFor(Pred&& pred, int timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
