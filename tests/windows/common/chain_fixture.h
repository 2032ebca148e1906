// The acid, metal, fraction table and second-ligand windows, all real,
// driven as a user drives them: opened from the menus and through each
// other's buttons, typed into, their buttons pressed.
#pragma once

#include "window_fixture.h"

#include "windows/acid/window_ka.h"
#include "windows/alpha/window_alpha.h"
#include "windows/buffer/window_buffer_kf.h"
#include "windows/metal/window_kf.h"

#include <QStringList>

class WindowChainTest : public InputWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses a Plot or Solve item, also one already checked.
    WindowKa *openAcid(const char *item);
    WindowKf *openMetal(const char *item);
    // The metal window's "Calc" beside the other formation function.
    WindowBufferKf *openBuffer(WindowKf *metal);
    // The "Show Table" button of an acid or metal window.
    WindowAlpha *showTable(QPushButton *showTableButton);

    // Traces of the windows' process and retrieve methods, in call order.
    QStringList processed() const;
    void clearTraces();
};
