#pragma once

#include <gtest/gtest.h>
#include <string>

namespace testSupport {

// Expects `call` to raise `Error` whose message is exactly `message`.
template <class Error, class Call> void expectError(Call const& call, std::string const& message) {
    try {
        call();
        ADD_FAILURE() << "nothing raised, expected: " << message;
    } catch (Error const& error) {
        EXPECT_EQ(error.what(), message);
    }
}

} // namespace testSupport
