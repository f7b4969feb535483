#pragma once
// Whole-file reading and the one routine through which every file is saved.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ot {

enum class TBackup { None, Keep };

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// Writes a temporary file beside the target, flushes and checks it, then (with TBackup::Keep)
// moves an existing target to the same name with the extension ".bak" and the new file into
// place. Returns false, with the target as it was, when any step fails.
bool SaveFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
              TBackup backup = TBackup::None);

// The name a kept backup of the target gets: the extension replaced by ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& target);

} // namespace ot
