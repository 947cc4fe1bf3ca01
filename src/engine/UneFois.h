#pragma once

#include <atomic>
#include <mutex>

// Work done once, on first use, and then only looked at: std::call_once alone costs a
// call into the thread library every time, and a family's tables are asked for by every
// form it conjugates. Once done, a single read settles it.
class UneFois {
public:
    template <class Travail> void faire(Travail&& travail) const
    {
        if (fait_.load(std::memory_order_acquire))
            return;
        std::call_once(drapeau_, [&] {
            travail();
            fait_.store(true, std::memory_order_release);
        });
    }

private:
    mutable std::once_flag drapeau_;
    mutable std::atomic<bool> fait_{false};
};
