// Where files come from: asset search paths (first match wins), the writable directory, whole-file
// reads, and assets stored encrypted (they start with a signature, the rest is XXTEA).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileService {
public:
    static FileService& instance();

    // Directories are kept with a trailing '/'. A path already present is moved, not doubled.
    void addSearchPath(const std::string& directory, bool front = false);
    void setSearchPaths(const std::vector<std::string>& directories);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Created when missing. writablePath() is absolute (a relative directory is taken from the
    // current directory at the call) and always ends with '/'.
    void setWritablePath(const std::string& directory);
    const std::string& writablePath() const { return writablePath_; }

    // Signature and key of encrypted assets; an empty signature turns decryption off.
    void setAssetDecryption(const std::string& signature, const std::string& key);

    // Absolute path of `path` found through the search paths ("" when absent). Absolute paths
    // are returned as they are when the file exists. A path holding a NUL byte is never found.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const;

    // The whole file (decrypted when it carries the signature); nullopt when it cannot be read or
    // an encrypted asset does not decrypt. lastError() tells why.
    std::optional<std::vector<uint8_t>> readAll(const std::string& path) const;
    std::optional<std::string> readText(const std::string& path) const;
    const std::string& lastError() const { return lastError_; }

    // Writes a temporary file beside `absolutePath`, syncs it and renames it over the target, so a
    // crash leaves either the old or the new content.
    bool writeFileAtomic(const std::string& absolutePath, const void* data, size_t size) const;
    bool writeFileAtomic(const std::string& absolutePath, const std::string& text) const {
        return writeFileAtomic(absolutePath, text.data(), text.size());
    }
    // Renames `from` over `to` and syncs the directory, so the new name outlives a power cut.
    bool renameDurably(const std::string& from, const std::string& to) const;
    // Removes the temporary files that writes of `absolutePath` killed on the way left behind
    // (those of processes that no longer run, and this one's); the number removed.
    int removeAtomicWriteLeftovers(const std::string& absolutePath) const;

private:
    FileService();

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string signature_;
    std::string key_;
    mutable std::string lastError_;
};

}  // namespace engine
