#pragma once

#include "descrParser/CppModule.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Feature;
class Group;
struct GenerationConfig;

// A boolean expression over option values, carried as the condition of a
// feature. Only setFeatures changes it.
class Predicate {
public:
    virtual ~Predicate() = default;

    // Names of the predicate definitions the expression refers to.
    virtual std::vector<std::string> dependencies() const;
    // The class's own header under the core root, then what
    // addDependencyRules appends. Whatever the target language.
    virtual std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const;
    virtual bool isInternal() const = 0;
    // Resolves option and definition names against the owner's group. The
    // library's predicates throw MissingGroupError without a group, changing
    // nothing.
    virtual void setFeatures(Group const* group) = 0;
    virtual std::ostream& display(std::ostream& out) const = 0;
    // C++ expression for code of `group`, `prefix` before every option path.
    virtual std::string generateCpp(Group const* group, std::string const& prefix) const = 0;
    virtual std::string generateSml() const = 0;
    virtual void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const = 0;
    // Lets a class append headers after its own; appends nothing here.
    virtual void addDependencyRules(std::vector<CppHeader>& headers,
                                    GenerationConfig const& config) const;
    // Runtime predicate class built by the C++ expression; stem of its header.
    virtual std::string const& className() const = 0;
    // Appends what dependencyRules gives to `headers`, so that nested
    // conditions gather their headers into one list instead of copying each
    // operand's list at every level. A class that overrides dependencyRules
    // overrides this alike.
    virtual void appendDependencyRules(std::vector<CppHeader>& headers,
                                       GenerationConfig const& config) const;
    // Append what generateCpp and generateSml give to `out`, so that nested
    // conditions write into one text instead of copying each operand's text
    // once per level. Here they append the text of generateCpp and
    // generateSml; a class that writes its text by these overrides both
    // pairs alike.
    virtual void appendCpp(std::string& out, Group const* group, std::string const& prefix) const;
    virtual void appendSml(std::string& out) const;

protected:
    // className() + ".hpp" in the predicate directory of the core root.
    CppHeader ownHeader() const;
    // The texts of appendCpp and appendSml, each made alone.
    std::string appendedCpp(Group const* group, std::string const& prefix) const;
    std::string appendedSml() const;
};

// Writes the display text, so that labels can convert a predicate with
// boost::lexical_cast.
std::ostream& operator<<(std::ostream& out, Predicate const& predicate);

// Appends the text boost::lexical_cast<std::string>(predicate) gives, through
// a stream made for this display that appends straight to `out`, instead of
// a conversion stream and a copy. The stream is made and destroyed as a
// conversion stream is, so the callbacks the display registered run at its
// destruction, and nothing of it outlives the call: a display text may be
// asked at any time, also after main returns. Throws
// boost::bad_lexical_cast when the display fails its stream, and passes on
// any other exception of the display; either leaves `out` as it was.
void appendDisplayText(std::string& out, Predicate const& predicate);

} // namespace veltran::options_codegen
