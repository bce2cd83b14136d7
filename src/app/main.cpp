/*
 * Hands the arguments to the launcher and returns its exit code.
 */
#include "app/Launcher.hpp"

int main(int argc, char** argv) {
    return app::Launcher::Main(argc, argv);
}
