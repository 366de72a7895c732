#include "platform/http/http.h"

// The calls go through the table below: no checking macros around them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <type_traits>

#include "platform/eventhooks.h"

namespace net {
namespace {

// libcurl and the libraries it needs (some thirty) are loaded at the first
// transfer, not when the program starts: a program that may fetch from the
// web shows its window without them and most of its starts fetch nothing.
struct CurlApi {
  decltype(&curl_global_init) global_init;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

// The library set up (its global set-up once per process), or nullptr when
// it cannot be loaded; `why` then says why.
const CurlApi* Curl(std::string* why = nullptr) {
  static std::string failure;
  static const CurlApi* api = []() -> const CurlApi* {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      const char* e = dlerror();
      failure = e ? e : "libcurl.so.4 cannot be loaded";
      return nullptr;
    }
    static CurlApi a;
    bool all = true;
    const auto load = [&](auto& f, const char* name) {
      void* p = dlsym(lib, name);
      all = all && p;
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(p);
    };
    load(a.global_init, "curl_global_init");
    load(a.multi_init, "curl_multi_init");
    load(a.multi_cleanup, "curl_multi_cleanup");
    load(a.multi_add_handle, "curl_multi_add_handle");
    load(a.multi_remove_handle, "curl_multi_remove_handle");
    load(a.multi_poll, "curl_multi_poll");
    load(a.multi_perform, "curl_multi_perform");
    load(a.multi_info_read, "curl_multi_info_read");
    load(a.easy_init, "curl_easy_init");
    load(a.easy_cleanup, "curl_easy_cleanup");
    load(a.easy_setopt, "curl_easy_setopt");
    load(a.easy_getinfo, "curl_easy_getinfo");
    load(a.easy_strerror, "curl_easy_strerror");
    load(a.slist_append, "curl_slist_append");
    load(a.slist_free_all, "curl_slist_free_all");
    if (!all) {
      failure = "libcurl.so.4 lacks a function of the transfer";
      return nullptr;
    }
    if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = "libcurl's set-up failed";
      return nullptr;
    }
    return &a;
  }();
  if (!api && why) *why = failure;
  return api;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

struct HttpTransfer::Impl {
  HttpTransfer* owner = nullptr;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* proxyHeaders = nullptr;
  bool running = false;
  int hook = 0;
  char error[CURL_ERROR_SIZE] = {};

  // The response being received.
  std::string headers;   // lines of the last header block, CR LF each
  std::string body;
  std::size_t read = 0;  // bytes of body handed out by GetChunk
  bool declared = false;
  std::int64_t declaredLength = -1;
  int arrivingStatus = 0;
  std::int64_t maxBody = -1;
  std::function<bool(std::string_view)> sink;
  std::int64_t arrived = 0;  // body bytes of this response, kept or handed on
  bool sinkRefused = false;
  bool tooLong = false;
  Problem problem = Problem::None;
  int status = 0;
  std::string info;

  // A handle exists only once the library is loaded.
  ~Impl() { Stop(); if (multi) Curl()->multi_cleanup(multi); }

  void Stop() {
    if (hook) { ui::RemoveEventHook(hook); hook = 0; }
    if (easy) {
      Curl()->multi_remove_handle(multi, easy);
      Curl()->easy_cleanup(easy);
      easy = nullptr;
    }
    if (proxyHeaders) { Curl()->slist_free_all(proxyHeaders); proxyHeaders = nullptr; }
    running = false;
  }

  static size_t OnHeader(char* data, size_t size, size_t n, void* self) {
    auto* d = static_cast<Impl*>(self);
    std::string line(data, size * n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Each response (an interim one, a proxy's answer to CONNECT, the
    // server's) begins a header block of its own: only the last counts.
    if (line.compare(0, 5, "HTTP/") == 0) {
      d->headers.clear();
      d->declared = false;
      d->declaredLength = -1;
      d->arrived = 0;
      d->body.clear();
      const std::size_t blank = line.find(' ');
      d->arrivingStatus = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
    }
    if (line.empty()) return size * n;
    d->headers += line + "\r\n";
    if (Lower(line).compare(0, 15, "content-length:") == 0) {
      d->declared = true;
      // Only a plain count of bytes is a length; the bound is checked
      // against what arrives.
      const std::string value = line.substr(15);
      const std::size_t first = value.find_first_not_of(" \t");
      const std::size_t last = value.find_last_not_of(" \t");
      if (first != std::string::npos) {
        const std::string digits = value.substr(first, last - first + 1);
        if (digits.size() <= 18 && digits.find_first_not_of("0123456789") == std::string::npos)
          d->declaredLength = std::stoll(digits);
      }
    }
    return size * n;
  }

  static size_t OnBody(char* data, size_t size, size_t n, void* self) {
    auto* d = static_cast<Impl*>(self);
    const std::size_t len = size * n;
    const std::int64_t after = d->arrived + static_cast<std::int64_t>(len);
    const bool streamed = d->sink && d->arrivingStatus == 200;
    // The bound is the file's; an answer that is not the file (an error
    // page) may have a page of its own, read whole to be shown. A body
    // that goes on as it arrives needs no memory bound beyond the file's.
    std::int64_t bound = d->maxBody;
    if (bound >= 0 && d->arrivingStatus != 200) bound = std::max<std::int64_t>(bound, kErrorPageLimit);
    const bool undeclaredBound = !d->declared && !(streamed && bound >= 0);
    if ((undeclaredBound && after > kUndeclaredLengthLimit) || (bound >= 0 && after > bound)) {
      d->tooLong = true;
      return 0;  // aborts the transfer
    }
    if (streamed) {
      if (!d->sink(std::string_view(data, len))) {
        d->sinkRefused = true;
        return 0;
      }
    } else {
      d->body.append(data, len);
    }
    d->arrived = after;
    return len;
  }
};

HttpTransfer::HttpTransfer() : impl_(std::make_unique<Impl>()) { impl_->owner = this; }

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Execute(std::string_view proxyHeaders) {
  Impl& d = *impl_;
  d.Stop();
  d.headers.clear();
  d.body.clear();
  d.read = 0;
  d.declared = false;
  d.declaredLength = -1;
  d.arrivingStatus = 0;
  d.maxBody = MaxBodyBytes;
  d.sink = BodySink;
  d.arrived = 0;
  d.sinkRefused = false;
  d.tooLong = false;
  d.problem = Problem::None;
  d.status = 0;
  d.info.clear();
  d.error[0] = '\0';

  std::string why;
  const CurlApi* curl = Curl(&why);
  if (curl && !d.multi) d.multi = curl->multi_init();
  CURL* e = curl && d.multi ? curl->easy_init() : nullptr;
  if (!e) {
    // No transfer can run: told as an error from the event processing,
    // as the end of any transfer is.
    d.problem = Problem::Other;
    d.info = curl ? "libcurl: no transfer handle" : why;
    d.running = true;
    d.hook = ui::AddEventHook([this] {
      Impl& i = *impl_;
      i.running = false;
      if (i.hook) { ui::RemoveEventHook(i.hook); i.hook = 0; }
      if (StateChanged) StateChanged(kError);
    });
    return;
  }
  d.easy = e;
  const auto curl_easy_setopt = curl->easy_setopt;
  const auto curl_slist_append = curl->slist_append;
  curl_easy_setopt(e, CURLOPT_URL, URL.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, d.error);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &d);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &d);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
  // A server that stops sending: less than one byte a second for a minute.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
  // The certificate and the name are always checked.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!CaFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, CaFile.c_str());
  // An empty proxy also keeps libcurl from taking one from the environment.
  curl_easy_setopt(e, CURLOPT_PROXY, Proxy.c_str());
  curl_easy_setopt(e, CURLOPT_HEADEROPT, static_cast<long>(CURLHEADER_SEPARATE));
  std::string_view rest = proxyHeaders;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("\r\n");
    std::string line(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (!line.empty()) d.proxyHeaders = curl_slist_append(d.proxyHeaders, line.c_str());
  }
  if (d.proxyHeaders) curl_easy_setopt(e, CURLOPT_PROXYHEADER, d.proxyHeaders);
  // No "Expect" or other additions: a plain GET.
  curl->multi_add_handle(d.multi, e);
  d.running = true;
  d.hook = ui::AddEventHook([this] { Poll(); });
}

bool HttpTransfer::StillExecuting() const { return impl_->running; }

void HttpTransfer::Cancel() {
  if (!impl_->running) return;
  impl_->Stop();
  impl_->info = "Abgebrochen";
  impl_->problem = Problem::Cancelled;
}

void HttpTransfer::Poll(int waitMs) {
  Impl& d = *impl_;
  if (!d.running || !d.easy) return;
  const CurlApi* curl = Curl();
  int active = 0;
  curl->multi_poll(d.multi, nullptr, 0, std::max(0, waitMs), nullptr);
  curl->multi_perform(d.multi, &active);
  int left = 0;
  CURLMsg* msg = nullptr;
  CURLcode result = CURLE_OK;
  bool finished = false;
  while ((msg = curl->multi_info_read(d.multi, &left))) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == d.easy) {
      result = msg->data.result;
      finished = true;
    }
  }
  if (!finished) return;

  long code = 0;
  curl->easy_getinfo(d.easy, CURLINFO_RESPONSE_CODE, &code);
  long connectCode = 0;
  curl->easy_getinfo(d.easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
  int state = kResponseCompleted;
  if (result == CURLE_OK) {
    d.status = static_cast<int>(code);
  } else if (connectCode >= 300 && code == 0) {
    // The proxy refused the tunnel (a 407 asking for log-in): its answer
    // is the response the program reads, without a body.
    d.status = static_cast<int>(connectCode);
    d.body.clear();
  } else {
    state = kError;
    d.status = static_cast<int>(code);
    if (d.sinkRefused) {
      d.problem = Problem::Other;
      d.info = "Die Daten konnten nicht abgelegt werden";
    } else if (d.tooLong) {
      d.problem = Problem::TooLong;
      d.info = d.maxBody >= 0 && (d.declared || d.sink)
                   ? "Antwort über " + std::to_string(d.maxBody) + " Bytes"
                   : "Antwort ohne Längenangabe über " + std::to_string(kUndeclaredLengthLimit) + " Bytes";
    } else {
      d.info = d.error[0] ? d.error : curl->easy_strerror(result);
      switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: d.problem = Problem::NameNotFound; break;
        case CURLE_COULDNT_CONNECT: d.problem = Problem::Refused; break;
        case CURLE_OPERATION_TIMEDOUT: d.problem = Problem::TimedOut; break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: d.problem = Problem::Certificate; break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_WEIRD_SERVER_REPLY: d.problem = Problem::Broken; break;
        default: d.problem = Problem::Other; break;
      }
    }
  }
  if (state == kResponseCompleted) {
    const std::size_t eol = d.headers.find("\r\n");
    d.info = d.headers.substr(0, eol);
  }
  d.Stop();
  if (StateChanged) StateChanged(state);
}

std::string HttpTransfer::GetHeader() const { return impl_->headers; }

std::string HttpTransfer::GetHeader(std::string_view name) const {
  const std::string want = Lower(name) + ":";
  std::string_view rest = impl_->headers;
  while (!rest.empty()) {
    const std::size_t eol = rest.find("\r\n");
    const std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 2);
    if (Lower(line.substr(0, want.size())) != want) continue;
    std::string_view value = line.substr(want.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return std::string(value);
  }
  return "";
}

int HttpTransfer::Status() const { return impl_->status; }

std::string HttpTransfer::GetChunk(std::size_t maxBytes) {
  Impl& d = *impl_;
  const std::size_t n = std::min(maxBytes, d.body.size() - d.read);
  std::string chunk = d.body.substr(d.read, n);
  d.read += n;
  return chunk;
}

std::string HttpTransfer::ResponseInfo() const { return impl_->info; }

HttpTransfer::Problem HttpTransfer::LastProblem() const { return impl_->problem; }

std::int64_t HttpTransfer::BytesArrived() const { return impl_->arrived; }

std::int64_t HttpTransfer::DeclaredLength() const { return impl_->declaredLength; }

int HttpTransfer::ArrivingStatus() const { return impl_->arrivingStatus; }

}  // namespace net
