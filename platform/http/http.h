#pragma once
// An HTTP transfer control: one GET at a time, run by libcurl's multi
// interface from the window event processing (ui::DoEvents and the message
// loops), so a window stays live while a transfer runs. The end of a
// request is told through StateChanged, raised inside the event
// processing:
//   12 (kResponseCompleted): a response has come whole, whatever its status
//      (a 404 or a proxy's 407 is a response with a body like any other);
//      its headers and body can be read;
//   11 (kError): no response, or one that broke off (connection, name
//      resolution, certificate, a body shorter than declared, a body of
//      undeclared length beyond the limit); ResponseInfo says why.
// HTTPS always checks the server's certificate and name. Headers given as
// proxy headers go to the proxy only, never to the server.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

class HttpTransfer {
 public:
  static constexpr int kDisconnected = 10;
  static constexpr int kError = 11;
  static constexpr int kResponseCompleted = 12;
  // A body without a declared length may be at most this long.
  static constexpr std::int64_t kUndeclaredLengthLimit = 16 * 1024 * 1024;

  HttpTransfer();
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // The address of the next request.
  std::string URL;
  // The proxy as "host:port" (or a URL "http://host:port"); empty: none
  // (the environment's proxy variables are not used).
  std::string Proxy;
  // A file of further certificate authorities to trust beside the system's.
  std::string CaFile;
  // Free text for the program (the classic control's Tag).
  std::string Tag;
  // Raised with the state number when a request ends (see above).
  std::function<void(int state)> StateChanged;
  // The most body bytes the next request may bring in a 200 answer,
  // declared or not (-1: no bound beyond kUndeclaredLengthLimit for an
  // undeclared length); another answer (an error page) may bring
  // kErrorPageLimit. A body beyond it ends the request as an error
  // (state 11, TooLong).
  std::int64_t MaxBodyBytes = -1;
  static constexpr std::int64_t kErrorPageLimit = 1024 * 1024;
  // Where the body of a 200 answer of the next request goes as it
  // arrives, piece by piece, instead of being kept for GetChunk (a large
  // file then never sits in memory). False from it ends the request as an
  // error (state 11, Problem::Other). Another answer (an error page) is
  // kept as always. Empty: the body is kept.
  std::function<bool(std::string_view piece)> BodySink;

  // Why the last request came to no response (state 11), or was stopped.
  enum class Problem {
    None,
    Cancelled,     // Cancel
    NameNotFound,  // the server's or the proxy's name is unknown
    Refused,       // nothing answers at the server's or the proxy's port
    TimedOut,      // no connection, or no data, within the time allowed
    TooLong,       // a body beyond MaxBodyBytes or the undeclared limit
    Certificate,   // the server's certificate or name did not check out
    Broken,        // the connection broke off, or the answer was no HTTP
    Other,
  };
  Problem LastProblem() const;

  // Starts a GET of URL. `proxyHeaders` are header lines (separated by
  // CR LF) sent to the proxy only; without a proxy they are not sent.
  // A request still running is cancelled first.
  void Execute(std::string_view proxyHeaders = "");
  // True from Execute until the request's state event has been raised.
  bool StillExecuting() const;
  // Stops the running request; no state event follows.
  void Cancel();

  // All header lines of the last response, the status line first, each
  // ended by CR LF (of a proxy's answer to CONNECT when that was refused).
  std::string GetHeader() const;
  // The value of one header (name without regard to case); "" when missing.
  std::string GetHeader(std::string_view name) const;
  // The status code of the last response (0 when there was none).
  int Status() const;
  // The next at most `maxBytes` bytes of the body; "" at its end.
  std::string GetChunk(std::size_t maxBytes);
  // While a request runs and after it: the body bytes that arrived so far
  // (also those handed to BodySink), and the
  // length its headers declare (-1 before them or when none is declared).
  std::int64_t BytesArrived() const;
  std::int64_t DeclaredLength() const;
  // The status code of the response arriving (0 before its status line).
  int ArrivingStatus() const;
  // What the last request came to: its status line, or the reason it failed.
  std::string ResponseInfo() const;

  // Runs the transfer once: waits at most `waitMs` for the network, moves
  // the data and raises the state event of a finished request. The event
  // processing calls it; tests may too.
  void Poll(int waitMs = 5);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
