#include "save/SaveKey.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>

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

}  // namespace

std::string saveKeyFor(const std::string& path, const std::string& passphrase) {
    if (isRawKey(passphrase)) {
        return passphrase;
    }
    unsigned char salt[kSaltBytes];
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return passphrase;
    }
    const size_t read = std::fread(salt, 1, kSaltBytes, file);
    std::fclose(file);
    unsigned char key[kKeyBytes];
    if (read != kSaltBytes || PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), salt,
                                                kSaltBytes, DBUtil::kKdfIterations, EVP_sha1(), kKeyBytes, key) != 1) {
        return passphrase;
    }
    std::string raw = "x'";
    appendHex(raw, key, kKeyBytes);
    appendHex(raw, salt, kSaltBytes);
    raw += "'";
    return raw;
}
