#pragma once

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <unistd.h>

// Runs read, which is handed a FIFO that no process writes. Answers whether
// it returned without waiting for a writer; when it still waits after five
// seconds, a writer comes and goes so that it can end.
template <typename Read>
bool returnsWithoutAWriter(const std::string& fifo, Read read)
{
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    reading.wait();
    return false;
}
