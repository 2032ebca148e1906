// The record of each family of keep kinds, written into a record text.
// Every writer takes the keep kind: the plot type, whose row gives the
// heading of a record several types share and the chart its lines follow.
#pragma once

namespace KeepRecord {

class Record;

// Acid-base: plots (1, 2) and titrations (3, 4, 9, 10), the hydrogen-ion
// solve (5, 6) and the alpha-fraction solve (7, 8).
void acidBasePlot(Record &out, int kind);
void hydrogenIonSolve(Record &out, int kind);
void alphaSolve(Record &out, int kind);

// Metal-ligand: plots (11, 12), pMetal titrations (13, 14, 19), the
// free-ligand solve (15, 16) and the delta-fraction solve (17, 18).
void metalLigandPlot(Record &out, int kind);
void metalTitration(Record &out, int kind);
void ligandSolve(Record &out, int kind);
void deltaSolve(Record &out, int kind);

// Master ion: the distribution (21) and log-concentration (22) plots,
// precipitation titrations (23, 24), the master-ion solve (25, 26) and the
// species solve (27, 28).
void masterDistribution(Record &out, int kind);
void masterLogConc(Record &out, int kind);
void precipitationTitration(Record &out, int kind);
void masterIonSolve(Record &out, int kind);
void speciesSolve(Record &out, int kind);

// The activity-correction (29) and base-saturation (30) windows.
void activityCorrections(Record &out, int kind);
void baseSaturation(Record &out, int kind);

// Redox: plots and the Frost diagram (31, 32, 35), the redox-fraction solve
// (37, 38), titrations (33, 34, 40), cyclic voltammetry (36) and the E vs
// pH diagram (39).
void redoxPlot(Record &out, int kind);
void redoxFractions(Record &out, int kind);
void redoxTitration(Record &out, int kind);
void cyclicVoltammetry(Record &out, int kind);
void pourbaix(Record &out, int kind);

} // namespace KeepRecord
