// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QPixmap>
#include <functional>
#include <string>

#include "karaoke_http_handler.h"
#include "web_server_control.h"

class Dialogs;
class KaraokeLibrary;
class KaraokeQueue;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

/// The web server block: the address singers use and the port, Start/Stop of the web
/// server with its mDNS announcement, the status, the addresses and the QR code of the
/// page's address. The server's life cycle is `control`'s; this block reads the fields,
/// drives it and shows what it reports. Everything here runs on the main thread; the
/// server serves on its own.
class ServerPanel {
  public:
    /// Builds the block's widgets at the end of `layout`. `mdns_available` is the start-up
    /// probe's answer, fixed for the run.
    /// What the block uses of the application; all of it must outlive the panel.
    struct Uses {
        QWidget* master;  ///< parent of the boxes
        KaraokeLibrary& library;
        KaraokeQueue& queue;
        Dialogs& dialogs;
        std::string server_address;           ///< the address field's initial text
        std::function<void()> save_settings;  ///< called after each edit of the address
        ShowSources show;                     ///< what GET /api/show tells beyond the queue
    };

    ServerPanel(Uses uses, QVBoxLayout* layout, bool mdns_available);

    void toggle_server();
    void start_server();
    void stop_server();
    /// On every edit of the address: redraws the QR code and saves the settings.
    void on_server_config_change();
    /// Draws the QR code of the join address built from the address field and the port:
    /// the port the server listens on while it runs, else the port field's.
    void update_qr_code();

    /// The server, its address look-up and its announcement. Destroyed with the block, which
    /// stops the server, so its thread never outlives the library and the queue.
    WebServerControl control;

    QLineEdit* server_address_var = nullptr;
    QLineEdit* port_var = nullptr;
    QPushButton* server_btn = nullptr;
    QLabel* server_status = nullptr;
    QLabel* server_url = nullptr;
    QLabel* qr_label = nullptr;
    QPixmap qr_photo;  ///< the image shown in qr_label

  private:
    void _show_running(const std::string& status, const std::string& url);
    void _show_stopped();

    Uses player_;  ///< what the panel uses of the application object
};
