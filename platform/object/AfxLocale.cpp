#include "object/AfxLocale.h"

#include <QLocale>

char AfxDecimalSign() {
    // Qt takes the numbers' locale from LC_ALL, LC_NUMERIC or LANG, as the C library does.
    return QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.';
}
