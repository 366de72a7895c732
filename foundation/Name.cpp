/*
 * Finds the user's object name and full name through a NetWare client interface. Lookup clears
 * both fields, opens the primary connection and then asks either the bindery or the directory,
 * depending on how the connection was authenticated. Failure is not reported as an error: what
 * could not be read stays empty. ObjectName and FullName each run the whole lookup again, so they
 * don't depend on an earlier call.
 */
#include "foundation/Name.h"
#include "platform/vbstring.h"

namespace {

// What the lookup sees where the client libraries are missing: every call
// fails, so the lookup ends at its first one.
class AbsentNetWareClient final : public NetWareClient {
 public:
  static constexpr int kNotPresent = 0x8801;
  int GetPrimConnRef(std::uint32_t&) override { return kNotPresent; }
  int GetConnRefInfo(std::uint32_t, int, std::uint32_t&) override { return kNotPresent; }
  int OpenConnByRef(std::uint32_t, int, std::uint32_t&) override { return kNotPresent; }
  int CloseConn(std::uint32_t) override { return kNotPresent; }
  int GetObjectName(std::uint32_t, std::uint32_t, std::string&, std::uint16_t&) override {
    return kNotPresent;
  }
  int ScanProperty(std::uint32_t, const std::string&, std::uint16_t, const std::string&,
                   std::int32_t&, bool&) override {
    return kNotPresent;
  }
  int ReadPropertyValue(std::uint32_t, const std::string&, std::uint16_t, const std::string&, int,
                        std::string&) override {
    return kNotPresent;
  }
  int CreateContextHandle(std::uint32_t&) override { return kNotPresent; }
  int GetContext(std::uint32_t, int, std::uint32_t&) override { return kNotPresent; }
  int SetContext(std::uint32_t, int, std::uint32_t) override { return kNotPresent; }
  int MapIDToName(std::uint32_t, std::uint32_t, std::uint32_t, std::string&) override {
    return kNotPresent;
  }
  int CanonicalizeName(std::uint32_t, const std::string&, std::string&) override {
    return kNotPresent;
  }
  int FreeContext(std::uint32_t) override { return kNotPresent; }
};

// Not owned: a client set here must live until it is replaced or set back to null, which brings
// the absent client back.
NetWareClient* g_testClient = nullptr;

constexpr int kInfoAuthenticationState = 1;
constexpr int kInfoUserId = 6;
constexpr int kOpenUnlicensed = 2;
constexpr int kAuthBindery = 1;
constexpr int kAuthDirectory = 2;
constexpr std::uint16_t kObjectTypeUser = 0x0100;
constexpr int kContextFlags = 1;
constexpr std::uint32_t kFlagNoTypes = 4;  // names without type prefixes
constexpr size_t kPropertySegment = 128;

}  // namespace

NetWareClient& BoundNetWareClient() {
  // A static object, so the returned reference stays valid after the function ends.
  static AbsentNetWareClient absent;
  return g_testClient ? *g_testClient : absent;
}

void SetNetWareClientForTesting(NetWareClient* client) { g_testClient = client; }

std::string Name::Lookup() {
  name_.clear();
  fullName_.clear();
  NetWareClient& nw = BoundNetWareClient();

  std::uint32_t connRef = 0, authState = 0, userId = 0, conn = 0;
  // name_ was cleared above, so each of these early returns gives "".
  if (nw.GetPrimConnRef(connRef) != 0) return name_;
  if (nw.GetConnRefInfo(connRef, kInfoAuthenticationState, authState) != 0) return name_;
  if (nw.GetConnRefInfo(connRef, kInfoUserId, userId) != 0) return name_;
  if (nw.OpenConnByRef(connRef, kOpenUnlicensed, conn) != 0) return name_;

  // From here on the connection is open; every way out closes it.
  if (authState == kAuthBindery) {
    std::uint16_t objectType = 0;
    std::string objectName;
    if (nw.GetObjectName(conn, userId, objectName, objectType) == 0) {
      name_ = vb::CutAtNul(objectName);
      // A scan begins with -1. Whether or not the property turns up, name_ keeps the object name
      // already found.
      std::int32_t scan = -1;
      bool hasValue = false;
      if (nw.ScanProperty(conn, name_, kObjectTypeUser, "IDENTIFICATION", scan, hasValue) == 0 &&
          hasValue) {
        std::string segment;
        // Asks for segment 1, the first. Only that one is read, so a full name is at most 128
        // characters long.
        if (nw.ReadPropertyValue(conn, name_, kObjectTypeUser, "IDENTIFICATION", 1, segment) ==
            0) {
          segment = vb::CutAtNul(segment.substr(0, kPropertySegment));
          // Cut at the NUL first, then freed of trailing blanks: "AB  " becomes "AB". A segment of
          // blanks alone gives npos, and then the full name is empty.
          size_t end = segment.find_last_not_of(' ');
          fullName_ = end == std::string::npos ? "" : segment.substr(0, end + 1);
        }
      }
    }
  } else if (authState == kAuthDirectory) {
    std::uint32_t context = 0;
    if (nw.CreateContextHandle(context) == 0) {
      // The present flags are read first and the new one is added, so the context keeps its other
      // settings: 1 becomes 1 | 4 = 5.
      std::uint32_t flags = 0;
      std::string dn, canonical;
      if (nw.GetContext(context, kContextFlags, flags) == 0 &&
          nw.SetContext(context, kContextFlags, flags | kFlagNoTypes) == 0 &&
          nw.MapIDToName(context, conn, userId, dn) == 0) {
        name_ = vb::CutAtNul(dn);
        // If this fails, the object name stands and the full name stays empty.
        if (nw.CanonicalizeName(context, name_, canonical) == 0) fullName_ = vb::CutAtNul(canonical);
      }
      // Freed whether or not the calls above succeeded, but only where the context was created.
      nw.FreeContext(context);
    }
  }
  // Reached from both branches, and also for any other authentication state, where both names stay
  // empty.
  nw.CloseConn(conn);
  return name_;
}

std::string Name::ObjectName() { return Lookup(); }

std::string Name::FullName() {
  // Called for what it stores in fullName_; the object name it returns is not needed here.
  Lookup();
  std::string full = vb::Trim(fullName_);
  if (!full.empty() && full.back() == '\0') full.pop_back();
  return full;
}
