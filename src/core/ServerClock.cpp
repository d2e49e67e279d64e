#include "core/ServerClock.h"

#include <chrono>

namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

Utils::Seam<const IServerTimeSource> g_source("ServerClock::Source");

}  // namespace

platform::DateTime ServerClock::Now() { return g_source.Installed() ? g_source.Get()->Now() : SystemUtcNow(); }

Utils::Seam<const IServerTimeSource>& ServerClock::Source() { return g_source; }

platform::DateTime ServerClock::SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return platform::DateTime(kUnixEpochTicks + sinceEpoch.count(), platform::DateTimeKind::Utc);
}
