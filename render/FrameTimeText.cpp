/*
 * Scales seconds to milliseconds for display: 1.2345 becomes 1234.50 in an English locale.
 */
#include "render/FrameTimeText.h"

QString FrameTimeText(double Seconds, QLocale Locale) {
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Locale.toString(Seconds * 1000, 'f', 2);
}
