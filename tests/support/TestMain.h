#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Points HOME, TMPDIR and the XDG folders into a folder that goes away with the test, and sets what the web engine
// needs before the application object exists.
class TestEnvironment
{
public:
    TestEnvironment();

private:
    QTemporaryDir m_root;
};

#define KZ_TEST_MAIN(TestClass)                                                                                        \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        const TestEnvironment environment;                                                                             \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
