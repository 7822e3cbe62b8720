// SPDX-License-Identifier: GPL-3.0-or-later
// Singers' and songs' names in any script on the big screen (the "Up next" line and the
// card between songs) and in the main window's queue: every letter of a Japanese, Arabic,
// Korean, Chinese, Thai, Cyrillic or emoji name is drawn by a font that has it, Qt falling
// back from the chosen family through fontconfig, never as the missing-glyph box. The
// fonts are the system's (Debian's Noto packages); without them these names are boxes.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <chrono>

#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/queue_panel.h"
#include "test_support.h"
#include "wait_for.h"

using namespace std::chrono_literals;

namespace {

/// U+0378 is unassigned: no font draws it, so its picture is the missing-glyph box.
const QString NO_FONT_HAS = QString(QChar(0x0378));

/// `text` drawn white on black in `font`, on a canvas of one size for every text of a font
/// (four lines wide, two high), so that two pictures of the same glyph compare equal.
QImage picture_of(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(4 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(metrics.height() / 2, metrics.height() / 2 + metrics.ascent()), text);
    return image;
}

bool has_ink(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) return true;
        }
    }
    return false;
}

/// The characters of `text` (each a grapheme cluster: a Thai consonant with its marks, an
/// emoji with its selector) that `font` and Qt's fallback fonts leave undrawn: a glyph run
/// holds glyph 0 (a font's missing glyph), or the picture is empty or the missing-glyph
/// box. Each is told with its code point and the families Qt picked for it.
QStringList undrawn(const QString& text, const QFont& font) {
    QStringList missing;
    const QImage box = picture_of(NO_FONT_HAS, font);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1;
         start = end, end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        if (cluster.trimmed().isEmpty()) continue;  // spaces have no ink
        QTextLayout layout(cluster, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool glyphs = true;
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families << run.rawFont().familyName();
            for (const quint32 glyph : run.glyphIndexes()) glyphs = glyphs && glyph != 0;
        }
        const QImage shown = picture_of(cluster, font);
        if (!glyphs || !has_ink(shown) || shown == box) {
            missing << QString("%1 (U+%2, from %3)")
                           .arg(cluster)
                           .arg(cluster.toUcs4().value(0), 4, 16, QChar('0'))
                           .arg(families.join(", "));
        }
    }
    return missing;
}

/// What a person sees, where, and in which font it is drawn.
struct Shown {
    QString where;
    QString text;
    QFont font;
};

/// The "Up next" line and each line of the card (or whatever the canvas holds) of `window`.
std::vector<Shown> big_screen(const PlayerWindow* window) {
    std::vector<Shown> shown;
    const QLabel* up_next = window->up_next_label();
    if (up_next->isVisible()) shown.push_back({"up next", up_next->text(), up_next->font()});
    for (const auto& item : window->canvas()->texts()) {
        shown.push_back({"card", item.text, item.font});
    }
    return shown;
}

/// Every shown text, undrawn characters and all, for a failure message.
std::string undrawn_in(const std::vector<Shown>& shown) {
    QStringList faults;
    for (const auto& [where, text, font] : shown) {
        const QStringList missing = undrawn(text, font);
        if (!missing.isEmpty()) {
            faults << QString("%1 \"%2\" in %3: %4")
                          .arg(where, text, font.family(), missing.join("; "));
        }
    }
    return faults.join("\n").toStdString();
}

bool shows(const std::vector<Shown>& shown, const QString& part) {
    for (const auto& item : shown) {
        if (item.text.contains(part)) return true;
    }
    return false;
}

}  // namespace

TEST(NamesInAnyScript, TheMissingGlyphIsToldApart) {
    // The check itself: a character no font has is found undrawn in each font used.
    const QFont chosen("Arial");
    EXPECT_EQ(undrawn(NO_FONT_HAS, chosen).size(), 1);
    EXPECT_EQ(undrawn("Ann" + NO_FONT_HAS + "Bob", chosen).size(), 1);
    EXPECT_TRUE(undrawn("Ann \u2013 Bob", chosen).isEmpty());
}

TEST(NamesInAnyScript, TheBigScreenAndTheQueueDrawEveryLetter) {
    PlaybackSession::TimePoint time{std::chrono::hours(1)};
    KaraokePlayer::Seams seams;
    seams.session.now = [&time] { return time; };
    Stage s(Music::faked, QSize(1920, 1080), seams);
    const auto end_song_to_card = [&] {
        s.clock.ms = 1500;
        s.session().watch();
        s.clock.ms = -1;
        s.session().watch();
        time += 3s;
        s.session().watch();
    };
    // Japanese and Arabic singers; Korean, Chinese (simplified and traditional), Cyrillic,
    // Thai and emoji song names: an old emoji (Unicode 6) and a newer one (Unicode 11) that
    // only a colour emoji font has.
    s.add_song("First", "Ann");
    s.add_song("Second", "さくら", {"Кино", "사랑해 爱情 愛情", ""});
    s.add_song("Third", "نور", {"Zoë", "รักเธอ 🎤🥳", ""});
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    s.session().watch();

    // The first song plays: "Up next" names さくら; then her card.
    ASSERT_TRUE(wait_for([&] { return shows(big_screen(window), "さくら"); }, 1000));
    EXPECT_TRUE(shows(big_screen(window), "사랑해 爱情 愛情 \u2013 Кино"));
    EXPECT_EQ(undrawn_in(big_screen(window)), "");
    end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    EXPECT_TRUE(shows(big_screen(window), "Next singer: さくら"));
    EXPECT_EQ(undrawn_in(big_screen(window)), "");

    // The main window's queue lists both names as the operator sees them.
    QListWidget* list = s.player->content().queue_panel().queue_listbox();
    s.button("Refresh")->click();
    std::vector<Shown> rows;
    for (int i = 0; i < list->count(); ++i)
        rows.push_back({"queue", list->item(i)->text(), list->font()});
    EXPECT_TRUE(shows(rows, "さくら") && shows(rows, "نور"));
    EXPECT_EQ(undrawn_in(rows), "");

    // Space starts her song: "Up next" names نور, then her card.
    QPointer<PlayerWindow> first(window);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(wait_for(
        [&] { return first.isNull() && s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* second = s.player->stage_windows().open_windows().front();
    second->show();
    s.clock.ms = 0;
    s.session().watch();
    ASSERT_TRUE(wait_for([&] { return shows(big_screen(second), "نور"); }, 1000));
    EXPECT_TRUE(shows(big_screen(second), "รักเธอ 🎤🥳"));
    EXPECT_EQ(undrawn_in(big_screen(second)), "");
    end_song_to_card();
    ASSERT_TRUE(second->card_shown());
    EXPECT_TRUE(shows(big_screen(second), "Next singer: نور"));
    EXPECT_EQ(undrawn_in(big_screen(second)), "");
}
