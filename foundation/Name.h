#pragma once
// The user's names from the NetWare client: the object name (bindery) or
// directory name, and the full name. Programs run without the client: then
// its first call fails and both names are empty.
#include <cstdint>
#include <string>

// The calls of the NetWare client libraries that the lookup makes, each
// returning 0 on success. Texts come back as the client's C strings give
// them (up to their NUL). The running system binds one client; without the
// client libraries every call fails.
class NetWareClient {
 public:
  virtual ~NetWareClient() = default;
  virtual int GetPrimConnRef(std::uint32_t& connRef) = 0;
  // infoType 1: authentication state (1 bindery, 2 directory); 6: the
  // user's object ID.
  virtual int GetConnRefInfo(std::uint32_t connRef, int infoType, std::uint32_t& value) = 0;
  virtual int OpenConnByRef(std::uint32_t connRef, int openState, std::uint32_t& conn) = 0;
  virtual int CloseConn(std::uint32_t conn) = 0;
  // Bindery.
  virtual int GetObjectName(std::uint32_t conn, std::uint32_t objectId, std::string& name,
                            std::uint16_t& objectType) = 0;
  virtual int ScanProperty(std::uint32_t conn, const std::string& objectName,
                           std::uint16_t objectType, const std::string& propertyName,
                           std::int32_t& scanSequence, bool& hasValue) = 0;
  // One 128-byte segment of a property value (segments count from 1).
  virtual int ReadPropertyValue(std::uint32_t conn, const std::string& objectName,
                                std::uint16_t objectType, const std::string& propertyName,
                                int segment, std::string& data) = 0;
  // Directory.
  virtual int CreateContextHandle(std::uint32_t& context) = 0;
  virtual int GetContext(std::uint32_t context, int key, std::uint32_t& value) = 0;
  virtual int SetContext(std::uint32_t context, int key, std::uint32_t value) = 0;
  virtual int MapIDToName(std::uint32_t context, std::uint32_t conn, std::uint32_t objectId,
                          std::string& name) = 0;
  virtual int CanonicalizeName(std::uint32_t context, const std::string& name,
                               std::string& canonical) = 0;
  virtual int FreeContext(std::uint32_t context) = 0;
};

// The client bound on this system. There is no NetWare client for Linux:
// the one bound here fails every call.
NetWareClient& BoundNetWareClient();
// Binds another client for a test (not owned); nullptr restores the bound one.
void SetNetWareClientForTesting(NetWareClient* client);

class Name {
 public:
  // The user's login name from the NetWare client, or an empty text. (The
  // classic class calls this property Name; a C++ member cannot carry its
  // class's name.)
  std::string ObjectName();
  // The user's full name from the NetWare client, or an empty text.
  std::string FullName();

 private:
  std::string Lookup();
  std::string name_;      // object name or directory name
  std::string fullName_;  // full name or canonical directory name
};
