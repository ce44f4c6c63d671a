#include "CPreviewConsole.h"

#include "EditorLogging.h"

#include <QProcessEnvironment>

namespace {

// A record opens with a mark no ordinary text starts with, and its fields are kept apart by a
// character no level or category holds: "<RS>warning<US>quillora.core.script<US>text".
constexpr char recordMark = '\x1e';
constexpr char fieldMark = '\x1f';
const char* const messagePattern = "\x1e%{type}\x1f%{category}\x1f%{message}";

struct LevelRow
{
    const char* name;
    QtMsgType type;
};
// The names Qt writes for %{type}; a fatal message of the player must not end the editor.
const LevelRow levelRows[] = {
    {"debug", QtDebugMsg},     {"info", QtInfoMsg},         {"warning", QtWarningMsg},
    {"critical", QtCriticalMsg}, {"fatal", QtCriticalMsg},
};

QtMsgType levelOf(const QByteArray& name)
{
    for (const LevelRow& row : levelRows) {
        if (name == row.name)
            return row.type;
    }
    return QtWarningMsg;
}

void print(QtMsgType type, const QString& text)
{
    switch (type) {
    case QtDebugMsg:
        qCDebug(lcEditorPreview).noquote() << text;
        break;
    case QtInfoMsg:
        qCInfo(lcEditorPreview).noquote() << text;
        break;
    case QtWarningMsg:
        qCWarning(lcEditorPreview).noquote() << text;
        break;
    default:
        qCCritical(lcEditorPreview).noquote() << text;
        break;
    }
}

// Where a piece of at most `limit` bytes may end without cutting a UTF-8 character in two.
int pieceEnd(const QByteArray& bytes, int limit)
{
    int end = limit;
    while (end > limit / 2 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace

CPreviewConsole::CPreviewConsole(QProcess* process, QObject* parent) : QObject(parent), m_process(process)
{
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { read(m_output); });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] { read(m_errors); });
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] {
        flush(m_output);
        flush(m_errors);
    });
}

void CPreviewConsole::prepareStart()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QString::fromLatin1(messagePattern));
    // Qt may send messages to the system log when no terminal is attached: they come here.
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    for (Channel* channel : {&m_output, &m_errors}) {
        channel->pending.clear();
        channel->inMessage = false;
    }
}

void CPreviewConsole::read(Channel& channel)
{
    channel.pending += channel.id == QProcess::StandardOutput ? m_process->readAllStandardOutput()
                                                              : m_process->readAllStandardError();
    int start = 0;
    for (int end = channel.pending.indexOf('\n'); end >= 0; end = channel.pending.indexOf('\n', start)) {
        forwardPieces(channel, channel.pending.mid(start, end - start));
        start = end + 1;
    }
    channel.pending.remove(0, start);
    while (channel.pending.size() > maxLineBytes) {
        const int end = pieceEnd(channel.pending, maxLineBytes);
        forward(channel, channel.pending.left(end));
        channel.pending.remove(0, end);
    }
}

void CPreviewConsole::forwardPieces(Channel& channel, QByteArray line)
{
    while (line.size() > maxLineBytes) {
        const int end = pieceEnd(line, maxLineBytes);
        forward(channel, line.left(end));
        line.remove(0, end);
    }
    forward(channel, line);
}

void CPreviewConsole::flush(Channel& channel)
{
    // What read() leaves is one line's start, never longer than a piece.
    read(channel);
    if (!channel.pending.isEmpty())
        forward(channel, channel.pending);
    channel.pending.clear();
}

void CPreviewConsole::forward(Channel& channel, const QByteArray& line)
{
    const QByteArray text = line.endsWith('\r') ? line.left(line.size() - 1) : line;
    if (text.startsWith(recordMark)) {
        const int levelEnd = text.indexOf(fieldMark);
        const int categoryEnd = levelEnd < 0 ? -1 : text.indexOf(fieldMark, levelEnd + 1);
        if (categoryEnd > 0) {
            channel.inMessage = true;
            channel.type = levelOf(text.mid(1, levelEnd - 1));
            const QString category = QString::fromLatin1(text.mid(levelEnd + 1, categoryEnd - levelEnd - 1));
            const QString message = QString::fromLocal8Bit(text.mid(categoryEnd + 1));
            // As the player prints it on its own: the category unless it is the default one.
            print(channel.type,
                  category == QLatin1String("default") ? message : category + QStringLiteral(": ") + message);
            return;
        }
    }
    if (text.trimmed().isEmpty())
        return;
    const QtMsgType type = channel.inMessage ? channel.type
                           : channel.id == QProcess::StandardError ? QtWarningMsg
                                                                   : QtInfoMsg;
    print(type, QString::fromLocal8Bit(text));
}
