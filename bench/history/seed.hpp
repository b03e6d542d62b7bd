/*
 * Opens a THistory to get a file with its tables, then fills them over a second connection, named
 * seed, with rows computed from the loop index. Series ids are given explicitly from 1, so the
 * folder must hold no series yet. A failed insert ends the loop before the commit, and closing the
 * connection then drops the rows.
 */
#pragma once

// A history of many answers for the benchmarks, written in one transaction (storing them one by
// one, each synced to the disk as the window does, would take minutes).

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "thistory.hpp"

// Makes folder/history.sqlite with answers answers in series of ten, every kind and level; false
// when it cannot.
inline bool SeedHistory(const QString& folder, int answers) {
    {
        THistory history(folder);
        if (!history.Open()) return false;
    }
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "seed");
        db.setDatabaseName(folder + QStringLiteral("/history.sqlite"));
        if (db.open() && db.transaction()) {
            QSqlQuery series(db);
            QSqlQuery answer(db);
            series.prepare(QStringLiteral(
                "INSERT INTO series (id, started, ended, count, level, score) VALUES (?, ?, ?, 10,"
                " ?, ?)"));
            answer.prepare(QStringLiteral(
                "INSERT INTO answers (answered, series, level, format, separator, kind, equation,"
                " solution, answer, verdict, mistake, hints) VALUES (?, ?, ?, 'fraction', '.', ?,"
                " 'log₃(x + 5) + log₃(-x + 5) = 2', '-4; 4', ?, ?, ?, 0)"));
            // Answers lie 30 seconds apart, so a million of them span about 347 days and still end
            // before now.
            const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
            done = true;
            for (int i = 0; done && i < answers; ++i) {
                const int id = i / 10 + 1;
                const int level = 1 + id % 3;
                const QString when = start.addSecs(i * 30).toString(Qt::ISODateWithMs);
                if (i % 10 == 0) {
                    series.addBindValue(id);
                    series.addBindValue(when);
                    series.addBindValue(start.addSecs(i * 30 + 300).toString(Qt::ISODateWithMs));
                    series.addBindValue(level);
                    series.addBindValue((id * 7) % 11);
                    done = series.exec();
                }
                // 13 shares no factor with 10, so each full series gets seven right: the
                // remainders run 0, 3, 6, 9, 2, 5, 8, 1, 4, 7, and those of 7 and above are wrong.
                const bool right = (i * 13) % 10 < 7;
                answer.addBindValue(when);
                answer.addBindValue(id);
                answer.addBindValue(level);
                // Level 1 gets kind 1 alone, level 2 kinds 1 and 2, level 3 kinds 1 to 4.
                answer.addBindValue(level == 1 ? 1 : 1 + i % (level == 2 ? 2 : 4));
                answer.addBindValue(right ? QStringLiteral("-4; 4") : QStringLiteral("4"));
                answer.addBindValue(right ? 1 : 0);
                // A null QString variant is stored as SQL NULL: a right answer has no mistake.
                answer.addBindValue(right ? QVariant(QMetaType(QMetaType::QString))
                                          : QVariant(QStringLiteral("missing")));
                done = done && answer.exec();
            }
            done = done && db.commit();
        }
        db.close();
    }
    // The block above has ended first, destroying db and both queries, since Qt warns when a
    // connection is removed while in use.
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    return done;
}
