/*
 * Runs one blocking libcurl transfer from a plain job and turns its outcome into a result.
 * performHttpTransfer() keeps a TransferState on its stack, configure() gives libcurl its address,
 * and the two callbacks reach it through their user pointer while curl_easy_perform() runs. The
 * body gathers in that state and moves to the result once libcurl reports success, so a transfer
 * that broke off returns an error text without a partial body.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>


namespace engine {
namespace {

struct TransferState {
  const HttpTransferJob* job = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  std::vector<char> body;
  bool bodyTooLarge = false;
};

size_t receiveBody(char* bytes, size_t size, size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  const size_t length = size * count;
  // The limit is inclusive: with 1000 allowed and 900 held, a chunk of 100 fits and one of 101
  // ends the transfer. Counting here also covers replies that do not announce their length, which
  // CURLOPT_MAXFILESIZE_LARGE cannot refuse up front.
  if (state->body.size() + length > state->job->maxBodySize) {
    state->bodyTooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  state->body.insert(state->body.end(), bytes, bytes + length);
  return length;
}

// A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK. The flag is
// noticed at the next progress call, not at the instant it is set.
int watchCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* state = static_cast<TransferState*>(user);
  return state->cancel->load() ? 1 : 0;
}

curl_slist* headerList(const std::vector<std::string>& headers) {
  curl_slist* list = nullptr;
  for (const std::string& header : headers) {
    // On failure the append returns null and leaves the old list intact, so `list` must keep the
    // head that is freed later.
    curl_slist* grown = curl_slist_append(list, header.c_str());
    if (!grown) break;
    list = grown;
  }
  return list;
}

// Redirect targets have a protocol list of their own, so both are set: a reply must not lead to a
// scheme the first URL could not use.
void restrictToHttp(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

// libcurl copies the URL but keeps bare pointers to `state`, `headers`, `errorText` and the POST
// data, so all of them must stay alive and in place until curl_easy_perform() returns.
void configure(CURL* curl, TransferState& state, curl_slist* headers, char* errorText) {
  const HttpTransferJob& job = *state.job;
  curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  // Transfers run on a worker thread, where libcurl must not use signals for its time-outs.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  restrictToHttp(curl);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // The connect time-out bounds reaching the server; the read time-out is what the reply may
  // take on top of that.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
  // This clock starts with the transfer, not with the connection, hence the sum: HttpClient's
  // defaults give 10000 + 30000 = 40000 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                   static_cast<long>((job.connectTimeout + job.readTimeout).count()));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodySize));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  // Progress calls are off by default; without this line watchCancel() would not run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, watchCancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (job.post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.data.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.data.size()));
  }
}

// The body limit is tested first because receiveBody() stopping the transfer reaches us as a plain
// write error, which would hide the real reason.
std::string describeFailure(CURLcode code, const char* errorText, const TransferState& state) {
  if (state.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return "reply body larger than " + std::to_string(state.job->maxBodySize) + " bytes";
  }
  if (code == CURLE_ABORTED_BY_CALLBACK && state.cancel->load()) return "cancelled";
  if (errorText[0] != '\0') return errorText;
  return curl_easy_strerror(code);
}

}  // namespace

HttpTransferResult performHttpTransfer(const HttpTransferJob& job, const std::atomic<bool>& cancel) {
  HttpTransferResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "could not create a transfer";
    return result;
  }
  TransferState state;
  state.job = &job;
  state.cancel = &cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = headerList(job.headers);
  configure(curl, state, headers, errorText);

  const CURLcode code = curl_easy_perform(curl);
  // Must come before the cleanup, which destroys the handle. It is read for failed transfers too,
  // so a reply cut off midway can carry status 200 with `succeed` false.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);

  if (code != CURLE_OK) {
    result.error = describeFailure(code, errorText, state);
    return result;
  }
  result.body = std::move(state.body);
  // A completed reply outside 2xx, such as 404, fails but keeps its body for the caller.
  result.succeed = result.responseCode >= 200 && result.responseCode < 300;
  if (!result.succeed) result.error = "HTTP status " + std::to_string(result.responseCode);
  return result;
}

}  // namespace engine
