#pragma once

#include "descrParser/OptionObserver.hpp"
#include "descrParser/factory/Build.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Group;

namespace io {
class CriterionOption;
} // namespace io

// One criterion of a supported-values table: an option whose values select
// the table's rows, and how generated code presents it. The option is looked
// up in the group and the groups it sees, as an observer looks it up.
class CriterionOption : public OptionObserver {
public:
    // Each kind has one text (see operator<< and operator>>).
    enum class PresentationKind { MessageOverload = 0, Present = 1 };

    CriterionOption(PresentationKind kind, std::string const& optionName);
    virtual ~CriterionOption() = default;

    // None for a criterion: always "".
    virtual std::string formatValuesForSml(std::vector<std::string> const& values) const;

    // The initializer of the criterion in generated code: the kind's text and
    // the option's path for code of `group`, `prefix` before the path. Throws
    // UnresolvedReferenceError, writing nothing, while the option is not
    // resolved.
    std::ostream& generateCpp(std::ostream& out, Group const* group,
                              std::string const& prefix) const;

    PresentationKind kind;
};

// The kind's text, "message-overload" or "present"; std::out_of_range
// ("bimap<>: invalid key") for a value without a text.
std::ostream& operator<<(std::ostream& out, CriterionOption::PresentationKind kind);
// Reads one word and stores the kind whose text it is, compared exactly;
// std::out_of_range ("bimap<>: invalid key") for any other word.
std::istream& operator>>(std::istream& in, CriterionOption::PresentationKind& kind);

namespace factory {

template <> struct BusinessClass<io::CriterionOption> { using type = CriterionOption; };

// The kind is "present" when the element gives none. A kind text other than
// exactly one of the two raises std::out_of_range ("bimap<>: invalid key") or,
// when a known text is followed by anything, boost::bad_lexical_cast.
template <>
std::shared_ptr<CriterionOption> build<io::CriterionOption>(io::CriterionOption const& node);

} // namespace factory
} // namespace veltran::options_codegen
