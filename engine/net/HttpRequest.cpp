/*
 * Ownership of a request's target: one reference is held at a time, dropped on replacement or
 * destruction.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
  if (target_) target_->release();
}

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseSelector selector) {
  // Retained before the release below, so setting the same target again cannot drop its last
  // reference in between.
  if (target) target->retain();
  if (target_) target_->release();
  target_ = target;
  selector_ = selector;
}

}  // namespace engine
