// One click on Next: the next equation drawn, the boxes cleared, and the window drawn again.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tarnello/engine.hpp"
#include "tftarnello.hpp"

class BenchNext : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window = std::make_unique<TfTarnello>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        btStart = window->findChild<QPushButton*>(QStringLiteral("btStart"));
        edEquation = window->findChild<QLineEdit*>(QStringLiteral("edEquation"));
        QVERIFY(btStart != nullptr && edEquation != nullptr);
        // A series long enough that no iteration reaches the evaluation; the share of
        // equations without a solution stays that of a series of ten.
        window->findChild<QLineEdit*>(QStringLiteral("edQuestions"))
            ->setText(QStringLiteral("1000000000"));
    }

    void cleanup() { window.reset(); }

    void next_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("Elementary") << QStringLiteral("mOptionsLevel1");
        QTest::newRow("Intermediate") << QStringLiteral("mOptionsLevel3");
    }

    void next() {
        QFETCH(QString, level);
        window->findChild<QAction*>(level)->trigger();
        tarnello_u1::SeedRandom(2024);
        Click();
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QBENCHMARK { Click(); }
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QVERIFY(!edEquation->text().isEmpty());
    }

private:
    // The click, and the repaint it asks for, which the event loop would do next.
    void Click() {
        QTest::mouseClick(btStart, Qt::LeftButton, {}, btStart->rect().center());
        QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<TfTarnello> window;
    QPushButton* btStart = nullptr;
    QLineEdit* edEquation = nullptr;
};

int main(int argc, char* argv[]) {
    // Measured as the window's tests run it, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's history and options go to a folder of the run's own, not the learner's.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication application(argc, argv);
    BenchNext bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "next_bench.moc"
