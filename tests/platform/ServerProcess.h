/*
 * Starts the server with a pipe as its stdout and waits in the constructor until the port can be
 * read from it. A port() of 0 means that none was reported. Kill sends a signal, reaps the child
 * and forgets its pid, so the destructor kills only a child that is still held.
 */
#pragma once

// The server program as a child process, on a free loopback port it reports on stdout.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

namespace servicetest {

class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& db) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The request log goes beside the store, out of the test's output.
            const int log = open((db.parent_path() / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (log >= 0) dup2(log, STDERR_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(IDLE_SERVER_BINARY, IDLE_SERVER_BINARY, "--db", db.c_str(), "--port", "0", "--threads", "8",
                  static_cast<char*>(nullptr));
            // _exit ends a child whose execl failed without running the parent's exit handlers or
            // flushing its copied buffers.
            _exit(127);
        }
        // While the parent held this write end, a server that died early would not show as end of
        // file, and ReadPort would wait out its 20 seconds.
        close(out[1]);
        port_ = ReadPort(out[0]);
        close(out[0]);
    }
    ~ServerProcess() {
        if (pid_ > 0) Kill(SIGKILL);
    }
    int port() const { return port_; }
    // The exit status after the signal.
    int Kill(int signal) {
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    static int ReadPort(int fd) {
        std::string text;
        char buffer[256];
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Waits for a whole line, because a read may end inside the number: "...:54" could be the
        // start of "...:54321". The 100 ms poll lets the deadline be checked while nothing
        // arrives.
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd wait = {fd, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0) continue;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        std::smatch port;
        static const std::regex kServing(R"(serving on 127\.0\.0\.1:(\d+))");
        return std::regex_search(text, port, kServing) ? std::stoi(port[1]) : 0;
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace servicetest
