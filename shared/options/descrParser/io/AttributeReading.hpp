#pragma once

#include "descrParser/io/LexicalCastBool.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace treeBinder::detail {

// Required attribute: its text, consumed from the node. AttributeNotFound
// reaches the caller. Kinds: std::string, and unsigned short (read as
// boost::lexical_cast reads it under the global locale of the moment, see
// readUnsignedShort; boost::bad_lexical_cast leaves the attribute in place).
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

// The attributes of one element as a createAttributes reads them, one after
// the other, with the readers above: the element's "<xmlattr>" child is
// looked up once, and again only once an attribute read has emptied and
// removed it, instead of once per name the class declares, most of which an
// element leaves out. Made after the base classes have read theirs; nothing
// else may change the node while it is in use.
class AttributeReader {
public:
    explicit AttributeReader(boost::property_tree::ptree& node);

    template <class Value = std::string> boost::optional<Value> optional(std::string const& name);
    template <class Value = std::string>
    Value required(AttributeSite const& site, std::string const& name) {
        if (!has(name)) {
            reportMissingAttribute(site, name);
            return Value{};
        }
        return consume([&] { return getAttribute<Value>(name, node); });
    }

private:
    bool has(std::string const& name);
    // Reads a present attribute with `read`; when it was the last one, the
    // binding library has removed the "<xmlattr>" child with it, and the
    // node is looked up again should another attribute be asked for.
    template <class Read> auto consume(Read const& read) {
        bool const last = attributes->size() == 1;
        auto value = read();
        if (last) {
            attributes = nullptr;
            removed = true;
        }
        return value;
    }
    static boost::property_tree::ptree* lookUp(boost::property_tree::ptree& node);

    boost::property_tree::ptree& node;
    // The "<xmlattr>" child, or null.
    boost::property_tree::ptree* attributes;
    // The child looked up was removed with its last attribute.
    bool removed = false;
};

template <>
boost::optional<std::string> AttributeReader::optional<std::string>(std::string const& name);
template <> boost::optional<bool> AttributeReader::optional<bool>(std::string const& name);

// A required attribute as createAttributes reads it: a missing one is warned
// about and read as the empty value, and reading goes on.
template <class Value = std::string>
Value getRequiredAttribute(AttributeSite const& site, std::string const& name,
                           boost::property_tree::ptree& node) {
    return AttributeReader(node).required<Value>(site, name);
}

// The text naming an element class in the remaining-content reports.
std::string classId(char const* qualifiedName);

// Lists the attributes left on the node, if any.
void reportRemainingAttributes(std::string const& classId, boost::property_tree::ptree& node);

// Lists the children left in the node, if any.
void reportRemainingData(std::string const& classId, boost::property_tree::ptree& node);

} // namespace treeBinder::detail
