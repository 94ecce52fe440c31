#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

namespace veltran::options_codegen::generation {

// Target language of generated text. The generator passes plain numbers; any
// value other than Cpp counts as "not C++".
enum TargetLanguageEnum : std::uint64_t {
    Cpp = 0,
    Sml = 1,
};

// The data block of class T for language L.
template <TargetLanguageEnum L, class T> struct Data;

// The stub of class T for language L, implementing the stub interface of Base.
template <TargetLanguageEnum L, class Base, class T> class Stub_impl;

// The stubs of a class, the C++ stub first.
template <class Base>
using StubPair = std::tuple<std::unique_ptr<Stub_impl<Cpp, Base, Base> const>,
                            std::unique_ptr<Stub_impl<Sml, Base, Base> const>>;

// Where Root<T> keeps its block for language L: in place. A class whose
// subclasses extend a block specialises this to hold the block each of them
// made.
template <TargetLanguageEnum L, class T> class BlockSlot {
public:
    Data<L, T>& block() { return data; }
    Data<L, T> const& block() const { return data; }

private:
    Data<L, T> data;
};

// Base of the model classes that hand out per-language code-text stubs. It
// owns the object's two data blocks, which the stubs read.
template <class T> class Root {
public:
    virtual ~Root() = default;

    virtual StubPair<T> const& generationStub() const = 0;

    // The language is a number, so that both data<1>() and data<Sml>() name
    // the Standard ML block: an int literal does not convert to the enum.
    template <std::uint64_t L> Data<TargetLanguageEnum(L), T> const& data() const {
        static_assert(L == Cpp || L == Sml, "a block exists for C++ and Standard ML only");
        if constexpr (L == Cpp) {
            return cppSlot.block();
        } else {
            return smlSlot.block();
        }
    }

    template <std::uint64_t L> Data<TargetLanguageEnum(L), T>& data() {
        return const_cast<Data<TargetLanguageEnum(L), T>&>(
            static_cast<Root const*>(this)->data<L>());
    }

protected:
    Root() = default;
    // For a class whose Standard ML block is made by its subclasses.
    explicit Root(BlockSlot<Sml, T> sml) : smlSlot(std::move(sml)) {}

private:
    BlockSlot<Cpp, T> cppSlot;
    BlockSlot<Sml, T> smlSlot;
};

// The one stub pair of class T, shared by all its objects; T's stubs
// implement those of Base.
template <class Base, class T> StubPair<Base> const& stubPairOf() {
    static StubPair<Base> const stubs{std::make_unique<Stub_impl<Cpp, Base, T> const>(),
                                      std::make_unique<Stub_impl<Sml, Base, T> const>()};
    return stubs;
}

// The C++ stub of `object`, reached through its generationStub() so that
// overrides take effect.
template <class T> auto const& cppStub(T const& object) {
    return *std::get<0>(object.generationStub());
}

// The Standard ML stub of `object`.
template <class T> auto const& smlStub(T const& object) {
    return *std::get<1>(object.generationStub());
}

} // namespace veltran::options_codegen::generation
