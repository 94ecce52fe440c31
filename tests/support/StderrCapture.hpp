#pragma once

#include <sstream>
#include <streambuf>
#include <string>

namespace testSupport {

// Redirects std::cerr into a buffer for its lifetime, so that a test can
// compare the library's report lines whole.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(StderrCapture const&) = delete;
    StderrCapture& operator=(StderrCapture const&) = delete;

    // Everything written so far.
    std::string text() const;
    // Everything written so far; the buffer starts empty again.
    std::string take();

private:
    std::ostringstream buffer;
    std::streambuf* saved;
};

} // namespace testSupport
