// XXTEA (corrected block TEA) over little-endian 32-bit words with a 128-bit key taken from the
// first 16 bytes of the key text (zero-padded). The plaintext length is carried in the last word,
// so any byte length round-trips.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::xxtea {

std::vector<uint8_t> encrypt(const uint8_t* data, size_t size, std::string_view key);
// nullopt when the input is not a whole number of words or the carried length is impossible.
std::optional<std::vector<uint8_t>> decrypt(const uint8_t* data, size_t size, std::string_view key);

}  // namespace engine::xxtea
