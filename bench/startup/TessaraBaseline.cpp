// tessara-baseline: the least a Qt program must do to show what Tessara shows, for comparing
// start-up times. It reads the cell files of the current directory, opens an 800 by 660 window
// that draws the cell map picture, both matrices and the channels with plain QPainter calls, and
// with --screenshot FILE.png renders the window into FILE.png and exits.

#include "CellTableReader.h"
#include "ChannelAssignment.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstring>

namespace {

class BaselineWindow : public QWidget {
public:
    BaselineWindow() : m_picture(QStringLiteral(":/baseline/cellmap.bmp")) {
        m_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        m_font.setPixelSize(80 * logicalDpiY() / 720);
        ReadCellTable(m_cells);
        setWindowTitle(QStringLiteral("Channel Assignment Problem: One channel per cell"));
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        setGeometry(0, 0, 800, 660);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QRect(0, 50, 400, 320), m_picture, QRect(0, 0, 400, 320));
        AssignChannels(m_cells);
        painter.setFont(m_font);
        Text(painter, 380, 5, QStringLiteral("Adjacency matrix"));
        Text(painter, 380, 315, QStringLiteral("Co-Channel matrix"));
        for (int i = 1; i <= kCellCount; ++i) {
            for (int k = 1; k <= kCellCount; ++k) {
                Text(painter, 380 + 20 * (i - 1), 20 + 15 * (k - 1),
                     QString::number(m_cells[i].adjacency[k]));
                Text(painter, 380 + 20 * (i - 1), 330 + 15 * (k - 1),
                     QString::number(m_cells[i].coChannel[k]));
            }
            Text(painter, m_cells[i].home.x, m_cells[i].home.y,
                 QString::number(m_cells[i].channel));
        }
    }

private:
    static void Text(QPainter& painter, int x, int y, const QString& text) {
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
        painter.drawText(x, y + metrics.ascent(), text);
    }

    QImage m_picture;
    QFont m_font;
    CellTable m_cells;
};

} // namespace

int main(int argc, char** argv) {
    const char* screenshot =
        argc == 3 && std::strcmp(argv[1], "--screenshot") == 0 ? argv[2] : nullptr;
    QApplication app(argc, argv);
    BaselineWindow window;
    window.show();
    if (screenshot)
        return window.grab().save(QString::fromUtf8(screenshot), "PNG") ? 0 : 1;
    return QApplication::exec();
}
