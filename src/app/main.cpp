/*
 * Connects the desktop platform to the game's setup, runs the application, and turns an escaping
 * std::exception into a message and a failing exit code.
 */
#include "engine/app/Application.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/ConsoleLog.h"
#include "scenes/MainScene.h"

#include <cstdio>
#include <cstdlib>

int main() {
    using namespace Engine;
    const Product product{.company = "Vantorel",
                          .name = "Tarquen",
                          .version = TARQUEN_VERSION,
                          .bundleIdentifier = "com.vantorel.tarquen"};
    try {
        PrintLogToConsole();
        // Declared before the temporary Application, so it is destroyed after it.
        DesktopPlatform platform(product, {540, 960});
        Application(platform.Connect(), Tarquen::GameSetup()).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tarquen cannot run: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
