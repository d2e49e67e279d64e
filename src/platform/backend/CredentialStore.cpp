/*
 * Stores each secret as one file named after its key. Read and Write both pass the key through
 * File first, and a write fills a temporary neighbour that is then renamed over the old file.
 */
#include "platform/backend/CredentialStore.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform::backend {
namespace {

// The system may accept fewer bytes than offered, so the loop goes on with the rest.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> CredentialStore::File(std::string_view key) const {
    // Accepts 1 to 64 letters or digits, which rules out separators and dots. The unsigned char
    // matters because isalnum is undefined for negative values.
    const bool plain = !key.empty() && key.size() <= 64 &&
                       std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!plain) return std::nullopt;
    return folder_ / std::string(key);
}

std::optional<std::string> CredentialStore::Read(std::string_view key) const {
    const auto file = File(key);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string secret = text.str();
    // Takes off the single newline that Write appends.
    if (!secret.empty() && secret.back() == '\n') secret.pop_back();
    if (secret.empty()) return std::nullopt;
    return secret;
}

bool CredentialStore::Write(std::string_view key, std::string_view secret) const {
    const auto file = File(key);
    if (!file || secret.empty()) return false;
    std::filesystem::path fresh = *file;
    // Keys contain no dot, so this name cannot clash with another secret.
    fresh += ".tmp";
    ::unlink(fresh.c_str());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The data is synced before the rename, so the final name does not come to stand for unwritten
    // content.
    const bool written = WriteAll(fd, secret) && WriteAll(fd, "\n") && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code code;
    if (written) std::filesystem::rename(fresh, *file, code);
    if (!written || code) {
        ::unlink(fresh.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::backend
