/*
 * Builds XML option descriptions of a chosen size by joining strings. The helpers in the unnamed
 * namespace give pieces of markup, and the three public functions assemble them into groups and
 * wrap the result with document(). No state is kept: names and ids are computed from a group
 * number and an option number, both counted from 0, so a reference matches its target only because
 * both come from the same helper. Text is inserted without escaping.
 */
#include "Shapes.hpp"

#include <string>

namespace bench {

namespace {

std::string groupName(std::size_t group) {
    return "Bench" + std::to_string(group);
}

// The whole name of option `index` of `group`: a long name and a short one,
// but for the first options, which the group's features name in comma lists.
std::string optionName(std::size_t group, std::size_t index) {
    std::string const name = "opt-" + std::to_string(group) + "-" + std::to_string(index);
    // groupFeatures() and deprecations() use indexes up to 7. A short name there would turn the
    // pair joined from name(6) and name(7) into a list of four names. Index 9 of group 2 gives
    // opt-2-9,o2x9.
    if (index < 8) {
        return name;
    }
    return name + ",o" + std::to_string(group) + "x" + std::to_string(index);
}

std::string kindOption(std::size_t group) {
    return "kind-" + std::to_string(group);
}

// The value types cycle through flags, numbers, texts, files, lists and the
// group's enumeration.
std::string typeAttributes(std::size_t group, std::size_t index) {
    switch (index % 6) {
    case 0:
        return "";
    case 1:
        return R"( type="uinteger" default="1")";
    case 2:
        return R"( type="string" default="none")";
    case 3:
        return R"( type="File")";
    case 4:
        // The longer raw string delimiter is needed because the text itself holds a closing
        // parenthesis followed by a quote, which would end a plain raw string early.
        return R"~( type="list(Directory)")~";
    default:
        return R"( type="BenchKind)" + std::to_string(group) + R"(" default="alpha")";
    }
}

std::string definitionId(std::size_t group, std::size_t index) {
    return "p-" + std::to_string(group) + "-" + std::to_string(index);
}

// One feature of option `index`, each kind in turn, every one with a
// condition: the option's own predicate definition, or a nested test.
std::string optionFeature(std::size_t group, std::size_t index) {
    std::string const when = " when=\"" + definitionId(group, index) + "\"";
    std::string const kind = kindOption(group);
    // Remainder 6 adds no feature. This cycle has 7 steps and that of the types has 6, so a
    // pairing of type and feature comes back only after 42 options.
    switch (index % 7) {
    case 0:
        return "<requires" + when + "/>";
    case 1:
        return "<excludedBy domain=\"1,2\"><hasValue name=\"" + kind +
               "\" value=\"beta\"/></excludedBy>";
    case 2:
        return "<requiredBy" + when + "/>";
    case 3:
        return "<conditionedDefaultValue value=\"x\"" + when + "/>";
    case 4:
        return "<ignore codegenPhase=\"CHECKING\"><isSet name=\"" + kind + "\"/></ignore>";
    case 5:
        return "<selfContainedSupported><criterionOption option=\"" + kind +
               "\"/><combination><criterionValues values=\"alpha,beta\"/></combination>"
               "<combination restricted=\"alpha\"><criterionValues values=\"gamma-1\"/>"
               "</combination></selfContainedSupported>";
    default:
        return "";
    }
}

std::string option(std::size_t group, std::size_t index) {
    // Option 20, for example, is a string (20 % 6 is 2), is hidden and has a help text (divisible
    // by 4 and by 5), and has no feature of its own (20 % 7 is 6).
    return "<option name=\"" + optionName(group, index) + "\"" + typeAttributes(group, index) +
           (index % 4 == 0 ? R"( category="BENCH" hidden="true")" : "") + ">" +
           (index % 5 == 0 ? R"(<messageOverload key="help" value="A benchmark option."/>)" : "") +
           optionFeature(group, index) + "</option>";
}

// The group-level features, every kind once, over the group's first options.
std::string groupFeatures(std::size_t group, std::size_t options) {
    // The text below names options up to index 7, so a smaller group gets nothing rather than
    // references to options it lacks.
    if (options < 8) {
        return "";
    }
    auto const name = [&](std::size_t index) { return optionName(group, index); };
    // Predicate 0 is the condition of each when below, so the caller must also write definition 0
    // of this group.
    std::string const when = " when=\"" + definitionId(group, 0) + "\"";
    std::string const kind = kindOption(group);
    return "<requires name=\"" + name(1) + "\"" + when + "/>" + "<excludedBy name=\"" + name(2) +
           "\"" + when + "/>" + "<incompatible name=\"" + name(3) + "\"><option name=\"" + name(4) +
           "\" domain=\"a\"/><option name=\"" + name(5) + "\"/></incompatible>" +
           "<mutuallyIncompatible names=\"" + name(6) + "," + name(7) + "\"" + when + "/>" +
           "<compute" + when + " codegenPhase=\"AFTER_PARSE\"><set name=\"" + name(2) +
           "\" value=\"on\"/><insert name=\"" + name(4) + "\" argument=\"" + name(3) +
           "\" function=\"f\"/><remove name=\"" + name(1) + "\"/></compute>" +
           "<conditionedDefaultValue name=\"" + name(1) + "\" value=\"2\"" + when + "/>" +
           "<ignore name=\"" + name(2) + "\"" + when + "/>" + "<dumpedSupported name=\"" + name(3) +
           "\"><criterionOption option=\"" + kind +
           "\" kind=\"message-overload\"/><combination><criterionValues values=\"alpha\"/>"
           "</combination></dumpedSupported>" +
           "<replace1 oldOptions=\"" + name(5) + "\" newOptions=\"" + name(6) +
           "\"><valueSpec oldValues=\"a\" newValues=\"b\"><allOldValues>a</allOldValues>"
           "<allNewValues>b</allNewValues></valueSpec></replace1>" +
           "<ignoreDefault1 deprecated=\"" + name(7) + "\" removalDefault=\"0\"/>";
}

// Deprecations of every level over the group's first options.
std::string deprecations(std::size_t group, std::size_t options) {
    if (options < 8) {
        return "";
    }
    auto const name = [&](std::size_t index) { return optionName(group, index); };
    return "<deprecation level=\"1\" options=\"" + name(1) +
           "\" default=\"d\" abandoned=\"e\">"
           "<mapping old=\"x\" new=\"y\"/></deprecation>" +
           "<deprecation level=\"1\" options=\"" + name(2) + "\" substitute=\"" + name(3) + "\"/>" +
           "<deprecation level=\"2\" options=\"" + name(4) +
           "\" abandoned=\"a,b\" default=\"c\">"
           "<mapping old=\"p\" new=\"q\"/></deprecation>" +
           "<deprecation level=\"3\" options=\"" + name(5) + "\" substitute=\"" + name(6) +
           "\" when=\"" + definitionId(group, 0) +
           "\"><mapping old=\"m\" new=\"n\"/></deprecation>";
}

// The condition of option `index`: whether it is set and the group's kind is
// not "beta", over options of `group` itself.
std::string condition(std::size_t group, std::size_t index) {
    // `group` picks both the option and the kind tested, and it need not be the group that holds
    // the definition: dependencyChain() passes 0 for each of its groups.
    return "<and><isSet name=\"" + optionName(group, index) + "\"/><not><hasValue name=\"" +
           kindOption(group) + "\" value=\"beta\"/></not></and>";
}

std::string definition(std::size_t group, std::size_t index, std::string const& body) {
    return "<predicate id=\"" + definitionId(group, index) + "\">" + body + "</predicate>";
}

std::string enumeration(std::size_t group) {
    // The literals alpha, beta and gamma-1 are also spelled out in option defaults, conditions and
    // criterion values elsewhere here, so renaming one means changing those too.
    return "<enum name=\"BenchKind" + std::to_string(group) +
           "\"><literal value=\"alpha\"/><literal value=\"beta\"/>"
           "<literal value=\"gamma-1\" codeLiteral=\"GAMMA\"/></enum>";
}

std::string groupOpening(std::size_t group) {
    return "<group name=\"" + groupName(group) + "\" category=\"BENCH\" exportPrefix=\"BENCH_" +
           std::to_string(group) + "\">";
}

// A group of `options` options, each with a predicate definition over it,
// after the given dependency elements.
std::string group(std::size_t index, std::size_t options, std::string const& dependencies) {
    std::string text = groupOpening(index) + dependencies;
    text += "<option name=\"" + kindOption(index) + "\" type=\"BenchKind" + std::to_string(index) +
            "\" default=\"alpha\"/>";
    for (std::size_t option = 0; option < options; ++option) {
        // The qualification is needed: the loop variable hides the function of the same name.
        text += bench::option(index, option);
    }
    text += enumeration(index);
    for (std::size_t option = 0; option < options; ++option) {
        text += definition(index, option, condition(index, option));
    }
    return text + deprecations(index, options) + groupFeatures(index, options) + "</group>";
}

// Alternating "not" and "and" levels, `depth` in all, each "and" also
// testing an option of group 0, around one innermost test.
std::string nestedCondition(std::size_t depth, std::size_t options) {
    // Depth 3 with 8 options gives a not around an and, which tests opt-0-1 and holds a second not
    // around the test of opt-0-0.
    std::string text;
    for (std::size_t level = 0; level < depth; ++level) {
        // The remainder keeps the index within the group's options. From depth 2 on, `options`
        // must not be 0, or this divides by zero.
        text += level % 2 == 0 ? "<not>"
                               : "<and><isSet name=\"" + optionName(0, level % options) + "\"/>";
    }
    text += "<isSet name=\"" + optionName(0, 0) + "\"/>";
    // Closes in reverse order of opening. The comparison happens before the decrement, so the body
    // sees depth - 1 down to 0, and a depth of 0 skips the loop.
    for (std::size_t level = depth; level-- > 0;) {
        text += level % 2 == 0 ? "</not>" : "</and>";
    }
    return text;
}

std::string dependency(std::string const& name) {
    return "<dependency name=\"" + name + "\"/>";
}

std::string document(std::string const& groups) {
    return "<?xml version=\"1.0\"?>\n<optionsDescription>" + groups + "</optionsDescription>\n";
}

} // namespace

std::string manyGroups(std::size_t options, std::size_t perGroup) {
    std::string groups;
    // Rounds up to whole groups: 100 options at 30 a group give 4 groups and 120 options, besides
    // each group's kind option. `perGroup` must be positive, since with 0 the product never
    // reaches `options`.
    for (std::size_t index = 0; index * perGroup < options; ++index) {
        groups +=
            group(index, perGroup, dependency(index == 0 ? "BaseGroup" : groupName(index - 1)));
    }
    return document(groups);
}

std::string dependencyChain(std::size_t groups, std::size_t perGroup) {
    std::string text;
    for (std::size_t index = 0; index < groups; ++index) {
        std::string dependencies;
        if (index == 0) {
            dependencies = dependency("BaseGroup");
        } else {
            // The repeats multiply the paths back to group 0: 3 from group 1, 9 from group 2, 27
            // from group 3. A walk that does not remember visited groups would follow them one by
            // one.
            for (int repeat = 0; repeat < 3; ++repeat) {
                dependencies += dependency(groupName(index - 1));
            }
        }
        std::string body = groupOpening(index) + dependencies;
        body += "<option name=\"" + kindOption(index) + "\" type=\"BenchKind" +
                std::to_string(index) + "\" default=\"alpha\"/>";
        for (std::size_t option = 0; option < perGroup; ++option) {
            body += bench::option(index, option);
        }
        body += enumeration(index);
        // Conditions over the options of the first group, found at the end
        // of the chain.
        for (std::size_t option = 0; option < perGroup; ++option) {
            // The id belongs to this group and the test to group 0: in group 4, p-4-2 tests
            // opt-0-2 and kind-0.
            body += definition(index, option, condition(0, option));
        }
        text += body + deprecations(index, perGroup) + groupFeatures(index, perGroup) + "</group>";
    }
    return document(text);
}

std::string deepNesting(std::size_t depth, std::size_t options) {
    // `options` must be at least 1, because the constraint at the end names option options - 1,
    // and that subtraction wraps around for 0.
    std::string body = groupOpening(0) + dependency("BaseGroup");
    body += "<option name=\"" + kindOption(0) + "\" type=\"BenchKind0\" default=\"alpha\"/>";
    for (std::size_t option = 0; option < options; ++option) {
        body += bench::option(0, option);
    }
    body += enumeration(0);
    std::string const nested = nestedCondition(depth, options);
    // The deep condition takes id 0, which option 0, groupFeatures() and the level 3 deprecation
    // refer to, so those reach it too. The loop below starts at 1, as it would otherwise define
    // p-0-0 twice.
    body += definition(0, 0, nested);
    for (std::size_t option = 1; option < options; ++option) {
        body += definition(0, option, "<isSet name=\"" + optionName(0, option) + "\"/>");
    }
    // The same condition inline in a constraint: its label holds the whole
    // condition, and the graph names the constraint on every edge.
    body += "<requires name=\"" + optionName(0, options - 1) + "\">" + nested + "</requires>";
    return document(body + deprecations(0, options) + groupFeatures(0, options) + "</group>");
}

} // namespace bench
