#include "accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>

#include "tarnello/spoken.hpp"
#include "tlanguage.hpp"

namespace {

constexpr const char* SpokenProperty = "tarnelloSpokenInWords";

// A radio button as a screen reader should know it, whether Qt keeps its group exclusive or the
// window does.
class TChoiceAccessible : public QAccessibleWidget {
public:
    explicit TChoiceAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(kind);
        }
        // The caption without its mnemonic mark and the blank the form puts in front of it.
        QString caption = Button()->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return caption.trimmed();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    [[nodiscard]] QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

// A read-only box whose text is mathematics: a line of static text named after its text in
// words. It has no text interface, so that a reader says the name and not the notation. What
// the window adds as the box's description (the diagnosis beside a verdict) is said with it:
// a reader says no description of static text.
class TSpokenBox : public QAccessibleWidget {
public:
    explicit TSpokenBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const QString shown = static_cast<QLineEdit*>(widget())->text();
        if (shown.isEmpty() || (kind != QAccessible::Name && kind != QAccessible::Description)) {
            return QAccessibleWidget::text(kind);
        }
        if (kind == QAccessible::Description) return {};
        const QString more = widget()->accessibleDescription();
        QString spoken = SpokenText(shown);
        if (more.isEmpty()) return spoken;
        // A sentence apart, for the pause between them.
        const bool ended = spoken.endsWith(QLatin1Char('.')) || spoken.endsWith(QLatin1Char('!'));
        return spoken + QLatin1String(ended ? " " : ". ") + more;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        return new TChoiceAccessible(static_cast<QRadioButton*>(object));
    }
    if (className == QLatin1String("QLineEdit") && object->property(SpokenProperty).toBool()) {
        return new TSpokenBox(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

void SpeakInWords(QLineEdit* box) {
    box->setProperty(SpokenProperty, true);
    // Setting up the form may already have asked for the box's interface (every change of an
    // accessible name does): that one is dropped, and the next is made by the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made != nullptr && made->role() != QAccessible::StaticText) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // A reader says a new name of what has the focus: a verdict replaced by the score is heard.
    // An emptied box says nothing.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text.isEmpty()) return;
        QAccessibleEvent event(box, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

QString SpokenText(const QString& shown) {
    return Translated(tarnello_u1::Spoken(shown.toStdString()));
}

void NameSpoken(QLabel* label, const QStringList& lines, const QString& empty) {
    QStringList spoken;
    for (const QString& line : lines) spoken << SpokenText(line);
    label->setAccessibleName(spoken.isEmpty() ? empty : spoken.join(QLatin1Char('\n')));
}
