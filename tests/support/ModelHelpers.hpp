#pragma once

#include "descrParser/Constraint.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Storage.hpp"
#include "descrParser/Transformation.hpp"

#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp> // lets test failures print optional fields
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testSupport {

// An option with the given name and type text (no type reference when
// absent), every other field empty or false.
std::shared_ptr<veltran::options_codegen::Option>
makeOption(std::string const& name, boost::optional<std::string> const& typeText = boost::none);

// A predicate definition of the given name and predicate, without messages.
std::shared_ptr<veltran::options_codegen::PredicateDefinition>
makeDefinition(std::string const& name,
               std::shared_ptr<veltran::options_codegen::Predicate> const& predicate);

// A reference to the predicate definition of the given name.
std::shared_ptr<veltran::options_codegen::Predicate> makeReference(std::string const& name);

// An enumeration without literals or comments.
std::shared_ptr<veltran::options_codegen::Enum> makeEnum(std::string const& name);

// What a test group holds besides its name; every list empty by default.
struct GroupParts {
    boost::optional<std::string> category;
    std::vector<std::shared_ptr<veltran::options_codegen::Enum>> enums;
    std::vector<std::shared_ptr<veltran::options_codegen::Option>> options;
    std::vector<std::shared_ptr<veltran::options_codegen::Deprecation>> deprecations;
    std::map<std::string, std::shared_ptr<veltran::options_codegen::Storage>> storages;
    std::vector<std::shared_ptr<veltran::options_codegen::PredicateDefinition>> predicates;
    std::vector<std::shared_ptr<veltran::options_codegen::Transformation>> transformations;
    std::vector<std::shared_ptr<veltran::options_codegen::Constraint>> constraints;
};

std::shared_ptr<veltran::options_codegen::Group> makeGroup(std::string const& name,
                                                           GroupParts const& parts = {});

} // namespace testSupport
