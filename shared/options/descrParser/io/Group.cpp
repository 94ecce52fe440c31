/*
 * Converts a group element and several of the elements nested in it between property tree nodes
 * and schema objects. When reading, createAttributes moves the attributes out of the node into an
 * Attributes value, the constructor copies the fields from it, and the generic reader then fills
 * the child lists. When writing, dumpAttributes appends the attributes in a fixed order and dump
 * adds the children after them. The name() functions supply the child tags shared by both
 * directions. A missing required attribute is warned about and read as an empty value, so one
 * incomplete element does not stop the reading.
 */
#include "descrParser/io/Group.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {

// Holds the path the sites below have in common; it is undefined right after them so that the
// macro does not reach the rest of the code.
#define GROUP_HEADER "shared/options/descrParser/export/include/descrParser/io/Group.hpp"
// The numbers are the header lines quoted in the warnings. They are constants, so a shift of the
// declarations in the header has to be repeated here.
constexpr AttributeSite valueMappingSite{GROUP_HEADER, 29, "ValueMapping"};
constexpr AttributeSite deprecationSite{GROUP_HEADER, 39, "Deprecation"};
constexpr AttributeSite literalSite{GROUP_HEADER, 48, "Literal"};
constexpr AttributeSite enumSite{GROUP_HEADER, 58, "Enum"};
constexpr AttributeSite storageSite{GROUP_HEADER, 62, "Storage"};
constexpr AttributeSite dependencySite{GROUP_HEADER, 66, "Dependency"};
constexpr AttributeSite groupBaseSite{GROUP_HEADER, 84, "Group_base"};
#undef GROUP_HEADER

} // namespace

// ValueMapping

ValueMapping::Attributes::Attributes(std::string const& oldValue, std::string const& newValue)
    : oldValue(oldValue), newValue(newValue) {}

ValueMapping::ValueMapping(Attributes const& attributes)
    : oldValue(attributes.oldValue), newValue(attributes.newValue) {}

ValueMapping::Attributes ValueMapping::createAttributes(boost::property_tree::ptree& node) {
    // One reader serves both names, so the "<xmlattr>" child is looked up once. With old="a" and
    // new="b" only, the size is 2 when `old` is read and 1 when `new` is read; that second read
    // removes the child, and the reader drops its pointer.
    treeBinder::detail::AttributeReader reader(node);
    auto const oldValue = reader.required(valueMappingSite, "old");
    auto const newValue = reader.required(valueMappingSite, "new");
    return Attributes(oldValue, newValue);
}

void ValueMapping::dumpAttributes(boost::property_tree::ptree& node) const {
    // putAttribute appends without searching for an existing entry, so dumping twice into the same
    // node would give each attribute twice.
    putAttribute("old", node, oldValue);
    putAttribute("new", node, newValue);
}

boost::property_tree::ptree ValueMapping::dump() const {
    // The returned tree is the element's content without its tag, which the parent's writer adds.
    return treeBinder::dumpElement(*this);
}

// Deprecation

Deprecation::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                    boost::optional<std::string> const& abandoned,
                                    boost::optional<std::string> const& defaultValue,
                                    unsigned short level, std::string const& options,
                                    boost::optional<std::string> const& substitute)
    : condition(condition), abandoned(abandoned), defaultValue(defaultValue), level(level),
      options(options), substitute(substitute) {}

Deprecation::Deprecation(Attributes const& attributes)
    : WithPredicate(attributes.condition), abandoned(attributes.abandoned),
      defaultValue(attributes.defaultValue), level(attributes.level), options(attributes.options),
      substitute(attributes.substitute) {}

Deprecation::Attributes Deprecation::createAttributes(boost::property_tree::ptree& node) {
    // The condition is read before the reader exists, since reading may remove the "<xmlattr>"
    // child to which the reader would already point.
    auto const condition = WithPredicate_base::createAttributes(node);
    treeBinder::detail::AttributeReader reader(node);
    // An absent attribute stays unset and is left out again on writing.
    auto const abandoned = reader.optional("abandoned");
    auto const defaultValue = reader.optional("default");
    // A missing level is warned about and read as 0. Text that does not convert is not replaced:
    // "70000" exceeds the 65535 of a 16-bit unsigned short, and boost::bad_lexical_cast leaves
    // this function.
    auto const level = reader.required<unsigned short>(deprecationSite, "level");
    auto const options = reader.required(deprecationSite, "options");
    auto const substitute = reader.optional("substitute");
    return Attributes(condition, abandoned, defaultValue, level, options, substitute);
}

void Deprecation::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    putOptionalAttribute("abandoned", node, abandoned);
    putOptionalAttribute("default", node, defaultValue);
    // Written unconditionally, so a level that was missing on input comes back as "0".
    putAttribute("level", node, level);
    putAttribute("options", node, options);
    putOptionalAttribute("substitute", node, substitute);
}

boost::property_tree::ptree Deprecation::dump() const {
    return treeBinder::dumpElement(*this);
}

// Returns a reference to a string built once, so comparing or writing many children does not build
// the tag each time.
std::string const& Deprecation_mapping::name() {
    static std::string const tag = "mapping";
    return tag;
}

// Literal

Literal::Attributes::Attributes(std::string const& value,
                                boost::optional<std::string> const& codeLiteral,
                                boost::optional<bool> const& unofficial)
    : value(value), codeLiteral(codeLiteral), unofficial(unofficial) {}

Literal::Literal(Attributes const& attributes)
    : value(attributes.value), codeLiteral(attributes.codeLiteral),
      unofficial(attributes.unofficial) {}

Literal::Attributes Literal::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    // Without a value the literal is still created, with empty text, after the warning.
    auto const value = reader.required(literalSite, "value");
    auto const codeLiteral = reader.optional("codeLiteral");
    // Unset and false differ: only the latter is written back, as "false".
    auto const unofficial = reader.optional<bool>("unofficial");
    return Attributes(value, codeLiteral, unofficial);
}

void Literal::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("value", node, value);
    putOptionalAttribute("codeLiteral", node, codeLiteral);
    putOptionalAttribute("unofficial", node, unofficial);
}

boost::property_tree::ptree Literal::dump() const {
    // Children follow the attributes in the order given by the class's ElementTraits.
    return treeBinder::dumpElement(*this);
}

std::string const& Literal_alternativeString::name() {
    static std::string const tag = "alternativeString";
    return tag;
}

std::string const& Literal_comment::name() {
    static std::string const tag = "comment";
    return tag;
}

// Enum

Enum::Attributes::Attributes(std::string const& name, boost::optional<bool> const& caseSensitive,
                             boost::optional<std::string> const& codegenLiteralPrefix)
    : name(name), caseSensitive(caseSensitive), codegenLiteralPrefix(codegenLiteralPrefix) {}

Enum::Enum(Attributes const& attributes)
    : name(attributes.name), caseSensitive(attributes.caseSensitive),
      codegenLiteralPrefix(attributes.codegenLiteralPrefix) {}

Enum::Attributes Enum::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    // Read in the same sequence as dumpAttributes writes, though reading goes by name and accepts
    // the attributes in any order.
    auto const name = reader.required(enumSite, "name");
    auto const caseSensitive = reader.optional<bool>("caseSensitive");
    auto const codegenLiteralPrefix = reader.optional("codegenLiteralPrefix");
    return Attributes(name, caseSensitive, codegenLiteralPrefix);
}

void Enum::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putOptionalAttribute("caseSensitive", node, caseSensitive);
    putOptionalAttribute("codegenLiteralPrefix", node, codegenLiteralPrefix);
}

boost::property_tree::ptree Enum::dump() const {
    return treeBinder::dumpElement(*this);
}

// Literals and comments go to separate lists. The order within each tag survives, but not the way
// they were mixed: literal, comment, literal is written back with the two literals together.
std::string const& Enum_literal::name() {
    static std::string const tag = "literal";
    return tag;
}

std::string const& Enum_comment::name() {
    static std::string const tag = "comment";
    return tag;
}

// Storage

Storage::Attributes::Attributes(std::string const& name) : name(name) {}

Storage::Storage(Attributes const& attributes) : name(attributes.name) {}

Storage::Attributes Storage::createAttributes(boost::property_tree::ptree& node) {
    // The temporary reader lasts for this one attribute, the only one the element declares;
    // anything else on the node remains and is reported by the generic reader.
    return Attributes(getRequiredAttribute(storageSite, "name", node));
}

void Storage::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
}

boost::property_tree::ptree Storage::dump() const {
    return treeBinder::dumpElement(*this);
}

// Dependency

Dependency::Attributes::Attributes(std::string const& name) : name(name) {}

Dependency::Dependency(Attributes const& attributes) : name(attributes.name) {}

Dependency::Attributes Dependency::createAttributes(boost::property_tree::ptree& node) {
    // A dependency lacking its name yields an object with an empty name rather than an error.
    return Attributes(getRequiredAttribute(dependencySite, "name", node));
}

void Dependency::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
}

boost::property_tree::ptree Dependency::dump() const {
    return treeBinder::dumpElement(*this);
}

// Group_base

Group_base::Attributes::Attributes(std::string const& name,
                                   boost::optional<std::string> const& category,
                                   std::string const& exportPrefix,
                                   boost::optional<std::string> const& helpTitle,
                                   boost::optional<bool> const& shouldDisplayHelp)
    : name(name), category(category), exportPrefix(exportPrefix), helpTitle(helpTitle),
      shouldDisplayHelp(shouldDisplayHelp) {}

Group_base::Group_base(Attributes const& attributes)
    : name(attributes.name), category(attributes.category), exportPrefix(attributes.exportPrefix),
      helpTitle(attributes.helpTitle), shouldDisplayHelp(attributes.shouldDisplayHelp) {}

Group_base::Attributes Group_base::createAttributes(boost::property_tree::ptree& node) {
    // No base class reads attributes here, so the reader can be made at once.
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(groupBaseSite, "name");
    auto const category = reader.optional("category");
    // Required like `name`, so its absence is warned about separately, and both warnings can
    // appear for one element.
    auto const exportPrefix = reader.required(groupBaseSite, "exportPrefix");
    auto const helpTitle = reader.optional("helpTitle");
    auto const shouldDisplayHelp = reader.optional<bool>("shouldDisplayHelp");
    return Attributes(name, category, exportPrefix, helpTitle, shouldDisplayHelp);
}

void Group_base::dumpAttributes(boost::property_tree::ptree& node) const {
    // The order of these calls is the order in the output. A group with just the two required
    // attributes gives `name` and then `exportPrefix`, with nothing in between for the unset
    // category.
    putAttribute("name", node, name);
    putOptionalAttribute("category", node, category);
    putAttribute("exportPrefix", node, exportPrefix);
    putOptionalAttribute("helpTitle", node, helpTitle);
    putOptionalAttribute("shouldDisplayHelp", node, shouldDisplayHelp);
}

boost::property_tree::ptree Group_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // Only the member lists are written here; unlike dumpElement, this does not go through the
    // polymorphic families.
    treeBinder::dumpMembers(tree, *this, MemberAccessors{});
    return tree;
}

// Tags are matched exactly, upper and lower case included; a child with another spelling is not
// picked up by createMember and stays in the node.
std::string const& Group_base_dependency::name() {
    static std::string const tag = "dependency";
    return tag;
}

std::string const& Group_base_deprecation::name() {
    static std::string const tag = "deprecation";
    return tag;
}

std::string const& Group_base_enum::name() {
    static std::string const tag = "enum";
    return tag;
}

std::string const& Group_base_option::name() {
    static std::string const tag = "option";
    return tag;
}

std::string const& Group_base_predicate::name() {
    static std::string const tag = "predicate";
    return tag;
}

std::string const& Group_base_storage::name() {
    static std::string const tag = "storage";
    return tag;
}

} // namespace veltran::options_codegen::io
