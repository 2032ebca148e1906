// The shared plot state: one program-wide store that every window, renderer
// and solver reads and writes directly. Arrays are sized so that the indexes
// used everywhere read directly: series run 1..20 (index 0 holds the second
// ligand or buffer where noted), and multi-dimensional arrays put the field
// index first and the series last.
#pragma once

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

constexpr int maxSeries = 20;

// --- Plot type, series and solve state ---
inline int itype = 0;           // plot type code
inline int no = 1;              // number of series drawn, 1..20
inline int no2 = 1;             // series shown in the input windows
inline int io = 0;              // overlay mode
inline int icursor = 0;         // solve marker: 0 none, 1 line, 2 text
inline QString cursor_pos;      // x value chosen or found by a solve
inline int iscale = 0;          // scale toggle, flipped by a double click
inline int iprint = 0;          // definition-page print mode
inline bool doprocess = false;  // processing guard
inline float maxx = 0, minx = 0, maxy = 0, miny = 0;

// --- Drawing geometry of the current render ---
inline int canvaswidth = 0;
inline int canvasheight = 0;
inline int w0 = 0;
inline int h0 = 0;
inline int bord = 0;
inline int ibord = 0;
inline int textfontsize = 0;
inline float x0 = 0;
inline float y0 = 0;
inline float pf = 0;
inline QString psettings;

// --- Drawing and output settings ---
inline int linethickness = 0;
inline int ifont = 0;
inline int ires = 0;
inline int ipf = 0;
inline int istamp = 0;
inline bool ibeep = false;
inline bool btype = false;
inline bool track = false;
inline Arr<QColor, 15> kolor{};
inline int icolor = 0;
inline int iflip = 0;

// --- Switches of plot kinds and option windows ---
inline int ind = 0;
inline Arr<float, 4> ndicator{};
inline bool plottitle = false;
inline bool plotnote = false;
inline int iKw = 0;
inline int ibuffercap = 0;
inline int imL = 0;
inline int ianalyte = 0;
inline int ititrant = 0;
inline int IUPAC = 0;
inline int icyclic = 0;
inline int icxbutton = 0;

// --- Titles and data notes ---
inline Arr<QString, 7> mytitle{};
inline Arr<QString, 6> name{};
inline Arr<int, 6> nameleft{};

// --- Window-open flags and window gaps ---
inline bool windowAlphaisopen = false;
inline bool windowBaseSaturationisopen = false;
inline bool windowBufferKfisopen = false;
inline bool windowColorisopen = false;
inline bool windowCyclicisopen = false;
inline bool windowDaviesisopen = false;
inline bool WindowEDataisopen = false;
inline bool windowEisopen = false;
inline bool windowFractionisopen = false;
inline bool windowIndicatorisopen = false;
inline bool windowKaisopen = false;
inline bool windowKfisopen = false;
inline bool windowKisopen = false;
inline bool windowKsisopen = false;
inline bool windowMessageisopen = false;
inline bool windowPisopen = false;
inline bool windowPreferencesisopen = false;
inline bool windowRisopen = false;
inline bool windowTitleisopen = false;
inline int windowgapside = 0;
inline int windowgaptop = 0;

// --- Fixed texts and symbols ---
inline QString CR;
inline QString appname;
inline QString version;
inline QString websource;
inline QString symbol_alpha;
inline QString symbol_delta;
inline QString symbol_phi;
inline QString symbol_minus;
inline QString symbol_degree;

// --- Per-series inputs shared by several input windows ---
inline Arr<float, 20> C{};
inline Arr<float, 20> B{};
inline Arr<float, 20> mL{};
inline Arr<int, 20> nK{};
inline Arr<float, 20> ionicstrength{};
inline Arr<int, 20> iDavies{};
inline Arr<float, 20> pH{};
inline Arr2<QString, 10, 20> speciesname{};
inline Arr<int, 20> dlc{};

// --- Acid dissociation ---
inline Arr2<QString, 14, 20> Katext{};
inline Arr2<float, 6, 20> Ka{};
inline Arr<int, 20> Kalog{};
inline Arr<double, 20> Kw{};
inline Arr<int, 20> chargeH{};
inline Arr<int, 20> counter{};
inline Arr<int, 20> ab{};
inline Arr<double, 20> H{};

// --- Metal-ligand formation ---
inline Arr2<QString, 16, 20> Kftext{};
inline Arr2<double, 6, 20> Kf{};
inline Arr<int, 20> Kflog{};
inline Arr<int, 20> pLog{};
inline Arr<float, 20> CM{};
inline Arr<float, 20> CL{};
inline Arr<float, 20> aN{};
inline Arr<double, 20> F0prime{};
inline Arr<float, 20> L{};
inline Arr<int, 20> chargeM{};
inline Arr<int, 20> chargeL{};
inline Arr<int, 20> chargeB{};

// --- Second ligand and fraction table ---
inline Arr2<QString, 12, 20> Kfbtext{};
inline Arr2<QString, 8, 20> HA{};

// --- Master ion and solubility ---
inline Arr3<QString, 5, 9, 20> Ktext{};
inline Arr3<float, 3, 10, 20> Ks{};
inline Arr<int, 20> Kslog{};
inline Arr<QString, 20> masterion{};
inline Arr<QString, 20> constantspeciesname{};
inline Arr<float, 20> constantspeciesvalue{};
inline Arr2<QString, 4, 20> Kstext{};

// --- Redox ---
inline Arr3<QString, 7, 10, 20> EEtext{};
inline Arr3<float, 5, 9, 20> EE{};
inline Arr<int, 20> iel{};
inline Arr<int, 20> iMs{};
inline Arr3<QString, 5, 8, 20> ERtext{};
inline Arr3<float, 3, 6, 20> ER{};
inline Arr<int, 20> nK2{};
inline Arr<float, 20> ref{};
inline Arr<int, 20> ior{};
inline Arr3<QString, 5, 9, 20> EHtext{};
inline Arr3<float, 3, 7, 20> EH{};

// --- Cyclic voltammetry inputs ---
inline Arr2<QString, 16, 20> cyclic{};

// --- Results of the equilibrium routines ---
inline Arr<double, 6> a{};
inline Arr<double, 6> d{};
inline double D0 = 0;
inline double F0 = 0;
inline Arr<float, 20> nH{};
inline Arr<float, 20> nL{};
inline Arr<double, 7> p{};
inline Arr<float, 10> f{};

// --- Base-saturation calculator ---
inline Arr<QString, 3> KBStext{};
inline Arr<float, 3> KBS{};
inline Arr<float, 3> CaX{};
inline int KBSlog = 0; // 1 while the calculator's constants are typed as log K

// --- Cyclic-voltammetry work arrays, resized by the simulation ---
using Grid = std::vector<std::vector<float>>;
inline std::vector<float> vt(2), vv(2), vi(2);
inline std::vector<float> kvf(2), kvb(2), kvf2(2), kvb2(2);
inline std::vector<float> jox(2), jox2(2);
inline Grid dco(2, std::vector<float>(2)), dcr(2, std::vector<float>(2));
inline Grid dco2(2, std::vector<float>(2)), dcr2(2, std::vector<float>(2));

// The whole store back to its initial values (every number 0, every text
// empty), as at process start. Test fixtures start from here.
void resetToInitial();

// The default series palette.
const Arr<QColor, 15> &defaultPalette();

} // namespace Module1
