#pragma once

#include "core/Seam.h"
#include "platform/time/DateTime.h"

// The server's "now" as the connection to it knows it.
class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;
    virtual platform::DateTime Now() const = 0;

protected:
    IServerTimeSource() = default;
    IServerTimeSource(const IServerTimeSource&) = default;
    IServerTimeSource& operator=(const IServerTimeSource&) = default;
};

// The "now" of the game's rules. The start-up installs the server connection's clock as the
// source; until then, as before any login, it is the system's UTC time.
class ServerClock {
public:
    ServerClock() = delete;

    static platform::DateTime Now();
    static Utils::Seam<const IServerTimeSource>& Source();
    static platform::DateTime SystemUtcNow();
};
