#include "descrParser/TypeRef.hpp"

#include "descrParser/Enum.hpp"
#include "descrParser/Errors.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

std::string cppName(TypeRef const& ref) {
    return generation::cppStub(ref).qualifiedTypeName(ref, ref.data<generation::Cpp>());
}

std::string smlName(TypeRef const& ref, unsigned int flags) {
    return generation::smlStub(ref).qualifiedTypeName(ref, ref.data<generation::Sml>(), flags);
}

TEST(TypeRef, ResolvesOnlyExactRegisteredNames) {
    // Held to the end of the test because the enum is registered under its name just as long as it
    // lives.
    auto const color = testSupport::makeEnum("RefColor");
    struct Case {
        std::string text;
        bool resolves;
    };
    Case const cases[] = {
        {"list(File)", true},      {"list(Directory)", true}, {"RefColor", true},
        {"list(RefColor)", false}, {"list( File )", false},   {"list(file)", false},
    };
    testSupport::StderrCapture capture;
    for (auto const& testCase : cases) {
        TypeRef ref(testCase.text);
        ref.link();
        // findInstance runs before take(), so the single message expected below also shows that
        // this lookup writes nothing itself.
        EXPECT_EQ(ref.resolved, Type::findInstance(testCase.text)) << testCase.text;
        EXPECT_EQ(ref.resolved != nullptr, testCase.resolves) << testCase.text;
        // take() hands over the captured text and empties the buffer, so a case sees just its own
        // message.
        EXPECT_EQ(capture.take(),
                  testCase.resolves ? "" : "Type '" + testCase.text + "' not found.\n");
    }
}

TEST(TypeRef, LinksAgainOnlyWhileUnresolved) {
    TypeRef resolved("File");
    TypeRef missing("RefMissing");
    testSupport::StderrCapture capture;
    resolved.link();
    missing.link();
    EXPECT_EQ(capture.take(), "Type 'RefMissing' not found.\n");

    Type const* const file = resolved.resolved;
    resolved.link();
    // An unresolved reference repeats the lookup, and so repeats the message, on each link().
    missing.link();
    EXPECT_EQ(capture.take(), "Type 'RefMissing' not found.\n");
    EXPECT_EQ(resolved.resolved, file);

    auto const late = testSupport::makeEnum("RefMissing");
    // The earlier misses are not remembered: now that the enum exists, the same reference resolves
    // without a message.
    missing.link();
    EXPECT_EQ(missing.resolved, late.get());
    EXPECT_EQ(capture.take(), "");
}

TEST(TypeRef, TextsAreThoseOfTheResolvedType) {
    TypeRef ref("list(File)");
    ref.link();
    EXPECT_EQ(cppName(ref), "std::vector <type::File>");
    EXPECT_EQ(smlName(ref, 3), "string list");
    EXPECT_EQ(&ref.resolvedType(), ref.resolved);
}

TEST(TypeRef, TextsOfAnUnresolvedReferenceAreRefusedByName) {
    TypeRef const ref("RefNeverLinked");
    for (auto const& request : std::vector<std::function<void()>>{
             [&] { cppName(ref); }, [&] { smlName(ref, 0); }, [&] { ref.resolvedType(); }}) {
        try {
            request();
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining requests are still
            // tried.
            ADD_FAILURE() << "expected UnresolvedReferenceError";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_STREQ(error.what(), "Type 'RefNeverLinked' is not resolved.");
        }
    }
}

// The groups that declare one enumeration name, in the order made; the
// enumeration lives and dies with its group.
struct Declarers {
    std::string enumName;
    std::vector<std::shared_ptr<Group>> groups;

    Type const* declare(std::string const& groupName) {
        testSupport::GroupParts parts;
        parts.enums = {testSupport::makeEnum(enumName)};
        groups.push_back(testSupport::makeGroup(groupName, parts));
        groups.back()->connect();
        return parts.enums.front().get();
    }
    void destroy(std::size_t index) { groups.at(index).reset(); }
};

// What a generator reads from a reference: the type, and its C++ and
// Standard ML texts or the refusal.
std::string answersOf(TypeRef const& ref) {
    try {
        return cppName(ref) + " / " + smlName(ref, 3);
    } catch (UnresolvedReferenceError const& error) {
        return error.what();
    }
}

// A linked reference keeps its type until a type is destroyed; then, between
// any two calls, it answers as a reference made and linked in the new state.
TEST(TypeRef, AfterTypesAreDestroyedAnswersAsAReferenceLinkedAnew) {
    struct Case {
        std::string enumName;
        std::string name;
        std::function<void(Declarers&, TypeRef&)> change;
    };
    std::vector<Case> const cases{
        {"RefCacheRedeclared", "its group destroyed and a new group declaring the name",
         [](Declarers& declarers, TypeRef&) {
             declarers.destroy(0);
             declarers.declare("RefCacheRedeclaredSecond");
         }},
        {"RefCacheSameGroupName",
         "its group destroyed and a new group of the same name declaring it",
         [](Declarers& declarers, TypeRef&) {
             declarers.destroy(0);
             declarers.declare("RefCacheSameGroupNameFirst");
         }},
        {"RefCacheTwice", "destroyed and declared anew twice",
         [](Declarers& declarers, TypeRef&) {
             declarers.destroy(0);
             declarers.declare("RefCacheTwiceSecond");
             declarers.destroy(1);
             declarers.declare("RefCacheTwiceThird");
         }},
        {"RefCacheWaiting", "the first of two declarers destroyed: the name passes on",
         [](Declarers& declarers, TypeRef&) {
             declarers.declare("RefCacheWaitingSecond");
             declarers.destroy(0);
         }},
        {"RefCacheLaterGone", "the later of two declarers destroyed",
         [](Declarers& declarers, TypeRef&) {
             declarers.declare("RefCacheLaterGoneSecond");
             declarers.destroy(1);
         }},
        {"RefCacheUnrelated", "an enumeration of another name destroyed",
         [](Declarers&, TypeRef&) { testSupport::makeEnum("RefCacheUnrelatedOther").reset(); }},
        {"RefCacheAskedWhileGone", "asked while gone, declared anew and linked again",
         [](Declarers& declarers, TypeRef& ref) {
             declarers.destroy(0);
             EXPECT_EQ(ref.type(), nullptr);
             declarers.declare("RefCacheAskedWhileGoneSecond");
             ref.link();
         }},
        {"RefCacheAskedThenDeclared", "asked while gone, then declared anew and not linked",
         [](Declarers& declarers, TypeRef& ref) {
             declarers.destroy(0);
             EXPECT_EQ(ref.type(), nullptr);
             declarers.declare("RefCacheAskedThenDeclaredSecond");
         }},
        {"RefCacheLinkedWhileGone", "linked while gone, then declared anew",
         [](Declarers& declarers, TypeRef& ref) {
             declarers.destroy(0);
             testSupport::StderrCapture whileGone;
             ref.link();
             EXPECT_EQ(whileGone.take(), "Type 'RefCacheLinkedWhileGone' not found.\n");
             declarers.declare("RefCacheLinkedWhileGoneSecond");
         }},
        {"RefCacheFoundThenGoneAgain",
         "asked while gone, declared anew and asked, gone again and declared a third time",
         [](Declarers& declarers, TypeRef& ref) {
             declarers.destroy(0);
             EXPECT_EQ(ref.type(), nullptr);
             Type const* const second = declarers.declare("RefCacheFoundThenGoneAgainSecond");
             EXPECT_EQ(ref.type(), second);
             declarers.destroy(1);
             declarers.declare("RefCacheFoundThenGoneAgainThird");
         }},
        {"RefCacheGoneForGood", "declared anew, asked, then destroyed for good",
         [](Declarers& declarers, TypeRef& ref) {
             declarers.destroy(0);
             declarers.declare("RefCacheGoneForGoodSecond");
             answersOf(ref);
             declarers.destroy(1);
         }},
    };
    testSupport::StderrCapture capture;
    for (auto const& [enumName, name, change] : cases) {
        SCOPED_TRACE(name);
        Declarers declarers{enumName, {}};
        Type const* const first = declarers.declare(enumName + "First");
        TypeRef ref(enumName);
        ref.link();
        EXPECT_EQ(ref.type(), first);
        EXPECT_EQ(answersOf(ref), enumName + "First_Types::" + enumName + " / " + enumName +
                                      "First_Types." + enumName + ".T");

        change(declarers, ref);
        EXPECT_EQ(capture.take(), "");

        TypeRef fresh(enumName);
        fresh.link();
        EXPECT_EQ(capture.take(), fresh.type() ? "" : "Type '" + enumName + "' not found.\n");
        EXPECT_EQ(ref.type(), fresh.type());
        EXPECT_EQ(ref.type(), Type::findInstance(enumName));
        EXPECT_EQ(answersOf(ref), answersOf(fresh));
    }
}

// A linked reference stays with its type while that lives, whatever its text
// says since and whatever other types are destroyed; once its type is gone it
// answers as a reference of its text linked anew.
TEST(TypeRef, KeepsItsTypeWhileItLivesWhenItsTextChangesAfterLinking) {
    struct Case {
        std::string prefix;
        std::string name;
        bool ownTypeDestroyed;
        std::function<void(Declarers&)> change;
    };
    std::vector<Case> const cases{
        {"TextChangedNothingGone", "nothing destroyed", false, [](Declarers&) {}},
        {"TextChangedOtherGone", "an enumeration of another name destroyed", false,
         [](Declarers&) { testSupport::makeEnum("TextChangedOtherGoneOther").reset(); }},
        {"TextChangedNewNameGone", "a type of the new text destroyed", false,
         [](Declarers& declarers) { declarers.destroy(1); }},
        {"TextChangedOwnGone", "its own type destroyed", true,
         [](Declarers& declarers) { declarers.destroy(0); }},
    };
    testSupport::StderrCapture capture;
    for (auto const& [prefix, name, ownTypeDestroyed, change] : cases) {
        SCOPED_TRACE(name);
        Declarers declarers{prefix + "Old", {}};
        Type const* const old = declarers.declare(prefix + "OldGroup");
        // Declares the new text's name too, and a second one of it that
        // takes the name should the first go.
        Declarers newDeclarers{prefix + "New", {}};
        newDeclarers.declare(prefix + "NewGroup");
        newDeclarers.declare(prefix + "NewGroupLater");
        TypeRef ref(prefix + "Old");
        ref.link();
        ref.text = prefix + "New";
        EXPECT_EQ(ref.type(), old);

        change(ownTypeDestroyed ? declarers : newDeclarers);
        TypeRef fresh(prefix + "New");
        fresh.link();
        EXPECT_EQ(ref.type(), ownTypeDestroyed ? fresh.type() : old);
        EXPECT_EQ(ref.type(), ownTypeDestroyed ? fresh.type() : old);
        EXPECT_EQ(capture.take(), "");
    }
}

// A type set by hand in `resolved` is the reference's own from then on, as
// one found by link: it stays while it lives, whatever else is destroyed, and
// link leaves it alone. Once it is gone, the reference answers as one linked
// anew on its text. Each answer is compared with a reference made anew and
// set the same way at that moment.
TEST(TypeRef, KeepsATypeSetByHandWhileItLives) {
    struct Case {
        std::string prefix;
        std::string name;
        // The reference's text names an enumeration of `own`; the type set by
        // hand is one of `hand`.
        std::function<void(Declarers& own, Declarers& hand)> change;
        bool handSetGone;
    };
    std::vector<Case> const cases{
        {"HandNothingGone", "nothing destroyed", [](Declarers&, Declarers&) {}, false},
        {"HandOtherGone", "an enumeration of another name destroyed",
         [](Declarers&, Declarers&) { testSupport::makeEnum("HandOtherGoneOther").reset(); },
         false},
        {"HandLinkedGone", "the type it had linked to destroyed",
         [](Declarers& own, Declarers&) { own.destroy(0); }, false},
        {"HandSetGone", "the type set by hand destroyed",
         [](Declarers&, Declarers& hand) { hand.destroy(0); }, true},
        {"HandBothGone", "the type set by hand and the type of its text destroyed",
         [](Declarers& own, Declarers& hand) {
             hand.destroy(0);
             own.destroy(0);
         },
         true},
        {"HandSetGoneAndBack", "the type set by hand destroyed and its name declared anew",
         [](Declarers&, Declarers& hand) {
             hand.destroy(0);
             hand.declare("HandSetGoneAndBackHandSecond");
         },
         true},
    };
    testSupport::StderrCapture capture;
    for (bool const askedBetween : {false, true}) {
        for (auto const& [prefix, name, change, handSetGone] : cases) {
            SCOPED_TRACE(name + (askedBetween ? ", asked before the change" : ""));
            std::string const tag = prefix + (askedBetween ? "Asked" : "");
            Declarers own{tag + "Own", {}};
            own.declare(tag + "OwnGroup");
            Declarers hand{tag + "Hand", {}};
            Type const* const handSet = hand.declare(tag + "HandGroup");
            TypeRef ref(tag + "Own");
            ref.link();
            ref.resolved = handSet;
            if (askedBetween) {
                EXPECT_EQ(ref.type(), handSet);
            }

            change(own, hand);
            TypeRef fresh(tag + "Own");
            if (!handSetGone) {
                fresh.resolved = handSet;
            }
            fresh.link();
            std::string const miss = "Type '" + tag + "Own' not found.\n";
            EXPECT_EQ(capture.take(), fresh.type() ? "" : miss);
            EXPECT_EQ(ref.type(), fresh.type());
            EXPECT_EQ(answersOf(ref), answersOf(fresh));
            ref.link();
            EXPECT_EQ(capture.take(), fresh.type() ? "" : miss);
            EXPECT_EQ(ref.type(), fresh.type());
        }
    }
}

TEST(TypeRef, SetByHandToNoneItIsUnresolvedUntilLinked) {
    auto const color = testSupport::makeEnum("HandNoneColor");
    TypeRef ref("HandNoneColor");
    ref.link();
    ref.resolved = nullptr;
    testSupport::StderrCapture capture;
    EXPECT_EQ(ref.type(), nullptr);
    testSupport::makeEnum("HandNoneOther").reset();
    EXPECT_EQ(ref.type(), nullptr);
    ref.link();
    EXPECT_EQ(ref.type(), color.get());
    EXPECT_EQ(capture.text(), "");
}

// Room for one type at a time, so that a type made later stands where an
// earlier one stood.
class TypeSlot {
public:
    TypeSlot() = default;
    TypeSlot(TypeSlot const&) = delete;
    TypeSlot& operator=(TypeSlot const&) = delete;
    ~TypeSlot() { destroy(); }

    Type const* make(std::string const& name) {
        destroy();
        made = new (storage) Enum(name, false, {}, {});
        return made;
    }
    void destroy() {
        if (made) {
            made->~Enum();
            made = nullptr;
        }
    }

private:
    alignas(Enum) unsigned char storage[sizeof(Enum)];
    Enum* made = nullptr;
};

// Types are told apart by identity: a type made where the reference's own
// type stood is another type, and the reference answers as one linked anew.
TEST(TypeRef, ATypeMadeWhereItsTypeStoodIsAnotherType) {
    struct Case {
        std::string name;
        // The name of the type in the slot, which the reference has as its
        // own; its text once it has it; whether an enumeration of that text
        // lives elsewhere; whether the slot's type was set by hand (and asked)
        // rather than found by link.
        std::string slotName;
        std::string text;
        bool textDeclaredElsewhere;
        bool setByHand;
    };
    std::vector<Case> const cases{
        {"the same name made anew", "SlotSame", "SlotSame", false, false},
        {"the text changed after linking, the old name made anew", "SlotOld", "SlotNew", true,
         false},
        {"the text changed to a name of no type, the old name made anew", "SlotGone", "SlotGoneNew",
         false, false},
        {"set by hand, the name set made anew", "SlotHandSet", "SlotHandText", true, true},
    };
    testSupport::StderrCapture capture;
    for (bool const askedBetween : {false, true}) {
        for (auto const& [name, slotName, text, textDeclaredElsewhere, setByHand] : cases) {
            SCOPED_TRACE(name + (askedBetween ? ", asked while gone" : ""));
            auto const elsewhere = textDeclaredElsewhere ? testSupport::makeEnum(text) : nullptr;
            TypeSlot slot;
            Type const* const first = slot.make(slotName);
            TypeRef ref(setByHand ? text : slotName);
            ref.link();
            if (setByHand) {
                ref.resolved = first;
            } else {
                ref.text = text;
            }
            EXPECT_EQ(ref.type(), first);

            slot.destroy();
            if (askedBetween) {
                ref.type();
            }
            Type const* const later = slot.make(slotName);
            ASSERT_EQ(later, first);
            capture.take();

            TypeRef fresh(text);
            fresh.link();
            EXPECT_EQ(capture.take(), fresh.type() ? "" : "Type '" + text + "' not found.\n");
            EXPECT_EQ(ref.type(), fresh.type());
            EXPECT_EQ(ref.type(), fresh.type());
            EXPECT_EQ(answersOf(ref), answersOf(fresh));
            EXPECT_EQ(capture.take(), "");
        }
    }
}

} // namespace
} // namespace veltran::options_codegen
