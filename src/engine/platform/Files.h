/// Whole-file reading and writing. Failures throw std::system_error, whose text names the file and the cause.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel::Files {

std::string Read(const std::filesystem::path& file);

/// Replaces `file` so that a crash, a power cut or a full disk leaves either the old content or the new, whole.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// Moves an unreadable file out of the way, to its own name plus ".corrupt", and returns that path.
std::filesystem::path SetAsideAsCorrupt(const std::filesystem::path& file);

}  // namespace vantrel::Files
