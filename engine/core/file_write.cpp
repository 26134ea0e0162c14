/*
 * Puts bytes on disk and returns the outcome as text, where an empty string means success. The
 * whole-file variant fills a sibling file through the plain writer and then renames it over the
 * target, so a failure on the way leaves the target's old content in place.
 */
#include "engine/core/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

std::string failure(const std::string& path, const char* step, int error) {
    return "cannot write '" + path + "': " + step + " failed: " + std::strerror(error);
}

} // namespace

std::string writeFile(const std::string& path, std::string_view data) {
    if (path.empty()) return "cannot write '': no path";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return failure(path, "open", errno);
    std::string error;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), f) != data.size())
        error = failure(path, "write", errno);
    if (error.empty() && std::fflush(f) != 0) error = failure(path, "flush", errno);
    if (error.empty() && std::ferror(f)) error = failure(path, "write", EIO);
    // Closes the stream even after an earlier error, but the first error is the one reported.
    if (std::fclose(f) != 0 && error.empty()) error = failure(path, "close", errno);
    return error;
}

std::string writeFileWhole(const std::string& path, std::string_view data) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return writeFile(path, data);
    // Same directory as the target, because a rename cannot cross file systems; the process id
    // keeps two processes from sharing one temporary.
    const std::string temporary = path + ".part" + std::to_string(::getpid());
    if (std::string error = writeFile(temporary, data); !error.empty()) {
        fs::remove(temporary, ec);
        return "cannot write '" + path + "': " + error;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return "cannot write '" + path + "': rename failed: " + ec.message();
    }
    return {};
}

} // namespace engine
