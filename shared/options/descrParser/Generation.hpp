#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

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

// Base of the model classes that hand out per-language code-text stubs. It
// owns the object's two data blocks, which the stubs read.
template <class T> class Root {
public:
    virtual ~Root() = default;

    virtual StubPair<T> const& generationStub() const = 0;

    template <TargetLanguageEnum L> Data<L, T> const& data() const {
        static_assert(L == Cpp || L == Sml);
        if constexpr (L == Cpp) {
            return cppData;
        } else {
            return smlData;
        }
    }

    template <TargetLanguageEnum L> Data<L, T>& data() {
        return const_cast<Data<L, T>&>(static_cast<Root const*>(this)->data<L>());
    }

private:
    Data<Cpp, T> cppData;
    Data<Sml, T> smlData;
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
