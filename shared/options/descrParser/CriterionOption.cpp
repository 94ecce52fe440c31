#include "descrParser/CriterionOption.hpp"

#include "descrParser/Option.hpp"
#include "descrParser/io/CriterionOption.hpp"

#include <boost/bimap.hpp>
#include <boost/lexical_cast.hpp>
#include <istream>
#include <ostream>

namespace veltran::options_codegen {

namespace {

using KindTexts = boost::bimap<CriterionOption::PresentationKind, std::string>;

KindTexts const& kindTexts() {
    static KindTexts const texts = [] {
        KindTexts table;
        table.insert({CriterionOption::PresentationKind::MessageOverload, "message-overload"});
        table.insert({CriterionOption::PresentationKind::Present, "present"});
        return table;
    }();
    return texts;
}

// The table is one of the constants the library builds while it is loaded.
[[maybe_unused]] bool const kindTextsBuilt = (kindTexts(), true);

} // namespace

CriterionOption::CriterionOption(PresentationKind kind, std::string const& optionName)
    : OptionObserver(optionName), kind(kind) {}

std::string CriterionOption::formatValuesForSml(std::vector<std::string> const&) const {
    return "";
}

std::ostream& CriterionOption::generateCpp(std::ostream& out, Group const* group,
                                           std::string const& prefix) const {
    auto const path = resolvedOption().fullAttrPath(group, true);
    return out << "{\"" << kind << "\", " << prefix << path << "}";
}

std::ostream& operator<<(std::ostream& out, CriterionOption::PresentationKind kind) {
    return out << kindTexts().left.at(kind);
}

// A failed extraction leaves the word empty, which no kind has: an empty text
// and one that begins with a blank are unknown kinds alike.
std::istream& operator>>(std::istream& in, CriterionOption::PresentationKind& kind) {
    std::string word;
    in >> word;
    kind = kindTexts().right.at(word);
    return in;
}

namespace factory {

template <>
std::shared_ptr<CriterionOption> build<io::CriterionOption>(io::CriterionOption const& node) {
    auto const kind = node.kind ? boost::lexical_cast<CriterionOption::PresentationKind>(*node.kind)
                                : CriterionOption::PresentationKind::Present;
    return std::make_shared<CriterionOption>(kind, node.option);
}

} // namespace factory
} // namespace veltran::options_codegen
