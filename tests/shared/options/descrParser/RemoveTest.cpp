#include "descrParser/Remove.hpp"

#include "descrParser/Errors.hpp"
#include "support/ExpectError.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

TEST(Remove, CallTextDisplayHeaderAndGraphOfItsOption) {
    GroupParts parts;
    parts.options = {makeOption("out-file,o")};
    auto const group = makeGroup("RemoveTexts", parts);
    group->plugFeatures<Feature>();
    Remove remove("out-file,o");
    remove.setFeatures(group.get());

    EXPECT_EQ(remove.generateCpp(group.get(), ""), "remove (out_file_)");
    EXPECT_EQ(remove.generateCpp(group.get(), "d."), "remove (d.out_file_)");
    std::ostringstream display;
    remove.display(display) << "|";
    EXPECT_EQ(display.str(), "remove:transform:-out-file,o|");
    EXPECT_EQ(remove.dependencyRules(),
              std::vector<std::string>{"\"veltran/shared/options/constraint/Remove.hpp\""});
    std::vector<std::shared_ptr<Feature const>> dependencies;
    remove.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{parts.options[0]}));
}

TEST(Remove, AnOptionOutsideItsGroupIsReportedAndStopsTheCallText) {
    auto const group = makeGroup("RemoveMissing");
    Remove remove("gone");
    testSupport::StderrCapture capture;
    remove.setFeatures(group.get());

    EXPECT_EQ(capture.text(), "Feature 'gone' not found from 'RemoveMissing' (recurse = 0).\n");
    std::vector<std::shared_ptr<Feature const>> dependencies;
    remove.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));
    testSupport::expectError<UnresolvedReferenceError>(
        [&] { remove.generateCpp(group.get(), ""); },
        "Option 'gone' was not found from group 'RemoveMissing'.");
}

} // namespace
} // namespace veltran::options_codegen
