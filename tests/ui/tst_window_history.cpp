// The window with its history in a temporary data folder: what it stores of a series and when,
// the menu items of the history, practice aimed at weak spots, and the faults it tells about.

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "tarnello/engine.hpp"
#include "tftarnello.hpp"
#include "thistory.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

// The rows of the file, read the way a second program would.
QList<QStringList> Rows(const QString& statement) {
    QList<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "peek");
        db.setDatabaseName(THistory().FilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i) {
                    row << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
                }
                rows << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

int Count(const char* table) {
    const QList<QStringList> rows = Rows(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return rows.isEmpty() ? -1 : rows[0][0].toInt();
}

THistoryAnswer Mastered(std::int64_t series, std::int32_t kind) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = 3;
    answer.separator = QStringLiteral(".");
    answer.kind = kind;
    answer.equation = QStringLiteral("log₂(4x + 1) = 3");
    answer.solution = QStringLiteral("7/4");
    answer.answer = answer.solution;
    answer.correct = true;
    return answer;
}

// Every modal dialog that opens, each closed as it shows, with its text.
class TModalCount {
public:
    TModalCount() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            texts << box->text();
            box->done(QMessageBox::Ok);
        });
        timer.start(0);
    }
    QStringList texts;

private:
    QTimer timer;
};

// The window's own connection to its file, found as any code in the process could.
QSqlDatabase WindowConnection() {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == THistory().FilePath() && name != QLatin1String("peek")) return db;
    }
    return {};
}

}  // namespace

class TestWindowHistory : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<TfTarnello> window;

    // A data folder of its own for each test, so that every one starts without history, and
    // with the options as they are at the first start.
    void NewData() {
        window.reset();
        data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (data->path() + QStringLiteral("/config")).toLocal8Bit());
    }

    void Open() {
        window = std::make_unique<TfTarnello>();
        fTarnello = window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        TWindowControls::operator=(TWindowControls(*window));
    }

    QAction* Item(const char* name) const { return Child<QAction>(window.get(), name); }

    void Start(int count) const {
        edQuestions->setText(QString::number(count));
        btStart->click();
    }

    void Answer(const QString& typed) const {
        QTest::keyClicks(edAnswer1, typed);
        btSolve->click();
    }

    // 150 answers in the file, then 32 KiB of it overwritten behind the window's back, with
    // nothing of the file left in the window's cache.
    void DamageWhileOpen() {
        Open();
        Start(400);
        for (int i = 0; i < 150; ++i) {
            btSolve->click();
            btStart->click();
        }
        QCOMPARE(Count("answers"), 150);
        QSqlQuery own(WindowConnection());
        QVERIFY(own.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        own.finish();
        {
            QFile file(THistory().FilePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(4096));
            file.write(QByteArray(32 * 1024, '\x5a'));
        }
        QVERIFY(own.exec(QStringLiteral("PRAGMA shrink_memory")));
        own.finish();
    }

private slots:
    void init() { NewData(); }
    void cleanup() { window.reset(); }

    void storesEachEquationBeforeItsVerdictShows() {
        Open();
        const TDrawnEquation first = Prepare(7, 3, 3);
        // What the file holds at the moment each verdict appears.
        QList<int> storedWhenShown;
        connect(edEval, &QLineEdit::textChanged, window.get(), [&](const QString& text) {
            if (!text.isEmpty()) storedWhenShown << Count("answers");
        });
        Start(3);
        QCOMPARE(edEquation->text(), Text(first.Equation));
        Answer(Text(first.Solution));
        QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
        btStart->click();
        const QString second = edEquation->text();
        Item("mHelpHint")->trigger();
        Item("mHelpHint")->trigger();
        btSolve->click();  // nothing chosen: "?", wrong, after two hints
        btStart->click();
        const QString third = edEquation->text();
        btStart->click();  // passed over: the score follows at once
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = 1")));
        QCOMPARE(storedWhenShown, QList<int>({1, 2, 3}));

        const QList<QStringList> rows =
            Rows(QStringLiteral("SELECT series, level, format, separator, kind, equation, "
                                "solution, answer, verdict, mistake, hints FROM answers"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0],
                 QStringList({"1", "3", "fraction", ".", QString::number(first.equation.kind),
                              Text(first.Equation), Text(first.Solution), Text(first.Solution), "1",
                              "NULL", "0"}));
        QCOMPARE(rows[1][5], second);
        QCOMPARE(rows[1].mid(7), QStringList({"?", "0", "unanswered", "2"}));
        QCOMPARE(rows[2][5], third);
        QCOMPARE(rows[2].mid(7), QStringList({"NULL", "NULL", "NULL", "0"}));
        QCOMPARE(Rows(QStringLiteral("SELECT count, level, score, ended IS NOT NULL FROM series")),
                 QList<QStringList>({{"3", "3", "1", "1"}}));
    }

    // What is pasted stays in the box as it is, and is judged as it is; what is kept of it shows
    // each line break, tab and direction control as its code.
    void pastedControlsAreKeptAsCodes_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("tab") << QStringLiteral("5\t2") << QStringLiteral("5<U+0009>2");
        QTest::newRow("line break")
            << QStringLiteral("5/2\r\n") << QStringLiteral("5/2<U+000D><U+000A>");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202E2/5") << QStringLiteral("<U+202E>2/5");
        QTest::newRow("plain") << QStringLiteral("-8/15") << QStringLiteral("-8/15");
    }

    void pastedControlsAreKeptAsCodes() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Open();
        Start(1);
        edAnswer1->insert(pasted);
        QCOMPARE(edAnswer1->text(), pasted);
        btSolve->click();
        QCOMPARE(Rows(QStringLiteral("SELECT answer FROM answers")), QList<QStringList>({{kept}}));
    }

    void keepHistoryOff() {
        Open();
        QVERIFY(Item("mOptionsKeepHistory")->isChecked());
        Item("mOptionsKeepHistory")->trigger();
        QVERIFY(!Item("mOptionsKeepHistory")->isChecked());
        Start(3);
        btSolve->click();
        btStart->click();
        QCOMPARE(Count("answers"), 0);
        QCOMPARE(Count("series"), 0);
        // Turned on mid-series: kept from the next verdict, in a series row of its own.
        Item("mOptionsKeepHistory")->trigger();
        btSolve->click();
        QCOMPARE(Count("answers"), 1);
        QCOMPARE(Rows(QStringLiteral("SELECT count, level FROM series")),
                 QList<QStringList>({{"3", "3"}}));
    }

    void keepHistoryOffDuringASeries_data() {
        QTest::addColumn<int>("keptFirst");
        QTest::newRow("off after the first equation") << 1;
        QTest::newRow("off just before the evaluation") << 3;
    }

    // Turned off before the evaluation, Keep history keeps the score out of the file too.
    void keepHistoryOffDuringASeries() {
        QFETCH(int, keptFirst);
        Open();
        Start(3);
        for (int i = 1; i <= 3; ++i) {
            btSolve->click();
            if (i == keptFirst) Item("mOptionsKeepHistory")->trigger();
            btStart->click();
        }
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = ")));
        QCOMPARE(Count("answers"), keptFirst);
        QCOMPARE(Rows(QStringLiteral("SELECT count, ended, score FROM series")),
                 QList<QStringList>({{"3", "NULL", "NULL"}}));
    }

    // Cleared halfway: the two answers after Clear are kept, but the series they belong to is
    // not scored, since its score counts answers the history no longer has.
    void clearDuringASeries() {
        Open();
        Start(4);
        btSolve->click();
        btStart->click();
        btSolve->click();
        QCOMPARE(Count("answers"), 2);
        {
            const TModalWatch yes([](QDialog* shown) {
                auto* box = qobject_cast<QMessageBox*>(shown);
                if (box != nullptr) box->button(QMessageBox::Yes)->click();
            });
            Item("mFileClear")->trigger();
        }
        QCOMPARE(Count("answers"), 0);
        for (int i = 0; i < 2; ++i) {
            btStart->click();
            btSolve->click();
        }
        btStart->click();
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = ")));
        QCOMPARE(Count("answers"), 2);
        QCOMPARE(Rows(QStringLiteral("SELECT count, score FROM series")),
                 QList<QStringList>({{"4", "NULL"}}));
    }

    // Damage planted while the window runs: the next verdict finds it, the file is set aside,
    // the learner is told once, and that verdict and the next are in the new file.
    void damageFoundWhileRunning() {
        DamageWhileOpen();
        if (QTest::currentTestFailed()) return;

        const TModalCount dialogs;
        btSolve->click();
        QTRY_COMPARE(dialogs.texts.size(), 1);
        QVERIFY2(dialogs.texts[0].startsWith(QStringLiteral("The history file was damaged.")),
                 qPrintable(dialogs.texts[0]));
        QCOMPARE(Count("answers"), 1);
        btStart->click();
        btSolve->click();
        QTest::qWait(50);
        QCOMPARE(dialogs.texts.size(), 1);
        QCOMPARE(Count("answers"), 2);
        const QString folder = QFileInfo(THistory().FilePath()).path();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("history.sqlite.corrupt-*")}).size(), 1);
    }

    // A second program holds the write lock through three verdicts: one message, and once it
    // lets go the verdicts go in, in order, and the series gets its score.
    void heldByAnotherProgram() {
        Open();
        Start(3);
        btSolve->click();
        QCOMPARE(Count("answers"), 1);
        QProcess other;
        other.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
                    {THistory().FilePath()});
        QVERIFY2(other.waitForStarted(), "sqlite3 is missing");
        other.write(".timeout 5000\nBEGIN IMMEDIATE;\nSELECT 'held';\n");
        QVERIFY(other.waitForReadyRead(5000));

        const TModalCount dialogs;
        btStart->click();
        btSolve->click();
        btStart->click();
        btSolve->click();
        btStart->click();
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = ")));
        QTRY_COMPARE(dialogs.texts.size(), 1);
        QVERIFY2(dialogs.texts[0].contains(QStringLiteral("another program is holding the file")),
                 qPrintable(dialogs.texts[0]));
        QCOMPARE(Count("answers"), 1);

        other.write("COMMIT;\n.quit\n");
        QVERIFY(other.waitForFinished(5000));
        QTRY_COMPARE(Count("answers"), 3);
        QTRY_COMPARE(Rows(QStringLiteral("SELECT count, score IS NOT NULL FROM series")),
                     QList<QStringList>({{"3", "1"}}));
        QCOMPARE(dialogs.texts.size(), 1);
    }

    // The file is opened once the window is on the screen, not while it is built; a window
    // never shown opens it with its first verdict.
    void opensOnceShown() {
        window = std::make_unique<TfTarnello>();
        fTarnello = window.get();
        TWindowControls::operator=(TWindowControls(*window));
        QApplication::processEvents();
        QVERIFY(!QFileInfo::exists(THistory().FilePath()));
        Start(2);
        btSolve->click();
        QCOMPARE(Count("answers"), 1);

        NewData();
        window = std::make_unique<TfTarnello>();
        fTarnello = window.get();
        QVERIFY(!QFileInfo::exists(THistory().FilePath()));
        window->show();
        QTRY_VERIFY(QFileInfo::exists(THistory().FilePath()));
    }

    void faultsAtStartAreToldOnce_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("damaged file") << "damaged"
                                      << "The history file was damaged.";
        QTest::newRow("folder cannot be made") << "blocked"
                                               << "History is not kept: the folder";
    }

    void faultsAtStartAreToldOnce() {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        const QString folder = data->filePath(QStringLiteral("tarnello"));
        QFile file(fault == QLatin1String("damaged") ? folder + QStringLiteral("/history.sqlite")
                                                     : folder);
        if (fault == QLatin1String("damaged")) QVERIFY(QDir().mkpath(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a history at all");
        file.close();

        std::unique_ptr<TModalWatch> dialog = std::make_unique<TModalWatch>();
        Open();
        QTRY_VERIFY(dialog->seen);
        QCOMPARE(dialog->icon, QMessageBox::Warning);
        QCOMPARE(dialog->title, QStringLiteral("History"));
        QVERIFY2(dialog->text.startsWith(told), qPrintable(dialog->text));
        // No series is under way yet to go on.
        QVERIFY2(!dialog->text.contains(QLatin1String("series")), qPrintable(dialog->text));

        // The drill goes on, and says nothing more.
        dialog = std::make_unique<TModalWatch>();
        Start(2);
        btSolve->click();
        btStart->click();
        btSolve->click();
        btStart->click();
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = ")));
        QTest::qWait(50);
        QVERIFY(!dialog->seen);
        if (fault == QLatin1String("damaged")) {
            QCOMPARE(Count("answers"), 2);
            const QStringList aside = QDir(folder).entryList({"history.sqlite.corrupt-*"});
            QCOMPARE(aside.size(), 1);
            QFile kept(folder + QLatin1Char('/') + aside[0]);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("not a history at all"));
        }
    }

    void optionsRemembered_data() {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("weak");
        QTest::newRow("as at first") << QStringList() << true << false;
        QTest::newRow("Keep history off") << QStringList{"mOptionsKeepHistory"} << false << false;
        QTest::newRow("Practice weak spots on") << QStringList{"mOptionsWeakSpots"} << true << true;
        QTest::newRow("both, and back")
            << QStringList{"mOptionsKeepHistory", "mOptionsWeakSpots", "mOptionsKeepHistory"}
            << true << true;
        QTest::newRow("level and format")
            << QStringList{"mOptionsLevel1", "mOptionsResultDecimal"} << true << false;
    }

    // Keep history and Practice weak spots come back as they were left; every run starts at the
    // level Intermediate with fractions, whatever the last one chose.
    void optionsRemembered() {
        QFETCH(QStringList, clicked);
        QFETCH(bool, keep);
        QFETCH(bool, weak);
        for (int run = 0; run < 2; ++run) {
            Open();
            QCOMPARE(Item("mOptionsKeepHistory")->isChecked(), run == 0 || keep);
            QCOMPARE(Item("mOptionsWeakSpots")->isChecked(), run == 1 && weak);
            QVERIFY(Item("mOptionsLevel3")->isChecked());
            QVERIFY(!Item("mOptionsLevel1")->isChecked());
            QVERIFY(Item("mOptionsResultFraction")->isChecked());
            QVERIFY(!Item("mOptionsResultDecimal")->isChecked());
            if (run == 0) {
                for (const QString& item : clicked) Item(qPrintable(item))->trigger();
            }
            window.reset();
        }
        // Under the config folder, away from the history; the level and the format write nothing.
        const bool remembered = clicked.contains(QStringLiteral("mOptionsKeepHistory")) ||
                                clicked.contains(QStringLiteral("mOptionsWeakSpots"));
        QCOMPARE(QFileInfo::exists(data->filePath(QStringLiteral("config/tarnello/tarnello.conf"))),
                 remembered);
    }

    void aboutSaysWhatIsKept_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("told");
        QTest::newRow("kept") << "on"
                              << "Every answer is kept in a history on this computer, ";
        QTest::newRow("Keep history off")
            << "off"
            << "Options, Keep history is off: no answer is kept until it is turned on";
        QTest::newRow("folder cannot be made")
            << "blocked"
            << "No answer can be kept in the history on this computer, ";
    }

    // About says what becomes of the answers as it is shown, during a series as before it.
    void aboutSaysWhatIsKept() {
        QFETCH(QString, history);
        QFETCH(QString, told);
        if (history == QLatin1String("blocked")) {
            QFile file(data->filePath(QStringLiteral("tarnello")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        {
            const TModalCount startUp;
            Open();
            QTest::qWait(50);
        }
        if (history == QLatin1String("off")) Item("mOptionsKeepHistory")->trigger();
        Start(2);
        Answer(QStringLiteral("1"));
        const TModalWatch about;
        Item("mHelpAbout")->trigger();
        QVERIFY(about.seen);
        QVERIFY2(about.text.contains(QStringLiteral("\n\n") + told), qPrintable(about.text));
        QVERIFY(about.text.contains(QDir::toNativeSeparators(THistory().FilePath())));
    }

    void closeQuestionSaysWhatIsLost_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("lost");
        QTest::newRow("nothing answered yet") << true << false << true;
        QTest::newRow("answers kept") << true << true << false;
        QTest::newRow("Keep history off") << false << true << true;
    }

    // The question on closing says that the series is lost only where none of it is kept.
    void closeQuestionSaysWhatIsLost() {
        QFETCH(bool, keep);
        QFETCH(bool, answered);
        QFETCH(bool, lost);
        Open();
        if (!keep) Item("mOptionsKeepHistory")->trigger();
        Start(3);
        if (answered) {
            Answer(QStringLiteral("1"));
            btStart->click();
        }
        QString text;
        const TModalWatch question([&text](QDialog* shown) {
            text = qobject_cast<QMessageBox*>(shown)->text();
            qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Cancel)->click();
        });
        window->close();
        QVERIFY(question.seen);
        QVERIFY(window->isVisible());
        QCOMPARE(text.endsWith(QLatin1String("Close the window and lose it?")), lost);
        QCOMPARE(text.contains(QLatin1String("its answers so far are kept in the history")), !lost);
    }

    void clearAsksFirst_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("left");
        QTest::newRow("no") << int(QMessageBox::No) << 1;
        QTest::newRow("yes") << int(QMessageBox::Yes) << 0;
    }

    void clearAsksFirst() {
        QFETCH(int, button);
        QFETCH(int, left);
        Open();
        Start(2);
        btSolve->click();
        QCOMPARE(Count("answers"), 1);
        const TModalWatch dialog([button](QDialog* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            if (box != nullptr) box->button(QMessageBox::StandardButton(button))->click();
        });
        Item("mFileClear")->trigger();
        QVERIFY(dialog.seen);
        QCOMPARE(dialog.title, QStringLiteral("Clear history"));
        QCOMPARE(dialog.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Count("answers"), left);
        QCOMPARE(Count("series"), left);
        // The series goes on, and is kept again from its next equation.
        btStart->click();
        btSolve->click();
        QCOMPARE(Count("answers"), left + 1);
        QCOMPARE(Count("series"), 1);
    }

    void exportThroughTheFileDialog() {
        Open();
        Start(1);
        btSolve->click();
        const QString path = data->filePath(QStringLiteral("answers.csv"));
        // The information that follows comes once the export has run, off the window's thread.
        std::optional<TModalWatch> told;
        const TModalWatch files([&](QDialog* shown) {
            auto* chooser = qobject_cast<QFileDialog*>(shown);
            QVERIFY(chooser != nullptr);
            QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
            chooser->selectFile(path);
            told.emplace();
            shown->accept();  // through QDialog, where accept is public
        });
        Item("mFileExport")->trigger();
        QVERIFY(told);
        QTRY_COMPARE(told->text, QStringLiteral("The history is in %1.").arg(path));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("answered,series,level,"));
        QVERIFY(lines[1].endsWith(",?,0,unanswered,0\r"));
    }

    // An export made while another program holds the file says what is still waiting to go in.
    void exportWhileHeldTellsWhatWaits() {
        Open();
        Start(3);
        btSolve->click();
        QProcess other;
        other.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
                    {THistory().FilePath()});
        QVERIFY2(other.waitForStarted(), "sqlite3 is missing");
        other.write(".timeout 5000\nBEGIN IMMEDIATE;\nSELECT 'held';\n");
        QVERIFY(other.waitForReadyRead(5000));
        {
            const TModalCount dialogs;
            btStart->click();
            btSolve->click();
            QTRY_COMPARE(dialogs.texts.size(), 1);
        }
        const QString path = data->filePath(QStringLiteral("answers.csv"));
        std::optional<TModalWatch> told;
        const TModalWatch files([&](QDialog* shown) {
            qobject_cast<QFileDialog*>(shown)->selectFile(path);
            told.emplace();
            shown->accept();
        });
        Item("mFileExport")->trigger();
        QVERIFY(told);
        QTRY_VERIFY(told->seen);
        QVERIFY2(
            told->text.contains(QStringLiteral("waits to be stored and is not in the export.")),
            qPrintable(told->text));
        QVERIFY2(told->text.contains(QStringLiteral("The history is in %1.").arg(path)),
                 qPrintable(told->text));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().count('\n'), 2);

        other.write("COMMIT;\n.quit\n");
        QVERIFY(other.waitForFinished(5000));
        QTRY_COMPARE(Count("answers"), 2);
    }

    // Damage that Export meets sets the file aside as a store meeting it would: the learner is
    // told what the export holds and that the file was moved, and the next verdict is kept.
    void exportMeetingDamageSetsItAside() {
        DamageWhileOpen();
        if (QTest::currentTestFailed()) return;
        const QString path = data->filePath(QStringLiteral("answers.csv"));
        const TModalCount dialogs;
        const TModalWatch files([&](QDialog* shown) {
            qobject_cast<QFileDialog*>(shown)->selectFile(path);
            shown->accept();
        });
        Item("mFileExport")->trigger();
        QTRY_COMPARE(dialogs.texts.size(), 2);
        QVERIFY2(dialogs.texts[0].contains(QStringLiteral("damaged")),
                 qPrintable(dialogs.texts[0]));
        QVERIFY2(dialogs.texts[1].startsWith(QStringLiteral("The history file was damaged.")),
                 qPrintable(dialogs.texts[1]));
        const QString folder = QFileInfo(THistory().FilePath()).path();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("history.sqlite.corrupt-*")}).size(), 1);
        const int kept = Count("answers");
        btSolve->click();
        QTest::qWait(50);
        QCOMPARE(dialogs.texts.size(), 2);
        QCOMPARE(Count("answers"), kept + 1);
    }

    // A long export shows its progress over a window that keeps drawing; Cancel leaves no file
    // and nothing to tell.
    void exportCancelledFromItsProgress() {
        {
            THistory history;
            QVERIFY(history.Open());
        }
        // Two million answers, so that the export outlasts the moment before its dialog shows.
        QProcess sqlite3;
        sqlite3.start(
            QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {THistory().FilePath(),
             QStringLiteral("INSERT INTO series (id, started, count, level) VALUES (1, 'x', 1, 3);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                            " WHERE i < 2000000) INSERT INTO answers (answered, series, level,"
                            " format, separator, kind, equation, solution, answer, verdict)"
                            " SELECT '2026-12-01T10:00:00.000Z', 1, 3, 'fraction', '.', 1,"
                            " 'log₂(4x + 1) = 3', '7/4', '=1+1', 0 FROM n;")});
        QVERIFY(sqlite3.waitForFinished(60000));
        QCOMPARE(sqlite3.exitCode(), 0);
        Open();
        const QString out = data->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QString path = QDir(out).filePath(QStringLiteral("answers.csv"));
        std::optional<TModalWatch> progress;
        std::optional<TModalWatch> afterwards;
        QString label;
        const TModalWatch files([&](QDialog* shown) {
            qobject_cast<QFileDialog*>(shown)->selectFile(path);
            progress.emplace([&](QDialog* bar) {
                auto* dialog = qobject_cast<QProgressDialog*>(bar);
                QVERIFY(dialog != nullptr);
                QCOMPARE(dialog->objectName(), QStringLiteral("dlgExportProgress"));
                // The bar moves while the rows are written on the export's own thread.
                QTRY_VERIFY(dialog->value() > 0);
                QVERIFY(dialog->value() < dialog->maximum());
                auto* cancel = dialog->findChild<QPushButton*>();
                QVERIFY(cancel != nullptr);
                cancel->click();
                label = dialog->labelText();
                afterwards.emplace();
            });
            shown->accept();
        });
        Item("mFileExport")->trigger();
        QVERIFY(progress && progress->seen);
        QCOMPARE(progress->title, QStringLiteral("Export history"));
        QCOMPARE(label, QStringLiteral("Cancelling…"));
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(afterwards);
        QTest::qWait(50);
        QVERIFY(!afterwards->seen);
    }

    void progressFromTheMenu() {
        Open();
        Start(2);
        btSolve->click();
        btStart->click();
        btStart->click();
        QStringList row;
        const TModalWatch dialog([&row](QDialog* shown) {
            if (auto* table = shown->findChild<QTableWidget*>(QStringLiteral("tbSeries"))) {
                for (int column = 0; table->rowCount() == 1 && column < table->columnCount();
                     ++column) {
                    row << table->item(0, column)->text();
                }
            }
        });
        Item("mFileProgress")->trigger();
        QCOMPARE(dialog.title, QStringLiteral("Progress"));
        // The one finished series: none right of two, no practice.
        QCOMPARE(row.size(), 7);
        QCOMPARE(row[0], QStringLiteral("1"));
        QCOMPARE(row.mid(2), QStringList({"0", "2", "0%", "0%", ""}));
    }

    // The progress window's button starts a series of exactly the kinds where the three mistakes
    // made most often happened, at the level that draws them; the status bar says what it
    // practises, the history marks it, and its review says so.
    void practiseTheMistakes() {
        {
            THistory history;
            QVERIFY(history.Open());
            const auto series = history.BeginSeries(20, 3);
            const auto wrong = [&](std::int32_t kind, const char* mistake) {
                THistoryAnswer answer = Mastered(*series, kind);
                answer.answer = QStringLiteral("4");
                answer.correct = false;
                answer.mistake = QString::fromLatin1(mistake);
                return history.Store(answer);
            };
            for (int i = 0; i < 4; ++i) QVERIFY(wrong(4, "sum-rule"));
            for (int i = 0; i < 3; ++i) QVERIFY(wrong(3, "domain"));
            for (int i = 0; i < 2; ++i) QVERIFY(wrong(4, "sign"));
            QVERIFY(wrong(1, "not-reduced"));                          // the fourth: not practised
            for (int i = 0; i < 5; ++i) QVERIFY(wrong(2, "unknown"));  // no rule to practise
            QVERIFY(history.EndSeries(*series, 0));
        }
        Open();
        // A draw of its own: ten equations weighted 6 to 3 are all of one kind once in sixty.
        SeedRandom(3);
        Item("mOptionsLevel1")->trigger();  // which draws kind 1 alone
        const TModalWatch dialog(
            [](QDialog* shown) { Child<QPushButton>(shown, "btPractice")->click(); });
        Item("mFileProgress")->trigger();
        QVERIFY(dialog.seen);
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        const auto* status = Child<QLabel>(window.get(), "laDiagnosis");
        QVERIFY2(status->text().startsWith(QStringLiteral("Practising your mistakes: Sum of")),
                 qPrintable(status->text()));
        const int count = edQuestions->text().toInt();
        for (int i = 0; i < count; ++i) btStart->click();  // each passed over, and kept
        QVERIFY(edEval->text().startsWith(QStringLiteral("Correct answers = 0")));
        QCOMPARE(Rows(QStringLiteral("SELECT level, practice FROM series WHERE id = 2")),
                 QList<QStringList>({{"3", "1"}}));
        QCOMPARE(Rows(QStringLiteral("SELECT DISTINCT kind FROM answers WHERE series = 2"
                                     " ORDER BY kind")),
                 QList<QStringList>({{"3"}, {"4"}}));

        bool noted = false;
        const TModalWatch review(
            [&noted](QDialog* shown) { noted = Child<QLabel>(shown, "laPractice")->isVisible(); });
        Item("mFileReview")->trigger();
        QVERIFY(review.seen);
        QVERIFY(noted);

        // A series after it is drawn as the level draws again, and its review says nothing.
        btStart->click();
        QVERIFY(!status->text().startsWith(QStringLiteral("Practising")));
        for (int i = 0; i < count; ++i) btStart->click();
        QCOMPARE(Rows(QStringLiteral("SELECT level, practice FROM series WHERE id = 3")),
                 QList<QStringList>({{"1", "0"}}));
        const TModalWatch plain(
            [&noted](QDialog* shown) { noted = Child<QLabel>(shown, "laPractice")->isVisible(); });
        Item("mFileReview")->trigger();
        QVERIFY(!noted);
    }

    // Without history the weak-spot series says so and draws exactly as the level does.
    void weakSpotsWithoutHistory() {
        Open();
        const auto* status = Child<QLabel>(window.get(), "laDiagnosis");
        QCOMPARE(status->text(), QString());
        Item("mOptionsWeakSpots")->trigger();
        QVERIFY(status->text().startsWith(QStringLiteral("Practice weak spots is on:")));
        Item("mOptionsLevel2")->trigger();
        const TDrawnEquation drawn = Prepare(11, 2, 5);
        const TModalWatch dialog;
        Start(5);
        QVERIFY(dialog.seen);
        QCOMPARE(dialog.title, QStringLiteral("Practice weak spots"));
        QCOMPARE(dialog.icon, QMessageBox::Information);
        QCOMPARE(edEquation->text(), Text(drawn.Equation));
    }

    // Kinds 1 to 3 answered right 20 times each: kind 4 weighs 21 against 1 each.
    void weakSpotsFollowTheHistory() {
        {
            THistory history;
            QVERIFY(history.Open());
            const auto series = history.BeginSeries(60, 3);
            for (int kind = 1; kind <= 3; ++kind) {
                for (int i = 0; i < 20; ++i) QVERIFY(history.Store(Mastered(*series, kind)));
            }
        }
        Open();
        Item("mOptionsWeakSpots")->trigger();
        Item("mOptionsKeepHistory")->trigger();  // so that the series leaves the weights alone
        const std::array<std::int32_t, 4> weights{1, 1, 1, 21};
        SeedRandom(5);
        const TDrawnEquation expected = DrawWeightedEquation(weights, 400);
        SeedRandom(5);
        Start(400);
        QCOMPARE(edEquation->text(), Text(expected.Equation));
        QVERIFY(Child<QLabel>(window.get(), "laDiagnosis")
                    ->text()
                    .startsWith(QStringLiteral("Practice of weak spots:")));
        int kind4 = 0;
        for (int i = 0; i < 400; ++i) {
            SeedRandom(static_cast<std::uint32_t>(1000 + i));
            const TDrawnEquation next = DrawWeightedEquation(weights, 400);
            SeedRandom(static_cast<std::uint32_t>(1000 + i));
            btStart->click();
            if (i < 399) {
                QCOMPARE(edEquation->text(), Text(next.Equation));
                kind4 += next.equation.kind == 4 ? 1 : 0;
            }
        }
        // 21 in 24, give or take four standard deviations.
        QVERIFY2(kind4 > 399 * 0.81 && kind4 < 399 * 0.94, qPrintable(QString::number(kind4)));
    }
};

QTEST_MAIN(TestWindowHistory)
#include "tst_window_history.moc"
