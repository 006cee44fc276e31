/*
 * Replaces a scale factor between 0 and 1 in the process's own environment, where Qt later reads
 * it.
 */
#include "platform/ScaleFactor.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

void KeepScaleFactorAtLeastOne(const char* Program) {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = value.toDouble(&ok);
    // Unset or unparsable text, 0 and negatives stay untouched; 0.5 becomes 1, 1.5 stays.
    if (!ok || !(factor > 0 && factor < 1))
        return;
    std::fprintf(stderr,
                 "%s: QT_SCALE_FACTOR=%s is below 1, which the toolkit does not draw whole; "
                 "using 1\n",
                 Program, value.constData());
    qputenv("QT_SCALE_FACTOR", "1");
}
