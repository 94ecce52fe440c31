// Runs the example generator as a user would and compares its whole output
// with the reviewed files under examples/expected/.

#include "descrParser/io/AttributeReading.hpp"
#include "support/RunDirectory.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::string const sourceDir = DESCRPARSER_SOURCE_DIR;

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened records a
// failure without ending the test, and the function then returns an empty string.
std::string contentOf(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `status` is the exit code already taken out of the wait status.
struct Run {
    int status;
    std::string out;
    std::string err;
};

// A directory of this run's own for inputs and captured outputs; each test
// case runs in a process of its own.
std::string const& workDir() {
    // Made on the first call and shared by all later ones, so inputs and outputs of one process
    // land in the same place.
    static testSupport::RunDirectory const directory("generator");
    return directory.path();
}

// The arguments go into a shell command as they are, so callers put quotes around paths
// themselves. Each run overwrites the `out` and `err` of the one before, which is why both are
// read before returning.
Run runGenerator(std::string const& arguments) {
    auto const dir = workDir();
    std::string const command =
        "'" OPTIONS_EXAMPLE_GENERATOR "' " + arguments + " >'" + dir + "/out' 2>'" + dir + "/err'";
    int const status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit. A shell that cannot find the generator
    // also exits normally, with 127, and the status checks of the tests catch that.
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), contentOf(dir + "/out"), contentOf(dir + "/err")};
}

// Every call rewrites the same file and returns the same path. The temporary stream is closed at
// the end of its statement, so the text is on disk before the generator starts.
std::string writeInput(std::string const& xml) {
    std::string const path = workDir() + "/description.xml";
    std::ofstream(path) << xml;
    return path;
}

TEST(ExampleGenerator, PrintsTheGeneratedPiecesOfTheBundledDescription) {
    std::string const bundled = sourceDir + "/examples/descriptions/analyzer.xml";
    std::string const expected = contentOf(sourceDir + "/examples/expected/analyzer.out");
    // An empty argument string and the explicit path must give the same output, which pins the
    // bundled description as the default input.
    for (std::string const& arguments : {std::string(), "'" + bundled + "'"}) {
        SCOPED_TRACE("arguments: " + arguments);
        auto const run = runGenerator(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, expected);
    }
}

TEST(ExampleGenerator, PrintsTheDependencyGraphOnRequest) {
    auto const run = runGenerator("--dot");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, contentOf(sourceDir + "/examples/expected/analyzer.dot"));
}

TEST(ExampleGenerator, StopsWithOneLineAfterTheLibrarysReports) {
    // The reports name classes by classId, so the expected text is computed with the same function
    // instead of being spelled out.
    std::string const groupId = treeBinder::detail::classId("veltran::options_codegen::io::Group");
    std::string const rootId =
        treeBinder::detail::classId("veltran::options_codegen::io::OptionsDescription");
    struct Case {
        std::string xml;
        std::string err;
    };
    // Each input has one mistake, and `err` is the whole error output. In the second and third
    // cases a report of the library precedes the generator's closing line; the others consist of
    // that line alone.
    std::vector<Case> const cases{
        {R"(<options><group name="G" exportPrefix="g"><deprecation level="two" options="-a"/></group></options>)",
         "options-generator-example: bad lexical cast: source type value could not be interpreted "
         "as target\n"},
        {R"(<options><group name="G" exportPrefix="g"><requiredBy when="p"/></group></options>)",
         "Some data remain for class '" + groupId +
             "':\n\t- requiredBy\n"
             "options-generator-example: the description holds content the library does not read "
             "(reported above)\n"},
        {R"(<options><group name="G" exportPrefix="g"><dependency name="Nowhere"/></group></options>)",
         "Group 'G' cannot see 'Nowhere'.\noptions-generator-example: Instance not found\n"},
        {R"(<options><group name="G" exportPrefix="g"><option name="a"><requires/></option></group></options>)",
         "options-generator-example: Group 'G': Element 'requires' for option 'a' has no "
         "condition: it needs "
         "a 'when' attribute or a predicate child\n"},
        {R"(<options><group name="G" exportPrefix="g"><predicate id="p"/></group></options>)",
         "options-generator-example: Group 'G': Element 'predicate' with id 'p' has no condition: "
         "it needs a "
         "'when' attribute or a predicate child\n"},
    };
    for (auto const& [xml, err] : cases) {
        SCOPED_TRACE(xml);
        auto const run = runGenerator("'" + writeInput(xml) + "'");
        EXPECT_EQ(run.status, 1);
        // Nothing may reach standard output when a description is refused, not even pieces
        // generated before the error.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, err);
    }

    // The unread attribute shows up twice: by its name, and as `<xmlattr>`, the child node in
    // which Boost's property tree keeps an element's attributes.
    auto const path = writeInput(R"(<options version="1"/>)");
    auto const refusedRoot = runGenerator("'" + path + "'");
    EXPECT_EQ(refusedRoot.status, 1);
    EXPECT_EQ(refusedRoot.err, "Some attributes remain for class '" + rootId +
                                   "':\n\t- version\nSome data remain for class '" + rootId +
                                   "':\n\t- <xmlattr>\noptions-generator-example: " + path +
                                   ": the root element 'options' holds content the library "
                                   "does not read (reported above)\n");

    // `path` still names this input, since writeInput reuses its file. The `(1)` is the line at
    // which parsing stopped, the text having only one.
    auto const malformed = runGenerator("'" + writeInput("<options><group>") + "'");
    EXPECT_EQ(malformed.status, 1);
    EXPECT_EQ(malformed.err,
              "options-generator-example: " + path + "(1): unexpected end of data\n");
}

TEST(ExampleGenerator, RefusesUnknownArguments) {
    auto const run = runGenerator("--html");
    // Status 2 marks a wrong command line, apart from the 1 of a refused description.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "options-generator-example: unexpected argument '--html'\n"
                       "usage: options-generator-example [description.xml] [--dot]\n");
}

} // namespace
