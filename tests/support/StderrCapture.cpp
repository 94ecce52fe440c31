/*
 * Swaps the buffer of std::cerr on construction and puts the saved one back on destruction.
 */
#include "support/StderrCapture.hpp"

#include <iostream>

namespace testSupport {

// buffer is declared before saved, so it already exists here.
StderrCapture::StderrCapture() : saved(std::cerr.rdbuf(buffer.rdbuf())) {}

StderrCapture::~StderrCapture() { std::cerr.rdbuf(saved); }

std::string StderrCapture::text() const { return buffer.str(); }

std::string StderrCapture::take() {
    std::string result = buffer.str();
    buffer.str(std::string());
    return result;
}

} // namespace testSupport
