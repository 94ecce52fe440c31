// The action elements of a computation and the `function` members of its
// modifiers: their attributes, writing back, and the actions' stubs,
// registered while the library is loaded. The stubs' builders convert to the
// action base, hence the model headers.

#include "descrParser/Insert.hpp"
#include "descrParser/Remove.hpp"
#include "descrParser/Set.hpp"
#include "descrParser/factory/Computation.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/io/Insert.hpp"
#include "descrParser/io/Modifier.hpp"
#include "descrParser/io/Remove.hpp"
#include "descrParser/io/Set.hpp"

#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {

// Header path, line and class for the message about a missing attribute, which
// reportMissingAttribute prints as "export/include/descrParser/io/Modifier.hpp:18:Attribute
// 'Function::name' not found." The numbers are plain constants and do not follow when a
// declaration moves in its header.
constexpr AttributeSite functionSite{"export/include/descrParser/io/Modifier.hpp", 18, "Function"};
constexpr AttributeSite modifierSite{"export/include/descrParser/io/Modifier.hpp", 26, "Modifier"};
constexpr AttributeSite removeSite{"export/include/descrParser/io/Remove.hpp", 20, "Remove_base"};

// Boost's singleton holds one stub per action type, so repeated calls return the same object and
// the caller does not own it.
template <class T> registration::ActionClassStub_base const& stubOf() {
    return boost::serialization::singleton<registration::ActionClassStub<T>>::get_const_instance();
}

} // namespace

// Function

Function::Attributes::Attributes(std::string const& name, boost::optional<std::string> const& image)
    : name(name), image(image) {}

// Takes the values that createAttributes has gathered, so that a function element has its
// attributes from the moment it exists.
Function::Function(Attributes const& attributes) : name(attributes.name), image(attributes.image) {}

Function::Attributes Function::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(functionSite, "name");
    // Reading erases the attribute from the tree, which is why `node` is not const; what is left
    // afterwards can be reported as unknown. An absent image gives none.
    auto const image = reader.optional("image");
    return Attributes(name, image);
}

// Uses the names that createAttributes reads. A rename has to be made in both places, or a dumped
// element can no longer be read back.
void Function::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putOptionalAttribute("image", node, image);
}

boost::property_tree::ptree Function::dump() const {
    return treeBinder::dumpElement(*this);
}

// Modifier

Modifier::Attributes::Attributes(boost::optional<std::string> const& argument,
                                 boost::optional<std::string> const& function,
                                 std::string const& name, boost::optional<std::string> const& value)
    : argument(argument), function(function), name(name), value(value) {}

Modifier::Modifier(Attributes const& attributes)
    : argument(attributes.argument), function(attributes.function), name(attributes.name),
      value(attributes.value) {}

Modifier::Attributes Modifier::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const argument = reader.optional("argument");
    auto const function = reader.optional("function");
    auto const name = reader.required(modifierSite, "name");
    auto const value = reader.optional("value");
    // The arguments must keep the constructor's order: argument, function and value share one
    // type, so swapping two of them would still compile and mix up the values.
    return Attributes(argument, function, name, value);
}

void Modifier::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("argument", node, argument);
    putOptionalAttribute("function", node, function);
    // The one attribute createAttributes requires, hence written without the optional variant.
    putAttribute("name", node, name);
    putOptionalAttribute("value", node, value);
}

boost::property_tree::ptree Modifier::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // The child elements join the same tree after the attributes, reached through the accessors of
    // the class.
    treeBinder::dumpMembers(tree, *this, MemberAccessors{});
    return tree;
}

// The tag is the same word as the modifier's `function` attribute. The two do not clash, because
// attributes sit under a key of their own. The string is created on the first call, so it can also
// be used during static initialization.
std::string const& Modifier_function::name() {
    static std::string const tag = "function";
    return tag;
}

// Set, Insert

registration::ActionClassStub_base const& Set::getStub_impl() {
    // Needs no object, which lets the registration at the end of the file call it while the
    // library is loaded.
    return stubOf<Set>();
}

// For callers that hold an element: gives the same stub that getStub_impl gives without one.
registration::ActionClassStub_base const& Set::getStub() const {
    return getStub_impl();
}

registration::ActionClassStub_base const& Insert::getStub_impl() {
    return stubOf<Insert>();
}

registration::ActionClassStub_base const& Insert::getStub() const {
    return getStub_impl();
}

// Remove

Remove_base::Attributes::Attributes(std::string const& name) : name(name) {}

Remove_base::Remove_base(Attributes const& attributes) : name(attributes.name) {}

Remove_base::Attributes Remove_base::createAttributes(boost::property_tree::ptree& node) {
    // A single attribute needs no AttributeReader, which serves to remember where the attributes
    // are between several reads.
    return Attributes(getRequiredAttribute(removeSite, "name", node));
}

void Remove_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
}

// Writes the attributes alone, without the pass over child elements that Modifier::dump makes.
boost::property_tree::ptree Remove_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

registration::ActionClassStub_base const& Remove::getStub_impl() {
    // The stub is made for Remove itself, although its attributes are read and written by
    // Remove_base.
    return stubOf<Remove>();
}

registration::ActionClassStub_base const& Remove::getStub() const {
    return getStub_impl();
}

namespace {

// Every action tag is registered before the generator's first call.
[[maybe_unused]] bool const registered =
    (Insert::getStub_impl(), Remove::getStub_impl(), Set::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
