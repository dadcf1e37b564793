// Reads the solution labels of a Gauss dialog that another program shows on the same X server:
// it renders its own Gauss dialog with the expected texts in the labels and waits until the
// other window's label areas hold the very same pixels.
//
//     gauss_label_check WINDOW_ID X1 X2 X3
//
// Exit status 0 when they match within ten seconds; otherwise 1, and the two pictures are left
// in the working folder as shown.png and expected.png.

#include "GaussDlg.h"
#include "MavrixDialogs.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QImage Render(CGaussDlg& dialog, const char* const texts[3]) {
    for (int i = 1; i <= 3; ++i)
        dialog.m_strX[i] = texts[i - 1];
    dialog.UpdateData(FALSE);
    return dialog.GetSafeWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool SameLabels(const QImage& one, const QImage& other, const std::vector<QRect>& labels) {
    for (const QRect& label : labels) {
        if (one.copy(label) != other.copy(label))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: gauss_label_check WINDOW_ID X1 X2 X3\n");
        return 2;
    }
    QApplication app(argc, argv);
    const WId window = std::strtoul(argv[1], nullptr, 0);

    CGaussDlg reference;
    if (!reference.Create())
        return 2;
    std::vector<QRect> labels;
    for (int id = IDC_X1; id < IDC_X1 + 3; ++id)
        labels.push_back(reference.GetSafeWidget()
                             ->findChild<QWidget*>(QStringLiteral("control%1").arg(id))
                             ->geometry());

    const char* const blank[3] = {"", "", ""};
    const QImage empty = Render(reference, blank);
    const QImage expected = Render(reference, argv + 2);
    if (SameLabels(empty, expected, labels)) {
        std::fprintf(stderr, "the expected texts look like empty labels\n");
        return 2;
    }

    QImage shown;
    const bool matched = QTest::qWaitFor(
        [&] {
            shown = QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
                QImage::Format_RGB32);
            return SameLabels(shown, expected, labels);
        },
        10000);
    if (!matched) {
        shown.save("shown.png");
        expected.save("expected.png");
        std::fprintf(stderr, "the labels of window %s do not show %s %s %s\n", argv[1], argv[2],
                     argv[3], argv[4]);
        return 1;
    }
    std::printf("labels show %s %s %s\n", argv[2], argv[3], argv[4]);
    return 0;
}
