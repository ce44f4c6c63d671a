#pragma once

#include "CoreExport.h"

#include <QIODevice>
#include <functional>
#include <memory>

struct z_stream_s;

// The XML of a project model file, given piece by piece as it is read: the file form (the magic,
// the XML's length, a zlib stream) inflated on demand, or plain XML passed through. A reader that
// refuses the first piece stops the inflation there, whatever length the file declares.
//
// The bytes given never exceed the declared length. When the source turns out damaged, too
// large or truncated, or `aborted` turns true (polled once per read), the device ends early and
// problem() says why: a reader's own complaint about the cut text is then beside the point.
// Sequential and read-only; `source` stays the caller's and must stay open while this is read.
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
    // While set above 0, the text ends after its first `bytes`: a reader looking for something
    // near the start gives up there, whatever the length of the text.
    void setReach(qint64 bytes) { m_reach = bytes; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 fail(const QString& problem);
    bool startPlain();
    qint64 readPlain(char* data, qint64 maxSize);
    qint64 inflateInto(char* data, qint64 maxSize);
    bool refill();

    QIODevice* m_source;
    std::function<bool()> m_abortedFn;
    std::unique_ptr<z_stream_s> m_stream; // null for plain XML
    QByteArray m_input;
    qint64 m_declared = 0;
    qint64 m_given = 0;
    bool m_ended = false;
    bool m_aborted = false;
    qint64 m_reach = 0;
    QString m_problem;
};
