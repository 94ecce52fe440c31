#include "descrParser/BuiltinTypes.hpp"

#include "descrParser/BuiltinType.hpp"
#include "descrParser/CommaList.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/ImplementedType.hpp"
#include "descrParser/TemplateType.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace veltran::options_codegen {

namespace {

// The key under which makeBuiltinTable stores a property of FunctionName; askType looks up the
// same text, so the two must change together.
std::string const customRestrictedStringKey = "custom-restricted-string";

// A cell of the tables below: a header under the core include root, a ready
// include text, or nothing.
struct HeaderCell {
    // `form` decides how headerOf reads `text`; in an absent cell the text is null and is not
    // looked at.
    enum Form { absent, core, raw } form;
    char const* text;
};

// The path is relative: headerOf puts coreModule() in front of it, so the cell holds no root and
// no quotes.
constexpr HeaderCell core(char const* path) {
    return {HeaderCell::core, path};
}
constexpr HeaderCell raw(char const* text) {
    // The text is used as it stands and must bring its own brackets or quotes, as raw("<string>")
    // does.
    return {HeaderCell::raw, text};
}

// An empty cell, for a text or a header alike.
struct NoCell {
    // The type of the member being initialised selects the conversion. In the "bool" row the same
    // word `none` gives a null pointer for smlType and an absent HeaderCell for the header.
    constexpr operator char const*() const { return nullptr; }
    constexpr operator HeaderCell() const { return {HeaderCell::absent, nullptr}; }
};
constexpr NoCell none;

// Selects the branch in makeType: `builtin` makes a BuiltinType, `implemented` an ImplementedType
// that also receives smlType.
enum TypeClass { builtin, implemented };
constexpr bool no = false;
constexpr bool yes = true;

// Rows are initialised by position, so the order of these members must match the columns of
// typeRows. Several neighbours share the type char const*, so two swapped text cells would still
// compile. A null text means that the type has no such value.
struct TypeRow {
    char const* name;
    TypeClass typeClass;
    bool multiple;
    char const* defaultValue;
    char const* paramKind;
    char const* optKind;
    // Read only for implemented rows and copied without the null test of textOf, so every
    // implemented row fills this cell. The two builtin rows leave it empty.
    char const* smlType;
    HeaderCell header;
    char const* cppType;
};

// Unlike in the other two tables, no cell may be empty here: makeGenericType uses both the header
// and the C++ type without testing them.
struct GenericRow {
    char const* name;
    HeaderCell header;
    char const* cppType;
};

// There is no name column, since an instance is built from its generic type and its arguments.
// There is no C++ type or default value either; makeTemplateType sets only the cells listed here.
struct TemplateRow {
    char const* generic;
    // One text with the arguments separated by commas. An argument can itself be an instance, as
    // in "FunctionSelection,list(FunctionName)".
    char const* arguments;
    bool multiple;
    char const* paramKind;
    char const* smlType;
    HeaderCell header;
};

// clang-format off
TypeRow const typeRows[] = {
//   name                 class        multiple defaultValue paramKind                      optKind              smlType               header                           cppType
    {"bool",              builtin,     no,      "false",     "NO_PARAM",                    none,                none,                 none,                            none},
    {"int",               builtin,     no,      none,        none,                          none,                none,                 none,                            none},
    {"Command",           implemented, no,      none,        "COMMAND",                     none,                "string",             core("type/StringRetype.hpp"),   "type::Command"},
    {"CriticalSection",   implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::CriticalSection"},
    {"Directory",         implemented, no,      none,        "DIRECTORY",                   none,                "string",             core("type/PathRetype.hpp"),     "type::Directory"},
    {"File",              implemented, no,      none,        "FILE",                        none,                "string",             core("type/PathRetype.hpp"),     "type::File"},
    {"Feature",           implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::Feature"},
    {"FileOrDirs",        implemented, no,      none,        "STRING",                      none,                "string",             core("type/FileOrDirs.hpp"),     "type::FileOrDirs"},
    {"FunctionName",      implemented, no,      none,        "STRING",                      none,                "string",             core("type/FunctionName.hpp"),   "type::FunctionName"},
    {"IncrementedFlag",   implemented, yes,     "false",     "NO_PARAM",                    none,                "bool",               core("type/IncrementedFlag.hpp"), "type::IncrementedFlag"},
    {"integer",           implemented, no,      none,        "INTEGER",                     "OPT_INT",           "int",                none,                            "int"},
    {"MacroDefine",       implemented, yes,     none,        "STRING_LIST",                 "OPT_STR_LIST",      "string list",        core("type/MacroDefine.hpp"),    "type::MacroDefine"},
    {"MacroUndefine",     implemented, yes,     none,        "STRING_LIST",                 "OPT_STR_LIST",      "string list",        core("type/MacroUndefine.hpp"),  "type::MacroUndefine"},
    {"ModulePrecision",   implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::ModulePrecision"},
    {"OptionsFile",       implemented, no,      none,        "STRING",                      none,                "string",             core("type/OptionsFile.hpp"),    "type::OptionsFile"},
    {"OptionsForSources", implemented, yes,     none,        "COLON_SEPARATED_STRING_LIST", "OPT_STR_LIST_LIST", "String_List_List.T", core("type/OptionsForSources.hpp"), "type::OptionsForSources"},
    {"Pragma",            implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::Pragma"},
    {"Program",           implemented, no,      none,        "STRING",                      none,                "string",             core("type/Program.hpp"),        "veltran::options::type::Program"},
    {"ReadFile",          implemented, no,      none,        "FILE",                        none,                "string",             core("type/ReadFile.hpp"),       "veltran::options::type::ReadFile"},
    {"SourceEncoding",    implemented, no,      none,        "STRING",                      none,                "string",             core("type/SourceEncoding.hpp"), "type::SourceEncoding"},
    {"Type",              implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::Type"},
    {"SfrType",           implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::SfrType"},
    {"Variable",          implemented, no,      none,        "STRING",                      none,                "string",             core("type/StringRetype.hpp"),   "type::Variable"},
    {"uinteger",          implemented, no,      none,        "POSITIVE_INT",                "OPT_INT",           "int",                none,                            "unsigned int"},
    {"string",            implemented, no,      none,        "STRING",                      none,                "string",             raw("<string>"),                 "std::string"},
    {"char",              implemented, no,      none,        "CHAR",                        "OPT_CHAR",          "char",               none,                            "char"},
};

// A template row refers to these names in its first column, so renaming a row here means changing
// every template row that uses it.
GenericRow const genericRows[] = {
//   name               header                           cppType
    {"Custom",          core("type/Custom.hpp"),          "type::Custom"},
    {"EnumOrAlternate", core("type/EnumOrAlternate.hpp"), "type::EnumOrAlternate"},
    {"list",            raw("<vector>"),                  "std::vector"},
    {"tuple",           raw("<tuple>"),                   "std::tuple"},
};

// Rows are built from top to bottom. The list of FunctionName comes first, so that instance
// already exists when the Custom rows with list(FunctionName) as an argument are built. Every list
// row is marked multiple and no other row is.
TemplateRow const templateRows[] = {
//   generic            arguments                                    multiple paramKind      smlType        header
    {"list",            "FunctionName",                              yes,     "STRING_LIST", "string list", none},
    {"Custom",          "AutoEnum,FileOrDirs",                       no,      "STRING",      "string",      none},
    {"Custom",          "FeatureSelection,Feature",                  no,      "STRING",      "string",      none},
    {"Custom",          "DoNotGenerateResultsSelection,FileOrDirs",  no,      "STRING",      "string",      none},
    {"Custom",          "GenerateResultsSelection,FileOrDirs",       no,      "STRING",      "string",      none},
    {"Custom",          "FunctionSelection,FunctionName",            no,      "STRING",      "string",      none},
    {"Custom",          "FunctionSelection,list(FunctionName)",      no,      "STRING",      "string",      none},
    {"Custom",          "SystemInputsSelection,list(FunctionName)",  no,      "STRING",      "string",      none},
    {"Custom",          "VariableSelection,Variable",                no,      "STRING",      "string",      none},
    {"EnumOrAlternate", "AutoNoneEnum,SourceEncoding",               no,      "STRING",      "string",      none},
    {"EnumOrAlternate", "CustomEnum,File",                           no,      "FILE",        "string",      none},
    {"EnumOrAlternate", "JsfEnum,File",                              no,      "FILE",        "string",      none},
    {"EnumOrAlternate", "Misra2Enum,File",                           no,      "FILE",        "string",      none},
    {"EnumOrAlternate", "Misra3Enum,File",                           no,      "FILE",        "string",      none},
    {"EnumOrAlternate", "MisraAcAgcEnum,File",                       no,      "FILE",        "string",      none},
    {"EnumOrAlternate", "MisraCppEnum,File",                         no,      "FILE",        "string",      none},
    {"list",            "CriticalSection",                           yes,     "STRING_LIST", "string list", none},
    {"list",            "Directory",                                 yes,     "DIRECTORY",   "string list", none},
    {"list",            "File",                                      yes,     "FILE_LIST",   "string list", none},
    {"list",            "ModulePrecision",                           yes,     "STRING_LIST", "string list", none},
    {"list",            "Pragma",                                    yes,     "STRING_LIST", "string list", none},
    {"list",            "ReadFile",                                  yes,     "FILE_LIST",   "string list", none},
    {"list",            "SfrType",                                   yes,     "STRING_LIST", "string list", none},
    {"list",            "Type",                                      yes,     "STRING_LIST", "string list", none},
    {"list",            "string",                                    yes,     "STRING_LIST", "string list", core("type/stringVector.hpp")},
    {"tuple",           "bool,integer,integer,integer,integer,integer,integer,integer,integer,integer,integer,integer,integer,string,string,string,string",
                                                                     no,      "STRING",      "string",      core("type/tuple.hpp")},
};
// clang-format on

boost::optional<std::string> textOf(char const* cell) {
    // Only a null pointer counts as empty; a cell holding "" would give a present, empty text.
    return cell ? boost::optional<std::string>(cell) : boost::none;
}

// For example, core("type/Program.hpp") becomes coreModule() / "type/Program.hpp", raw("<string>")
// becomes a CppHeader of exactly that text, and an absent cell leaves the switch and gives
// boost::none.
boost::optional<CppHeader> headerOf(HeaderCell const& cell) {
    switch (cell.form) {
    case HeaderCell::core:
        return coreModule() / cell.text;
    case HeaderCell::raw:
        return CppHeader(cell.text);
    case HeaderCell::absent:
        break;
    }
    return boost::none;
}

std::unique_ptr<Type> makeType(TypeRow const& row) {
    std::unique_ptr<Type> type;
    if (row.typeClass == builtin) {
        type = std::make_unique<BuiltinType>(row.name, textOf(row.defaultValue), row.multiple);
    } else {
        auto implementedType =
            std::make_unique<ImplementedType>(row.name, textOf(row.defaultValue), row.multiple);
        implementedType->data<generation::Sml>().smlType = row.smlType;
        type = std::move(implementedType);
    }
    auto& sml = type->data<generation::Sml>();
    sml.paramKind = textOf(row.paramKind);
    sml.optKind = textOf(row.optKind);
    auto& cpp = type->data<generation::Cpp>();
    cpp.header = headerOf(row.header);
    cpp.cppType = textOf(row.cppType);
    return type;
}

std::unique_ptr<GenericType> makeGenericType(GenericRow const& row) {
    auto generic = std::make_unique<GenericType>(row.name);
    auto& cpp = generic->data<generation::Cpp>();
    // The dereference needs a present header, which holds because each row of genericRows uses
    // core() or raw(). A row with `none` would dereference an empty optional.
    cpp.header = *headerOf(row.header);
    cpp.cppType = row.cppType;
    return generic;
}

// An instance lives until the process ends, like every instance built.
void makeTemplateType(TemplateRow const& row) {
    auto& instance = *TemplateType::build(GenericType::get_instance(row.generic),
                                          splitAtCommas(row.arguments), row.multiple);
    instance << generation::Manipulation<generation::Sml, std::string, std::string>{row.paramKind,
                                                                                    row.smlType};
    if (auto const header = headerOf(row.header)) {
        instance << generation::Manipulation<generation::Cpp, CppHeader>{*header};
    }
}

// The built-in objects other than the template instances, alive until
// unload. A row whose name an earlier type took stays unregistered.
struct BuiltinTable {
    // Holds the plain types and the template instances alike. Since the vector stores owning
    // pointers, its growth and the return of the table by value move the pointers only, and the
    // objects keep their addresses for whoever refers to them.
    std::vector<std::unique_ptr<Type>> types;
    std::vector<std::unique_ptr<GenericType>> generics;
};

BuiltinTable makeBuiltinTable() {
    BuiltinTable table;
    for (auto const& row : typeRows) {
        table.types.push_back(makeType(row));
    }
    auto const functionName =
        std::find_if(table.types.begin(), table.types.end(),
                     [](auto const& type) { return type->name == "FunctionName"; });
    (*functionName)->properties[customRestrictedStringKey] = "fun1,fun2,...";
    for (auto const& row : genericRows) {
        table.generics.push_back(makeGenericType(row));
    }
    for (auto const& row : templateRows) {
        makeTemplateType(row);
    }
    return table;
}

} // namespace

// Can be called repeatedly: the static is initialised by the first call that reaches it,
// concurrent callers wait for that to finish, and later calls change nothing. Should building the
// table throw, the static counts as uninitialised and the next call starts again.
void registerBuiltinTypes() {
    // Built inside this static's initialisation, the registries outlive the
    // table, so the rows unregister from live registries at unload.
    static BuiltinTable const table = makeBuiltinTable();
    (void)table;
}

} // namespace veltran::options_codegen
