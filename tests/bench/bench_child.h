#pragma once

#include <sys/types.h>

#include <functional>

// A program a benchmark starts never outlives the benchmark: the child is
// killed when the process that started it ends, however that ends (a crash,
// the test run's time-out), even when the child would go on by itself (a
// floor spinning on a terminal whose other end is gone). inChild runs in
// the child before the program replaces it (its environment, its files).
// The child's id, or -1 when it could not be made.
pid_t StartBenchChild(const char *program, const std::function<void()> &inChild);

// Ends the child and collects it.
void EndBenchChild(pid_t child);
