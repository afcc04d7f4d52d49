#include "box_links_fuzz_driver.h"

#include <QApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "box_links_fuzz";
    static char *argv[] = {name, nullptr};
    // The handlers redraw seats and may open windows: the widget
    // application, on the offscreen platform unless one is chosen.
    static const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    (void)platformChosen;
    if (!boxlinks_fuzz::runOnFreshLab(data, size))
        std::abort();
    return 0;
}
