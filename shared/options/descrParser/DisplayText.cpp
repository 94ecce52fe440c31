#include "descrParser/DisplayText.hpp"

#include "descrParser/Predicate.hpp"

#include <boost/lexical_cast.hpp>
#include <ios>
#include <locale>
#include <memory>
#include <ostream>
#include <streambuf>
#include <typeinfo>
#include <vector>

namespace veltran::options_codegen {

namespace {

// Appends what a stream is given to a text; with no text it takes
// everything and keeps nothing.
class AppendingBuffer : public std::streambuf {
public:
    std::string* text = nullptr;

protected:
    int overflow(int character) override {
        if (text && character != traits_type::eof()) {
            *text += static_cast<char>(character);
        }
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(char const* data, std::streamsize count) override {
        if (text) {
            text->append(data, static_cast<std::size_t>(count));
        }
        return count;
    }
};

// A stream kept for the displays at one depth of nesting: a display that
// makes a display text of its own uses the next one. Between two displays
// it is in the state of a stream just made, and points into no text.
class KeptStream {
public:
    KeptStream() : stream(&buffer) {}

    // What boost::lexical_cast makes its conversion stream with: the global
    // locale of the moment for the stream and its buffer, and only a bad
    // stream throwing.
    std::ostream& begin(std::string& text) {
        std::locale const global;
        if (!(stream.getloc() == global)) {
            stream.imbue(global);
        }
        if (!(buffer.getloc() == global)) {
            buffer.pubimbue(global);
        }
        stream.exceptions(std::ios_base::badbit);
        buffer.text = &text;
        return stream;
    }

    // Ends the display's conversion as a conversion stream's destruction
    // would: the callbacks it registered run, and whatever they write goes
    // nowhere. Then format, words, callbacks, tie and exception mask are
    // those of a stream just made.
    void end() noexcept {
        buffer.text = nullptr;
        stream.exceptions(std::ios_base::goodbit);
        stream.rdbuf(&buffer);
        stream.copyfmt(fresh());
        stream.clear();
    }

    // The stream as the display running on it can hand it to a composite.
    std::string* target(std::ostream& out) {
        if (&out != &stream || !buffer.text || out.rdbuf() != &buffer ||
            out.rdstate() != std::ios_base::goodbit || out.width() != 0 || out.tie()) {
            return nullptr;
        }
        return buffer.text;
    }

private:
    // Formatting, words, callbacks and tie of a stream just made; it has no
    // buffer, so that it writes nothing.
    static std::ostream const& fresh() {
        static std::ostream const stream(nullptr);
        return stream;
    }

    AppendingBuffer buffer;
    std::ostream stream;
};

struct KeptStreams {
    std::vector<std::unique_ptr<KeptStream>> byDepth;
    std::size_t inUse = 0;
};

KeptStreams& keptStreams() {
    static KeptStreams streams;
    return streams;
}

} // namespace

std::string* displayTextOf(std::ostream& out) {
    auto& streams = keptStreams();
    return streams.inUse == 0 ? nullptr : streams.byDepth[streams.inUse - 1]->target(out);
}

void appendDisplayText(std::string& out, Predicate const& predicate) {
    auto& streams = keptStreams();
    if (streams.inUse == streams.byDepth.size()) {
        streams.byDepth.push_back(std::make_unique<KeptStream>());
    }
    KeptStream& kept = *streams.byDepth[streams.inUse];
    // Taken for this display until its conversion has ended, callbacks
    // included, and given back whatever the display throws.
    struct Use {
        KeptStreams& streams;
        KeptStream& kept;
        explicit Use(KeptStreams& streams, KeptStream& kept) : streams(streams), kept(kept) {
            ++streams.inUse;
        }
        ~Use() {
            kept.end();
            --streams.inUse;
        }
    } const use(streams, kept);
    auto const size = out.size();
    bool failed = false;
    try {
        failed = predicate.display(kept.begin(out)).fail();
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
