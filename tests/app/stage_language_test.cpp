// SPDX-License-Identifier: GPL-3.0-or-later
// The big screen follows the window's language at once: with a translator installed while a
// song plays, the player window's buttons and labels, the "Up next" line, the card between
// songs and its countdown speak it; with the translator removed they read as before, to the
// letter and in the same places. Songs' and singers' names are shown as they are.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/playback_session.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "pseudo_translator.h"
#include "test_support.h"

using namespace std::chrono_literals;

namespace {

/// The program with the music's clock and the session's time in the test's hands, as the
/// show tests have it.
struct LanguageStage : Stage {
    LanguageStage() : Stage(Music::faked, QSize(1920, 1080), seams(*this)) {}

    /// The song plays a while, then its audio ends by itself; the card comes 3 s later.
    void end_song_to_card() {
        clock.ms = 1500;
        session().watch();
        clock.ms = -1;
        session().watch();
        pass(PlaybackSession::CARD_DELAY);
    }

    void pass(std::chrono::milliseconds span) {
        time += span;
        session().watch();
    }

    PlaybackSession::TimePoint time{std::chrono::hours(1)};

  private:
    static KaraokePlayer::Seams seams(LanguageStage& stage) {
        KaraokePlayer::Seams made;
        made.session.now = [&stage] { return stage.time; };
        return made;
    }
};

/// Installs `translator` for as long as it lives, as a language chosen at run time is:
/// Qt tells the application at once and the widgets through their event queue, which is
/// emptied here.
class Installed {
  public:
    explicit Installed(QTranslator& translator) : translator_(translator) {
        QCoreApplication::installTranslator(&translator_);
        QCoreApplication::sendPostedEvents();
    }
    ~Installed() { remove(); }
    void remove() {
        if (!installed_) return;
        installed_ = false;
        QCoreApplication::removeTranslator(&translator_);
        QCoreApplication::sendPostedEvents();
    }

  private:
    QTranslator& translator_;
    bool installed_ = true;
};

/// The pseudo-language with the plural form the count chose marked, by the English rule
/// (one for 1, another for the rest): a text that counts shows whether its count reached
/// the translation or was put in after it.
class PluralMarkingTranslator : public PseudoTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        const QString text = PseudoTranslator::translate(context, source, disambiguation, n);
        if (n < 0 || text.isEmpty()) return text;
        return text + (n == 1 ? " {one}" : " {other}");
    }
};

/// One widget's text as shown and as told to screen readers, and where it stands.
struct Shown {
    QString text;
    QString accessible_name;
    QRect geometry;
    bool operator==(const Shown&) const = default;
};

/// The texts of the player window a person sees or hears (the canvas's lines, the labels
/// and the buttons, hidden ones included: they say what they will say when they show).
struct WindowTexts {
    std::vector<Shown> widgets;
    QStringList canvas;
    QString canvas_name;
    bool operator==(const WindowTexts&) const = default;
};

WindowTexts texts_of(const PlayerWindow& window) {
    WindowTexts all;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        all.widgets.push_back({button->text(), button->accessibleName(), button->geometry()});
    }
    for (const QLabel* label : {window.up_next_label(), window.key_label(), window.tempo_label(),
                                window.vocals_label()}) {
        all.widgets.push_back({label->text(), label->accessibleName(), label->geometry()});
    }
    for (const auto& item : window.canvas()->texts()) all.canvas << item.text;
    all.canvas_name = window.canvas()->accessibleName();
    return all;
}

/// Texts as gtest prints them readably on a failure.
std::string u8(const QString& text) {
    return text.toStdString();
}
std::string u8(const QStringList& texts) {
    return texts.join(" | ").toStdString();
}

void PrintTo(const Shown& shown, std::ostream* out) {
    const QRect& g = shown.geometry;
    *out << '"' << u8(shown.text) << "\" (" << u8(shown.accessible_name) << ") at " << g.x() << ","
         << g.y() << " " << g.width() << "x" << g.height();
}

void PrintTo(const WindowTexts& texts, std::ostream* out) {
    for (const Shown& shown : texts.widgets) {
        PrintTo(shown, out);
        *out << "; ";
    }
    *out << "canvas: " << u8(texts.canvas) << " (" << u8(texts.canvas_name) << ")";
}

QString pseudo(const char* source) {
    return PseudoTranslator::pseudo(QString::fromUtf8(source));
}

}  // namespace

TEST(StageLanguage, PlayerWindowSpeaksTheNewLanguageAtOnceAndEnglishAgainAfter) {
    LanguageStage s;
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    window->raise_key();
    window->lower_tempo();
    window->pause_or_resume();
    ASSERT_TRUE(window->up_next_label()->isVisible());
    ASSERT_TRUE(window->key_label()->isVisible());
    ASSERT_TRUE(window->tempo_label()->isVisible());
    const WindowTexts english = texts_of(*window);
    ASSERT_EQ(u8(window->up_next_label()->text()), "Up next: Second \u2013 Bob");
    ASSERT_EQ(u8(window->key_label()->text()), "Key +1");
    ASSERT_EQ(u8(window->tempo_label()->text()), "Tempo 95 %");

    QSignalSpy now_playing(&s.session(), &PlaybackSession::now_playing_changed);
    PseudoTranslator translator;
    Installed pseudo_language(translator);

    // The names stay as they are; the words around them change.
    EXPECT_EQ(u8(window->up_next_label()->text()),
              u8(pseudo("Up next: %1 \u2013 %2").arg("Second", "Bob")));
    EXPECT_EQ(u8(window->up_next_label()->accessibleName()), u8(window->up_next_label()->text()));
    const struct {
        const QPushButton* button;
        const char* english;
    } buttons[] = {
        {window->pause_button(), "Resume (P)"},
        {window->key_up_button(), "Key + (+)"},
        {window->key_down_button(), "Key - (-)"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.english);
        EXPECT_EQ(u8(b.button->text()), u8(pseudo(b.english)));
        EXPECT_EQ(u8(b.button->accessibleName()), u8(b.button->text()));
        EXPECT_GE(b.button->width(), b.button->sizeHint().width()) << "sized to the new text";
    }
    QStringList all_buttons;
    for (const QPushButton* b : window->findChildren<QPushButton*>()) all_buttons << b->text();
    for (const char* english : {"Exit (ESC)", "Restart (R)", "Skip Song (Space)"}) {
        EXPECT_TRUE(all_buttons.contains(pseudo(english)))
            << english << " in " << all_buttons.join(" | ").toStdString();
    }
    // The key and the tempo as the window's language names them, the number kept.
    const struct {
        const QLabel* label;
        const char* number;
    } labels[] = {{window->key_label(), "+1"}, {window->tempo_label(), "95"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_TRUE(l.label->isVisible());
        EXPECT_TRUE(l.label->text().startsWith('[')) << "in the pseudo-language";
        EXPECT_TRUE(l.label->text().contains(l.number));
        EXPECT_EQ(u8(l.label->accessibleName()), u8(l.label->text()));
    }
    EXPECT_FALSE(window->key_label()->geometry().intersects(window->tempo_label()->geometry()))
        << "the tempo label keeps clear of the longest key label";
    EXPECT_EQ(u8(window->vocals_label()->text()), u8(pseudo("Vocals on")));
    // The main window's now-playing line is told again, in the new words.
    ASSERT_FALSE(now_playing.isEmpty());
    EXPECT_EQ(u8(now_playing.last().at(0).toString()), u8(pseudo("Now Playing: %1").arg("First")));

    pseudo_language.remove();
    EXPECT_EQ(texts_of(*window), english) << "English again, to the letter, where it was";
    EXPECT_EQ(u8(now_playing.last().at(0).toString()), "Now Playing: First");
}

TEST(StageLanguage, CardAndCountdownFollowTheLanguageAndTheirCount) {
    LanguageStage s;
    s.session().set_auto_advance_seconds(5);
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob", {}, 2);
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    s.end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    s.pass(3s);
    const WindowTexts english = texts_of(*window);
    ASSERT_EQ(u8(english.canvas), u8((QStringList{"Next singer: Bob", "Second", "Key +2",
                                                  "Press Space to start", "Starts in 2 s"})));

    PluralMarkingTranslator translator;
    Installed pseudo_language(translator);
    QStringList card;
    for (const auto& item : window->canvas()->texts()) card << item.text;
    ASSERT_EQ(card.size(), 5) << card.join(" | ").toStdString();
    EXPECT_EQ(u8(card[0]), u8(pseudo("Next singer: %1").arg("Bob")));
    EXPECT_EQ(u8(card[1]), "Second") << "the song's name as it is";
    EXPECT_TRUE(card[2].startsWith('[') && card[2].contains("+2")) << card[2].toStdString();
    EXPECT_EQ(u8(card[3]), u8(pseudo("Press Space to start")));
    EXPECT_EQ(u8(card[4]), u8(pseudo("Starts in %n s").replace("%n", "2") + " {other}"));
    EXPECT_EQ(u8(window->canvas()->accessibleName()), u8(card.join("\n")));

    // The countdown goes on in the new language; its count picks the plural form.
    s.pass(1s);
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(u8(window->canvas()->texts().back().text),
              u8(pseudo("Starts in %n s").replace("%n", "1") + " {one}"));

    // A card with nobody next, in the language, and back.
    s.queue.clear();
    s.pass(0ms);
    ASSERT_EQ(window->canvas()->texts().size(), 1u);
    EXPECT_EQ(u8(window->canvas()->texts()[0].text),
              u8(pseudo("That was the last song in the queue.")));

    pseudo_language.remove();
    EXPECT_EQ(u8(window->canvas()->texts()[0].text), "That was the last song in the queue.");
    s.add_song("Second", "Bob", {}, 2);
    s.pass(0ms);  // the full countdown begins
    s.pass(3s);
    EXPECT_EQ(texts_of(*window), english) << "English again, to the letter, where it was";
}

TEST(StageLanguage, AudioOnlyNoticeFollowsTheLanguage) {
    LanguageStage s;
    // A track with sound and no lyrics graphics.
    const auto file = s.music.path() / "Plain.zip";
    playback_fixtures::write_zip(file, {{"Plain.mp3", playback_fixtures::tone_mp3(440, 3)}});
    s.enqueue("Plain.zip");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    const QStringList english{"Plain", "Audio Only - No Lyrics File"};
    const auto canvas = [window] {
        QStringList shown;
        for (const auto& item : window->canvas()->texts()) shown << item.text;
        return shown;
    };
    ASSERT_EQ(u8(canvas()), u8(english));

    PseudoTranslator translator;
    Installed pseudo_language(translator);
    EXPECT_EQ(u8(canvas()), u8((QStringList{"Plain", pseudo("Audio Only - No Lyrics File")})))
        << "the song's title as it is";
    pseudo_language.remove();
    EXPECT_EQ(u8(canvas()), u8(english));
}
