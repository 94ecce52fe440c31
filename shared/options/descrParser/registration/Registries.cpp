// The element registries and the list of collected stubs are single objects
// of the library, also for the generator's own instantiations of the reader.

#include "descrParser/io/Group.hpp"
#include "descrParser/io/Option.hpp"
#include "descrParser/registration/ActionClassStub.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/OptionCollectedFeaturesClassStub.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

namespace treeBinder::registration {

namespace codegen = veltran::options_codegen;

// Without this specialisation the primary template would answer with an empty set, and no member
// tag of a group would count as excluded.
template <>
std::set<std::string>
DictionaryWithExcludedKeys<std::string,
                           codegen::registration::GroupFeatureFamily>::listExcludedKeys() {
    // The tags come from the members' own name() functions, so a renamed tag is followed here, but
    // a newly added member has to be listed by hand.
    return {codegen::io::Group_base_dependency::name(), codegen::io::Group_base_deprecation::name(),
            codegen::io::Group_base_enum::name(),       codegen::io::Group_base_option::name(),
            codegen::io::Group_base_predicate::name(),  codegen::io::Group_base_storage::name()};
}

template <>
std::set<std::string>
DictionaryWithExcludedKeys<std::string,
                           codegen::registration::OptionFeatureFamily>::listExcludedKeys() {
    return {codegen::io::Option_base_messageOverload::name()};
}

} // namespace treeBinder::registration

// These definitions answer the `extern template` declarations in the headers, which keep other
// source files from instantiating the members, and with them the static map in instances(), on
// their own.
template class veltran::util::Dictionary<std::string,
                                         veltran::options_codegen::registration::PredicateFamily>;
template class veltran::util::Dictionary<std::string,
                                         veltran::options_codegen::registration::ActionFamily>;
template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::GroupFeatureFamily>;
template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::OptionFeatureFamily>;
// Collected stubs are in this list as well as in the option feature registry. A second stub of the
// same tag is ignored by the registry but still listed here.
template class veltran::options_codegen::registration::ListedInstance<
    veltran::options_codegen::registration::OptionCollectedFeaturesClassStub_base>;
