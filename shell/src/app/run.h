// The program's entry and the assembly of the shell.
#pragma once

#include "context/config.h"

namespace kestrane {

// Called with the process arguments untouched; calls run and nothing else.
int main_entry(int argc, char** argv);

// Assembles the shell, builds the application context on its own thread and
// runs the event loop. Ends the process: 0 when the last window has been
// destroyed, 101 after one line on the error stream for a start-up failure.
[[noreturn]] void run(int argc, char** argv);

// The body of the context thread: the application context with the embedded
// web client.
Result<context::AppContext> context_thread_body();

}  // namespace kestrane
