// Benchmarks of the drawing need a QApplication; they run on the offscreen platform. After the
// usual table, every goal that a benchmark set gets a line of its own: its figure from this run,
// the most it may be, and whether it is met.
#include "Baseline.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <vector>

namespace {

std::string CpuModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    return "unknown CPU";
}

// The console table without the goal counters, which are gathered for the closing lines.
class TGoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        std::vector<Run> shown = Runs;
        for (Run& run : shown) {
            const std::string& name = run.run_name.function_name;
            for (auto counter = run.counters.begin(); counter != run.counters.end();) {
                const std::string& key = counter->first;
                if (!key.ends_with(GoalSuffix)) {
                    ++counter;
                    continue;
                }
                // Aggregates of repetitions (means, deviations) are no figures to judge.
                const std::string figure = key.substr(0, key.size() - std::strlen(GoalSuffix));
                if (run.run_type == Run::RT_Iteration)
                    Goals.push_back(
                        {name, figure, run.counters.at(figure).value, counter->second.value});
                counter = run.counters.erase(counter);
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        std::ostream& out = GetOutputStream();
        int met = 0;
        out << "\nGoals on " << CpuModel() << ", where the program picks the kernels "
            << FastestPixelKernels().Name << " (figures from this run):\n";
        for (const Goal& goal : Goals) {
            const bool ok = goal.Value <= goal.Most;
            met += ok;
            out << std::left << std::setw(36) << goal.Benchmark << std::setw(14) << goal.Figure
                << std::right << std::fixed << std::setprecision(3) << std::setw(9) << goal.Value
                << "  goal <= " << std::setw(6) << std::setprecision(2) << goal.Most << "  "
                << (ok ? "met" : "NOT MET") << '\n';
        }
        out << met << " of " << Goals.size() << " goals met\n";
        ConsoleReporter::Finalize();
    }

  private:
    struct Goal {
        std::string Benchmark, Figure;
        double Value, Most;
    };
    std::vector<Goal> Goals;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TGoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
