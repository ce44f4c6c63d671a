#pragma once

// The person at the display of a test under Xvfb: xdotool moves the pointer, clicks and types
// through the X server, so the events come to the program as a person's do.

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

namespace XdoTool {

// Whether xdotool is installed (scripts/setup-deps.sh installs it).
inline bool present() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

// Runs xdotool with `arguments` ("mousemove", "200", "100", "click", "1") and waits for its end,
// the window's events turning meanwhile; fails the test where it fails.
inline void run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForStarted());
    QVERIFY(QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(process.exitCode(), 0);
}

} // namespace XdoTool
