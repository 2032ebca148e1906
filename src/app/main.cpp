#include "application.h"

#include "windows/all_windows.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    // The menus reach each window through its id; one not registered opens nothing.
    Windows::registerAll();
    app.Event_Opening();
    return app.exec();
}
