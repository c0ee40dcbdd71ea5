// The start of the real program, seen from outside: by the lines that it and Qt's render loop log.

#include <QProcess>

#include "bench/Report.h"
#include "tests/tour/support/Tour.h"
#include "ui/Edition.h"

namespace {

constexpr int kRuns = 9;
constexpr auto kFrameLine = "frame rendered";
/// The main thread starts each frame with this, and says how long it was since it started the one before.
constexpr auto kFrameStartLine = "[gui thread] polishAndSync: start, elapsed since last call: ";
constexpr double kFirstSecondsMs = 2000;

class Program {
public:
    explicit Program(const QString& name, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        m_Process.setProcessEnvironment(environment);
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }
    ~Program() {
        m_Process.kill();
        m_Process.waitForFinished();
    }

    /// Reads on to a line with that text, and answers the milliseconds since the start.
    double Await(const char* text) {
        while (!m_Process.canReadLine() || !m_Process.readLine().contains(text)) {
            if (!m_Process.canReadLine() && !m_Process.waitForReadyRead())
                throw std::runtime_error(std::string("The program never logged: ") + text);
        }
        return bench::MillisecondsSince(m_Start);
    }

    /// The longest time between two frames that the main thread started in the coming `milliseconds`. While the
    /// loading overlay spins, the main thread is asked for a frame every refresh, so this is how long it was held.
    double LongestHold(double milliseconds) {
        const auto start = bench::Clock::now();
        double longest = 0;
        for (double left = milliseconds; left > 0; left = milliseconds - bench::MillisecondsSince(start)) {
            if (!m_Process.canReadLine()) {
                m_Process.waitForReadyRead(int(std::ceil(left)));
                continue;
            }
            const QByteArray line = m_Process.readLine();
            if (const qsizetype at = line.indexOf(kFrameStartLine); at >= 0)
                longest = std::max(longest, line.mid(at + qstrlen(kFrameStartLine)).split(' ').first().toDouble());
        }
        return longest;
    }

    double MebibytesAtRest() {
        m_Process.waitForFinished(4000);
        return bench::ResidentKiB(int(m_Process.processId())) / 1024;
    }

private:
    bench::Clock::time_point m_Start = bench::Clock::now();
    QProcess m_Process;
};

void PrintBesideFloor(const std::string& work, double figure, double floor, const char* unit, double target) {
    bench::Print(work, figure, unit);
    bench::Print("    floor: an empty Qt Quick window", floor, unit);
    bench::AtMost(target, figure / floor, "times the floor");
}

}  // namespace

TEST_P(Tour, Start) {
    Server().SetTime(int(QDateTime::currentSecsSinceEpoch()));
    SignInWithGoogle();
    const QString edition = Edition::Name();
    const QStringList arguments{"--server", ToQString(Server().Url()), "--data", DataPath(".")};
    Quit();

    std::vector<double> floor, firstFrame, mainScene, held;
    double floorMemory = 0, memory = 0;
    for (int run = 1; run <= kRuns; ++run) {
        {
            Program empty("empty-window");
            floor.push_back(empty.Await(kFrameLine));
            if (run == kRuns) floorMemory = empty.MebibytesAtRest();
        }
        Program app(edition.toLower(), arguments);
        firstFrame.push_back(app.Await(kFrameLine));
        app.Await("Loaded MainScene");
        mainScene.push_back(app.Await(kFrameLine));
        held.push_back(app.LongestHold(kFirstSecondsMs));
        if (run == kRuns) memory = app.MebibytesAtRest();
    }

    const std::string name = edition.toStdString();
    const auto median = [](const std::vector<double>& runs) { return bench::Percentile(runs, 0.5); };
    PrintBesideFloor(name + ": start to first frame", median(firstFrame), median(floor), "ms", 1.75);
    PrintBesideFloor(name + ": start to the main scene, returning user", median(mainScene), median(floor), "ms", 3.5);
    // Every start, not only the median, beside the empty window; the worst start beside the window started just
    // before it shows how far the floor itself moved.
    const double slowestStart = std::ranges::max(mainScene);
    double worstPair = 0;
    for (size_t run = 0; run < mainScene.size(); ++run) worstPair = std::max(worstPair, mainScene[run] / floor[run]);
    PrintBesideFloor(name + ": the slowest of " + std::to_string(kRuns) + " starts to the main scene", slowestStart,
                     median(floor), "ms", 3.5);
    bench::Print("    the worst start beside the empty window just before it", worstPair, "times");

    const double longestHeld = std::ranges::max(held);
    bench::Print(name + ": longest hold of the main thread, main scene's first 2 s", longestHeld, "ms");
    bench::Print("    median of " + std::to_string(kRuns) + " starts", median(held), "ms");
    bench::Print("    floor: a frame at 60 Hz", 1000.0 / 60, "ms");
    bench::AtMost(50, longestHeld, "ms");
    PrintBesideFloor(name + ": memory on the home tab", memory, floorMemory, "MiB", 2);
}
