// mavrix-baseline: the least a Qt program must do to show what Mavrix shows, for comparing
// start-up time and memory. A main window with the same menus, the same toolbar picture and a
// status bar with "Ready" and three lock panes, drawing the 70 demonstration texts with plain
// QPainter calls. With --screenshot FILE.png it renders the window into FILE.png and exits.

#include "DemonstrationTexts.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <cstring>

namespace {

class TextsView : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int ascent = painter.fontMetrics().ascent();
        for (const TextItem& item : BuildDemonstrationTexts())
            painter.drawText(item.x, item.y + ascent, QString::fromStdString(item.text));
    }
};

void AddMenus(QMenuBar& bar) {
    QMenu* file = bar.addMenu("&File");
    for (const char* text : {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As..."})
        file->addAction(text);
    file->addSeparator();
    for (const char* text : {"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup..."})
        file->addAction(text);
    file->addSeparator();
    file->addAction("Recent File")->setEnabled(false);
    file->addSeparator();
    file->addAction("E&xit");
    QMenu* edit = bar.addMenu("&Edit");
    edit->addAction("&Undo\tCtrl+Z");
    edit->addSeparator();
    for (const char* text : {"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"})
        edit->addAction(text);
    QMenu* view = bar.addMenu("&View");
    view->addAction("&Toolbar");
    view->addAction("&Status Bar");
    bar.addMenu("&Help")->addAction("&About Mavrix...");
    bar.addMenu("Our Work")->addAction("Mavrix");
}

void AddToolBar(QMainWindow& window) {
    QToolBar* bar = window.addToolBar("Toolbar");
    bar->setObjectName("toolBar");
    const QImage strip(":/baseline/Toolbar.bmp");
    for (int image = 0; image < 8; ++image) {
        if (image == 3 || image == 6)
            bar->addSeparator();
        bar->addAction(QPixmap::fromImage(strip.copy(16 * image, 0, 16, 15)), "");
    }
}

void AddStatusBar(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    bar->addWidget(new QLabel("Ready"), 1);
    for (int pane = 0; pane < 3; ++pane)
        bar->addPermanentWidget(new QLabel);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Mavrix - Untitled");
    AddMenus(*window.menuBar());
    AddToolBar(window);
    AddStatusBar(window);
    auto* view = new TextsView;
    view->setBackgroundRole(QPalette::Base);
    view->setAutoFillBackground(true);
    window.setCentralWidget(view);
    window.resize(800, 600);
    window.show();
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) {
        QApplication::processEvents();
        return window.grab().save(argv[2], "PNG") ? 0 : 1;
    }
    return QApplication::exec();
}
