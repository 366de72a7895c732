// The launcher's hand-over message, the bytes a later start sends the
// running launcher, on any input, read two ways:
// - as the stream a peer sent: what the parser takes must be within the
//   limits, hold no NUL in a text, and be exactly what the sender's
//   encoding of those texts gives (nothing dropped, joined or added);
// - as texts a start might send (the input cut at LF): the encoding takes
//   them when they keep the limits and hold no NUL, and the parser then
//   gives them back one for one.
#include <string>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/instance_channel.h"

int FuzzHandOverMessage(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> texts;
  if (os::ParseHandOverMessage(bytes, texts)) {
    if (texts.size() > os::InstanceChannel::kMaxTexts) fuzzing::Broken("more texts than a message may hold taken");
    for (const std::string& t : texts)
      if (t.find('\0') != std::string::npos) fuzzing::Broken("a text with a NUL taken");
    std::string again;
    if (!os::EncodeHandOverMessage(texts, again)) fuzzing::Broken("texts taken from a message cannot be sent");
    if (again != bytes) fuzzing::Broken("the texts taken do not give the message back");
  } else if (!texts.empty()) {
    fuzzing::Broken("a refused message left texts behind");
  }

  std::vector<std::string> sent;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = bytes.find('\n', start);
    sent.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  bool sendable = sent.size() <= os::InstanceChannel::kMaxTexts;
  for (const std::string& t : sent)
    if (t.find('\0') != std::string::npos) sendable = false;
  std::string message;
  const bool encoded = os::EncodeHandOverMessage(sent, message);
  // The inputs libFuzzer makes stay far below the size limit.
  if (encoded != sendable) fuzzing::Broken(encoded ? "texts beyond the limits encoded" : "sendable texts refused");
  if (encoded) {
    std::vector<std::string> received;
    if (!os::ParseHandOverMessage(message, received)) fuzzing::Broken("an encoded message refused");
    if (received != sent) fuzzing::Broken("the texts received differ from the texts sent");
  } else if (!message.empty()) {
    fuzzing::Broken("a refused encoding left bytes behind");
  }
  return 0;
}
