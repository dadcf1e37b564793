// icon-export ICON OUTDIR NAME SIZE...: writes the images of a Windows icon file that the
// desktop's icon theme needs, OUTDIR/NAME-SIZE.png for each size asked for: the icon's image of
// that size in its deepest colour, or for a larger size one of its images enlarged by a whole
// factor, pixel for pixel, so that the picture stays sharp.

#include "IcoFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <map>

namespace {

// The icon's square images by side, the deepest colour for each side.
std::map<int, QImage> ReadImages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<int, IcoImage> best;
    for (IcoImage& found : ReadIcoImages(file.readAll())) {
        const int side = found.image.width();
        if (side != found.image.height())
            continue;
        const auto known = best.find(side);
        if (known == best.end() || found.bitCount > known->second.bitCount)
            best.insert_or_assign(side, std::move(found));
    }
    std::map<int, QImage> images;
    for (auto& [side, found] : best)
        images.emplace(side, std::move(found.image));
    return images;
}

// The icon's image of that side, or one of its images enlarged by a whole factor, each pixel
// becoming a square block: the largest such. Null when there is none.
QImage ImageOfSide(const std::map<int, QImage>& images, int side) {
    for (auto held = images.rbegin(); held != images.rend(); ++held) {
        if (side > 0 && side % held->first == 0)
            return held->second.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: icon-export ICON OUTDIR NAME SIZE...\n");
        return 2;
    }
    const std::map<int, QImage> images = ReadImages(arguments[1]);
    for (const QString& side : arguments.mid(4)) {
        const QImage image = ImageOfSide(images, side.toInt());
        const QString path = arguments[2] + '/' + arguments[3] + '-' + side + ".png";
        if (image.isNull()) {
            std::fprintf(stderr, "icon-export: %s has no image for %s pixels\n",
                         qPrintable(arguments[1]), qPrintable(side));
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "icon-export: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
