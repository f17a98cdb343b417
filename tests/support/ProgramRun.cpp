#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace testing_support {
namespace {

// The environment the child gets: ours, with the variables asked for set over it.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view variable(*entry);
        bool replaced = false;
        for (const auto& [name, value] : changes) {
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

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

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
        ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(const char* program, char* const* argv, char* const* envp,
                                const char* directory, int out, int err, pid_t parent,
                                const std::string& cannotStart) {
    // The child dies with the thread that started it, so a killed test leaves no game behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    int nothing = open("/dev/null", O_RDONLY);
    if (nothing < 0 || dup2(nothing, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (*directory && chdir(directory) != 0) {
        ssize_t ignored = write(2, cannotStart.data(), cannotStart.size());
        (void)ignored;
        _exit(127);
    }
    execve(program, argv, envp);
    ssize_t ignored = write(2, cannotStart.data(), cannotStart.size());
    (void)ignored;
    _exit(127);
}

}  // namespace

int ProgramEnd::ErrLines() const {
    int lines = 0;
    for (char c : err)
        lines += c == '\n' ? 1 : 0;
    if (!err.empty() && err.back() != '\n') ++lines;
    return lines;
}

int ProgramEnd::CountInErr(std::string_view text) const {
    return Occurrences(err, text);
}

int Occurrences(std::string_view text, std::string_view fragment) {
    int count = 0;
    for (std::size_t at = text.find(fragment); at != std::string_view::npos;
         at = text.find(fragment, at + fragment.size()))
        ++count;
    return count;
}

testing::AssertionResult Exited(const ProgramEnd& end, int code) {
    if (end.exitCode == code) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "exit code " << end.exitCode << ", not " << code << "\n--- its output:\n"
           << end.out << "--- its errors:\n"
           << end.err;
}

ProgramRun ProgramRun::Start(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments, const Options& options) {
    std::vector<std::string> argvTexts{program.string()};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argvTexts);
    std::vector<std::string> envTexts = EnvironmentWith(options.environment);
    std::vector<char*> envp = Pointers(envTexts);
    const std::string directory = options.directory.string();
    const std::string cannotStart =
        "cannot start " + program.string() + (directory.empty() ? "" : " in " + directory) + "\n";
    int out = AnonymousFile("program-out");
    int err = AnonymousFile("program-err");
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0)
        BecomeProgram(argvTexts[0].c_str(), argv.data(), envp.data(), directory.c_str(), out, err,
                      parent, cannotStart);
    if (pid < 0) {
        close(out);
        close(err);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    return ProgramRun(pid, out, err);
}

ProgramRun::ProgramRun(ProgramRun&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      out_(std::exchange(other.out_, -1)),
      err_(std::exchange(other.err_, -1)) {}

ProgramRun& ProgramRun::operator=(ProgramRun&& other) noexcept {
    if (this != &other) {
        Release();
        pid_ = std::exchange(other.pid_, -1);
        out_ = std::exchange(other.out_, -1);
        err_ = std::exchange(other.err_, -1);
    }
    return *this;
}

ProgramRun::~ProgramRun() {
    Release();
}

void ProgramRun::Release() {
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

ProgramEnd ProgramRun::Finish() {
    ProgramEnd end;
    if (pid_ <= 0) {
        end.err = "the run was finished already";
        return end;
    }
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    pid_ = -1;
    if (waited > 0 && WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (waited > 0 && WIFSIGNALED(status)) end.exitCode = 128 + WTERMSIG(status);
    end.out = ReadAll(out_);
    end.err = ReadAll(err_);
    Release();
    return end;
}

}  // namespace testing_support
