/*
 * Turns stop signals into a flag that the program polls, since a signal handler may do little more
 * than store such a value.
 */
#include "Signals.h"

#include <csignal>
#include <initializer_list>

namespace Game {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void RequestStop(int signal) { g_stopSignal = signal; }

}  // namespace

void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal() { return g_stopSignal; }

}  // namespace Game
