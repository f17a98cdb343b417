/*
 * Start prepares all the child needs, forks, and waits on a pipe until the program has taken over
 * or the child has said why it could not. The child's two streams go to in-memory files rather
 * than pipes, so it never blocks on a reader, and Finish reads them after the child has been
 * waited for. Finish polls until the end or the deadline. A ChildProcess owns the process id and
 * both files; Release kills, reaps and closes whatever is still held, and -1 marks what is not.
 */
#include "tools/common/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tools {
namespace {

namespace fs = std::filesystem;

// The environment the child gets: ours, with the variables asked for set over it.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view variable(*entry);
        bool replaced = false;
        for (const auto& [name, value] : changes) {
            // The '=' must follow at once: a change to PATH replaces "PATH=/bin" but leaves
            // "PATHS=x" alone.
            if (variable.size() > name.size() && variable.starts_with(name) &&
                variable[name.size()] == '=')
                replaced = true;
        }
        if (!replaced) result.emplace_back(variable);
    }
    for (const auto& [name, value] : changes)
        result.push_back(name + '=' + value);
    return result;
}

// The array execve wants, ended by a null. It points into the strings, so texts must outlive it
// and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A bare name is the first executable of that name on PATH, as a shell finds it; the lookup is
// done here, before the child exists, where it may use the heap.
std::string Located(const fs::path& program) {
    const std::string name = program.string();
    // A name with a slash is a path already and is not looked up.
    if (name.empty() || name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        std::size_t colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        // An empty entry, as between the colons of "/bin::/usr/bin", means the current folder.
        std::string candidate =
            (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        // That was the last folder. The empty result makes the child report ENOENT, which Start
        // words as not found on PATH.
        if (colon == std::string_view::npos) return {};
        folders.remove_prefix(colon + 1);
    }
}

// Closed on exec, so the program keeps only the copies that dup2 puts at 1 and 2.
int AnonymousFile(const char* name) {
    int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
    return fd;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        // The child's writes moved the file offset it shares with us to the end of the text, so
        // the reading gives its own position, from 0.
        ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

// Writes at the shared offset, so the text lands after whatever the child wrote.
void Append(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// What the child tells its starter through the report pipe when it cannot become the
// program; a pipe closed with nothing in it means the program runs.
struct StartFault {
    int step;  // kInFolder or kExec
    int error;
};
constexpr int kInFolder = 1;
constexpr int kExec = 2;

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(const char* program, char* const* argv, char* const* envp,
                                const char* directory, int out, int err, int report, pid_t parent) {
    // The child dies with the thread that started it, so a killed test leaves no game behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A starter that died between fork and prctl would send no signal any more; the child then has
    // another parent and ends itself.
    if (getppid() != parent) _exit(127);
    StartFault fault{0, 0};
    int nothing = open("/dev/null", O_RDONLY);
    if (nothing < 0 || dup2(nothing, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (*directory && chdir(directory) != 0) {
        fault = {kInFolder, errno};
    } else if (*program) {
        // Returns only on failure. On success the report pipe closes with the exec, which is what
        // StartReport waits for.
        execve(program, argv, envp);
        fault = {kExec, errno};
    } else {
        fault = {kExec, ENOENT};
    }
    ssize_t ignored = write(report, &fault, sizeof fault);
    (void)ignored;
    // _exit rather than exit: the child holds copies of its starter's stdio buffers and exit
    // handlers, which must not run twice.
    _exit(127);
}

// Waits for the report pipe to close (the program runs) or to say why it does not.
std::optional<StartFault> StartReport(int report) {
    StartFault fault{};
    for (;;) {
        ssize_t n = read(report, &fault, sizeof fault);
        if (n < 0 && errno == EINTR) continue;
        // A fault arrives whole, being far smaller than what a pipe writes in one go. A read of 0
        // means the last write end closed with nothing said.
        if (n == static_cast<ssize_t>(sizeof fault)) return fault;
        return std::nullopt;
    }
}

}  // namespace

int ChildEnd::ErrLines() const {
    int lines = static_cast<int>(std::count(err.begin(), err.end(), '\n'));
    // "a\nb" has one break and counts as 2, "a\nb\n" also as 2.
    if (!err.empty() && err.back() != '\n') ++lines;
    return lines;
}

// Occurrences do not overlap: "aa" is found twice in "aaaa". The text must not be empty, as the
// search moves on by its length.
int ChildEnd::CountInErr(std::string_view text) const {
    int count = 0;
    for (std::size_t at = err.find(text); at != std::string::npos;
         at = err.find(text, at + text.size()))
        ++count;
    return count;
}

// The strings and pointer arrays are built before the fork, because a child forked from a process
// with several threads may find the heap locked for good.
ChildProcess ChildProcess::Start(const fs::path& program, const std::vector<std::string>& arguments,
                                 const Options& options) {
    const std::string located = Located(program);
    // The program sees the name as it was asked for, not the path found for it.
    std::vector<std::string> argvTexts{program.string()};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argvTexts);
    std::vector<std::string> envTexts = EnvironmentWith(options.environment);
    std::vector<char*> envp = Pointers(envTexts);
    const std::string directory = options.directory.string();
    int out = AnonymousFile("child-out");
    int err = AnonymousFile("child-err");
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(out);
        close(err);
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    // Taken before the fork, so the child can compare it with its parent at that moment.
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0)
        BecomeProgram(located.c_str(), argv.data(), envp.data(), directory.c_str(), out, err,
                      report[1], parent);
    // Our copy of the write end must go first: while it is open, the read in StartReport would
    // never see the pipe end.
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        close(out);
        close(err);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    std::optional<StartFault> fault = StartReport(report[0]);
    close(report[0]);
    // A fault does not throw. The child exits with 127 by itself, and the reason is put into its
    // error file, so Finish returns it like any other failed run.
    if (fault) {
        std::string why = "cannot start " + program.string();
        if (fault->step == kInFolder) why += " in " + directory;
        if (fault->step == kExec && located.empty()) {
            why += ": not found on PATH";
        } else {
            why += std::string(": ") + std::strerror(fault->error);
        }
        Append(err, why + "\n");
    }
    return ChildProcess(pid, out, err, program.string(), options.timeout);
}

ChildEnd ChildProcess::Run(const fs::path& program, const std::vector<std::string>& arguments,
                           const Options& options) {
    return Start(program, arguments, options).Finish();
}

ChildProcess::ChildProcess(pid_t pid, int out, int err, std::string program,
                           std::chrono::milliseconds timeout)
    : pid_(pid),
      out_(out),
      err_(err),
      program_(std::move(program)),
      timeout_(timeout),
      deadline_(std::chrono::steady_clock::now() + timeout) {}

// The source is left with -1 in place of the id and files, so its destructor neither kills the
// child nor closes what moved here.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      out_(std::exchange(other.out_, -1)),
      err_(std::exchange(other.err_, -1)),
      program_(std::move(other.program_)),
      timeout_(other.timeout_),
      deadline_(other.deadline_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // A run this object still holds is ended before the other one is taken over.
        Release();
        pid_ = std::exchange(other.pid_, -1);
        out_ = std::exchange(other.out_, -1);
        err_ = std::exchange(other.err_, -1);
        program_ = std::move(other.program_);
        timeout_ = other.timeout_;
        deadline_ = other.deadline_;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    Release();
}

// Can be called again without effect. The test for a positive id matters: kill with -1 would
// signal every process we may signal. Waiting after the kill keeps the child from staying a
// zombie.
void ChildProcess::Release() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
    for (int* fd : {&out_, &err_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}

ChildEnd ChildProcess::Finish() {
    ChildEnd end;
    if (pid_ <= 0) {
        end.err = "the run was finished already";
        return end;
    }
    // Looked at often at first, as most runs are short, then less and less.
    auto pause = std::chrono::milliseconds(1);
    int status = 0;
    pid_t waited = 0;
    for (;;) {
        waited = waitpid(pid_, &status, WNOHANG);
        if (waited < 0 && errno == EINTR) continue;
        // Zero means still running; an id means it ended, and a negative value that waiting
        // failed, which leaves exitCode at -1.
        if (waited != 0) break;
        const auto left = deadline_ - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            kill(pid_, SIGKILL);
            // The kill is followed by a blocking wait, so the child is gone and its files are
            // complete before they are read.
            do {
                waited = waitpid(pid_, &status, 0);
            } while (waited < 0 && errno == EINTR);
            end.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, left));
        // The pauses run 1, 2, 4, 8, 16 and then 20 ms, and none is longer than the time left.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    // The child is reaped and its id may be given to another process, so Release must not kill it.
    pid_ = -1;
    if (waited > 0 && WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    // A run killed for time ends by SIGKILL, signal 9, and so has code 137.
    if (waited > 0 && WIFSIGNALED(status)) end.exitCode = 128 + WTERMSIG(status);
    end.out = ReadAll(out_);
    end.err = ReadAll(err_);
    if (end.timedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g",
                      std::chrono::duration<double>(timeout_).count());
        if (!end.err.empty() && end.err.back() != '\n') end.err += '\n';
        end.err += program_ + " did not end within " + seconds + " s and was killed\n";
    }
    Release();
    return end;
}

}  // namespace tools
