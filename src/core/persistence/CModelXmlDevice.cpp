#include "CModelXmlDevice.h"

#include "CModelXmlSplitter.h"
#include "CXmlData.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QtEndian>
#include <cstring>
#include <zlib.h>

namespace {

// The compressed input is read in pieces of this size.
constexpr qint64 kInputPiece = 64 << 10;
// Plain XML may open with a byte order mark and blanks, within its first piece.
constexpr qint64 kPlainHead = 256 << 10;
constexpr int kLengthSize = 4;

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Read ahead on a thread: pieces of this size, at most this many waiting for the reader.
constexpr qint64 kAheadPiece = 256 << 10;
constexpr size_t kAheadPieces = 16;

} // namespace

// The text made on the thread that reads ahead, for the reader. Its thread owns the source, the
// stream, the splitter and the counts of what was given from the source; the reader, the rest.
struct CModelXmlDevice::Ahead
{
    std::unique_ptr<QThread> thread;
    QMutex mutex;
    QWaitCondition changed;
    std::deque<QByteArray> pieces;
    qint64 pieceGiven = 0; // of the first piece
    bool done = false;     // the thread has given its last piece
    bool stop = false;
    QString problem; // why the text ended early, for the reader to report when it gets there
};

CModelXmlDevice::CModelXmlDevice(QIODevice* source, std::function<bool()> aborted, QObject* parent)
    : QIODevice(parent), m_source(source), m_abortedFn(std::move(aborted))
{
}

CModelXmlDevice::~CModelXmlDevice()
{
    stopAhead();
    if (m_stream)
        inflateEnd(m_stream.get());
}

bool CModelXmlDevice::start()
{
    // Opened whatever the head holds: a reader of a refused model sees an empty text, and the
    // problem tells why.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const QByteArray magic = CXmlData::magic();
    const QByteArray head = m_source->peek(magic.size() + kLengthSize);
    if (!head.startsWith(magic))
        return startPlain();
    if (head.size() < magic.size() + kLengthSize) {
        fail(tr("The project model is truncated."));
        return false;
    }
    m_source->read(head.size());
    m_declared = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(head.constData() + magic.size()));
    if (m_declared == 0 || m_declared > CXmlData::maxModelSize) {
        fail(tr("The project model is damaged or too large."));
        return false;
    }
    m_stream.reset(new z_stream{});
    if (inflateInit(m_stream.get()) != Z_OK) {
        m_stream.reset();
        fail(tr("The project model is damaged."));
        return false;
    }
    return true;
}

bool CModelXmlDevice::startPlain()
{
    if (!m_source->isSequential() && m_source->size() - m_source->pos() > CXmlData::maxModelSize) {
        fail(tr("The project model is too large."));
        return false;
    }
    const QByteArray head = m_source->peek(kPlainHead);
    int i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && isBlank(head.at(i)))
        ++i;
    if (i >= head.size() || head.at(i) != '<') {
        fail(tr("The file does not hold a project model."));
        return false;
    }
    m_source->read(i); // an XML declaration must come first
    return true;
}

qint64 CModelXmlDevice::readData(char* data, qint64 maxSize)
{
    if (!m_problem.isEmpty())
        return -1;
    if (maxSize <= 0)
        return 0;
    if (m_abortedFn && m_abortedFn()) {
        m_aborted = true;
        return fail(tr("Aborted"));
    }
    qint64 given = giveAgain(data, maxSize);
    if (given == 0) {
        given = givePending(data, maxSize);
        if (given == 0) {
            // The reach counts the text as the source holds it: the comments that split it
            // move nothing out of it, and what is pending lies within it.
            if (m_reach > 0) {
                if (m_given >= m_reach)
                    return 0;
                maxSize = qMin(maxSize, m_reach - m_given);
            }
            if (m_ahead) {
                given = takeAhead(data, maxSize);
            } else {
                given = m_stream ? inflateInto(data, maxSize) : readPlain(data, maxSize);
                if (given > 0 && m_splitter) {
                    m_splitter->split(data, given, &m_pending);
                    given = givePending(data, maxSize);
                }
            }
        }
        if (given > 0 && m_keeping)
            keep(data, given);
    }
    return given;
}

qint64 CModelXmlDevice::givePending(char* data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, m_pending.size() - m_pendingGiven);
    if (n <= 0)
        return 0;
    memcpy(data, m_pending.constData() + m_pendingGiven, size_t(n));
    m_pendingGiven += n;
    if (m_pendingGiven == m_pending.size()) {
        m_pending.clear();
        m_pendingGiven = 0;
    }
    return n;
}

void CModelXmlDevice::splitLongRuns()
{
    m_splitter.reset(new CModelXmlSplitter);
}

void CModelXmlDevice::mark()
{
    m_keeping = true;
    m_kept.clear();
    m_keptGiven = 0;
}

void CModelXmlDevice::rewind()
{
    m_keeping = false;
    m_keptGiven = 0;
}

void CModelXmlDevice::keep(const char* data, qint64 size)
{
    m_kept.emplace_back(data, int(size));
}

qint64 CModelXmlDevice::giveAgain(char* data, qint64 maxSize)
{
    if (m_keeping || m_kept.empty())
        return 0;
    const QByteArray& piece = m_kept.front();
    const qint64 n = qMin(maxSize, piece.size() - m_keptGiven);
    memcpy(data, piece.constData() + m_keptGiven, size_t(n));
    m_keptGiven += n;
    if (m_keptGiven == piece.size()) {
        m_keptGiven = 0;
        m_kept.pop_front(); // not held for the rest of the text
    }
    return n;
}

qint64 CModelXmlDevice::writeData(const char*, qint64) { return -1; }

qint64 CModelXmlDevice::fail(const QString& problem)
{
    // On the thread that reads ahead the problem waits for the reader, which has come as far.
    if (m_ahead && QThread::currentThread() == m_ahead->thread.get()) {
        QMutexLocker lock(&m_ahead->mutex);
        if (m_ahead->problem.isEmpty())
            m_ahead->problem = problem;
        return -1;
    }
    if (m_problem.isEmpty()) {
        m_problem = problem;
        setErrorString(problem);
    }
    return -1;
}

qint64 CModelXmlDevice::readPlain(char* data, qint64 maxSize)
{
    // One byte past the bound is asked for, so that a text just too long is seen as such.
    const qint64 read = m_source->read(data, qMin(maxSize, qint64(CXmlData::maxModelSize) - m_given + 1));
    if (read < 0)
        return fail(tr("The project model cannot be read."));
    m_given += read;
    if (m_given > CXmlData::maxModelSize)
        return fail(tr("The project model is too large."));
    return read;
}

// Inflates into `data` until at least one byte is there. The output never passes the declared
// length: once it is reached, one spare byte catches a stream that goes on.
qint64 CModelXmlDevice::inflateInto(char* data, qint64 maxSize)
{
    if (m_ended)
        return 0;
    z_stream_s* stream = m_stream.get();
    const qint64 room = m_declared - m_given;
    Bytef spare = 0;
    while (true) {
        stream->next_out = room == 0 ? &spare : reinterpret_cast<Bytef*>(data);
        stream->avail_out = room == 0 ? 1u : uInt(qMin(maxSize, room));
        const uInt before = stream->avail_out;
        const int rc = inflate(stream, Z_NO_FLUSH);
        const qint64 produced = before - stream->avail_out;
        if (room == 0 && produced > 0)
            return fail(tr("The project model is damaged."));
        m_given += produced;
        if (rc == Z_STREAM_END) {
            m_ended = true;
            if (m_given != m_declared)
                return fail(tr("The project model is damaged."));
            return produced;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return fail(tr("The project model is damaged."));
        if (produced > 0)
            return produced;
        // No output: the stream wants more input, and an input that ends here is cut short.
        if (stream->avail_in > 0 ? rc != Z_OK : !refill())
            return fail(tr("The project model is damaged."));
    }
}

bool CModelXmlDevice::refill()
{
    m_input = m_source->read(kInputPiece);
    m_stream->next_in = reinterpret_cast<Bytef*>(m_input.data());
    m_stream->avail_in = uInt(m_input.size());
    return !m_input.isEmpty();
}

void CModelXmlDevice::readOnThread()
{
    if (m_ahead || !m_problem.isEmpty())
        return;
    m_reach = 0;
    m_ahead.reset(new Ahead);
    m_ahead->thread.reset(QThread::create([this] { produceAhead(); }));
    m_ahead->thread->setObjectName(QStringLiteral("Model text"));
    m_ahead->thread->start();
    // A system out of threads still reads the model, on the reader's thread.
    if (!m_ahead->thread->isRunning() && !m_ahead->thread->isFinished())
        m_ahead.reset();
}

void CModelXmlDevice::produceAhead()
{
    Ahead& ahead = *m_ahead;
    while (true) {
        QByteArray raw(int(kAheadPiece), Qt::Uninitialized);
        const qint64 made = m_stream ? inflateInto(raw.data(), kAheadPiece) : readPlain(raw.data(), kAheadPiece);
        QByteArray piece;
        if (made > 0 && m_splitter) {
            m_splitter->split(raw.constData(), made, &piece);
        } else if (made > 0) {
            raw.resize(int(made));
            piece = std::move(raw);
        }
        QMutexLocker lock(&ahead.mutex);
        while (made > 0 && !ahead.stop && ahead.pieces.size() >= kAheadPieces)
            ahead.changed.wait(&ahead.mutex);
        if (made <= 0 || ahead.stop) {
            ahead.done = true;
            ahead.changed.wakeAll();
            return;
        }
        if (!piece.isEmpty())
            ahead.pieces.push_back(std::move(piece));
        ahead.changed.wakeAll();
    }
}

qint64 CModelXmlDevice::takeAhead(char* data, qint64 maxSize)
{
    Ahead& ahead = *m_ahead;
    QMutexLocker lock(&ahead.mutex);
    while (ahead.pieces.empty() && !ahead.done)
        ahead.changed.wait(&ahead.mutex);
    if (ahead.pieces.empty()) {
        const QString problem = ahead.problem;
        lock.unlock();
        return problem.isEmpty() ? 0 : fail(problem);
    }
    const QByteArray& piece = ahead.pieces.front();
    const qint64 n = qMin(maxSize, piece.size() - ahead.pieceGiven);
    memcpy(data, piece.constData() + ahead.pieceGiven, size_t(n));
    ahead.pieceGiven += n;
    if (ahead.pieceGiven == piece.size()) {
        ahead.pieceGiven = 0;
        ahead.pieces.pop_front();
        ahead.changed.wakeAll();
    }
    return n;
}

void CModelXmlDevice::stopAhead()
{
    if (!m_ahead)
        return;
    {
        QMutexLocker lock(&m_ahead->mutex);
        m_ahead->stop = true;
        m_ahead->changed.wakeAll();
    }
    m_ahead->thread->wait();
}
