#include "lasPieces.h"

#include "callStack.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this a section stays on one thread: bench_lasRead's pieces (at load 45 on 15 cores) were
// slower than one thread at 2 and 4 MB (0.38-0.83), faster from 8 MB (1.22-1.43; 16 MB 1.7-2.3).
constexpr qsizetype kDefaultMinimum = qsizetype(8) << 20;
constexpr qsizetype kDefaultPiece = qsizetype(512) << 10;

std::atomic<qsizetype> s_minimum{kDefaultMinimum};
std::atomic<qsizetype> s_piece{kDefaultPiece};

} // namespace

int LasPieces::count(qsizetype bytes)
{
    CALL_STACK_SCOPE("LasPieces::count");
    const qsizetype minimum = s_minimum.load();
    const qsizetype piece = s_piece.load();
    if (bytes < minimum || bytes < 2 || piece <= 0)
        return 1;
    const bool tests = minimum != kDefaultMinimum || piece != kDefaultPiece;
    // A few pieces a thread even out threads slowed by the machine's other work.
    const qsizetype most = tests ? qsizetype(1) << 20 : qsizetype(4) * std::max(1, QThread::idealThreadCount());
    return int(std::clamp<qsizetype>(bytes / piece, 1, most));
}

void LasPieces::run(int pieces, const std::function<void(int)> &work)
{
    CALL_STACK_SCOPE("LasPieces::run");
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto loop = [&] {
        for (int piece = next++; piece < pieces; piece = next++) {
            try {
                work(piece);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    const int helpers = std::min(pieces, std::max(1, QThread::idealThreadCount())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(std::max(0, helpers)));
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(loop);
        } catch (const std::system_error &) {
            break; // no more threads: the ones started and this one do the rest
        }
    }
    loop();
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

void LasPieces::setLimits(qsizetype minimumBytes, qsizetype pieceBytes)
{
    CALL_STACK_SCOPE("LasPieces::setLimits");
    s_minimum = minimumBytes > 0 ? minimumBytes : kDefaultMinimum;
    s_piece = pieceBytes > 0 ? pieceBytes : kDefaultPiece;
}
