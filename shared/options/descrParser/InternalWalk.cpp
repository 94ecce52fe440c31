/*
 * Numbers the outermost walks: depth counts the open InternalWalk objects, and current grows only
 * when depth leaves zero.
 */
#include "descrParser/InternalWalk.hpp"

namespace veltran::options_codegen {

namespace {

unsigned depth = 0;
unsigned long current = 0;

} // namespace

InternalWalk::InternalWalk() {
    if (depth++ == 0) {
        ++current;
    }
}

InternalWalk::~InternalWalk() {
    --depth;
}

unsigned long InternalWalk::id() {
    return current;
}

} // namespace veltran::options_codegen
