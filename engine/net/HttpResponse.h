#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// What came back for one request. Made on the main thread when the response is delivered.
class HttpResponse : public Ref {
 public:
  // Retains the request, and through it the request's target.
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* request() const { return request_; }

  // True when the transfer completed and the server answered with a 2xx status.
  bool succeed() const { return succeed_; }
  void setSucceed(bool succeed) { succeed_ = succeed; }

  // The HTTP status code, 0 when no valid HTTP reply arrived.
  long responseCode() const { return responseCode_; }
  void setResponseCode(long code) { responseCode_ = code; }

  // The reply body exactly as received (it may hold any byte, including zeros).
  const std::vector<char>& responseData() const { return data_; }
  void setResponseData(std::vector<char> data) { data_ = std::move(data); }

  // Why the request failed; empty when it succeeded.
  const std::string& errorBuffer() const { return error_; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  HttpRequest* request_;
  bool succeed_ = false;
  long responseCode_ = 0;
  std::vector<char> data_;
  std::string error_;
};

}  // namespace engine
