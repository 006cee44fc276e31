// The drawing time as the hidden label "LaTim" holds it: milliseconds with two decimals in the
// user's locale, without a group separator.
#pragma once

#include <QLocale>
#include <QString>

QString FrameTimeText(double Seconds, QLocale Locale = QLocale());
