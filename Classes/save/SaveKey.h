// The key SQLCipher is given for a save file.
#pragma once

#include <string>

// For an existing file of at least one salt (its first 16 bytes): the raw key, the passphrase
// derived with that salt as SQLCipher derives it (PBKDF2-HMAC-SHA1, DBUtil::kKdfIterations, 32
// bytes), given with the salt as "x'<key hex><salt hex>'", so several connections to one file
// pay the derivation once. Otherwise, or when the passphrase is a raw key already ("x'<hex>'"),
// the passphrase itself.
std::string saveKeyFor(const std::string& path, const std::string& passphrase);
