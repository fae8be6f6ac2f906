// Fuzz target: the save file's decoder (strict Base64, then DES-CBC with
// PKCS#7). Besides not crashing, decoding must be exact: anything accepted
// encodes back to the very same input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Crypto.h"
#include "engine/platform/Utf8.h"

namespace {
const std::string kKey = "61730948";
const std::string kIv = "\xa3\xf1\x09\x7c\x5e\x2d\x84\xb6";
void Check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace eng::crypto;

    if (auto raw = Base64Decode(text)) {
        Check(Base64Encode(*raw) == text);
        if (auto plain = DesCbcDecrypt(*raw, kKey, kIv)) {
            Check(DesCbcEncrypt(*plain, kKey, kIv) == *raw);
            // The save reader goes on to read the text as UTF-8.
            Check(eng::utf8::IsValid(eng::utf8::Sanitize(*plain)));
        }
    }
    // The raw bytes as a cipher text, and any bytes as plain text.
    if (auto plain = DesCbcDecrypt(text, kKey, kIv)) Check(DesCbcEncrypt(*plain, kKey, kIv) == text);
    const std::string enc = EncryptToBase64(text, kKey, kIv);
    auto back = DecryptFromBase64(enc, kKey, kIv);
    Check(back && *back == text);
    if (auto hex = HexDecode(text)) Check(HexEncode(*hex).size() == size);
    return 0;
}
