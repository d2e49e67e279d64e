#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

// Who may read a written file: the files of the player's data folder hold account ids and saves;
// build outputs such as generated assets are for every user of the machine.
enum class Readers { Owner, Everyone };

// Creates or truncates the file, writes every byte and syncs it to disk. On failure the file is
// removed and error says why.
bool WriteSynced(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 Readers readers = Readers::Owner);

// Makes renames inside the folder durable.
bool SyncDirectory(const std::filesystem::path& folder, std::string& error);

}  // namespace engine::files
