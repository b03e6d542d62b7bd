// Export of the history: every answer as a CSV file a spreadsheet opens.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "thistory.hpp"

namespace {

// RFC 4180: a field with a comma, a quote or a line break goes in quotes, its quotes doubled.
QString CsvField(const QVariant& value) {
    if (value.isNull()) return {};
    QString text = value.toString();
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

}  // namespace

bool THistory::Export(const QString& path, bool replace) {
    const QFileInfo target(path);
    if (target.exists() && (!replace || !target.isFile())) {
        problem =
            QCoreApplication::translate("THistory", "History not exported: %1 is already there.")
                .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!open) {
        problem = QCoreApplication::translate("THistory",
                                              "History not exported: there is no history to read.");
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT answered, series, level, format, separator, kind, equation, solution,"
            " answer, verdict, mistake, hints FROM answers ORDER BY id"))) {
        return Fail(query.lastError());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = QCoreApplication::translate("THistory", "History not exported: %1 (%2).")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QByteArray csv = QByteArrayLiteral(
        "answered,series,level,format,separator,kind,equation,solution,answer,verdict,mistake,"
        "hints\r\n");
    while (query.next()) {
        QStringList fields;
        for (int column = 0; column < 12; ++column) fields << CsvField(query.value(column));
        csv += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
        if (csv.size() > (1 << 16)) {
            file.write(csv);
            csv.clear();
        }
    }
    file.write(csv);
    if (!file.commit()) {
        problem = QCoreApplication::translate("THistory", "History not exported: %1 (%2).")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
