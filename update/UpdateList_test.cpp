// The comparison of the update run with the server's file list.
#include "update/UpdateList.h"
#include "update/SignedStatement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fileio.h"
#include "platform/http/digest.h"
#include "platform/http/http_testutil.h"
#include "testsupport/testutil.h"
#include "update/Transfer.h"

namespace {

// The sum is halted at the first value not above 1024, so exactly 1024 stays in bytes, and the
// integer division drops the rest: 2047 gives 1 kB. 1024 * 1024 + 1025 becomes 1025 after one
// step, still above the limit, and then 1 MB. TB is the last unit, which is why the largest sum
// shows as 3072 TB.
TEST(SizeText, CountsInTheLargestUnitThatKeepsTheSumAbove1024) {
  const struct {
    std::int64_t sum;
    std::string text;
  } cases[] = {
      {0, ""},
      {-5, ""},
      {1, "1 B"},
      {1024, "1024 B"},
      {1025, "1 kB"},
      {2047, "1 kB"},
      {1024 * 1024, "1024 kB"},
      {1024 * 1024 + 1024 + 1, "1 MB"},
      {5LL * 1024 * 1024 * 1024, "5 GB"},
      {3LL * 1024 * 1024 * 1024 * 1024 * 1024, "3072 TB"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.sum), c.text) << c.sum;
}

TEST(UrlName, KeepsPlainCharactersAndEncodesTheRest) {
  EXPECT_EQ(UrlName("PL2007.DAT"), "PL2007.DAT");
  EXPECT_EQ(UrlName("a-b_c~d"), "a-b_c~d");
  EXPECT_EQ(UrlName("NEUE DATEI.DAT"), "NEUE%20DATEI.DAT");
  // The percent sign must be encoded too, or the server would read "%d" as the start of an escape.
  EXPECT_EQ(UrlName("a#b?c%d"), "a%23b%3Fc%25d");
  // Encoding goes byte by byte, so each two-byte UTF-8 letter gives two escapes. The literal is
  // split before "e.pdf" because "e" is a hex digit and would otherwise be taken into the \x9f
  // escape.
  EXPECT_EQ(UrlName("Gr\xc3\xb6\xc3\x9f" "e.pdf"), "Gr%C3%B6%C3%9Fe.pdf");
}

TEST(ClustersOf, EveryStartedClusterCounts) {
  EXPECT_EQ(ClustersOf(0, 4096), 0);
  EXPECT_EQ(ClustersOf(1, 4096), 1);
  EXPECT_EQ(ClustersOf(4096, 4096), 1);
  EXPECT_EQ(ClustersOf(4097, 4096), 2);
  // 3 GB is 3221225472 bytes, beyond a signed 32-bit number, so the count has to be worked out in
  // 64 bits.
  EXPECT_EQ(ClustersOf(3LL * 1024 * 1024 * 1024, 4096), 786432);
  // A cluster size of 0 gives 0 clusters instead of a division by zero.
  EXPECT_EQ(ClustersOf(100, 0), 0);
}

TEST(IsPlainFileName, OnlyANameWithoutFolderOrDriveMayBeWritten) {
  // Dots inside or before a name are harmless; only "." and ".." as the whole name are refused.
  // The limit counts bytes: 255 pass, 256 do not.
  for (const std::string& ok : std::vector<std::string>{"A.DAT", "VTMONLUPD", "x..y.pdf", ".hidden", "Größe.pdf", std::string(255, 'n')})
    EXPECT_TRUE(IsPlainFileName(ok)) << ok.substr(0, 20);
  // Longer than any file system takes a name (255 bytes): no name at all.
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "..\\VTM_DIM.INI", "../x", "KATALOG/A.PDF", "\\x", "/etc/passwd",
                                "C:x", "C:\\x", "a\tb", std::string("a\0b", 3), std::string(256, 'n'),
                                std::string(1 << 20, 'n')})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad.substr(0, 20);
}

TEST(SafeTarget, StaysInTheProgramFolderAndItsTwoFoldersAfterResolving) {
  testsupport::TempDir program, outside;
  program.Mkdir("KATALOG");
  // Created in lower case on purpose: asking for IMAGES below must find this folder and give back
  // its spelling on disk, since a second folder would arise on a file system that minds case.
  program.Mkdir("images");
  EXPECT_EQ(SafeTarget(program.path(), "", "A.DAT"), program.path() + "/A.DAT");
  EXPECT_EQ(SafeTarget(program.path(), "KATALOG", "X.PDF"), program.path() + "/KATALOG/X.PDF");
  EXPECT_EQ(SafeTarget(program.path(), "IMAGES", "P.JPG"), program.path() + "/images/P.JPG");
  EXPECT_EQ(SafeTarget(program.path(), "", "..\\A.DAT"), "");
  EXPECT_EQ(SafeTarget(program.path(), "KATALOG", ".."), "");
  // "OTHER" is a plain name, but only the program folder itself, KATALOG and IMAGES may be written
  // to.
  EXPECT_EQ(SafeTarget(program.path(), "OTHER", "A.DAT"), "");
  EXPECT_EQ(SafeTarget(program.path(), "../x", "A.DAT"), "");
  // A folder that is a link to elsewhere is not the program's own.
  std::filesystem::remove_all(program / "KATALOG");
  ::symlink(outside.path().c_str(), (program / "KATALOG").c_str());
  // The path still reads as if it lay inside the program folder; only resolving the link shows
  // that a write would land in the other one.
  EXPECT_EQ(SafeTarget(program.path(), "KATALOG", "X.PDF"), "");
}

// A program folder and a file list as the server gives it.
struct Fixture {
  // The list gets a folder of its own, because CompareFolder makes a row of each normal file in
  // the program folder and would count the list among them.
  testsupport::TempDir program, temp;
  UpdateComparison run;
  Fixture(const std::string& list) {
    run.TempFile = temp.Write("FILELIST.TXT", list);
    run.ClusSz = 4096;
    run.NumFreeClus = 1000;
  }
};

TEST(UpdateComparison, OlderFilesAreChosenAndTheDependencyChainIsFollowed) {
  Fixture f(
      "[VERSION]\r\nNR=7\r\n"
      "[A.DAT]\r\nVER=2\r\nSIZE=5000\r\nDEP=B.DAT\r\n"
      "[B.DAT]\r\nVER=1\r\nSIZE=4096\r\nDEP=C.DAT ..\\EVIL.DAT /etc/x D.DAT\r\n"
      "[C.DAT]\r\nVER=1\r\nSIZE=4097\r\n"
      "[D.DAT]\r\nVER=9\r\nSIZE=10\r\n"
      "[E.DAT]\r\nVER=3\r\nSIZE=1\r\nDEP=F.DAT\r\n"
      "[F.DAT]\r\nVER=1\r\nSIZE=2\r\n");
  f.program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");  // 17 bytes, older
  f.program.Write("d.dat", "[VERSION]\r\nNR=1\r\n");  // older, but only named in DEP
  f.program.Write("E.DAT", "[VERSION]\r\nNR=3\r\n");  // as on the server
  f.program.Write("LOCAL.DAT", "[VERSION]\r\nNR=1\r\n");  // not in the list
  // A folder gives no row, so the count below stays at four files and the placeholder row 0.
  f.program.Mkdir("KATALOG");
  f.run.CompareFolder(f.program.path());
  // D.DAT is older and listed, so it is chosen on its own account.
  ASSERT_EQ(f.run.Rows.size(), 5u);
  // The walk also reaches the rows it adds: A.DAT brings B.DAT, and B.DAT, once its turn comes,
  // brings C.DAT. The two DEP values with a path are skipped, and D.DAT already has its row. E.DAT
  // is not chosen itself, yet its missing F.DAT is still added.
  f.run.ResolveDependencies();
  std::vector<std::string> names;
  for (std::size_t i = 1; i < f.run.Rows.size(); ++i)
    names.push_back(f.run.Rows[i].EntryName + (f.run.Rows[i].Selected ? "+" : "-"));
  EXPECT_EQ(names, (std::vector<std::string>{"A.DAT+", "D.DAT+", "E.DAT-", "LOCAL.DAT-", "B.DAT+", "F.DAT+",
                                             "C.DAT+"}));
  // The list shows each name as installed; the table's name is folded.
  EXPECT_EQ(f.run.lstFiles, (std::vector<std::string>{"A.DAT", "d.dat", "E.DAT", "LOCAL.DAT", "B.DAT", "F.DAT",
                                                      "C.DAT"}));
  const UpdateEntry& a = f.run.Rows[1];
  EXPECT_EQ(a.LocalVersion, "1");
  EXPECT_EQ(a.ServerVersion, "2");
  EXPECT_EQ(a.LocalSize, 17);
  EXPECT_EQ(a.ServerSize, 5000);
  EXPECT_EQ(f.run.Rows[4].ServerVersion, "");
  // 5000 + 10 + 2 + 4096 + 4097 bytes; clusters: A 2 new, 1 old; D 1, 1;
  // F 1; B 1; C 2.
  EXPECT_EQ(f.run.TotalSize, 13205);
  // A replaced file gives back the clusters of its old copy, a new one only takes some: 1000 ends
  // at 995.
  EXPECT_EQ(f.run.NumFreeClus, 1000 - 2 + 1 - 1 + 1 - 1 - 1 - 2);
}

// Equal versions do not select a file, and a DEP that names the file itself finds its row present,
// so the walk adds nothing and comes to an end.
TEST(UpdateComparison, AProgramFolderAsOnTheServerChoosesNothing) {
  Fixture f("[VERSION]\r\nNR=7\r\n[A.DAT]\r\nVER=1\r\nSIZE=17\r\nDEP=A.DAT\r\n");
  f.program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  f.run.CompareFolder(f.program.path());
  f.run.ResolveDependencies();
  EXPECT_EQ(f.run.Rows.size(), 2u);
  EXPECT_EQ(f.run.TotalSize, 0);
  EXPECT_EQ(f.run.NumFreeClus, 1000);
}

TEST(UpdateComparison, AListingNamesTheFilesWhoseSizeDiffers) {
  Fixture f("[VERSION]\r\nNR=7\r\n");
  f.program.Write("KATALOG/SAME.PDF", std::string(100, 's'));
  f.program.Write("KATALOG/CHANGED.PDF", std::string(100, 'c'));
  std::string list;
  // Lines without a separator, empty lines and names with a path are passed over without ending
  // the comparison.
  const std::string text = f.run.CompareListing(
      f.program.path(), "KATALOG",
      "SAME.PDF;100\r\nCHANGED.PDF;900\r\nNEW.PDF;125\r\n..\\VTM_DIM.INI;5\r\n../x;7\r\nno separator\r\n\r\n", list);
  EXPECT_EQ(list, ";CHANGED.PDF;NEW.PDF");
  // The full listed sizes are summed, not the differences: 900 + 125 = 1025, just above 1024.
  // Counting only the growth of CHANGED.PDF would give 925 B.
  EXPECT_EQ(text, "1 kB");
  list.clear();
  // A listing with bare line feeds is read like one with CR LF.
  EXPECT_EQ(f.run.CompareListing(f.program.path(), "KATALOG", "SAME.PDF;100\n", list), "");
  EXPECT_EQ(list, "");
}

}  // namespace

namespace {

TEST(DownloadFiles, NewerFilesReplaceTheOldOnesAndTheOwnFileArrivesAsNex) {
  testsupport::TempDir server;
  server.Write("PorTaLs/A.DAT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/VTMONLUPD", "new program");
  // The program file carries the maker's signature.
  const std::string maker(32, '\x42');
  server.Write("PorTaLs/VTMONLUPD.SIG",
               SignedStatementFile({"VTMONLUPD", "2", 11, net::Sha256Hex("new program")}, maker));
  // Neither in the list nor in the program folder, so it gets no row and is not fetched, although
  // the server has it.
  server.Write("PorTaLs/B.DAT", "bad");
  server.Write("PorTaLs/NEUE DATEI.DAT", "[VERSION]\r\nNR=2\r\n");
  nettest::Server web({"origin", server.path()});
  // SHA-256 of "[VERSION]\r\nNR=2\r\n", worked out with sha256sum.
  Fixture f(
      std::string("[VERSION]\r\nNR=7\r\n"
      "[A.DAT]\r\nVER=2\r\nSIZE=17\r\nSHA256=") + "2128C68C8FFB806F719F02A6B31BEED0FD228FD66B5EF1C819957C29A3D01B23" + "\r\n"
      "[VTMONLUPD]\r\nVER=2\r\nSIZE=11\r\n"
      "[NEUE DATEI.DAT]\r\nVER=2\r\nSIZE=17\r\n");
  const std::string a = f.program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  // A name with a blank reaches the server whole.
  const std::string blank = f.program.Write("NEUE DATEI.DAT", "[VERSION]\r\nNR=1\r\n");
  const std::string self = f.program.Write("VTMONLUPD", "running program", true);
  f.run.CompareFolder(f.program.path());
  // Ahead has no transfer here, so no statement is fetched during the walk; the signature is
  // judged in DownloadFiles.
  f.run.ResolveDependencies();
  UpdateTransfer t;
  // Must belong to the key that signed the statement above, or the program file would be refused.
  t.PublicKey = net::Ed25519PublicKeyOf(maker);
  t.TotalSize = f.run.TotalSize;
  ASSERT_TRUE(f.run.DownloadFiles(t, "http://localhost:" + std::to_string(web.port()), f.program.path(), "VTMONLUPD"));
  EXPECT_EQ(fsys::ReadFile(a), "[VERSION]\r\nNR=2\r\n");
  // The running program keeps its content; its successor lies beside it as VTMONLUPD.NEX.
  EXPECT_EQ(fsys::ReadFile(self), "running program");
  EXPECT_EQ(fsys::ReadFile(f.program / "VTMONLUPD.NEX"), "new program");
  EXPECT_EQ(::access((f.program / "VTMONLUPD.NEX").c_str(), X_OK), 0);
  EXPECT_EQ(fsys::ReadFile(blank), "[VERSION]\r\nNR=2\r\n");
  // 17 for A.DAT, 17 for the name with a blank and 11 for the program; the statement's own bytes
  // do not count.
  EXPECT_EQ(t.DoneSize, 45);
}

// A file unlike the list stays as it was; the run goes on with the next
// one, which does not need it, and tells that not all were loaded.
TEST(DownloadFiles, AFileUnlikeTheListStaysAsItWasAndTheRunGoesOn) {
  testsupport::TempDir server;
  // These 17 bytes match the listed size, so it is the checksum alone that keeps A.DAT from being
  // replaced.
  server.Write("PorTaLs/A.DAT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/B.DAT", "[VERSION]\r\nNR=2\r\n");
  nettest::Server web({"origin", server.path()});
  Fixture f(
      "[VERSION]\r\nNR=7\r\n"
      "[A.DAT]\r\nVER=2\r\nSIZE=17\r\nSHA256=" + std::string(64, '0') + "\r\n"
      "[B.DAT]\r\nVER=2\r\nSIZE=17\r\n");
  const std::string a = f.program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  const std::string b = f.program.Write("B.DAT", "[VERSION]\r\nNR=1\r\n");
  // The rows chosen here are enough for the run: with no DEP in the list, there is no closure to
  // work out first.
  f.run.CompareFolder(f.program.path());
  UpdateTransfer t;
  // False although B.DAT was written: one file passed over is enough for that, so the result does
  // not mean that nothing changed.
  EXPECT_FALSE(f.run.DownloadFiles(t, "http://localhost:" + std::to_string(web.port()), f.program.path(), "VTMONLUPD"));
  EXPECT_EQ(fsys::ReadFile(a), "[VERSION]\r\nNR=1\r\n");
  EXPECT_EQ(fsys::ReadFile(b), "[VERSION]\r\nNR=2\r\n");
  // Only B.DAT counts; the refused A.DAT adds nothing to the sum.
  EXPECT_EQ(t.DoneSize, 17);
}

}  // namespace
