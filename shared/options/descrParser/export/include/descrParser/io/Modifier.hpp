#pragma once

#include "descrParser/io/ElementTraits.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// A `function` element of a `set` or `insert`: a function applied to the
// argument's value, with an optional comma-separated list of image names.
class Function {
public:
    struct Attributes {
        Attributes(std::string const& name, boost::optional<std::string> const& image);

        std::string name;
        boost::optional<std::string> image;
    };

    explicit Function(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    boost::optional<std::string> image;
};

struct Modifier_function;

// The data of a `set` or `insert` element: the option named, and either a
// value or an argument option with the functions applied to it. The
// `function` attribute and the `function` children are kept apart.
class Modifier {
public:
    struct Attributes {
        Attributes(boost::optional<std::string> const& argument,
                   boost::optional<std::string> const& function, std::string const& name,
                   boost::optional<std::string> const& value);

        boost::optional<std::string> argument;
        boost::optional<std::string> function;
        std::string name;
        boost::optional<std::string> value;
    };

    using MemberAccessors = treeBinder::MemberList<Modifier_function>;

    explicit Modifier(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> argument;
    boost::optional<std::string> function;
    std::string name;
    boost::optional<std::string> value;
    std::vector<std::shared_ptr<Function>> functions;
};

struct Modifier_function {
    static std::string const& name();
    static std::vector<std::shared_ptr<Function>>& get(Modifier& owner) { return owner.functions; }
    static std::vector<std::shared_ptr<Function>> const& get(Modifier const& owner) {
        return owner.functions;
    }
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Function> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Function";
};

} // namespace treeBinder
