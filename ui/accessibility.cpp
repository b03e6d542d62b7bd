#include "accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "tarnello/spoken.hpp"
#include "tlanguage.hpp"

namespace {

constexpr const char* SpokenProperty = "tarnelloSpokenInWords";
constexpr const char* ItemsProperty = "tarnelloSpokenItems";
constexpr const char* LinesProperty = "tarnelloItemLines";
constexpr const char* CurrentProperty = "tarnelloCurrentItem";

QStringList Items(const QLabel* label) { return label->property(ItemsProperty).toStringList(); }

int Current(const QLabel* label) { return label->property(CurrentProperty).toInt(); }

// The item the label's keyboard is on, heard as a reader's focus.
void SendItemFocus(QLabel* label) {
    if (Items(label).isEmpty()) return;
    QAccessibleEvent event(label, QAccessible::Focus);
    event.setChild(Current(label));
    QAccessible::updateAccessibility(&event);
}

// One entry of a label read item by item: it has no object of its own, and asks the label for
// everything it says.
class TItemAccessible : public QAccessibleInterface {
public:
    TItemAccessible(QLabel* owner, int at) : label(owner), index(at) {}

    [[nodiscard]] bool isValid() const override {
        return !label.isNull() && index < Items(label).size();
    }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return label.isNull() ? nullptr : label->window()->windowHandle();
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return label.isNull() ? nullptr : QAccessible::queryAccessibleInterface(label.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return Items(label).at(index);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The label's lines the entry takes, from its first to the next entry's.
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QList<int> lines = label->property(LinesProperty).value<QList<int>>();
        const QRect inside = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int spacing = label->fontMetrics().lineSpacing();
        const int first = index < lines.size() ? lines[index] : 0;
        const int next = index + 1 < lines.size() ? lines[index + 1] : first + 1;
        const QRect local(inside.left(), inside.top() + first * spacing, inside.width(),
                          (next - first) * spacing);
        return QRect(label->mapToGlobal(local.topLeft()), local.size());
    }

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        state.invisible = !label->isVisible();
        const bool current = label->hasFocus() && Current(label) == index;
        state.focused = current;
        state.selected = current;
        return state;
    }

private:
    QPointer<QLabel> label;
    int index;
};

// A label read item by item: a list of its entries.
class TItemsAccessible : public QAccessibleWidget {
public:
    explicit TItemsAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::List) {}
    TItemsAccessible(const TItemsAccessible&) = delete;
    TItemsAccessible& operator=(const TItemsAccessible&) = delete;

    // By identity: the cache may already have dropped an item on its way down.
    ~TItemsAccessible() override {
        for (const QAccessible::Id id : made) QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override {
        return static_cast<int>(Items(Label()).size());
    }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        while (made.size() <= static_cast<std::size_t>(index)) {
            made.push_back(QAccessible::registerAccessibleInterface(
                new TItemAccessible(Label(), static_cast<int>(made.size()))));
        }
        return QAccessible::accessibleInterface(made[static_cast<std::size_t>(index)]);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* item) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i) == item) return i;
        }
        return -1;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return Label()->hasFocus() ? child(Current(Label())) : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }

private:
    [[nodiscard]] QLabel* Label() const { return static_cast<QLabel*>(widget()); }

    mutable std::vector<QAccessible::Id> made;
};

// Up and Down go from item to item; taking the keyboard says the item it is on.
class TItemKeys : public QObject {
public:
    explicit TItemKeys(QLabel* owner) : QObject(owner), label(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the label's own focus event, which names the list.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (label->hasFocus()) SendItemFocus(label);
                },
                Qt::QueuedConnection);
        }
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        if (step == 0 || modifiers != Qt::NoModifier) return false;
        const int count = static_cast<int>(Items(label).size());
        const int to = std::clamp(Current(label) + step, 0, std::max(count - 1, 0));
        if (to != Current(label)) SpeakItem(label, to);
        return true;
    }

private:
    QLabel* label;
};

// A caption as the button shows it: "&&" is an ampersand, a lone "&" marks the mnemonic and is
// not shown. A loop and not a pattern, since a first pattern costs the start its compiler.
QString ShownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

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
        // The caption as it is shown, without the blank the form puts in front of it.
        return ShownCaption(Button()->text()).trimmed();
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
    if (className == QLatin1String("QLabel") && object->property(ItemsProperty).isValid()) {
        return new TItemsAccessible(static_cast<QLabel*>(object));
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

void SpeakItemByItem(QLabel* label, const QStringList& items, const QList<int>& firstLines,
                     const QString& name) {
    const bool first = !label->property(ItemsProperty).isValid();
    QStringList spoken;
    for (const QString& item : items) spoken << SpokenText(item);
    label->setProperty(ItemsProperty, spoken);
    label->setProperty(LinesProperty, QVariant::fromValue(firstLines));
    label->setProperty(
        CurrentProperty,
        std::clamp(Current(label), 0, std::max(0, static_cast<int>(items.size()) - 1)));
    label->setAccessibleName(name);
    if (!first) return;
    // The interface made before (naming the label makes one) is dropped for the factory's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made != nullptr && made->role() != QAccessible::List) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    label->installEventFilter(new TItemKeys(label));
}

void SpeakItem(QLabel* label, int item) {
    label->setProperty(CurrentProperty, item);
    if (label->hasFocus()) SendItemFocus(label);
}
