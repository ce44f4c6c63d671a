#pragma once

// A private folder of tool wrappers for one test case, so parallel test programs never share
// one and the build's own wrappers are not touched; and the media the conversions read.

#include "CToolRunner.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace ImportTest {

class ToolFolder
{
public:
    // Real: runs the installed tool; Silent: ends at once having written nothing; Sleeping:
    // never ends by itself; NotFound: ends as a shell does for a missing program; Paced: the
    // installed tool reading its input at the input's own pace (ffmpeg's -re), so a run lasts as
    // long as the video it reads whatever the machine's load.
    enum Kind { Real, Silent, Sleeping, NotFound, Paced };

    ToolFolder() { CToolRunner::setToolFolder(m_dir.path()); }
    ~ToolFolder()
    {
        CToolRunner::setToolFolder(QString());
        CToolRunner::setTimeout(30 * 60 * 1000);
        CToolRunner::setWorkers(0);
    }
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    // Every wrapper records its process id and its arguments, one a line, before it acts.
    void add(const QString& tool, Kind kind = Real)
    {
        const QString actions[] = {QStringLiteral("exec /usr/bin/") + tool + QStringLiteral(" \"$@\""),
                                   QStringLiteral("exit 0"), QStringLiteral("exec sleep 600"), QStringLiteral("exit 127"),
                                   QStringLiteral("exec /usr/bin/") + tool + QStringLiteral(" -re \"$@\"")};
        const QString base = m_dir.path() + QLatin1Char('/') + tool;
        QFile script(base);
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\necho $$ >> '%1.pids'\n"
                                    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '%1.args'\n"
                                    "printf -- '--\\n' >> '%1.args'\n")
                         .arg(base)
                         .toUtf8());
        script.write(actions[kind].toUtf8() + '\n');
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList pids(const QString& tool) const { return lines(tool + QStringLiteral(".pids")); }
    int runs(const QString& tool) const { return pids(tool).size(); }
    QStringList arguments(const QString& tool) const { return lines(tool + QStringLiteral(".args")); }
    QString path() const { return m_dir.path(); }

private:
    QStringList lines(const QString& name) const
    {
        QFile file(m_dir.path() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
};

inline bool processAlive(const QString& pid) { return QFileInfo::exists(QStringLiteral("/proc/") + pid); }

// A PDF of `pages` numbered pages, each with a frame so that a cut page shows.
inline bool writePdf(const QString& path, int pages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setTitle(path); // two fixtures never share their bytes
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        const QRect area = painter.viewport().adjusted(4, 4, -4, -4);
        painter.setPen(QPen(Qt::darkBlue, 4));
        painter.drawRect(area);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        painter.drawText(area, Qt::AlignCenter, QString::number(page));
    }
    return painter.end();
}

// A test-pattern video: yuv420p and even sizes, as baseline H.264 needs.
inline bool writeVideo(const QString& path, double seconds, int rate = 25, const QString& size = QStringLiteral("320x240"))
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=%1:size=%2:rate=%3").arg(seconds).arg(size).arg(rate),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                  QStringLiteral("-f"), QStringLiteral("mp4"), path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 && QFileInfo::exists(path);
}

} // namespace ImportTest
