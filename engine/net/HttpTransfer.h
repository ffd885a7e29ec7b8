#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Everything one transfer needs, copied out of the request so the worker thread never touches
// reference-counted objects.
struct HttpTransferJob {
  std::string url;
  bool post = false;
  std::vector<char> data;
  std::vector<std::string> headers;
  std::chrono::milliseconds connectTimeout{0};
  std::chrono::milliseconds readTimeout{0};
  std::size_t maxBodySize = 0;
};

struct HttpTransferResult {
  bool succeed = false;
  long responseCode = 0;
  std::vector<char> body;
  std::string error;
};

// Runs one transfer with libcurl on the calling thread. Returns early, as a failure, once
// `cancel` becomes true.
HttpTransferResult performHttpTransfer(const HttpTransferJob& job, const std::atomic<bool>& cancel);

}  // namespace engine
