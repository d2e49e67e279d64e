#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::backend {

// The platform's protected credential storage on the desktop: each secret in a file of its own
// in one folder, readable and writable by its owner only (mode 0600). Nothing here is logged.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // None when there is no such secret, or it cannot be read.
    std::optional<std::string> Read(std::string_view key) const;
    // Replaces the secret whole or not at all; false when it cannot be written.
    bool Write(std::string_view key, std::string_view secret) const;

private:
    // None for a key that is not a plain name, so that no key can reach outside the folder.
    std::optional<std::filesystem::path> File(std::string_view key) const;

    std::filesystem::path folder_;
};

}  // namespace platform::backend
