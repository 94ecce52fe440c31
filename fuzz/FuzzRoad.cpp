// libFuzzer target over the whole road, from the bytes of a description to
// every generated text and the writing back (see Road.hpp).

#include "Road.hpp"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// The library's reports go to standard error; millions of them would only
// slow the fuzzer down.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int character) override { return character; }
    std::streamsize xsputn(char const*, std::streamsize count) override { return count; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static NullBuffer discard;
    std::cerr.rdbuf(&discard);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    fuzz::runRoad(std::string(reinterpret_cast<char const*>(data), size));
    return 0;
}
