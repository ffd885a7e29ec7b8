/*
 * Drives the shared HTTP client against small servers on the loopback address and checks what a
 * request's target gets to see. A request is queued with send(), a worker carries it out, and its
 * response waits until dispatchResponses() calls the target on the calling thread. Most tests
 * therefore send, wait for the ready count, dispatch and then look at the recorded deliveries.
 * Others follow reference counts through cancelling and shutdown. As the client is shared, the
 * fixture stops it and restores its settings after each test.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"
#include "engine/base/Log.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResponseSelector;

namespace {

// What one delivery looked like from the receiving side.
struct Delivery {
  HttpClient* client = nullptr;
  std::thread::id thread;
  bool targetAlive = false;
  std::string tag;
  std::string url;
  bool succeed = false;
  // Starts at -1, a value no test expects, because 0 is what the client reports when no HTTP
  // status arrived.
  long code = -1;
  std::string body;
  std::string error;
};

// A callback target that is reference counted like any other. The destroyed flag belongs to the
// test, so it can still be read when the receiver itself is gone.
class Receiver : public engine::Ref {
 public:
  explicit Receiver(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Receiver() override {
    alive_ = false;
    if (destroyed_) *destroyed_ = true;
  }

  void onResponse(HttpClient* client, HttpResponse* response) {
    // The record owns its strings, so a test can read it after the request and response have been
    // freed.
    Delivery d;
    d.client = client;
    d.thread = std::this_thread::get_id();
    d.targetAlive = alive_;
    d.tag = response->request()->tag();
    d.url = response->request()->url();
    d.succeed = response->succeed();
    d.code = response->responseCode();
    d.body.assign(response->responseData().begin(), response->responseData().end());
    d.error = response->errorBuffer();
    deliveries.push_back(d);
    // Called last, so the hook already finds this delivery in the list;
    // CallbackMaySendTheNextRequest counts on that.
    if (onDelivery) onDelivery();
  }

  std::vector<Delivery> deliveries;
  std::function<void()> onDelivery;

 private:
  bool* destroyed_;
  bool alive_ = true;
};

// The cast drops the receiver's type from the method pointer. Calling it is valid only on a
// Receiver, so it must be registered together with one.
const HttpResponseSelector kOnResponse = static_cast<HttpResponseSelector>(&Receiver::onResponse);

// Sends a GET and hands the request's only reference to the client.
void sendGet(const std::string& url, Receiver* receiver, const std::string& tag = "GET test1") {
  auto* request = new HttpRequest();
  request->setUrl(url);
  request->setTag(tag);
  request->setType(HttpRequest::Type::Get);
  // The request takes its own reference to the receiver and gives it back when it is destroyed.
  request->setResponseCallback(receiver, kOnResponse);
  HttpClient::shared().send(request);
  // Drops the reference from creation; from here on the client alone decides how long the request
  // lives.
  request->release();
}

// Waits (without dispatching) until the worker has finished `count` responses. The deadline
// only keeps a broken client from hanging the suite.
bool waitUntilReady(std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Counts finished responses that have not been dispatched, so after a dispatch the next wait
  // starts from zero again.
  while (HttpClient::shared().readyCount() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The same polling for conditions the client does not count, such as how many requests a server
// has seen. It returns false after 30 seconds, so callers must check the result.
template <class Condition>
bool waitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Collects the log lines of a test and leaves the shared client stopped and with default settings
// for the next one.
class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A proxy from the environment must not sit between the client and the loopback server.
    setenv("no_proxy", "*", 1);
    // Set in both spellings, since libraries differ in which one they read; the final 1 replaces a
    // value that is already there.
    setenv("NO_PROXY", "*", 1);
  }

  void SetUp() override {
    // The sink captures this fixture, so the earlier sink is kept and must be put back before the
    // fixture goes away.
    previousSink_ = engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }

  void TearDown() override {
    // Stopping comes first, so that no transfer is still running when the limits change and the
    // sink is replaced.
    HttpClient::shared().shutdown();
    HttpClient::shared().setConnectTimeout(HttpClient::kDefaultConnectTimeout);
    HttpClient::shared().setReadTimeout(HttpClient::kDefaultReadTimeout);
    HttpClient::shared().setMaxBodySize(HttpClient::kDefaultMaxBodySize);
    engine::setLogSink(previousSink_);
  }

  std::size_t httpLogLines() const {
    std::size_t count = 0;
    // rfind() with position 0 can match only at the start, which makes this a prefix test.
    for (const std::string& line : logLines_) count += line.rfind("http:", 0) == 0 ? 1 : 0;
    return count;
  }

  // One request to `url`, delivered by a single dispatch; returns what the target saw.
  Delivery fetchOnce(const std::string& url) {
    auto* receiver = new Receiver();
    sendGet(url, receiver);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(waitUntilReady(1));
    EXPECT_TRUE(receiver->deliveries.empty()) << "delivered before dispatchResponses()";
    HttpClient::shared().dispatchResponses();
    EXPECT_EQ(receiver->deliveries.size(), 1u);
    // If nothing arrived, the caller gets an untouched record with code -1, whose checks then
    // fail, where front() on an empty list would be undefined.
    Delivery delivery = receiver->deliveries.empty() ? Delivery{} : receiver->deliveries.front();
    receiver->release();
    return delivery;
  }

  std::vector<std::string> logLines_;
  engine::LogSink previousSink_;
};

// Includes the zero byte and line ends, so a body handled as a C string or as text would come out
// changed. Four repeats make 1024 bytes.
std::string allByteValues(int repeats) {
  std::string bytes;
  for (int r = 0; r < repeats; ++r)
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// Writes a chunked reply by hand: the size in hexadecimal, the data, and a closing chunk of size
// 0. A body of 5000 in chunks of 700 gives seven chunks marked 2bc and a last one of 100 marked
// 64. The chunk size must not be 0, or the loop would never advance.
std::string chunked(const std::string& body, std::size_t chunkSize) {
  std::string raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  char size[32];
  for (std::size_t at = 0; at < body.size(); at += chunkSize) {
    const std::string piece = body.substr(at, chunkSize);
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    raw += size + piece + "\r\n";
  }
  return raw + "0\r\n\r\n";
}

struct ReplyCase {
  const char* name;
  std::string rawReply;
  bool succeed;
  long code;
  std::string body;        // expected body when the reply carries one
  // A single space here asks only for a message with some words in it, where the exact wording is
  // left open.
  const char* errorPart;   // part of the error text; empty when none is expected
};

// GoogleTest finds this by argument type and prints the name in place of the whole reply, which
// can be as long as the body limit.
void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

const std::size_t kLimit = HttpClient::kDefaultMaxBodySize;

// The limit itself is still allowed and one byte more is refused. A chunked reply does not state
// its total length in advance, so its excess shows only while data arrives. The truncated reply
// promises 100 bytes and sends 10: it has status 200 and must still fail.
std::vector<ReplyCase> replyCases() {
  return {
      {"Good", httpReply(200, "xxxxxxxxxTrobix Game\",\"p\":\"com.x.y\"}"), true, 200,
       "xxxxxxxxxTrobix Game\",\"p\":\"com.x.y\"}", ""},
      {"EmptyBody", httpReply(200, ""), true, 200, "", ""},
      {"BinaryBody", httpReply(200, allByteValues(4)), true, 200, allByteValues(4), ""},
      {"ChunkedBody", chunked(std::string(5000, 'c'), 700), true, 200, std::string(5000, 'c'), ""},
      {"BodyAtLimit", httpReply(200, std::string(kLimit, 'a')), true, 200, std::string(kLimit, 'a'), ""},
      {"ServerError", httpReply(500, "oops"), false, 500, "oops", "500"},
      {"NotFound", httpReply(404, "gone"), false, 404, "gone", "404"},
      {"NotHttp", "SSH-2.0-OpenSSH_9.2\r\nthis is not an HTTP reply\r\n\r\n", false, 0, "", " "},
      {"TruncatedBody",
       "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten..", false, 200, "", " "},
      {"DeclaredBodyOverLimit", httpReply(200, std::string(kLimit + 1, 'b')), false, 200, "", "larger than"},
      {"ChunkedBodyOverLimit", chunked(std::string(kLimit + 10, 'd'), 64 * 1024), false, 200, "", "larger than"},
  };
}

class HttpReplyTest : public HttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpReplyTest, ResponseDescribesTheReply) {
  const ReplyCase& c = GetParam();
  auto server = LoopbackServer::replying(c.rawReply);
  const Delivery d = fetchOnce(server->url("/TrobixService.aspx"));

  EXPECT_EQ(d.succeed, c.succeed);
  EXPECT_EQ(d.code, c.code);
  // An HTTP error such as 404 keeps its body. For a transfer that broke off or was refused despite
  // status 200, the content of the body is not checked.
  if (c.succeed || c.code >= 400) {
    EXPECT_EQ(d.body, c.body);
  }
  if (c.errorPart[0] == '\0') {
    EXPECT_EQ(d.error, "");
  } else {
    EXPECT_NE(d.error.find(c.errorPart), std::string::npos) << d.error;
  }
  // A failure is logged exactly once and a success not at all.
  EXPECT_EQ(httpLogLines(), c.succeed ? 0u : 1u);
  EXPECT_EQ(d.tag, "GET test1");
  EXPECT_EQ(d.client, &HttpClient::shared());
  // The callback must run on the thread that dispatches, not on the worker.
  EXPECT_EQ(d.thread, std::this_thread::get_id());
  EXPECT_TRUE(d.targetAlive);
}

INSTANTIATE_TEST_SUITE_P(Replies, HttpReplyTest, ::testing::ValuesIn(replyCases()),
                         [](const ::testing::TestParamInfo<ReplyCase>& param) { return param.param.name; });

TEST_F(HttpClientTest, RefusedConnectionFails) {
  // Nothing listens on this port, so there is no status and the code must be 0.
  const Delivery d = fetchOnce("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  EXPECT_FALSE(d.succeed);
  EXPECT_EQ(d.code, 0);
  EXPECT_FALSE(d.error.empty());
  EXPECT_EQ(httpLogLines(), 1u);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
  auto server = LoopbackServer::silent();
  // Short limits make the failure come quickly; TearDown() puts the defaults back.
  HttpClient::shared().setConnectTimeout(std::chrono::milliseconds(200));
  HttpClient::shared().setReadTimeout(std::chrono::milliseconds(200));
  const Delivery d = fetchOnce(server->url("/"));
  EXPECT_FALSE(d.succeed);
  EXPECT_EQ(d.code, 0);
  EXPECT_NE(d.error.find("timed out"), std::string::npos) << d.error;
  EXPECT_EQ(httpLogLines(), 1u);
}

TEST_F(HttpClientTest, MalformedUrlFailsWithoutReachingTheNetwork) {
  // Besides text that is no URL, this lists schemes other than HTTP. The empty body shows that a
  // file URL does not hand out a local file.
  for (const char* url : {"", "not a url", "ftp://127.0.0.1/file", "file:///etc/passwd"}) {
    // Cleared in each round, so the count of one belongs to this URL alone.
    logLines_.clear();
    const Delivery d = fetchOnce(url);
    EXPECT_FALSE(d.succeed) << url;
    EXPECT_TRUE(d.body.empty()) << url;
    EXPECT_EQ(httpLogLines(), 1u) << url;
  }
}

TEST_F(HttpClientTest, GetReachesTheServerAsSent) {
  auto server = LoopbackServer::replying(httpReply(200, "ok"));
  fetchOnce(server->url("/TrobixService.aspx"));
  const std::vector<std::string> requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  // Matching from position 0 up to the line end fixes method, path and version together.
  EXPECT_EQ(requests[0].rfind("GET /TrobixService.aspx HTTP/1.1\r\n", 0), 0u) << requests[0];
  // The line ends on both sides make sure the whole header matches, including the port.
  EXPECT_NE(requests[0].find("\r\nHost: 127.0.0.1:" + std::to_string(server->port()) + "\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
  auto server = LoopbackServer::replying(httpReply(200, "stored"));
  auto* receiver = new Receiver();
  auto* request = new HttpRequest();
  request->setUrl(server->url("/submit"));
  request->setType(HttpRequest::Type::Post);
  // Two control bytes end the body, and its length is passed along with it, so the data is not
  // treated as plain text.
  const std::string body = "name=a&value=\x01\x02";
  request->setData(body.data(), body.size());
  request->setHeaders({"X-Pelliwig-Test: yes"});
  request->setResponseCallback(receiver, kOnResponse);
  HttpClient::shared().send(request);
  request->release();
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().dispatchResponses();

  ASSERT_EQ(receiver->deliveries.size(), 1u);
  EXPECT_TRUE(receiver->deliveries[0].succeed);
  EXPECT_EQ(receiver->deliveries[0].body, "stored");
  const std::string received = server->requests().at(0);
  EXPECT_EQ(received.rfind("POST /submit HTTP/1.1\r\n", 0), 0u) << received;
  EXPECT_NE(received.find("\r\nX-Pelliwig-Test: yes\r\n"), std::string::npos);
  // The body follows the headers, so it must be the tail of what the server received.
  EXPECT_EQ(received.substr(received.size() - body.size()), body);
  receiver->release();
}

// The test gives up its own reference early, so the receiver lives through the request alone.
// After the dispatch the pointer must not be used, which is why the last checks read only local
// flags and the client.
TEST_F(HttpClientTest, RequestKeepsItsTargetAliveUntilDelivery) {
  auto server = LoopbackServer::replying(httpReply(200, "late"));
  bool destroyed = false;
  auto* receiver = new Receiver(&destroyed);
  sendGet(server->url("/"), receiver);
  receiver->release();  // the request now holds the only reference
  ASSERT_FALSE(destroyed);
  ASSERT_TRUE(waitUntilReady(1));
  EXPECT_FALSE(destroyed);

  bool aliveInCallback = false;
  // Setting the hook is still valid here, as the finished request holds the receiver until it is
  // dispatched.
  receiver->onDelivery = [&] { aliveInCallback = !destroyed; };
  HttpClient::shared().dispatchResponses();
  EXPECT_TRUE(aliveInCallback);
  EXPECT_TRUE(destroyed) << "the target must be let go once its response was delivered";
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
}

// Three servers give three different replies, one of them an error, and the tags show that a
// failure neither changes the order nor stops those after it.
TEST_F(HttpClientTest, ResponsesArriveInSendOrderOnlyWhenDispatched) {
  auto good = LoopbackServer::replying(httpReply(200, "first"));
  auto failing = LoopbackServer::replying(httpReply(500, "second"));
  auto other = LoopbackServer::replying(httpReply(200, "third"));
  auto* receiver = new Receiver();
  sendGet(good->url("/"), receiver, "a");
  sendGet(failing->url("/"), receiver, "b");
  sendGet(other->url("/"), receiver, "c");
  // Pending covers everything sent and not yet delivered, whether or not the worker has finished
  // it.
  EXPECT_EQ(HttpClient::shared().pendingCount(), 3u);
  ASSERT_TRUE(waitUntilReady(3));
  EXPECT_TRUE(receiver->deliveries.empty());

  HttpClient::shared().dispatchResponses();
  ASSERT_EQ(receiver->deliveries.size(), 3u);
  EXPECT_EQ(receiver->deliveries[0].tag, "a");
  EXPECT_EQ(receiver->deliveries[0].body, "first");
  EXPECT_EQ(receiver->deliveries[1].tag, "b");
  EXPECT_EQ(receiver->deliveries[1].code, 500);
  EXPECT_EQ(receiver->deliveries[2].tag, "c");
  EXPECT_EQ(receiver->deliveries[2].body, "third");

  HttpClient::shared().dispatchResponses();
  EXPECT_EQ(receiver->deliveries.size(), 3u) << "a response is delivered once";
  receiver->release();
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
  auto server = LoopbackServer::replying(httpReply(200, "again"));
  auto* receiver = new Receiver();
  receiver->onDelivery = [&] {
    // Sends from inside the dispatch. The size test stops the chain after one more request;
    // without it every delivery would start another.
    if (receiver->deliveries.size() == 1) sendGet(server->url("/second"), receiver, "second");
  };
  sendGet(server->url("/first"), receiver, "first");
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().dispatchResponses();
  ASSERT_EQ(receiver->deliveries.size(), 1u);

  // The new response must not be part of the first dispatch; it becomes ready on its own and needs
  // a second one.
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().dispatchResponses();
  ASSERT_EQ(receiver->deliveries.size(), 2u);
  EXPECT_EQ(receiver->deliveries[1].tag, "second");
  EXPECT_TRUE(receiver->deliveries[1].succeed);
  receiver->release();
}

TEST_F(HttpClientTest, ShutdownCancelsTransferInFlightAndLetsTargetsGo) {
  auto server = LoopbackServer::silent();
  bool destroyed = false;
  auto* receiver = new Receiver(&destroyed);
  sendGet(server->url("/never"), receiver);
  sendGet(server->url("/queued"), receiver);
  receiver->release();
  // Waits until the first request has reached the server, so the shutdown hits a transfer under
  // way while the second is still queued.
  ASSERT_TRUE(waitFor([&] { return server->requests().size() == 1; }));

  HttpClient::shared().shutdown();
  // Both requests held the receiver, so this is true only if the running and the queued one were
  // freed before shutdown() returned.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
  HttpClient::shared().dispatchResponses();  // nothing left to deliver
}

// Transfers run one at a time, so the server sees the first request while two wait. Cancelling has
// to deal with a running and a queued request of one target and leave the other target's request
// alone.
TEST_F(HttpClientTest, CancellingATargetsRequestsLetsItGoAtOnceAndSkipsItsCallbacks) {
  auto server = LoopbackServer::silent();
  bool cancelledGone = false;
  auto* cancelled = new Receiver(&cancelledGone);
  auto* other = new Receiver();
  sendGet(server->url("/in-flight"), cancelled);
  sendGet(server->url("/queued"), cancelled);
  sendGet(server->url("/other"), other);
  cancelled->release();
  ASSERT_TRUE(waitFor([&] { return server->requests().size() == 1; }));

  // The test has already released this receiver; the pointer is still valid because its requests
  // hold it.
  HttpClient::shared().cancelRequestsFor(cancelled);
  EXPECT_TRUE(cancelledGone) << "a cancelled request still holds its target";
  EXPECT_EQ(HttpClient::shared().pendingCount(), 1u);
  // The aborted transfer ends and the other request goes out next.
  ASSERT_TRUE(waitFor([&] { return server->requests().size() == 2; }));
  // The second request to arrive is the other target's, which shows that the cancelled one in the
  // queue was skipped.
  EXPECT_NE(server->requests()[1].find("/other"), std::string::npos);
  HttpClient::shared().dispatchResponses();
  EXPECT_TRUE(other->deliveries.empty());
  // The request still running keeps its own reference to this receiver until TearDown() shuts the
  // client down.
  other->release();
}

// Here the transfer is already complete and just waits for dispatch. Cancelling must drop that
// response too and return its reference, which leaves the test's own count of 1.
TEST_F(HttpClientTest, CancellingDropsAFinishedResponseNotYetDelivered) {
  auto server = LoopbackServer::replying(httpReply(200, "unread"));
  auto* receiver = new Receiver();
  sendGet(server->url("/"), receiver);
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().cancelRequestsFor(receiver);
  HttpClient::shared().dispatchResponses();
  EXPECT_TRUE(receiver->deliveries.empty());
  EXPECT_EQ(receiver->retainCount(), 1u);
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
  receiver->release();
}

TEST_F(HttpClientTest, ShutdownDropsUndeliveredResponses) {
  auto server = LoopbackServer::replying(httpReply(200, "unread"));
  bool destroyed = false;
  auto* receiver = new Receiver(&destroyed);
  // Two references belong to the test and the request adds a third. A count of 2 after the
  // shutdown means the request gave back exactly its own.
  receiver->retain();
  sendGet(server->url("/"), receiver);
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().shutdown();
  HttpClient::shared().dispatchResponses();
  EXPECT_TRUE(receiver->deliveries.empty());
  EXPECT_EQ(receiver->retainCount(), 2u) << "the request's reference was not given back";
  receiver->release();
  receiver->release();
  EXPECT_TRUE(destroyed);
}

// The first shutdown has no request to cancel and must do no harm. The next send() has to bring a
// worker up again, and that must work more than once.
TEST_F(HttpClientTest, WorkerStartsAgainAfterShutdown) {
  auto server = LoopbackServer::replying(httpReply(200, "back"));
  HttpClient::shared().shutdown();
  EXPECT_EQ(fetchOnce(server->url("/")).body, "back");
  HttpClient::shared().shutdown();
  EXPECT_EQ(fetchOnce(server->url("/")).body, "back");
}

// With no callback set, the failed request still becomes ready and is logged, and dispatching must
// remove it without calling anyone.
TEST_F(HttpClientTest, RequestWithoutTargetIsDeliveredNowhere) {
  auto* request = new HttpRequest();
  request->setUrl("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  HttpClient::shared().send(request);
  request->release();
  ASSERT_TRUE(waitUntilReady(1));
  HttpClient::shared().dispatchResponses();
  EXPECT_EQ(httpLogLines(), 1u);
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
}

TEST_F(HttpClientTest, SmallerBodyLimitAppliesToLaterRequests) {
  auto server = LoopbackServer::replying(httpReply(200, std::string(100, 'z')));
  // The body has 100 bytes: a limit of 99 refuses it and a limit of 100 lets it through, so the
  // limit is inclusive here as well.
  HttpClient::shared().setMaxBodySize(99);
  const Delivery refused = fetchOnce(server->url("/"));
  EXPECT_FALSE(refused.succeed);
  HttpClient::shared().setMaxBodySize(100);
  EXPECT_TRUE(fetchOnce(server->url("/")).succeed);
}

TEST_F(HttpClientTest, NonPositiveTimeoutRestoresTheDefault) {
  HttpClient& client = HttpClient::shared();
  // Values other than the defaults go in first, so the later comparison shows a real return to
  // them.
  client.setConnectTimeout(std::chrono::milliseconds(1500));
  client.setReadTimeout(std::chrono::milliseconds(2500));
  EXPECT_EQ(client.connectTimeout(), std::chrono::milliseconds(1500));
  EXPECT_EQ(client.readTimeout(), std::chrono::milliseconds(2500));
  client.setConnectTimeout(std::chrono::milliseconds(0));
  client.setReadTimeout(std::chrono::milliseconds(-5));
  EXPECT_EQ(client.connectTimeout(), HttpClient::kDefaultConnectTimeout);
  EXPECT_EQ(client.readTimeout(), HttpClient::kDefaultReadTimeout);
}

// A count of 2 is the test's reference plus the request's. Setting the same target again must
// leave it at 2, neither adding a reference nor losing one. The request is never sent, so its
// destruction alone returns the last reference.
TEST(HttpRequestTest, ReplacingTheTargetReleasesTheOldOne) {
  auto* request = new HttpRequest();
  auto* first = new Receiver();
  auto* second = new Receiver();
  request->setResponseCallback(first, kOnResponse);
  EXPECT_EQ(first->retainCount(), 2u);
  request->setResponseCallback(second, kOnResponse);
  EXPECT_EQ(first->retainCount(), 1u);
  EXPECT_EQ(second->retainCount(), 2u);
  request->setResponseCallback(second, kOnResponse);
  EXPECT_EQ(second->retainCount(), 2u);
  request->release();
  EXPECT_EQ(second->retainCount(), 1u);
  first->release();
  second->release();
}

}  // namespace
