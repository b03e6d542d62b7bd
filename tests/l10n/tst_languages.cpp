// The real window and its dialogs in each language: every caption fits its place and every text
// its box, at the window's own size, each menu's letters stay apart, and a whole series runs on
// the translated captions of btStart. Each view is saved as a picture to look at.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "tfprogress.hpp"
#include "tftarnello.hpp"
#include "thistory.hpp"
#include "tlanguage.hpp"
#include "window_controls.hpp"

namespace {

// The width a push button gives its caption, as its style draws it.
int CaptionRoom(const QPushButton* button) {
    // The style works from the option alone, so the button's state and font metrics are copied
    // into it first. The contents rectangle is what is left inside the frame and the style's own
    // margins, so the same button can give another width under another style.
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// A caption as drawn: its menu letter's & is not.
QString Drawn(QString caption) {
    // Each && is parked as a control character, so that removing the single & cannot take it as
    // well, and comes back as one &. "R && &D" becomes "R \x01 &D", then "R \x01 D", and ends as
    // "R & D".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
}

// Measures the caption without its marker, since counting the & would make it wider than it is
// drawn. A caption exactly as wide as its room still fits.
bool Fits(const QPushButton* button) {
    return button->fontMetrics().horizontalAdvance(Drawn(button->text())) <= CaptionRoom(button);
}

// The width a line edit gives its text: its contents less the margins it keeps.
bool Fits(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    // A frame option starts with a line width of 0 and initFrom does not change that. Without this
    // line the style would not take the frame off, and the box would seem wider inside than it is.
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    // The font is the one the box has at this moment, so a long text may fit because the font was
    // made smaller. Callers that want the full size check pixelSize as well. With contents 200
    // pixels wide, a text of up to 195 passes.
    return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= contents.width() - 5;
}

// The letter & marks in a caption, lower case; none when it has none.
QChar MenuLetter(const QString& text) {
    // The loop ends one short of the last character, so text[i + 1] stays in range and an & at the
    // very end marks nothing. "Save && &Quit" gives q: the pair is stepped over, then the single &
    // is found.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            // Together with the loop's own step this passes both characters; otherwise the second
            // & would be taken for a marker.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Finds the translators as children of the application, so one without that parent would stay
// installed. The list is complete before the loop starts, so deleting its members does not disturb
// the walk.
void RemoveTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Builds one answer for the history. The equation is the same each time: 4x + 1 = 2³ = 8 gives x =
// 7/4, so the right answer repeats the solution and the wrong one is 4. Without a mistake that
// field keeps its default.
THistoryAnswer Answer(std::int64_t series, std::int32_t level, std::int32_t kind, bool correct,
                      const char* mistake = nullptr) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = level;
    answer.separator = QStringLiteral(".");
    answer.kind = kind;
    answer.equation = QStringLiteral("log₂(4x + 1) = 3");
    answer.solution = QStringLiteral("7/4");
    answer.answer = correct ? QStringLiteral("7/4") : QStringLiteral("4");
    answer.correct = correct;
    if (mistake != nullptr) answer.mistake = QString::fromLatin1(mistake);
    return answer;
}

// Looks the text up among the translators installed at the time of the call, so it must run after
// init. A text without a translation comes back unchanged, which is what lets windowIsTranslated
// notice a catalogue that is not there.
QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

}  // namespace

// QTest runs init and cleanup around each data row, so each language gets a window of its own and
// nothing a test changes in it reaches the next. Since init fetches the column "language", the
// data of each test must have it, even where the test itself does not look at the window.
class TLanguages : public QObject {
    Q_OBJECT

private slots:
    // The order matters: old translators go first so they cannot answer for the new language, and
    // translators and locale are in place before the window is built, so that its constructor
    // already finds them.
    void init() {
        RemoveTranslations();
        QFETCH(QString, language);
        InstallTranslations(language);
        // Dates, day names and numbers as that country writes them, as its desktop would give.
        QLocale::setDefault(QLocale(language));
        window = std::make_unique<TfTarnello>();
        fTarnello = window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // These are pointers to the controls of this one window, so they are taken anew for each
        // window.
        c = TWindowControls(*window);
    }

    // Undoes init backwards. The global pointer is cleared before the window it points to is
    // destroyed, and the window goes before the translators, since removing a translator sends a
    // language change to the windows still there.
    void cleanup() {
        fTarnello = nullptr;
        window.reset();
        RemoveTranslations();
        QLocale::setDefault(QLocale::c());
    }

    // The language a locale code names, whatever its separators, country, encoding and case.
    void knownLanguageOfCode_data() {
        QTest::addColumn<QString>("language");  // the window's, which init opens
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("known");
        // The code serves as the name of its row too, so a failure report shows which code went
        // wrong.
        const auto row = [](const char* code, const char* known) {
            QTest::newRow(code) << QStringLiteral("en") << QString::fromLatin1(code)
                                << QString::fromLatin1(known);
        };
        row("de", "de");
        row("de_AT", "de");
        row("de-AT", "de");
        row("fr_FR.UTF-8", "fr");
        row("es@euro", "es");
        row("DE", "de");
        row("en_GB", "en");
        row("pt_BR", "");
        row("deu", "");
        row("", "");
    }
    void knownLanguageOfCode() {
        QFETCH(QString, code);
        QFETCH(QString, known);
        QCOMPARE(KnownLanguage(code), known);
    }

    void windowIsTranslated_data() { Languages(); }
    // Compares with the English source, so a new language that happens to write one of these words
    // as English does would fail here and need another word.
    void windowIsTranslated() {
        QFETCH(QString, language);
        // The catalogue is loaded, and Qt's own beside it where Debian ships it.
        QVERIFY(c.btSolve->text() != QLatin1String("Solve"));
        QVERIFY(Find<QLabel>("Label1")->text() != QLatin1String("Logarithm Equations"));
        // Qt's own button texts come from a catalogue of its own, qtbase_de.qm for German. Where
        // that file is not installed the second half is true and the check passes, since the test
        // cannot ask for what the system lacks.
        QVERIFY(Tr("QPlatformTheme", "Cancel") != QLatin1String("Cancel") ||
                !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_%1.qm").arg(language)));
    }

    void captionsFitTheirPlaces_data() { Languages(); }
    // QRect::right() is the last pixel inside, so a label at 10 with a width of 90 ends at 99 and
    // may touch a box at 100. The checks see geometry and not text: they tell something only as
    // long as a label's width follows its caption.
    void captionsFitTheirPlaces() {
        QFETCH(QString, language);
        const auto* label3 = Find<QLabel>("Label3");
        QVERIFY2(label3->geometry().right() < c.edQuestions->x(), qPrintable(label3->text()));
        QVERIFY2(c.rbSolOne->geometry().right() < c.edAnswer1->x(), qPrintable(c.rbSolOne->text()));
        QVERIFY2(c.rbSolTwo->geometry().right() < c.edAnswer21->x(),
                 qPrintable(c.rbSolTwo->text()));
        QVERIFY(c.edSolNone->geometry().right() < window->centralWidget()->width());
        for (const char* name : {"Label1", "Label2"}) {
            const auto* label = Find<QLabel>(name);
            QVERIFY2(label->geometry().right() < window->centralWidget()->width(),
                     qPrintable(label->text()));
        }
        auto* laResult = Find<QLabel>("laResult");
        QVERIFY2(laResult->geometry().right() < c.btStart->x(), qPrintable(laResult->text()));
        Save(QStringLiteral("window-%1.png").arg(language));
        // The option is switched after the picture is taken, and laResult is then measured a
        // second time, in the other setting.
        Find<QAction>("mOptionsResultDecimal")->trigger();
        QVERIFY2(laResult->geometry().right() < c.btStart->x(), qPrintable(laResult->text()));
        QVERIFY(Fits(c.btSolve));
    }

    // The series button shows each of its four captions in turn, and each fits it.
    void seriesRunsOnTranslatedCaptions_data() { Languages(); }
    void seriesRunsOnTranslatedCaptions() {
        QFETCH(QString, language);
        // The context is part of the key and its case counts: the button's captions stand under
        // TFTARNELLO, the messages put together below under TfTarnello.
        const QString start = Tr("TFTARNELLO", "Start");
        const QString next = Tr("TFTARNELLO", "Next");
        const QString evaluation = Tr("TFTARNELLO", "Evaluation");
        const QString restart = Tr("TFTARNELLO", "Restart");
        QCOMPARE(c.btStart->text(), start);
        QVERIFY(Fits(c.btStart));
        // Two equations are the shortest series that shows Next between Start and Evaluation.
        c.edQuestions->setText(QStringLiteral("2"));
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        QCOMPARE(c.btStart->text(), next);
        QVERIFY(Fits(c.btStart));
        QCOMPARE(c.edQuestion->text(), Tr("TfTarnello", "Equation %1 / %2").arg(1).arg(2));
        QVERIFY(Fits(c.edQuestion));
        // A wrong answer: its verdict and its diagnosis in the language.
        QTest::keyClicks(c.edAnswer1, QStringLiteral("12345"));
        QTest::mouseClick(c.btSolve, Qt::LeftButton);
        // Only the first four characters are compared, "Fals" in English, because the solution
        // that fills %1 is not known here. This needs a translation whose place comes later than
        // that.
        QVERIFY(c.edEval->text().startsWith(Tr("TfTarnello", "False! Correct answer: %1").left(4)));
        // The verdict holds a solution of unknown length, so a font below 17 pixels is accepted
        // here in place of a fit. The stricter checks are in longTextsFitTheirBoxes.
        QVERIFY(Fits(c.edEval) || c.edEval->font().pixelSize() < 17);
        QVERIFY(!window->statusBar()->currentMessage().isEmpty());
        Save(QStringLiteral("diagnosis-%1.png").arg(language));
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        QCOMPARE(c.edQuestion->text(), Tr("TfTarnello", "Equation %1 / %2").arg(2).arg(2));
        // Whether this answer is right does not matter; the caption has to change because the last
        // equation has been answered.
        c.edSolNone->setChecked(true);
        QTest::mouseClick(c.btSolve, Qt::LeftButton);
        QCOMPARE(c.btStart->text(), evaluation);
        QVERIFY(Fits(c.btStart));
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        QCOMPARE(c.btStart->text(), restart);
        QVERIFY(Fits(c.btStart));
        QVERIFY(Fits(c.edEval));
        QVERIFY(c.edEval->text().contains(QLatin1String("%")));
        Save(QStringLiteral("evaluation-%1.png").arg(language));
        // Restart starts again, as Start does.
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        QCOMPARE(c.btStart->text(), next);
        QCOMPARE(c.edQuestion->text(), Tr("TfTarnello", "Equation %1 / %2").arg(1).arg(2));
    }

    // The widest texts the boxes hold: the last of many equations, a score of many.
    void longTextsFitTheirBoxes_data() { Languages(); }
    // Writes the texts straight into the boxes, as no series would reliably bring up the widest
    // ones. Where the size of 17 is checked too, the text must fit without a smaller font.
    void longTextsFitTheirBoxes() {
        c.edQuestion->setText(Tr("TfTarnello", "Equation %1 / %2").arg(10).arg(10));
        QVERIFY2(Fits(c.edQuestion) && c.edQuestion->font().pixelSize() == 17,
                 qPrintable(c.edQuestion->text()));
        // Each arg fills the lowest place left, and the last % stays because no digit follows it:
        // "Correct answers = 100; Success = 100%".
        c.edEval->setText(
            Tr("TfTarnello", "Correct answers = %1; Success = %2%").arg(100).arg(100));
        QVERIFY2(Fits(c.edEval) && c.edEval->font().pixelSize() == 17,
                 qPrintable(c.edEval->text()));
        // The inner call fills both places at once, then the result goes into the outer text:
        // "False! Correct answer: x = -1234/5678 or x = -8765/4321". The font size is left
        // unchecked for this one.
        c.edEval->setText(
            Tr("TfTarnello", "False! Correct answer: %1")
                .arg(Tr("Solution", "x = %1 or x = %2")
                         .arg(QStringLiteral("-1234/5678"), QStringLiteral("-8765/4321"))));
        QVERIFY2(Fits(c.edEval), qPrintable(c.edEval->text()));
        c.edEval->setText(Tr("TfTarnello", "Enter a number of equations from 1 upwards."));
        QVERIFY2(Fits(c.edEval) && c.edEval->font().pixelSize() == 17,
                 qPrintable(c.edEval->text()));
    }

    // Alt and a letter reaches one item of a menu, or one menu of the bar.
    void menuLettersStayApart_data() { Languages(); }
    void menuLettersStayApart() {
        // The bar is one level and each menu another, submenus included since findChildren goes
        // all the way down. Letters are collected afresh for each level, so a menu and an item
        // inside another may share one. They are compared in lower case, so &Save and &solve would
        // clash.
        QList<QList<QAction*>> levels = {window->menuBar()->actions()};
        for (const QMenu* menu : window->findChildren<QMenu*>()) levels << menu->actions();
        for (const QList<QAction*>& actions : levels) {
            QSet<QChar> letters;
            for (const QAction* action : actions) {
                if (action->isSeparator()) continue;
                const QChar letter = MenuLetter(action->text());
                QVERIFY2(!letter.isNull(), qPrintable(action->text()));
                QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
                letters.insert(letter);
            }
        }
    }

    void dialogsFit_data() { Languages(); }
    void dialogsFit() {
        QFETCH(QString, language);
        c.edQuestions->setText(QStringLiteral("1"));
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        Find<QAction>("mHelpHint")->trigger();
        Find<QAction>("mHelpHint")->trigger();
        Find<QAction>("mHelpHint")->trigger();
        // The hints window must not block: trigger has to return before it can be looked up here,
        // and it stays open while the answer is typed into the main window.
        auto* hints = window->findChild<QDialog*>(QStringLiteral("TfHints"));
        QVERIFY(hints != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(hints));
        Look(hints, QStringLiteral("hints-%1.png").arg(language));
        QTest::keyClicks(c.edAnswer1, QStringLiteral("7"));
        QTest::mouseClick(c.btSolve, Qt::LeftButton);
        for (const char* item : {"mHelpWorked", "mHelpAbout"}) {
            // The watch has to exist before the trigger, because a modal dialog holds trigger
            // until it is closed and the callback can run only in that time. Seen stays false when
            // no dialog came up.
            TModalWatch watch([this, item, language](QDialog* dialog) {
                Look(dialog, QStringLiteral("%1-%2.png").arg(QLatin1String(item), language));
            });
            Find<QAction>(item)->trigger();
            QVERIFY(watch.seen);
        }
        // With its only equation answered, the series goes to its evaluation here, before the
        // review is opened.
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        TModalWatch review([this, language](QDialog* dialog) {
            Look(dialog, QStringLiteral("review-%1.png").arg(language));
        });
        Find<QAction>("mFileReview")->trigger();
        QVERIFY(review.seen);
        // The question on closing during a series, and its buttons.
        c.edQuestions->setText(QStringLiteral("3"));
        QTest::mouseClick(c.btStart, Qt::LeftButton);
        TModalWatch closing([this, language](QDialog* dialog) {
            Look(dialog, QStringLiteral("close-%1.png").arg(language));
            // Rejecting answers the question as Escape would, so that close() returns and the test
            // can end.
            dialog->reject();
        });
        window->close();
        QVERIFY(closing.seen);
    }

    // Each tab of the progress window on a small history, its buttons' captions whole.
    void progressFits_data() { Languages(); }
    void progressFits() {
        QFETCH(QString, language);
        // Declared before the history, so it is destroyed after it and the folder is deleted only
        // when the history is done with it.
        QTemporaryDir folder;
        THistory history(folder.path());
        QVERIFY(history.Open());
        // The figures agree with what follows: four answers are stored at level 3, each of another
        // kind, and one of them is right, which is the 1 given to EndSeries. Keep them in step
        // when adding an answer.
        const auto series = history.BeginSeries(4, 3);
        QVERIFY(series);
        QVERIFY(history.Store(Answer(*series, 3, 1, true)));
        QVERIFY(history.Store(Answer(*series, 3, 3, false, "domain")));
        QVERIFY(history.Store(Answer(*series, 3, 4, false, "sum-rule")));
        QVERIFY(history.Store(Answer(*series, 3, 2, false, "power-rule")));
        QVERIFY(history.EndSeries(*series, 1));
        TfProgress dialog(history.Progress());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tabs = dialog.findChild<QTabWidget*>();
        QVERIFY(tabs != nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            // Look passes over hidden buttons, so each page has to be in front before its captions
            // can be measured.
            tabs->setCurrentIndex(i);
            Look(&dialog, QStringLiteral("progress-%1-%2.png").arg(language).arg(i));
        }
    }

private:
    // The column must keep this name because init fetches it. A language added to
    // TranslatedLanguages gets its row in each test that uses this list.
    static void Languages() {
        QTest::addColumn<QString>("language");
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    template <typename T>
    T* Find(const char* name) const {
        return Child<T>(window.get(), name);
    }

    void Save(const QString& name) const {
        // The macro has to be a string literal, since the next line joins it to "/" while
        // compiling. The result of saving is not checked, so a picture that cannot be written does
        // not fail a test.
        QDir().mkpath(QStringLiteral(TARNELLO_SCREENSHOTS));
        window->grab().save(QStringLiteral(TARNELLO_SCREENSHOTS "/") + name);
    }

    // A dialog's buttons show their whole captions, and the dialog lies on the screen.
    static void Look(QWidget* dialog, const QString& name) {
        // Pending layout and paint events are handled first, so that picture and widths show the
        // final state. The picture comes before the checks, so a dialog that fails them can still
        // be looked at. A failed check leaves only this function: the test counts as failed, but
        // the caller goes on.
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(TARNELLO_SCREENSHOTS));
        dialog->grab().save(QStringLiteral(TARNELLO_SCREENSHOTS "/") + name);
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                QVERIFY2(Fits(button), qPrintable(button->text() + QLatin1Char(' ') +
                                                  QString::number(button->width())));
            }
        }
        // The available geometry leaves out panels and task bars. Sizes are compared, not
        // positions.
        const QRect screen = dialog->screen()->availableGeometry();
        QVERIFY2(dialog->width() <= screen.width() && dialog->height() <= screen.height(),
                 qPrintable(name));
    }

    // Lives from init to cleanup; the pointers in c are valid for just as long.
    std::unique_ptr<TfTarnello> window;
    TWindowControls c;
};

// Creates a full QApplication, which real widgets need, unlike the catalogue test that runs
// without a GUI.
QTEST_MAIN(TLanguages)
#include "tst_languages.moc"
