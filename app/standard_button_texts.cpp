// SPDX-License-Identifier: GPL-3.0-or-later
// The standard buttons' texts (OK, Cancel, ... in message boxes and button boxes) as Qt
// asks for them, in Qt's own context. Qt's translations have none for Swedish,
// Indonesian, Vietnamese and Filipino; listed here, lupdate keeps them in our .ts files,
// and our translation gives them for every language (it is asked before Qt's).
#include <QtGlobal>

namespace {
[[maybe_unused]] constexpr const char* STANDARD_BUTTON_TEXTS[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    //: a button; & marks the key that presses it with Alt
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    //: a button; & marks the key that presses it with Alt
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
};
}  // namespace
