/*
 * Starts other programs with posix_spawn, feeds and drains them through pipes, and exits with
 * status 1 when starting, piping or waiting fails, so callers have no error value to test.
 * outputOf writes the input, reads the output and then waits, in that order; wallSecondsOf sends
 * the output to /dev/null and times from the spawn to the exit.
 */
#include "Processes.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// Reports errno, so it must be called before anything else can change it.
[[noreturn]] void fail(std::string const& what) {
    std::fprintf(stderr, "options-road-benchmark: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

// The pointers lead into the strings' own buffers: `texts` must outlive them and stay unchanged.
// The closing null is how posix_spawn finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment, with each NAME=value of `overrides` replacing
// the entry of that name.
std::vector<std::string> environmentWith(std::vector<std::string> const& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string const text = *entry;
        bool overridden = false;
        for (auto const& override : overrides) {
            // The name keeps its '=', so that overriding "A=" leaves an entry "AB=1" alone. Each
            // override needs an '=': without one, npos + 1 wraps to 0 and the empty name matches
            // every entry.
            auto const name = override.substr(0, override.find('=') + 1);
            overridden = overridden || text.compare(0, name.size(), name) == 0;
        }
        if (!overridden) {
            result.push_back(text);
        }
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// Owns the list of descriptor changes the child makes before its program starts. Not copyable, as
// two owners would destroy the same list twice.
class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(SpawnActions const&) = delete;
    SpawnActions& operator=(SpawnActions const&) = delete;

    void redirect(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions, from, to); }
    void openNull(int descriptor) {
        ::posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_t const* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions;
};

// Takes its strings by value, since posix_spawn wants pointers to mutable characters; the copies
// live until the call returns. The program is not looked up in PATH, so command[0] must be a path.
pid_t spawn(std::vector<std::string> command, SpawnActions const& actions,
            std::vector<std::string> environment) {
    auto const arguments = pointersTo(command);
    auto const variables = pointersTo(environment);
    pid_t child = 0;
    int const error = ::posix_spawn(&child, arguments[0], actions.get(), nullptr, arguments.data(),
                                    variables.data());
    if (error != 0) {
        // posix_spawn returns its error instead of setting errno, which is where fail looks.
        errno = error;
        fail("cannot run " + command[0]);
    }
    return child;
}

void awaitSuccess(pid_t child, std::string const& program) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waiting for " + program);
        }
    }
    // A child ended by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "options-road-benchmark: %s failed\n", program.c_str());
        std::exit(1);
    }
}

// A write may take only part of the text; `written` keeps the place, and an interrupted call is
// simply repeated.
void writeAll(int descriptor, std::string const& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        auto const count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            fail("writing to a measuring process");
        }
        written += static_cast<std::size_t>(count);
    }
}

// The end of input comes only when every write end of the pipe is closed, so the caller must close
// its own copy first.
std::string readAll(int descriptor) {
    std::string text;
    char block[4096];
    for (;;) {
        auto const count = ::read(descriptor, block, sizeof block);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail("reading from a measuring process");
        }
        if (count == 0) {
            return text;
        }
        text.append(block, static_cast<std::size_t>(count));
    }
}

} // namespace

std::string outputOf(std::vector<std::string> const& command, std::string const& input,
                     std::vector<std::string> const& environment) {
    // A child that ends before reading its input must not end the benchmark
    // by a signal; its exit status says what happened.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    // Close-on-exec leaves the child only the duplicates made on its standard input and output.
    // Otherwise it would inherit the write end of its own input and never see that input end.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    SpawnActions actions;
    actions.redirect(in[0], STDIN_FILENO);
    actions.redirect(out[1], STDOUT_FILENO);
    pid_t const child = spawn(command, actions, environmentWith(environment));
    ::close(in[0]);
    ::close(out[1]);
    // The child reads all of its input before it writes, so one after the
    // other cannot block.
    writeAll(in[1], input);
    ::close(in[1]);
    // Read before waiting: a child with more output than the pipe holds would block on writing and
    // never exit.
    auto output = readAll(out[0]);
    ::close(out[0]);
    awaitSuccess(child, command[0]);
    return output;
}

double wallSecondsOf(std::vector<std::string> const& command) {
    SpawnActions actions;
    actions.openNull(STDOUT_FILENO);
    // Built before the clock starts, so that the time covers only the spawn, the run and the wait.
    auto const environment = environmentWith({});
    auto const start = std::chrono::steady_clock::now();
    pid_t const child = spawn(command, actions, environment);
    awaitSuccess(child, command[0]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
