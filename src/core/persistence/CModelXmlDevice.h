#pragma once

#include "CoreExport.h"

#include <QIODevice>
#include <deque>
#include <functional>
#include <memory>

class CModelXmlSplitter;
struct z_stream_s;

// The XML of a project model file, given piece by piece as it is read: the file form (the magic,
// the XML's length, a zlib stream) inflated on demand, or plain XML passed through. A reader that
// refuses the first piece stops the inflation there, whatever length the file declares.
//
// The bytes given never exceed the declared length. When the source turns out damaged, too
// large or truncated, or `aborted` turns true (polled once per read), the device ends early and
// problem() says why: a reader's own complaint about the cut text is then beside the point.
// Sequential, read-only and unbuffered: every piece a reader is given passes readData, so the
// abort is polled at most one reader's piece apart, however fast the text is read.
// `source` stays the caller's and must stay open while this is read.
class QUILLORA_CORE_EXPORT CModelXmlDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit CModelXmlDevice(QIODevice* source, std::function<bool()> aborted = {}, QObject* parent = nullptr);
    ~CModelXmlDevice() override;

    // Reads the head of the source and opens this device. False, with problem() set, when the
    // source is no model file.
    bool start();
    // Why the model cannot be read; empty while nothing is wrong.
    QString problem() const { return m_problem; }
    bool failed() const { return !m_problem.isEmpty(); }
    bool aborted() const { return m_aborted; }
    // While set above 0, the text ends after its first `bytes` as the source holds them (the
    // comments of splitLongRuns() not counted; what rewind() gives again is given whole): a
    // reader looking for something near the start gives up there, whatever the length of the text.
    void setReach(qint64 bytes) { m_reach = bytes; }
    // For a reader of the model: from here on, long runs of character data are split with
    // empty comments (CModelXmlSplitter). Not for a caller that wants the text as it is.
    void splitLongRuns();
    // What is read after mark() is given once more after rewind(), so that a reader may look
    // ahead and leave the whole text to the next one; one look ahead at a time. It is kept here
    // rather than in a QIODevice transaction, whose buffer would give it again unpolled.
    void mark();
    void rewind();
    // From here on the text is inflated (and split) on a thread of its own, a few pieces ahead
    // of its reader: a load's reader then only reads tokens, and takes about as long as a plain
    // pass over the text. After any look ahead, with no reach set. The abort is polled by the
    // reader as before; the thread stops with this device.
    void readOnThread();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 fail(const QString& problem);
    void keep(const char* data, qint64 size);
    qint64 giveAgain(char* data, qint64 maxSize);
    qint64 givePending(char* data, qint64 maxSize);
    bool startPlain();
    qint64 readPlain(char* data, qint64 maxSize);
    qint64 inflateInto(char* data, qint64 maxSize);
    bool refill();
    struct Ahead;
    void produceAhead();
    qint64 takeAhead(char* data, qint64 maxSize);
    void stopAhead();

    QIODevice* m_source;
    std::function<bool()> m_abortedFn;
    std::unique_ptr<z_stream_s> m_stream; // null for plain XML
    QByteArray m_input;
    qint64 m_declared = 0;
    qint64 m_given = 0; // of the source's text, once each
    bool m_keeping = false;
    // Read since mark(), or what is left to give again, piece by piece: one buffer of up to
    // 16 MiB would be copied whole each time it grows.
    std::deque<QByteArray> m_kept;
    qint64 m_keptGiven = 0; // of the first piece
    std::unique_ptr<CModelXmlSplitter> m_splitter;
    QByteArray m_pending; // split text that did not fit the reader's last piece
    qint64 m_pendingGiven = 0;
    bool m_ended = false;
    bool m_aborted = false;
    qint64 m_reach = 0;
    QString m_problem;
    std::unique_ptr<Ahead> m_ahead;
};
