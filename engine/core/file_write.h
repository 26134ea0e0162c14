#pragma once
// Writing the game's output files (dumps, screenshots, recordings, logs) so
// that a failure is never taken for success: every step (open, write, flush,
// close) is checked, and the error names the path and the cause.
#include <string>
#include <string_view>

namespace engine {

/// Writes `data` to `path` (replacing what was there). Empty on success, else "cannot write 'path': cause".
std::string writeFile(const std::string& path, std::string_view data);

/// Writes to a temporary file beside `path` and renames it into place only
/// once everything is written, so `path` never holds half a file. Paths that
/// are not regular files (devices, pipes) are written directly.
std::string writeFileWhole(const std::string& path, std::string_view data);

} // namespace engine
