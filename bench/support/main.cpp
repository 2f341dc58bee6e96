// The main of every benchmark program: runs the benchmarks the flags select, as the library's
// own main does, and exits non-zero when a run reported an error (a benchmark's own check
// failed: SkipWithError) or when no benchmark ran, so a benchmark that measured nothing fails
// whatever ran it. The library's main exits 0 either way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shows every report through the reporter the flags chose and keeps the failed runs.
class FailedRuns final : public benchmark::BenchmarkReporter {
 public:
  explicit FailedRuns(benchmark::BenchmarkReporter& shown) : m_shown(shown) {}

  bool ReportContext(const Context& context) override { return m_shown.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed.push_back(run.benchmark_name() + ": " + run.error_message);
    }
    m_shown.ReportRuns(runs);
  }
  void Finalize() override { m_shown.Finalize(); }

  std::vector<std::string> failed;

 private:
  benchmark::BenchmarkReporter& m_shown;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::unique_ptr<benchmark::BenchmarkReporter> shown(benchmark::CreateDefaultDisplayReporter());
  FailedRuns reporter(*shown);
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (!reporter.failed.empty()) {
    std::fprintf(stderr, "%zu benchmark runs failed:\n", reporter.failed.size());
    for (const std::string& line : reporter.failed) std::fprintf(stderr, "  %s\n", line.c_str());
    return 1;
  }
  if (ran == 0) {
    std::fprintf(stderr, "no benchmark matched the filter\n");
    return 1;
  }
  return 0;
}
