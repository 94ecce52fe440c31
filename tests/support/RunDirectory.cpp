/*
 * Creates a uniquely named directory on construction and deletes it on destruction.
 */
#include "support/RunDirectory.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace testSupport {

RunDirectory::RunDirectory(std::string const& prefix) {
    std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp needs a writable, null-terminated string, since it replaces the six X characters in
    // place.
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        throw std::runtime_error("Cannot make a directory from '" + pattern +
                                 "': " + std::strerror(errno));
    }
    directory = buffer.data();
}

RunDirectory::~RunDirectory() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

} // namespace testSupport
