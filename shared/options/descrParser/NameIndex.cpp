#include "descrParser/NameIndex.hpp"

namespace veltran::options_codegen {

namespace {

unsigned depth = 0;
// Numbers the outermost scopes; it only grows, so an index made in an
// earlier scope never passes for one of the open scope.
unsigned long outermost = 0;
unsigned long open = 0;

} // namespace

NameIndex::Scope::Scope() {
    if (depth++ == 0) {
        open = ++outermost;
    }
}

NameIndex::Scope::~Scope() {
    if (--depth == 0) {
        open = 0;
    }
}

unsigned long NameIndex::Scope::current() {
    return open;
}

} // namespace veltran::options_codegen
