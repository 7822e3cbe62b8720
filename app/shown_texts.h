// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The texts the windows show for values that night/ and library/ name in English for the
/// log and the web API (night/start_key's key_name and tempo_name), made here in the
/// language of the windows. One rule per text, so the queue list, the "Track Key…" dialog
/// and the player window say the same. Main thread only (QCoreApplication::translate).
namespace shown_texts {

/// A key as the windows show it: "Key +2", "Key -3", "Key 0".
QString key_name(int key);

/// A key in the "Track Key…" box: "Original" at 0, else "+2" or "-3".
QString key_value(int key);

/// The word the key box shows at 0: "Original".
QString original_key();

/// A tempo as the windows show it: "Tempo 90 %", "Tempo 125 %".
QString tempo_name(int tempo);

/// Shown in place of the QR code by a build without the QR code library.
QString qr_code_missing();

}  // namespace shown_texts
