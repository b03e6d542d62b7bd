// NewEquation per level and format beside the bare draws it consumes: an equation should cost
// little more than its draws, since a rejected attempt writes no text. Beside NewEquation at
// level 3, the diagnosis of a wrong answer: it should cost no more than drawing one equation.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tarnello/engine.hpp"

namespace {

using namespace tarnello_u1;

constexpr std::int32_t SeriesCount = 10;  // the window's default series
constexpr std::uint32_t Seed = 20240601;

std::string Case(std::int32_t level, bool decimal) {
    return "/level:" + std::to_string(level) + (decimal ? "/decimal" : "/fractions");
}

void NewEquationBench(benchmark::State& state, std::int32_t level, bool decimal) {
    const TResultFormatScope format(decimal);
    SeedRandom(Seed);
    std::string equation;
    std::string solution;
    const std::uint64_t before = RandomDraws();
    for (auto _ : state) {
        NewEquation(level, SeriesCount, equation, solution);
        benchmark::DoNotOptimize(equation.data());
        benchmark::DoNotOptimize(solution.data());
        benchmark::ClobberMemory();
    }
    const std::uint64_t draws = RandomDraws() - before;

    // NewEquation does not say how many attempts it made: replay the same series untimed.
    SeedRandom(Seed);
    const std::uint64_t replayed = RandomDraws();
    double attempts = 0;
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        attempts += DrawEquation(level, SeriesCount).attempts;
    if (RandomDraws() - replayed != draws) state.SkipWithError("replay drew a different series");

    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

// Wrong answers to level-3 equations, of the shapes learners type: a value that matches no
// slip (every check runs), the solution with its sign flipped, the wrong claim about whether
// there is a solution, a right value beside a wrong one, the right value with a blank or an
// "x =" beside it. Each is read as Solve reads the box, then diagnosed.
struct TWrongAnswer {
    TEquation equation;
    std::string solution;
    std::string answer;
};

std::vector<TWrongAnswer> WrongAnswers(bool decimal) {
    const TResultFormatScope format(decimal);
    SeedRandom(Seed);
    std::vector<TWrongAnswer> answers;
    for (int i = 0; i < 1024; ++i) {
        TDrawnEquation drawn = DrawEquation(3, SeriesCount);
        const std::string first = drawn.Solution.substr(0, drawn.Solution.find("; "));
        const bool none = drawn.Solution == "no solution";
        std::string answer;
        switch (i % 6) {
            case 4:
                answer = none ? "x = 7" : "x = " + first;
                break;
            case 5:
                answer = none ? " 7" : " " + first;
                break;
            case 0:
                answer = "7/3";
                break;
            case 1:
                answer = none ? "1" : first.front() == '-' ? first.substr(1) : "-" + first;
                break;
            case 2:
                answer = none ? "-7" : "no solution";
                break;
            default:
                answer = none ? "2; 3" : first + "; 99";
                break;
        }
        if (AnswerIsCorrect(NormaliseValues(answer), drawn.Solution)) answer = "?";
        answers.push_back({drawn.equation, std::move(drawn.Solution), std::move(answer)});
    }
    return answers;
}

void DiagnoseBench(benchmark::State& state, bool decimal) {
    const std::vector<TWrongAnswer> answers = WrongAnswers(decimal);
    const TResultFormatScope format(decimal);
    std::size_t i = 0;
    for (auto _ : state) {
        const TWrongAnswer& wrong = answers[i++ % answers.size()];
        TDiagnosis diagnosis =
            Diagnose(ReadAnswer(TChoice::One, wrong.answer), wrong.equation, wrong.solution);
        benchmark::DoNotOptimize(diagnosis.message.text.data());
        benchmark::ClobberMemory();
    }
}

// Mean draws per equation over a long series from the benchmark's seed, measured once.
double DrawsPerEquation(std::int32_t level, bool decimal) {
    static std::map<std::pair<std::int32_t, bool>, double> measured;
    const auto [at, fresh] = measured.try_emplace({level, decimal}, 0.0);
    if (fresh) {
        constexpr int Equations = 200000;
        const TResultFormatScope format(decimal);
        SeedRandom(Seed);
        const std::uint64_t before = RandomDraws();
        std::string equation;
        std::string solution;
        for (int i = 0; i < Equations; ++i) NewEquation(level, SeriesCount, equation, solution);
        at->second = static_cast<double>(RandomDraws() - before) / Equations;
    }
    return at->second;
}

// One iteration makes as many draws as one equation of the level consumes on average.
void BareDrawsBench(benchmark::State& state, std::int32_t level, bool decimal) {
    const double perEquation = DrawsPerEquation(level, decimal);
    SeedRandom(Seed);
    double owed = 0;
    for (auto _ : state) {
        for (owed += perEquation; owed >= 1; owed -= 1) benchmark::DoNotOptimize(Random(21));
    }
    state.counters["draws"] = benchmark::Counter(perEquation);
}

// Prints, after the table, how many times its bare draws each NewEquation case costs: the
// median over repetitions when there are any, else the mean of the runs.
class TRatioReporter final : public benchmark::ConsoleReporter {
public:
    TRatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            TCase& c = cases_[run.run_name.str()];
            if (run.run_type == Run::RT_Iteration) {
                c.runs.push_back(run.GetAdjustedCPUTime());
                const auto draws = run.counters.find("draws");
                if (draws != run.counters.end()) c.draws = draws->second;
            } else if (run.aggregate_name == "median") {
                c.median = run.GetAdjustedCPUTime();
                const auto draws = run.counters.find("draws");
                if (draws != run.counters.end()) c.draws = draws->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        for (const std::int32_t level : {1, 2, 3}) {
            for (const bool decimal : {false, true}) {
                const std::string c = Case(level, decimal);
                const auto equation = cases_.find("NewEquation" + c);
                const auto draws = cases_.find("BareDraws" + c);
                if (equation == cases_.end() || draws == cases_.end()) continue;
                out << "NewEquation" << c << ": " << std::fixed << std::setprecision(2)
                    << equation->second.Time() / draws->second.Time() << " times the cost of its "
                    << std::setprecision(1) << equation->second.draws << " bare draws"
                    << (level == 3 ? " (target: at most 3)" : "") << '\n';
                const auto diagnosis = cases_.find("Diagnose" + c);
                if (diagnosis == cases_.end()) continue;
                out << "Diagnose" << c << ": " << std::fixed << std::setprecision(2)
                    << diagnosis->second.Time() / equation->second.Time()
                    << " times the cost of NewEquation" << c << " (target: at most 1)\n";
            }
        }
    }

private:
    struct TCase {
        std::vector<double> runs;
        double median = -1;
        double draws = 0;

        [[nodiscard]] double Time() const {
            if (median >= 0 || runs.empty()) return median;
            double sum = 0;
            for (const double run : runs) sum += run;
            return sum / static_cast<double>(runs.size());
        }
    };

    std::map<std::string, TCase> cases_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const std::int32_t level : {1, 2, 3}) {
        for (const bool decimal : {false, true}) {
            const std::string c = Case(level, decimal);
            benchmark::RegisterBenchmark(("NewEquation" + c).c_str(), NewEquationBench, level,
                                         decimal);
            benchmark::RegisterBenchmark(("BareDraws" + c).c_str(), BareDrawsBench, level, decimal);
            if (level == 3) {
                benchmark::RegisterBenchmark(("Diagnose" + c).c_str(), DiagnoseBench, decimal);
            }
        }
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
