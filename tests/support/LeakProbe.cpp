// A Qt program on the X server that leaks one object of its own, from an event handler as a
// program's code runs: the leak check must still report it, under the suppressions that let
// off what Qt itself keeps from its start-up, and report nothing else.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Not inlined, so that the report names it.
[[gnu::noinline]] void LeakOneObject() {
    auto* leaked = new QObject;
    leaked->setObjectName(QStringLiteral("leaked on purpose"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leak probe"));
    window.show();
    QTimer::singleShot(0, &app, [] {
        LeakOneObject();
        QApplication::quit();
    });
    return QApplication::exec();
}
