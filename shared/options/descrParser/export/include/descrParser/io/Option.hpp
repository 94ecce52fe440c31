/*
 * Models one option as a set of mostly optional attributes, a list of message overloads and a list
 * of features. `createAttributes` reads the attributes from a node and the constructor takes them,
 * while both lists have to be filled afterwards. The data class knows nothing of the features,
 * which are added by the derived Option. The traits bring the parts together again for the tree
 * binder, with the overloads as members and the features as a family.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/MessageOverload.hpp"
#include "descrParser/registration/OptionCollectedFeaturesClassStub.hpp"
#include "descrParser/registration/OptionFeature.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// Needed before Option_base, which names the accessor in its member list, while the accessor's
// `get` bodies need the complete Option_base.
struct Option_base_messageOverload;

// The data of an `option` element.
class Option_base {
public:
    struct Attributes {
        // Arguments are matched by position alone. The five flags in the middle share one type, as
        // do the six optional strings at the end, so two swapped neighbours compile and end up in
        // each other's fields. A new attribute has to be added here, in the fields of `Attributes`
        // and in those of Option_base.
        Attributes(std::string const& name, boost::optional<std::string> const& category,
                   boost::optional<std::string> const& type,
                   boost::optional<bool> const& calledProgName,
                   boost::optional<bool> const& extraFlag, boost::optional<bool> const& hidden,
                   boost::optional<bool> const& internal,
                   boost::optional<bool> const& internalDebugForbidMasterAccess,
                   boost::optional<std::string> const& defaultValue,
                   boost::optional<std::string> const& multiOccurrencePolicy,
                   boost::optional<std::string> const& stopAfterChecking,
                   boost::optional<std::string> const& storage,
                   boost::optional<std::string> const& synonyms,
                   boost::optional<std::string> const& tor);

        std::string name;
        boost::optional<std::string> category;
        boost::optional<std::string> type;
        boost::optional<bool> calledProgName;
        boost::optional<bool> extraFlag;
        boost::optional<bool> hidden;
        boost::optional<bool> internal;
        boost::optional<bool> internalDebugForbidMasterAccess;
        boost::optional<std::string> defaultValue;
        boost::optional<std::string> multiOccurrencePolicy;
        boost::optional<std::string> stopAfterChecking;
        boost::optional<std::string> storage;
        boost::optional<std::string> synonyms;
        boost::optional<std::string> tor;
    };

    using MemberAccessors = treeBinder::MemberList<Option_base_messageOverload>;

    explicit Option_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    // The attributes and message overloads, without the option features.
    boost::property_tree::ptree dump() const;

    std::string name;
    boost::optional<std::string> category;
    boost::optional<std::string> type;
    // In this flag and the four after it, absent is kept apart from false. An optional that holds
    // false still counts as true in a condition, so code must dereference it or supply a default.
    boost::optional<bool> calledProgName;
    boost::optional<bool> extraFlag;
    boost::optional<bool> hidden;
    boost::optional<bool> internal;
    boost::optional<bool> internalDebugForbidMasterAccess;
    boost::optional<std::string> defaultValue;
    boost::optional<std::string> multiOccurrencePolicy;
    boost::optional<std::string> stopAfterChecking;
    boost::optional<std::string> storage;
    boost::optional<std::string> synonyms;
    boost::optional<std::string> tor;
    // Copies of an option share these overload objects, although each copy has its own vector.
    std::vector<std::shared_ptr<MessageOverload>> messageOverloads;
};

struct Option_base_messageOverload {
    static std::string const& name();
    static std::vector<std::shared_ptr<MessageOverload>>& get(Option_base& owner) {
        return owner.messageOverloads;
    }
    static std::vector<std::shared_ptr<MessageOverload>> const& get(Option_base const& owner) {
        return owner.messageOverloads;
    }
};

// An `option` element: its data and its features, in document order.
class Option : public Option_base {
public:
    using Option_base::Option_base;

    // Features are stored apart from the message overloads, so how the two were interleaved in the
    // document is not recorded.
    std::vector<std::shared_ptr<registration::OptionFeature>> derivedChildren;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Option> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Option";
    using Families = FamilyList<veltran::options_codegen::registration::OptionFeatureFamily>;
    using Members = veltran::options_codegen::io::Option_base::MemberAccessors;
    // Puts the features after the message overloads, the same choice as for Group and its
    // features.
    static constexpr bool familiesAfterMembers = true;
};

} // namespace treeBinder
