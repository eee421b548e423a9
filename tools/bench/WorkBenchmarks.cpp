// What the editor's work costs, headless, beside the plain POSIX cost of
// moving the roster's bytes: Google Benchmark's table, then the ratios.
// Files go to a fresh directory under $TMPDIR (default /tmp), on whose
// disk the durable writes are measured.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "components/qovbkup.h"
#include "components/qovfileio.h"
#include "roster/RosterFormat.h"
#include "framework/headless/RecordingCanvas.h"
#include "framework/ui/UserInput.h"
#include "app/Aboutman.h"
#include "tools/bench/HeadlessEditor.h"

namespace {

std::unique_ptr<bench::HeadlessEditor> editor;

void Check(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

// ファイル読み込み: LoadFile, then the 842 names into the list.
void LoadAndList(benchmark::State& state) {
    for (auto _ : state) editor->Load();
    Check(editor->Form().ComboBox1->Items().size() == roster::RecordCount, "the list is not full");
}

void LoadFile(benchmark::State& state) {
    TQovFileDump dump(nullptr);
    dump.FileName = editor->RosterPath();
    for (auto _ : state) Check(dump.LoadFile(), "LoadFile failed");
}

// The floor of a load: open, read the 26,944 bytes, close.
void PosixRead(benchmark::State& state) {
    std::vector<char> buffer(roster::FileSize);
    const char* path = editor->RosterPath().c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        Check(fd >= 0 && ::read(fd, buffer.data(), buffer.size()) == roster::FileSize, "read failed");
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The floor of loading and listing: the plain read, then the 842 names,
// each its 12 name bytes less every 0 byte, into a list that keeps its
// room from one load to the next as the drop-down list's does.
void PosixReadAndNames(benchmark::State& state) {
    std::vector<char> buffer(roster::FileSize);
    std::vector<std::string> names;
    names.reserve(roster::RecordCount);
    const char* path = editor->RosterPath().c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        Check(fd >= 0 && ::read(fd, buffer.data(), buffer.size()) == roster::FileSize, "read failed");
        ::close(fd);
        names.clear();
        for (int record = 0; record < roster::RecordCount; ++record) {
            const char* bytes = buffer.data() + record * roster::RecordSize;
            std::string& name = names.emplace_back();
            for (int i = 0; i < roster::NameLength; ++i)
                if (bytes[i] != 0) name += bytes[i];
        }
        benchmark::DoNotOptimize(names.data());
    }
}

// Picking another warlord: the commit step for the one shown (seven
// conversions and WriteByte), then the new one's seven fields.
void CommitAndShow(benchmark::State& state) {
    editor->Load();
    TForm1& form = editor->Form();
    int record = 0;
    for (auto _ : state) {
        fw::user::Pick(*form.ComboBox1, record);
        record = (record + 1) % roster::RecordCount;
    }
    Check(editor->Widgetset().Messages.empty(), "a commit step failed");
}

// SaveFile: the atomic, durable replace of the roster.
void SaveFile(benchmark::State& state) {
    TQovFileDump dump(nullptr);
    dump.FileName = editor->RosterPath();
    Check(dump.LoadFile(), "LoadFile failed");
    for (auto _ : state) Check(dump.SaveFile(), "SaveFile failed");
}

// The floor of a durable replace: write a new file and flush it, rename it
// over the old one, flush the directory.
void PosixDurableWrite(benchmark::State& state) {
    const std::vector<char> bytes(roster::FileSize, 'x');
    const std::string target = editor->Directory() + "/floor.bin";
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == roster::FileSize && ::fsync(fd) == 0 &&
                  ::close(fd) == 0 && ::rename(temporary.c_str(), target.c_str()) == 0,
              "write failed");
        const int directory = ::open(editor->Directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(directory >= 0 && ::fsync(directory) == 0 && ::close(directory) == 0, "directory flush failed");
    }
}

// ファイル書き込み: the backup copy (itself a durable replace), then SaveFile.
void WriteBack(benchmark::State& state) {
    editor->Load();
    for (auto _ : state) editor->WriteBack();
}

void MakeBackUpFileName(benchmark::State& state) {
    TQovBackUpFile backup(nullptr);
    const fw::String name = "/home/user/games/save/busyo.bin";
    for (auto _ : state) benchmark::DoNotOptimize(backup.MakeBackUpFileName(name));
}

void StrToInt(benchmark::State& state) {
    const fw::String texts[] = {"55", " 100 ", "$FF", "-16", "0x10", "2147483647"};
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::StrToInt(texts[next]));
        next = (next + 1) % std::size(texts);
    }
}

// One tick of the About box's timer over the recording canvas: the box's
// own share of a frame, without any drawing.
void AboutTickHeadless(benchmark::State& state) {
    TfrmAboutMan box(nullptr);
    auto& canvas = dynamic_cast<fw::RecordingCanvas&>(box.pbxView->GetCanvas());
    for (auto _ : state) {
        editor->Widgetset().TickTimers();
        canvas.Operations.clear();
    }
}

BENCHMARK(LoadAndList)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(PosixRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(PosixReadAndNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommitAndShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(PosixDurableWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(MakeBackUpFileName)->Unit(benchmark::kMicrosecond);
BENCHMARK(StrToInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(AboutTickHeadless)->Unit(benchmark::kMicrosecond);

// The console table (in colour on a terminal), keeping each benchmark's
// real and CPU time per iteration (the median when repeated) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            if (run.run_type == Run::RT_Iteration && times_.contains(run.run_name.function_name)) continue;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            times_[run.run_name.function_name] = {run.GetAdjustedRealTime() / unit,
                                                  run.GetAdjustedCPUTime() / unit};
        }
    }

    void PrintRatio(const std::string& work, const std::string& floor) const {
        const auto w = times_.find(work), f = times_.find(floor);
        if (w == times_.end() || f == times_.end()) return;
        std::printf("%-12s / %-18s real %8.1f / %8.1f us = %5.2fx   CPU %8.1f / %8.1f us = %5.2fx\n",
                    work.c_str(), floor.c_str(), w->second.real * 1e6, f->second.real * 1e6,
                    w->second.real / f->second.real, w->second.cpu * 1e6, f->second.cpu * 1e6,
                    w->second.cpu / f->second.cpu);
    }

private:
    struct Times {
        double real;  // seconds
        double cpu;
    };
    std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        editor = std::make_unique<bench::HeadlessEditor>();
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nAgainst the POSIX floor, per operation:\n");
        reporter.PrintRatio("LoadAndList", "PosixReadAndNames");
        reporter.PrintRatio("LoadAndList", "PosixRead");
        reporter.PrintRatio("LoadFile", "PosixRead");
        reporter.PrintRatio("SaveFile", "PosixDurableWrite");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "work_benchmarks: %s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    editor.reset();
    return 0;
}
