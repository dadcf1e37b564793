#include "IcoFile.h"

#include <QtEndian>

#include <optional>

namespace {

// Little-endian fields of the file, checked against its end.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}

    bool Has(qsizetype offset, qsizetype size) const {
        return offset >= 0 && size >= 0 && offset + size <= m_data.size();
    }
    quint8 U8(qsizetype offset) const { return static_cast<quint8>(m_data[offset]); }
    quint16 U16(qsizetype offset) const {
        return qFromLittleEndian<quint16>(m_data.constData() + offset);
    }
    quint32 U32(qsizetype offset) const {
        return qFromLittleEndian<quint32>(m_data.constData() + offset);
    }
    QByteArray Slice(qsizetype offset, qsizetype size) const { return m_data.mid(offset, size); }

private:
    const QByteArray& m_data;
};

qsizetype RowBytes(qsizetype width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// The colour of pixel x of a row of colour bits; alpha is left to the mask. An index past the
// palette's COLOURS entries reads as black.
QRgb ColourAt(const Bytes& bytes, qsizetype row, int x, int bits, qsizetype palette,
              qsizetype colours) {
    if (bits == 24 || bits == 32) {
        const qsizetype at = row + x * (bits / 8);
        const int alpha = bits == 32 ? bytes.U8(at + 3) : 255;
        return qRgba(bytes.U8(at + 2), bytes.U8(at + 1), bytes.U8(at), alpha);
    }
    const quint8 byte = bytes.U8(row + x * bits / 8);
    const int shift = 8 - bits - (x * bits) % 8;
    const qsizetype index = (byte >> shift) & ((1 << bits) - 1);
    if (index >= colours)
        return qRgb(0, 0, 0);
    const qsizetype entry = palette + 4 * index;
    return qRgb(bytes.U8(entry + 2), bytes.U8(entry + 1), bytes.U8(entry));
}

bool MaskedOut(const Bytes& bytes, qsizetype row, int x) {
    return (bytes.U8(row + x / 8) >> (7 - x % 8)) & 1;
}

bool AnyAlpha(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// A device-independent bitmap with its AND mask, rows bottom-up, at OFFSET.
std::optional<IcoImage> ReadBitmap(const Bytes& bytes, qsizetype offset) {
    if (!bytes.Has(offset, 40))
        return std::nullopt;
    const qsizetype header = bytes.U32(offset);
    const int width = static_cast<qint32>(bytes.U32(offset + 4));
    const int height = static_cast<qint32>(bytes.U32(offset + 8)) / 2;
    const int bits = bytes.U16(offset + 14);
    const quint32 used = bytes.U32(offset + 32);
    if (width <= 0 || width > 1024 || height <= 0 || height > 1024 || bytes.U32(offset + 16) != 0)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    const qsizetype colours = bits <= 8 ? (used ? used : 1u << bits) : 0;
    const qsizetype palette = offset + header;
    const qsizetype pixels = palette + 4 * colours;
    const qsizetype mask = pixels + RowBytes(width, bits) * height;
    if (!bytes.Has(pixels, mask + RowBytes(width, 1) * height - pixels))
        return std::nullopt;

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const qsizetype row = pixels + RowBytes(width, bits) * (height - 1 - y);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ColourAt(bytes, row, x, bits, palette, colours));
    }
    // A 32-bit image carries its own alpha; one whose alpha is all 0 still goes by the mask.
    if (bits != 32 || !AnyAlpha(image)) {
        for (int y = 0; y < height; ++y) {
            const qsizetype row = mask + RowBytes(width, 1) * (height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const QRgb colour = image.pixel(x, y);
                image.setPixel(
                    x, y, MaskedOut(bytes, row, x) ? qRgba(0, 0, 0, 0) : (colour | 0xFF000000u));
            }
        }
    }
    return IcoImage{bits, image};
}

} // namespace

std::vector<IcoImage> ReadIcoImages(const QByteArray& file) {
    const Bytes bytes(file);
    std::vector<IcoImage> images;
    if (!bytes.Has(0, 6) || bytes.U16(0) != 0 || bytes.U16(2) != 1)
        return images;
    const int count = bytes.U16(4);
    for (int index = 0; index < count; ++index) {
        const qsizetype entry = 6 + 16 * index;
        if (!bytes.Has(entry, 16))
            break;
        const qsizetype size = bytes.U32(entry + 8);
        const qsizetype offset = bytes.U32(entry + 12);
        if (!bytes.Has(offset, size))
            continue;
        const QByteArray data = bytes.Slice(offset, size);
        if (data.startsWith("\x89PNG")) {
            const QImage png = QImage::fromData(data, "PNG");
            if (!png.isNull())
                images.push_back({32, png.convertToFormat(QImage::Format_ARGB32)});
        } else if (std::optional<IcoImage> bitmap = ReadBitmap(bytes, offset)) {
            images.push_back(std::move(*bitmap));
        }
    }
    return images;
}
