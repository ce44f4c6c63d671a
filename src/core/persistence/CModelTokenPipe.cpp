/*
 * Runs the tokenizer either inside the caller's own next() calls or on a second thread that fills
 * a bounded queue. When threaded, produce() pushes filled batches and next() swaps them out,
 * handing used ones back through a spare queue. One mutex guards both queues and one condition
 * wakes either side. cancel() ends the pipe early and also runs on destruction, so the thread is
 * joined before the members it uses go away.
 */
#include "CModelTokenPipe.h"

#include <QThread>

namespace {
// The stack the main thread has: the reader recurses once per level of an element's text.
constexpr uint kStackSize = 8u << 20;
} // namespace

CModelTokenPipe::CModelTokenPipe(CModelXmlDevice* input, bool threaded) : m_tokenizer(input)
{
    if (!threaded)
        return;
    // The stop flag has to be in place before the thread starts, since fill() polls it there
    // without a lock.
    m_tokenizer.setStop(&m_stop);
    m_thread.reset(QThread::create([this] { produce(); }));
    m_thread->setObjectName(QStringLiteral("Model reader"));
    m_thread->setStackSize(kStackSize);
    m_thread->start();
    // A system out of threads still reads the model, here.
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        m_thread.reset();
        m_tokenizer.setStop(nullptr);
    }
}

CModelTokenPipe::~CModelTokenPipe() { cancel(); }

void CModelTokenPipe::cancel()
{
    m_ended = true;
    if (!m_thread)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_cancelled = true;
        m_stop.storeRelaxed(1);
        m_changed.wakeAll();
    }
    // The mutex is released before this wait, because produce() takes it once more to set
    // m_produced before it returns.
    m_thread->wait();
    m_thread.reset();
    m_waiting.clear();
    m_spare.clear();
}

bool CModelTokenPipe::next(CModelTokenBatch* batch)
{
    if (m_ended || !m_thread)
        batch->clear();
    if (m_ended)
        return false;
    if (!m_thread) {
        // The last batch is still handed out with true; the call after it returns false.
        m_ended = !m_tokenizer.fill(batch, batchTokens, batchText);
        return true;
    }
    QMutexLocker lock(&m_mutex);
    while (m_waiting.empty() && !m_produced)
        m_changed.wait(&m_mutex);
    if (m_waiting.empty()) {
        m_ended = true;
        lock.unlock();
        batch->clear();
        return false;
    }
    // The batch given back is emptied by the reading thread, which made what it holds.
    std::swap(*batch, m_waiting.front());
    m_spare.push_back(std::move(m_waiting.front()));
    m_waiting.pop_front();
    // After the swap `batch` is the one just taken, so this removes what produce() added for it.
    m_waitingText -= batch->textBytes;
    m_changed.wakeAll();
    return true;
}

void CModelTokenPipe::produce()
{
    bool more = true;
    while (more) {
        CModelTokenBatch batch;
        {
            QMutexLocker lock(&m_mutex);
            if (m_cancelled)
                break;
            if (!m_spare.empty()) {
                std::swap(batch, m_spare.front());
                m_spare.pop_front();
            }
        }
        batch.clear();
        batch.tokens.reserve(batchTokens + 8);
        more = m_tokenizer.fill(&batch, batchTokens, batchText);
        QMutexLocker lock(&m_mutex);
        // With nothing waiting, a batch goes through even if it exceeds the text limit alone;
        // otherwise both threads would wait for each other.
        while (!m_cancelled && !m_waiting.empty()
               && (int(m_waiting.size()) >= maxWaitingBatches || m_waitingText >= maxWaitingText))
            m_changed.wait(&m_mutex);
        if (m_cancelled)
            break;
        m_waitingText += batch.textBytes;
        m_waiting.push_back(std::move(batch));
        m_changed.wakeAll();
    }
    QMutexLocker lock(&m_mutex);
    m_produced = true;
    m_changed.wakeAll();
}
