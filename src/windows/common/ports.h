// The fields that one window writes in another, each declared once by the
// window that owns it and the design name of the control. A window writes
// another only through these, so that a misspelt name is caught by the test
// that resolves every port of the windows built into the program.
#pragma once

#include "services/tools.h"

#include <array>

struct Port {
    Tool owner;
    const char *control;
};

namespace Ports {

// Chosen ionic strength.
inline constexpr Port acidIonicStrength{Tool::Ka, "EditField13"};
inline constexpr Port metalIonicStrength{Tool::Kf, "EditField16"};
inline constexpr Port bufferIonicStrength{Tool::BufferKf, "EditField12"};
inline constexpr Port tableIonicStrength{Tool::Alpha, "Editfield10"};
// The fraction table's chosen pH and total concentration.
inline constexpr Port tableChosenValue{Tool::Alpha, "EditField3"};
inline constexpr Port tableTotal{Tool::Alpha, "EditField4"};
// The acid window's chosen (in the ligand role fixed) pH.
inline constexpr Port acidChosenpH{Tool::Ka, "EditField11"};
// The second-ligand window's metal charge.
inline constexpr Port bufferMetalCharge{Tool::BufferKf, "EditField10"};
// The metal window's fraction of the free ligand fully deprotonated, and its caption.
inline constexpr Port metalLigandFraction{Tool::Kf, "EditField9"};
inline constexpr Port metalLigandFractionCaption{Tool::Kf, "StaticText10"};
// The master-ion window's chosen pX and chosen ionic strength, and the
// reduction window's chosen E and pH, which the species table edits live.
inline constexpr Port masterChosenpX{Tool::K, "EditField10"};
inline constexpr Port masterIonicStrength{Tool::K, "Editfield9"};
inline constexpr Port reductionChosenE{Tool::E, "EditField6"};
inline constexpr Port reductionpH{Tool::E, "EditField5"};

// The species table's ionic strength.
inline constexpr Port fractionIonicStrength{Tool::Fraction, "EditField1"};

// Total concentrations: the acid window's acid, the metal window's metal.
inline constexpr Port acidTotal{Tool::Ka, "EditField1"};
inline constexpr Port metalTotal{Tool::Kf, "EditField1"};
// The metal window's chosen pL (or [L]), metal charge and other formation function.
inline constexpr Port metalChosenLigand{Tool::Kf, "EditField13"};
inline constexpr Port metalCharge{Tool::Kf, "EditField14"};
inline constexpr Port metalOtherFormation{Tool::Kf, "EditField10"};
// The acid window's note that a buffer controls the pH.
inline constexpr Port acidBufferNote{Tool::Ka, "Label10"};

inline constexpr std::array all{acidIonicStrength,   metalIonicStrength, bufferIonicStrength,
                                tableIonicStrength,  tableChosenValue,   tableTotal,
                                metalLigandFraction, metalLigandFractionCaption,
                                acidChosenpH,        bufferMetalCharge,
                                masterChosenpX,      masterIonicStrength,
                                reductionChosenE,    reductionpH,
                                fractionIonicStrength, acidTotal,
                                metalTotal,          metalChosenLigand,  metalCharge,
                                metalOtherFormation, acidBufferNote};

} // namespace Ports
