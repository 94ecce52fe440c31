#include "Pieces.hpp"

#include "descrParser/Constraint.hpp"
#include "descrParser/CppModule.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Literal.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/Type.hpp"

#include <boost/algorithm/string/join.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace example {

namespace {

using namespace veltran::options_codegen;

GenerationConfig const cpp{generation::Cpp};
GenerationConfig const sml{generation::Sml};

// Where generated headers go, for the header stems.
std::string const headerRoot = "generated";

std::string listOrNone(std::vector<std::string> const& items) {
    return items.empty() ? "(none)" : boost::algorithm::join(items, " ");
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// One include text a line, after `indent`.
void writeHeaders(std::ostream& out, std::string const& indent,
                  std::vector<CppHeader> const& headers) {
    out << indent << "headers:" << (headers.empty() ? " (none)" : "") << "\n";
    for (auto const& header : headers) {
        out << indent << "  " << header.expand() << "\n";
    }
}

// A text that may span lines, each line written after `indent`.
void writeBlock(std::ostream& out, std::string const& indent, std::string const& text) {
    std::string::size_type begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        out << indent;
        out.write(text.data() + begin, static_cast<std::streamsize>(end - begin)) << '\n';
        begin = end + 1;
    }
}

void writeOption(std::ostream& out, Option const& option) {
    using generation::cppStub;
    using generation::smlStub;
    auto const& type = option.resolvedType();
    auto const& typeSml = smlStub(type);
    auto const optKind = typeSml.optKind(type, type.data<generation::Sml>());
    auto const& paramKind = typeSml.paramKind(type, type.data<generation::Sml>());

    out << "    option " << option.name << "\n"
        << "      attributes: " << GenerationConfig::descriptionAttributeName(option)
        << " (description), " << GenerationConfig::factoryAttributeName(option) << " (factory)\n"
        << "      accessors: " << GenerationConfig::descriptionAccessorName(option)
        << " (description), " << GenerationConfig::factoryAccessorName(option) << " (factory)\n"
        << "      getter: " << GenerationConfig::optionGetterName(option.name) << "\n"
        << "      category: " << (option.category().empty() ? "(none)" : option.category()) << "\n"
        << "      C++ type: "
        << cppStub(option).qualifiedTypeName(option, option.data<generation::Cpp>()) << "\n"
        << "      C++ includes: "
        << listOrNone(cppStub(type).includes(type, type.data<generation::Cpp>(), cpp)) << "\n"
        << "      Standard ML type: "
        << smlStub(option).qualifiedTypeName(option, option.data<generation::Sml>(), 3) << "\n"
        << "      Standard ML imports: " << listOrNone(typeSml.imports(sml, type)) << "\n"
        << "      kinds: parameter " << (paramKind.empty() ? "(none)" : paramKind) << ", option "
        << optKind.value_or("(none)") << "\n"
        << "      from string: " << typeSml.fromStringS(type, type.data<generation::Sml>(), "text")
        << "\n"
        << "      to string: " << typeSml.toStringS(type, type.data<generation::Sml>(), "value")
        << "\n"
        << "      optional: C++ " << yesNo(option.optional(generation::Cpp)) << ", Standard ML "
        << yesNo(option.optional(generation::Sml)) << "\n"
        << "      default: " << option.defaultValue() << "\n";
}

// The type texts of an enumeration and the code literal of each value, from
// which a generator writes the group's types unit.
void writeEnum(std::ostream& out, Enum const& anEnum) {
    using generation::cppStub;
    using generation::smlStub;
    out << "    enum " << anEnum.name << "\n"
        << "      C++ type: "
        << cppStub(anEnum).qualifiedTypeName(anEnum, anEnum.data<generation::Cpp>()) << "\n"
        << "      Standard ML type: "
        << smlStub(anEnum).qualifiedTypeName(anEnum, anEnum.data<generation::Sml>(), 3) << "\n"
        << "      case sensitive: " << yesNo(anEnum.caseSensitive) << "\n";
    for (auto const& literal : anEnum.literals) {
        out << "      literal " << literal->value << ": " << literal->codeLiteral
            << (literal->unofficial ? " (unofficial)" : "");
        if (!literal->alternativeStrings.empty()) {
            out << ", also " << boost::algorithm::join(literal->alternativeStrings, " ");
        }
        out << "\n";
    }
}

void writeConstraint(std::ostream& out, Constraint const& constraint) {
    std::ostringstream statement;
    constraint.generateAdd(statement);
    out << "    constraint " << constraint.label << "\n";
    writeHeaders(out, "      ", constraint.dependencyRules(cpp));
    out << "      statement:\n";
    writeBlock(out, "        ", statement.str());
}

void writeTransformation(std::ostream& out, Transformation const& transformation) {
    std::ostringstream statement;
    transformation.generateAdd(statement, "");
    out << "    transformation " << transformation.label << "\n";
    writeHeaders(out, "      ", transformation.dependencyRules(cpp));
    out << "      statement:\n";
    writeBlock(out, "        ", statement.str());
}

void writeDefinition(std::ostream& out, PredicateDefinition const& definition) {
    out << "    predicate " << definition.name << "\n"
        << "      attribute: " << definition.attributeName() << "\n";
    writeHeaders(out, "      ", definition.predicate->dependencyRules(cpp));
    out << "      dependencies: " << listOrNone(definition.dependencies()) << "\n"
        << "      C++:\n";
    writeBlock(out, "        ", definition.generateAdd());
    out << "      Standard ML:\n";
    writeBlock(out, "", definition.generateSml());
}

void writeDeprecation(std::ostream& out, Deprecation const& deprecation) {
    std::vector<std::shared_ptr<Feature const>> dependencies;
    deprecation.graphDependencies(dependencies);
    std::vector<std::string> labels;
    for (auto const& dependency : dependencies) {
        labels.push_back(dependency ? dependency->graphLabel() : "(unresolved)");
    }
    std::ostringstream kind;
    deprecation.setDeprecationKind(kind, "");
    out << "    deprecation " << deprecation.graphLabel() << "\n"
        << "      class: " << deprecation.className() << "\n"
        << "      dependencies: " << listOrNone(labels) << "\n"
        << "      kind:\n";
    writeBlock(out, "  ", kind.str());
}

template <class List, class Write>
void writeSection(std::ostream& out, std::string const& title, List const& list, Write write) {
    out << "  " << title << ":" << (list.empty() ? " (none)" : "") << "\n";
    for (auto const& entry : list) {
        write(out, *entry);
    }
}

void writeGroup(std::ostream& out, Group const& group, std::string const& deprecations) {
    auto const init = [&](bool factory) {
        return "(" + boost::algorithm::join(group.superClassInit(factory), ", ") + ")";
    };
    out << "group " << group.name << "\n"
        << "  path: " << group.path() << "\n"
        << "  fully qualified name: " << group.fullyQualifiedName(generation::Cpp) << "\n"
        << "  super class: " << group.superClass(true) << init(true) << " (factory), "
        << group.superClass(false) << init(false) << " (description)\n"
        << "  header stem: " << group.getCppHeaderFullStem(headerRoot) << "\n";
    writeSection(out, "enums", group.enums, writeEnum);
    writeSection(out, "options", group.options, writeOption);
    out << "  deprecations:" << (deprecations.empty() ? " (none)" : "") << "\n" << deprecations;
    writeSection(out, "constraints", group.constraints, writeConstraint);
    writeSection(out, "transformations", group.transformations, writeTransformation);
    writeSection(out, "predicate definitions", group.predicates, writeDefinition);
}

} // namespace

DeprecationPieces writeDeprecations(OptionsDescription const& description) {
    DeprecationPieces pieces;
    for (auto const& group : description.groups) {
        std::ostringstream written;
        for (auto const& deprecation : group->deprecations) {
            writeDeprecation(written, *deprecation);
        }
        pieces[group.get()] = written.str();
    }
    return pieces;
}

void writePieces(std::ostream& out, OptionsDescription const& description,
                 DeprecationPieces const& deprecations) {
    static std::string const none;
    for (auto const& group : description.groups) {
        auto const own = deprecations.find(group.get());
        writeGroup(out, *group, own == deprecations.end() ? none : own->second);
        out << "\n";
    }
}

} // namespace example
