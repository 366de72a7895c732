#include "platform/http/digest.h"

#include <gtest/gtest.h>

namespace {

// The test vectors of FIPS 180-2.
TEST(Sha256Hex, GivesTheStandardDigests) {
  EXPECT_EQ(net::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(net::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(net::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// The same vectors given in pieces; a stream starts afresh after its sum.
TEST(Sha256Stream, GivesTheStandardDigestsOfBytesInPieces) {
  net::Sha256Stream s;
  for (const char* piece : {"abcdbcdecdef", "", "defgefghfghighijhijkijkljklmklmnlmnomnopnopq"}) s.Add(piece);
  EXPECT_EQ(s.Hex(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(s.Hex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  s.Add("a");
  s.Add("bc");
  EXPECT_EQ(s.Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace

namespace {

std::string Hex(std::string_view h) { return net::HexBytes(h).value(); }

// The first two test vectors of RFC 8032 (section 7.1).
TEST(Ed25519, VerifiesTheStandardSignaturesAndRefusesAnyChange) {
  const struct {
    std::string secret, pub, message, signature;
  } vectors[] = {
      {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
       "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
      {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
       "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
  };
  for (const auto& v : vectors) {
    const std::string secret = Hex(v.secret), pub = Hex(v.pub), message = Hex(v.message), sig = Hex(v.signature);
    EXPECT_EQ(net::HexOf(net::Ed25519PublicKeyOf(secret)), v.pub);
    EXPECT_EQ(net::HexOf(net::Ed25519Sign(secret, message)), v.signature);
    EXPECT_TRUE(net::Ed25519Verify(pub, message, sig));
    std::string other = sig;
    other[10] ^= 1;
    EXPECT_FALSE(net::Ed25519Verify(pub, message, other));
    EXPECT_FALSE(net::Ed25519Verify(pub, message + "x", sig));
    EXPECT_FALSE(net::Ed25519Verify(pub, message, sig.substr(0, 63)));
    EXPECT_FALSE(net::Ed25519Verify(pub.substr(1), message, sig));
  }
}

TEST(HexBytes, ReadsEvenHexDigitsOnly) {
  EXPECT_EQ(net::HexBytes(" 0aFf\r\n"), std::string("\x0a\xff", 2));
  EXPECT_EQ(net::HexBytes(""), std::string());
  EXPECT_EQ(net::HexBytes("abc"), std::nullopt);
  EXPECT_EQ(net::HexBytes("zz"), std::nullopt);
  EXPECT_EQ(net::HexOf(std::string("\x00\x7f\x80", 3)), "007f80");
}

}  // namespace
