/*
 * Shows the window and keeps it alive here until the event loop returns.
 */
#include "tapplication.hpp"
#include "tftarnello.hpp"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    const auto window = ShowTarnello();
    return TApplication::exec();
}
