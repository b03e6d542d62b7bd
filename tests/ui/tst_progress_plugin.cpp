// The progress window is a plugin of its own: the real window starts without Qt Charts mapped,
// maps it when File, Progress is first opened, and says clearly when the plugin is missing.

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "tftarnello.hpp"
#include "window_controls.hpp"

namespace {

// Whether a library whose file name contains part is mapped into this process.
bool Mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(part);
}

}  // namespace

class TstProgressPlugin : public QObject {
    Q_OBJECT

private slots:
    void init() {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        window = std::make_unique<TfTarnello>();
        fTarnello = window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        fTarnello = nullptr;
        window.reset();
    }
    void loadedOnDemand();
    void missingPluginIsTold();

private:
    QTemporaryDir data;
    std::unique_ptr<TfTarnello> window;
};

void TstProgressPlugin::loadedOnDemand() {
    if (qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH")) QSKIP("run by ctest with the plugin's path");
    QVERIFY(!Mapped("libQt6Charts"));
    QVERIFY(!Mapped("libQt6OpenGL"));
    QVERIFY(!Mapped("tarnello-progress"));
    for (int opening = 0; opening < 2; ++opening) {
        const TModalWatch watch;
        Child<QAction>(window.get(), "mFileProgress")->trigger();
        QVERIFY(watch.seen);
        QCOMPARE(watch.title, QStringLiteral("Progress"));
        QCOMPARE(watch.icon, QMessageBox::NoIcon);  // the window itself, not a warning
        QVERIFY(Mapped("tarnello-progress"));
        QVERIFY(Mapped("libQt6Charts"));
    }
}

void TstProgressPlugin::missingPluginIsTold() {
    if (!qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH")) QSKIP("run by ctest without the plugin");
    const TModalWatch watch;
    Child<QAction>(window.get(), "mFileProgress")->trigger();
    QVERIFY(watch.seen);
    QCOMPARE(watch.icon, QMessageBox::Warning);
    QVERIFY2(watch.text.startsWith(QStringLiteral("Progress cannot be shown: its part of "
                                                  "Tarnello, the plugin tarnello-progress, is "
                                                  "not installed")),
             qPrintable(watch.text));
    QVERIFY(!Mapped("libQt6Charts"));
    // The drill goes on.
    TWindowControls controls(*window);
    TWindowControls::Click(controls.btStart);
    QCOMPARE(controls.btStart->text(), QStringLiteral("Next"));
}

QTEST_MAIN(TstProgressPlugin)
#include "tst_progress_plugin.moc"
