// What the messages cost: to unpack the most frequent one, and to compile against the unions.

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Limit.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/streams/MessageEngineToGame.h"

#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::MessageEngineToGame;

std::vector<std::uint8_t> FramedRobotState() {
    return Plix::Packed(MessageEngineToGame{ExternalInterface::RobotState{}});
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// The thread's processor time that `count` runs of `work` take, read once around them all.
template <class Work>
double SecondsOf(int count, const Work& work) {
    const double start = ThreadSeconds();
    for (int i = 0; i < count; ++i)
        work();
    return ThreadSeconds() - start;
}

/// Unpacks the framed state and copies its bytes in turns, a batch of each at a time, so that the copies that the
/// unpacking is held against meet the machine at the same speed: timed apart, one after the other, a machine that
/// sped up or slowed down in between moved the figure by half or twice. A batch is long enough that reading the
/// clock adds next to nothing to either.
void UnpackRobotState(benchmark::State& state) {
    constexpr int kBatch = 20'000;
    const std::vector<std::uint8_t> bytes = FramedRobotState();
    std::vector<std::uint8_t> copy(bytes.size());
    MessageEngineToGame message;
    double copying = 0;
    double unpacking = 0;
    for (auto _ : state) {
        copying += SecondsOf(kBatch, [&] {
            std::memcpy(copy.data(), bytes.data(), bytes.size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
        unpacking += SecondsOf(kBatch, [&] {
            Plix::Reader reader(bytes);
            message.Unpack(reader);
            benchmark::DoNotOptimize(message.GetState());
        });
    }
    const double runs = double(state.iterations()) * kBatch;
    state.counters["copySeconds"] = copying / runs;
    state.counters["unpackSeconds"] = unpacking / runs;
}
BENCHMARK(UnpackRobotState)->MinTime(0.2)->Repetitions(5);

const Limit kUnpackTime{"unpacking a framed RobotState, in memcpys of its 111 bytes", 15,
                        CounterOf("UnpackRobotState", "unpackSeconds"), CounterOf("UnpackRobotState", "copySeconds")};

void EchoRobotState(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = FramedRobotState();
    MessageEngineToGame message;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        Plix::Reader reader(bytes);
        message.Unpack(reader);
        Plix::Writer writer(bytes);
        message.Pack(writer);
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(EchoRobotState)->Iterations(100'000);

const Limit kEchoAllocations{"allocations in unpacking and packing a framed RobotState", 0,
                             CounterOf("EchoRobotState", "allocations")};

/// Compiles a file of nothing but the three headers, so the standard headers that they need count against them too.
void CompileUnionHeaders(benchmark::State& state) {
    QStringList arguments{"-std=c++20", "-O2", "-I", TUMBO_SOURCE_INCLUDES, "-I", TUMBO_GENERATED_INCLUDES};
    for (const char* name : {"MessageGameToEngine", "MessageEngineToGame", "MessageViz"})
        arguments << "-include" << QString("messages/streams/%1.h").arg(name);
    arguments << QStringList{"-c", "-x", "c++", "/dev/null", "-o", "/dev/null"};
    for (auto _ : state) {
        if (QProcess::execute(TUMBO_COMPILER, arguments) != 0)
            state.SkipWithError("the headers did not compile");
    }
}
BENCHMARK(CompileUnionHeaders)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

const Limit kCompileTime{"seconds that the three stream unions' headers add to compiling a file", 1,
                         TimeOf("CompileUnionHeaders")};

} // namespace
} // namespace Quor::Tumbo::Testing
