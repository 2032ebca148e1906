// The program's PNG writer: what it writes reads back pixel for pixel, and
// a file it cannot write is reported as not written, with the reason.
#include "render/png_file.h"
#include "support/file_limit.h"
#include "support/plot_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Every pixel a different colour: nothing to compress.
void noise(QImage &picture)
{
    std::mt19937 random(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random() | (picture.hasAlphaChannel() ? 0 : 0xff000000u));
    }
}

// White with antialiased lines and text, as a plot looks.
void plotLike(QImage &picture)
{
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 60), 3));
    for (int i = 0; i < 40; ++i)
        painter.drawLine(QPointF(i * 41.3, 0), QPointF(picture.width() - i * 17.1, picture.height()));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(50, 50), QStringLiteral("pH 7.00"));
}

} // namespace

TEST(PngFile, WhatIsWrittenReadsBackPixelForPixel)
{
    struct Case {
        const char *what;
        int width, height;
        QImage::Format format;
        std::function<void(QImage &)> paint;
    };
    const Case cases[] = {
        {"one pixel", 1, 1, QImage::Format_RGB32, noise},
        {"fewer rows than threads", 5, 3, QImage::Format_RGB32, noise},
        {"odd width, many strips", 37, 999, QImage::Format_RGB32, noise},
        {"a plot", 1600, 1000, QImage::Format_RGB32, plotLike},
        {"with transparency", 64, 70, QImage::Format_ARGB32, noise},
        {"another pixel format", 90, 65, QImage::Format_RGB888, plotLike},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        QImage picture(c.width, c.height, c.format);
        c.paint(picture);
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        const WholeFile::Failure failure = Render::writePng(picture, path);
        ASSERT_FALSE(failure) << c.what << ": " << failure->toStdString();
        QImage read;
        ASSERT_TRUE(read.load(path, "PNG")) << c.what;
        const QImage::Format compared =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(read.convertToFormat(compared), picture.convertToFormat(compared)) << c.what;
    }
}

TEST(PngFile, APlaceThatCannotBeWrittenIsReportedWithWhyAndLeavesNothing)
{
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QImage picture(20, 10, QImage::Format_RGB32);
    plotLike(picture);
    struct Case {
        const char *what;
        QString path;
        QImage picture;
        QString reason;
    };
    // Each place fails for every user, an administrator too.
    const Case cases[] = {
        {"a missing folder", folder.filePath(QStringLiteral("no such folder/plot.png")), picture,
         "No such file or directory"},
        {"inside a file", folder.filePath(QStringLiteral("plain/plot.png")), picture, "Not a directory"},
        {"a folder is not a file", folder.path(), picture, "Not a regular file"},
        {"no picture", folder.filePath(QStringLiteral("empty.png")), QImage(), "No picture to write"},
    };
    for (const Case &c : cases) {
        const WholeFile::Failure failure = Render::writePng(c.picture, c.path);
        EXPECT_EQ(failure.value_or("written").toStdString(), c.reason.toStdString()) << c.what;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"plain"});
}

// The picture a plot is saved from: white, the size asked for, drawn into
// and written like any other, also when it is large.
TEST(PngFile, BlankPictureIsWhiteAndTakesAPlot)
{
    QTemporaryDir folder;
    for (const QSize size : {QSize(1, 1), QSize(37, 999), QSize(1600, 1000)}) {
        QImage picture = Render::blankPicture(size.width(), size.height());
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
        plotLike(picture);
        const QString path = folder.filePath(QStringLiteral("plot.png"));
        ASSERT_FALSE(Render::writePng(picture, path));
        QImage read;
        ASSERT_TRUE(read.load(path, "PNG"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    }
    EXPECT_TRUE(Render::blankPicture(0, 0).isNull());
}

// Under the program's start-up, which lets a write past the file-size limit
// fail rather than end the process.
class PngFileInTheProgram : public PlotFixture {};

TEST_F(PngFileInTheProgram, AShortWriteSaysWhyAndLeavesTheOlderFileAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plot.png"));
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older picture");
    older.close();
    QImage picture(20, 10, QImage::Format_RGB32);
    plotLike(picture);
    // Even so small a picture is longer than the 40 bytes the disk takes.
    expectWithFileLimit(40, [&] {
        QStringList problems;
        const WholeFile::Failure failure = Render::writePng(picture, path);
        if (failure != QStringLiteral("File too large"))
            problems << "a picture cut short was reported as: " + failure.value_or("written");
        QFile there(path);
        if (!there.open(QIODevice::ReadOnly) || there.readAll() != "an older picture")
            problems << "the older picture was replaced";
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        if (files != QStringList{"plot.png"})
            problems << "left: " + files.join(", ");
        return problems;
    }, {&folder});
}
