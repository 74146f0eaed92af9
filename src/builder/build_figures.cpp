/*
 * Turns the build's byte counts, plus the free physical memory and page-file bytes passed in, into
 * the three texts of the progress window.
 */
#include "builder/build_figures.h"

#include "texts/message_format.h"

#include <algorithm>

FigureTexts FormatFigures(const BuildFigures& figures, std::int64_t availPhys,
                          std::int64_t availPageFile) {
    const double source = static_cast<double>(figures.sourceTotal);
    const double packed = static_cast<double>(figures.packedTotal);
    // Saving in percent of the source. With 2048 bytes read and 512 packed this gives 75.00, and
    // max keeps an empty source from dividing by zero.
    const double saving = (1.0 - packed / std::max(1.0, source)) * 100.0;
    FigureTexts texts;
    texts.freeMemory =
        FormatMessage("%0.2f KB [%0.2f MB]", availPhys / 1024.0, availPhys / 1048576.0);
    texts.freeSwap = FormatMessage("%0.2f MB", availPageFile / 1048576.0);
    texts.sizes =
        FormatMessage("%0.2f KB / %0.2f KB / %0.2f%%", source / 1024.0, packed / 1024.0, saving);
    return texts;
}
