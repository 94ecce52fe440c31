/*
 * Writes a readable listing of a parsed description, group by group: names, types, includes and
 * generated statements for C++ and Standard ML. writeDeprecations() comes first and gives a text
 * for each group, which writePieces() then places among that group's other sections, so both need
 * the same description. The section writers append to the text of one Writer, and statements
 * generated into a stream pass through its scratch text to be indented.
 */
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

// A group's pieces are gathered in one text and written at once: a stream
// insertion per fragment would cost more than most fragments.
using Text = std::string;

// Generated statements are written into `text` through a stream that appends
// to it, one stream for the whole description.
class TextBuffer : public std::streambuf {
public:
    // Must be set before the first write, as both overrides follow it unchecked.
    Text* text = nullptr;

protected:
    // No put area is ever set, so characters put one at a time arrive here and are in the text at
    // once, with no flush needed.
    int overflow(int character) override {
        if (character != traits_type::eof()) {
            *text += static_cast<char>(character);
        }
        return character;
    }
    std::streamsize xsputn(char const* data, std::streamsize count) override {
        text->append(data, static_cast<std::size_t>(count));
        return count;
    }
};

// Collects output in `text`, while `statement` is a scratch area filled through `statementStream`.
// The buffer points into the same object; the stream member rules out copying, so that pointer
// stays valid.
struct Writer {
    Text text;
    // A statement as its generateAdd writes it, before it is indented.
    Text statement;
    TextBuffer statementBuffer;
    std::ostream statementStream{&statementBuffer};

    Writer() { statementBuffer.text = &statement; }

    Writer& operator<<(std::string const& piece) {
        text += piece;
        return *this;
    }
    Writer& operator<<(char const* piece) {
        text += piece;
        return *this;
    }
};

void appendListOrNone(Text& text, std::vector<std::string> const& items) {
    // Items are parted by single spaces and no line end is added, so the caller must end the line.
    if (items.empty()) {
        text += "(none)";
        return;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            text += ' ';
        }
        text += items[index];
    }
}

char const* yesNo(bool value) {
    return value ? "yes" : "no";
}

// One include text a line, after `indent`.
void writeHeaders(Text& text, char const* indent, std::vector<CppHeader> const& headers) {
    text += indent;
    text += headers.empty() ? "headers: (none)\n" : "headers:\n";
    for (auto const& header : headers) {
        text += indent;
        text += "  ";
        text += header.expand();
        text += '\n';
    }
}

// A text that may span lines, each line written after `indent`.
void writeBlock(Text& text, char const* indent, std::string const& block) {
    // For `a\nb\n` the passes write a and b, and `begin` then equals the size, 4, so a final line
    // break adds no empty line. An empty line inside the block still gets the indent, and an empty
    // block writes nothing.
    std::string::size_type begin = 0;
    while (begin < block.size()) {
        auto end = block.find('\n', begin);
        if (end == std::string::npos) {
            end = block.size();
        }
        text += indent;
        text.append(block, begin, end - begin);
        text += '\n';
        begin = end + 1;
    }
}

void writeOption(Writer& out, Option const& option) {
    using generation::cppStub;
    using generation::smlStub;
    // The option itself gives the type names and whether it is optional; includes, imports, kinds
    // and string conversions are asked of the resolved type.
    auto const& type = option.resolvedType();
    auto const& typeSml = smlStub(type);
    auto const& smlData = type.data<generation::Sml>();
    auto const optKind = typeSml.optKind(type, smlData);
    auto const& paramKind = typeSml.paramKind(type, smlData);
    auto const& category = option.category();

    out << "    option " << option.name << "\n"
        << "      attributes: " << GenerationConfig::descriptionAttributeName(option)
        << " (description), " << GenerationConfig::factoryAttributeName(option) << " (factory)\n"
        << "      accessors: " << GenerationConfig::descriptionAccessorName(option)
        << " (description), " << GenerationConfig::factoryAccessorName(option) << " (factory)\n"
        << "      getter: " << GenerationConfig::optionGetterName(option.name) << "\n"
        << "      category: " << (category.empty() ? "(none)" : category) << "\n"
        << "      C++ type: "
        << cppStub(option).qualifiedTypeName(option, option.data<generation::Cpp>()) << "\n"
        << "      C++ includes: ";
    // Appends straight to the text of `out`, so the chain above has to end first for the list to
    // follow its label. The next chain starts with the line break that the list leaves out.
    appendListOrNone(out.text, cppStub(type).includes(type, type.data<generation::Cpp>(), cpp));
    out << "\n      Standard ML type: "
        << smlStub(option).qualifiedTypeName(option, option.data<generation::Sml>(), 3) << "\n"
        << "      Standard ML imports: ";
    appendListOrNone(out.text, typeSml.imports(sml, type));
    out << "\n      kinds: parameter " << (paramKind.empty() ? "(none)" : paramKind) << ", option "
        << (optKind ? *optKind : "(none)") << "\n"
        << "      from string: " << typeSml.fromStringS(type, smlData, "text") << "\n"
        << "      to string: " << typeSml.toStringS(type, smlData, "value") << "\n"
        << "      optional: C++ " << yesNo(option.optional(generation::Cpp)) << ", Standard ML "
        << yesNo(option.optional(generation::Sml)) << "\n"
        << "      default: " << option.defaultValue() << "\n";
}

// The type texts of an enumeration and the code literal of each value, from
// which a generator writes the group's types unit.
void writeEnum(Writer& out, Enum const& anEnum) {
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
        // Without this test an empty list would print as (none). A literal gamma-1 with code
        // literal GAMMA and the other spellings g1 and g2 gives `literal gamma-1: GAMMA, also g1
        // g2`.
        if (!literal->alternativeStrings.empty()) {
            out << ", also ";
            appendListOrNone(out.text, literal->alternativeStrings);
        }
        out << "\n";
    }
}

void writeConstraint(Writer& out, Constraint const& constraint) {
    // The buffer only appends, so the previous statement has to be cleared away. Just the text is
    // reset: format flags or an error state left on the stream carry over to the next statement.
    out.statement.clear();
    // Generated before the heading is written, so an exception here leaves no half-written entry
    // in the text.
    constraint.generateAdd(out.statementStream);
    out << "    constraint " << constraint.label << "\n";
    writeHeaders(out.text, "      ", constraint.dependencyRules(cpp));
    out << "      statement:\n";
    writeBlock(out.text, "        ", out.statement);
}

void writeTransformation(Writer& out, Transformation const& transformation) {
    out.statement.clear();
    transformation.generateAdd(out.statementStream, "");
    out << "    transformation " << transformation.label << "\n";
    writeHeaders(out.text, "      ", transformation.dependencyRules(cpp));
    out << "      statement:\n";
    writeBlock(out.text, "        ", out.statement);
}

void writeDefinition(Writer& out, PredicateDefinition const& definition) {
    // The C++ and Standard ML forms are returned as strings here, so the scratch statement is not
    // used, and the heading is already in the text if one of them throws.
    out << "    predicate " << definition.name << "\n"
        << "      attribute: " << definition.attributeName() << "\n";
    writeHeaders(out.text, "      ", definition.predicate->dependencyRules(cpp));
    out << "      dependencies: ";
    appendListOrNone(out.text, definition.dependencies());
    out << "\n      C++:\n";
    writeBlock(out.text, "        ", definition.generateAdd());
    out << "      Standard ML:\n";
    writeBlock(out.text, "", definition.generateSml());
}

void writeDeprecation(Writer& out, Deprecation const& deprecation) {
    std::vector<std::shared_ptr<Feature const>> dependencies;
    deprecation.graphDependencies(dependencies);
    std::vector<std::string> labels;
    for (auto const& dependency : dependencies) {
        // A dependency can be null; it keeps its place in the list as (unresolved) instead of
        // being skipped.
        labels.push_back(dependency ? dependency->graphLabel() : "(unresolved)");
    }
    out.statement.clear();
    deprecation.setDeprecationKind(out.statementStream, "");
    out << "    deprecation " << deprecation.graphLabel() << "\n"
        << "      class: " << deprecation.className() << "\n"
        << "      dependencies: ";
    appendListOrNone(out.text, labels);
    out << "\n      kind:\n";
    writeBlock(out.text, "  ", out.statement);
}

// `list` holds pointers, each dereferenced here, so none may be null. Entries are written in the
// order of the list.
template <class List, class Write>
void writeSection(Writer& out, char const* title, List const& list, Write write) {
    out << "  " << title << (list.empty() ? ": (none)\n" : ":\n");
    for (auto const& entry : list) {
        write(out, *entry);
    }
}

std::string joinedInit(std::vector<std::string> const& arguments) {
    // No arguments give (), and a and b give (a, b), which follows the super class name directly.
    std::string text = "(";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (index > 0) {
            text += ", ";
        }
        text += arguments[index];
    }
    return text += ")";
}

void writeGroup(Writer& out, Group const& group, std::string const& deprecations) {
    out << "group " << group.name << "\n"
        << "  path: " << group.path() << "\n"
        << "  fully qualified name: " << group.fullyQualifiedName(generation::Cpp) << "\n"
        << "  super class: " << group.superClass(true) << joinedInit(group.superClassInit(true))
        << " (factory), " << group.superClass(false) << joinedInit(group.superClassInit(false))
        << " (description)\n"
        << "  header stem: " << group.getCppHeaderFullStem(headerRoot) << "\n";
    writeSection(out, "enums", group.enums, writeEnum);
    writeSection(out, "options", group.options, writeOption);
    // This section arrives as finished text with its own headings and line ends, so it goes in as
    // it is; an empty text means the group has none.
    out << "  deprecations" << (deprecations.empty() ? ": (none)\n" : ":\n") << deprecations;
    writeSection(out, "constraints", group.constraints, writeConstraint);
    writeSection(out, "transformations", group.transformations, writeTransformation);
    writeSection(out, "predicate definitions", group.predicates, writeDefinition);
}

} // namespace

DeprecationPieces writeDeprecations(OptionsDescription const& description) {
    DeprecationPieces pieces;
    Writer out;
    for (auto const& group : description.groups) {
        // The Writer is reused, so without clearing, a group would also get the deprecations of
        // the groups before it.
        out.text.clear();
        for (auto const& deprecation : group->deprecations) {
            writeDeprecation(out, *deprecation);
        }
        // A group without deprecations still gets an entry, with an empty text. The key is the
        // address of the group, so the result is of use only while the description is alive.
        pieces[group.get()] = out.text;
    }
    return pieces;
}

void writePieces(std::ostream& out, OptionsDescription const& description,
                 DeprecationPieces const& deprecations) {
    static std::string const none;
    Writer group;
    for (auto const& entry : description.groups) {
        // A group that is not in the map is treated like one with an empty text and shows (none).
        auto const own = deprecations.find(entry.get());
        group.text.clear();
        try {
            writeGroup(group, *entry, own == deprecations.end() ? none : own->second);
        } catch (...) {
            // What was written before a refusal is shown, as it always was.
            out.write(group.text.data(), static_cast<std::streamsize>(group.text.size()));
            // The exception goes on to the caller, so later groups are not written. Those before
            // it are already in the stream, and the partial one lacks the blank line that ends a
            // complete group.
            throw;
        }
        group.text += '\n';
        out.write(group.text.data(), static_cast<std::streamsize>(group.text.size()));
    }
}

} // namespace example
