#pragma once

#include "CModelTokenBatch.h"
#include "CModelTokenizer.h"

#include <QMutex>
#include <QWaitCondition>
#include <deque>
#include <memory>

class CModelXmlDevice;
class QThread;

// The tokens of a model's text, batch by batch, for the thread that builds the objects. Threaded,
// the text is read on a thread of its own while the builder works on what came before: a load
// then takes about as long as the larger of the two halves. What waits between them is bounded,
// in batches and in text, so that a model far larger than its objects is never held whole.
//
// Threaded, `input` and the device below it are read on that thread until the pipe is ended
// (cancel() or the end of the text); the caller leaves them alone meanwhile.
class CModelTokenPipe
{
public:
    CModelTokenPipe(CModelXmlDevice* input, bool threaded);
    ~CModelTokenPipe();

    // The next batch in place of `batch`; false once the text has ended or the pipe was ended.
    bool next(CModelTokenBatch* batch);
    // Stops the reading where it is, and waits until the input is the caller's again.
    void cancel();

    static constexpr int batchTokens = 1024;
    static constexpr qint64 batchText = 256 << 10;
    // What may wait for the builder at most (at least one batch, whatever its size): enough for
    // the reading to run on while the previous model is taken down, a few MiB of tokens.
    static constexpr int maxWaitingBatches = 256;
    static constexpr qint64 maxWaitingText = 16 << 20;

private:
    void produce();

    CModelTokenizer m_tokenizer;
    bool m_ended = false; // the caller's: the last batch was taken
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<CModelTokenBatch> m_waiting;
    // Batches the builder is done with, for the reading thread to fill again: their memory is
    // kept, rather than freed on one thread what the other allocated.
    std::deque<CModelTokenBatch> m_spare;
    qint64 m_waitingText = 0;
    bool m_produced = false; // the reading thread has given its last batch
    bool m_cancelled = false;
    QAtomicInt m_stop; // m_cancelled, for the reading thread to see without the lock
};
