// The key SQLCipher is given for a save file.
#pragma once

#include <future>
#include <string>

// For an existing file of at least one salt (its first 16 bytes): the raw key, the passphrase
// derived with that salt as SQLCipher derives it (PBKDF2-HMAC-SHA1, DBUtil::kKdfIterations, 32
// bytes), given with the salt as "x'<key hex><salt hex>'", so several connections to one file
// pay the derivation once. Otherwise, or when the passphrase is a raw key already ("x'<hex>'"),
// the passphrase itself.
std::string saveKeyFor(const std::string& path, const std::string& passphrase);

// For a save about to be created: the raw key derived with a fresh random salt, which SQLCipher
// writes as the new file's salt (the file is the one the passphrase alone would make, with
// another random salt). The passphrase itself when it is a raw key or the derivation failed.
std::string newSaveKey(const std::string& passphrase);

// The key of `path` as the next open will need it (saveKeyFor when the file exists, newSaveKey
// when it does not), derived on its own thread while the caller goes on.
class SaveKeyAhead {
public:
    void start(const std::string& path, const std::string& passphrase);
    // The key, when it was started for this path and passphrase and the file is still as it was
    // then (present with the same salt, or absent); "" otherwise. Waits for the thread; once.
    std::string take(const std::string& path, const std::string& passphrase);
    // Waits for a derivation still running and forgets it.
    void discard();

private:
    std::string path_;
    std::string passphrase_;
    bool existed_ = false;
    std::string salt_;  // the file's first bytes when started
    std::future<std::string> key_;
};
