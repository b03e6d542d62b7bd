#include "tlanguage.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

#include "tarnello/number.hpp"

namespace {

const QString English = QStringLiteral("en");

// The language part of a code, lower case: "de" of "de_AT", "de-AT" or "de_DE.UTF-8".
// A loop and not a pattern: the first pattern a program uses costs its start the pattern compiler.
QString LanguagePart(const QString& code) {
    const auto end = std::find_if(code.begin(), code.end(), [](QChar c) {
        return c == u'-' || c == u'_' || c == u'.' || c == u'@';
    });
    return code.first(end - code.begin()).toLower();
}

// As with gettext, a C or POSIX locale for messages means English whatever LANGUAGE says, so
// that LC_ALL=C gives the program's own texts as it does every other program's.
bool MessagesInC() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty()) continue;
        const QString language = LanguagePart(value);
        return language == QLatin1String("c") || language == QLatin1String("posix");
    }
    return true;
}

}  // namespace

QStringList TranslatedLanguages() {
    return QString::fromLatin1(TARNELLO_LANGUAGES).split(QLatin1Char(','));
}

QString KnownLanguage(const QString& code) {
    QString language = LanguagePart(code);
    if (language == English || TranslatedLanguages().contains(language)) return language;
    return {};
}

QString DesktopLanguage() {
    if (MessagesInC()) return English;
    for (const QString& code : QLocale::system().uiLanguages()) {
        QString language = KnownLanguage(code);
        if (!language.isEmpty()) return language;
    }
    return English;
}

void InstallTranslations(const QString& language) {
    if (language.isEmpty() || language == English) return;
    QCoreApplication* application = QCoreApplication::instance();
    auto* ours = new QTranslator(application);
    if (ours->load(QStringLiteral(":/i18n/tarnello_") + language)) {
        QCoreApplication::installTranslator(ours);
    } else {
        delete ours;
    }
    auto* qts = new QTranslator(application);
    if (qts->load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts);
    } else {
        delete qts;
    }
}

QString SolutionText(std::string_view solution) {
    if (solution == tarnello_u1::NoSolutionText) {
        return QCoreApplication::translate("Solution", "no solution");
    }
    return QString::fromUtf8(solution.data(), static_cast<qsizetype>(solution.size()));
}

QString Translated(const tarnello_u1::TMessage& message) {
    return QString::fromStdString(
        tarnello_u1::Render(message, [](std::string_view context, std::string_view source) {
            return QCoreApplication::translate(std::string(context).c_str(),
                                               std::string(source).c_str())
                .toStdString();
        }));
}
