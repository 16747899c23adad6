/*
 * Hashes the bytes in one OpenSSL call and spells the digest as hexadecimal, two digits a byte; a
 * failed digest call gives an empty string.
 */
#include "data/Md5.h"

#include <openssl/evp.h>

#include <cstdio>

std::string md5_Cpp(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        return {};
    }
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        hex += pair;
    }
    return hex;
}
