/*
 * Assigns the starting values of the shared plot globals in two argument-free functions. Within
 * the second, order matters, since the series counts serve as indexes and the activity step runs
 * on values just set. Series count from 1; some settings are filled for each series up to
 * maxSeries, others for the first alone.
 */
#include "defaults.h"

#include "state/module1.h"
#include "numerics/activity.h"

namespace Module1 {

void setFirstDefaults()
{
    CR = QStringLiteral("\n");
    appname = QStringLiteral("Tavix(linux)");
    windowgaptop = 20;
    track = false;
    symbol_alpha = QString(QChar(945));
    symbol_delta = QString(QChar(948));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(981);
    symbol_minus = QString(QChar(8722));
    symbol_degree = QString(QChar(176));
    pf = 1.0f;
    ipf = 4;
}

void setRemainingDefaults()
{
    Kw[1] = 1e-14;
    iKw = 1;
    itype = 0;
    ires = 1;
    ibuffercap = 0;
    // Plots loop k from 1 to no, so one series is drawn. The lines below that index by no reach
    // element 1 only while this comes first.
    no = 1;
    no2 = 1;
    io = 0;

    ab[no] = 1;
    dlc[no] = 1;
    ionicstrength[no] = 0;
    iDavies[no] = 0;
    // Comes after Kw, ionicstrength and iDavies so that it works from their starting values.
    davies(no);
    ior[no] = 0;
    iel[no] = 0;

    imL = 0;
    ibord = 3;
    linethickness = 2;
    istamp = 1;
    ifont = 0;
    x0 = 0;
    y0 = 0;
    cursor_pos.clear();
    icursor = 0;
    ititrant = 0;
    ianalyte = 1;
    icyclic = 0;
    icxbutton = 0;
    ind = 0;

    ndicator = {5.0f, 5.0f, 5.0f, 0.5f, 0.5f};
    masterion[no2].clear();

    // Only 1 shortens the turned log plot's log C range to 5; at 0 it runs to 9.
    iscale = 0;
    IUPAC = 1;
    iprint = 0;
    ibeep = false;
    iflip = 0;
    icolor = 0;
    plottitle = true;
    plotnote = true;
    windowgapside = 4;
    for (bool *flag : {&windowAlphaisopen, &windowBaseSaturationisopen, &windowBufferKfisopen,
                       &windowColorisopen, &windowCyclicisopen, &windowDaviesisopen,
                       &WindowEDataisopen, &windowEisopen, &windowFractionisopen,
                       &windowIndicatorisopen, &windowKaisopen, &windowKfisopen, &windowKisopen,
                       &windowKsisopen, &windowPisopen, &windowPreferencesisopen, &windowRisopen,
                       &windowTitleisopen})
        *flag = false;

    kolor = defaultPalette();

    // Covers the series beyond no too, so raising no later finds these entries filled.
    for (int i = 1; i <= maxSeries; ++i) {
        Katext[KaText::ChargeH][i] = QStringLiteral("0");
        Katext[KaText::Spectator][i] = QStringLiteral("0");
        Kftext[KfText::LigandFraction][i] = QStringLiteral("1");
        Kftext[KfText::OtherFormation][i] = QStringLiteral("1");
        Kftext[KfText::LigandpH][i] = QStringLiteral("14.000");
        Kflog[i] = 1;
        Kfblog[i] = 1;
        pLog[i] = 1;
        Kalog[i] = 1;
        Kslog[i] = 1;
        cyclic[12][i] = QStringLiteral(".1");
        aN[i] = 1;
        F0prime[i] = 1;
    }

    KBSlog = 1;
    mytitle.fill(QString());

    H[no] = 1e-14;
    speciesname[8][1] = QStringLiteral("H+");
    speciesname[9][1] = QStringLiteral("H2O");
    cyclic[2][1] = QStringLiteral("1");
    cyclic[6][1] = QStringLiteral("0.0314");
    cyclic[7][1] = QStringLiteral("0.00001");
    cyclic[8][1] = QStringLiteral("1");
    cyclic[9][1] = QStringLiteral("0");
    cyclic[10][1] = QStringLiteral("1");
    cyclic[11][1] = QStringLiteral("0");
    // Replaces the ".1" the loop gave series 1, so it must stay after the loop.
    cyclic[12][1] = QStringLiteral("0.1");
}

} // namespace Module1
