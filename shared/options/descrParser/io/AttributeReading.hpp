#pragma once

#include "descrParser/io/LexicalCastBool.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace treeBinder::detail {

// Required attribute: its text, consumed from the node. AttributeNotFound
// reaches the caller. Kinds: std::string, and unsigned short (converted by
// boost::lexical_cast; boost::bad_lexical_cast leaves the attribute in place).
template <class Value = std::string>
Value getAttribute(std::string const& name, boost::property_tree::ptree& node);
template <>
std::string getAttribute<std::string>(std::string const& name, boost::property_tree::ptree& node);
template <>
unsigned short getAttribute<unsigned short>(std::string const& name,
                                            boost::property_tree::ptree& node);

// Optional attribute: empty when absent, never raises AttributeNotFound.
// Kinds: std::string, and bool (by the library's boolean text rule).
template <class Value = std::string>
boost::optional<Value> getOptionalAttribute(std::string const& name,
                                            boost::property_tree::ptree& node);
template <>
boost::optional<std::string> getOptionalAttribute<std::string>(std::string const& name,
                                                               boost::property_tree::ptree& node);
template <>
boost::optional<bool> getOptionalAttribute<bool>(std::string const& name,
                                                 boost::property_tree::ptree& node);

// Whether the node carries the attribute.
bool hasAttribute(std::string const& name, boost::property_tree::ptree const& node);
// Whether the node carries any attribute.
bool hasAttributes(boost::property_tree::ptree const& node);

// Where a class declares its attributes, as its missing-attribute warning
// names it: the declaring header's path, the line and the class text.
struct AttributeSite {
    char const* headerPath;
    unsigned line;
    char const* className;
};

// Writes the warning line of an attribute that `site` requires and the
// element lacks.
void reportMissingAttribute(AttributeSite const& site, std::string const& name);

// A required attribute as createAttributes reads it: a missing one is warned
// about and read as the empty value, and reading goes on.
template <class Value = std::string>
Value getRequiredAttribute(AttributeSite const& site, std::string const& name,
                           boost::property_tree::ptree& node) {
    if (!hasAttribute(name, node)) {
        reportMissingAttribute(site, name);
        return Value{};
    }
    return getAttribute<Value>(name, node);
}

// The text naming an element class in the remaining-content reports.
std::string classId(char const* qualifiedName);

// Lists the attributes left on the node, if any.
void reportRemainingAttributes(std::string const& classId, boost::property_tree::ptree& node);

// Lists the children left in the node, if any.
void reportRemainingData(std::string const& classId, boost::property_tree::ptree& node);

} // namespace treeBinder::detail
