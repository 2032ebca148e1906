// The shared plot state: one program-wide store that every window, renderer
// and solver reads and writes directly. Arrays are sized so that the indexes
// used everywhere read directly: series run 1..maxSeries (index 0 holds the
// second ligand or buffer where noted), and multi-dimensional arrays put the
// field index first and the series last.
//
// Every property is declared once, in the list below, with its initial
// value; the declarations and the reset are both made from that list, so a
// property cannot be left out of the reset.
#pragma once

#include "text_rows.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace Module1 {

template <typename T, std::size_t Upper>
using Arr = std::array<T, Upper + 1>;
template <typename T, std::size_t U1, std::size_t U2>
using Arr2 = std::array<std::array<T, U2 + 1>, U1 + 1>;
template <typename T, std::size_t U1, std::size_t U2, std::size_t U3>
using Arr3 = std::array<Arr2<T, U2, U3>, U1 + 1>;
using Grid = std::vector<std::vector<float>>;

constexpr int maxSeries = 20;

// X(name, initial, type): the initial value is written as an initializer
// ({} for zero or empty, (n) for the size of a work array).
// clang-format off
#define TAVIX_MODULE1_PROPERTIES(X)                                                                \
    /* --- Plot type, series and solve state --- */                                                \
    X(itype, {}, int)                   /* plot type code */                                       \
    X(no, {1}, int)                     /* number of series drawn, 1..maxSeries */                 \
    X(no2, {1}, int)                    /* series shown and edited in the input windows */         \
    X(io, {}, int)                      /* overlay mode: 1 after Overlay, 0 after Run */           \
    X(icursor, {}, int)                 /* solve marker: 0 none, 1 line at cursor_pos, 2 text */   \
    X(cursor_pos, {}, QString)          /* x value chosen or found by a solve, as text */          \
    X(iscale, {}, int)                  /* scale toggle, flipped by a double click on the plot */  \
    X(iprint, {}, int)                  /* definition pages: 0 screen, 1 one page, 2 two pages */  \
    X(doprocess, {}, bool)              /* processing guard: change handlers compute only if set */ \
    X(maxx, {}, float)                  /* upper end of the x axis */                              \
    X(minx, {}, float)                  /* lower end of the x axis */                              \
    X(maxy, {}, float)                  /* upper end of the y axis */                              \
    X(miny, {}, float)                  /* lower end of the y axis */                              \
    /* --- Drawing geometry of the current render --- */                                           \
    X(canvaswidth, {}, int)             /* drawing width in pixels */                              \
    X(canvasheight, {}, int)            /* drawing height in pixels */                             \
    X(w0, {}, int)                      /* canvas width saved at the start of each render */       \
    X(h0, {}, int)                      /* canvas height saved at the start of each render */      \
    X(bord, {}, int)                    /* border unit in pixels: margins, ticks, font size */     \
    X(ibord, {}, int)                   /* border units beside the plot area, left and right */    \
    X(textfontsize, {}, int)            /* font size of the plot texts */                          \
    X(x0, {}, float)                    /* horizontal offset of the plot area (split plot) */      \
    X(y0, {}, float)                    /* vertical offset of the plot area (split plot) */        \
    X(pf, {}, float)                    /* drawing scale: 1 on screen, the saving factor on output */ \
    X(psettings, {}, QString)           /* printer settings of the last print */                   \
    /* --- Drawing and output settings --- */                                                      \
    X(linethickness, {}, int)           /* pen size of the curves, 1..5 */                         \
    X(ifont, {}, int)                   /* font-size step added to the plot font */                \
    X(ires, {}, int)                    /* plot resolution index 0..4 */                           \
    X(ipf, {}, int)                     /* saving factor 0..5 (0: one half) */                     \
    X(istamp, {}, int)                  /* 1: saved and printed plots carry date and time */       \
    X(ibeep, {}, bool)                  /* beep after each paint of the main window */             \
    X(btype, {}, bool)                  /* write the plot type code at the top left */             \
    X(track, {}, bool)                  /* trace switch: handlers log their names */               \
    X(kolor, {}, Arr<QColor, 15>)       /* series palette, 16 colours */                           \
    X(icolor, {}, int)                  /* palette last chosen in the colour window, 0..5 */       \
    X(iflip, {}, int)                   /* palette order: 1 stores a palette reversed */           \
    /* --- Switches of plot kinds and option windows --- */                                        \
    X(ind, {}, int)                     /* indicator band: 0 off, 1 drawn, 2 hidden after closing */ \
    X(ndicator, {}, Arr<float, 4>)      /* indicator transition value per plot family */           \
    X(plottitle, {}, bool)              /* title check box of the title window */                  \
    X(plotnote, {}, bool)               /* note check box of the title window */                   \
    X(iKw, {}, int)                     /* 1: the water lines are drawn (acid window's Kw box) */  \
    X(ibuffercap, {}, int)              /* 1: the buffer capacity is drawn too */                  \
    X(imL, {}, int)                     /* titration x axis: 1 titrant mL, 0 fraction titrated */  \
    X(ianalyte, {}, int)                /* precipitation titrations: 1 draw the analyte curve */   \
    X(ititrant, {}, int)                /* precipitation titrations: 1 draw the titrant curve */   \
    X(IUPAC, {}, int)                   /* voltammogram sign convention: 1 IUPAC, 0 the other */   \
    X(icyclic, {}, int)                 /* voltammetry view: 0 i vs E, 1 E vs t, 2 profiles */     \
    X(icxbutton, {}, int)               /* species shown in the concentration profiles, 0..3 */    \
    /* --- Titles and data notes --- */                                                            \
    X(mytitle, {}, Arr<QString, 7>)     /* plot title per group of plot types */                   \
    X(name, {}, Arr<QString, 6>)        /* data note (example name) per input window */            \
    X(nameleft, {}, Arr<int, 6>)        /* x where each input window draws its data note */        \
    /* --- Window-open flags and window gaps --- */                                                \
    X(windowAlphaisopen, {}, bool)                                                                 \
    X(windowBaseSaturationisopen, {}, bool)                                                        \
    X(windowBufferKfisopen, {}, bool)                                                              \
    X(windowColorisopen, {}, bool)                                                                 \
    X(windowCyclicisopen, {}, bool)                                                                \
    X(windowDaviesisopen, {}, bool)                                                                \
    X(WindowEDataisopen, {}, bool)                                                                 \
    X(windowEisopen, {}, bool)                                                                     \
    X(windowFractionisopen, {}, bool)                                                              \
    X(windowIndicatorisopen, {}, bool)                                                             \
    X(windowKaisopen, {}, bool)                                                                    \
    X(windowKfisopen, {}, bool)                                                                    \
    X(windowKisopen, {}, bool)                                                                     \
    X(windowKsisopen, {}, bool)                                                                    \
    X(windowMessageisopen, {}, bool)                                                               \
    X(windowPisopen, {}, bool)                                                                     \
    X(windowPreferencesisopen, {}, bool)                                                           \
    X(windowRisopen, {}, bool)                                                                     \
    X(windowTitleisopen, {}, bool)                                                                 \
    X(windowgapside, {}, int)           /* horizontal gap between a tool window and its partner */ \
    X(windowgaptop, {}, int)            /* vertical gap below the window a tool window belongs to */ \
    /* --- Fixed texts and symbols --- */                                                          \
    X(CR, {}, QString)                  /* line separator of texts built from several lines */     \
    X(appname, {}, QString)                                                                        \
    X(version, {}, QString)                                                                        \
    X(websource, {}, QString)           /* where the update check fetches from */                  \
    X(symbol_alpha, {}, QString)                                                                   \
    X(symbol_delta, {}, QString)                                                                   \
    X(symbol_phi, {}, QString)          /* x-axis title against the fraction titrated */           \
    X(symbol_minus, {}, QString)                                                                   \
    X(symbol_degree, {}, QString)                                                                  \
    /* --- Per-series inputs shared by several input windows --- */                                \
    X(C, {}, Arr<float, maxSeries>)     /* analyte (acid, element, reductant) concentration, M */  \
    X(B, {}, Arr<float, maxSeries>)     /* titrant (oxidant) concentration, M */                   \
    X(mL, {}, Arr<float, maxSeries>)    /* initial volume of the titrated solution, mL */          \
    X(nK, {}, Arr<int, maxSeries>)      /* number of equilibria in use */                          \
    X(ionicstrength, {}, Arr<float, maxSeries>) /* ionic strength for the activity corrections */  \
    X(iDavies, {}, Arr<int, maxSeries>) /* 1: Davies activity corrections on */                    \
    X(pH, {}, Arr<float, maxSeries>)    /* pH of a redox series */                                 \
    X(speciesname, {}, Arr2<QString, 10, maxSeries>) /* species names for legends */               \
    X(dlc, {}, Arr<int, maxSeries>)     /* solve plot style: 1 log conc, -1 distribution */        \
    /* --- Acid dissociation --- */                                                                \
    X(Katext, {}, Arr2<QString, KaText::Last, maxSeries>) /* acid window's texts as typed */       \
    X(Ka, {}, Arr2<float, 6, maxSeries>)        /* stepwise acid dissociation constants */         \
    X(Kalog, {}, Arr<int, maxSeries>)   /* 1: acid constants shown and read as log K */            \
    X(Kw, {}, Arr<double, maxSeries>)   /* ion product of water */                                 \
    X(chargeH, {}, Arr<int, maxSeries>) /* charge of the fully protonated acid */                  \
    X(counter, {}, Arr<int, maxSeries>) /* charge of the spectator (counter) ion */                \
    X(ab, {}, Arr<int, maxSeries>)      /* titrant: 1 strong base, -1 strong acid (solve style) */ \
    X(H, {}, Arr<double, maxSeries>)    /* hydrogen-ion concentration [H+], M */                   \
    /* --- Metal-ligand formation --- */                                                           \
    X(Kftext, {}, Arr2<QString, KfText::Last, maxSeries>) /* metal window's texts as typed */      \
    X(Kf, {}, Arr2<double, 6, maxSeries>)       /* stepwise formation constants */                 \
    X(Kflog, {}, Arr<int, maxSeries>)   /* 1: formation constants shown and read as log K */       \
    X(pLog, {}, Arr<int, maxSeries>)    /* 1: the chosen ligand value is typed as pL, 0 as [L] */  \
    X(CM, {}, Arr<float, maxSeries>)    /* total metal concentration, M */                         \
    X(CL, {}, Arr<float, maxSeries>)    /* ligand titrant concentration, M */                      \
    X(aN, {}, Arr<float, maxSeries>)    /* fraction of the free ligand fully deprotonated */       \
    X(F0prime, {}, Arr<double, maxSeries>) /* other formation function of the metal (1: none) */   \
    X(L, {}, Arr<float, maxSeries>)     /* chosen or found free ligand [L], M */                   \
    X(chargeM, {}, Arr<int, maxSeries>) /* metal charge */                                         \
    X(chargeL, {}, Arr<int, maxSeries>) /* ligand charge */                                        \
    X(chargeB, {}, Arr<int, maxSeries>) /* printed by the keep record; nothing writes it */        \
    /* --- Second ligand and fraction table --- */                                                 \
    X(Kfbtext, {}, Arr2<QString, 12, maxSeries>) /* second ligand or buffer window's texts */      \
    X(Kfblog, {}, Arr<int, maxSeries>)  /* 1: its constants shown and read as log K */           \
    X(HA, {}, Arr2<QString, 8, maxSeries>)       /* row labels of the fraction table */            \
    /* --- Master ion and solubility --- */                                                        \
    X(Ktext, {}, Arr3<QString, KText::Last, 9, maxSeries>) /* master-ion window's texts */         \
    X(Ks, {}, Arr3<float, 3, 10, maxSeries>)     /* master-ion rows: number, K, exponents n, m */  \
    X(Kslog, {}, Arr<int, maxSeries>)   /* 1: master-ion and solubility constants as log K */      \
    X(masterion, {}, Arr<QString, maxSeries>)    /* master ion X, the x axis pX */                 \
    X(constantspeciesname, {}, Arr<QString, maxSeries>) /* species held constant (empty: none) */  \
    X(constantspeciesvalue, {}, Arr<float, maxSeries>)  /* its constant value */                   \
    X(Kstext, {}, Arr2<QString, 4, maxSeries>)   /* solubility window's texts as typed */          \
    /* --- Redox --- */                                                                            \
    X(EEtext, {}, Arr3<QString, RedoxText::LastReduction, 10, maxSeries>) /* reduction texts */ \
    X(EE, {}, Arr3<float, 5, 9, maxSeries>)        /* half reactions: E0, electrons, protons ... */ \
    X(iel, {}, Arr<int, maxSeries>)     /* Frost diagram: species that is the free element */      \
    X(iMs, {}, Arr<int, maxSeries>)     /* 1: the lowest species is a solid, left out */           \
    X(ERtext, {}, Arr3<QString, RedoxText::LastTitration, 8, maxSeries>) /* redox titration texts */ \
    X(ER, {}, Arr3<float, 3, 6, maxSeries>)        /* its half reactions: E0, electrons, protons, water */ \
    X(nK2, {}, Arr<int, maxSeries>)     /* half reactions of the oxidant chain of a titration */   \
    X(ref, {}, Arr<float, maxSeries>)   /* reference electrode potential, V */                     \
    X(ior, {}, Arr<int, maxSeries>)     /* titration direction: 0 reductant in flask, 1 titrant */ \
    X(EHtext, {}, Arr3<QString, PourbaixText::Last, 9, maxSeries>) /* Pourbaix window's texts */   \
    X(EH, {}, Arr3<float, 3, 7, maxSeries>)        /* Pourbaix rows: E0, electrons, coefficients */ \
    /* --- Cyclic voltammetry inputs --- */                                                        \
    X(cyclic, {}, Arr2<QString, 16, maxSeries>)    /* the 16 voltammetry parameters as typed */    \
    /* --- Results of the equilibrium routines --- */                                              \
    X(a, {}, Arr<double, 6>)            /* acid fractions of the last alpha call */                \
    X(d, {}, Arr<double, 6>)            /* metal-ligand fractions of the last delta call */        \
    X(D0, {}, double)                   /* dissociation function of the last alpha call */         \
    X(F0, {}, double)                   /* formation function of the last delta call */            \
    X(nH, {}, Arr<float, maxSeries>)    /* mean protons lost, less the spectator charge */         \
    X(nL, {}, Arr<float, maxSeries>)    /* mean ligands bound */                                   \
    X(p, {}, Arr<double, 8>)            /* redox fractions of the dissolved species */             \
    X(f, {}, Arr<float, 10>)            /* activity coefficients by ion charge 0..10 */            \
    /* --- Base-saturation calculator --- */                                                       \
    X(KBStext, {}, Arr<QString, 3>)     /* base saturation and exchange constants as typed */      \
    X(KBS, {}, Arr<float, 3>)           /* exchange constants 1..3 as plain values */              \
    X(CaX, {}, Arr<float, 3>)           /* base saturation, H and Al exchanger fractions, exponent */ \
    X(KBSlog, {}, int)                  /* 1 while the calculator's constants are typed as log K */ \
    /* --- Cyclic-voltammetry work arrays over the time steps (grids: by grid point too) --- */    \
    X(vt, (2), std::vector<float>)      /* time, s */                                              \
    X(vv, (2), std::vector<float>)      /* applied potential, V */                                 \
    X(vi, (2), std::vector<float>)      /* current */                                              \
    X(kvf, (2), std::vector<double>)    /* forward rate constant of the first step, cm/s */        \
    X(kvb, (2), std::vector<double>)    /* backward rate constant of the first step, cm/s */       \
    X(kvf2, (2), std::vector<double>)   /* forward rate constant of the second step, cm/s */       \
    X(kvb2, (2), std::vector<double>)   /* backward rate constant of the second step, cm/s */      \
    X(jox, (2), std::vector<float>)     /* flux of the first step at the electrode */              \
    X(jox2, (2), std::vector<float>)    /* flux of the second step at the electrode */             \
    X(dco, (2, std::vector<float>(2)), Grid)  /* oxidised form, first step, mol/L */               \
    X(dcr, (2, std::vector<float>(2)), Grid)  /* reduced form, first step, mol/L */                \
    X(dco2, (2, std::vector<float>(2)), Grid) /* oxidised form, second step, mol/L */              \
    X(dcr2, (2, std::vector<float>(2)), Grid) /* reduced form, second step, mol/L */
// clang-format on

#define TAVIX_DECLARE_PROPERTY(name, initial, ...) inline __VA_ARGS__ name initial;
TAVIX_MODULE1_PROPERTIES(TAVIX_DECLARE_PROPERTY)
#undef TAVIX_DECLARE_PROPERTY

// The whole store back to its initial values, as at process start. Test
// fixtures start from here.
void resetToInitial();

// The default series palette.
const Arr<QColor, 15> &defaultPalette();

} // namespace Module1
