// Both programs as a screen of scale factor 2 shows them, rendered with --screenshot and no
// display: Mavrix's toolbar icons are their pictures with every pixel a 2x2 block, and Tessara's
// cell map is its copy drawn at twice the density, not the picture pixel-doubled. At scale 1
// the cell map shows as the picture, pixel for pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace {

// The program's window as a picture, rendered by the program itself at this scale factor.
QImage Screenshot(const char* program, const QString& folder, const char* scale) {
    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME"})
        environment.remove(name);
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.insert("XDG_RUNTIME_DIR", scratch.path());
    environment.insert("XDG_CONFIG_HOME", scratch.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? scratch.path() : folder);
    const QString picture = scratch.filePath("window.png");
    process.start(program, {"--screenshot", picture});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The New button's picture: the first 16x15 of the toolbar bitmap; light gray shows the bar.
constexpr QRgb kFace = qRgb(192, 192, 192);
constexpr QSize kButton(16, 15);

bool IconAt(const QImage& window, const QImage& icon, QPoint at) {
    for (int y = 0; y < kButton.height(); ++y)
        for (int x = 0; x < kButton.width(); ++x)
            if (icon.pixel(x, y) != kFace &&
                window.pixel(at.x() + x, at.y() + y) != icon.pixel(x, y))
                return false;
    return true;
}

std::optional<QPoint> FindIcon(const QImage& window, const QImage& icon) {
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (IconAt(window, icon, {x, y}))
                return QPoint(x, y);
    return std::nullopt;
}

TEST(HighDpiScreenshot, ToolbarIconsAreEnlargedPixelByPixel) {
    const QImage icon =
        QImage(TOOLBAR_BITMAP).copy(QRect({0, 0}, kButton)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(icon.isNull());
    const QImage one = Screenshot(MAVRIX_PROGRAM, {}, "1");
    const std::optional<QPoint> at = FindIcon(one, icon);
    ASSERT_TRUE(at) << "no New button at scale 1";

    const QImage window = Screenshot(MAVRIX_PROGRAM, {}, "2");
    ASSERT_EQ(window.size(), one.size() * 2);
    int blurred = 0;
    for (int y = 0; y < 2 * kButton.height(); ++y)
        for (int x = 0; x < 2 * kButton.width(); ++x)
            if (icon.pixel(x / 2, y / 2) != kFace &&
                window.pixel(2 * at->x() + x, 2 * at->y() + y) != icon.pixel(x / 2, y / 2))
                ++blurred;
    EXPECT_EQ(blurred, 0) << "pixels of the New button at scale 2 that are not its picture's";
}

// The share of the map's pixels in this part that the window shows in the same colour, with
// the map's top left at. The channel numbers, drawn over the map, keep it below 1.
double Agreement(const QImage& window, QPoint at, const QImage& map, QRect part) {
    int same = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            same += IsBlack(window, at.x() + x, at.y() + y) == IsBlack(map, x, y);
    return static_cast<double>(same) / (part.width() * part.height());
}

// Where the window shows the map's top left: at the client area's corner, 50 pixels down,
// within the window's frame. Found by matching the hexagon of cell 11.
QPoint FindCellMap(const QImage& window, const QImage& map) {
    const QRect cell11(160, 10, 90, 70);
    QPoint best;
    double bestAgreement = 0;
    for (int y = 45; y < 60; ++y)
        for (int x = 0; x < 10; ++x)
            if (const double agreement = Agreement(window, {x, y}, map, cell11);
                agreement > bestAgreement) {
                best = {x, y};
                bestAgreement = agreement;
            }
    return best;
}

TEST(HighDpiScreenshot, CellMapIsTheDenserCopyAtScale2AndThePictureAtScale1) {
    const QImage map(CELLMAP_DIR "/cellmap.bmp");
    const QImage dense(CELLMAP_DIR "/cellmap@2x.bmp");
    ASSERT_EQ(dense.size(), map.size() * 2);
    const QImage doubled = map.scaled(map.size() * 2);

    const QImage one = Screenshot(TESSARA_PROGRAM, CELL_FILES_DIR, "1");
    const QPoint at = FindCellMap(one, map);
    const QRect cluster(54, 18, 299, 281); // picture pixels around the hexagons
    EXPECT_GT(Agreement(one, at, map, cluster), 0.98);

    const QImage two = Screenshot(TESSARA_PROGRAM, CELL_FILES_DIR, "2");
    const QRect denseCluster(cluster.topLeft() * 2, cluster.size() * 2);
    EXPECT_GT(Agreement(two, at * 2, dense, denseCluster), 0.98);
    // Where the denser copy and the doubled picture differ, the window shows the denser copy.
    int differ = 0;
    int likeDense = 0;
    for (int y = denseCluster.top(); y <= denseCluster.bottom(); ++y)
        for (int x = denseCluster.left(); x <= denseCluster.right(); ++x)
            if (IsBlack(dense, x, y) != IsBlack(doubled, x, y)) {
                ++differ;
                likeDense += IsBlack(two, 2 * at.x() + x, 2 * at.y() + y) == IsBlack(dense, x, y);
            }
    ASSERT_GT(differ, 1000);
    EXPECT_GT(likeDense, differ * 9 / 10) << likeDense << " of " << differ;
}

} // namespace
