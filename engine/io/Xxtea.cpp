/*
 * Encrypts and decrypts byte buffers with XXTEA, working on little-endian 32-bit words. encrypt
 * packs the bytes into words, appends the byte length as a last word and scrambles them all
 * together. decrypt reverses this and uses the recovered length both to check the result and to
 * cut off the padding.
 */
#include "engine/io/Xxtea.h"

#include <array>
#include <cstring>

namespace engine::xxtea {
namespace {

// Added to sum once per round; decryption starts from the total and subtracts it again.
constexpr uint32_t kDelta = 0x9E3779B9u;

using Key = std::array<uint32_t, 4>;

// Only the first 16 bytes count, and shorter keys are padded with zero bytes. "ABCD" gives
// 0x44434241 as the first word.
Key makeKey(std::string_view text) {
    uint8_t bytes[16] = {};
    std::memcpy(bytes, text.data(), text.size() < 16 ? text.size() : 16);
    Key key{};
    for (int i = 0; i < 4; ++i) {
        key[i] = uint32_t(bytes[i * 4]) | uint32_t(bytes[i * 4 + 1]) << 8 | uint32_t(bytes[i * 4 + 2]) << 16 |
                 uint32_t(bytes[i * 4 + 3]) << 24;
    }
    return key;
}

// Rounds up to whole words with zero padding: bytes 1 2 3 4 5 become 0x04030201 and 0x00000005.
std::vector<uint32_t> toWords(const uint8_t* data, size_t size) {
    std::vector<uint32_t> words((size + 3) / 4, 0);
    for (size_t i = 0; i < size; ++i) {
        words[i / 4] |= uint32_t(data[i]) << ((i % 4) * 8);
    }
    return words;
}

std::vector<uint8_t> toBytes(const std::vector<uint32_t>& words, size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = uint8_t(words[i / 4] >> ((i % 4) * 8));
    }
    return bytes;
}

// y is the next word and z the previous one, in a ring. (p & 3) ^ e stays within 0 to 3, so it
// always indexes a valid key word.
uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encryptWords(std::vector<uint32_t>& v, const Key& k) {
    const size_t n = v.size();
    if (n < 2) {
        return;
    }
    // Short buffers get more rounds: 32 for two words, 6 from 53 words on.
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        size_t p = 0;
        for (; p < n - 1; ++p) {
            const uint32_t y = v[p + 1];
            z = v[p] += mix(sum, y, z, p, e, k);
        }
        // The last word wraps round to v[0]. p is n - 1 here and still selects the key word.
        const uint32_t y = v[0];
        z = v[n - 1] += mix(sum, y, z, p, e, k);
    }
}

// Undoes encryptWords step by step, from the last word to the first, with the same sum values in
// reverse.
void decryptWords(std::vector<uint32_t>& v, const Key& k) {
    const size_t n = v.size();
    if (n < 2) {
        return;
    }
    const uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    // The product above wraps modulo 2^32, and so do the subtractions, so sum reaches exactly 0
    // after the given number of rounds.
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        for (; p > 0; --p) {
            const uint32_t z = v[p - 1];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        const uint32_t z = v[n - 1];
        y = v[0] -= mix(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

}  // namespace

std::vector<uint8_t> encrypt(const uint8_t* data, size_t size, std::string_view key) {
    std::vector<uint32_t> words = toWords(data, size);
    if (words.empty()) {
        words.push_back(0);  // the cipher needs two words
    }
    // Five bytes give two data words plus this one, 12 bytes in all; empty input gives 8.
    words.push_back(static_cast<uint32_t>(size));
    encryptWords(words, makeKey(key));
    return toBytes(words, words.size() * 4);
}

std::optional<std::vector<uint8_t>> decrypt(const uint8_t* data, size_t size, std::string_view key) {
    // encrypt produces at least two whole words, so any other size cannot be its output.
    if (size < 8 || size % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint32_t> words = toWords(data, size);
    decryptWords(words, makeKey(key));
    const size_t length = words.back();
    const size_t capacity = (words.size() - 1) * 4;
    // The length must need exactly the data words present: 5 rounds up to 8, which fits a capacity
    // of 8. Length 0 expects 4 because encrypt adds a word for empty input. A wrong key usually
    // gives a length that fails this test.
    const size_t expected = length == 0 ? 4 : (length + 3) / 4 * 4;
    if (length > capacity || expected != capacity) {
        return std::nullopt;
    }
    words.pop_back();
    return toBytes(words, length);
}

}  // namespace engine::xxtea
