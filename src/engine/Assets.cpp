/*
 * Maps logical paths to files under one root. Both readers go through Resolve, which vets the
 * path, tries the extensions in order and returns the first regular file; a failure passes on as
 * none, with FirstReport limiting the log.
 */
#include "engine/Assets.h"

#include <memory>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<Assets>& SharedInstance() {
    static std::unique_ptr<Assets> instance = std::make_unique<Assets>(std::filesystem::path());
    return instance;
}

}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

bool Assets::IsSafeLogicalPath(std::string_view logicalPath) {
    // A leading slash matters because joining an absolute path to root_ would drop root_. The ".."
    // test is on the plain text, so a name such as "a..b" is refused too.
    return !logicalPath.empty() && logicalPath.front() != '/' && logicalPath.find("..") == std::string_view::npos &&
           logicalPath.find('\\') == std::string_view::npos && logicalPath.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view logicalPath, Extensions extensions) const {
    if (!IsSafeLogicalPath(logicalPath)) {
        if (FirstReport(logicalPath)) Log::Warning("Refused asset path: ", logicalPath);
        return std::nullopt;
    }
    if (!root_.empty()) {
        for (const std::string_view extension : extensions) {
            std::filesystem::path candidate = root_ / logicalPath;
            // += appends to the file name without the separator that / would add.
            candidate += extension;
            std::error_code code;
            if (std::filesystem::is_regular_file(candidate, code)) return candidate;
        }
    }
    if (FirstReport(logicalPath)) Log::Warning("Asset not found: ", logicalPath);
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view logicalPath, Extensions extensions) const {
    const auto path = Resolve(logicalPath, extensions);
    return path ? files::ReadText(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Assets::ReadBytes(std::string_view logicalPath, Extensions extensions) const {
    const auto path = Resolve(logicalPath, extensions);
    return path ? files::ReadBytes(*path) : std::nullopt;
}

bool Assets::FirstReport(std::string_view logicalPath) const {
    const std::lock_guard lock(reportedMutex_);
    // Refused and missing paths share this set, and the extensions are not part of the key, so a
    // path missed with one list stays silent with another.
    return reported_.emplace(logicalPath).second;
}

Assets& Assets::Shared() { return *SharedInstance(); }

void Assets::SetRoot(std::filesystem::path root) { SharedInstance() = std::make_unique<Assets>(std::move(root)); }

}  // namespace engine
