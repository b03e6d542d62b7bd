// The program's own start, up to the window drawn with the event loop idle, and no further.

#include "shown.hpp"
#include "tapplication.hpp"
#include "tftarnello.hpp"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    const auto window = ShowTarnello();
    // Installed before the event loop runs, so it sees the window's first paint.
    const TShownProbe probe(*window);
    return TApplication::exec();
}
