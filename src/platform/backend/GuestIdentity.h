#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::backend {

// The desktop's own login for a service on another machine: a 16-character id from [0-9a-z]
// and a 256-bit random credential, kept in an owner-only file and never logged.
struct GuestIdentity {
    std::string id;
    std::string credential;
};

// Reads the identity from the file, or makes one and writes it there (mode 0600). None when the
// file can be neither read nor written.
std::optional<GuestIdentity> LoadOrCreateGuestIdentity(const std::filesystem::path& file);

}  // namespace platform::backend
