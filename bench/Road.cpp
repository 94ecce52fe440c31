#include "Road.hpp"

#include "Graph.hpp"
#include "Heap.hpp"
#include "Pieces.hpp"
#include "SetUp.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <chrono>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <sys/resource.h>

namespace bench {

char const* const stageNames[StageCount] = {
    "read_xml",
    "reading (treeBinder::create)",
    "build",
    "set-up sequence",
    "every generated piece",
    "graph data",
    "writing back (dump)",
    "releasing it all",
};

namespace {

namespace codegen = veltran::options_codegen;
using boost::property_tree::ptree;
using Clock = std::chrono::steady_clock;

// Reads the text where it lies: a string stream would copy it first, and
// free the copy inside the timed parse.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string const& text) {
        char* const begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// Discards what it is given, so that writing costs the library's work and
// the formatting, not a growing buffer; counts the bytes.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int overflow(int character) override {
        ++bytes;
        return character;
    }
    std::streamsize xsputn(char const*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
};

long minorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Times the stages of one pass in turn.
class StageClock {
public:
    explicit StageClock(Pass& pass) : pass(pass) {}

    template <class Action> void time(Stage stage, Action&& action) {
        long const faults = minorFaults();
        auto const start = Clock::now();
        action();
        pass.seconds[stage] = std::chrono::duration<double>(Clock::now() - start).count();
        pass.faults[stage] = minorFaults() - faults;
    }

private:
    Pass& pass;
};

} // namespace

Pass runRoad(std::string const& text) {
    Pass pass{};
    pass.pendingAtStart = pendingFastBinBytes();
    StageClock clock(pass);
    CountingBuffer discard;
    std::ostream out(&discard);

    // On the heap, so that the release stage can free them all as a
    // generator's end would; the trees have no move.
    auto document = std::make_unique<ptree>();
    clock.time(ReadXml, [&] {
        TextBuffer buffer(text);
        std::istream in(&buffer);
        boost::property_tree::read_xml(in, *document,
                                       boost::property_tree::xml_parser::trim_whitespace |
                                           boost::property_tree::xml_parser::no_comments);
    });
    auto& root = document->front().second;

    std::shared_ptr<codegen::io::OptionsDescription> schema;
    clock.time(Reading,
               [&] { schema = treeBinder::create<codegen::io::OptionsDescription>(root); });
    std::shared_ptr<codegen::OptionsDescription> model;
    clock.time(Build,
               [&] { model = codegen::factory::build<codegen::io::OptionsDescription>(*schema); });
    // The deprecations are asked between plugging and expansion, as the
    // example asks them; their few pieces count in the set-up.
    example::DeprecationPieces deprecations;
    codegen::FeatureContainer features;
    clock.time(SetUp, [&] {
        example::plug(*model);
        deprecations = example::writeDeprecations(*model);
        features = example::expand(*model);
    });
    clock.time(Pieces, [&] { example::writePieces(out, *model, deprecations); });
    std::size_t const beforeGraph = discard.bytes;
    clock.time(GraphData, [&] { example::writeGraph(out, *model); });
    pass.graphBytes = discard.bytes - beforeGraph;
    // Made from the call itself: assigning the returned tree would copy it
    // inside the timed stage.
    std::unique_ptr<ptree> written;
    clock.time(Dump, [&] { written.reset(new ptree(schema->dump())); });
    clock.time(Release, [&] {
        written.reset();
        features = codegen::FeatureContainer();
        model.reset();
        schema.reset();
        document.reset();
    });
    return pass;
}

double readingToGraph(Pass const& pass) {
    double seconds = 0;
    for (int stage = Reading; stage <= GraphData; ++stage) {
        seconds += pass.seconds[stage];
    }
    return seconds;
}

double total(Pass const& pass) {
    double seconds = 0;
    for (double const stage : pass.seconds) {
        seconds += stage;
    }
    return seconds;
}

} // namespace bench
