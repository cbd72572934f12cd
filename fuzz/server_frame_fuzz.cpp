// What a backend server reads from a game's line: any bytes are refused with a status or taken as a frame
// with a kind; a taken frame's call, answer, pushed event and operator answer read without a fault or an
// exception, and the frame encodes back to bytes that read as the same frame.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/backend/net/Protocol.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "server_frame: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace backend::wire;
    const Decoded decoded = decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.accepted()) {
        if (decoded.status != "400" && decoded.status != "505") fail("refused with an unknown status");
        return 0;
    }
    if (!decoded.frame.is_object() || !decoded.frame["kind"].is_string()) fail("taken without a kind");
    // A member of the wrong type or out of range reads as its fallback: no exception, no undefined
    // conversion.
    (void)request_of(decoded.frame);
    (void)reply_of(decoded.frame);
    (void)pushed_of(decoded.frame);
    (void)operator_answer_of(decoded.frame);
    const Bytes again = encode(decoded.frame);
    const Decoded back = decode(std::string_view(reinterpret_cast<const char*>(again.data()), again.size()));
    // Compared as bytes: a NaN inside is the same frame though it equals nothing.
    if (!back.accepted() || encode(back.frame) != again) fail("a taken frame does not read back the same");
    return 0;
}
