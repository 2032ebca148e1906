#include "application.h"

#include "keep/writer.h"
#include "windows/all_windows.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    // The menus reach each window through its id; one not registered opens nothing.
    Windows::registerAll();
    // The keep buttons write through the record writer.
    KeepRecord::registerWriter();
    app.Event_Opening();
    return app.exec();
}
