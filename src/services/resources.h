// The pictures and the beep sound shipped beside the program. Each accessor
// loads its file(s) on first use and keeps the result for the whole run; a
// picture that failed to load is looked for again at its next use, the
// sound is tried once per run. nullptr means "nothing to draw or play".
#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <memory>

// A picture drawn at display scales 1, 2 and 3 (NAME.png, NAME@2x.png, NAME@3x.png).
class PictureSet {
public:
    // The representation best suited to a display's pixel ratio.
    const QPixmap &forScale(qreal devicePixelRatio) const;
    // Size in device-independent pixels.
    QSize size() const { return reps[0].size(); }

private:
    friend const PictureSet *loadPictureSet(const QString &);
    std::array<QPixmap, 3> reps;
};

// A short sound; plays nothing where no audio output exists.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play() = 0;
};

namespace Resources {
// The folder the files are read from: "resources" beside the program, or the
// build's resource folder when run from the build tree. Tests may point it
// elsewhere; setting it forgets every cached object.
QString folder();
void setFolder(const QString &path);
// How many files have been read so far (to check the caching).
int filesRead();
// Puts a sound in place of the beep, so that tests hear what is played;
// forgotten by the next setFolder.
void setBeep(std::unique_ptr<Sound> sound);
} // namespace Resources

Sound *beepMP3();
const PictureSet *daviesPNG();
const PictureSet *eqnCaPNG();
const PictureSet *tavix64();
const QPixmap *LogConcPNG();
const QPixmap *AcidAlphaPNG();
const QPixmap *SolvepHPNG();
const QPixmap *TitrationPNG();
const QPixmap *BufferCapacityPNG();
const QPixmap *MetalLigandDeltaPNG();
const QPixmap *RedoxPNG();
const QPixmap *EHpHPNG();
const QPixmap *CyclicPNG();
const QPixmap *BaseSaturationPNG();
const QPixmap *IonicStrengthPNG();
const QPixmap *FrostPNG();
const QPixmap *ChemdrawPNG();
const QPixmap *KfTablePNG();
const QPixmap *KfTable1PNG();
const QPixmap *KfTable2PNG();
