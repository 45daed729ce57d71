/*
 * Checks how a file's bytes become text and how reading fails. Good files are written byte for
 * byte and compared with the expected text, in UTF-8 with or without a byte order mark, or in
 * Windows-1252. Files that cannot be read must end in a std::runtime_error that names them. A
 * count of open descriptors shows that neither outcome leaves a file open.
 */
#include "support/CaseName.h"
#include "support/Printers.h"
#include "support/TestFolder.h"

#include "common/ReadTextFile.h"

#include <gtest/gtest.h>

#include <QDir>

#include <stdexcept>
#include <sys/stat.h>

namespace {

// The bytes are what the file holds, and the text is what reading it must give.
struct TextCase
{
    const char *name;
    QByteArray bytes;
    QString text;
};

class ReadTextFileTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ReadTextFileTest, GivesTheWholeTextUnchanged)
{
    TestFolder folder;
    folder.write("text.txt", GetParam().bytes);
    EXPECT_EQ(ReadTextFile("text.txt"), GetParam().text);
}

// Bytes that are not valid UTF-8 are expected to be read as Windows-1252. In "Caf\xe9" the last
// byte would open a UTF-8 sequence of three bytes that never comes, so it has to become "é".
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTextFileTest,
    ::testing::Values(TextCase{"LineEndsKept", "one\r\ntwo\nthree\rfour\r\n", "one\r\ntwo\nthree\rfour\r\n"},
                      TextCase{"Empty", "", ""},
                      TextCase{"MultiByteReadWhole", "K\xc3\xb6nig \xe2\x80\x94 Z\xc3\xbcrich\n", "König — Zürich\n"},
                      TextCase{"ByteOrderMarkDropped", "\xef\xbb\xbfK\xc3\xb6nig", "König"},
                      TextCase{"ByteOrderMarkAlone", "\xef\xbb\xbf", ""},
                      TextCase{"Windows1252", "Caf\xe9 \x96 \x93Varlo\x94 \xa9 M\xfcller\x92s \xa3 5\r\n",
                               "Café – “Varlo” © Müller’s £ 5\r\n"},
                      TextCase{"Windows1252InTheLastByteOnly", "Caf\xe9", "Café"},
                      TextCase{"BlanksQuotesAndMarkup", "  \"a\", <b>b</b> & c  ", "  \"a\", <b>b</b> & c  "}),
    caseName);

// Linux lists a process's open descriptors in this folder. Listing it may itself open one, which
// adds the same to each count, so only the difference between two counts means anything.
int openDescriptors()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

TEST(ReadTextFileFailureTest, ClosesTheFileBeforeReturning)
{
    TestFolder folder;
    folder.write("Credits.txt", "credits");
    // Twenty reads that succeed and one that throws lie between the two counts, so a descriptor
    // left open on either path makes them differ.
    const int before = openDescriptors();
    for (int read = 0; read < 20; ++read)
        ReadTextFile("Credits.txt");
    EXPECT_THROW(ReadTextFile("missing.txt"), std::runtime_error);
    EXPECT_EQ(openDescriptors(), before);
}

struct BadFile
{
    const char *name;
    // Puts the unreadable file in place before the read. An ASSERT that fails in it leaves only
    // this function: the failure is recorded, but the test goes on.
    void (*make)(const TestFolder &folder);
};

class UnreadableFileTest : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(UnreadableFileTest, FailsNamingTheFile)
{
    TestFolder folder;
    GetParam().make(folder);
    // Caught by hand and not with EXPECT_THROW, because the message has to be looked at: it must
    // hold the name within double quotes.
    try {
        ReadTextFile("658.qorv");
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("\"658.qorv\""), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(BadFile{"Missing", [](const TestFolder &) {}},
                      BadFile{"Folder", [](const TestFolder &folder) { QDir(folder.path()).mkdir("658.qorv"); }},
                      BadFile{"Device", [](const TestFolder &) { ASSERT_TRUE(QFile::link("/dev/null", "658.qorv")); }},
                      // A regular file that opens and then fails to be read, even for root.
                      BadFile{"ReadError",
                              [](const TestFolder &) { ASSERT_TRUE(QFile::link("/proc/self/mem", "658.qorv")); }},
                      BadFile{"PipeThatWouldBlock",
                              [](const TestFolder &folder) {
                                  // Opening a pipe for reading normally waits for a writer, and
                                  // there is none here, so a plain open would hang the test. Mode
                                  // 0600 lets the owner read it, so permissions are not what makes
                                  // it fail.
                                  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.pathOf("658.qorv")).constData(), 0600),
                                            0);
                              }}),
    caseName);

} // namespace
