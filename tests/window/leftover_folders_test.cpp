#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests that end the program do so in child processes; a run of them, pointed at a
// temporary folder of its own, leaves that folder empty.
TEST(LeftoverFolders, TestsThatEndTheProgramLeaveNoTemporaryFolder) {
    // Qt keeps its runtime folder in the temporary folder unless told otherwise.
    const QTemporaryDir temp, runtime;
    ASSERT_TRUE(temp.isValid() && runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temp.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StationWindowEnd.*"});
    ASSERT_TRUE(run.waitForFinished(-1)) << run.errorString().toStdString();
    const std::string output = run.readAll().toStdString();
    ASSERT_EQ(run.exitCode(), 0) << output;
    ASSERT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

    const QStringList left =
        QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

} // namespace
