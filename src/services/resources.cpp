/*
 * Finds, loads and caches the pictures and the beep in one store shared by the accessors. A
 * request first checks its slot in the store; an empty slot sends the name through pathOf, which
 * compares it with the folder listing, and then to the loader. The store owns what the accessors
 * return, so a pointer from them is good only until setFolder replaces the store.
 */
#include "resources.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <map>
#include <memory>

#ifndef TAVIX_RESOURCE_DIR
#define TAVIX_RESOURCE_DIR ""
#endif

namespace {

struct Caches {
    QString folder;
    int filesRead = 0;
    std::map<QString, std::unique_ptr<QPixmap>> pictures;
    std::map<QString, std::unique_ptr<PictureSet>> sets;
    bool soundTried = false;
    std::unique_ptr<Sound> sound;
};

Caches &caches()
{
    static Caches c;
    return c;
}

QString defaultFolder()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/resources";
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return QStringLiteral(TAVIX_RESOURCE_DIR);
}

// Resource names are matched exactly, case included, whatever the file system does.
QString pathOf(const QString &fileName)
{
    // Asking the file system directly would accept a name in the wrong case where case is ignored;
    // comparing with the listing does not.
    const QDir dir(Resources::folder());
    if (!dir.entryList(QDir::Files).contains(fileName))
        return QString();
    return dir.filePath(fileName);
}

QPixmap readPixmap(const QString &fileName)
{
    const QString path = pathOf(fileName);
    if (path.isEmpty())
        return QPixmap();
    // Counted before decoding, so a file that is found but holds no readable picture counts too.
    ++caches().filesRead;
    return QPixmap(path);
}

const QPixmap *loadPicture(const QString &fileName)
{
    // The lookup inserts an empty slot for a new name. The reference stays valid during the load
    // because map nodes do not move.
    auto &slot = caches().pictures[fileName];
    if (!slot) {
        QPixmap pixmap = readPixmap(fileName);
        if (!pixmap.isNull())
            slot = std::make_unique<QPixmap>(std::move(pixmap));
    }
    return slot.get();
}

class MediaSound final : public Sound {
public:
    explicit MediaSound(const QString &path)
    {
        player.setAudioOutput(&output);
        player.setSource(QUrl::fromLocalFile(path));
    }
    void play() override
    {
        // Rewinding first makes a repeated beep start from its beginning.
        player.setPosition(0);
        player.play();
    }

private:
    QMediaPlayer player;
    QAudioOutput output;
};

} // namespace

const QPixmap &PictureSet::forScale(qreal devicePixelRatio) const
{
    // A ratio of 1.5 or exactly 2.0 wants index 1 (@2x), 2.5 wants index 2 (@3x). If @3x is
    // missing, the loop falls back to @2x and then to the base picture.
    const int wanted = devicePixelRatio > 2.0 ? 2 : devicePixelRatio > 1.0 ? 1 : 0;
    for (int i = wanted; i > 0; --i) {
        if (!reps[i].isNull())
            return reps[i];
    }
    return reps[0];
}

const PictureSet *loadPictureSet(const QString &name)
{
    auto &slot = caches().sets[name];
    if (!slot) {
        auto set = std::make_unique<PictureSet>();
        const char *suffixes[] = {".png", "@2x.png", "@3x.png"};
        for (int i = 0; i < 3; ++i) {
            set->reps[i] = readPixmap(name + suffixes[i]);
            // The ratio makes all three draw at one size: a @2x file 128 pixels wide covers 64
            // device-independent pixels.
            set->reps[i].setDevicePixelRatio(i + 1);
        }
        // Only the base picture is required. Without it the whole set is dropped, and the next use
        // looks for all three files again.
        if (!set->reps[0].isNull())
            slot = std::move(set);
    }
    return slot.get();
}

namespace Resources {

QString folder()
{
    // An empty folder means not yet chosen, so setFolder with an empty path brings back the
    // default.
    if (caches().folder.isEmpty())
        caches().folder = defaultFolder();
    return caches().folder;
}

void setFolder(const QString &path)
{
    // Replaces the store before setting the path: pictures, sound, read count and the tried mark
    // all go together.
    caches() = Caches();
    caches().folder = path;
}

int filesRead()
{
    return caches().filesRead;
}

void setBeep(std::unique_ptr<Sound> sound)
{
    // Marking the sound as tried keeps beepMP3 from loading the file over it; a null sound
    // therefore means silence.
    caches().soundTried = true;
    caches().sound = std::move(sound);
}

} // namespace Resources

Sound *beepMP3()
{
    Caches &c = caches();
    if (!c.soundTried) {
        // Set before the attempt, so a missing file or audio output is not looked for again at
        // every beep.
        c.soundTried = true;
        const QString path = pathOf(QStringLiteral("beepMP3.mp3"));
        if (!path.isEmpty() && !QMediaDevices::audioOutputs().isEmpty()) {
            ++c.filesRead;
            c.sound = std::make_unique<MediaSound>(path);
        }
    }
    return c.sound.get();
}

const PictureSet *daviesPNG() { return loadPictureSet(QStringLiteral("daviesPNG")); }
const PictureSet *eqnCaPNG() { return loadPictureSet(QStringLiteral("eqnCaPNG")); }
const PictureSet *tavix64() { return loadPictureSet(QStringLiteral("tavix64")); }
const QPixmap *LogConcPNG() { return loadPicture(QStringLiteral("LogConcPNG.png")); }
const QPixmap *AcidAlphaPNG() { return loadPicture(QStringLiteral("AcidAlphaPNG.png")); }
// Unlike the accessor, the file name begins in lower case; pathOf compares case, so the spelling
// must match the file.
const QPixmap *SolvepHPNG() { return loadPicture(QStringLiteral("solvepHPNG.png")); }
const QPixmap *TitrationPNG() { return loadPicture(QStringLiteral("titrationPNG.png")); }
const QPixmap *BufferCapacityPNG() { return loadPicture(QStringLiteral("BufferCapacityPNG.png")); }
const QPixmap *MetalLigandDeltaPNG() { return loadPicture(QStringLiteral("MetalLigandDeltaPNG.png")); }
const QPixmap *RedoxPNG() { return loadPicture(QStringLiteral("redoxPNG.png")); }
const QPixmap *EHpHPNG() { return loadPicture(QStringLiteral("EHpHPNG.png")); }
const QPixmap *CyclicPNG() { return loadPicture(QStringLiteral("cyclicPNG.png")); }
const QPixmap *BaseSaturationPNG() { return loadPicture(QStringLiteral("BaseSaturationPNG.png")); }
const QPixmap *IonicStrengthPNG() { return loadPicture(QStringLiteral("IonicStrengthPNG.png")); }
const QPixmap *FrostPNG() { return loadPicture(QStringLiteral("FrostPNG.png")); }
const QPixmap *ChemdrawPNG() { return loadPicture(QStringLiteral("ChemdrawPNG.png")); }
const QPixmap *KfTablePNG() { return loadPicture(QStringLiteral("KfTablePNG.png")); }
const QPixmap *KfTable1PNG() { return loadPicture(QStringLiteral("KfTable1PNG.png")); }
const QPixmap *KfTable2PNG() { return loadPicture(QStringLiteral("KfTable2PNG.png")); }
