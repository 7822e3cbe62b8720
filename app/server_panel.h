// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>

class Dialogs;
class LanguageWatch;
class QLabel;
class QWidget;
class ShowServices;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

/// The web server block: the address singers use and the port, Start/Stop of the web
/// server with its mDNS announcement, the status, the addresses and the QR code of the
/// page's address. The server's life cycle is the show's services'; this block forwards
/// its button and its fields to them and shows what they report. Everything here runs on
/// the main thread; the server serves on its own.
class ServerPanel {
  public:
    /// What the block uses of the application; all of it must outlive the panel.
    struct Uses {
        QWidget* master;  ///< parent of the boxes
        Dialogs& dialogs;
        ShowServices& services;               ///< starts and stops the web server
        std::string server_address;           ///< the address field's initial text
        std::function<void()> save_settings;  ///< called after each edit of the address
    };

    /// Builds the block's widgets at the end of `layout`, showing the server stopped.
    ServerPanel(Uses uses, QVBoxLayout* layout);

    void toggle_server();
    void start_server();
    void stop_server();
    /// On every edit of the address: redraws the QR code and saves the settings.
    void on_server_config_change();
    /// Draws the QR code of the join address built from the address field and the port:
    /// the port the server listens on while it runs, else the port field's.
    void update_qr_code();
    /// Sets every text of the block again in the language of the windows, the status and
    /// the addresses from the server's state; called when it changes.
    void retranslate();

    QLineEdit* server_address_var() const { return server_address_var_; }
    QLineEdit* port_var() const { return port_var_; }
    QPushButton* server_btn() const { return server_btn_; }
    QLabel* server_status() const { return server_status_; }
    QLabel* server_url() const { return server_url_; }
    QLabel* qr_label() const { return qr_label_; }
    const QPixmap& qr_photo() const { return qr_photo_; }  ///< the image shown in qr_label

  private:
    /// Shows the server's state as the services report it.
    void _show_state();
    void _show_running(const QString& status, const QString& url);
    void _show_stopped();

    Uses player_;  ///< what the panel uses of the application object
    // The block's widgets, built by the constructor; read through the accessors above.
    QLabel* heading_ = nullptr;          ///< "Web Server:"
    QLabel* address_caption_ = nullptr;  ///< "Address:"
    QLabel* port_caption_ = nullptr;     ///< "Port:"
    QLineEdit* server_address_var_ = nullptr;
    QLineEdit* port_var_ = nullptr;
    QPushButton* server_btn_ = nullptr;
    QLabel* server_status_ = nullptr;
    QLabel* server_url_ = nullptr;
    QLabel* qr_label_ = nullptr;
    QPixmap qr_photo_;
    /// The code's place still says it will appear: no code was drawn yet.
    bool qr_placeholder_ = true;
    std::unique_ptr<LanguageWatch> language_watch_;
    /// Context of the connection to the services' news of the server: it ends with the
    /// block (declared last, so it ends first).
    QObject news_;
};
