// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

/// The player window's drawing surface: black, no border, holding text items, at most
/// one image item and at most one join code, in screen coordinates. The image is painted
/// straight from the pixels it wraps, so a frame reaches the screen without an extra copy.
/// Under the image may lie a background (the picture or video behind the lyrics), which
/// shows where the image is see-through; without one the image is copied as it is.
class PlayerCanvas : public QWidget {
  public:
    /// A line of text centred on a point.
    struct TextItem {
        QString text;
        QFont font;
        QColor color;
        QPoint center;
    };

    /// The QR code of the singer page with its lines of text, drawn above everything else.
    struct JoinCode {
        QImage code;  ///< drawn pixel for pixel, its quiet zone included
        QPoint top_left;
        std::vector<TextItem> captions;

        QRect code_area() const { return {top_left, code.size()}; }
        /// The code and its captions together.
        QRect area() const;
        /// The same, `offset` further.
        void move_by(QPoint offset);
    };

    explicit PlayerCanvas(QWidget* parent = nullptr);

    /// The box a text item's letters are drawn in (centred on its point).
    static QRect text_box(const TextItem& item);

    /// Adds text centred (and centre-justified) on `center`.
    void add_text(const QString& text, const QFont& font, const QColor& color, QPoint center);
    /// Removes every item: texts, image and join code alike; the background stays.
    void clear();
    /// Creates the image item or gives the existing one a new image. The image may wrap
    /// memory it does not own: that memory must stay valid until the next set_image or
    /// clear, or until the canvas is gone.
    void set_image(const QImage& image, QPoint top_left);
    /// Shows `code` (in place of any other).
    void set_join_code(JoinCode code);

    /// Lays `picture` under the image, its top-left corner at the canvas's; as set_image,
    /// it may wrap memory it does not own, valid until the next set_background or
    /// clear_background. The image is then blended over it (its alpha counts).
    void set_background(const QImage& picture);
    void clear_background();
    bool has_background() const { return !background_.isNull(); }
    const QImage& background() const { return background_; }

    const std::vector<TextItem>& texts() const { return texts_; }
    bool has_image() const { return has_image_; }
    const QImage& image() const { return image_; }
    QPoint image_position() const { return image_position_; }
    const std::optional<JoinCode>& join_code() const { return join_code_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TextItem> texts_;
    bool has_image_ = false;
    QImage image_;
    QPoint image_position_;
    std::optional<JoinCode> join_code_;
    QImage background_;
};
