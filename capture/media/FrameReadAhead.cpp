/*
 * Decodes an expected series of frames on worker threads and hands them out in that same order.
 * The constructor lays all runs end to end in m_times, with one slot for each time. Each worker
 * claims a whole run and decodes it with its own decoder, then publishes each frame in its slot
 * once there is room. take() waits for the next slot, empties it and so makes room for a later
 * one. One mutex guards the slots and counters, and one condition variable signals every change to
 * them.
 */
#include "capture/media/FrameReadAhead.h"

#include "capture/media/VideoDecoder.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>

void FrameReadAhead::FrameFreer::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

// At least one frame ahead is needed: with 0, not even the slot take() waits for would have room,
// and both sides would wait for ever.
FrameReadAhead::FrameReadAhead(const QList<QList<qint64>> &runs, int workers,
                               std::size_t framesAhead, DecoderOpener openDecoder)
    : m_framesAhead(std::max<std::size_t>(framesAhead, 1))
    , m_openDecoder(std::move(openDecoder))
{
    for (const QList<qint64> &run : runs) {
        // Runs of 3 and 2 times become the index ranges 0 to 3 and 3 to 5, end excluded.
        const std::size_t begin = m_times.size();
        m_times.insert(m_times.end(), run.begin(), run.end());
        m_runs.push_back({begin, m_times.size()});
    }
    // Sized before the threads start and not resized later, so references to slots stay valid;
    // m_times is likewise fixed and is read without the lock.
    m_slots.resize(m_times.size());
    const auto threads = std::min<std::size_t>(std::max(workers, 1), m_runs.size());
    for (std::size_t worker = 0; worker < threads; ++worker)
        m_workers.emplace_back([this] { work(); });
}

FrameReadAhead::~FrameReadAhead()
{
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        // Changed under the lock, so a worker about to wait cannot miss it.
        m_ending = true;
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

FrameReadAhead::Answer FrameReadAhead::take(qint64 milliseconds, AVFrame *into)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Another time than the next one leaves the series untouched, so the expected time can still
    // be taken afterwards.
    if (m_taken == m_times.size() || m_times[m_taken] != milliseconds)
        return Answer::NotExpected;
    Slot &slot = m_slots[m_taken];
    m_changed.wait(lock, [&slot] { return slot.done; });
    if (slot.failure) {
        // The worker stopped at this frame, so no later one would ever come; the other
        // workers stop too.
        m_taken = m_times.size();
        m_ending = true;
        const std::exception_ptr failure = std::move(slot.failure);
        lock.unlock();
        m_changed.notify_all();
        std::rethrow_exception(failure);
    }
    const bool decoded = slot.decoded;
    if (decoded) {
        // av_frame_move_ref overwrites its target without freeing it, so whatever it held is
        // released first.
        av_frame_unref(into);
        av_frame_move_ref(into, slot.frame.get());
    }
    slot.frame.reset();
    // Moves the window on by one, which may let a waiting worker publish.
    ++m_taken;
    lock.unlock();
    m_changed.notify_all();
    return decoded ? Answer::Taken : Answer::Failed;
}

bool FrameReadAhead::nextRun(Run &run)
{
    const std::lock_guard<std::mutex> locked(m_lock);
    if (m_ending || m_nextRun == m_runs.size())
        return false;
    // Runs are claimed in order, so the run holding the next frame to take is never left behind
    // later ones.
    run = m_runs[m_nextRun++];
    return true;
}

bool FrameReadAhead::waitForRoom(std::size_t slot, std::unique_lock<std::mutex> &lock)
{
    // With 3 frames taken and 2 allowed ahead, slots 3 and 4 may be filled and slot 5 waits.
    m_changed.wait(lock, [&] { return m_ending || slot < m_taken + m_framesAhead; });
    return !m_ending;
}

FrameReadAhead::Slot FrameReadAhead::decode(WorkerDecoder &decoder, qint64 milliseconds)
{
    Slot slot;
    slot.done = true;
    // Whatever is thrown here would end the program if it left the worker's thread.
    try {
        // Opened on the worker's first frame and kept for its later runs.
        if (!decoder)
            decoder = m_openDecoder();
        slot.frame.reset(av_frame_alloc());
        VideoDecoder *const opened = decoder->get();
        // Takes a reference to the decoder's current frame, so the picture outlasts the next
        // moveTo. A false result here is a plain failed frame, and the worker goes on.
        slot.decoded = slot.frame && opened && opened->moveTo(milliseconds)
                       && av_frame_ref(slot.frame.get(), opened->m_current.get()) == 0;
    } catch (...) {
        slot.failure = std::current_exception();
    }
    return slot;
}

void FrameReadAhead::work()
{
    WorkerDecoder decoder;
    Run run;
    while (nextRun(run)) {
        for (std::size_t index = run.begin; index < run.end; ++index) {
            // Decoded before waiting for room, so that the wait overlaps the caller's
            // work on the frames before.
            Slot slot = decode(decoder, m_times[index]);
            // Read before the slot is moved away, as the move empties its failure.
            const bool failed = bool(slot.failure);
            std::unique_lock<std::mutex> lock(m_lock);
            if (!waitForRoom(index, lock))
                return;
            m_slots[index] = std::move(slot);
            lock.unlock();
            m_changed.notify_all();
            // The caller gets the failure with this frame and takes no later one.
            if (failed)
                return;
        }
    }
}
