#pragma once

// The child side of the start-up benchmark: once the first paint has
// reached the window, writes the process's resident size (kB) to the pipe
// named by KORAMUND_BENCH_FD. Does nothing outside the benchmark.
void reportFirstPaint();
