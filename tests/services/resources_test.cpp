// Pictures and the sound load on first use and are kept.
#include "services/resources.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's own folder and empty caches for each test.
class Resources_ : public ::testing::Test {
protected:
    void SetUp() override { Resources::setFolder(QString()); }
    // A test's temporary folder is local to its body and is already deleted when this runs, so the
    // folder setting must go back here or later loads would look in a path that is gone.
    void TearDown() override { Resources::setFolder(QString()); }
};

} // namespace

TEST_F(Resources_, APictureIsReadOnceAndShared)
{
    const QPixmap *first = LogConcPNG();
    ASSERT_NE(first, nullptr) << "the build renders every definition picture";
    // Counted after the first load, so the check holds however many files that load or earlier
    // tests read.
    const int reads = Resources::filesRead();
    EXPECT_EQ(LogConcPNG(), first);
    EXPECT_EQ(Resources::filesRead(), reads);
    const PictureSet *icon = tavix64();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(tavix64(), icon);
    EXPECT_EQ(icon->size(), QSize(64, 64));
    EXPECT_EQ(icon->forScale(2).devicePixelRatio(), 2);
}

TEST_F(Resources_, EveryPictureOfTheProgramIsShipped)
{
    // The list is kept by hand: a new picture is covered only once its accessor is added here.
    for (auto accessor : {LogConcPNG, AcidAlphaPNG, SolvepHPNG, TitrationPNG, BufferCapacityPNG,
                          MetalLigandDeltaPNG, RedoxPNG, EHpHPNG, CyclicPNG, BaseSaturationPNG,
                          IonicStrengthPNG, FrostPNG, ChemdrawPNG, KfTablePNG, KfTable1PNG,
                          KfTable2PNG})
        EXPECT_NE(accessor(), nullptr);
    EXPECT_NE(daviesPNG(), nullptr);
    EXPECT_NE(eqnCaPNG(), nullptr);
}

TEST_F(Resources_, AMissingPictureIsLookedForAgainAndCaseMatters)
{
    QTemporaryDir folder;
    Resources::setFolder(folder.path());
    EXPECT_EQ(FrostPNG(), nullptr);
    // A name that differs only in case is not the resource.
    QImage(10, 10, QImage::Format_RGB32).save(folder.filePath("SolvepHPNG.png"));
    // On a file system that ignores case a plain open would find this file, so the lookup has to
    // compare the name itself.
    EXPECT_EQ(SolvepHPNG(), nullptr);
    // Twice as high as the 10 by 10 picture above, so the size tells which file was read.
    QImage(10, 20, QImage::Format_RGB32).save(folder.filePath("FrostPNG.png"));
    ASSERT_NE(FrostPNG(), nullptr) << "found at the next use";
    EXPECT_EQ(FrostPNG()->size(), QSize(10, 20));
}

// Unlike a missing picture, a missing sound is remembered: the file created after the first call
// changes nothing.
TEST_F(Resources_, AMissingSoundIsTriedOnce)
{
    QTemporaryDir folder;
    Resources::setFolder(folder.path());
    EXPECT_EQ(beepMP3(), nullptr);
    QFile(folder.filePath("beepMP3.mp3")).open(QIODevice::WriteOnly);
    EXPECT_EQ(beepMP3(), nullptr) << "the sound is not looked for again";
}
