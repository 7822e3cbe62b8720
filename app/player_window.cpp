// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/player_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "app/cdg_view.h"
#include "app/join_code.h"
#include "app/lyrics_backdrop.h"
#include "app/player_canvas.h"
#include "app/screen_layout.h"
#include "app/shown_texts.h"
#include "app/ui_style.h"
#include "audio/key_shifter.h"
#include "library/song_name.h"

namespace {

const char* const PAUSE_COLOR = "blue";
const char* const RESUME_COLOR = "green";
const char* const KEY_COLOR = "#404040";  // dark gray

QString button_style(const QString& color) {
    return "QPushButton { background-color: " + color +
           "; color: white; border: 1px solid black; padding: 4px 10px; }";
}

/// Arial at a fraction of the screen height, so the card reads the same on any screen.
QFont card_font(QSize screen, int height_divisor, bool bold) {
    QFont font("Arial");
    font.setBold(bold);
    font.setPixelSize(std::max(1, screen.height() / height_divisor));
    return font;
}

}  // namespace

PlayerWindow::PlayerWindow(PlaybackSession& session, const QString& title, QSize screen,
                           QWidget* master, Options options)
    : QMainWindow(master),
      session_(session),
      screen_(screen),
      title_(title),
      key_label_time_(options.key_label_time),
      behind_lyrics_(std::move(options.behind_lyrics)),
      video_engine_(std::move(options.video_engine)),
      video_options_(std::move(options.video_options)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    canvas_ = new PlayerCanvas(this);
    setCentralWidget(canvas_);
    canvas_->add_text(title, ui::arial(24, true), Qt::white, QPoint(screen.width() / 2, 50));

    // Created after the canvas, so they sit above it.
    exit_button_ = _add_button("red", BUTTON_Y[0]);
    pause_button_ = _add_button(PAUSE_COLOR, BUTTON_Y[1]);
    restart_button_ = _add_button("purple", BUTTON_Y[2]);
    skip_button_ = _add_button("orange", BUTTON_Y[3]);
    connect(exit_button_, &QPushButton::clicked, this, [this] { exit(); });
    connect(pause_button_, &QPushButton::clicked, this, [this] { pause_or_resume(); });
    connect(restart_button_, &QPushButton::clicked, this, [this] { restart(); });
    connect(skip_button_, &QPushButton::clicked, this, [this] { skip(); });
    key_up_button_ = _add_button(KEY_COLOR, KEY_BUTTON_Y[0]);
    key_down_button_ = _add_button(KEY_COLOR, KEY_BUTTON_Y[1]);
    connect(key_up_button_, &QPushButton::clicked, this, [this] { raise_key(); });
    connect(key_down_button_, &QPushButton::clicked, this, [this] { lower_key(); });

    // Beside the two key buttons, white on black as the title; hidden at the song's own key
    // until the operator changes it. A label, so screen readers read it out.
    key_label_ = new QLabel(this);
    key_label_->setTextFormat(Qt::PlainText);
    key_label_->setFont(ui::arial(12, true));
    key_label_->setStyleSheet("QLabel { color: white; background-color: black; padding: 4px; }");
    key_label_->setFocusPolicy(Qt::NoFocus);
    key_label_->hide();
    key_label_timer_.setSingleShot(true);
    // At least the full time: a coarse timer may fire up to 5 % early.
    key_label_timer_.setTimerType(Qt::PreciseTimer);
    connect(&key_label_timer_, &QTimer::timeout, this,
            [this] { key_label_->setVisible(session_.key() != 0); });
    connect(&session_, &PlaybackSession::key_changed, this, [this](int key) { _show_key(key); });
    // Beside the key label, in its manner: hidden at the song's own tempo until it changes.
    tempo_label_ = new QLabel(this);
    tempo_label_->setTextFormat(Qt::PlainText);
    tempo_label_->setFont(key_label_->font());
    tempo_label_->setStyleSheet(key_label_->styleSheet());
    tempo_label_->setFocusPolicy(Qt::NoFocus);
    tempo_label_->hide();
    tempo_label_timer_.setSingleShot(true);
    tempo_label_timer_.setTimerType(Qt::PreciseTimer);
    connect(&tempo_label_timer_, &QTimer::timeout, this,
            [this] { tempo_label_->setVisible(session_.tempo() != tempo_range::NORMAL); });
    connect(&session_, &PlaybackSession::tempo_changed, this,
            [this](int tempo) { _show_tempo(tempo); });
    // Under the key label, in its manner, for as long as the guide vocals play.
    vocals_label_ = new QLabel(this);
    vocals_label_->setTextFormat(Qt::PlainText);
    vocals_label_->setFont(key_label_->font());
    vocals_label_->setStyleSheet(key_label_->styleSheet());
    vocals_label_->setFocusPolicy(Qt::NoFocus);
    vocals_label_->hide();
    connect(&session_, &PlaybackSession::vocals_changed, this,
            [this](bool, bool on) { _show_vocals(on); });
    connect(&session_, &PlaybackSession::paused_changed, this,
            [this](bool paused) { _show_pause_button(paused); });

    // White on a black band, as the title; a label, so screen readers read it out.
    up_next_ = new QLabel(this);
    up_next_->setTextFormat(Qt::PlainText);
    up_next_->setFont(screen_layout::up_next_font(screen));
    up_next_->setAlignment(Qt::AlignCenter);
    up_next_->setStyleSheet("QLabel { color: white; background-color: black; }");
    up_next_->setFocusPolicy(Qt::NoFocus);
    up_next_->hide();
    retranslate();
    _show_up_next(session_.up_next_text());

    connect(&session_, &PlaybackSession::up_next_changed, this,
            [this](const QString& text) { _show_up_next(text); });
    connect(&session_, &PlaybackSession::playing_changed, this, [this](bool playing) {
        // The music was stopped: the display ends and the last picture stays, with what
        // lay behind it, or makes way for the join code.
        if (!playing && cdg_view_) {
            cdg_view_->stop();
            _end_backdrop(true);
        }
        stopped_ = !playing;
        if (stopped_ && !card_shown_) _show_idle();
        _update_up_next_visibility();
    });
}

PlayerWindow::~PlayerWindow() = default;

CDGView* PlayerWindow::cdg_view() const {
    return cdg_view_;
}

LyricsBackdrop* PlayerWindow::backdrop() const {
    return backdrop_;
}

void PlayerWindow::behind_lyrics_changed() {
    if (!cdg_view_ || card_shown_ || !session_.playing()) return;
    _end_backdrop(false);
    _start_backdrop();
}

void PlayerWindow::_start_backdrop() {
    if (!behind_lyrics_ || !cdg_view_) return;
    BehindLyrics choice = behind_lyrics_();
    if (choice.kind == BehindLyrics::Kind::disc) return;
    backdrop_ = new LyricsBackdrop({.choice = std::move(choice),
                                    .screen = screen_,
                                    .video_engine = video_engine_,
                                    .video_options = video_options_},
                                   this);
    connect(backdrop_, &LyricsBackdrop::changed, this, [this] {
        if (!backdrop_ || !cdg_view_) return;
        canvas_->set_background(backdrop_->picture());
        // From the first picture on, the lyrics lie over it.
        cdg_view_->set_see_through(true);
    });
    connect(backdrop_, &LyricsBackdrop::fell_back, this, [this] { _end_backdrop(false); });
    backdrop_->start();
}

void PlayerWindow::_end_backdrop(bool keep_picture) {
    if (backdrop_) {
        // Possibly inside one of its signals: it goes once that has returned, its engine
        // stopped now.
        backdrop_->disconnect(this);
        backdrop_->stop();
        if (keep_picture && canvas_->has_background()) {
            canvas_->set_background(canvas_->background().copy());
        }
        backdrop_->deleteLater();
        backdrop_ = nullptr;
    }
    if (!keep_picture) {
        canvas_->clear_background();
        if (cdg_view_) cdg_view_->set_see_through(false);
    }
}

void PlayerWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void PlayerWindow::retranslate() {
    // The buttons first: the card's lines take the room to their right.
    //: button: ends the song and closes the player window; ESC is its key
    _set_button_text(exit_button_, tr("Exit (ESC)"));
    _show_pause_button(paused_shown_);
    //: button: the song again from its beginning; R is its key
    _set_button_text(restart_button_, tr("Restart (R)"));
    //: button: ends the song and starts the next one; Space is its key
    _set_button_text(skip_button_, tr("Skip Song (Space)"));
    //: button: the song one semitone higher; + is its key
    _set_button_text(key_up_button_, tr("Key + (+)"));
    //: button: the song one semitone lower; - is its key
    _set_button_text(key_down_button_, tr("Key - (-)"));
    _set_key_text(key_shown_);
    _set_tempo_text(tempo_shown_);
    //: shown while the song's guide vocals play along
    ui::set_text(vocals_label_, tr("Vocals on"));
    vocals_label_->adjustSize();
    if (card_shown_ || idle_shown_) {
        _redraw_between_songs();
    } else if (audio_only_) {
        canvas_->clear();
        _draw_audio_only();
    }
}

void PlayerWindow::_set_button_text(QPushButton* button, const QString& text) {
    ui::set_text(button, text);
    button->adjustSize();
}

QPushButton* PlayerWindow::_add_button(const QString& color, int y) {
    auto* button = ui::button({});
    button->setParent(this);
    button->setFont(ui::arial(12));
    button->setStyleSheet(button_style(color));
    // A focused button would take Space for itself; the window's keys must always work.
    button->setFocusPolicy(Qt::NoFocus);
    button->move(BUTTON_X, y);
    return button;
}

void PlayerWindow::_show_pause_button(bool paused_now) {
    paused_shown_ = paused_now;
    pause_button_->setStyleSheet(button_style(paused_now ? RESUME_COLOR : PAUSE_COLOR));
    if (paused_now) {
        //: button: the music goes on where it was paused; P is its key
        _set_button_text(pause_button_, tr("Resume (P)"));
    } else {
        //: button: the music holds where it is; P is its key
        _set_button_text(pause_button_, tr("Pause (P)"));
    }
}

void PlayerWindow::open(QScreen* screen) {
    if (screen) _place_on(screen);
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PlayerWindow::move_to(QScreen* screen, QSize size) {
    if (size != screen_) _lay_out(size);
    if (!screen || (this->screen() == screen && geometry() == screen->geometry())) return;
    // A window manager keeps a full-screen window where it is: the window leaves full
    // screen, moves, and takes the new screen whole. A screen of another X screen (not a
    // virtual sibling) needs a new native window, which Qt makes but does not show again:
    // the window is hidden first and shown there.
    const QScreen* from = this->screen();
    if (from && !from->virtualSiblings().contains(screen)) hide();
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    _place_on(screen);
    showFullScreen();
}

void PlayerWindow::_place_on(QScreen* screen) {
    setScreen(screen);
    setGeometry(screen->geometry());
}

void PlayerWindow::_lay_out(QSize size) {
    screen_ = size;
    up_next_->setFont(screen_layout::up_next_font(size));
    _show_up_next(up_next_->accessibleName());
    if (cdg_view_) cdg_view_->set_screen(size);
    if (backdrop_) {
        // Pictures or video made anew for the new size.
        _end_backdrop(false);
        _start_backdrop();
    }
    if (card_shown_ || idle_shown_) {
        _redraw_between_songs();
    } else if (!cdg_view_) {
        // The title, and the notice of a song without graphics.
        canvas_->clear();
        if (audio_only_) {
            _draw_audio_only();
        } else {
            canvas_->add_text(title_, ui::arial(24, true), Qt::white, QPoint(size.width() / 2, 50));
        }
    }
}

void PlayerWindow::exit() {
    session_.exit(*this);
}

void PlayerWindow::pause_or_resume() {
    session_.pause_or_resume();
}

void PlayerWindow::restart() {
    session_.restart_song();
}

void PlayerWindow::song_restarted() {
    if (card_shown_ || idle_shown_) _hide_card();
    if (cdg_view_) {
        cdg_view_->restart();
        if (!backdrop_) {
            _end_backdrop(false);
            _start_backdrop();
        }
    }
    _update_up_next_visibility();
}

void PlayerWindow::skip() {
    session_.skip(*this);
}

void PlayerWindow::raise_key() {
    session_.raise_key();
}

void PlayerWindow::lower_key() {
    session_.lower_key();
}

void PlayerWindow::reset_key() {
    session_.set_key(0);
}

void PlayerWindow::raise_tempo() {
    session_.raise_tempo();
}

void PlayerWindow::lower_tempo() {
    session_.lower_tempo();
}

void PlayerWindow::toggle_vocals() {
    session_.toggle_vocals();
}

void PlayerWindow::_show_vocals(bool on) {
    const int right =
        std::max(key_up_button_->geometry().right(), key_down_button_->geometry().right());
    vocals_label_->move(right + 10, key_down_button_->geometry().bottom() + 10);
    vocals_label_->setVisible(on);
    if (on) vocals_label_->raise();
}

void PlayerWindow::_show_key(int key) {
    _set_key_text(key);
    key_label_->show();
    key_label_->raise();
    key_label_timer_.start(key_label_time_);
}

void PlayerWindow::_set_key_text(int key) {
    key_shown_ = key;
    ui::set_text(key_label_, shown_texts::key_name(key));
    key_label_->adjustSize();
    // To the right of the wider button, level with the middle of the pair.
    const int right =
        std::max(key_up_button_->geometry().right(), key_down_button_->geometry().right());
    const int middle =
        (key_up_button_->geometry().top() + key_down_button_->geometry().bottom()) / 2;
    key_label_->move(right + 10, middle - key_label_->height() / 2);
}

void PlayerWindow::_show_tempo(int tempo) {
    _set_tempo_text(tempo);
    tempo_label_->show();
    tempo_label_->raise();
    tempo_label_timer_.start(key_label_time_);
}

void PlayerWindow::_set_tempo_text(int tempo) {
    tempo_shown_ = tempo;
    ui::set_text(tempo_label_, shown_texts::tempo_name(tempo));
    tempo_label_->adjustSize();
    // Where the widest key label ends, so that it stays put whatever the key shows.
    const int right =
        std::max(key_up_button_->geometry().right(), key_down_button_->geometry().right());
    // The widest text the key label shows, in its manner.
    QLabel widest_key(shown_texts::key_name(KeyShifter::MIN_KEY));
    widest_key.setFont(key_label_->font());
    widest_key.setStyleSheet(key_label_->styleSheet());
    widest_key.ensurePolished();
    widest_key.adjustSize();
    const int middle =
        (key_up_button_->geometry().top() + key_down_button_->geometry().bottom()) / 2;
    tempo_label_->move(right + 10 + widest_key.width() + 10, middle - tempo_label_->height() / 2);
}

void PlayerWindow::show_graphics(std::vector<std::uint8_t> cdg_data) {
    cdg_view_ = new CDGView(canvas_, session_.display_clock(), std::move(cdg_data), screen_, this);
    cdg_view_->start();
    _start_backdrop();
}

void PlayerWindow::show_audio_only() {
    audio_only_ = true;
    //: across the big screen: the song plays without lyrics on screen
    canvas_->add_text(tr("Audio Only - No Lyrics File"), ui::arial(36), Qt::white,
                      QPoint(screen_.width() / 2, screen_.height() / 2));
}

void PlayerWindow::show_video_frame(const QImage& frame) {
    if (!video_shown_) {
        // The video fills the screen: the title goes; the buttons and the "Up next" line,
        // which are widgets over the canvas, stay above the picture.
        canvas_->clear();
        video_shown_ = true;
    }
    canvas_->set_image(frame, QPoint((screen_.width() - frame.width()) / 2,
                                     (screen_.height() - frame.height()) / 2));
    canvas_->update();
}

void PlayerWindow::_draw_audio_only() {
    canvas_->add_text(title_, ui::arial(24, true), Qt::white, QPoint(screen_.width() / 2, 50));
    show_audio_only();
}

void PlayerWindow::show_card(const BetweenSongsCard& card) {
    if (cdg_view_) cdg_view_->stop();
    vocals_label_->hide();  // the song is over
    _end_backdrop(false);
    card_shown_ = true;
    idle_shown_ = false;
    video_shown_ = false;
    canvas_->clear();
    const int height = screen_.height();
    // With a join code, the code goes to the right, centred on the height, and the card's
    // lines take the room between it and the buttons over the canvas's left edge.
    auto code = _join_code();
    QRect room(QPoint(0, 0), screen_);
    if (code) {
        const int margin = screen_.width() / 40;
        const QRect block = code->area();
        const int left = screen_.width() - margin - block.width();
        code->move_by(QPoint(left, (height - block.height()) / 2));
        room.setRight(left - margin);
        int buttons_right = 0;
        for (const auto* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            buttons_right = std::max(buttons_right, button->geometry().right() + 1);
        }
        room.setLeft(buttons_right + margin);
    }
    const int width = room.width();
    QStringList lines;
    const auto line = [&](const QString& text, QFont font, double y) {
        const int fit = width * 9 / 10;
        // Beside the code, a line too wide for the room gets smaller letters first (down to
        // 3/5 of their size), so that a singer's name is cut short as seldom as may be.
        const int wide = QFontMetrics(font).horizontalAdvance(text);
        if (code && wide > fit) {
            const int size = font.pixelSize();
            font.setPixelSize(std::max(size * 3 / 5, static_cast<int>(qint64{size} * fit / wide)));
        }
        const QString fitted = QFontMetrics(font).elidedText(text, Qt::ElideRight, fit);
        canvas_->add_text(fitted, font, Qt::white,
                          QPoint(room.left() + width / 2, static_cast<int>(height * y)));
        lines << text;
    };
    if (card.next) {
        //: on the card between songs: %1 is the name of the singer whose turn it is
        line(tr("Next singer: %1").arg(QString::fromStdString(card.next->user)),
             card_font(screen_, 12, true), 0.32);
        line(QString::fromStdString(song_name(*card.next->track)), card_font(screen_, 16, false),
             0.46);
        // The key the song will start in; the original needs no word.
        if (card.start_key != 0) {
            line(shown_texts::key_name(card.start_key), card_font(screen_, 24, true), 0.54);
        }
        //: on the card between songs: the Space key starts the next singer's song
        line(tr("Press Space to start"), card_font(screen_, 24, false), 0.62);
        if (card.seconds_left) {
            //: on the card between songs, counting down: %n whole seconds until the next
            //: song starts by itself ("s": seconds)
            line(tr("Starts in %n s", nullptr, *card.seconds_left), card_font(screen_, 16, true),
                 0.74);
        }
    } else {
        //: on the card between songs when nobody is waiting to sing
        line(tr("That was the last song in the queue."), card_font(screen_, 16, true), 0.5);
    }
    if (code) {
        for (const auto& caption : code->captions) lines << caption.text;
        canvas_->set_join_code(std::move(*code));
    }
    // The canvas paints the card; screen readers get its text from here.
    canvas_->setAccessibleName(lines.join("\n"));
    _update_up_next_visibility();
}

void PlayerWindow::_hide_card() {
    card_shown_ = false;
    idle_shown_ = false;
    canvas_->setAccessibleName({});
    _draw_song();
}

void PlayerWindow::_draw_song() {
    canvas_->clear();
    // A video's next frame, or the CD+G display's next tick, draws the picture again.
    video_shown_ = false;
    if (audio_only_) _draw_audio_only();
}

void PlayerWindow::show_join_code(const QString& address) {
    if (address == join_address_) return;
    join_address_ = address;
    _redraw_between_songs();
}

void PlayerWindow::_redraw_between_songs() {
    if (card_shown_) {
        if (const auto& card = session_.card()) show_card(*card);
    } else if (stopped_) {
        _show_idle();
    }
}

void PlayerWindow::_show_idle() {
    auto code = _join_code();
    if (!code && !idle_shown_) return;  // the last picture stays
    idle_shown_ = true;
    video_shown_ = false;
    _end_backdrop(false);  // the code on black, not over the last picture behind the lyrics
    join_code::draw_screen(*canvas_, title_, std::move(code), screen_);
}

std::optional<PlayerCanvas::JoinCode> PlayerWindow::_join_code() const {
    return join_code::block(join_address_, screen_);
}

void PlayerWindow::_show_up_next(const QString& text) {
    const QFontMetrics metrics(up_next_->font());
    const int padding = metrics.averageCharWidth();
    const QString fitted = metrics.elidedText(
        text, Qt::ElideRight, screen_layout::up_next_max_width(screen_) - 2 * padding);
    up_next_->setText(fitted);
    up_next_->setAccessibleName(text);
    const QSize line(metrics.horizontalAdvance(fitted) + 2 * padding, metrics.height());
    up_next_->setGeometry(screen_layout::up_next_area(screen_, line));
    _update_up_next_visibility();
}

void PlayerWindow::_update_up_next_visibility() {
    up_next_->setVisible(session_.playing() && !card_shown_ &&
                         !up_next_->accessibleName().isEmpty());
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // Any key stops a countdown to the next song; the operator is at the screen.
    session_.cancel_countdown();
    // A held key repeats; one press is one action, so holding Space cannot skip the song
    // that the first press brought up.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Escape:
            exit();
            break;
        case Qt::Key_Space:
            skip();
            break;
        case Qt::Key_P:
            pause_or_resume();
            break;
        case Qt::Key_R:
            restart();
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            raise_key();
            break;
        case Qt::Key_Minus:
            lower_key();
            break;
        case Qt::Key_0:
            reset_key();
            break;
        case Qt::Key_BracketRight:
            raise_tempo();
            break;
        case Qt::Key_BracketLeft:
            lower_tempo();
            break;
        case Qt::Key_B:
            session_.toggle_break_music();
            break;
        case Qt::Key_V:
            toggle_vocals();
            break;
        default:
            QMainWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (cdg_view_) cdg_view_->stop();
    _end_backdrop(false);
    QMainWindow::closeEvent(event);
}
