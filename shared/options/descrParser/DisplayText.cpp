#include "descrParser/DisplayText.hpp"

#include "descrParser/Predicate.hpp"

#include <boost/lexical_cast.hpp>
#include <ios>
#include <ostream>
#include <streambuf>
#include <typeinfo>

namespace veltran::options_codegen {

namespace {

// Appends what a stream is given to a text, character by character, as it
// comes: it has no put area, so a composite may append to the same text
// between two writes.
class AppendingBuffer : public std::streambuf {
public:
    explicit AppendingBuffer(std::string& text) : text(text) {}

    std::string& text;

protected:
    int overflow(int character) override {
        if (character != traits_type::eof()) {
            text += static_cast<char>(character);
        }
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(char const* data, std::streamsize count) override {
        text.append(data, static_cast<std::size_t>(count));
        return count;
    }
};

// The stream of one display, made and destroyed as boost::lexical_cast makes
// and destroys its conversion stream: stream and buffer take the global
// locale of the moment, only a bad stream throws, and the stream goes before
// its buffer, so the callbacks the display registered run on a stream that
// is no longer one. Nothing of it outlives the display.
class Conversion {
public:
    explicit Conversion(std::string& text) : buffer(text), stream(&buffer), outer(running) {
        stream.exceptions(std::ios_base::badbit);
        running = this;
    }
    ~Conversion() { running = outer; }
    Conversion(Conversion const&) = delete;
    Conversion& operator=(Conversion const&) = delete;

    // The innermost display now running; null between displays.
    static Conversion const* innermost() { return running; }

    // The text that `out` appends to when it is this stream, in a state in
    // which writing a text to it adds exactly that text.
    std::string* target(std::ostream& out) const {
        if (&out != &stream || out.rdbuf() != &buffer || out.rdstate() != std::ios_base::goodbit ||
            out.width() != 0 || out.tie()) {
            return nullptr;
        }
        return &buffer.text;
    }

    std::ostream& out() { return stream; }

private:
    // A plain pointer, so that a display can be asked at any time, also
    // after the runtime has destroyed the library's statics.
    static Conversion* running;

    AppendingBuffer buffer;
    std::ostream stream;
    Conversion* const outer;
};

Conversion* Conversion::running = nullptr;

} // namespace

std::string* displayTextOf(std::ostream& out) {
    auto const* running = Conversion::innermost();
    return running ? running->target(out) : nullptr;
}

void appendDisplayText(std::string& out, Predicate const& predicate) {
    auto const size = out.size();
    bool failed = false;
    try {
        // Destroyed, callbacks included, before the text is taken back.
        Conversion conversion(out);
        failed = predicate.display(conversion.out()).fail();
    } catch (std::ios_base::failure const&) {
        failed = true;
    } catch (...) {
        out.resize(size);
        throw;
    }
    if (failed) {
        out.resize(size);
        throw boost::bad_lexical_cast(typeid(Predicate), typeid(std::string));
    }
}

} // namespace veltran::options_codegen
