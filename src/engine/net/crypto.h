#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Digests, encodings and ciphers. All of it is safe on any thread.
namespace engine {

// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

// As 32 lower-case hexadecimal digits. For signatures that a server asks for; it protects nothing.
std::string Md5Hex(ByteView bytes);

// The standard alphabet with "=" padding and no line breaks.
std::string ToBase64(ByteView bytes);
// Skips white space. Throws FormatError on anything else that is not Base64.
Bytes FromBase64(std::string_view text);

// From the system's generator, not from the game's seeded one: for keys and identifiers.
Bytes SecureRandomBytes(size_t count);
// A random (version 4) GUID from the same generator, as 32 lower-case hexadecimal digits without dashes.
std::string RandomGuid();

constexpr size_t CIPHER_KEY_SIZE = 32;

// AES-256-GCM under a fresh nonce; the result is nonce, cipher text and tag. `context` is not stored, but decrypting
// needs the same one, which ties a value to its place. Throws std::invalid_argument for a key of the wrong size.
Bytes Encrypt(ByteView key, ByteView plain, std::string_view context = {});
// Nothing when the key or the context is wrong, or the bytes were changed.
std::optional<Bytes> Decrypt(ByteView key, ByteView sealed, std::string_view context = {});

}  // namespace engine
