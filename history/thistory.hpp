#pragma once

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QSqlQuery;
class QTimer;

// The learner's history: every equation answered or passed over, and every series, in one
// SQLite file on the learner's own machine. Each verdict is committed on its own before the window
// shows it, so a crash loses at most the equation on screen. No fault here may stop the drill:
// every call reports failure by its result and leaves a message to be told once (TakeProblem).
// Only a file marked as Tarnello's (or an empty one, or one of an earlier Tarnello) is ever
// written; a damaged file is set aside whenever SQLite finds it so, and what was being stored
// goes into the new file.

// One equation as the learner met it.
struct THistoryAnswer {
    std::int64_t series = 0;  // as BeginSeries handed it out
    std::int32_t level = 0;
    bool decimal = false;   // results written as decimals rather than reduced fractions
    QString separator;      // the decimal separator the solution was written with
    std::int32_t kind = 0;  // 1 to 4, as the engine draws them
    QString equation;
    QString solution;                   // as the engine wrote it
    std::optional<QString> answer;      // the answer text of Solve; none when passed over
    std::optional<bool> correct;        // none when passed over
    std::optional<QString> mistake;     // the diagnosed kind of a wrong answer, by its stable name
    std::optional<std::int32_t> hints;  // hints used on the equation
};

// A finished series: when it began, how many equations it had, how many were right, and whether
// it was practice aimed at weak spots; number counts the finished series from the first, 1 up.
struct TSeriesFigure {
    std::int64_t id = 0;
    QDateTime started;
    std::int32_t count = 0;
    std::int32_t score = 0;
    bool practice = false;
    std::int64_t number = 0;
};

// Right answers among the last ones stored of a kind or a level; passing over counts as not right,
// as it does in the score of a series.
struct TAccuracy {
    std::int32_t right = 0;
    std::int32_t of = 0;
};

// A wrong answer as the progress window ranks the mistakes: the kind of equation and the stable
// name of the diagnosis.
struct TWrongAnswer {
    std::int32_t kind = 0;
    QString mistake;
};

// What the progress window shows.
struct TProgress {
    std::vector<TSeriesFigure> series;
    // The accuracy of each kind 1 to 4 (first index) at each level 1 to 3 (second).
    std::array<std::array<TAccuracy, 3>, 4> cells{};
    // The last wrong answers, newest first.
    std::vector<TWrongAnswer> wrong;
    // When each series of the last weeks began, in UTC.
    std::vector<QDateTime> practised;
};

class THistory {
public:
    // The schema this program writes; older files are migrated forward when opened.
    static constexpr int SchemaVersion = 3;
    // PRAGMA application_id of every file this program makes: "Tnlo".
    static constexpr std::int32_t ApplicationId = 0x546e6c6f;
    // How many of the latest answers of a kind or level the figures and weak spots look at.
    static constexpr int Recent = 20;
    // How many of the latest wrong answers the ranking of mistakes looks at.
    static constexpr int RecentWrong = 50;
    // How many days back the progress window shows the days practised, today included.
    static constexpr int PractisedDays = 35;

    // The history lives in folder/history.sqlite; nothing is opened before Open().
    explicit THistory(QString folder = DefaultFolder());
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    // tarnello/ under the generic data location, $XDG_DATA_HOME/tarnello on Linux.
    [[nodiscard]] static QString DefaultFolder();
    [[nodiscard]] QString FilePath() const;

    // Opens the file, creating it and its folder (0700, the files 0600) when missing and
    // migrating an older schema. A file that is not a sound database is moved aside (MovedAside)
    // and a new one started. A file another program owns, a symbolic link, or a folder that is
    // one, is never opened. A file that can be read but not written (a read-only folder or file,
    // a newer schema) is opened for reading only. False when the history cannot be kept; the
    // drill goes on without it.
    bool Open();
    // As Open, but a file already at this schema is checked for damage in a thread of its own, on
    // a connection of its own, so that a long history opens as fast as an empty one. Nothing is
    // written before the check is done; a file it finds damaged is set aside as Open does it, and
    // checked is called on this thread once the check is done.
    bool OpenCheckingLater(std::function<void()> checked);
    void Close();
    // Open for reading at least; IsWritable when it also keeps what is stored.
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsWritable() const;

    // Where a damaged file was moved, once; empty when none was or it has been told.
    [[nodiscard]] QString TakeMovedAside();

    // The message of a fault not told yet; empty when there is none. The same fault again, before
    // anything succeeded, is not told twice.
    [[nodiscard]] QString TakeProblem();

    // A new series, written with its first answer in one transaction; none when nothing can be
    // written. The number names the series to Store and EndSeries, not its row in the file. A
    // series of practice aimed at weak spots is marked as such.
    std::optional<std::int64_t> BeginSeries(std::int32_t count, std::int32_t level,
                                            bool practice = false);
    // The series' end and score; a series of which Clear or a damaged file took some answers is
    // left unfinished, since its score would count answers the file no longer holds.
    bool EndSeries(std::int64_t series, std::int32_t score);
    // Stores one equation in a transaction of its own, committed before it returns. While a
    // second program holds the file, what is stored waits, in order, and goes in once it lets
    // go (Flush, tried again every quarter second while something waits); true once written.
    bool Store(const THistoryAnswer& answer);
    bool Flush();
    [[nodiscard]] std::size_t Waiting() const;
    // Removes every answer and series, from the file and its WAL, and the damaged copies set
    // aside beside it.
    bool Clear();
    // The damaged copies set aside beside the file, oldest first.
    [[nodiscard]] QStringList SetAside() const;
    // Another reader of the file (the export) found it damaged: it is set aside as a store that
    // met the damage would set it aside, what can be read going into the new file.
    void FoundDamaged();

    [[nodiscard]] std::int64_t AnswerCount();
    // The last finished series, oldest first.
    [[nodiscard]] std::vector<TSeriesFigure> SeriesFigures(int last = 100);
    // Over the last Recent answers of each kind 1 to 4 and each level 1 to 3.
    [[nodiscard]] std::array<TAccuracy, 4> KindAccuracy();
    [[nodiscard]] std::array<TAccuracy, 3> LevelAccuracy();
    // Over the last Recent answers of each kind at each level.
    [[nodiscard]] std::array<std::array<TAccuracy, 3>, 4> CellAccuracy();
    // The last wrong answers, newest first; an equation passed over is not among them.
    [[nodiscard]] std::vector<TWrongAnswer> WrongAnswers(int last = RecentWrong);
    // When each series that began since then did, oldest first.
    [[nodiscard]] std::vector<QDateTime> SeriesStarts(const QDateTime& since);
    [[nodiscard]] TProgress Progress();

private:
    // A series as the window began it, and where it stands in the file.
    struct TSeries {
        std::int32_t count = 0;
        std::int32_t level = 0;
        QString started;
        std::optional<std::int64_t> row;  // none until its first answer is in the file
        bool whole = true;                // every answer it had is in this file
        bool practice = false;
    };
    // A write waiting its turn: an answer, or the end of a series when there is none.
    struct TWrite {
        std::int64_t series = 0;
        QString when;
        std::optional<THistoryAnswer> answer;
        std::int32_t score = 0;
    };
    enum class TWritten { Done, Wait, Lost };

    void Disconnect();
    bool OpenFile();
    bool OpenFileNow();
    bool MakeFolder();
    bool CheckFiles();
    bool Connect(bool readOnly, bool immutable = false);
    bool Owned(bool& newer);
    bool Prepare();
    void SizeWal();
    void StartCheck();
    void AwaitCheck();
    bool OpenForReading(const QString& inTheWay);
    bool SetAsideDamaged();
    void Salvage(const QString& aside);
    [[nodiscard]] QString InTheWay() const;
    bool Exec(const QString& statement);
    bool Migrate();
    bool Fail(const QSqlError& error);
    void Failed(const QSqlError& error);
    TWritten Write(const TWrite& write);
    TWritten WriteOnce(const TWrite& write, QSqlError& error);
    bool Checkpoint();
    std::optional<TAccuracy> Accuracy(const QString& column, std::int32_t value);
    [[nodiscard]] std::int64_t FinishedSeries();

    QString folder;
    QString connection;
    QString movedAside;
    QString problem;
    QString told;
    bool open = false;
    bool writable = false;
    bool damaged = false;
    bool waitTold = false;
    bool opening = false;
    int walPages = 0;  // the WAL's checkpoint size on this connection
    bool checkLater = false;
    bool unchecked = false;   // opened with the check of the whole file still to come
    std::future<bool> check;  // whether the file is sound
    std::function<void()> onChecked;
    std::unique_ptr<QObject> checkContext;
    std::map<std::int64_t, TSeries> series;
    std::int64_t nextSeries = 1;
    std::deque<TWrite> waiting;
    std::unique_ptr<QTimer> retry;
};

// The weight of each kind 1 to 4 for practice aimed at weak spots: one more than the mistakes
// among its last Recent answers, where a slot with no answer yet counts as a mistake, so a kind
// never practised weighs most. Kinds the level does not draw weigh 0. None when the history holds
// no answer of the level's kinds: practice then draws as the level does.
[[nodiscard]] std::optional<std::array<std::int32_t, 4>> WeakSpotWeights(
    const std::array<TAccuracy, 4>& kinds, std::int32_t level);
