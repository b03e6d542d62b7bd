// The export on real files: what it writes, where it refuses to write, what a cancel leaves, and
// how LibreOffice Calc, the spreadsheet a teacher opens it with, reads what the learner typed.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>

#include "texport.hpp"
#include "thistory.hpp"

namespace {

// Builds a record in the fraction format. The verdict is a plain comparison of the two texts, so a
// typed "2" against "5/2" is stored as wrong.
THistoryAnswer Answer(std::int64_t series, const QString& typed, const QString& solution) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = 3;
    answer.separator = QStringLiteral(".");
    answer.kind = 1;
    answer.equation = QStringLiteral("log₃(7x - 7) = log₃(x + 8)");
    answer.solution = solution;
    answer.answer = typed;
    answer.correct = typed == solution;
    return answer;
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that cares
// about the difference has to check for existence as well.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failing QVERIFY in here marks the test as failed but returns only
// from this helper, so the calling test runs on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The names in folder other than the ones expected: a half-written export left behind.
QStringList Leftovers(const QString& folder, const QStringList& expected) {
    // Hidden brings in names that start with a dot, and System brings in pipes and broken links,
    // which entryList would otherwise leave out.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    for (const QString& name : expected) names.removeAll(name);
    return names;
}

// A missing program ends the whole run instead of skipping a test, so an incomplete machine cannot
// pass for a good result.
QString Program(const char* name) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (program.isEmpty()) qFatal("%s is missing: scripts/ensure-packages installs it", name);
    return program;
}

// A history file in folder with answers answers typed "typed 1.", "typed 2." and so on, made
// with the sqlite3 shell in one transaction; its path.
QString Seed(const QString& folder, int answers) {
    // THistory is used only to create the file with its tables, and the inner scope ends it before
    // the shell opens the same file.
    QString database;
    {
        THistory history(folder);
        if (!history.Open()) qFatal("cannot make a history in %s", qPrintable(folder));
        database = history.FilePath();
    }
    QProcess shell;
    // The query counts from 1 up to %1, so answers must be at least 1: the first row comes out in
    // any case. The rows differ only in the typed text, and its closing full stop keeps a search
    // for "typed 1." from matching "typed 10.".
    shell.start(
        Program("sqlite3"),
        {database, QStringLiteral("INSERT INTO series (id, started, count, level) VALUES (1,"
                                  " '2026-12-01T10:00:00.000Z', %1, 3);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                  " WHERE i < %1) INSERT INTO answers (answered, series, level,"
                                  " format, separator, kind, equation, solution, answer, verdict)"
                                  " SELECT '2026-12-01T10:00:00.000Z', 1, 3, 'fraction', '.', 1,"
                                  " 'log₃(7x - 7) = log₃(x + 8)', '5/2', 'typed ' || i || '.', 0"
                                  " FROM n;")
                       .arg(answers)});
    // A timeout and a failed statement both end the run, since the tests that follow rely on an
    // exact number of rows.
    if (!shell.waitForFinished(60000) || shell.exitCode() != 0) qFatal("sqlite3 failed");
    return database;
}

// One cell as the spreadsheet holds it: its text, and whether it is a formula.
struct TCell {
    QString text;
    bool formula = false;
};

// The text of the cell the reader stands on, with ODF's own marks for runs of spaces and tabs.
QString CellText(QXmlStreamReader& xml) {
    // Depth counts the open elements, beginning at 1 for the cell itself, so the loop stops with
    // the reader on the cell's end tag. Text outside a paragraph is dropped, which keeps the
    // indentation of the XML out of the result.
    QString text;
    int paragraphs = 0;
    int depth = 1;
    int inParagraph = 0;  // the depth of the paragraph the reader is in, 0 outside any
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        // The depth is compared before it is lowered. A paragraph opened at depth 2 ends when an
        // end tag is met at depth 2; the end of a span inside it comes at depth 3 and leaves the
        // paragraph open.
        if (xml.isEndElement() && depth-- == inParagraph) inParagraph = 0;
        if (xml.isCharacters() && inParagraph > 0) text += xml.text();
        if (!xml.isStartElement()) continue;
        ++depth;
        const auto name = xml.qualifiedName();
        if (name == QLatin1String("text:p")) {
            // Each paragraph after the first starts a new line, so the paragraphs "a" and "b" give
            // "a", a line break and "b".
            if (paragraphs++ > 0) text += QLatin1Char('\n');
            inParagraph = depth;
        }
        if (name == QLatin1String("text:tab")) text += QLatin1Char('\t');
        if (name == QLatin1String("text:s")) {
            // ODF writes a run of spaces as one element with a count, and a missing count means
            // one space.
            const auto count = xml.attributes().value(QLatin1String("text:c"));
            text += QString(count.isEmpty() ? 1 : count.toInt(), QLatin1Char(' '));
        }
    }
    return text;
}

// The cells of a flat OpenDocument spreadsheet, row by row.
QList<QList<TCell>> Cells(const QByteArray& fods) {
    QList<QList<TCell>> rows;
    QXmlStreamReader xml(fods);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.qualifiedName();
        // A repeat count on a row is not expanded, so equal neighbouring rows would be counted
        // once. The rows of the spreadsheet test differ in what was typed.
        if (name == QLatin1String("table:table-row")) {
            rows.append(QList<TCell>());
        } else if (name == QLatin1String("table:table-cell") && !rows.isEmpty()) {
            // Equal neighbouring cells are written once with a count. An empty run can reach to
            // the edge of the sheet, so the count is cut at 64 to keep the lists short; the export
            // has only 12 columns.
            const auto repeated =
                xml.attributes().value(QLatin1String("table:number-columns-repeated"));
            const int times = std::min(repeated.isEmpty() ? 1 : repeated.toInt(), 64);
            // Has to be read before CellText, which moves the reader on and away from the
            // attributes of this cell.
            const bool formula = xml.attributes().hasAttribute(QLatin1String("table:formula"));
            const QString text = CellText(xml);
            for (int i = 0; i < times; ++i) rows.last().append(TCell{text, formula});
        }
    }
    while (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
    return rows;
}

}  // namespace

// Runs ExportHistory against real files and compares three things: the result it returns, the
// message it gives, and what is on the disk afterwards. Each test that touches files works in a
// temporary folder of its own, so the tests share no state and may run in any order. A slot whose
// name ends in _data supplies the rows for the slot named before that ending.
class TstExport : public QObject {
    Q_OBJECT

private slots:
    void writesOneLineARecord();
    void target_data();
    void target();
    void history_data();
    void history();
    void damagedHistoryIsReadAroundTheDamage();
    void fullDiskLeavesTheOldFile();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void visibleControls_data();
    void visibleControls();
    void spreadsheetReadsWhatWasTyped();
};

void TstExport::writesOneLineARecord() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(3, 3);
    // The typed text holds a quote, a line break and a comma at once, the characters that can
    // break a CSV record apart. The separator is a comma too and must be quoted in its own column.
    THistoryAnswer comma =
        Answer(*series, QStringLiteral("say \"half\"\nor 0,5"), QStringLiteral("0,5"));
    comma.kind = 4;
    comma.decimal = true;
    comma.separator = QStringLiteral(",");
    QVERIFY(history.Store(comma));
    THistoryAnswer passed = Answer(*series, {}, QStringLiteral("5/2"));
    // An equation passed over has neither answer nor verdict. Clearing both gives empty fields,
    // not an empty text with a verdict of wrong.
    passed.answer.reset();
    passed.correct.reset();
    QVERIFY(history.Store(passed));

    const QString path = folder.filePath(QStringLiteral("history.csv"));
    // With this mask an ordinary new file would get mode 0644, so the 0600 expected below must
    // come from the export itself and not from a strict mask of whoever runs the test. The mask
    // belongs to the whole process and is put back at once.
    const mode_t mask = umask(022);
    const TExportResult result = ExportHistory(history.FilePath(), path, false);
    umask(mask);
    QCOMPARE(result.problem, QString());
    QCOMPARE(result.outcome, TExportOutcome::Written);
    QCOMPARE(result.rows, 2);
    // The learner's answers are for the learner's eyes.
    struct stat status {};
    QCOMPARE(stat(qPrintable(path), &status), 0);
    // The octal mask drops the file type and keeps the permission bits together with setuid,
    // setgid and sticky.
    QCOMPARE(status.st_mode & 07777U, 0600U);

    const QList<QByteArray> lines = Contents(path).split('\n');
    QCOMPARE(lines.size(), 4);  // the header and two rows, each ended by CRLF
    QCOMPARE(lines[0], QByteArray("answered,series,level,format,separator,kind,equation,solution,"
                                  "answer,verdict,mistake,hints\r"));
    // Commas and quotes in quotes, the quotes doubled; a line break as its code, so that a
    // record stays on its line; the subscripts in UTF-8.
    QVERIFY2(lines[1].endsWith(QString::fromUtf8(",1,3,decimal,\",\",4,log₃(7x - 7) = "
                                                 "log₃(x + 8),\"0,5\",\"say \"\"half\"\"<U+000A>"
                                                 "or 0,5\",0,,\r")
                                   .toUtf8()),
             lines[1].constData());
    // Only the end of the line is compared, because the time and the series number at its start
    // vary. The four commas after 5/2 stand for an empty answer, verdict, mistake and hints.
    QVERIFY(lines[2].endsWith(
        QString::fromUtf8(",1,3,fraction,.,1,log₃(7x - 7) = log₃(x + 8),5/2,,,,\r").toUtf8()));
    // The exact moment of storing is unknown here, so the test settles for the year, in UTC.
    QVERIFY(lines[2].startsWith(QDateTime::currentDateTimeUtc().toString(u"yyyy-").toUtf8()));
    QCOMPARE(lines[3], QByteArray());
}

// Each row says what stands at the target path, whether replacing was agreed to, and how the
// message begins; %1 stands for the path. Replacing covers ordinary files only: folders, pipes and
// links are refused even when it is agreed to.
void TstExport::target_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("told");  // empty when it is written
    QTest::newRow("new file") << QStringLiteral("new") << false << QString();
    QTest::newRow("existing, not asked")
        << QStringLiteral("file") << false << QStringLiteral("%1 is already there.");
    QTest::newRow("existing, asked") << QStringLiteral("file") << true << QString();
    QTest::newRow("folder, asked")
        << QStringLiteral("folder") << true << QStringLiteral("%1 is a folder.");
    QTest::newRow("fifo, asked") << QStringLiteral("fifo") << true
                                 << QStringLiteral("%1 is a pipe, a socket or a device");
    // An ordinary existence check follows the link and reports nothing there, so without a check
    // for the link itself the export could create a file wherever the link points.
    QTest::newRow("dangling link")
        << QStringLiteral("dangling") << false << QStringLiteral("%1 is a symbolic link");
    QTest::newRow("link to a file, asked")
        << QStringLiteral("link") << true << QStringLiteral("%1 is a symbolic link");
    QTest::newRow("missing folder")
        << QStringLiteral("nowhere") << false << QStringLiteral("the folder %1 is not there.");
}

void TstExport::target() {
    QFETCH(QString, target);
    QFETCH(bool, replace);
    QFETCH(QString, told);
    QTemporaryDir folder;
    // The history lives beside the output folder and not in it, so that any extra name found in
    // the output folder comes from the export.
    THistory history(folder.filePath(QStringLiteral("data")));
    QVERIFY(history.Open());
    QVERIFY(history.Store(
        Answer(*history.BeginSeries(1, 3), QStringLiteral("2"), QStringLiteral("5/2"))));

    const QString out = folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    QString path = QDir(out).filePath(QStringLiteral("out.csv"));
    // The file the links point to, kept outside the output folder so that a write through a link
    // can be noticed.
    const QString aim = folder.filePath(QStringLiteral("aim.csv"));
    if (target == QLatin1String("file")) Write(path, "the learner's own file");
    if (target == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
    // Opening a pipe for writing waits until somebody reads from it, so an export that merely
    // tried to open this one would hang instead of failing.
    if (target == QLatin1String("fifo")) QVERIFY(mkfifo(qPrintable(path), 0600) == 0);
    if (target == QLatin1String("dangling")) QVERIFY(QFile::link(aim, path));
    if (target == QLatin1String("link")) {
        Write(aim, "another program's file");
        QVERIFY(QFile::link(aim, path));
    }
    // The folder "no" is not made, so here the parent is missing and not just the file.
    if (target == QLatin1String("nowhere")) path = QDir(out).filePath(QStringLiteral("no/out.csv"));
    const QFileInfo before(path);

    const TExportResult result = ExportHistory(history.FilePath(), path, replace);
    if (told.isEmpty()) {
        QCOMPARE(result.problem, QString());
        QCOMPARE(result.outcome, TExportOutcome::Written);
        QVERIFY(Contents(path).startsWith("answered,"));
    } else {
        QCOMPARE(result.outcome, TExportOutcome::Failed);
        // For a missing folder the message names that folder; in the other cases it names the
        // target file.
        const QString where =
            target == QLatin1String("nowhere") ? QDir(out).filePath(QStringLiteral("no")) : path;
        // Only the beginning is compared, since some rows give no more than the first words of the
        // message.
        QVERIFY2(result.problem.startsWith(QStringLiteral("History not exported: ") +
                                           told.arg(QDir::toNativeSeparators(where))),
                 qPrintable(result.problem));
        // Nothing is said of the series: an export is not part of one.
        QVERIFY(!result.problem.contains(QStringLiteral("series")));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        // A refusal must leave things as they were: the old file with its text, the pipe still a
        // pipe, nothing created behind the dangling link, and the linked file unchanged.
        if (target == QLatin1String("file")) QCOMPARE(Contents(path), "the learner's own file");
        if (target == QLatin1String("fifo")) QVERIFY(!after.isFile() && after.exists());
        if (target == QLatin1String("dangling")) QVERIFY(!QFileInfo::exists(aim));
        if (target == QLatin1String("link")) QCOMPARE(Contents(aim), "another program's file");
    }
    // Holds for success and refusal alike: no temporary file may remain. Removing a name that is
    // not in the list does nothing, so the line also works where out.csv was never written.
    QCOMPARE(Leftovers(out, {QStringLiteral("out.csv")}), QStringList());
}

// Each row puts something else in the place of the history file; for "missing" nothing is created
// at all.
void TstExport::history_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("none yet") << QStringLiteral("missing")
                              << QStringLiteral("no answer has been kept yet.");
    QTest::newRow("not a database")
        << QStringLiteral("garbage") << QStringLiteral("%1 is damaged.");
    QTest::newRow("a link") << QStringLiteral("link")
                            << QStringLiteral("%1 is not a history file.");
    QTest::newRow("another program's")
        << QStringLiteral("foreign") << QStringLiteral("%1 belongs to another program.");
}

void TstExport::history() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("history.sqlite"));
    // These bytes lack the header an SQLite file starts with.
    if (file == QLatin1String("garbage")) Write(database, QByteArray(8192, 'x'));
    if (file == QLatin1String("foreign")) {
        QProcess make;
        // A valid database that even has an answers table, so finding that name is not enough to
        // take a file for a history. It carries an application_id of its own.
        make.start(Program("sqlite3"),
                   {database, QStringLiteral("PRAGMA application_id = 42; CREATE TABLE answers"
                                             " (id INTEGER PRIMARY KEY, answered TEXT);"
                                             " INSERT INTO answers VALUES (1, 'theirs');")});
        QVERIFY(make.waitForFinished());
        QCOMPARE(make.exitCode(), 0);
    }
    if (file == QLatin1String("link")) {
        // The link leads to a real history and is refused all the same, so the refusal is about
        // the link and not about the contents.
        THistory other(folder.filePath(QStringLiteral("other")));
        QVERIFY(other.Open());
        QVERIFY(QFile::link(other.FilePath(), database));
    }
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    const TExportResult result = ExportHistory(database, path, false);
    QCOMPARE(result.outcome, TExportOutcome::Failed);
    // QString::arg warns when a text has no place marker, so a message without %1 is compared as
    // it stands.
    QCOMPARE(result.problem,
             QStringLiteral("History not exported: ") +
                 (told.contains(QLatin1String("%1")) ? told.arg(QDir::toNativeSeparators(database))
                                                     : told));
    // A history that cannot be read must not leave an empty export behind.
    QVERIFY(!QFileInfo::exists(path));
}

// A page of answers damaged on the disk: the rows before it and after it are exported, and the
// message says what is missing.
void TstExport::damagedHistoryIsReadAroundTheDamage() {
    constexpr int answers = 3000;
    QTemporaryDir folder;
    const QString database = Seed(folder.filePath(QStringLiteral("data")), answers);
    QFile file(database);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Finds the raw bytes of answer 1500 in the database file, halfway through the rows, so that
    // there are good rows on both sides of the damage.
    const qsizetype middle = file.readAll().indexOf("typed 1500.");
    QVERIFY(middle > 0);
    // Must equal the page size of the database, or the damage would not cover exactly one page.
    constexpr qsizetype page = 4096;
    // The division rounds the offset down to the start of its page: 70000 gives 17 * 4096 = 69632.
    QVERIFY(file.seek(middle / page * page));
    // A page that begins with 0xff has no valid type in SQLite, so none of its rows can be read.
    file.write(QByteArray(page, '\xff'));
    file.close();

    const QString path = folder.filePath(QStringLiteral("out.csv"));
    const TExportResult result = ExportHistory(database, path, false);
    // The outcome is Written although there is a message: a partial export counts as an export,
    // and a caller has to look at the problem text as well.
    QCOMPARE(result.outcome, TExportOutcome::Written);
    // How many rows a page holds depends on the layout, so the test asks for a range: more than
    // 2700 and fewer than 3000.
    QVERIFY2(result.rows > answers * 9 / 10 && result.rows < answers,
             qPrintable(QString::number(result.rows)));
    QCOMPARE(result.problem,
             QStringLiteral("%1 is damaged: the answers in its damaged part could not be read. The "
                            "%2 that could are in the export.")
                 .arg(QDir::toNativeSeparators(database))
                 .arg(result.rows));
    const QByteArray csv = Contents(path);
    // Each record and the header end in one CRLF, and line breaks inside a text are written as
    // codes, so counting CRLF counts lines.
    QCOMPARE(csv.count("\r\n"), result.rows + 1);
    // The commas on both sides make the match cover a whole field. The last answer shows that
    // reading went on beyond the damaged page.
    QVERIFY(csv.contains(",typed 1.,"));
    QVERIFY(!csv.contains(",typed 1500.,"));
    QVERIFY(csv.contains(",typed 3000.,"));
}

// Onto a disk too small for the export: told as full, the file that was there as it was.
void TstExport::fullDiskLeavesTheOldFile() {
    if (geteuid() != 0) QSKIP("a tmpfs can be mounted only by root");
    QTemporaryDir folder;
    // The equation, solution, format and typed text alone take more than 50 bytes a row, so 2000
    // rows need over 100,000 bytes and cannot fit into the 64 KiB of the disk below.
    const QString database = Seed(folder.filePath(QStringLiteral("data")), 2000);
    QTemporaryDir disk;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=64k,mode=0700"), QStringLiteral("tmpfs"), disk.path()});
    QVERIFY(mount.waitForFinished());
    // Even root may be refused a mount, for instance in a container, and that says nothing about
    // the export.
    if (mount.exitCode() != 0) QSKIP(mount.readAllStandardError().constData());
    const QString path = disk.filePath(QStringLiteral("out.csv"));
    Write(path, "the export before");

    const TExportResult result = ExportHistory(database, path, true);
    // All that the checks need is read while the disk is mounted. The comparisons on the outcome
    // wait until after the unmount, because a failing QCOMPARE leaves the function at once and
    // would leave the disk mounted.
    const QByteArray after = Contents(path);
    const QStringList left = Leftovers(disk.path(), {QStringLiteral("out.csv")});
    QProcess umount;
    umount.start(QStringLiteral("umount"), {disk.path()});
    QVERIFY(umount.waitForFinished());
    QCOMPARE(result.outcome, TExportOutcome::Failed);
    QCOMPARE(result.problem, QStringLiteral("History not exported: the disk is full; %1 is left as "
                                            "it was.")
                                 .arg(path));
    QCOMPARE(after, "the export before");
    QCOMPARE(left, QStringList());
}

// The two sizes are meant to make the export notice the cancel at different points, one of them
// when no row is left to write.
void TstExport::cancelLeavesNothing_data() {
    QTest::addColumn<int>("answers");
    QTest::newRow("cancelled in the middle") << 10000;
    QTest::newRow("cancelled after the last row") << 3;
}

void TstExport::cancelLeavesNothing() {
    QFETCH(int, answers);
    QTemporaryDir folder;
    const QString database = Seed(folder.filePath(QStringLiteral("data")), answers);
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    // Replacing is allowed in the call below, so only the cancel protects this file.
    Write(path, "the export before");

    TExportProgress progress;
    // Set before the call, so the test needs no second thread and does not depend on timing.
    progress.cancel = true;
    const TExportResult result = ExportHistory(database, path, true, &progress);
    QCOMPARE(result.outcome, TExportOutcome::Cancelled);
    // The total is the full number of answers even though the export was given up.
    QCOMPARE(progress.total.load(), answers);
    QCOMPARE(Contents(path), "the export before");
    QCOMPARE(Leftovers(folder.path(), {QStringLiteral("data"), QStringLiteral("out.csv")}),
             QStringList());
}

// Characters that are invisible or change the direction of the text become their code, with at
// least four hexadecimal digits; visible ones stay.
void TstExport::visibleControls_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << QStringLiteral("-8/15") << QStringLiteral("-8/15");
    QTest::newRow("subscripts and letters") << QStringLiteral("log₃ ÿ") << QStringLiteral("log₃ ÿ");
    QTest::newRow("tab") << QStringLiteral("1\t2") << QStringLiteral("1<U+0009>2");
    // The two characters are coded one by one and not joined into a single line break.
    QTest::newRow("line breaks") << QStringLiteral("1\r\n2")
                                 << QStringLiteral("1<U+000D><U+000A>2");
    QTest::newRow("line separator") << QStringLiteral("1\u20282") << QStringLiteral("1<U+2028>2");
    // Left in place, the override would show 51/8- backwards, as -8/15. The code makes the order
    // that was really typed visible.
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E51/8-") << QStringLiteral("<U+202E>51/8-");
    QTest::newRow("isolate and mark")
        << QStringLiteral("\u2067x\u2069\u200F") << QStringLiteral("<U+2067>x<U+2069><U+200F>");
    QTest::newRow("zero width and byte order mark")
        << QStringLiteral("\u200B=1\uFEFF") << QStringLiteral("<U+200B>=1<U+FEFF>");
    QTest::newRow("C1 control") << QStringLiteral("a\u0085b") << QStringLiteral("a<U+0085>b");
    // Beyond U+FFFF a QString holds two units for one character, here D835 and DC65. They must be
    // judged together, or the letter would be taken for two odd codes.
    QTest::newRow("astral letter stays")
        << QStringLiteral("\U0001D465") << QStringLiteral("\U0001D465");
    // The counterpart to the row above: an invisible character that also takes two units, written
    // as one code of five digits.
    QTest::newRow("astral tag") << QStringLiteral("\U000E0041") << QStringLiteral("<U+E0041>");
}

void TstExport::visibleControls() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(VisibleControls(typed), kept);
}

// Every case is one row of one export, opened once by LibreOffice Calc as a teacher would open
// it, with formulas evaluated: not one cell a formula, every typed text as it is shown here.
void TstExport::spreadsheetReadsWhatWasTyped() {
    struct TTyped {
        const char* name;
        QString typed;
        QString shown;  // the cell's text in the spreadsheet
    };
    // Expected in front of a text that the spreadsheet could take for a formula. It arrives as a
    // visible part of the cell's text.
    const QString guard = QStringLiteral("'");
    // A leading minus alone does not call for the apostrophe: -8/15 and -4; 4 are plain values and
    // stay as typed, while -2+3 and -8/15; =1 get one. A leading tab or carriage return has
    // already become a code, so the cell begins with "<" and needs none.
    const QList<TTyped> cases = {
        {"fraction", QStringLiteral("-8/15"), QStringLiteral("-8/15")},
        {"two values", QStringLiteral("-4; 4"), QStringLiteral("-4; 4")},
        {"decimal", QStringLiteral("-0.5"), QStringLiteral("-0.5")},
        {"decimal comma", QStringLiteral("-0,5"), QStringLiteral("-0,5")},
        {"words", QStringLiteral("no solution"), QStringLiteral("no solution")},
        {"hyperlink", QStringLiteral("=HYPERLINK(\"http://example.com/?m\",\"Your mark\")"),
         guard + QStringLiteral("=HYPERLINK(\"http://example.com/?m\",\"Your mark\")")},
        {"command", QStringLiteral("=cmd|' /C calc'!A0"),
         guard + QStringLiteral("=cmd|' /C calc'!A0")},
        {"sum", QStringLiteral("=1+1"), guard + QStringLiteral("=1+1")},
        {"plus", QStringLiteral("+1+1"), guard + QStringLiteral("+1+1")},
        {"at", QStringLiteral("@SUM(1+1)"), guard + QStringLiteral("@SUM(1+1)")},
        {"minus, not a number", QStringLiteral("-2+3"), guard + QStringLiteral("-2+3")},
        {"a number, then a formula", QStringLiteral("-8/15; =1"),
         guard + QStringLiteral("-8/15; =1")},
        {"minus alone", QStringLiteral("-"), guard + QStringLiteral("-")},
        {"tab first", QStringLiteral("\t=1+1"), QStringLiteral("<U+0009>=1+1")},
        {"carriage return first", QStringLiteral("\r=1+1"), QStringLiteral("<U+000D>=1+1")},
        {"line break inside", QStringLiteral("1\n=1+1"), QStringLiteral("1<U+000A>=1+1")},
        {"space first", QStringLiteral(" =1+1"), QStringLiteral(" =1+1")},
        {"right-to-left override", QStringLiteral("\u202E=1+1"), QStringLiteral("<U+202E>=1+1")},
        {"quotes and commas", QStringLiteral("=\"a\",\"b\""),
         guard + QStringLiteral("=\"a\",\"b\"")},
    };
    QTemporaryDir folder;
    THistory history(folder.filePath(QStringLiteral("data")));
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(static_cast<std::int32_t>(cases.size()), 3);
    for (const TTyped& row : cases) {
        // The solution is the same in each row and begins with a minus, so the solution column is
        // also tested for staying text and not turning into a date or a sum.
        QVERIFY(history.Store(Answer(*series, row.typed, QStringLiteral("-8/15"))));
    }
    const QString csv = folder.filePath(QStringLiteral("answers.csv"));
    QCOMPARE(ExportHistory(history.FilePath(), csv, false).problem, QString());

    // A profile of its own in the temporary folder: the tests may run as root, side by side.
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    calc.setProcessEnvironment(environment);
    // The flat form of OpenDocument is a single XML file, which Cells can read without unpacking.
    // The converter names its output after the input, hence answers.fods.
    calc.start(Program("soffice"),
               {QStringLiteral("-env:UserInstallation=file://") +
                    folder.filePath(QStringLiteral("profile")),
                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                // Comma, double quote, UTF-8, from line 1, English (USA); formulas evaluated.
                QStringLiteral("--infilter=CSV:44,34,76,1,,1033,false,false,,,false,,true"),
                QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                folder.path(), csv});
    // Two minutes, because LibreOffice starts slowly when it first has to set up a new profile.
    QVERIFY(calc.waitForFinished(120000));
    const QByteArray fods = Contents(folder.filePath(QStringLiteral("answers.fods")));
    // A failed conversion shows itself by the missing file, and the program's own error output
    // then becomes the message.
    QVERIFY2(!fods.isEmpty(), calc.readAllStandardError().constData());

    const QList<QList<TCell>> cells = Cells(fods);
    // One row more than the cases, for the header. A line break that got through would split a
    // record and raise the number.
    QCOMPARE(cells.size(), cases.size() + 1);
    // Pins column 8 as the answer, on which the index in the loop depends.
    QCOMPARE(cells[0][8].text, QStringLiteral("answer"));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QList<TCell>& row = cells[i + 1];
        const char* name = cases[i].name;
        // Must come before the cells are indexed, as a short row would otherwise be read past its
        // end.
        QVERIFY2(row.size() >= 9, name);
        // Looks at each cell and not only the answer, since a shifted column could put typed text
        // elsewhere.
        for (const TCell& cell : row) QVERIFY2(!cell.formula, qPrintable(cell.text));
        QCOMPARE(row[6].text, QStringLiteral("log₃(7x - 7) = log₃(x + 8)"));
        QVERIFY2(row[7].text == QStringLiteral("-8/15"), qPrintable(row[7].text));
        QVERIFY2(row[8].text == cases[i].shown,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), row[8].text)));
    }
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstExport)
#include "tst_export.moc"
