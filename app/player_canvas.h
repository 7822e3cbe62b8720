// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

/// The player window's drawing surface: black, no border, holding text items and at most
/// one image item, in screen coordinates. The image is painted straight from the pixels
/// it wraps, so a frame reaches the screen without an extra copy.
class PlayerCanvas : public QWidget {
  public:
    /// A line of text centred on a point.
    struct TextItem {
        QString text;
        QFont font;
        QColor color;
        QPoint center;
    };

    explicit PlayerCanvas(QWidget* parent = nullptr);

    /// Adds text centred (and centre-justified) on `center`.
    void add_text(const QString& text, const QFont& font, const QColor& color, QPoint center);
    /// Removes every item, texts and image alike.
    void clear();
    /// Creates the image item or gives the existing one a new image. The image may wrap
    /// memory it does not own: that memory must stay valid until the next set_image or
    /// clear, or until the canvas is gone.
    void set_image(const QImage& image, QPoint top_left);

    const std::vector<TextItem>& texts() const { return texts_; }
    bool has_image() const { return has_image_; }
    const QImage& image() const { return image_; }
    QPoint image_position() const { return image_position_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TextItem> texts_;
    bool has_image_ = false;
    QImage image_;
    QPoint image_position_;
};
