#pragma once

#include "descrParser/Predicate.hpp"

#include <functional>
#include <iosfwd>
#include <locale>
#include <memory>
#include <string>
#include <vector>

namespace testSupport {

// A generator's own predicate whose display does something to its stream
// besides writing its text.
class DisplayWith : public veltran::options_codegen::Predicate {
public:
    explicit DisplayWith(std::function<void(std::ostream&)> write);

    bool isInternal() const override { return false; }
    void setFeatures(veltran::options_codegen::Group const*) override {}
    std::ostream& display(std::ostream& out) const override;
    std::string generateCpp(veltran::options_codegen::Group const*,
                            std::string const&) const override;
    std::string generateSml() const override;
    void graphDependencies(
        std::vector<std::shared_ptr<veltran::options_codegen::Feature const>>&) const override {}
    std::string const& className() const override;

    std::function<void(std::ostream&)> write;
};

struct DisplayKind {
    std::string name;
    std::function<void(std::ostream&)> write;
};

// Displays that change their stream in every way a display may: format,
// locale of the stream and of its buffer, words, callbacks, tie, exception
// mask, failing and throwing.
std::vector<DisplayKind> const& displayKinds();

// The classic locale but for widening a blank to an underscore, so that a
// padded number shows which locale its stream's fill came from.
std::locale const& wideningLocale();

// What a conversion gave: "text: " and its text, or the exception it ended
// with.
std::string outcome(std::function<std::string()> const& convert);

// The outcome of appending the display text of `predicate` to a text; one
// that fails must leave that text as it was, or the outcome says so.
std::string appendedOutcome(veltran::options_codegen::Predicate const& predicate);

} // namespace testSupport
