#include "series_record.h"

#include "numerics/activity.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "state/module1.h"

#include <QCheckBox>

namespace SeriesRecord {

double constantOrZero(const QString &text, bool typedAsLog)
{
    return text.isEmpty() ? 0.0 : Module1::constantOf(text, typedAsLog);
}

void checkCharges(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks)
{
    Module1::iDavies[k] = 0;
    for (const ChargeCheck &check : checks) {
        // Compared both ways: the magnitude of the most negative int overflows.
        const bool tooLarge = check.charge > Module1::largestCorrectableCharge ||
                              check.charge < -Module1::largestCorrectableCharge;
        if (tooLarge) {
            Dialogs::message(check.message);
            activityBox->setChecked(false);
            return;
        }
    }
    Module1::iDavies[k] = 1;
}

} // namespace SeriesRecord
