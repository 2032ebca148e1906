/*
 * Turns a picture into a PNG file by cutting its rows into strips, compressing each on its own
 * thread and joining the results into one zlib stream. The threads share the picture read-only,
 * and each writes to its own Strip alone. Once all have ended, writePng combines their checksums
 * in row order and writes the chunks, so a failed compression is reported before the file is
 * opened. blankPicture supplies the white canvas such a picture is drawn on.
 */
#include "png_file.h"

#include <QImage>
#include <QtEndian>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace Render {

namespace {

constexpr std::size_t largePage = std::size_t(2) << 20;

// Memory for a picture of `bytes`, in large pages where the system offers
// them; nullptr when none could be had.
void *largePageMemory(std::size_t bytes)
{
    // Rounded up because aligned_alloc expects a multiple of the alignment: 3,000,000 bytes become
    // 4,194,304, two pages of 2,097,152.
    const std::size_t rounded = (bytes + largePage - 1) / largePage * largePage;
    void *memory = std::aligned_alloc(largePage, rounded);
#ifdef MADV_HUGEPAGE
    // Only a hint: the memory is usable whether or not the system follows it, so the result is not
    // looked at.
    if (memory != nullptr)
        madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return memory;
}

// Fast compression that still finds the long runs of a plot's background.
constexpr int compressionLevel = 1;
constexpr int fewestRowsPerStrip = 32;
constexpr unsigned char upFilter = 2;

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk: length, type, data and the checksum of type and data.
QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()));
    return bigEndian(quint32(data.size())) + typed + bigEndian(quint32(crc));
}

// One strip of rows, filtered and compressed as part of one deflate stream.
struct Strip {
    // Rows run from firstRow up to but not including endRow. The checksum starts at 1, the
    // Adler-32 of no bytes, and rawSize counts the filter bytes too, since adler32_combine needs
    // the full uncompressed length.
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    QByteArray compressed;
    uLong adler = 1;
    uLong rawSize = 0;
    bool ok = false;
};

// The row as PNG samples: RGB, or RGBA when the picture has alpha.
void samples(const QImage &picture, int y, bool alpha, unsigned char *out)
{
    const QRgb *pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
        *out++ = static_cast<unsigned char>(qRed(pixel[x]));
        *out++ = static_cast<unsigned char>(qGreen(pixel[x]));
        *out++ = static_cast<unsigned char>(qBlue(pixel[x]));
        if (alpha)
            *out++ = static_cast<unsigned char>(qAlpha(pixel[x]));
    }
}

void compressStrip(const QImage &picture, bool alpha, Strip &strip)
{
    const size_t rowBytes = size_t(picture.width()) * (alpha ? 4 : 3);
    // PNG takes the row above the first as zeros. A later strip must load the real row before it,
    // because a reader undoes the filter across the whole picture and knows nothing of strips.
    std::vector<unsigned char> above(rowBytes, 0), row(rowBytes), filtered(rowBytes + 1);
    if (strip.firstRow > 0)
        samples(picture, strip.firstRow - 1, alpha, above.data());
    z_stream stream{};
    // Raw deflate: the strips share one zlib header and one checksum.
    if (deflateInit2(&stream, compressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // Sized for one row, though deflate may hold back the output of many and release it at once;
    // the inner loop empties it in several passes then.
    std::vector<unsigned char> out(deflateBound(&stream, uLong(filtered.size())) + 64);
    for (int y = strip.firstRow; y < strip.endRow; ++y) {
        samples(picture, y, alpha, row.data());
        // Each byte less the one above it: plain backgrounds become zeros.
        filtered[0] = upFilter;
        // The difference wraps modulo 256: 3 below 5 is stored as 254, and 254 + 5 gives 3 again
        // when read.
        for (size_t i = 0; i < rowBytes; ++i)
            filtered[i + 1] = static_cast<unsigned char>(row[i] - above[i]);
        // The row just filtered becomes the one above without a copy; the old contents left in row
        // are overwritten by the next samples call.
        std::swap(row, above);
        strip.adler = adler32(strip.adler, filtered.data(), uInt(filtered.size()));
        strip.rawSize += uLong(filtered.size());
        const bool end = y + 1 == strip.endRow;
        // Every strip but the last ends on a byte boundary with the stream open.
        const int flush = !end ? Z_NO_FLUSH : strip.last ? Z_FINISH : Z_SYNC_FLUSH;
        stream.next_in = filtered.data();
        stream.avail_in = uInt(filtered.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            const int result = deflate(&stream, flush);
            // Leaving here keeps ok false, which makes writePng give up. Z_BUF_ERROR is let
            // through, as it only means that a repeated call had nothing left to do.
            if (result == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return;
            }
            strip.compressed.append(reinterpret_cast<const char *>(out.data()),
                                    qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0 || stream.avail_in > 0);
    }
    deflateEnd(&stream);
    strip.ok = true;
}

std::vector<Strip> compressInStrips(const QImage &picture, bool alpha)
{
    // hardware_concurrency may return 0, which the clamp raises to 1. Rounding the rows up keeps
    // the strips no more than the threads: 1000 rows on 16 threads give 63 a strip, the sixteenth
    // taking 55. With 100 rows the minimum of 32 applies and four strips do.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    const int rowsPerStrip = std::max(fewestRowsPerStrip, (picture.height() + threads - 1) / threads);
    std::vector<Strip> strips;
    for (int first = 0; first < picture.height(); first += rowsPerStrip) {
        Strip strip;
        strip.firstRow = first;
        strip.endRow = std::min(picture.height(), first + rowsPerStrip);
        strips.push_back(strip);
    }
    // Needs at least one strip, which holds because writePng turns null pictures away. Only this
    // strip ends the deflate stream.
    strips.back().last = true;
    std::vector<std::thread> workers;
    // Each thread holds a reference into the vector, so it must not grow from here until all are
    // joined.
    for (Strip &strip : strips)
        workers.emplace_back(compressStrip, std::cref(picture), alpha, std::ref(strip));
    for (std::thread &worker : workers)
        worker.join();
    return strips;
}

QByteArray header(const QImage &picture, bool alpha)
{
    QByteArray data = bigEndian(quint32(picture.width())) + bigEndian(quint32(picture.height()));
    // Eight bits a sample, colour type 6 for RGBA or 2 for RGB, then the standard compression and
    // filter methods and no interlacing.
    const char depthAndKind[] = {8, char(alpha ? 6 : 2), 0, 0, 0};
    data.append(depthAndKind, sizeof depthAndKind);
    return chunk("IHDR", data);
}

} // namespace

QImage blankPicture(int width, int height)
{
    const auto bytesPerLine = static_cast<qsizetype>(width) * 4;
    // An empty size, or memory that could not be had, falls back to QImage's own allocation.
    // Otherwise the picture takes over the block, and the cleanup function frees it when the last
    // QImage sharing it goes.
    void *memory = width > 0 && height > 0 ? largePageMemory(std::size_t(bytesPerLine) * height) : nullptr;
    QImage picture = memory == nullptr
                         ? QImage(width, height, QImage::Format_RGB32)
                         : QImage(static_cast<uchar *>(memory), width, height, bytesPerLine,
                                  QImage::Format_RGB32, [](void *data) { std::free(data); }, memory);
    picture.fill(Qt::white);
    return picture;
}

WholeFile::Failure writePng(const QImage &image, const QString &path)
{
    if (image.isNull())
        return QStringLiteral("No picture to write");
    const bool alpha = image.hasAlphaChannel();
    // samples reads each pixel as a 32-bit QRgb, so any other format has to be converted first.
    // ARGB32 also undoes premultiplied colours, as PNG stores them plain.
    const QImage picture = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::vector<Strip> strips = compressInStrips(picture, alpha);
    if (!std::all_of(strips.begin(), strips.end(), [](const Strip &s) { return s.ok; }))
        return QStringLiteral("The picture could not be compressed");
    uLong adler = 1;
    // The order matters: each step appends one strip's checksum to that of all rows before it,
    // using the strip's uncompressed length.
    for (const Strip &strip : strips)
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.rawSize));

    WholeFile file(path);
    if (const WholeFile::Failure failure = file.open())
        return failure;
    file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
    file.write(header(picture, alpha));
    // A zlib header for the fastest level, the strips, then the checksum.
    file.write(chunk("IDAT", QByteArray("\x78\x01", 2)));
    // Readers join the data of consecutive IDAT chunks, so the zlib header, each strip and the
    // checksum can stand in chunks of their own.
    for (const Strip &strip : strips)
        file.write(chunk("IDAT", strip.compressed));
    file.write(chunk("IDAT", bigEndian(quint32(adler))));
    file.write(chunk("IEND", QByteArray()));
    return file.commit();
}

} // namespace Render
