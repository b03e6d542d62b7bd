#include "tftarnello.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>

#include "accessibility.hpp"
#include "brokentext.hpp"
#include "colours.hpp"
#include "formfonts.hpp"
#include "keys.hpp"
#include "readable.hpp"
#include "seriescaption.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/random.hpp"
#include "tarnello/version.hpp"
#include "terrordialog.hpp"
#include "tfhints.hpp"
#include "tfreview.hpp"
#include "tfworked.hpp"
#include "tlanguage.hpp"
#include "toptions.hpp"
#include "ui_tftarnello.h"

TfTarnello* fTarnello = nullptr;

namespace {

using namespace tarnello_u1;

// Whether text typed into the count box may go in: the digits 0 to 9 and the control keys
// (Backspace, Delete) only; other scripts' digits, invisible characters and symbols stay out.
// Pasted text goes in as it is and is judged by Start, which is why this is not a validator
// (a validator would refuse the paste).
bool TypableInCount(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if ((c < U'0' || c > U'9') && QChar::category(c) != QChar::Other_Control) return false;
    }
    return true;
}

class TDigitsFromKeyboard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shortcuts such as Ctrl+V carry a letter but insert none.
            if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
            if (!TypableInCount(key->text())) return true;
        } else if (event->type() == QEvent::InputMethod) {
            // Composed input (dead keys, an input method) arrives apart from the key presses.
            const auto* input = static_cast<QInputMethodEvent*>(event);
            if (!TypableInCount(input->commitString())) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Three lines of the diagnosis at 14 pixels with their spacing; the scripts that drive the real
// window under Xvfb know the window's height from it. Each line fewer takes one spacing off.
constexpr int StatusBarHeight = 60;
constexpr int StatusBarLines = 3;

// Hovering a menu item sends the window status tips, empty ones for our items, and each would
// replace the diagnosis in the status bar; none of our items has a tip to show.
class TKeepStatusMessage : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

// Read-only boxes take the colour of the window face, so they read as part of the window. It is
// a role of the current palette, not a fixed colour, hence set here and not in the form.
QPalette FormPalette() {
    QPalette palette;
    palette.setBrush(QPalette::Base, palette.window());
    return palette;
}

// The verdict colours are kept as they are and put on black, where each reads at 4.5:1 or
// better whatever the palette: pure red does so only on a near-black.
void SetTextColour(QLineEdit* box, const QColor& colour) {
    QPalette palette = FormPalette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::Base, clBlack);
    box->setPalette(palette);
}

void SetDefaultTextColour(QLineEdit* box) { box->setPalette(FormPalette()); }

bool HasTextColour(const QLineEdit* box) {
    return box->palette().isBrushSet(QPalette::Active, QPalette::Text);
}

// The width a line edit gives its text: its contents less the text margins, the two pixels it
// keeps on either side and one for the cursor.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

// A text wider than its box would scroll its start out of sight. Such a text is drawn narrower,
// then smaller, until it fits; any other keeps the window's font.
void FitText(QLineEdit* box, const QFont& standard) {
    QFont font = standard;
    const int room = TextRoom(box);
    while (QFontMetrics(font).horizontalAdvance(box->text()) > room) {
        if (font.stretch() > 80) {
            font.setStretch(font.stretch() - 2);
        } else if (font.pixelSize() > 12) {
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            break;
        }
    }
    box->setFont(font);
    box->setCursorPosition(0);
}

// Runs an action once, the first time the watched window is exposed.
class TOnFirstExpose : public QObject {
public:
    TOnFirstExpose(QObject* parent, std::function<void()> run)
        : QObject(parent), action(std::move(run)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && action) {
            std::exchange(action, nullptr)();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

// The arrows move between the three choices as they do in a group that Qt keeps itself (there
// the three would be a single Tab stop).
class TChoiceKeys : public QObject {
public:
    TChoiceKeys(QObject* parent, std::array<QRadioButton*, 3> buttons)
        : QObject(parent), choices(buttons) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto* at = std::find(choices.begin(), choices.end(), watched);
        if (at == choices.end()) return false;
        int step = 0;
        if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
        if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
        if (step == 0) return false;
        const auto index = static_cast<std::size_t>(at - choices.begin());
        QRadioButton* next =
            choices[(index + choices.size() + static_cast<std::size_t>(step)) % choices.size()];
        next->setFocus(Qt::TabFocusReason);
        if ((*at)->isChecked()) next->setChecked(true);
        return true;
    }

private:
    std::array<QRadioButton*, 3> choices;
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The diagnosis as the worked solution heads its steps with it: the sentence that sends the
// learner to the worked solution, alone or inside another, ends before it does so.
TMessage InsideWorked(TMessage message) {
    constexpr std::string_view pointing =
        "x = %1 is not a solution, and none of the usual slips leads to it; the worked solution "
        "shows each step.";
    if (message.context == "Diagnosis" && message.text == pointing) {
        message.text = TARNELLO_TR("Diagnosis",
                                   "x = %1 is not a solution, and none of the usual slips leads "
                                   "to it.");
    }
    for (TMessage& part : message.args) part = InsideWorked(std::move(part));
    return message;
}

// The accessible name the form gives the one answer box.
QString AnswerName() { return QCoreApplication::translate("TFTARNELLO", "Solution"); }

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The count of a series; text that is no integer is refused in the learner's language.
std::int32_t Count(const QString& text) {
    try {
        return CountFromText(text.toStdString());
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(
            TfTarnello::tr("\"%1\" is an invalid integer").arg(text).toStdString());
    }
}

}  // namespace

TfTarnello::TfTarnello(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFTARNELLO>()) {
    InstallAccessibility();
    ui->setupUi(this);
    SpeakInWords(ui->edEquation);
    SpeakInWords(ui->edEval);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The bar draws its message on one line and cuts a long one off; this label shows the same
    // message on up to three lines instead, over the whole width of the bar, broken between
    // expressions, and the whole of it as its tip. The worked solution, which F1 or a click on
    // the bar opens, and the review hold it whole whatever its length.
    laDiagnosis = new QLabel(ui->sbStatus);
    laDiagnosis->setObjectName(QStringLiteral("laDiagnosis"));
    laDiagnosis->setAccessibleName(tr("Diagnosis"));
    laDiagnosis->setTextFormat(Qt::PlainText);
    laDiagnosis->setIndent(6);
    laDiagnosis->setAutoFillBackground(true);
    laDiagnosis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->sbStatus->addPermanentWidget(laDiagnosis, 1);
    ui->sbStatus->setFixedHeight(StatusBarHeight);
    connect(ui->sbStatus, &QStatusBar::messageChanged, this, &TfTarnello::ShowDiagnosis);
    installEventFilter(new TKeepStatusMessage(this));

    DrawInFormFonts(*ui);
    const QFont standard = ui->centralWidget->font();
    for (QLineEdit* box : {ui->edQuestion, ui->edEquation, ui->edEval}) {
        box->setPalette(FormPalette());
        connect(box, &QLineEdit::textChanged, this, [box, standard] { FitText(box, standard); });
    }
    ui->edQuestions->installEventFilter(new TDigitsFromKeyboard(ui->edQuestions));

    // Each choice is a Tab stop of its own, which Qt grants only to buttons outside a group it
    // keeps exclusive itself; the three are kept exclusive here instead.
    const std::array<QRadioButton*, 3> choices = {ui->rbSolOne, ui->rbSolTwo, ui->edSolNone};
    auto* keys = new TChoiceKeys(this, choices);
    for (QRadioButton* button : choices) {
        button->installEventFilter(keys);
        connect(button, &QRadioButton::toggled, this, [choices, button](bool checked) {
            if (!checked) return;
            for (QRadioButton* other : choices) {
                if (other != button) other->setChecked(false);
            }
        });
        // A click on the chosen one keeps it chosen, as in a group.
        connect(button, &QRadioButton::clicked, this, [button](bool checked) {
            if (!checked) button->setChecked(true);
        });
    }
    ShowAskedForm();

    Connect(ui->mFileExit, &QAction::triggered, &TfTarnello::mFileExitClick);
    Connect(ui->mOptionsLevel1, &QAction::triggered, &TfTarnello::mOptionsLevel1Click);
    Connect(ui->mOptionsLevel2, &QAction::triggered, &TfTarnello::mOptionsLevel2Click);
    Connect(ui->mOptionsLevel3, &QAction::triggered, &TfTarnello::mOptionsLevel3Click);
    Connect(ui->mOptionsResultFraction, &QAction::triggered,
            &TfTarnello::mOptionsResultFractionClick);
    Connect(ui->mOptionsResultDecimal, &QAction::triggered,
            &TfTarnello::mOptionsResultDecimalClick);
    Connect(ui->mHelpAbout, &QAction::triggered, &TfTarnello::mHelpAboutClick);
    Connect(ui->mFileReview, &QAction::triggered, &TfTarnello::mFileReviewClick);
    Connect(ui->mHelpWorked, &QAction::triggered, &TfTarnello::mHelpWorkedClick);
    Connect(ui->mFileProgress, &QAction::triggered, &TfTarnello::mFileProgressClick);
    Connect(ui->mFileExport, &QAction::triggered, &TfTarnello::mFileExportClick);
    Connect(ui->mFileClear, &QAction::triggered, &TfTarnello::mFileClearClick);
    Connect(ui->mHelpHint, &QAction::triggered, &TfTarnello::mHelpHintClick);
    Connect(ui->btStart, &QPushButton::clicked, &TfTarnello::btStartClick);
    Connect(ui->btSolve, &QPushButton::clicked, &TfTarnello::btSolveClick);
    Connect(ui->edAnswer1, &QLineEdit::textChanged, &TfTarnello::edAnswer1Change);
    Connect(ui->edAnswer21, &QLineEdit::textChanged, &TfTarnello::edAnswer21Change);
    Connect(ui->edAnswer22, &QLineEdit::textChanged, &TfTarnello::edAnswer22Change);
    auto* returns = new TReturnKeys(this, [this](QObject* sender) {
        TErrorDialog::Guard([this, sender] { edAnswerReturn(sender); });
    });
    returns->Watch({ui->btStart, ui->btSolve, ui->rbSolOne, ui->edAnswer1, ui->rbSolTwo,
                    ui->edAnswer21, ui->edAnswer22, ui->edSolNone, ui->edQuestion, ui->edEquation,
                    ui->edEval});
    TriggerOnClick(laDiagnosis, ui->mHelpWorked);
    Connect(ui->edQuestions, &QLineEdit::returnPressed, &TfTarnello::edQuestionsReturn);

    SetResultFormat(this);
    RememberOptions(ui->mOptionsKeepHistory, ui->mOptionsWeakSpots);
    ReadablePlaceholders();
    KeepDialogsOnScreen();
    ui->btStart->setFocus();

    // The client area keeps the form's size and the window is that and its bars, fixed: nothing
    // on it follows a resize, and a maximised window would only show an empty face.
    ui->centralWidget->setFixedSize(565, 398);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    // The frame a window manager puts around the window is known only once the window is first
    // exposed; the window is then moved again if the frame would stick out.
    winId();
    Place({238, 156});
    windowHandle()->installEventFilter(new TOnFirstExpose(this, [this] { Place(pos()); }));
    FormCreate(this);
    // The history opens once the window is on the screen; a verdict asked for before then
    // opens it itself.
    windowHandle()->installEventFilter(new TOnFirstExpose(this, [this] { OpenHistory(); }));
}

TfTarnello::~TfTarnello() {
    SetResultFormat(nullptr);
    if (fTarnello == this) fTarnello = nullptr;
}

bool TfTarnello::Decimal() const { return ui->mOptionsResultDecimal->isChecked(); }

std::string TfTarnello::DecimalSeparator() const {
    return QLocale::system().decimalPoint().toStdString();
}

template <typename TSender, typename TSignal>
void TfTarnello::Connect(TSender* sender, TSignal signal, THandler handler) {
    connect(sender, signal, this,
            [this, sender, handler] { TErrorDialog::Guard([&] { (this->*handler)(sender); }); });
}

void TfTarnello::FormCreate(QObject*) {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    SeedRandom(static_cast<std::uint32_t>(ticks.count()));
}

void TfTarnello::mFileExitClick(QObject*) { close(); }

// A little smaller than the captions, so that three lines fit the bar. It is given the label with
// its first message: an empty bar needs no font of its own.

QFont DiagnosisFont(QFont font) {
    font.setPixelSize(14);
    return font;
}

int DiagnosisLines(int room, int lineSpacing) {
    const int missing = std::max(0, StatusBarHeight - room);
    return std::max(1, StatusBarLines - (missing + lineSpacing - 1) / lineSpacing);
}

// On a screen too low for the whole window the status bar gives up lines of the diagnosis, the
// one part of the window that can do without some, before the window's bottom is cut off.
void TfTarnello::Place(QPoint place) {
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int room = area.height() - (frameGeometry().height() - ui->sbStatus->height());
    // Where the whole bar fits, its font is not measured: an empty bar builds none.
    const int spacing =
        room >= StatusBarHeight ? 0 : QFontMetrics(DiagnosisFont(font())).lineSpacing();
    const int lines = spacing == 0 ? StatusBarLines : DiagnosisLines(room, spacing);
    if (lines != iDiagnosisLines) {
        iDiagnosisLines = lines;
        ui->sbStatus->setFixedHeight(StatusBarHeight - (StatusBarLines - lines) * spacing);
        // The window's fixed size follows the bar now, not once the layout request arrives.
        layout()->invalidate();
        layout()->activate();
        ShowDiagnosis(ui->sbStatus->currentMessage());
    }
    const QPoint inside = PlaceInside(place, frameGeometry().size(), area);
    if (inside != pos()) move(inside);
}

// The message broken between expressions into the lines the bar has; what does not fit ends in
// an ellipsis on the last of them.
void TfTarnello::ShowDiagnosis(const QString& diagnosis) {
    const QString message = diagnosis.isEmpty() ? PracticeNote() : diagnosis;
    if (!message.isEmpty()) laDiagnosis->setFont(DiagnosisFont(laDiagnosis->font()));
    const QFontMetrics metrics = laDiagnosis->fontMetrics();
    const int width = ui->sbStatus->width() - 2 * laDiagnosis->indent() - 8;
    QStringList lines = BrokenText(message.toStdString(), metrics, width);
    if (lines.size() > iDiagnosisLines) {
        // The first sentence says what went wrong: whole where it fits, what follows after it.
        const qsizetype end = message.indexOf(QLatin1String(". "));
        QStringList shown = end < 0
                                ? QStringList()
                                : BrokenText(message.left(end + 1).toStdString(), metrics, width);
        QStringList after;
        if (shown.isEmpty() || shown.size() > iDiagnosisLines) {
            shown.clear();
            after = lines;
        } else {
            after = BrokenText(message.mid(end + 2).toStdString(), metrics, width);
        }
        while (shown.size() < iDiagnosisLines - 1 && after.size() > 1) shown << after.takeFirst();
        if (shown.size() < iDiagnosisLines)
            shown << metrics.elidedText(after.join(QLatin1Char(' ')), Qt::ElideRight, width);
        lines = shown;
    }
    laDiagnosis->setText(lines.join(QLatin1Char('\n')));
    laDiagnosis->setToolTip(message);
    NameSpoken(laDiagnosis, message.isEmpty() ? QStringList() : QStringList{message},
               tr("Diagnosis"));
}

// Closing drops a series under way, so the learner is asked first, Cancel being the default;
// before the first series and once the score is out it closes at once.
void TfTarnello::closeEvent(QCloseEvent* event) {
    const QString caption = ui->btStart->text();
    const bool running = caption == Caption(NextCaption) || caption == Caption(EvaluationCaption);
    if (running && !CloseSeriesAsked()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TfTarnello::CloseSeriesAsked() {
    // Answers already in the history stay there: only the rest of the series and its score go.
    QMessageBox question(QMessageBox::Question, tr("Close Ovasto"),
                         history.Stored()
                             ? tr("A series is in progress; its answers so far are kept in the "
                                  "history. Close the window and leave the series without a score?")
                             : tr("A series is in progress. Close the window and lose it?"),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("mbCloseSeries"));
    const QPushButton* closing = question.addButton(tr("&Close"), QMessageBox::DestructiveRole);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel);
    question.exec();
    return question.clickedButton() == closing;
}

// A palette that changes while the program runs (a dark mode, say) reaches the boxes that copy
// the window's face, and the verdict keeps its colour on black.
void TfTarnello::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    ReadablePlaceholders();
    for (QLineEdit* box : {ui->edQuestion, ui->edEquation, ui->edEval}) {
        if (HasTextColour(box)) {
            SetTextColour(box, box->palette().color(QPalette::Text));
        } else {
            SetDefaultTextColour(box);
        }
    }
}

void TfTarnello::mOptionsLevel1Click(QObject*) { MarkLevel(ui->mOptionsLevel1); }

void TfTarnello::mOptionsLevel2Click(QObject*) { MarkLevel(ui->mOptionsLevel2); }

void TfTarnello::mOptionsLevel3Click(QObject*) { MarkLevel(ui->mOptionsLevel3); }

// A checkable action has already toggled its own mark; the whole group is set again here.
void TfTarnello::MarkLevel(const QAction* chosen) {
    for (QAction* item : {ui->mOptionsLevel1, ui->mOptionsLevel2, ui->mOptionsLevel3}) {
        item->setChecked(item == chosen);
    }
}

void TfTarnello::mOptionsResultFractionClick(QObject*) {
    ui->mOptionsResultFraction->setChecked(true);
    ui->mOptionsResultDecimal->setChecked(false);
    ui->laResult->setText(
        QCoreApplication::translate("TFTARNELLO", "Results as reduced fractions!"));
    ui->laResult->adjustSize();
    ShowAskedForm();
}

void TfTarnello::mOptionsResultDecimalClick(QObject*) {
    ui->mOptionsResultFraction->setChecked(false);
    ui->mOptionsResultDecimal->setChecked(true);
    ui->laResult->setText(tr("Results as numbers rounded to 3 decimals!"));
    ui->laResult->adjustSize();
    ShowAskedForm();
}

// The form shown in an empty answer box reads at 4.5:1 or better on the box, whatever the
// palette: the toolkit's half-transparent grey reads at 4:1 on white.
void TfTarnello::ReadablePlaceholders() {
    const QPalette window = palette();
    const QColor ink = Readable(window.color(QPalette::PlaceholderText),
                                window.color(QPalette::Text), window.color(QPalette::Base));
    for (QLineEdit* box : {ui->edAnswer1, ui->edAnswer21, ui->edAnswer22}) {
        QPalette shown = box->palette();
        shown.setColor(QPalette::PlaceholderText, ink);
        box->setPalette(shown);
    }
}

// The empty answer boxes show the form that is asked for, with the separator that counts.
void TfTarnello::ShowAskedForm() {
    const QString form =
        Decimal() ? QStringLiteral("0") + Text(DecimalSeparator()) + "25" : QStringLiteral("3/4");
    for (QLineEdit* box : {ui->edAnswer1, ui->edAnswer21, ui->edAnswer22}) {
        box->setPlaceholderText(form);
    }
}

void TfTarnello::mHelpAboutClick(QObject*) {
    QMessageBox::information(this, tr("About \"Tarnello\""),
                             tr("Ovasto: Logarithm equations.\n\nVersion %1\n\n%2")
                                 .arg(QStringLiteral(TARNELLO_VERSION), HistoryNote()));
}

void TfTarnello::btStartClick(QObject*) {
    const QString caption = ui->btStart->text();
    if (caption == Caption(NextCaption) && ui->btSolve->isEnabled()) {
        history.PassedOver(series.Entries().empty() ? 0 : series.Entries().back().hints,
                           KeepHistory());
    }
    if (caption == Caption(StartCaption) || caption == Caption(RestartCaption)) {
        const std::int32_t count = Count(ui->edQuestions->text());
        iQuestions = count;
        if (count < 1) {
            // Without a count there is no series to run and no rate to divide out: say so.
            SetDefaultTextColour(ui->edEval);
            ui->edEval->setText(tr("Enter a number of equations from 1 upwards."));
            return;
        }
        iLevel = ui->mOptionsLevel1->isChecked() ? 1 : ui->mOptionsLevel2->isChecked() ? 2 : 3;
        iQuestion = 0;
        iCorrect = 0;
        ui->btStart->setText(Caption(NextCaption));
        ui->btStart->setAccessibleDescription({});
        series.Begin();
        ui->mFileReview->setEnabled(false);
        BeginHistory();
    }
    ui->mHelpWorked->setEnabled(false);
    ui->mHelpHint->setEnabled(false);
    ui->sbStatus->clearMessage();
    if (fHints != nullptr) fHints->hide();
    // A screen reader says the focus only when it moves, and takes the text events of a box
    // that has the focus by then for a move it need not say: on a new equation the focus comes
    // to the answer box before the boxes are cleared.
    if (iQuestion < iQuestions) ui->edAnswer1->setFocus();

    // Clearing a box reaches its change handler, which selects a radio button: deselect after.
    ui->edAnswer1->clear();
    ui->edAnswer21->clear();
    ui->edAnswer22->clear();
    ui->edEval->clear();
    ui->edEval->setAccessibleDescription({});
    SetDefaultTextColour(ui->edEval);
    ui->rbSolOne->setChecked(false);
    ui->rbSolTwo->setChecked(false);
    ui->edSolNone->setChecked(false);

    ++iQuestion;
    if (iQuestion <= iQuestions) {
        ui->edQuestion->setText(tr("Equation %1 / %2").arg(iQuestion).arg(iQuestions));
        TDrawnEquation drawn = Draw();
        eqShown = drawn.equation;
        sEquation = std::move(drawn.Equation);
        sSolution = std::move(drawn.Solution);
        sWritten = sSolution;
        series.Shown(sEquation, sSolution);
        history.Shown(eqShown.kind, sEquation, sSolution, Decimal(), DecimalSeparator());
        ui->edEquation->setText(Text(sEquation));
        ui->btSolve->setEnabled(true);
        ui->mHelpHint->setEnabled(true);
        // A screen reader says the equation as the focus arrives in the answer box.
        ui->edAnswer1->setAccessibleName(tr("Equation %1 of %2: %3. %4")
                                             .arg(iQuestion)
                                             .arg(iQuestions)
                                             .arg(SpokenText(Text(sEquation)), AnswerName()));
        ui->edAnswer1->setFocus();
    } else {
        ShowEvaluation();
    }
    TellHistory();
}

void TfTarnello::ShowEvaluation() {
    const auto rate =
        static_cast<std::int32_t>(static_cast<std::int64_t>(iCorrect) * 100 / iQuestions);
    SetTextColour(ui->edEval, rate >= 60 ? clLime : rate >= 50 ? clYellow : clRed);
    ui->edEval->setText(tr("Correct answers = %1; Success = %2%").arg(iCorrect).arg(rate));
    ui->edQuestion->setText(QCoreApplication::translate("TFTARNELLO", "Equation 0 / 0"));
    ui->edEquation->clear();
    ui->edAnswer1->setAccessibleName(AnswerName());
    ui->btStart->setText(Caption(RestartCaption));
    // An equation passed over with Next is not scored once the score is out.
    ui->btSolve->setEnabled(false);
    ui->mHelpHint->setEnabled(false);
    ui->mFileReview->setEnabled(true);
    history.End(iCorrect, KeepHistory());
    // The score is heard as the focus comes to it. Where Return on the verdict brought it, the
    // focus is there already and would not move: it goes to Restart, which says the score.
    if (ui->edEval->hasFocus()) {
        ui->btStart->setAccessibleDescription(SpokenText(ui->edEval->text()));
        ui->btStart->setFocus();
    } else {
        ui->edEval->setFocus();
    }
}

void TfTarnello::btSolveClick(QObject*) {
    const TChoice choice = ui->rbSolOne->isChecked()    ? TChoice::One
                           : ui->rbSolTwo->isChecked()  ? TChoice::Two
                           : ui->edSolNone->isChecked() ? TChoice::NoSolution
                                                        : TChoice::Nothing;
    taAnswer = choice == TChoice::Two
                   ? ReadAnswer(choice, Text(ui->edAnswer21), Text(ui->edAnswer22))
                   : ReadAnswer(choice, Text(ui->edAnswer1));
    sAnswer = taAnswer.answer;
    sSolution2 = SwappedSolution(sSolution);

    const bool correct = AnswerIsCorrect(sAnswer, sSolution);
    const TDiagnosis diagnosis = Diagnose(taAnswer, eqShown, sWritten);
    series.Answered(taAnswer.typed, correct, Translated(diagnosis.message).toStdString());
    // Stored before the verdict shows, so that what the learner has seen judged is kept.
    history.Answered(taAnswer.typed, correct,
                     correct
                         ? std::nullopt
                         : std::optional<QString>(QString::fromUtf8(MistakeName(diagnosis.kind))),
                     series.Entries().back().hints, KeepHistory());
    if (!diagnosis.message.empty()) ui->sbStatus->showMessage(Translated(diagnosis.message));
    // Said after the verdict, as the focus comes to it below.
    ui->edEval->setAccessibleDescription(SpokenText(Translated(diagnosis.message)));
    if (correct) {
        SetTextColour(ui->edEval, clLime);
        ui->edEval->setText(tr("Your answer is correct!"));
        ++iCorrect;
    } else {
        SetTextColour(ui->edEval, clRed);
        const QString shown = Translated(SolutionDisplayMessage(sSolution));
        sSolution = SolutionDisplay(sSolution);
        ui->edEval->setText(tr("False! Correct answer: %1").arg(shown));
    }

    // The verdict takes the keyboard from the Solve just disabled, so that a screen reader says
    // it; Return there moves on.
    ui->edEval->setFocus();
    ui->btSolve->setEnabled(false);
    ui->mHelpHint->setEnabled(false);
    if (iQuestion == iQuestions) ui->btStart->setText(Caption(EvaluationCaption));
    ui->mHelpWorked->setEnabled(true);
    TellHistory();
}

void TfTarnello::mFileReviewClick(QObject*) {
    TfReview dialog(series.Entries(), series.Practice(), this);
    dialog.exec();
}

void TfTarnello::mHelpWorkedClick(QObject*) {
    const TDiagnosis diagnosis = Diagnose(taAnswer, eqShown, sWritten);
    std::vector<std::string> steps;
    for (const TMessage& step : WorkedSteps(eqShown, sWritten)) {
        steps.push_back(Translated(step).toStdString());
    }
    TfWorked dialog(Translated(InsideWorked(diagnosis.message)).toStdString(), steps,
                    Translated(diagnosis.note).toStdString(), this);
    dialog.exec();
}

// Each press adds the next hint; once all are out it only brings the panel back.
void TfTarnello::mHelpHintClick(QObject*) {
    const std::array<TMessage, 3> hints = HintMessages(eqShown);
    const int taken = series.Hinted(static_cast<int>(hints.size()));
    std::vector<std::string> shown;
    shown.reserve(static_cast<std::size_t>(taken));
    for (int i = 0; i < taken; ++i) {
        shown.push_back(Translated(hints[static_cast<std::size_t>(i)]).toStdString());
    }
    TKeepClear keep;
    for (const QWidget* part : std::initializer_list<const QWidget*>{
             ui->rbSolOne, ui->rbSolTwo, ui->edSolNone, ui->edAnswer1, ui->edAnswer21,
             ui->edAnswer22, ui->edEval, ui->btStart, ui->btSolve, ui->sbStatus}) {
        keep.always |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    keep.rather = QRect(ui->edEquation->mapToGlobal(QPoint(0, 0)), ui->edEquation->size());
    Hints()->ShowHints(shown, keep);
}

// The panel is built the first time a hint is taken: many series take none.
TfHints* TfTarnello::Hints() {
    if (fHints == nullptr) {
        fHints = new TfHints(this);
        CloseOnEscape(this, fHints);
    }
    return fHints;
}

void TfTarnello::edAnswer1Change(QObject*) { ui->rbSolOne->setChecked(true); }

void TfTarnello::edAnswer21Change(QObject*) { ui->rbSolTwo->setChecked(true); }

void TfTarnello::edAnswer22Change(QObject*) { ui->rbSolTwo->setChecked(true); }

// Return anywhere in the answer area answers, then moves on to the next equation and the score.
// In a box it answers only once a choice is made, so a second Return on a fresh equation does
// nothing; on a choice or on Solve it presses Solve. Return never starts a series over a score on
// the screen: that takes a click on Restart, Space on it, or Return in the count box.
void TfTarnello::edAnswerReturn(QObject* sender) {
    const QString caption = ui->btStart->text();
    if (sender == ui->btStart) {
        if (caption != Caption(RestartCaption)) ui->btStart->click();
        return;
    }
    if (ui->btSolve->isEnabled()) {
        const bool choice =
            sender == ui->rbSolOne || sender == ui->rbSolTwo || sender == ui->edSolNone;
        if (sender == ui->btSolve || choice || ui->rbSolOne->isChecked() ||
            ui->rbSolTwo->isChecked() || ui->edSolNone->isChecked()) {
            ui->btSolve->click();
        }
        return;
    }
    if (caption == Caption(NextCaption) || caption == Caption(EvaluationCaption)) {
        ui->btStart->click();
    }
}

void TfTarnello::edQuestionsReturn(QObject*) {
    const QString caption = ui->btStart->text();
    if (caption == Caption(StartCaption) || caption == Caption(RestartCaption)) {
        ui->btStart->click();
    }
}
