#pragma once

#include <functional>

#include "platform/time/DateTime.h"

// The "now" of the game's rules. The server connection sets its clock as the source once it
// runs; until then, and whenever no source is set, it is the system's UTC time.
class ServerClock {
public:
    using Source = std::function<platform::DateTime()>;

    ServerClock() = delete;

    static platform::DateTime Now();
    // An empty source restores the system clock.
    static void SetSource(Source source);
    static platform::DateTime SystemUtcNow();
};
