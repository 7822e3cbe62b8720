// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join_code.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <iostream>

#include "app/ui_style.h"
#include "web/qr_code.h"

namespace {

/// Light modules around the big screen's code: the four ISO/IEC 18004 asks for.
constexpr int JOIN_QUIET_MODULES = 4;

/// Whole pixels per module for a code of `symbol` modules (quiet zone left out) on a
/// screen `height` pixels tall: the code and its quiet zone about 3/10 of the height, the
/// symbol alone never less than a fifth of it, so phones read it from across the room.
int join_module_pixels(int symbol, int height) {
    const int whole = symbol + 2 * JOIN_QUIET_MODULES;
    const int at_least = (height + 5 * symbol - 1) / (5 * symbol);
    return std::max({1, at_least, height * 3 / 10 / whole});
}

/// Arial at a fraction of the screen height, as the card's lines.
QFont screen_font(QSize screen, int height_divisor, bool bold) {
    QFont font("Arial");
    font.setBold(bold);
    font.setPixelSize(std::max(1, screen.height() / height_divisor));
    return font;
}

}  // namespace

namespace join_code {

std::optional<PlayerCanvas::JoinCode> block(const QString& address, QSize screen) {
    if (address.isEmpty() || !QRCODE_AVAILABLE) return std::nullopt;
    const std::string text = address.toStdString();
    const int height = screen.height();
    PlayerCanvas::JoinCode join;
    try {
        const int symbol = render_qr_code(text, 1, 0).width;
        const RgbImage code =
            render_qr_code(text, join_module_pixels(symbol, height), JOIN_QUIET_MODULES);
        join.code =
            QImage(code.rgb.data(), code.width, code.height, code.width * 3, QImage::Format_RGB888)
                .copy();
    } catch (const std::exception& error) {
        std::cout << "QR code generation error: " << error.what() << std::endl;
        return std::nullopt;
    }
    // "Scan to add your song" above the code, the address below it, each at most 2/5 of
    // the screen wide; the block is as wide as the widest of the three.
    // In the language of the windows as the block is made: the player window makes it
    // again when the language changes.
    //: above the QR code on the big screen: phones scan it to reach the singers' page
    const QString scan = QCoreApplication::translate("JoinCode", "Scan to add your song");
    const QFont heading = screen_font(screen, 30, true);
    const QFont plain = screen_font(screen, 36, false);
    const int widest = screen.width() * 2 / 5;
    const QString shown_address = QFontMetrics(plain).elidedText(address, Qt::ElideMiddle, widest);
    const int gap = std::max(1, height / 60);
    const int width = std::max({join.code.width(), QFontMetrics(heading).horizontalAdvance(scan),
                                QFontMetrics(plain).horizontalAdvance(shown_address)});
    const int heading_height = QFontMetrics(heading).height();
    join.captions.push_back({scan, heading, Qt::white, QPoint(width / 2, heading_height / 2)});
    join.top_left = QPoint((width - join.code.width()) / 2, heading_height + gap);
    const int below = join.code_area().bottom() + 1 + gap;
    join.captions.push_back({shown_address, plain, Qt::white,
                             QPoint(width / 2, below + QFontMetrics(plain).height() / 2)});
    // The block starts at (0, 0), whatever the fonts' boxes round to.
    const QRect area = join.area();
    join.move_by(-area.topLeft());
    return join;
}

void draw_screen(PlayerCanvas& canvas, const QString& title,
                 std::optional<PlayerCanvas::JoinCode> code, QSize screen) {
    canvas.clear();
    QStringList lines;
    if (!title.isEmpty()) {
        canvas.add_text(title, ui::arial(24, true), Qt::white, QPoint(screen.width() / 2, 50));
        lines << title;
    }
    if (code) {
        // In the middle of the screen, well below the title.
        const QRect area = code->area();
        code->move_by(
            QPoint((screen.width() - area.width()) / 2, (screen.height() - area.height()) / 2));
        for (const auto& caption : code->captions) lines << caption.text;
        canvas.set_join_code(std::move(*code));
    }
    canvas.setAccessibleName(lines.join("\n"));
}

}  // namespace join_code
