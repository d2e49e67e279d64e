/*
 * Looks the time source up afresh on every call, so installing or removing one changes the very
 * next answer.
 */
#include "core/ServerClock.h"

namespace {

Utils::Seam<const IServerTimeSource> g_source("ServerClock::Source");

}  // namespace

platform::DateTime ServerClock::Now() { return g_source.Installed() ? g_source.Get()->Now() : SystemUtcNow(); }

Utils::Seam<const IServerTimeSource>& ServerClock::Source() { return g_source; }

platform::DateTime ServerClock::SystemUtcNow() { return platform::DateTime::UtcNow(); }
