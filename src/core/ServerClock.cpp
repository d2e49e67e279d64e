#include "core/ServerClock.h"

namespace {

ServerClock::Source& CurrentSource() {
    static ServerClock::Source source;
    return source;
}

}  // namespace

platform::DateTime ServerClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : SystemUtcNow();
}

void ServerClock::SetSource(Source source) { CurrentSource() = std::move(source); }

platform::DateTime ServerClock::SystemUtcNow() { return platform::DateTime::UtcNow(); }
