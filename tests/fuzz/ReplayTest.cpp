// Replays every input that ever broke the fuzz target through the same road,
// one process per input, under the sanitizers of the test build.

#include "Road.hpp"
#include "support/StderrCapture.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path const regressions =
    std::filesystem::path(DESCRPARSER_SOURCE_DIR) / "fuzz" / "regressions";

std::vector<std::string> keptInputs() {
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(regressions)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentOf(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KeptInput : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptInput, RunsTheRoadToASpecifiedEnd) {
    auto const text = contentOf(regressions / GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    testSupport::StderrCapture reports;
    fuzz::runRoad(text);
}

// Test names may hold letters, digits and underscores only.
std::string caseName(::testing::TestParamInfo<std::string> const& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInput, ::testing::ValuesIn(keptInputs()), caseName);

} // namespace
