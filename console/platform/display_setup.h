#pragma once

#include <memory>

class QTemporaryFile;

// The console's layouts were made for a display of 120 logical dpi, where
// 12 twips make a pixel. Called before the QApplication exists, it asks Qt
// for fonts at 120 dpi while keeping one layout pixel one screen pixel
// (QT_FONT_DPI=120, QT_ENABLE_HIGHDPI_SCALING=0; values already set in the
// environment win). The offscreen platform gets a 1024 x 768 screen at
// 120 dpi, the least display the console accepts, in place of its arbitrary
// default. The returned object must live until the QApplication exists.
std::unique_ptr<QTemporaryFile> prepareDisplayEnvironment();
