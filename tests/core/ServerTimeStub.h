#pragma once

#include <functional>
#include <utility>

#include "core/ServerClock.h"

namespace CoreTest {

// Points the server clock at a test's time; an empty function gives the system clock back.
inline void SetServerTime(std::function<platform::DateTime()> now) {
    class Stub final : public IServerTimeSource {
    public:
        platform::DateTime Now() const override { return now(); }
        std::function<platform::DateTime()> now;
    };
    static Stub stub;
    stub.now = std::move(now);
    if (stub.now) {
        ServerClock::Source().Install(stub);
    } else {
        ServerClock::Source().Uninstall();
    }
}

}  // namespace CoreTest
