#pragma once

#include "descrParser/Feature.hpp"
#include "descrParser/Predicate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testSupport {

// A predicate that records how its owner uses it.
class ProbePredicate : public veltran::options_codegen::Predicate {
public:
    explicit ProbePredicate(std::string displayText = "probe", std::string name = "Probe");

    bool isInternal() const override { return false; }
    void setFeatures(veltran::options_codegen::Group const* group) override;
    std::ostream& display(std::ostream& out) const override;
    std::string generateCpp(veltran::options_codegen::Group const*,
                            std::string const&) const override;
    std::string generateSml() const override;
    void graphDependencies(
        std::vector<std::shared_ptr<veltran::options_codegen::Feature const>>& out) const override;
    void addDependencyRules(std::vector<veltran::options_codegen::CppHeader>& headers,
                            veltran::options_codegen::GenerationConfig const&) const override;
    std::string const& className() const override { return name; }

    std::string displayText;
    std::string name;
    // Display fails its stream, as a broken conversion would.
    bool failDisplay = false;
    // Appended by addDependencyRules after the own header.
    std::vector<veltran::options_codegen::CppHeader> extraHeaders;
    // Appended by graphDependencies.
    std::shared_ptr<veltran::options_codegen::Feature const> dependency;
    std::vector<veltran::options_codegen::Group const*> pluggedInto;
};

} // namespace testSupport
