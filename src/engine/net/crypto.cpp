/*
 * Writes bytes as hexadecimal and Base64 text, reads Base64 back, and seals or opens bytes with
 * OpenSSL. Encrypt lays out nonce, cipher text and tag in one buffer; Decrypt cuts that layout
 * apart and hands out the plain bytes once the tag has matched. Both drive a GcmCipher, used for
 * one message, in a fixed order: the constructor takes key, nonce and context, Transform takes the
 * data, and WriteTag or CheckTag ends the run. A library failure throws through Require, whereas a
 * tag that does not match is an ordinary result.
 */
#include "engine/net/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

// OpenSSL reports success as exactly 1 and some failures as negative numbers, so a test for
// non-zero would let those pass. A bool fits too, since true converts to 1.
void Require(int status) {
    if (status != 1) throw std::runtime_error("the cryptography library failed");
}

// One run of AES-256-GCM. The mode is a stream, so the output is as long as the input.
class GcmCipher {
public:
    // The numbers go straight to EVP_CipherInit_ex, which takes 1 for encrypting and 0 for
    // decrypting.
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    GcmCipher(Direction direction, ByteView key, ByteView nonce, std::string_view context) {
        Require(_state != nullptr);
        // No nonce length is set, because 12 bytes, which is NONCE_SIZE, is the default for GCM.
        Require(EVP_CipherInit_ex(_state.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                  static_cast<int>(direction)));
        // GCM takes the authenticated-only bytes before the data, so the context must go in here.
        Transform(AsBytes(context), nullptr);
    }

    // Without an output the bytes are only authenticated.
    void Transform(ByteView input, uint8_t* output) {
        if (input.empty()) return;
        int written = 0;
        Require(EVP_CipherUpdate(_state.get(), output, &written, input.data(), static_cast<int>(input.size())));
    }

    void WriteTag(uint8_t* tag) {
        Require(Finish());
        Require(EVP_CIPHER_CTX_ctrl(_state.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag));
    }

    // The expected tag has to be set before Finish, which does the comparing. WriteTag works the
    // other way round, since a tag can be read only after Finish.
    bool CheckTag(ByteView tag) {
        Bytes copy(tag.begin(), tag.end());
        Require(EVP_CIPHER_CTX_ctrl(_state.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, copy.data()));
        return Finish();
    }

private:
    // GCM holds back no partial block, so nothing lands in the buffer. The status is returned
    // rather than required because, when decrypting, failure here means a tag that does not match.
    bool Finish() {
        uint8_t unused[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(_state.get(), unused, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _state{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string ToHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // Byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, so "af". A small byte keeps its leading
    // zero: 5 gives "05".
    for (const uint8_t byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::string Md5Hex(ByteView bytes) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr));
    return ToHex({digest, size});
}

std::string ToBase64(ByteView bytes) {
    // The encoder ends the text with a zero byte.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // The returned length leaves out the zero byte. For 4 bytes the buffer holds 6 / 3 * 4 + 1 =
    // 9, the encoder returns 8, and the resize drops the last.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

// By hand, because the library's decoder takes padding in the middle of a text and counts it as data.
Bytes FromBase64(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char symbol) { return std::string_view(" \t\r\n").find(symbol) != std::string::npos; });
    // Checked while the padding is still on, so padding is compulsory: "TQ==" passes and "TQ"
    // throws.
    if (symbols.size() % 4 != 0) throw FormatError("Base64 text of an impossible length");
    // At most two signs are taken off the end. Any other "=" stays and fails the alphabet lookup
    // below, as in "T===".
    for (int padding = 0; padding < 2 && symbols.ends_with('='); ++padding) symbols.pop_back();

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char symbol : symbols) {
        const size_t value = BASE64_ALPHABET.find(symbol);
        if (value == std::string_view::npos) throw FormatError("a character that is not Base64");
        // For "TQ==", T is 19 and Q is 16, so bits becomes 19 * 64 + 16 = 1232 with 12 bits
        // waiting. Shifting right by 4 gives 77, the letter M, and the 4 bits left over are
        // dropped. Older bits may run off the top, since just the lowest bitCount bits still
        // matter.
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
    return bytes;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

std::string RandomGuid() {
    Bytes bytes = SecureRandomBytes(16);
    // The version and variant bits that mark a GUID as random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return ToHex(bytes);
}

Bytes Encrypt(ByteView key, ByteView plain, std::string_view context) {
    if (key.size() != CIPHER_KEY_SIZE) throw std::invalid_argument("a cipher key of the wrong size");

    Bytes sealed = SecureRandomBytes(NONCE_SIZE);
    GcmCipher cipher(GcmCipher::Direction::Encrypt, key, sealed, context);
    // Done after the cipher is built, because the constructor reads the whole of `sealed` as the
    // nonce. Growing may move the buffer, which does no harm as the library has copied the nonce
    // by then.
    sealed.resize(NONCE_SIZE + plain.size() + TAG_SIZE);
    cipher.Transform(plain, &sealed[NONCE_SIZE]);
    cipher.WriteTag(&sealed[NONCE_SIZE + plain.size()]);
    return sealed;
}

std::optional<Bytes> Decrypt(ByteView key, ByteView sealed, std::string_view context) {
    // The length test also keeps the subtraction below from wrapping round. Exactly 28 bytes is
    // allowed and stands for an empty plain text.
    if (key.size() != CIPHER_KEY_SIZE || sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;

    Bytes plain(sealed.size() - NONCE_SIZE - TAG_SIZE);
    GcmCipher cipher(GcmCipher::Direction::Decrypt, key, sealed.first(NONCE_SIZE), context);
    cipher.Transform(sealed.subspan(NONCE_SIZE, plain.size()), plain.data());
    // Until this succeeds, `plain` holds unauthenticated bytes and must not leave the function.
    if (!cipher.CheckTag(sealed.last(TAG_SIZE))) return std::nullopt;
    return plain;
}

}  // namespace engine
