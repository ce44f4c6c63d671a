#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

// The console of the player that Run > Preview starts: every line it prints reaches the
// editor's own console under "quillora.editor.preview", as it arrives and at the level the
// player gave it (a warning stays a warning), so that a person running the editor sees the
// preview's QML errors and nothing waits unread in the process's buffers.
//
// The player is told to write each message as a marked record of level, category and text;
// lines without the mark (a message's further lines, or what a library printed on its own) keep
// the level of the message before them, else a warning on the error channel and information on
// the output channel.
class CPreviewConsole : public QObject
{
    Q_OBJECT

public:
    // Reads everything `process` writes from now on; the process outlives this console.
    explicit CPreviewConsole(QProcess* process, QObject* parent = nullptr);

    // A line longer than this is passed on in pieces of this size rather than gathered whole.
    static constexpr int maxLineBytes = 16 * 1024;

    // Gives the process's next start the editor's environment as it is now, with the message
    // format this console reads.
    void prepareStart();

private:
    struct Channel
    {
        explicit Channel(QProcess::ProcessChannel channel) : id(channel) {}

        QProcess::ProcessChannel id;
        QByteArray pending;
        // The level of the last marked message, for the lines that follow it.
        bool inMessage = false;
        QtMsgType type = QtWarningMsg;
    };

    void read(Channel& channel);
    // Passes on the unfinished last line too: the process has ended.
    void flush(Channel& channel);
    void forward(Channel& channel, const QByteArray& line);
    // A line longer than maxLineBytes goes in pieces.
    void forwardPieces(Channel& channel, QByteArray line);

    QProcess* m_process;
    Channel m_output = Channel(QProcess::StandardOutput);
    Channel m_errors = Channel(QProcess::StandardError);
};
