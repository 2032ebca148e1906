#include "application.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    app.Event_Opening();
    return app.exec();
}
