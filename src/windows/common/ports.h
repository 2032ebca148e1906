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

// The reduction window's pH and chosen E, which the species table mirrors.
inline constexpr Port reductionpH{Tool::E, "EditField5"};
inline constexpr Port reductionChosenE{Tool::E, "EditField6"};

inline constexpr std::array all{acidIonicStrength,   metalIonicStrength, bufferIonicStrength,
                                tableIonicStrength,  tableChosenValue,   tableTotal,
                                metalLigandFraction, metalLigandFractionCaption,
                                acidChosenpH,        bufferMetalCharge,
                                reductionpH,         reductionChosenE};

} // namespace Ports
