#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds assets by logical path ("Prefabs/UI/Popup/UI_Shop", "Sounds/SFX_Click") under one asset
// folder. Logical paths come from data, so one that could leave the folder is refused. A missing
// or refused path gives none and is logged once.
class Assets {
public:
    // Suffixes tried in order, e.g. {".json"} or {".bytes", ""}; "" stands for the path as given.
    using Extensions = std::initializer_list<std::string_view>;

    explicit Assets(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    std::optional<std::filesystem::path> Resolve(std::string_view logicalPath, Extensions extensions = {""}) const;
    std::optional<std::string> ReadText(std::string_view logicalPath, Extensions extensions = {""}) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view logicalPath,
                                                       Extensions extensions = {""}) const;

    // Relative, no "..", no backslash, no NUL.
    static bool IsSafeLogicalPath(std::string_view logicalPath);

    // The game's one asset folder, set by the app at start; finds nothing until then. SetRoot
    // replaces the shared object, so hold no reference to it across that call.
    static Assets& Shared();
    static void SetRoot(std::filesystem::path root);

private:
    // True the first time for a path, so each problem is logged once.
    bool FirstReport(std::string_view logicalPath) const;

    std::filesystem::path root_;
    mutable std::mutex reportedMutex_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
