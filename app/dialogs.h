// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "night/track_keys.h"

class QWidget;
struct AddSingerSources;

/// Modal boxes, the folder chooser and the dialogs of "Add for a Singer…" and "Track Key…":
/// the things a test cannot click while they wait. The program uses QtDialogs; tests answer
/// through a fake.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    /// True when the operator answers yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
    /// The chosen folder, or an empty text when the operator cancelled.
    virtual QString choose_folder(QWidget* parent) = 0;
    /// The file to save to, chosen by the operator (`suggested` the name offered, `filter`
    /// as QFileDialog takes it); an empty text when cancelled. By default cancelled.
    virtual QString choose_save_file(QWidget* parent, const QString& suggested,
                                     const QString& filter) {
        (void)parent, (void)suggested, (void)filter;
        return {};
    }
    /// A question with two named answers; true for `accept` ("Restore"), false for
    /// `reject` ("Start Fresh") or when the box is closed. By default asked as yes or no.
    virtual bool ask_choice(QWidget* parent, const QString& title, const QString& text,
                            const QString& accept, const QString& reject) {
        (void)accept;
        (void)reject;
        return ask_yes_no(parent, title, text);
    }
    /// "Add for a Singer…" (AddSingerDialog) over `sources`; returns when it closes.
    virtual void add_for_singer(QWidget* parent, const AddSingerSources& sources) = 0;
    /// "Track Key…" (TrackKeyDialog) for the track the queue names `song`, showing
    /// `current`: the values accepted with OK, none when cancelled. By default cancelled.
    virtual std::optional<TrackKey> track_key(QWidget* parent, const QString& song,
                                              TrackKey current) {
        (void)parent, (void)song, (void)current;
        return std::nullopt;
    }
};

/// Qt's own message boxes and folder chooser, AddSingerDialog and TrackKeyDialog, each run
/// modally.
class QtDialogs : public Dialogs {
  public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
    QString choose_folder(QWidget* parent) override;
    bool ask_choice(QWidget* parent, const QString& title, const QString& text,
                    const QString& accept, const QString& reject) override;
    QString choose_save_file(QWidget* parent, const QString& suggested,
                             const QString& filter) override;
    void add_for_singer(QWidget* parent, const AddSingerSources& sources) override;
    std::optional<TrackKey> track_key(QWidget* parent, const QString& song,
                                      TrackKey current) override;
};
