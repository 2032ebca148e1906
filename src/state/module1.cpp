#include "module1.h"

#include <type_traits>

namespace Module1 {

namespace {

template <typename T>
void clear(T &value)
{
    if constexpr (std::is_same_v<T, QColor>)
        value = QColor(0, 0, 0);
    else
        value = T{};
}

template <typename T, std::size_t N>
void clear(std::array<T, N> &values)
{
    for (auto &v : values)
        clear(v);
}

template <typename T>
void clear(std::vector<T> &values)
{
    values.assign(2, T{});
}

template <typename... T>
void clearAll(T &...values)
{
    (clear(values), ...);
}

} // namespace

const Arr<QColor, 15> &defaultPalette()
{
    static const Arr<QColor, 15> palette = {
        QColor(128, 128, 128), QColor(0, 128, 0),    QColor(0, 0, 255),     QColor(255, 0, 0),
        QColor(128, 0, 128),   QColor(0, 77, 77),    QColor(0, 230, 0),     QColor(102, 102, 0),
        QColor(0, 0, 128),     QColor(128, 0, 0),    QColor(255, 225, 0),   QColor(255, 165, 0),
        QColor(255, 128, 80),  QColor(128, 128, 255), QColor(255, 0, 255),  QColor(219, 195, 163),
    };
    return palette;
}

void resetToInitial()
{
    clearAll(itype, no, no2, io, icursor, cursor_pos, iscale, iprint, doprocess, maxx, minx, maxy,
             miny);
    clearAll(canvaswidth, canvasheight, w0, h0, bord, ibord, textfontsize, x0, y0, pf, psettings);
    clearAll(linethickness, ifont, ires, ipf, istamp, ibeep, btype, track, kolor, icolor, iflip);
    clearAll(ind, ndicator, plottitle, plotnote, iKw, ibuffercap, imL, ianalyte, ititrant, IUPAC,
             icyclic, icxbutton);
    clearAll(mytitle, name, nameleft);
    clearAll(windowAlphaisopen, windowBaseSaturationisopen, windowBufferKfisopen,
             windowColorisopen, windowCyclicisopen, windowDaviesisopen, WindowEDataisopen,
             windowEisopen, windowFractionisopen, windowIndicatorisopen, windowKaisopen,
             windowKfisopen, windowKisopen, windowKsisopen, windowMessageisopen, windowPisopen,
             windowPreferencesisopen, windowRisopen, windowTitleisopen, windowgapside,
             windowgaptop);
    clearAll(CR, appname, version, websource, symbol_alpha, symbol_delta, symbol_phi, symbol_minus,
             symbol_degree);
    clearAll(C, B, mL, nK, ionicstrength, iDavies, pH, speciesname, dlc);
    clearAll(Katext, Ka, Kalog, Kw, chargeH, counter, ab, H);
    clearAll(Kftext, Kf, Kflog, pLog, CM, CL, aN, F0prime, L, chargeM, chargeL, chargeB);
    clearAll(Kfbtext, HA);
    clearAll(Ktext, Ks, Kslog, masterion, constantspeciesname, constantspeciesvalue, Kstext);
    clearAll(EEtext, EE, iel, iMs, ERtext, ER, nK2, ref, ior, EHtext, EH);
    clearAll(cyclic);
    clearAll(a, d, D0, F0, nH, nL, p, f);
    clearAll(KBStext, KBS, CaX, KBSlog);
    clearAll(vt, vv, vi, kvf, kvb, kvf2, kvb2, jox, jox2);
    for (Grid *g : {&dco, &dcr, &dco2, &dcr2})
        g->assign(2, std::vector<float>(2));
}

} // namespace Module1
