#pragma once

#include <QList>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct AVFrame;
class VideoDecoder;

// Decodes the frames of times that a caller will ask for in a known order, ahead of it
// and on several threads: the times come in runs (those of one group of pictures), and
// each thread takes the next run not yet taken and decodes its times in order with a
// decoder of its own. A group of pictures depends on no other, so the runs decode side
// by side, where one decoder would have to go through them one after the other.
//
// Thread contract: take() and the destructor are called from one thread, the caller's;
// the worker threads touch only their own decoders and, under the lock, the slots.
// At most framesAhead decoded frames wait for the caller, and each worker holds one more
// while it waits for room, so memory stays bounded however many times there are; the worker of the run the caller waits in is never held
// back by that bound, so the caller always gets its frame.
// An exception thrown while a worker opens its decoder or decodes a frame does not
// leave the worker's thread: it is kept for that frame and thrown by take() on the
// caller's thread, as if the caller had decoded the frame itself.
class FrameReadAhead
{
public:
    using DecoderOpener = std::function<std::unique_ptr<VideoDecoder>()>;

    // Each run's times are decoded in order by one decoder that openDecoder makes on
    // the worker's thread (null when it cannot: the run's frames then fail).
    FrameReadAhead(const QList<QList<qint64>> &runs, int workers, std::size_t framesAhead,
                   DecoderOpener openDecoder);
    ~FrameReadAhead();
    FrameReadAhead(const FrameReadAhead &) = delete;
    FrameReadAhead &operator=(const FrameReadAhead &) = delete;

    enum class Answer {
        Taken,       // the frame of the time is in the caller's frame
        Failed,      // the time was the next one, but its decoder could not decode it
        NotExpected, // the time is not the next one of the list
    };
    // Waits for the frame of the time if it is the next time of the list. Throws the
    // exception its worker met on the way; the read-ahead then expects no more times.
    Answer take(qint64 milliseconds, AVFrame *into);

private:
    struct Run
    {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    struct FrameFreer { void operator()(AVFrame *frame) const; };
    struct Slot
    {
        std::unique_ptr<AVFrame, FrameFreer> frame;
        bool done = false;
        bool decoded = false;
        std::exception_ptr failure;
    };
    // A worker's decoder, opened with its first frame; null when it could not be.
    using WorkerDecoder = std::optional<std::unique_ptr<VideoDecoder>>;

    void work();
    Slot decode(WorkerDecoder &decoder, qint64 milliseconds);
    bool nextRun(Run &run);
    // Waits until the slot may be filled without going beyond the bound; false when the
    // read-ahead ended meanwhile.
    bool waitForRoom(std::size_t slot, std::unique_lock<std::mutex> &lock);

    std::vector<qint64> m_times;
    std::vector<Run> m_runs;
    const std::size_t m_framesAhead;
    const DecoderOpener m_openDecoder;

    std::mutex m_lock;
    std::condition_variable m_changed;
    // Guarded by m_lock:
    std::vector<Slot> m_slots;
    std::size_t m_nextRun = 0;
    std::size_t m_taken = 0; // slots the caller has taken
    bool m_ending = false;

    std::vector<std::thread> m_workers;
};
