#pragma once

namespace veltran::options_codegen {

// One outermost isInternal question and all that it asks in turn through
// composites, negations and references. Each of those opens a walk for its
// lifetime; only the outermost starts a new one. A definition answered during
// a walk answers again from its record, so that a definition reached along
// many paths is followed once per question. No record outlives its walk: the
// options' flags and the references may change between questions.
class InternalWalk {
public:
    InternalWalk();
    ~InternalWalk();
    InternalWalk(InternalWalk const&) = delete;
    InternalWalk& operator=(InternalWalk const&) = delete;

    // The current walk; never 0, which marks a definition not yet answered.
    static unsigned long id();
};

} // namespace veltran::options_codegen
