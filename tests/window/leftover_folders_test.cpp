#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Both kinds of tests that could leave temporary folders behind, run in a child process whose
// temporary folder is one of this test's own, leave that folder empty: the tests that end the
// program (in death-test children that run no destructors) and those that write file names
// in code page 932 (which QTemporaryDir cannot remove).
TEST(LeftoverFolders, TestsThatMakeTemporaryFoldersLeaveNone) {
    constexpr int kTimeLimitMs = 120'000;
    const TempFolder temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", QFile::decodeName(QByteArray::fromStdString(temp.path())));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=StationWindowEnd.*:StationChooser.NamesInCodePage932*"});
    ASSERT_TRUE(run.waitForFinished(kTimeLimitMs))
        << "no end within " << kTimeLimitMs << " ms: " << run.errorString().toStdString();
    const std::string output = run.readAll().toStdString();
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
    ASSERT_EQ(run.exitCode(), 0) << output;
    ASSERT_NE(output.find("[  PASSED  ] 2 tests"), std::string::npos) << output;

    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        left += entry.path().filename().native() + " ";
    EXPECT_EQ(left, "");
}

} // namespace
