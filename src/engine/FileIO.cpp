/*
 * Reads whole files into memory and writes them so that success means the bytes were synced to
 * disk. Writing goes straight to POSIX descriptors, because streams offer no fsync. Failures are
 * reported through return values, and the writing functions also fill in a message built from
 * errno.
 */
#include "engine/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine::files {
namespace {

template <typename Container>
std::optional<Container> ReadAll(const std::filesystem::path& path) {
    std::error_code code;
    // Folders and other special files count as unreadable; an empty regular file gives an empty
    // container, not none.
    if (!std::filesystem::is_regular_file(path, code)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One sized read rather than a byte at a time; a file that shrank meanwhile gives what is left.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    Container contents(static_cast<std::size_t>(size), {});
    in.read(reinterpret_cast<char*>(contents.data()), size);
    // A short read sets the fail and end flags but not bad, so it passes here and the resize below
    // trims the unused tail.
    if (in.bad()) return std::nullopt;
    contents.resize(static_cast<std::size_t>(in.gcount()));
    return contents;
}

// Call right after the failing call, before errno changes.
std::string Describe(const char* action, const std::filesystem::path& path) {
    const int code = errno;
    return std::string(action) + " " + path.string() + ": " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take part of the data: if 4 of 10 bytes went out, the loop goes on with the
        // last 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& path) { return ReadAll<std::string>(path); }

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

bool WriteSynced(const std::filesystem::path& path, std::string_view bytes, std::string& error, Readers readers) {
    const mode_t mode = readers == Readers::Owner ? 0600 : 0644;
    // An existing file is emptied here, so a later failure cannot bring its old contents back.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        error = Describe("Cannot create", path);
        return false;
    }
    // Also for a file that was already there with another mode.
    bool ok = ::fchmod(fd, mode) == 0;
    if (!ok) error = Describe("Cannot set the mode of", path);
    if (ok && !WriteAll(fd, bytes)) {
        error = Describe("Cannot write", path);
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = Describe("Cannot sync", path);
        ok = false;
    }
    // Closed on every path past the open, but a close error is reported only when no earlier step
    // failed, which keeps the first message.
    if (::close(fd) != 0 && ok) {
        error = Describe("Cannot close", path);
        ok = false;
    }
    // A partly written file must not be mistaken for a complete one.
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool SyncDirectory(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("Cannot open", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = Describe("Cannot sync", folder);
    ::close(fd);
    return ok;
}

}  // namespace engine::files
