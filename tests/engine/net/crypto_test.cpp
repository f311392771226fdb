/*
 * Checks hashing, Base64, random identifiers and encryption against known values and by round
 * trips. Malformed Base64 throws, while Decrypt reports bytes it cannot open by an empty optional.
 */
#include "engine/net/crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Crypto, Md5MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, Base64GoesBothWays) {
    // The length of 4 is given because the text starts with a zero byte, which would otherwise end
    // it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xfb\xff\xfe", 4}, "APv//g=="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain);
    }
    EXPECT_EQ(AsText(FromBase64(" Zm9v\r\nYg==\n")), "foob");
    // Padding has to be complete and at the very end, though line breaks and spaces are skipped.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9!"}) {
        EXPECT_THROW(FromBase64(bad), FormatError) << bad;
    }
}

TEST(Crypto, AGuidIsRandomAndMarkedSo) {
    const std::string guid = RandomGuid();
    ASSERT_EQ(guid.size(), 32U);
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
    // A version 4 UUID has a 4 as its 13th digit and one of 8, 9, a or b as its 17th.
    EXPECT_EQ(guid[12], '4') << guid;
    EXPECT_NE(std::string_view("89ab").find(guid[16]), std::string_view::npos) << guid;
    EXPECT_NE(RandomGuid(), guid);
}

TEST(Crypto, OnlyTheSameKeyAndContextOpenUntouchedBytes) {
    const Bytes key = SecureRandomBytes(CIPHER_KEY_SIZE);
    const Bytes sealed = Encrypt(key, AsBytes("a secret"), "name");

    EXPECT_EQ(AsText(Decrypt(key, sealed, "name").value()), "a secret");
    EXPECT_EQ(AsText(sealed).find("secret"), std::string_view::npos);
    EXPECT_NE(Encrypt(key, AsBytes("a secret"), "name"), sealed);
    // An empty text opens to an empty value, which is not the same as a refusal.
    EXPECT_EQ(Decrypt(key, Encrypt(key, {})), Bytes());

    EXPECT_FALSE(Decrypt(key, sealed, "number"));
    EXPECT_FALSE(Decrypt(SecureRandomBytes(CIPHER_KEY_SIZE), sealed, "name"));
    // Every byte counts, and so does the length: one flipped bit anywhere or any shorter
    // beginning, even an empty one, is refused.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(Decrypt(key, changed, "name")) << i;
        EXPECT_FALSE(Decrypt(key, ByteView(sealed).first(i), "name")) << i;
    }
}

}  // namespace
}  // namespace engine
