#pragma once

#include <iosfwd>

namespace veltran::options_codegen {
class Constraint;
class Deprecation;
class Group;
class PredicateDefinition;
class Transformation;
} // namespace veltran::options_codegen

namespace fuzz {

// Everything a generator may ask of a plugged feature of a group and of its
// parts (condition, actions, criteria, listed options). `elsewhere` is a
// group other than the feature's, for the texts of its conditions written
// for another group's code.
void askConstraint(std::ostream& out, veltran::options_codegen::Constraint const& constraint,
                   veltran::options_codegen::Group const* elsewhere);
void askTransformation(std::ostream& out,
                       veltran::options_codegen::Transformation const& transformation,
                       veltran::options_codegen::Group const* elsewhere);
void askDefinition(std::ostream& out,
                   veltran::options_codegen::PredicateDefinition const& definition,
                   veltran::options_codegen::Group const* elsewhere);

// What a generator may ask of a deprecation between plugging and expansion,
// the products of its expansion included.
void askDeprecation(std::ostream& out, veltran::options_codegen::Deprecation const& deprecation,
                    veltran::options_codegen::Group const* elsewhere);

} // namespace fuzz
