#pragma once

#include <string>

namespace testSupport {

// A directory of this run's own, made fresh under the system's temporary
// folder (mkdtemp), so that two runs of the suite on one machine never share
// a file; removed with everything in it when the object goes.
class RunDirectory {
public:
    explicit RunDirectory(std::string const& prefix);
    ~RunDirectory();
    RunDirectory(RunDirectory const&) = delete;
    RunDirectory& operator=(RunDirectory const&) = delete;

    std::string const& path() const { return directory; }

private:
    std::string directory;
};

} // namespace testSupport
