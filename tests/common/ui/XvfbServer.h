#pragma once

#include "tests/support/HangLimit.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// An X server of its own for one test, on a display number no other server holds; Display()
// is empty where Xvfb is not installed or did not start.
class XvfbServer
{
public:
    XvfbServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        int number = 170 + static_cast<int>(QCoreApplication::applicationPid() % 200);
        while (QFile::exists(Socket(number)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            ++number;
        m_server.start(xvfb,
                       {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(hang::kLimitMs))
            return;
        for (const hang::Deadline deadline; !QFile::exists(Socket(number)) && !deadline.Passed();)
            QThread::msleep(100);
        m_display = QStringLiteral(":%1").arg(number);
    }
    ~XvfbServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const QString& Display() const { return m_display; }

    // Runs program on this display (Qt's xcb platform) and returns its standard output;
    // finished and exitCode tell how it ended.
    QString Run(const QString& program, bool& finished, int& exitCode, QString& errors) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No session bus beside the display: Qt's attempt to reach one leaks inside libdbus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        process.setProcessEnvironment(environment);
        process.start(program, {});
        finished = process.waitForFinished(hang::kLimitMs);
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        errors = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    static QString Socket(int number) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(number); }

    QProcess m_server;
    QString m_display;
};
