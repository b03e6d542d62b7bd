#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "tarnello/message.hpp"

// The learner's language. The program's texts are written in English and translated through
// Qt's translators; a language is named by its code ("de"), English by "en".

// The languages with a catalogue of our own, English not among them.
[[nodiscard]] QStringList TranslatedLanguages();

// The first of the desktop's languages (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as Qt
// reads them) that is English or has a catalogue; English when none is.
[[nodiscard]] QString DesktopLanguage();

// The language a code such as "de", "de_AT" or "de-AT" names, if it is English or has a
// catalogue; empty otherwise.
[[nodiscard]] QString KnownLanguage(const QString& code);

// Loads our catalogue of the language and Qt's own (its buttons, its dialogs) into the
// application object, which must exist; English loads none. Qt's catalogue is looked for where
// Qt keeps its translations; without it Qt's own texts stay English.
void InstallTranslations(const QString& language);

// A solution text or an answer as shown: "no solution" in the language loaded, the values as
// they stand ("3; -1", "1/4").
[[nodiscard]] QString SolutionText(std::string_view solution);

// An engine message in the language loaded: each source text through the application's
// translators, then its arguments put in.
[[nodiscard]] QString Translated(const tarnello_u1::TMessage& message);
