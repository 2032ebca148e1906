#include "handed_on.h"

#include "activity.h"
#include "fractions.h"
#include "p_values.h"
#include "text.h"

#include "state/module1.h"
#include "state/text_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Module1 {

namespace {

// The second ligand's texts in Kfbtext(row, k), as its window keeps them.
enum SecondLigandText : int { BaseForm = 1, FirstConstant = 4, LastConstant = 9, LigandCharge = 11 };

// Series 0, where the second ligand or buffer of the series shown is worked
// out; put back as it was when the rework ends.
class SeriesZero {
public:
    SeriesZero()
        : constants(Kf), count(nK[0]), formation(F0prime[0]), metal(chargeM[0]), ligand(chargeL[0]),
          corrected(iDavies[0])
    {
    }
    ~SeriesZero()
    {
        for (int j = 1; j <= LastConstant - FirstConstant + 1; ++j)
            Kf[j][0] = constants[j][0];
        nK[0] = count;
        F0prime[0] = formation;
        chargeM[0] = metal;
        chargeL[0] = ligand;
        iDavies[0] = corrected;
    }
    SeriesZero(const SeriesZero &) = delete;
    SeriesZero &operator=(const SeriesZero &) = delete;

private:
    decltype(Kf) constants;
    int count;
    double formation;
    int metal;
    int ligand;
    int corrected;
};

// The second ligand series k keeps, into series 0 as its window stores it;
// the metal's charge and the corrections are the series' own, set where the
// ligand is worked out.
void storeSecondLigand(int k)
{
    const bool typedAsLog = Kflog[k] == 1;
    nK[0] = 0;
    for (int row = FirstConstant; row <= LastConstant; ++row) {
        const QString &text = Kfbtext[row][k];
        const double constant = text.isEmpty() ? 0 : constantOf(text, typedAsLog);
        const int j = row - FirstConstant + 1;
        Kf[j][0] = fits<double>(text, constant) ? constant : 0;
        if (Kf[j][0] > 0)
            nK[0] = j;
    }
    F0prime[0] = 1;
    chargeL[0] = typedCharge(Kfbtext[LigandCharge][k]);
}

// What `work` gives with series k's corrections set to `at` for the while.
template <typename Work>
auto workedAt(int k, SeriesStrength at, Work work)
{
    const SeriesStrength now = strengthOf(k);
    ionicstrength[k] = at.ionic;
    iDavies[k] = at.corrected;
    chargeM[k] = at.metal;
    const auto worked = work();
    ionicstrength[k] = now.ionic;
    iDavies[k] = now.corrected;
    chargeM[k] = now.metal;
    return worked;
}

// Whether a value a series holds is the one its inputs gave at the old
// corrections (as handed on, through a text of seven or more digits and
// single precision), and they give another now. One the change leaves as it
// was (a charge changed without corrections) stays as held.
bool replaces(double held, const std::optional<double> &was, const std::optional<double> &now)
{
    return was && now && *now != *was && std::fabs(held - *was) <= 2e-6 * std::fabs(*was);
}

} // namespace

SeriesStrength strengthOf(int k)
{
    return {ionicstrength[k], iDavies[k], chargeM[k]};
}

std::optional<double> otherFormation(int k, double ligand)
{
    davies(k);
    delta(static_cast<float>(ligand), 0);
    if (ligand >= 0 && F0 >= 1 && std::isfinite(F0))
        return F0;
    return std::nullopt;
}

std::optional<double> ligandFraction(int k, const QString &fixedpH)
{
    const std::optional<double> hydrogen = concentrationOfFoundP(fixedpH);
    if (!hydrogen)
        return std::nullopt;
    int last = 0;
    for (int j = 1; j <= 6; ++j) {
        if (Ka[j][k] > 0)
            last = j;
    }
    // The series' count is the metal's; the acid's is its own.
    const int metalCount = nK[k];
    nK[k] = last;
    davies(k);
    alpha(static_cast<float>(*hydrogen), k);
    nK[k] = metalCount;
    return a[last];
}

HandedOn reworkHandedOn(int k, SeriesStrength before)
{
    HandedOn replaced;
    if (strengthOf(k) == before)
        return replaced;
    {
        const SeriesZero kept;
        storeSecondLigand(k);
        const double ligand = val(Kfbtext[BaseForm][k]);
        const auto formation = [&] {
            chargeM[0] = chargeM[k];
            iDavies[0] = iDavies[k];
            return otherFormation(k, ligand);
        };
        const std::optional<double> was = workedAt(k, before, formation);
        const std::optional<double> now = formation();
        if (replaces(F0prime[k], was, now)) {
            F0prime[k] = *now;
            Kftext[KfText::OtherFormation][k] = str(*now, 9);
            replaced.formation = true;
        }
    }
    const QString &fixedpH = Katext[KaText::ChosenpH][k];
    const std::optional<double> was = workedAt(k, before, [&] { return ligandFraction(k, fixedpH); });
    const std::optional<double> now = ligandFraction(k, fixedpH);
    if (replaces(aN[k], was, now)) {
        aN[k] = static_cast<float>(*now);
        Kftext[KfText::LigandFraction][k] = str(*now);
        replaced.fraction = true;
    }
    davies(k);
    return replaced;
}

} // namespace Module1
