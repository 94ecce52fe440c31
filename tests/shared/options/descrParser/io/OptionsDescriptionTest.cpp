/*
 * Checks the whole path of an options description: XML text to property tree, tree to objects,
 * objects back to a tree and to XML, and the same once more. The large input is deliberately
 * irregular, and a second text gives the form in which it must be written. Both constants describe
 * the same content, so an element or attribute added to one needs its counterpart in the other.
 * The remaining tests cover the root element, which reports unknown content without throwing, and
 * may be empty. In each test the stderr capture is set up before reading, so that warnings and
 * reports are caught.
 */
#include "descrParser/io/OptionsDescription.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"
#include "support/TreeText.hpp"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace io = veltran::options_codegen::io;
using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

// Every skeleton element with its attributes given in a scrambled order, its
// children interleaved, booleans and numbers in other than their normal form,
// comments, and features of every family under groups and options: test
// elements of each kind of stub and every constraint element.
std::string const description = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- options of an analyser -->
<options>
  <group exportPrefix="core" shouldDisplayHelp="trueish" helpTitle="Core options" category="main"
         name="RoundTripCore">
    <!-- options first -->
    <option tor="x" synonyms="-V,,--talk" storage="flags" stopAfterChecking="no"
            multiOccurrencePolicy="last" default="false" internalDebugForbidMasterAccess=""
            internal="true" hidden="yes" extraFlag=" true" calledProgName="false" type="bool"
            category="output" name="-v,--verbose">
      <testRule when="isQuiet"><testCondition option="-q"/></testRule>
      <messageOverload key="short" value="be verbose"/>
      <testTweak value="1"/>
      <ignore value="" codegenPhase="parse" when="isQuiet"><testCondition option="-q"/></ignore>
      <messageOverload value="print more" key="long"/>
      <testCollected id="c1"/>
      <excludedBy domain="a,,b" when="isQuiet"><isSet value="yes" name="-q"/></excludedBy>
      <requiredBy><not><testCondition option="-q"/></not></requiredBy>
      <requires when="isQuiet"/>
      <conditionedDefaultValue displayMessage="yes" value="true" forceBeforeStop=" true"
                               when="isQuiet"/>
    </option>
    <storage name="flags"/>
    <enum codegenLiteralPrefix="LVL_" caseSensitive="true" name="RoundTripLevel">
      <comment>Verbosity levels</comment>
      <literal unofficial="no" codeLiteral="LOW" value="low">
        <comment>quiet</comment>
        <alternativeString>l</alternativeString>
        <alternativeString>lo</alternativeString>
      </literal>
      <literal value="high"/>
    </enum>
    <testTweak/>
    <compute codegenPhase="early">
      <remove name="-q"/>
      <testCondition option="-v"/>
      <set value="2" function="last" name="-v,--verbose" argument="-q">
        <function image="a,,b" name="first"/>
        <function name="second"/>
      </set>
      <insert argument="-q" name="-v,--verbose"/>
    </compute>
    <replace1 newOptions="-z" codegenPhase="late" oldOptions="-x" when="isQuiet">
      <valueSpec newValues="b" oldValues="a">
        <allNewValues>b</allNewValues>
        <allOldValues>a</allOldValues>
        <allOldValues>c</allOldValues>
      </valueSpec>
      <testCondition option="-x"/>
    </replace1>
    <dependency name="BaseGroup"/>
    <predicate id="isQuiet" when="base">
      <messageOverload key="why" value="quiet mode"/>
      <testCondition negated="true" option="-q"/>
    </predicate>
    <option name="-q">
      <selfContainedSupported>
        <combination restricted="a,,b"><criterionValues values="x"/><criterionValues/></combination>
        <criterionOption option="-v,--verbose" kind="Present"/>
        <combination/>
        <criterionOption option="-x"/>
      </selfContainedSupported>
    </option>
    <mutuallyIncompatible names="-q,-x" when="isQuiet"><testCondition option="-q"/></mutuallyIncompatible>
    <conditionedDefaultValue value="on" name="-q" when="isQuiet">
      <testCondition option="-v"/>
    </conditionedDefaultValue>
    <deprecation substitute="-z" options="-x,-y" level="+2" default="1" abandoned="-w"
                 when="isQuiet">
      <mapping new="b" old="a"/>
      <testCondition option="-x"/>
      <mapping old="c" new="d"/>
    </deprecation>
    <testRule name="-q"/>
    <requires when="isQuiet" name="-q"><isSet name="-v,--verbose"/></requires>
    <incompatible name="-q">
      <option name="-v,--verbose" domain="1"/>
      <isSet name="-q" value="false"/>
      <option domain="x,y" name="-z"/>
    </incompatible>
    <excludedBy domain="" name="-q" when="isQuiet"/>
    <dumpedSupported name="-q">
      <combination><criterionValues values=""/></combination>
      <criterionOption kind="message-overload" option="-x"/>
    </dumpedSupported>
    <ignore name="-q" value="off" when="isQuiet"/>
  </group>
  <group name="RoundTripExtra" exportPrefix="">
    <ignoreDefault1 removalDefault="0" deprecated="-old"/>
    <deprecation level="-1" options="-old"/>
    <dependency name="RoundTripCore"/>
  </group>
</options>
)";

// The same description in the normal form of writing.
std::string const normalForm = R"(<options>
  <group name="RoundTripCore" category="main" exportPrefix="core" helpTitle="Core options"
         shouldDisplayHelp="true">
    <dependency name="BaseGroup"/>
    <deprecation when="isQuiet" abandoned="-w" default="1" level="2" options="-x,-y"
                 substitute="-z">
      <testCondition option="-x"/>
      <mapping old="a" new="b"/>
      <mapping old="c" new="d"/>
    </deprecation>
    <enum name="RoundTripLevel" caseSensitive="true" codegenLiteralPrefix="LVL_">
      <literal value="low" codeLiteral="LOW" unofficial="false">
        <alternativeString>l</alternativeString>
        <alternativeString>lo</alternativeString>
        <comment>quiet</comment>
      </literal>
      <literal value="high"/>
      <comment>Verbosity levels</comment>
    </enum>
    <option name="-v,--verbose" category="output" type="bool" calledProgName="false"
            extraFlag="true" hidden="false" internal="true" internalDebugForbidMasterAccess="false"
            default="false" multiOccurrencePolicy="last" stopAfterChecking="no" storage="flags"
            synonyms="-V,,--talk" tor="x">
      <messageOverload key="short" value="be verbose"/>
      <messageOverload key="long" value="print more"/>
      <testRule when="isQuiet"><testCondition option="-q"/></testRule>
      <testTweak value="1"/>
      <ignore when="isQuiet" codegenPhase="parse" value=""><testCondition option="-q"/></ignore>
      <testCollected id="c1"/>
      <excludedBy when="isQuiet" domain="a,,b"><isSet name="-q" value="false"/></excludedBy>
      <requiredBy><not><testCondition option="-q"/></not></requiredBy>
      <requires when="isQuiet"/>
      <conditionedDefaultValue when="isQuiet" value="true" forceBeforeStop="true"
                               displayMessage="false"/>
    </option>
    <option name="-q">
      <selfContainedSupported>
        <criterionOption kind="Present" option="-v,--verbose"/>
        <criterionOption option="-x"/>
        <combination restricted="a,,b"><criterionValues values="x"/><criterionValues/></combination>
        <combination/>
      </selfContainedSupported>
    </option>
    <predicate when="base" id="isQuiet">
      <testCondition option="-q" negated="true"/>
      <messageOverload key="why" value="quiet mode"/>
    </predicate>
    <storage name="flags"/>
    <testTweak/>
    <compute codegenPhase="early">
      <testCondition option="-v"/>
      <remove name="-q"/>
      <set argument="-q" function="last" name="-v,--verbose" value="2">
        <function name="first" image="a,,b"/>
        <function name="second"/>
      </set>
      <insert argument="-q" name="-v,--verbose"/>
    </compute>
    <replace1 when="isQuiet" codegenPhase="late" oldOptions="-x" newOptions="-z">
      <testCondition option="-x"/>
      <valueSpec oldValues="a" newValues="b">
        <allOldValues>a</allOldValues>
        <allOldValues>c</allOldValues>
        <allNewValues>b</allNewValues>
      </valueSpec>
    </replace1>
    <mutuallyIncompatible when="isQuiet" names="-q,-x"><testCondition option="-q"/></mutuallyIncompatible>
    <conditionedDefaultValue when="isQuiet" name="-q" value="on">
      <testCondition option="-v"/>
    </conditionedDefaultValue>
    <testRule name="-q"/>
    <requires when="isQuiet" name="-q"><isSet name="-v,--verbose"/></requires>
    <incompatible name="-q">
      <isSet name="-q" value="false"/>
      <option domain="1" name="-v,--verbose"/>
      <option domain="x,y" name="-z"/>
    </incompatible>
    <excludedBy when="isQuiet" name="-q" domain=""/>
    <dumpedSupported name="-q">
      <criterionOption kind="message-overload" option="-x"/>
      <combination><criterionValues values=""/></combination>
    </dumpedSupported>
    <ignore when="isQuiet" name="-q" value="off"/>
  </group>
  <group name="RoundTripExtra" exportPrefix="">
    <dependency name="RoundTripCore"/>
    <deprecation level="65535" options="-old"/>
    <ignoreDefault1 deprecated="-old" removalDefault="0"/>
  </group>
</options>
)";

// Turns the content of an `options` element into XML text. The dump holds what is inside the root
// but not its tag, so it is wrapped in a new `options` node first; without that the groups would
// stand side by side at the top and the text would have no single root element.
std::string asXml(ptree const& root) {
    ptree document;
    document.push_back({"options", root});
    std::ostringstream out;
    boost::property_tree::write_xml(out, document);
    return out.str();
}

// Normal form means fixed attribute order, members before features, and values rewritten from
// their parsed meaning. A group writes its dependencies, deprecations, enums, options, predicates
// and storages first, then its features in document order; thus `dependency` moves ahead of
// `ignoreDefault1` in the second group. `hidden="yes"` becomes "false" and `level="+2"` becomes
// "2". `level="-1"` becomes "65535", that is 65536 - 1, as in an unsigned 16-bit number.
TEST(OptionsDescriptionElement, ReadWriteReadAgainGivesTheSameDescriptionInNormalForm) {
    testSupport::StderrCapture capture;
    // Not const, because creating the description empties this tree as it reads.
    ptree root = parseElement(description, "options");

    auto const first = treeBinder::create<io::OptionsDescription>(root);
    // An empty rest proves that no element or attribute of the input was passed over; a forgotten
    // one would still be in the tree.
    EXPECT_EQ(treeText(root), "");
    ptree const firstDump = first->dump();

    // The second pass starts from serialized text instead of the dumped tree itself, so quoting
    // and parsing are part of the round trip as well.
    ptree again = parseElement(asXml(firstDump), "options");
    auto const second = treeBinder::create<io::OptionsDescription>(again);
    EXPECT_EQ(treeText(again), "");
    ptree const secondDump = second->dump();

    // Writing must be stable: reading the normal form again may not change it further. For
    // example, "65535" is read as 65535 and written the same way, although it started as "-1".
    EXPECT_EQ(treeText(secondDump), treeText(firstDump));
    // The comparison of the two dumps alone would miss a value that both passes lose or change in
    // the same way, so the first dump is also held against the expected text. That text is parsed
    // but not turned into objects, which keeps the expectation independent of the reading classes.
    // Comparing trees instead of strings makes line breaks and indentation between its attributes
    // irrelevant.
    EXPECT_EQ(treeText(firstDump), treeText(parseElement(normalForm, "options")));
    // Irregular booleans and signed levels are accepted silently, so no warning may appear in
    // either pass.
    EXPECT_EQ(capture.text(), "");
}

// Unlike a feature created through its stub, the root does not throw when something remains. It
// reports the rest and leaves it in the tree, where the caller can look at it and decide.
TEST(OptionsDescriptionElement, RootAttributeIsReportedAndLeftToTheGenerator) {
    testSupport::StderrCapture capture;
    ptree root = parseElement(
        R"(<options version="2"><group name="RootAttr" exportPrefix="r"/></options>)", "options");

    // Must return normally here; an exception would fail the test before the checks below.
    auto const read = treeBinder::create<io::OptionsDescription>(root);

    std::string const id =
        treeBinder::detail::classId("veltran::options_codegen::io::OptionsDescription");
    // One unknown attribute gives two reports, the first for `version` itself and the second for
    // the `<xmlattr>` node that still holds it.
    EXPECT_EQ(capture.text(), "Some attributes remain for class '" + id + "':\n\t- version\n" +
                                  "Some data remain for class '" + id + "':\n\t- <xmlattr>\n");
    // The leftover attribute does not get in the way of the content: the group is read as usual.
    EXPECT_EQ(read->groups.size(), 1u);
    // The group has been taken out of the tree, so `version` is all that remains of the root.
    EXPECT_EQ(treeText(root), "<xmlattr>\n"
                              "  version = \"2\"\n");
}

// The root has no required attribute or child, so a tree without content gives a valid description
// and no warning.
TEST(OptionsDescriptionElement, EmptyRootHasNoGroupsAndIsWrittenEmpty) {
    testSupport::StderrCapture capture;
    // A default-constructed tree serves as the content of an `options` element with nothing in it,
    // so no XML has to be parsed.
    ptree root;

    auto const read = treeBinder::create<io::OptionsDescription>(root);

    EXPECT_TRUE(read->groups.empty());
    // No groups means no nodes at all, not even an empty `<xmlattr>`.
    EXPECT_EQ(treeText(read->dump()), "");
    EXPECT_EQ(capture.text(), "");
}

} // namespace
