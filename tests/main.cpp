#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The tests open and close windows one after another in one process;
    // closing the last of them must not end the application under them.
    // Tests of the tool's endings run in a process of their own and turn
    // this back on there.
    QApplication::setQuitOnLastWindowClosed(false);

    ::testing::InitGoogleTest(&argc, argv);
    // Endings are tested in a fresh run of this program, not a fork of a
    // process that already holds a display connection and threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
