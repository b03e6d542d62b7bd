// What a translation must keep of its source text, in every message of every catalogue: each
// place (%1 to %9) as often as the source has it, the one menu letter (&) where the source has
// one, and the blank a caption begins with. The four captions of the series button must stay
// apart, since the window tells the state of a series by them.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TEntry {
    QString context;
    QString source;
    QString translation;
};

QList<TEntry> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<TEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TEntry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            entry = {context, xml.readElementText(), {}};
        } else if (xml.name() == QLatin1String("translation") && !numerus) {
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        } else if (xml.name() == QLatin1String("numerusform")) {
            // Each plural form keeps what its source keeps.
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    return xml.hasError() ? QList<TEntry>{} : entries;
}

// The places of a text in order of their numbers, each as often as it stands.
QStringList Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList places;
    for (const QRegularExpressionMatch& match : place.globalMatch(text)) {
        places.push_back(match.captured());
    }
    places.sort();
    return places;
}

// A lone & marks the menu letter; && is an ampersand shown as such.
int MenuLetters(QString text) {
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QLatin1Char('&')));
}

bool StartsWithBlank(const QString& text) { return !text.isEmpty() && text.front().isSpace(); }

}  // namespace

class TCatalogues : public QObject {
    Q_OBJECT

private slots:
    void translationsKeepTheirSource_data();
    void translationsKeepTheirSource();
    void seriesCaptionsStayApart_data() { translationsKeepTheirSource_data(); }
    void seriesCaptionsStayApart();
};

void TCatalogues::translationsKeepTheirSource_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : QStringLiteral(TARNELLO_CATALOGUES).split(QLatin1Char('|'))) {
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1))) << path;
    }
}

void TCatalogues::translationsKeepTheirSource() {
    QFETCH(QString, path);
    const QList<TEntry> entries = ReadCatalogue(path);
    QVERIFY2(!entries.isEmpty(), qPrintable(path + QStringLiteral(": no messages read")));
    QStringList faults;
    for (const TEntry& entry : entries) {
        const QString where = entry.context + QStringLiteral(" \"") + entry.source +
                              QStringLiteral("\" -> \"") + entry.translation + QLatin1Char('"');
        // A text still to translate is shown in English; catalogues_current finds it.
        if (entry.translation.isEmpty()) continue;
        if (Places(entry.source) != Places(entry.translation)) {
            faults << QStringLiteral("places differ: ") + where;
        }
        if (MenuLetters(entry.source) != MenuLetters(entry.translation)) {
            faults << QStringLiteral("menu letters differ: ") + where;
        }
        if (StartsWithBlank(entry.source) != StartsWithBlank(entry.translation)) {
            faults << QStringLiteral("leading blank differs: ") + where;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TCatalogues::seriesCaptionsStayApart() {
    QFETCH(QString, path);
    QMap<QString, QString> captions;
    for (const TEntry& entry : ReadCatalogue(path)) {
        if (entry.context == QLatin1String("TFTARNELLO"))
            captions[entry.source] = entry.translation;
    }
    QStringList shown;
    for (const char* caption : {"Start", "Next", "Evaluation", "Restart"}) {
        const QString translation = captions.value(QString::fromLatin1(caption));
        QVERIFY2(!translation.isEmpty(), caption);
        QVERIFY2(!shown.contains(translation), qPrintable(translation));
        shown << translation;
    }
}

QTEST_GUILESS_MAIN(TCatalogues)
#include "tst_catalogues.moc"
