#include "cyclic_voltammetry.h"

#include "text.h"

#include "state/module1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace CyclicVoltammetry {

namespace {

constexpr double gasConstant = 8.31451;
constexpr double faraday = 96485;
constexpr double temperature = 293.0;
constexpr double alpha = 0.5;        // transfer coefficient of both couples
constexpr double rangeTolerance = 0.0001;
constexpr double diffusionLengths = 6; // grid extent
// Formal potentials of an absent couple in the first and the second place.
constexpr float firstAbsent = 12, secondAbsent = -12;
constexpr int finestResolution = 4;

QString tooLarge()
{
    return QStringLiteral("A number is too large.");
}

float number(int j, int series)
{
    return static_cast<float>(Module1::val(Module1::cyclic[j][series]));
}

bool isEmpty(int j, int series)
{
    return Module1::cyclic[j][series].isEmpty();
}

// Times and potentials are kept to five decimals.
float round5(double x)
{
    return static_cast<float>(std::round(x * 100000) / 100000);
}

// The four concentration arrays in the order of the rate and coupling tables.
enum Species { O, I1, I2, R, speciesCount };

Module1::Grid &grid(int s)
{
    static const std::array<Module1::Grid *, speciesCount> grids = {
        &Module1::dco, &Module1::dcr, &Module1::dco2, &Module1::dcr2};
    return *grids[s];
}

// What the starting case sets: the bulk concentrations (as multiples of C),
// the follow-up rate constant of each species and with which sign each of
// the two electrode fluxes enters its surface concentration.
struct StartingState {
    std::array<float, speciesCount> bulk;
    std::array<float, speciesCount> decay;
    std::array<std::array<int, 2>, speciesCount> coupling;
};

StartingState startingState(int startCase, const Parameters &p)
{
    switch (startCase) {
    case 0:
        return {{1, 0, 0, 0}, {0, p.kc1, p.kc1, p.kc2}, {{{1, 0}, {-1, 1}, {-1, 1}, {0, -1}}}};
    case 1:
        return {{0, 1, 1, 0}, {p.kc1, 0, 0, p.kc2}, {{{1, 0}, {-1, 1}, {0, 1}, {0, -1}}}};
    case 2:
        return {{0, 1, 1, 0}, {p.kc1, 0, 0, p.kc2}, {{{1, 0}, {-1, 0}, {-1, 1}, {0, -1}}}};
    default:
        return {{0, 0, 0, 1}, {p.kc1, p.kc2, p.kc2, 0}, {{{1, 0}, {-1, 1}, {-1, 1}, {0, -1}}}};
    }
}

// Butler-Volmer rate constants of one couple at a potential, in cm/s.
struct Rates {
    double u = 0; // n F (E - E°) / R T
    double reduction() const { return std::exp(-alpha * u); }
    double oxidation() const { return std::exp((1 - alpha) * u); }
};

// Net oxidation flux of a couple with the surface concentrations eliminated
// through the one-step gradient to point 1. Numerator and denominator are
// scaled by exp(-m), m the larger exponent, so that no exponential overflows
// however far the potential lies from the formal potential.
double flux(double ke, double u, double oxidised, double reduced, double dxOverD)
{
    const double f = -alpha * u, b = (1 - alpha) * u, m = std::max(f, b);
    const double kf = ke * std::exp(f - m), kb = ke * std::exp(b - m);
    const double denominator = std::exp(-m) + (kf + kb) * dxOverD;
    if (denominator == 0 || !std::isfinite(denominator))
        return 0;
    return -(kf * oxidised - kb * reduced) / denominator;
}

template <typename T>
void fit(std::vector<T> &v, std::size_t n)
{
    if (v.size() != n)
        v.assign(n, T{});
}

void fit(Module1::Grid &g, std::size_t rows, std::size_t columns)
{
    if (g.size() != rows || g.front().size() != columns)
        g.assign(rows, std::vector<float>(columns, 0.0f));
}

double exponent(const Couple &couple, float potential)
{
    return couple.n * faraday * (potential - couple.e) / gasConstant / temperature;
}

// The applied potential programme and the rate constants of both couples.
void sweep(const Parameters &p, int b, double dt)
{
    using namespace Module1;
    const double step = 2.0 * (double(p.upper) - p.lower) / b;
    int direction = p.direction;
    for (int a = 1; a <= b; ++a) {
        vt[a] = round5(double(vt[a - 1]) + dt);
        if (vv[a - 1] >= p.upper)
            direction = -1;
        else if (vv[a - 1] <= p.lower)
            direction = 1;
        vv[a] = round5(double(vv[a - 1]) + direction * step);
        const Rates one{exponent(p.first, vv[a])}, two{exponent(p.second, vv[a])};
        kvf[a] = p.ke1 * one.reduction();
        kvb[a] = p.ke1 * one.oxidation();
        kvf2[a] = p.ke2 * two.reduction();
        kvb2[a] = p.ke2 * two.oxidation();
    }
}

// Diffusion, then the follow-up reaction as an exact first-order decay
// over the step, so that no rate constant can drive the explicit scheme
// unstable or below zero.
void diffuse(int a, int c, double lambda, const std::array<double, speciesCount> &survival)
{
    for (int s = 0; s < speciesCount; ++s) {
        const std::vector<float> &before = grid(s)[a - 1];
        std::vector<float> &now = grid(s)[a];
        for (int j = 1; j <= c - 2; ++j) {
            const double laplacian = double(before[j - 1]) - 2.0 * before[j] + before[j + 1];
            now[j] = static_cast<float>((before[j] + lambda * laplacian) * survival[s]);
        }
    }
}

void stepTime(const Parameters &p, const StartingState &start, int b, int c, double dt, double dx)
{
    using namespace Module1;
    const double lambda = p.D * dt / dx / dx;
    const double dxOverD = dx / p.D;
    std::array<double, speciesCount> survival{};
    for (int s = 0; s < speciesCount; ++s)
        survival[s] = std::exp(-double(start.decay[s]) * dt);
    for (int a = 1; a <= b; ++a) {
        diffuse(a, c, lambda, survival);
        const double u1 = exponent(p.first, vv[a]), u2 = exponent(p.second, vv[a]);
        jox[a] = p.first.present ? static_cast<float>(flux(p.ke1, u1, dco[a][1], dcr[a][1], dxOverD)) : 0.0f;
        jox2[a] = p.second.present ? static_cast<float>(flux(p.ke2, u2, dco2[a][1], dcr2[a][1], dxOverD))
                                   : 0.0f;
        for (int s : {O, I2, R, I1}) {
            const auto [q1, q2] = start.coupling[s];
            std::vector<float> &x = grid(s)[a];
            x[0] = static_cast<float>(x[1] + (q1 * double(jox[a]) + q2 * double(jox2[a])) * dxOverD);
        }
        const double area = faraday * p.A;
        vi[a] = static_cast<float>(
            1000.0 * (-(p.first.n * area) * jox[a] - (p.second.n * area) * jox2[a]));
    }
}

bool shownAsIs(const std::vector<float> &values)
{
    // A NaN fails the comparison too.
    return std::all_of(values.begin(), values.end(), [](float x) { return std::abs(x) <= largestResult; });
}

// Whether every time, potential, current and concentration of the work
// arrays (sized to the run) can be shown.
bool resultsShownAsIs()
{
    using namespace Module1;
    if (!shownAsIs(vt) || !shownAsIs(vv) || !shownAsIs(vi))
        return false;
    for (int s = 0; s < speciesCount; ++s) {
        if (!std::all_of(grid(s).begin(), grid(s).end(), [](const std::vector<float> &x) { return shownAsIs(x); }))
            return false;
    }
    return true;
}

bool numbersFinite(const Parameters &p)
{
    const float numbers[] = {p.first.e, p.first.n, p.second.e, p.second.n, p.C, p.A, p.ke1, p.kc1, p.ke2, p.kc2,
                             p.initial};
    return std::all_of(std::begin(numbers), std::end(numbers), [](float x) { return std::isfinite(x); });
}

// Without a couple that transfers electrons the current is zero throughout.
bool carriesCurrent(const Couple &couple)
{
    return couple.present && couple.n > 0;
}

void setStartingConcentrations(const StartingState &start, float C, int b, int c)
{
    for (int s = 0; s < speciesCount; ++s) {
        const float value = start.bulk[s] * C;
        Module1::Grid &x = grid(s);
        for (int a = 0; a <= b; ++a)
            x[a][c - 1] = value;
        std::fill(x[0].begin(), x[0].begin() + (c - 1), value);
    }
}

} // namespace

int timeSteps(int ires)
{
    return std::clamp(ires, 0, finestResolution) * 200 + 200;
}

int gridPoints(int ires)
{
    return timeSteps(ires) / 10;
}

Parameters readParameters(int i)
{
    Parameters p;
    const bool present1 = !isEmpty(1, i) && !isEmpty(2, i);
    const bool present2 = !isEmpty(3, i) && !isEmpty(4, i);
    p.first = {present1 ? number(1, i) : firstAbsent, number(2, i), present1};
    p.second = {present2 ? number(3, i) : secondAbsent, number(4, i), present2};
    p.ke1 = number(8, i);
    p.kc1 = number(9, i);
    p.ke2 = number(10, i);
    p.kc2 = number(11, i);
    // The couple with the more positive formal potential acts first, in
    // whichever order the two were typed; each keeps its own rates.
    if (p.first.e < p.second.e) {
        p.first = {number(3, i), number(4, i), present2};
        p.second = {number(1, i), number(2, i), present1};
        std::swap(p.ke1, p.ke2);
        std::swap(p.kc1, p.kc2);
    }
    // An absent couple lies beyond every scan on its own side, so that the
    // starting species is the one the present couple acts on.
    if (!p.first.present)
        p.first.e = firstAbsent;
    if (!p.second.present)
        p.second.e = secondAbsent;
    p.C = number(5, i);
    p.A = number(6, i);
    p.D = number(7, i);
    p.v = number(12, i);
    p.initial = number(13, i);
    p.upper = number(14, i);
    p.lower = number(15, i);
    p.direction = Module1::cyclic[16][i] == QLatin1String("falling") ? -1 : 1;
    return p;
}

int startingCase(const Parameters &p)
{
    const float e0 = p.initial, e1 = p.first.e, e2 = p.second.e;
    if (e0 >= e1 && e0 >= e2)
        return 0;
    if (e0 <= e1 && e0 >= e2)
        return p.direction < 0 ? 1 : 2;
    return 3;
}

double cycleTime(const Parameters &p)
{
    return p.v > 0 ? 2.0 * (double(p.upper) - p.lower) / p.v : 1.0;
}

QString problem(const Parameters &p, int ires)
{
    if (!numbersFinite(p))
        return tooLarge();
    if (p.ke1 < 0 || p.kc1 < 0 || p.ke2 < 0 || p.kc2 < 0)
        return QStringLiteral("Rate constants cannot be negative.");
    if (p.first.n < 0 || p.second.n < 0)
        return QStringLiteral("n1 and n2 cannot be negative.");
    if (p.C < 0)
        return QStringLiteral("Concentration cannot be negative.");
    if (p.v < 0)
        return QStringLiteral("Scan rate must be more than 0.");
    // An empty or unreadable rate reads as 0, which gives no scan at all.
    if (!(p.v > 0))
        return QStringLiteral("Scan rate is required.");
    // A cycle whose times cannot be shown, over potentials that can, is
    // the rate's doing.
    if (cycleTime(p) > largestResult && std::abs(p.upper) <= largestResult && std::abs(p.lower) <= largestResult)
        return QStringLiteral("Scan rate is too small.");
    if (!(p.upper > p.lower))
        return QStringLiteral("Upper must be more positive than lower volts.");
    if (!(p.D > 0))
        return QStringLiteral("The diffusion coefficient must be more than 0.");
    const double tmax = cycleTime(p);
    const double dt = tmax / timeSteps(ires);
    const double dx = diffusionLengths * std::sqrt(double(p.D) * tmax) / (gridPoints(ires) - 1);
    if (!std::isfinite(dt) || !std::isfinite(dx) || !(dt > 0) || !(dx > 0))
        return QStringLiteral("The time or distance step is out of range.");
    if (p.initial > p.upper + rangeTolerance || p.initial < p.lower - rangeTolerance)
        return QStringLiteral("Initial cannot be outside upper and lower range.");
    if (!carriesCurrent(p.first) && !carriesCurrent(p.second))
        return QStringLiteral("Type E\u00b0 and n for at least one couple.");
    return QString();
}

QString warning(int series)
{
    return simulate(series, Module1::ires).warning;
}

void resizeWorkArrays(int ires)
{
    using namespace Module1;
    const std::size_t steps = timeSteps(ires) + 1, points = gridPoints(ires) + 1;
    for (std::vector<float> *v : {&vt, &vv, &vi, &jox, &jox2})
        fit(*v, steps);
    for (std::vector<double> *v : {&kvf, &kvb, &kvf2, &kvb2})
        fit(*v, steps);
    for (int s = 0; s < speciesCount; ++s)
        fit(grid(s), steps, points);
}

Run simulate(int series, int ires)
{
    using namespace Module1;
    resizeWorkArrays(ires);
    const Parameters p = readParameters(series);
    Run run;
    run.series = series;
    run.b = timeSteps(ires);
    run.c = gridPoints(ires);
    run.C = p.C;
    run.tmax = cycleTime(p);
    run.dx = diffusionLengths * std::sqrt(double(p.D) * run.tmax) / (run.c - 1);
    run.startingCase = startingCase(p);
    run.warning = problem(p, ires);
    run.numbersTooLarge = !numbersFinite(p);
    maxx = p.upper;
    minx = p.lower;
    vt[0] = 0;
    vv[0] = p.initial;
    vi[0] = 0;
    const StartingState start = startingState(run.startingCase, p);
    setStartingConcentrations(start, p.C, run.b, run.c);
    if (!run.warning.isEmpty())
        return run;
    const double dt = run.tmax / run.b;
    sweep(p, run.b, dt);
    stepTime(p, start, run.b, run.c, dt, run.dx);
    run.numbersTooLarge = !resultsShownAsIs();
    run.simulated = !run.numbersTooLarge;
    if (run.numbersTooLarge)
        run.warning = tooLarge();
    return run;
}

} // namespace CyclicVoltammetry
