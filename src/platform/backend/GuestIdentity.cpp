/*
 * Gives a guest a random id and credential that persist in one file. An existing file is only
 * read: if its content does not fit, the result is none and no new identity replaces it.
 */
#include "platform/backend/GuestIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "platform/backend/Secrets.h"

namespace platform::backend {
namespace {

std::optional<GuestIdentity> Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    GuestIdentity identity;
    if (!(in >> identity.id >> identity.credential) || identity.id.size() != 16 || identity.credential.size() < 32) {
        return std::nullopt;
    }
    return identity;
}

// Turns each random byte into one symbol: 75 gives 75 % 36 = 3, hence '3'. Returns an empty string
// when fewer than 16 bytes survive the rejection.
std::string NewId() {
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::string hex = RandomHex(32);
    std::string id;
    for (std::size_t i = 0; i + 1 < hex.size() && id.size() < 16; i += 2) {
        const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
        // 252 = 7 x 36: rejecting the rest keeps every symbol equally likely.
        if (byte < 252) id += kSymbols[byte % 36];
    }
    return id.size() == 16 ? id : std::string();
}

}  // namespace

std::optional<GuestIdentity> LoadOrCreateGuestIdentity(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) return Read(file);
    GuestIdentity identity{NewId(), RandomHex(32)};
    // Rejected bytes can leave an id short, so it is drawn again up to three times.
    for (int attempt = 0; attempt < 3 && identity.id.empty(); ++attempt) identity.id = NewId();
    if (identity.id.empty() || identity.credential.empty()) return std::nullopt;
    // O_EXCL makes this fail if the file has appeared since the check above, so an identity stored
    // meanwhile is not overwritten.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return std::nullopt;
    const std::string text = identity.id + "\n" + identity.credential + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    close(fd);
    if (!written) return std::nullopt;
    return identity;
}

}  // namespace platform::backend
