#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// The member function a response is handed to, on the main thread: (target->*selector)(client, response).
using HttpResponseSelector = void (Ref::*)(HttpClient*, HttpResponse*);

// One HTTP request. It keeps its target alive from setResponseCallback() until it is destroyed,
// which happens after the response has been delivered (the client and the response hold it).
class HttpRequest : public Ref {
 public:
  enum class Type { Get, Post };

  HttpRequest() = default;
  ~HttpRequest() override;

  // A new request whose creator's reference is handed to the autorelease pool.
  static HttpRequest* create();

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& url() const { return url_; }

  // A free text the caller uses to tell its requests apart; the client does not read it.
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& tag() const { return tag_; }

  void setType(Type type) { type_ = type; }
  Type type() const { return type_; }

  // The body sent with a POST.
  void setData(const char* data, std::size_t size) { data_.assign(data, data + size); }
  const std::vector<char>& data() const { return data_; }

  // Extra header lines, each "Name: value".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& headers() const { return headers_; }

  // Retains the target (and releases the previous one) so that it outlives the transfer.
  void setResponseCallback(Ref* target, HttpResponseSelector selector);
  Ref* target() const { return target_; }
  HttpResponseSelector selector() const { return selector_; }

 private:
  std::string url_;
  std::string tag_;
  Type type_ = Type::Get;
  std::vector<char> data_;
  std::vector<std::string> headers_;
  Ref* target_ = nullptr;
  HttpResponseSelector selector_ = nullptr;
};

}  // namespace engine
