#pragma once

#include "descrParser/Predicate.hpp"

#include <string>

namespace fuzz {

namespace codegen = veltran::options_codegen;

// The predicate class of a generator of its own, read from the element
// "roadDisplay" wherever a condition may stand, alone or as an operand. Its
// display writes its text and then does to its stream what the input's
// `kind` chooses: changes the format or the locale of the stream or of its
// buffer, keeps words, ties it, registers callbacks that write, make the
// stream bad, throw, point it at another buffer or copy a format back onto
// it when it ends, pads under a locale that widens a blank, arms
// exceptions, or fails it.
class RoadDisplay : public codegen::Predicate {
public:
    RoadDisplay(unsigned kind, std::string text);

    bool isInternal() const override { return false; }
    void setFeatures(codegen::Group const*) override {}
    std::ostream& display(std::ostream& out) const override;
    std::string generateCpp(codegen::Group const*, std::string const& prefix) const override;
    std::string generateSml() const override;
    void graphDependencies(std::vector<std::shared_ptr<codegen::Feature const>>&) const override {}
    std::string const& className() const override;

    unsigned const kind;
    std::string const text;
};

// Registers the element's stub, before any description is read.
void registerRoadDisplay();

} // namespace fuzz
