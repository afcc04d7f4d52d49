/*
 * Sets Qt's display environment before start-up, and for the offscreen platform writes a screen
 * config to a temporary file named in the platform string.
 */
#include "platform/display_setup.h"

#include "platform/twips.h"

#include <QTemporaryFile>

std::unique_ptr<QTemporaryFile> prepareDisplayEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(LogicalDpi));
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return nullptr;

    auto config = std::make_unique<QTemporaryFile>();
    if (!config->open())
        return nullptr;
    config->write(QByteArrayLiteral(R"({"screens":[{"name":"voq","x":0,"y":0,"width":1024,)"
                                    R"("height":768,"logicalDpi":120}]})"));
    config->flush();
    // The file is removed with its object, so the object must stay alive until Qt has read this
    // platform string.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config->fileName().toLocal8Bit());
    return config;
}
