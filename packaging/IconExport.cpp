// icon-export ICON OUTDIR NAME SIZE...: writes the images of a Windows icon file that the
// desktop's icon theme needs: OUTDIR/NAME-SIZE.png for each size asked for, taking the richest
// colour depth the icon holds at that size, and OUTDIR/NAME.svg, the largest of them drawn
// pixel by pixel, for the sizes above it.

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

qsizetype ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// The icon's square images by side, the one with the most colours for each side.
std::map<int, QImage> ReadImages(const QString& path) {
    std::map<int, QImage> best;
    QImageReader reader(path);
    for (int index = 0; index < reader.imageCount(); ++index) {
        reader.jumpToImage(index);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height())
            continue;
        const auto found = best.find(image.width());
        if (found == best.end() || ColourCount(image) > ColourCount(found->second))
            best[image.width()] = image;
    }
    return best;
}

QString SvgRect(int x, int y, int width, QRgb colour) {
    QString rect = QStringLiteral(R"(<rect x="%1" y="%2" width="%3" height="1" fill="%4")")
                       .arg(x)
                       .arg(y)
                       .arg(width)
                       .arg(QColor::fromRgb(colour).name());
    if (qAlpha(colour) != 255)
        rect += QStringLiteral(R"( fill-opacity="%1")").arg(qAlpha(colour) / 255.0, 0, 'f', 3);
    return rect + QStringLiteral("/>\n");
}

// Each row's runs of one colour become one rectangle; fully transparent pixels none.
bool WriteSvg(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" )"
                          R"(viewBox="0 0 %1 %1" shape-rendering="crispEdges">)")
               .arg(image.width())
        << '\n';
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                out << SvgRect(x, y, end - x, colour);
            x = end;
        }
    }
    out << "</svg>\n";
    return out.status() == QTextStream::Ok && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: icon-export ICON OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QString stem = arguments[2] + '/' + arguments[3];
    const std::map<int, QImage> images = ReadImages(arguments[1]);
    const QImage* largest = nullptr;
    for (const QString& text : arguments.mid(4)) {
        const auto found = images.find(text.toInt());
        if (found == images.end()) {
            std::fprintf(stderr, "icon-export: %s has no %s pixel image\n",
                         qPrintable(arguments[1]), qPrintable(text));
            return 1;
        }
        if (!found->second.save(stem + '-' + text + ".png", "PNG")) {
            std::fprintf(stderr, "icon-export: cannot write %s-%s.png\n", qPrintable(stem),
                         qPrintable(text));
            return 1;
        }
        if (!largest || found->first > largest->width())
            largest = &found->second;
    }
    if (!WriteSvg(*largest, stem + ".svg")) {
        std::fprintf(stderr, "icon-export: cannot write %s.svg\n", qPrintable(stem));
        return 1;
    }
    return 0;
}
