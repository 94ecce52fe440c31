/*
 * Renders a supported-values table as a C++ add_transformation statement and supplies the helpers
 * that restrictions and element builders also use. The constructor rejects empty rows and
 * criteria, so later loops dereference them without tests. setFeatures resolves the option and the
 * criteria in a group, and generateAdd depends on that having happened. Value texts are split by
 * splitCriteriaValues and quoted again by quotedBraceList on output.
 */
#include "descrParser/Supported.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/io/CriteriaValues.hpp"

#include <boost/algorithm/string/join.hpp>
#include <ostream>
#include <sstream>

namespace veltran::options_codegen {

namespace {

// Returns the entries unchanged or throws at the first empty one, naming its position counted from
// 1. `what` is the word for the entry in the message.
template <class T>
std::vector<std::shared_ptr<T>> checked(std::vector<std::shared_ptr<T>> const& entries,
                                        std::string const& what, std::string const& optionName) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index]) {
            throw IncompleteElementError("The supported-values table of option '" + optionName +
                                         "' lacks its " + what + " " + std::to_string(index + 1) +
                                         ".");
        }
    }
    return entries;
}

// One entry per list, in order, joined by ", ".
std::string joinedEntries(std::vector<std::string> const& entries) {
    return boost::algorithm::join(entries, ", ");
}

std::vector<std::string> entriesOf(std::vector<std::vector<std::string>> const& lists) {
    std::vector<std::string> entries;
    for (auto const& list : lists) {
        entries.push_back(quotedBraceList(list));
    }
    return entries;
}

} // namespace

// Writes as many entries as the row has lists, since a row does not know its table. generateAdd
// instead counts by the table's criteria.
std::ostream& Supported::Combination::emitValues(std::ostream& out) const {
    return out << "\n         ({" << joinedEntries(entriesOf(values)) << "})";
}

// Members are initialised in the order the class declares them, combinations before criteria, so
// an empty row is reported before an empty criterion.
Supported::Supported(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
                     std::string const& optionName,
                     std::vector<std::shared_ptr<Combination>> const& combinations)
    : Transformation("Supported-" + optionName), OptionTransformer(optionName),
      combinations(checked(combinations, "combination", optionName)),
      criteria(checked(criteria, "criterion", optionName)) {}

void Supported::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    OptionTransformer::setFeatures(group);
    for (auto const& criterion : criteria) {
        criterion->setFeatures(group);
    }
}

void Supported::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionTransformer::graphDependencies(out);
}

std::vector<CppHeader> Supported::dependencyRules(GenerationConfig const& config) const {
    if (!targetsCpp(config)) {
        return {};
    }
    return {supportedHeader()};
}

std::ostream& Supported::generateAdd(std::ostream& out, std::string const& prefix) const {
    // Throws for an unresolved option before any text is composed.
    auto const& resolved = resolvedOption();
    // Composed apart, so that a criterion that fails leaves `out` untouched.
    std::ostringstream statement;
    statement << prefix << "add_transformation\n        (selfContainedSupported ({";
    for (std::size_t index = 0; index < criteria.size(); ++index) {
        statement << (index == 0 ? "" : ", ");
        criteria[index]->generateCpp(statement, group, prefix);
    }
    statement << "}, &" << prefix << resolved.fullAttrPath(group, true) << ")";
    for (auto const& combination : combinations) {
        // With two criteria and the lists {a, b} and {c}, the row becomes ({{"a", "b"}, {"c"}}).
        // The loop is bounded by both counts, so it reads past neither the entries nor the row's
        // own lists.
        std::vector<std::string> entries(criteria.size());
        for (std::size_t index = 0; index < entries.size() && index < combination->values.size();
             ++index) {
            entries[index] = quotedBraceList(combination->values[index]);
        }
        statement << "\n         ({" << joinedEntries(entries) << "})";
    }
    // Closes the parenthesis opened after add_transformation, which has to stay open until the
    // last row is written.
    return out << statement.str() << ")";
}

bool Supported::supportsSml() const {
    return false;
}

// Tables and restrictions both take their header from here, so the two name the same path.
CppHeader supportedHeader() {
    return coreModule() / (boost::filesystem::path("supported") / "SelfContainedSupported.hpp");
}

std::string quotedBraceList(std::vector<std::string> const& values) {
    return "{" + joinQuoted(values) + "}";
}

std::vector<std::vector<std::string>>
splitCriteriaValues(std::vector<std::shared_ptr<io::CriteriaValues>> const& elements) {
    std::vector<std::vector<std::string>> lists;
    for (auto const& element : elements) {
        if (!element) {
            throw IncompleteElementError("Cannot build an empty 'criterionValues' child");
        }
        // An element without values still adds an empty list, because a list is matched to its
        // criterion by position. The elements "a,b", none and "c" give {a, b}, {} and {c};
        // dropping the middle one would move c to the second criterion.
        lists.push_back(element->values ? splitAtCommas(*element->values)
                                        : std::vector<std::string>{});
    }
    return lists;
}

// Rows with as many lists as criteria, or fewer, pass. For two criteria and a first row of three
// lists, the message says that combination 1 has 3 value lists, but the table has 2 criteria.
void refuseRowsWiderThanCriteria(Supported const& table, std::string const& tag) {
    for (std::size_t index = 0; index < table.combinations.size(); ++index) {
        auto const lists = table.combinations[index]->values.size();
        if (lists > table.criteria.size()) {
            throw IncompleteElementError("Element '" + tag + "' of option '" + table.optionName +
                                         "': combination " + std::to_string(index + 1) + " has " +
                                         std::to_string(lists) +
                                         " value lists, but the table has " +
                                         std::to_string(table.criteria.size()) + " criteria.");
        }
    }
}

} // namespace veltran::options_codegen
