/*
 * Runs the name lookup against a scripted client and checks the names it gives, the calls it makes
 * and the handles it gives back. The fixture binds the fake before a test and restores the bound
 * client afterwards. A test picks the path through the fake's fields: authState 1 leads to the
 * bindery calls, 2 to the directory calls, another value to neither. Each fake method fills its
 * outputs, then lets Call record its name and choose the return code.
 */
#include "foundation/Name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A NetWare client that answers from its fields and records the calls; the
// call named in `failAt` fails.
class FakeClient : public NetWareClient {
 public:
  std::string failAt;
  std::uint32_t authState = 1;
  std::uint32_t userId = 0x1234;
  std::string objectName = "HMEIER";
  bool propertyHasValue = true;
  std::string identification;
  std::uint32_t contextFlags = 0x10;
  std::string directoryName = "hmeier.verkauf.acme";
  std::string canonicalName = "CN=hmeier.OU=verkauf.O=acme";

  // In order of calling and over all lookups since the last clear; a failing call is recorded too.
  std::vector<std::string> calls;
  std::uint32_t flagsSet = 0;
  std::uint32_t openState = 0;

  int GetPrimConnRef(std::uint32_t& ref) override {
    // The handles 77, 5 and 9 differ so that the checks in GetConnRefInfo, CloseConn and
    // FreeContext notice one passed in place of another.
    ref = 77;
    return Call("GetPrimConnRef");
  }
  int GetConnRefInfo(std::uint32_t ref, int type, std::uint32_t& value) override {
    EXPECT_EQ(ref, 77u);
    value = type == 1 ? authState : type == 6 ? userId : 0;
    // The type becomes part of the recorded name, so failAt can hit the state request
    // ("GetConnRefInfo1") and the ID request ("GetConnRefInfo6") separately.
    return Call("GetConnRefInfo" + std::to_string(type));
  }
  int OpenConnByRef(std::uint32_t, int state, std::uint32_t& conn) override {
    openState = static_cast<std::uint32_t>(state);
    conn = 5;
    return Call("OpenConnByRef");
  }
  int CloseConn(std::uint32_t conn) override {
    EXPECT_EQ(conn, 5u);
    return Call("CloseConn");
  }
  int GetObjectName(std::uint32_t, std::uint32_t id, std::string& name,
                    std::uint16_t& type) override {
    EXPECT_EQ(id, userId);
    name = objectName;
    type = 0x0100;
    return Call("GetObjectName");
  }
  int ScanProperty(std::uint32_t, const std::string& obj, std::uint16_t type,
                   const std::string& prop, std::int32_t& seq, bool& hasValue) override {
    EXPECT_EQ(obj, objectName);
    EXPECT_EQ(type, 0x0100);
    EXPECT_EQ(prop, "IDENTIFICATION");
    // The scan has to start from -1; another start value fails the test.
    EXPECT_EQ(seq, -1);
    hasValue = propertyHasValue;
    return Call("ScanProperty");
  }
  int ReadPropertyValue(std::uint32_t, const std::string&, std::uint16_t, const std::string& prop,
                        int segment, std::string& data) override {
    EXPECT_EQ(prop, "IDENTIFICATION");
    EXPECT_EQ(segment, 1);
    // Hands over the whole text even beyond 128 bytes, so a cut seen by a test was made by Name.
    data = identification;
    return Call("ReadPropertyValue");
  }
  int CreateContextHandle(std::uint32_t& ctx) override {
    ctx = 9;
    return Call("CreateContextHandle");
  }
  int GetContext(std::uint32_t, int key, std::uint32_t& value) override {
    EXPECT_EQ(key, 1);
    value = contextFlags;
    return Call("GetContext");
  }
  int SetContext(std::uint32_t, int key, std::uint32_t value) override {
    EXPECT_EQ(key, 1);
    flagsSet = value;
    return Call("SetContext");
  }
  int MapIDToName(std::uint32_t, std::uint32_t, std::uint32_t id, std::string& name) override {
    EXPECT_EQ(id, userId);
    name = directoryName;
    return Call("MapIDToName");
  }
  int CanonicalizeName(std::uint32_t, const std::string& name, std::string& canonical) override {
    EXPECT_EQ(name, directoryName);
    canonical = canonicalName;
    return Call("CanonicalizeName");
  }
  int FreeContext(std::uint32_t ctx) override {
    EXPECT_EQ(ctx, 9u);
    return Call("FreeContext");
  }

  bool Called(const std::string& name) const {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
  }

 private:
  // The outputs are already filled when this returns the failure code. A lookup that ignored the
  // code would therefore show a name where a test expects none.
  int Call(const std::string& name) {
    calls.push_back(name);
    return name == failAt ? 0x89FF : 0;
  }
};

// The binding does not own the client, so TearDown must unbind it before the member goes away with
// the fixture. Each test gets its own fixture and so starts from the fake's default fields.
class NameTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNetWareClientForTesting(&client); }
  void TearDown() override { SetNetWareClientForTesting(nullptr); }
  FakeClient client;
};

// Uses no fixture, so the lookup meets the client bound on this system.
TEST(NameWithoutClient, BothNamesAreEmpty) {
  Name n;
  EXPECT_EQ(n.ObjectName(), "");
  EXPECT_EQ(n.FullName(), "");
  std::uint32_t ref = 0;
  EXPECT_NE(BoundNetWareClient().GetPrimConnRef(ref), 0);  // the first call fails
}

// 10 letters and blanks of the name, 3 blanks and 115 NULs make the 128 bytes; both kinds of
// padding must be gone from the full name.
TEST_F(NameTest, BinderyGivesTheObjectNameAndTheIdentification) {
  // A property segment is 128 bytes: the name, blanks, NUL padding.
  client.identification = std::string("Hans Meier   ") + std::string(115, '\0');
  Name n;
  EXPECT_EQ(n.ObjectName(), "HMEIER");
  EXPECT_EQ(n.FullName(), "Hans Meier");
  EXPECT_EQ(client.openState, 2u);  // unlicensed
  EXPECT_EQ(client.calls.back(), "CloseConn");
}

TEST_F(NameTest, BinderyPropertyBeyondOneSegmentIsCut) {
  client.identification = std::string(130, 'x');
  EXPECT_EQ(Name().FullName(), std::string(128, 'x'));
}

// The scan itself succeeds here and only reports no value, so the lookup must skip the read and
// still keep the object name.
TEST_F(NameTest, BinderyWithoutIdentificationValue) {
  client.propertyHasValue = false;
  Name n;
  EXPECT_EQ(n.FullName(), "");
  EXPECT_EQ(n.ObjectName(), "HMEIER");
  EXPECT_FALSE(client.Called("ReadPropertyValue"));
}

TEST_F(NameTest, DirectoryGivesTheDirectoryAndCanonicalNames) {
  client.authState = 2;
  client.canonicalName = "  CN=hmeier.OU=verkauf.O=acme ";
  Name n;
  EXPECT_EQ(n.FullName(), "CN=hmeier.OU=verkauf.O=acme");
  // The 0x10 read from the context must survive: 0x10 | 0x04 = 0x14.
  EXPECT_EQ(client.flagsSet, 0x14u);  // names without type prefixes added
  EXPECT_EQ(n.ObjectName(), "hmeier.verkauf.acme");
  EXPECT_TRUE(client.Called("FreeContext"));
  // Being last also shows that the context was freed before the connection closed.
  EXPECT_EQ(client.calls.back(), "CloseConn");
}

// The connection is opened before the state picks a path, so it has to be closed even though no
// name call was made.
TEST_F(NameTest, AnyOtherStateGivesNoName) {
  client.authState = 0;
  Name n;
  EXPECT_EQ(n.ObjectName(), "");
  EXPECT_EQ(n.FullName(), "");
  EXPECT_FALSE(client.Called("GetObjectName"));
  EXPECT_FALSE(client.Called("CreateContextHandle"));
  EXPECT_TRUE(client.Called("CloseConn"));
}

// The first four rows fail before a connection exists, so nothing is closed; later rows must close
// it. A context is freed only once CreateContextHandle has succeeded. A name found before the
// failure stays, as in the CanonicalizeName row.
TEST_F(NameTest, AFailingCallEndsTheLookupWithTheNameSoFar) {
  struct Case {
    std::uint32_t authState;
    const char* failAt;
    const char* name;
    const char* fullName;
    bool freesContext;
    bool closes;
  } cases[] = {
      {1, "GetPrimConnRef", "", "", false, false},
      {1, "GetConnRefInfo1", "", "", false, false},
      {1, "GetConnRefInfo6", "", "", false, false},
      {1, "OpenConnByRef", "", "", false, false},
      {1, "GetObjectName", "", "", false, true},
      {1, "ScanProperty", "HMEIER", "", false, true},
      {1, "ReadPropertyValue", "HMEIER", "", false, true},
      {2, "CreateContextHandle", "", "", false, true},
      {2, "GetContext", "", "", true, true},
      {2, "SetContext", "", "", true, true},
      {2, "MapIDToName", "", "", true, true},
      {2, "CanonicalizeName", "hmeier.verkauf.acme", "", true, true},
  };
  for (const auto& c : cases) {
    client.authState = c.authState;
    client.failAt = c.failAt;
    client.identification = "Hans Meier";
    // Without this, a CloseConn or FreeContext recorded for an earlier row would hide one missing
    // in this row.
    client.calls.clear();
    Name n;
    EXPECT_EQ(n.ObjectName(), c.name) << c.failAt;
    // Checked between the two getters, so these see the calls of ObjectName's lookup alone.
    EXPECT_EQ(client.Called("FreeContext"), c.freesContext) << c.failAt;
    EXPECT_EQ(client.Called("CloseConn"), c.closes) << c.failAt;
    EXPECT_EQ(n.FullName(), c.fullName) << c.failAt;
  }
}

// The same object is asked again after a good lookup: the names found then must not outlive a
// lookup that fails at its first call.
TEST_F(NameTest, BuffersAreClearedAtEveryLookup) {
  client.identification = "Hans Meier";
  Name n;
  EXPECT_EQ(n.FullName(), "Hans Meier");
  client.failAt = "GetPrimConnRef";
  EXPECT_EQ(n.FullName(), "");
  EXPECT_EQ(n.ObjectName(), "");
}

}  // namespace
