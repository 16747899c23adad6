/*
 * Resolves asset names to files, reads them whole with optional decryption, and replaces files so
 * that a crash does not leave them half written. A read goes through fullPath, then readAll
 * decides from the first bytes whether to decrypt. A write goes to a temporary file that
 * renameDurably puts in place; the process id in its name later lets removeAtomicWriteLeftovers
 * tell a dead writer's file from a live one's. Failed reads and writes leave a reason in the
 * shared lastError_, which a later success does not clear.
 */
#include "engine/io/FileService.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/io/Xxtea.h"

namespace engine {
namespace {

// An empty directory stays empty, because a slash would turn it into the file system root.
std::string withSlash(std::string directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory.push_back('/');
    }
    return directory;
}

// The error_code overload does not throw, so a missing or unreachable path simply counts as no
// file.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// write may take fewer bytes than offered, so the loop continues where it stopped: if 60 of 100
// bytes are taken, the next call offers the last 40. EINTR means a signal came before anything was
// written, so the same call is repeated.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

FileService& FileService::instance() {
    static FileService service;
    return service;
}

FileService::FileService() {
    setWritablePath("./");
}

void FileService::addSearchPath(const std::string& directory, bool front) {
    // The slash is added before comparing, so "res" and "res/" are the same entry.
    const std::string path = withSlash(directory);
    searchPaths_.erase(std::remove(searchPaths_.begin(), searchPaths_.end(), path), searchPaths_.end());
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

void FileService::setSearchPaths(const std::vector<std::string>& directories) {
    // Going through addSearchPath means a repeated directory keeps its last place: a, b, a becomes
    // b/, a/.
    searchPaths_.clear();
    for (const std::string& directory : directories) {
        addSearchPath(directory);
    }
}

void FileService::setWritablePath(const std::string& directory) {
    // Absolute once, here: a relative path would later be looked up through the search paths.
    std::error_code error;
    // With /app as the current directory, "data/../save" becomes /app/save/. If no absolute path
    // can be worked out, the directory is kept as given.
    const std::filesystem::path absolute = std::filesystem::absolute(directory.empty() ? "." : directory, error);
    writablePath_ = withSlash(error ? directory : absolute.lexically_normal().string());
    std::filesystem::create_directories(writablePath_, error);
}

void FileService::setAssetDecryption(const std::string& signature, const std::string& key) {
    signature_ = signature;
    key_ = key;
}

std::string FileService::fullPath(const std::string& path) const {
    // A NUL byte ends the name the system sees: such a path names no file of its own.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return {};
    }
    if (path.front() == '/') {
        return isRegularFile(path) ? path : std::string();
    }
    for (const std::string& directory : searchPaths_) {
        std::string candidate = directory + path;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    // Only without search paths is a relative name taken from the current directory; adding one
    // turns this fallback off.
    if (searchPaths_.empty() && isRegularFile(path)) {
        return path;
    }
    return {};
}

bool FileService::exists(const std::string& path) const {
    return !fullPath(path).empty();
}

std::optional<std::vector<uint8_t>> FileService::readAll(const std::string& path) const {
    const std::string resolved = fullPath(path);
    if (resolved.empty()) {
        lastError_ = "not found: " + path;
        return std::nullopt;
    }
    std::FILE* file = std::fopen(resolved.c_str(), "rb");
    if (!file) {
        lastError_ = resolved + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // One allocation for the file as it is now; a file that grows meanwhile still reads whole.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) {
            bytes.reserve(size_t(size));
        }
        std::rewind(file);
    }
    uint8_t chunk[65536];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart. It must be asked before fclose ends the stream.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        lastError_ = resolved + ": read error";
        return std::nullopt;
    }
    // Plain and encrypted assets can be mixed: a file that is shorter than the signature or starts
    // differently is returned unchanged. Only the bytes after the signature are decrypted, 96 of
    // them for a 100-byte file with a 4-byte signature.
    if (!signature_.empty() && bytes.size() >= signature_.size() &&
        std::memcmp(bytes.data(), signature_.data(), signature_.size()) == 0) {
        auto plain = xxtea::decrypt(bytes.data() + signature_.size(), bytes.size() - signature_.size(), key_);
        if (!plain) {
            lastError_ = resolved + ": encrypted asset does not decrypt with the build's key";
            return std::nullopt;
        }
        return plain;
    }
    return bytes;
}

std::optional<std::string> FileService::readText(const std::string& path) const {
    auto bytes = readAll(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

namespace {

constexpr const char* kTemporarySuffix = ".tmp.";

// The process id a temporary file's name ends with; 0 when it ends with something else.
pid_t writerOf(const std::string& name, const std::string& prefix) {
    // A name that is just the prefix has no digits to read, hence "<=" and not "<".
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    long long pid = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // The bound is tested before each multiplication, so pid never exceeds 4194304 * 10 + 9 =
        // 41943049 and cannot overflow.
        if (name[i] < '0' || name[i] > '9' || pid > 4194304) {
            return 0;
        }
        pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only checks the target; EPERM means the process exists but this
// one may not signal it.
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

int FileService::removeAtomicWriteLeftovers(const std::string& absolutePath) const {
    const std::filesystem::path target(absolutePath);
    const std::string prefix = target.filename().string() + kTemporarySuffix;
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const pid_t writer = writerOf(entry.path().filename().string(), prefix);
        // Files carrying this process's own id are removed as well, so this must not run while a
        // write of the same target is under way here.
        if (writer > 0 && (writer == ::getpid() || !processRuns(writer)) && entry.is_regular_file(error)) {
            removed += std::filesystem::remove(entry.path(), error) ? 1 : 0;
        }
    }
    return removed;
}

bool FileService::writeFileAtomic(const std::string& absolutePath, const void* data, size_t size) const {
    // It sits beside the target because rename cannot cross file systems, and the process id keeps
    // two processes writing the same target out of each other's file.
    const std::string temporary = absolutePath + kTemporarySuffix + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        lastError_ = temporary + ": " + std::strerror(errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    const bool written = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    // Saved because close may overwrite errno before the message is built.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        lastError_ = temporary + ": " + std::strerror(savedErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!renameDurably(temporary, absolutePath)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool FileService::renameDurably(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        lastError_ = to + ": " + std::strerror(errno);
        return false;
    }
    const std::string directory = std::filesystem::path(to).parent_path().string();
    // The rename has already taken effect, so a failed directory sync does not change the result.
    // A bare name such as "a.txt" has no parent path and syncs the current directory.
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace engine
