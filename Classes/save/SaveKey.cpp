/*
 * Derives the raw SQLCipher key from a passphrase and a salt, the salt coming from the save file
 * or from the random generator. Where no raw key can be made, the passphrase is returned instead.
 * SaveKeyAhead runs the same derivation on another thread and checks, when the key is taken, that
 * the file still matches what it was started for.
 */
#include "save/SaveKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "save/DBUtil.h"

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = 32;

void appendHex(std::string& out, const unsigned char* bytes, size_t count) {
    static const char kDigits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
}

// SQLCipher takes "x'<hex>'" as the key itself, not as a passphrase.
bool isRawKey(const std::string& key) {
    return key.size() > 3 && key.compare(0, 2, "x'") == 0 && key.back() == '\'';
}

// The first kSaltBytes of the file, or "" when it is absent or shorter.
std::string saltOf(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return "";
    }
    std::string salt(kSaltBytes, '\0');
    const size_t read = std::fread(salt.data(), 1, kSaltBytes, file);
    std::fclose(file);
    // A short read counts as no salt, which makes saveKeyFor fall back to the passphrase.
    return read == kSaltBytes ? salt : "";
}

// "x'<key hex><salt hex>'", or "" when the derivation failed.
std::string derivedKey(const std::string& passphrase, const std::string& salt) {
    const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
    unsigned char key[kKeyBytes];
    // OpenSSL returns 1 on success; iteration count, hash and key length must match SQLCipher's
    // own, or the key will not open the file.
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), saltBytes, kSaltBytes,
                          DBUtil::kKdfIterations, EVP_sha1(), kKeyBytes, key) != 1) {
        return "";
    }
    std::string raw = "x'";
    appendHex(raw, key, kKeyBytes);
    appendHex(raw, saltBytes, kSaltBytes);
    // The result has 99 characters: 64 hex digits of key, 32 of salt, and the three of x''.
    raw += "'";
    return raw;
}

}  // namespace

std::string saveKeyFor(const std::string& path, const std::string& passphrase) {
    if (isRawKey(passphrase)) {
        return passphrase;
    }
    const std::string salt = saltOf(path);
    if (salt.empty()) {
        return passphrase;
    }
    const std::string raw = derivedKey(passphrase, salt);
    return raw.empty() ? passphrase : raw;
}

std::string newSaveKey(const std::string& passphrase) {
    if (isRawKey(passphrase)) {
        return passphrase;
    }
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(kSaltBytes)) != 1) {
        return passphrase;
    }
    const std::string raw = derivedKey(passphrase, salt);
    return raw.empty() ? passphrase : raw;
}

void SaveKeyAhead::start(const std::string& path, const std::string& passphrase) {
    path_ = path;
    passphrase_ = passphrase;
    std::error_code error;
    // Recorded before the thread starts, because both the choice of derivation and the later check
    // in take depend on it.
    existed_ = std::filesystem::exists(path, error);
    salt_ = saltOf(path);
    // Path and passphrase are captured by copy, so the thread does not depend on the caller's
    // strings.
    key_ = std::async(std::launch::async, [path, passphrase, existed = existed_] {
        return existed ? saveKeyFor(path, passphrase) : newSaveKey(passphrase);
    });
}

std::string SaveKeyAhead::take(const std::string& path, const std::string& passphrase) {
    if (!key_.valid()) {
        return "";
    }
    // get() waits for the thread and leaves the future invalid, so a second take returns "".
    std::string key = key_.get();
    std::error_code error;
    // A file that appeared, vanished or got another salt since start would need a different key,
    // so the derived one is dropped.
    if (path != path_ || passphrase != passphrase_ || std::filesystem::exists(path, error) != existed_ ||
        saltOf(path) != salt_) {
        return "";
    }
    return key;
}

void SaveKeyAhead::discard() {
    if (key_.valid()) {
        key_.get();
    }
}
